/*
 * Holds the JSON field tables of the action sets a QR widget carries in its states. Each key is an
 * action key, so a change here must match the QRActionKey table.
 */
#include <velk/features/qr/qr_vocabulary.hpp>

namespace velk {

VELK_RECORD(QRCodePreviewNoContentCoreActions,
            required("update_qr_content", &QRCodePreviewNoContentCoreActions::updateQrContent),
            required("update_qr_style", &QRCodePreviewNoContentCoreActions::updateQrStyle))

VELK_RECORD(QRCodePreviewWithContentCoreActions,
            required("update_qr_content", &QRCodePreviewWithContentCoreActions::updateQrContent),
            required("update_qr_style", &QRCodePreviewWithContentCoreActions::updateQrStyle),
            required("reveal_qr_content", &QRCodePreviewWithContentCoreActions::revealQrContent),
            required("publish_qr", &QRCodePreviewWithContentCoreActions::publishQr))

void velkDecode(const Decoder&, QRCodeResultCoreActions&) {}
// The begin and end pair is needed even with no members: it gives the enclosing key a value. The
// decoder never touches its input, so it cannot fail.
void velkEncode(Encoder& e, const QRCodeResultCoreActions&) {
  e.beginObject();
  e.endObject();
}

VELK_RECORD(QRCodeResultFollowUpActions, required("edit_qr_content", &QRCodeResultFollowUpActions::editQrContent),
            required("edit_qr_style", &QRCodeResultFollowUpActions::editQrStyle),
            required("export_qr", &QRCodeResultFollowUpActions::exportQr),
            required("open_qr_content", &QRCodeResultFollowUpActions::openQrContent))

}  // namespace velk
