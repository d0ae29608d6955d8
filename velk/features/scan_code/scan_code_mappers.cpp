/*
 * Turns one decoded result row into the typed answer of a scan-code action. The public functions
 * fix the action key and pass the row to their namesakes in detail, which fix the expected widget
 * state and whether a QR code record is needed. One template then does the work for all four. A
 * failed check throws, so the caller gets a complete response or none.
 */
#include <velk/features/scan_code/scan_code_mappers.hpp>

#include <string>
#include <utility>

#include <velk/features/scan_code/scan_code_builders.hpp>

namespace velk {

namespace {

using Key = ScanCodeActionKey;
using State = ScanCodeWidgetState;

// Response brings its own action set types through CoreActions and FollowUpActions, which lets
// four answers share one body. The action argument only names the answer and fills the error
// texts; it is not compared with Response or with the expected state.
template <class Response>
Response mapScanCodeRow(const ScanCodeQueryRow& row, State expected, bool requiresRecord, Key action) {
  const std::string actionKey(rawValue(action));
  if (row.widgetStateKey != expected) {
    throw ScanCodeMapperError::unexpectedWidgetState("Expected " + std::string(rawValue(expected)) + ", got " +
                                                     std::string(rawValue(row.widgetStateKey)));
  }
  // The state is checked first, so a store row still in "preview_scanner" reports the wrong state
  // even when its record is missing too.
  if (requiresRecord && !row.qrCodeMessageId) {
    throw ScanCodeMapperError::missingRequiredField(
        actionKey + " requires qrCodeMessageId but it was nil \u2014 qr_code_messages record missing");
  }
  ScanCodeMappedData mapped = buildScanCodeMappedData(row);
  const std::optional<ScanCodeWidgetActionsResult> actions = buildScanCodeWidgetActionsFromRow(row);
  // This moves the content out of mapped, so only its widgetKey may be read from here on.
  Project<ScanCodeContent> project = buildScanCodeProject(row, mapped.widgetKey, std::move(mapped.content));
  // A row with no action list and a list that yields no core actions end in the same error.
  if (!actions || !actions->core) {
    throw ScanCodeMapperError::missingRequiredField(actionKey + " requires core widget actions but none were found");
  }
  auto widget =
      buildScanCodeTypedWidget<typename Response::CoreActions, typename Response::FollowUpActions>(row, actions);

  Response response{
      .actionPerformed = ActionPerformed{actionKey, std::string(ScanCodeConstants::featureKey)},
      .project = std::move(project),
      .widgets = {},
  };
  response.widgets.emplace(rawValue(mapped.widgetKey), std::move(widget));
  return response;
}

}  // namespace

namespace detail {

InitiateScanCodeResponse mapToInitiateScanCodeResponse(const ScanCodeQueryRow& row, ScanCodeActionKey reports) {
  return mapScanCodeRow<InitiateScanCodeResponse>(row, State::previewScanner, false, reports);
}
ScanNewCodeResponse mapToScanNewCodeResponse(const ScanCodeQueryRow& row, ScanCodeActionKey reports) {
  return mapScanCodeRow<ScanNewCodeResponse>(row, State::previewScanner, false, reports);
}
// The state "code_result" alone does not prove that a record exists, since qrCodeMessageId is
// optional in the row, so true demands it separately.
StoreScannedCodeResponse mapToStoreScannedCodeResponse(const ScanCodeQueryRow& row, ScanCodeActionKey reports) {
  return mapScanCodeRow<StoreScannedCodeResponse>(row, State::codeResult, true, reports);
}
ExportCodeResponse mapToExportCodeResponse(const ScanCodeQueryRow& row, ScanCodeActionKey reports) {
  return mapScanCodeRow<ExportCodeResponse>(row, State::codeResult, true, reports);
}
}  // namespace detail

InitiateScanCodeResponse mapToInitiateScanCodeResponse(const ScanCodeQueryRow& row) {
  return detail::mapToInitiateScanCodeResponse(row, ScanCodeActionKey::initiateScanCode);
}
ScanNewCodeResponse mapToScanNewCodeResponse(const ScanCodeQueryRow& row) {
  return detail::mapToScanNewCodeResponse(row, ScanCodeActionKey::scanNewCode);
}
StoreScannedCodeResponse mapToStoreScannedCodeResponse(const ScanCodeQueryRow& row) {
  return detail::mapToStoreScannedCodeResponse(row, ScanCodeActionKey::storeScannedCode);
}
ExportCodeResponse mapToExportCodeResponse(const ScanCodeQueryRow& row) {
  return detail::mapToExportCodeResponse(row, ScanCodeActionKey::exportCode);
}

}  // namespace velk
