#pragma once

// The pieces of a QR response that every QR mapper assembles from one query
// row: the message content with the checked widget key, the project with its
// thread and single message, and the typed widget.

#include <optional>
#include <string>

#include <velk/core/json.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/qr/qr_constants.hpp>
#include <velk/features/qr/qr_content.hpp>
#include <velk/features/qr/qr_param_mapping.hpp>
#include <velk/features/qr/qr_query_row.hpp>
#include <velk/features/qr/qr_widget_actions.hpp>

namespace velk {

struct QRCodeMappedData {
  QRCodeContent content;
  QRCodeWidgetKey widgetKey = QRCodeWidgetKey::qrCreateCode;
  bool operator==(const QRCodeMappedData&) const = default;
};

// The content from the row's parameters, then the widget-key check: an empty
// key or "qr_create_code" passes; any other text throws
// MapperError::invalidFieldType. Content errors come first.
QRCodeMappedData buildQRCodeMappedData(const QrCodeQueryRow& row);

// Payload, style and analytics. Analytics that are absent or do not decode
// give the default analytics: no data, both ends of the range the current
// time (Clock) to the second in UTC, granularity hour, no scans.
QRCodeContent buildQRCodeContent(const QrCodeQueryRow& row, const QRParameterMap& params);

// The project with its thread and one message carrying the content, every
// timestamp set from the row; the message's widget key is the given key.
Project<QRCodeContent> buildProject(const QrCodeQueryRow& row, QRCodeWidgetKey widgetKey, const QRCodeContent& content);

namespace detail {
// The widget JSON the typed widget is decoded from: "state" (the row's
// state), "message_id", and "actions" with "core" and "follow_up" when
// present.
std::string encodeQRWidgetPayload(const QrCodeQueryRow& row, const std::optional<WidgetActionsResult>& widgetActions);
}  // namespace detail

// The widget over the given action-set types, made by writing the assembled
// actions as widget JSON and decoding that. A set that lacks an action it
// requires fails with the JSON reader's DecodingError.
template <class CoreActions, class FollowUpActions>
Widget<CoreActions, FollowUpActions> buildTypedWidget(const QrCodeQueryRow& row,
                                                      const std::optional<WidgetActionsResult>& widgetActions) {
  return decode<Widget<CoreActions, FollowUpActions>>(detail::encodeQRWidgetPayload(row, widgetActions));
}

}  // namespace velk
