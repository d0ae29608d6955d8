/*
 * Gives the scan-code requests their JSON codecs. The four fields they all share are listed once
 * in requestFields; the scan-new request uses them alone, and the store and export requests add
 * their parameters through a common template.
 */
#include <velk/features/scan_code/scan_code_requests.hpp>

#include <tuple>

namespace velk {

namespace {

template <class R>
auto requestFields() {
  using namespace keys;
  return std::make_tuple(required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                         required("message_id", &R::messageId));
}

template <class P>
const auto& parametersRequestFields() {
  using R = ScanCodeParametersRequest<P>;
  // tuple_cat keeps the order of its arguments, which puts "parameters" ahead of the shared fields
  // although the struct declares it last. Swapping the two arguments would change the order of the
  // written keys.
  static const auto fields =
      std::tuple_cat(std::make_tuple(keys::required("parameters", &R::parameters)), requestFields<R>());
  return fields;
}

const auto& scanNewCodeFields() {
  static const auto fields = requestFields<ScanNewCodeRequest>();
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(ScanNewCodeRequest, scanNewCodeFields())

template <class P>
void velkDecode(const Decoder& d, ScanCodeParametersRequest<P>& out) {
  detail::decodeRecord(d, out, parametersRequestFields<P>());
}
template <class P>
void velkEncode(Encoder& e, const ScanCodeParametersRequest<P>& value) {
  detail::encodeRecord(e, value, parametersRequestFields<P>());
}

// Both request names are aliases of the template, so these lines instantiate its codec for other
// source files, which see only the declarations.
template void velkDecode(const Decoder& d, StoreScannedCodeRequest& out);
template void velkEncode(Encoder& e, const StoreScannedCodeRequest& value);
template void velkDecode(const Decoder& d, ExportCodeRequest& out);
template void velkEncode(Encoder& e, const ExportCodeRequest& value);

}  // namespace velk
