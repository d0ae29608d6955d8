#pragma once

// The four scan-code mappers: each turns one ScanCodeQueryRow, decoded from
// the result of its action's SQL text, into the response the back end would
// send for that action, or throws ScanCodeMapperError or the JSON reader's
// DecodingError (an action set that lacks one of its actions).
//
// Every mapper checks, in this order: the row's widget state; for store and
// export, that the row has a QR code record (an empty id passes); the
// widget key; then it reads the widget actions, builds the project,
// requires core actions (follow-up ones never) and builds the typed widget.
// The response names the action and the feature key "scan_code" and holds
// the one widget under "scan_code".

#include <velk/features/scan_code/scan_code_constants.hpp>
#include <velk/features/scan_code/scan_code_query_row.hpp>
#include <velk/features/scan_code/scan_code_responses.hpp>

namespace velk {

// Row state "preview_scanner".
InitiateScanCodeResponse mapToInitiateScanCodeResponse(const ScanCodeQueryRow& row);
ScanNewCodeResponse mapToScanNewCodeResponse(const ScanCodeQueryRow& row);

// Row state "code_result", with a QR code record.
StoreScannedCodeResponse mapToStoreScannedCodeResponse(const ScanCodeQueryRow& row);
ExportCodeResponse mapToExportCodeResponse(const ScanCodeQueryRow& row);

namespace detail {
// The mapper families the local road table names: each is the mapper of its
// name, answering for the action key it is given.
InitiateScanCodeResponse mapToInitiateScanCodeResponse(const ScanCodeQueryRow& row, ScanCodeActionKey reports);
ScanNewCodeResponse mapToScanNewCodeResponse(const ScanCodeQueryRow& row, ScanCodeActionKey reports);
StoreScannedCodeResponse mapToStoreScannedCodeResponse(const ScanCodeQueryRow& row, ScanCodeActionKey reports);
ExportCodeResponse mapToExportCodeResponse(const ScanCodeQueryRow& row, ScanCodeActionKey reports);
}  // namespace detail

}  // namespace velk
