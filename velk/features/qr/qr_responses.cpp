/*
 * Reads and writes the answers of the QR endpoints. Seven action responses share one field table,
 * and each value in "widgets" is decoded by the response's widget type. For the update-style
 * answer that type is a variant, whose decoder looks at the state before it picks a widget.
 */
#include <velk/features/qr/qr_responses.hpp>

namespace velk {

void velkDecode(const Decoder& d, UpdateQRStyleWidget& out) {
  // The widget's own state chooses the action-set types; the whole object is
  // then read again as that widget.
  std::string state = d.decode<std::string>("state");
  // Only the two preview states are accepted. "qr_code_result" is a valid QRCodeWidgetState but
  // has no alternative in the variant, so it fails below like an unknown text.
  if (state == rawValue(QRCodeWidgetState::qrCodePreviewNoContent)) {
    out = UpdateQRStyleWidget::previewNoContent(d.as<UpdateQRStyleWidget::PreviewNoContent>());
  } else if (state == rawValue(QRCodeWidgetState::qrCodePreviewWithContent)) {
    out = UpdateQRStyleWidget::previewWithContent(d.as<UpdateQRStyleWidget::PreviewWithContent>());
  } else {
    d.member("state")->fail(DecodingError::Kind::dataCorrupted, "Unknown UpdateQRStyleWidget state: " + state);
  }
}

void velkEncode(Encoder& e, const UpdateQRStyleWidget& value) {
  std::visit([&](const auto& widget) { e.value(widget); }, value.value);
}

template <class Tag, class WidgetT>
static const auto& responseFields() {
  using R = QRActionResponse<Tag, WidgetT>;
  using namespace keys;
  // The state is chosen per widget, not per response, so one UpdateQRStyleResponse may hold
  // widgets in both preview states.
  static const auto fields = std::make_tuple(required("project", &R::project), required("widgets", &R::widgets),
                                             required("action_performed", &R::actionPerformed));
  return fields;
}

template <class Tag, class WidgetT>
void velkDecode(const Decoder& d, QRActionResponse<Tag, WidgetT>& out) {
  detail::decodeRecord(d, out, responseFields<Tag, WidgetT>());
}
template <class Tag, class WidgetT>
void velkEncode(Encoder& e, const QRActionResponse<Tag, WidgetT>& value) {
  detail::encodeRecord(e, value, responseFields<Tag, WidgetT>());
}

#define VELK_QR_INSTANTIATE(Type)                        \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

// Each alias needs its line, since the template bodies are visible only in this file. Three of
// them carry the same widget type and differ by tag alone.
VELK_QR_INSTANTIATE(InitiateQRCodeResponse);
VELK_QR_INSTANTIATE(PublishQRResponse);
VELK_QR_INSTANTIATE(EditQRContentResponse);
VELK_QR_INSTANTIATE(EditQRStyleResponse);
VELK_QR_INSTANTIATE(ExportQRResponse);
VELK_QR_INSTANTIATE(UpdateQRContentResponse);
VELK_QR_INSTANTIATE(UpdateQRStyleResponse);

#undef VELK_QR_INSTANTIATE

VELK_RECORD(UploadQRFileResponse, required("file_id", &UploadQRFileResponse::fileId),
            required("public_url", &UploadQRFileResponse::publicUrl),
            required("kiv_user_core_file_id", &UploadQRFileResponse::kivUserCoreFileId))

}  // namespace velk
