#pragma once

// The vocabulary of the scan-code widget: its two states, its five action
// keys, its one widget key, and the action sets it carries in each state,
// keyed by the actions' raw values.
//
//   state              core                        follow-up
//   "preview_scanner"  ScanCodePreviewCoreActions  EmptyCodable
//   "code_result"      ScanCodeResultCoreActions   ScanCodeResultFollowUpActions

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/scan_code/scan_code_parameters.hpp>

namespace velk {

enum class ScanCodeWidgetState { previewScanner, codeResult };
constexpr auto velkEnumTable(ScanCodeWidgetState) {
  using enum ScanCodeWidgetState;
  return makeEnumTable<ScanCodeWidgetState>("ScanCodeWidgetState",
                                            {{previewScanner, "preview_scanner"}, {codeResult, "code_result"}});
}

enum class ScanCodeActionKey { initiateScanCode, storeScannedCode, scanNewCode, revealCodeContent, exportCode };
constexpr auto velkEnumTable(ScanCodeActionKey) {
  using enum ScanCodeActionKey;
  return makeEnumTable<ScanCodeActionKey>("ScanCodeActionKey", {{initiateScanCode, "initiate_scan_code"},
                                                                {storeScannedCode, "store_scanned_code"},
                                                                {scanNewCode, "scan_new_code"},
                                                                {revealCodeContent, "reveal_code_content"},
                                                                {exportCode, "export_code"}});
}

enum class ScanCodeWidgetKey { scanCode };
constexpr auto velkEnumTable(ScanCodeWidgetKey) {
  return makeEnumTable<ScanCodeWidgetKey>("ScanCodeWidgetKey", {{ScanCodeWidgetKey::scanCode, "scan_code"}});
}

// Every member of an action set is required; other keys are ignored.
struct ScanCodePreviewCoreActions {
  Action<StoreScannedCodeWidgetParameters> storeScannedCode;
  bool operator==(const ScanCodePreviewCoreActions&) const = default;
};
VELK_CODABLE(ScanCodePreviewCoreActions);

struct ScanCodeResultCoreActions {
  Action<ScanNewCodeWidgetParameters> scanNewCode;
  Action<EmptyCodable> revealCodeContent;
  bool operator==(const ScanCodeResultCoreActions&) const = default;
};
VELK_CODABLE(ScanCodeResultCoreActions);

struct ScanCodeResultFollowUpActions {
  Action<ExportCodeWidgetParameters> exportCode;
  bool operator==(const ScanCodeResultFollowUpActions&) const = default;
};
VELK_CODABLE(ScanCodeResultFollowUpActions);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ScanCodeWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ScanCodeActionKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ScanCodeWidgetKey);
