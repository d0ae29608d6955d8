#pragma once

// The pieces of a scan-code response that its mappers assemble from one
// query row: the content with the checked widget key, the project with its
// thread and single message, and the typed widget.

#include <optional>
#include <string_view>
#include <utility>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/scan_code/scan_code_constants.hpp>
#include <velk/features/scan_code/scan_code_content.hpp>
#include <velk/features/scan_code/scan_code_query_row.hpp>
#include <velk/features/scan_code/scan_code_vocabulary.hpp>
#include <velk/features/scan_code/scan_code_widget_actions.hpp>

namespace velk {

// The message content and the widget key of a row.
struct ScanCodeMappedData {
  ScanCodeContent content;
  ScanCodeWidgetKey widgetKey = ScanCodeWidgetKey::scanCode;
  bool operator==(const ScanCodeMappedData&) const = default;
};

// The widget-key check ("widget_key" empty or exactly "scan_code", else
// ScanCodeMapperError::invalidFieldType), then the content: without a QR
// code record none of its columns is read and the content is empty;
// otherwise its id is the record's id and its payload a `qr` with the
// record's status (an absent or unknown one is `pending`), thumbnail, short
// link id, short code and file, copied as they are.
ScanCodeMappedData buildScanCodeMappedData(const ScanCodeQueryRow& row);

// The project with its thread and one message carrying the content, under
// the widget key's text; every id and time comes from the row.
Project<ScanCodeContent> buildScanCodeProject(const ScanCodeQueryRow& row, ScanCodeWidgetKey widgetKey,
                                              ScanCodeContent content);

// The widget over the given action-set types, made by writing the
// assembled actions with the row's state and message id as widget JSON and
// decoding that. A set that lacks an action it requires, or parameters that
// do not fit its widget parameter record, fail with the JSON reader's
// DecodingError, unchanged.
template <class CoreActions, class FollowUpActions>
Widget<CoreActions, FollowUpActions> buildScanCodeTypedWidget(
    const ScanCodeQueryRow& row, const std::optional<ScanCodeWidgetActionsResult>& widgetActions) {
  return decodeWidgetFromPayload<Widget<CoreActions, FollowUpActions>>(rawValue(row.widgetStateKey),
                                                                       std::string_view(row.messageId), widgetActions);
}

}  // namespace velk
