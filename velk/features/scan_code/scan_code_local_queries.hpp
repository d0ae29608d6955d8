#pragma once

// The scan-code feature's local road on the host's side: the SQL texts of
// the locally answered actions, and the dispatch from the widget state
// the action leads to and the action key to the SQL text and the mapper
// that turns its result row into the action's response.
//
//   const auto& binding = velk::getScanCodeSQLQueryAndMapper(state, action);
//   // run binding.query on the local database with ?1 bound to the message
//   // id, decode the one result row into a ScanCodeQueryRow, then:
//   velk::ScanCodeMappedResponse response = binding.mapper(row);
//   std::string json = velk::encode(response);

#include <string>
#include <variant>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/scan_code/scan_code_mappers.hpp>

namespace velk {

// The SQL texts. Each reads the message whose id is bound to ?1 (the only
// parameter, used three times) and yields the columns of ScanCodeQueryRow,
// one row per QR code record of the message (one row when it has none).
// The preview texts and the result texts are one statement each;
// they differ only in the widget state their filter fixes, the state after
// the action. Each text is built once, on first use.
struct InitiateScanCodeQuery {
  static const std::string& sql();
};
struct ScanNewCodeQuery {
  static const std::string& sql();
};
struct StoreScannedCodeQuery {
  static const std::string& sql();
};
struct ExportCodeQuery {
  static const std::string& sql();
};

// The response of any scan-code mapper; velk::encode writes the one it holds.
using ScanCodeMappedResponse =
    std::variant<InitiateScanCodeResponse, ScanNewCodeResponse, StoreScannedCodeResponse, ExportCodeResponse>;

// Turns the query's result row into the action's response, or throws the
// mapper's error (ScanCodeMapperError, or a DecodingError of the widget's
// action sets).
using ScanCodeMapper = ScanCodeMappedResponse (*)(const ScanCodeQueryRow& row);

// An SQL text and the mapper for its result row.
struct ScanCodeSQLBinding {
  std::string query;
  ScanCodeMapper mapper = nullptr;
};

// The binding for a widget state and an action key, for each pair of the
// local road table (docs/local-roads.md lists them). Throws
// ScanCodeMapperError::missingRequiredField ("Unsupported composite key:
// <key>") for any other pair.
const ScanCodeSQLBinding& getScanCodeSQLQueryAndMapper(ScanCodeWidgetState widgetState, ScanCodeActionKey actionKey);

namespace detail {
// The query text whose filter fixes `state`. Only the closed state
// enumeration can reach the text.
std::string buildScanCodeQuerySQL(ScanCodeWidgetState state);

// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns.
LocalRoadDescription scanCodeLocalRoad();
}  // namespace detail

}  // namespace velk
