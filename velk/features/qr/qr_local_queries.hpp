#pragma once

// The QR code feature's local road on the host's side: one SQL text per
// locally answered action, and the dispatch from widget state and action
// key to the SQL text and the mapper that turns its result row into the
// action's response.
//
//   const auto& binding = velk::getSQLQueryAndMapper(state, action);
//   // run binding.query on the local database with ?1 bound to the message
//   // id, decode the one result row into a QrCodeQueryRow, then:
//   velk::QRMappedResponse response = binding.mapper(row);
//   std::string json = velk::encode(response);

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/qr/qr_mappers.hpp>

namespace velk {

// The SQL texts. Each reads the message whose id is bound to ?1 and yields
// the columns of QrCodeQueryRow. All but UpdateQrStyleQuery fix the widget
// state in which the action's response is shown; update style keeps the
// message's own stored state. Each text is built once, on first use.
struct InitiateQrCodeQuery {
  static const std::string& sql();
};
struct UpdateQrContentQuery {
  static const std::string& sql();
};
struct UpdateQrStyleQuery {
  static const std::string& sql();
};
struct EditQrContentQuery {
  static const std::string& sql();
};
struct EditQrStyleQuery {
  static const std::string& sql();
};
struct PublishQrQuery {
  static const std::string& sql();
};
struct ExportQrQuery {
  static const std::string& sql();
};

// The response of any QR mapper; velk::encode writes the one it holds.
using QRMappedResponse = std::variant<InitiateQRCodeResponse, UpdateQRContentResponse, UpdateQRStyleResponse,
                                      EditQRContentResponse, EditQRStyleResponse, PublishQRResponse, ExportQRResponse>;

// Turns the query's result row into the action's response, or throws the
// mapper's error (MapperError, or a DecodingError of the widget's action sets).
using QRCodeMapper = QRMappedResponse (*)(const QrCodeQueryRow& row);

// An SQL text and the mapper for its result row.
struct SQLBinding {
  std::string query;
  QRCodeMapper mapper = nullptr;
};

// The bindings by composite key, one per entry of the local road table
// (docs/local-roads.md lists its pairs): the widget state's raw value, "-",
// and the action key's raw value. Built once, on first use.
const std::unordered_map<std::string, SQLBinding>& qrCodeSQLBindings();

// The binding for a widget state and an action key. The state is the one in
// which the action's response is shown (docs/local-roads.md lists the
// pairs). Throws
// MapperError::missingRequiredField ("Unsupported composite key: <key>") for
// a pair that has no local answer.
const SQLBinding& getSQLQueryAndMapper(QRCodeWidgetState widgetState, QRActionKey actionKey);

namespace detail {
// The query text whose filter fixes `state`, or takes the message's own
// stored state when there is none. Only the closed state enumeration can
// reach the text.
std::string buildQRCodeQuerySQL(std::optional<QRCodeWidgetState> state);

// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns.
LocalRoadDescription qrLocalRoad();
}  // namespace detail

}  // namespace velk
