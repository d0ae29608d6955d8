/*
 * Gives the QR requests their JSON form. The five requests with parameters share one field table
 * and one pair of template functions, which are instantiated here for each alias; publish and the
 * export parameters have plain tables.
 */
#include <velk/features/qr/qr_requests.hpp>

namespace velk {

VELK_RECORD(ExportQRRequestParameters, required("export_format", &ExportQRRequestParameters::exportFormat),
            required("export_size", &ExportQRRequestParameters::exportSize),
            optional("transparent_background", &ExportQRRequestParameters::transparentBackground))

VELK_RECORD(PublishQRRequest, required("feature_action_key", &PublishQRRequest::featureActionKey),
            required("widget_state", &PublishQRRequest::widgetState),
            required("thread_id", &PublishQRRequest::threadId), required("message_id", &PublishQRRequest::messageId))

template <class Tag, class Parameters>
static const auto& requestFields() {
  using R = QRActionRequest<Tag, Parameters>;
  using namespace keys;
  // Built on the first call for each pair of tag and parameters, then reused. Decoding and
  // encoding both read it, so their keys cannot drift apart.
  static const auto fields =
      std::make_tuple(required("feature_action_key", &R::featureActionKey), required("widget_state", &R::widgetState),
                      required("thread_id", &R::threadId), required("message_id", &R::messageId),
                      required("parameters", &R::parameters));
  return fields;
}

template <class Tag, class Parameters>
void velkDecode(const Decoder& d, QRActionRequest<Tag, Parameters>& out) {
  detail::decodeRecord(d, out, requestFields<Tag, Parameters>());
}
template <class Tag, class Parameters>
void velkEncode(Encoder& e, const QRActionRequest<Tag, Parameters>& value) {
  detail::encodeRecord(e, value, requestFields<Tag, Parameters>());
}

#define VELK_QR_INSTANTIATE(Type)                        \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

// The header only declares these templates, so a new alias needs a line here or its callers fail
// to link. The tags keep update and edit requests distinct types; without them
// UpdateQRContentRequest and EditQRContentRequest would be one type, instantiated twice.
VELK_QR_INSTANTIATE(UpdateQRContentRequest);
VELK_QR_INSTANTIATE(UpdateQRStyleRequest);
VELK_QR_INSTANTIATE(EditQRContentRequest);
VELK_QR_INSTANTIATE(EditQRStyleRequest);
VELK_QR_INSTANTIATE(ExportQRRequest);

#undef VELK_QR_INSTANTIATE

}  // namespace velk
