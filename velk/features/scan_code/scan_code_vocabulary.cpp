/*
 * Binds the action sets of the scan-code widget to their JSON keys.
 */
#include <velk/features/scan_code/scan_code_vocabulary.hpp>

namespace velk {

// These texts repeat the raw values of ScanCodeActionKey by hand, so a change to one must be made
// in both places.
VELK_RECORD(ScanCodePreviewCoreActions, required("store_scanned_code", &ScanCodePreviewCoreActions::storeScannedCode))

VELK_RECORD(ScanCodeResultCoreActions, required("scan_new_code", &ScanCodeResultCoreActions::scanNewCode),
            required("reveal_code_content", &ScanCodeResultCoreActions::revealCodeContent))

VELK_RECORD(ScanCodeResultFollowUpActions, required("export_code", &ScanCodeResultFollowUpActions::exportCode))

}  // namespace velk
