#pragma once

// The requests of the scan-code endpoints. The caller passes the action key
// and the widget state, which the request carries unchanged; none carries a
// "feature_key". Every key is required. Store and export write their
// "parameters" first.

#include <string>

#include <velk/core/record.hpp>
#include <velk/features/scan_code/scan_code_parameters.hpp>
#include <velk/features/scan_code/scan_code_vocabulary.hpp>

namespace velk {

// A body that carries "parameters" decodes; the key is dropped.
struct ScanNewCodeRequest {
  std::string featureActionKey;
  ScanCodeWidgetState widgetState = ScanCodeWidgetState::previewScanner;
  std::string threadId;
  std::string messageId;
  bool operator==(const ScanNewCodeRequest&) const = default;
};
VELK_CODABLE(ScanNewCodeRequest);

// Store and export: the four members and the action's parameters.
template <class Parameters>
struct ScanCodeParametersRequest {
  std::string featureActionKey;
  ScanCodeWidgetState widgetState = ScanCodeWidgetState::previewScanner;
  std::string threadId;
  std::string messageId;
  Parameters parameters;
  bool operator==(const ScanCodeParametersRequest&) const = default;
};
template <class Parameters>
void velkDecode(const Decoder& d, ScanCodeParametersRequest<Parameters>& out);
template <class Parameters>
void velkEncode(Encoder& e, const ScanCodeParametersRequest<Parameters>& value);

using StoreScannedCodeRequest = ScanCodeParametersRequest<StoreScannedCodeParameters>;
using ExportCodeRequest = ScanCodeParametersRequest<ExportCodeParameters>;

}  // namespace velk
