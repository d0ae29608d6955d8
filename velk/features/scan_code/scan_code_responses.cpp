/*
 * Gives the four scan-code answers one shared codec, whose field list comes from
 * actionResponseFields and serves both decoding and encoding.
 */
#include <velk/features/scan_code/scan_code_responses.hpp>

namespace velk {

// Tag does not affect the JSON. It keeps answers with equal action sets, such as initiate and scan
// new code, apart as C++ types, so ScanCodeMappedResponse can hold each as its own alternative.
template <class Tag, class Core, class FollowUp>
static const auto& responseFields() {
  static const auto fields = detail::actionResponseFields<ScanCodeActionResponse<Tag, Core, FollowUp>>();
  return fields;
}

template <class Tag, class Core, class FollowUp>
void velkDecode(const Decoder& d, ScanCodeActionResponse<Tag, Core, FollowUp>& out) {
  detail::decodeRecord(d, out, responseFields<Tag, Core, FollowUp>());
}
template <class Tag, class Core, class FollowUp>
void velkEncode(Encoder& e, const ScanCodeActionResponse<Tag, Core, FollowUp>& value) {
  detail::encodeRecord(e, value, responseFields<Tag, Core, FollowUp>());
}

#define VELK_SCAN_CODE_RESPONSE(Type)                    \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

// A new answer type needs a line here, or its codec is missing at link time.
VELK_SCAN_CODE_RESPONSE(InitiateScanCodeResponse);
VELK_SCAN_CODE_RESPONSE(ScanNewCodeResponse);
VELK_SCAN_CODE_RESPONSE(StoreScannedCodeResponse);
VELK_SCAN_CODE_RESPONSE(ExportCodeResponse);

#undef VELK_SCAN_CODE_RESPONSE

}  // namespace velk
