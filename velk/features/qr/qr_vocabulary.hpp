#pragma once

// The vocabulary of the QR widget: its action keys, its three states, and the
// action sets it carries in each state, keyed by action key.
//
//   state                           core                                 follow-up
//   "qr_code_preview_no_content"    QRCodePreviewNoContentCoreActions    EmptyCodable
//   "qr_code_preview_with_content"  QRCodePreviewWithContentCoreActions  EmptyCodable
//   "qr_code_result"                QRCodeResultCoreActions (empty)      QRCodeResultFollowUpActions

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/qr/qr_options.hpp>

namespace velk {

enum class QRActionKey {
  initiateQrCode,
  updateQrContent,
  updateQrStyle,
  revealQrContent,
  publishQr,
  editQrContent,
  editQrStyle,
  exportQr,
  openQrContent,
};
constexpr auto velkEnumTable(QRActionKey) {
  using enum QRActionKey;
  return makeEnumTable<QRActionKey>("QRActionKey", {{initiateQrCode, "initiate_qr_code"},
                                                    {updateQrContent, "update_qr_content"},
                                                    {updateQrStyle, "update_qr_style"},
                                                    {revealQrContent, "reveal_qr_content"},
                                                    {publishQr, "publish_qr"},
                                                    {editQrContent, "edit_qr_content"},
                                                    {editQrStyle, "edit_qr_style"},
                                                    {exportQr, "export_qr"},
                                                    {openQrContent, "open_qr_content"}});
}

enum class QRCodeWidgetState { qrCodePreviewNoContent, qrCodePreviewWithContent, qrCodeResult };
constexpr auto velkEnumTable(QRCodeWidgetState) {
  using enum QRCodeWidgetState;
  return makeEnumTable<QRCodeWidgetState>("QRCodeWidgetState",
                                          {{qrCodePreviewNoContent, "qr_code_preview_no_content"},
                                           {qrCodePreviewWithContent, "qr_code_preview_with_content"},
                                           {qrCodeResult, "qr_code_result"}});
}

// Every member of an action set is required: a stored action list that
// lacks one fails the whole set. Keys of other sets are ignored.
struct QRCodePreviewNoContentCoreActions {
  Action<ContentParameters> updateQrContent;
  Action<StyleParameters> updateQrStyle;
  bool operator==(const QRCodePreviewNoContentCoreActions&) const = default;
};
VELK_CODABLE(QRCodePreviewNoContentCoreActions);

struct QRCodePreviewWithContentCoreActions {
  Action<ContentParameters> updateQrContent;
  Action<StyleParameters> updateQrStyle;
  Action<EmptyCodable> revealQrContent;
  Action<EmptyCodable> publishQr;
  bool operator==(const QRCodePreviewWithContentCoreActions&) const = default;
};
VELK_CODABLE(QRCodePreviewWithContentCoreActions);

// The result state offers no core action: reads nothing from any JSON value
// and writes {}.
struct QRCodeResultCoreActions {
  bool operator==(const QRCodeResultCoreActions&) const = default;
};
VELK_CODABLE(QRCodeResultCoreActions);

struct QRCodeResultFollowUpActions {
  Action<ContentParameters> editQrContent;
  Action<StyleParameters> editQrStyle;
  Action<ExportParameters> exportQr;
  Action<EmptyCodable> openQrContent;
  bool operator==(const QRCodeResultFollowUpActions&) const = default;
};
VELK_CODABLE(QRCodeResultFollowUpActions);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::QRActionKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::QRCodeWidgetState);
