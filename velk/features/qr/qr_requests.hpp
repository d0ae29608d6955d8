#pragma once

// The requests of the QR code endpoints. None carries "feature_key"; the
// caller sets `featureActionKey` to the action's QRActionKey raw value and
// supplies the widget state. The five requests with parameters share one
// class template, told apart by a tag.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>
#include <velk/features/qr/qr_request_parameters.hpp>
#include <velk/features/qr/qr_vocabulary.hpp>

namespace velk {

namespace detail {
struct UpdateQRContentRequestTag;
struct UpdateQRStyleRequestTag;
struct EditQRContentRequestTag;
struct EditQRStyleRequestTag;
struct ExportQRRequestTag;
}  // namespace detail

// The export choices, taken as texts and not checked against the options.
struct ExportQRRequestParameters {
  std::string exportFormat;
  std::string exportSize;
  std::optional<std::string> transparentBackground;
  bool operator==(const ExportQRRequestParameters&) const = default;
};
VELK_CODABLE(ExportQRRequestParameters);

template <class Tag, class Parameters>
struct QRActionRequest {
  std::string featureActionKey;
  QRCodeWidgetState widgetState = QRCodeWidgetState::qrCodePreviewNoContent;
  std::string threadId;
  std::string messageId;
  Parameters parameters;
  bool operator==(const QRActionRequest&) const = default;
};
template <class Tag, class Parameters>
void velkDecode(const Decoder& d, QRActionRequest<Tag, Parameters>& out);
template <class Tag, class Parameters>
void velkEncode(Encoder& e, const QRActionRequest<Tag, Parameters>& value);

using UpdateQRContentRequest = QRActionRequest<detail::UpdateQRContentRequestTag, UpdateContentRequestParameters>;
using UpdateQRStyleRequest = QRActionRequest<detail::UpdateQRStyleRequestTag, StyleRequestParameters>;
using EditQRContentRequest = QRActionRequest<detail::EditQRContentRequestTag, UpdateContentRequestParameters>;
using EditQRStyleRequest = QRActionRequest<detail::EditQRStyleRequestTag, StyleRequestParameters>;
using ExportQRRequest = QRActionRequest<detail::ExportQRRequestTag, ExportQRRequestParameters>;

// The publish request, the only QR request without parameters.
struct PublishQRRequest {
  std::string featureActionKey;
  QRCodeWidgetState widgetState = QRCodeWidgetState::qrCodePreviewNoContent;
  std::string threadId;
  std::string messageId;
  bool operator==(const PublishQRRequest&) const = default;
};
VELK_CODABLE(PublishQRRequest);

// A file to upload, with its name and media type. It has no JSON form: the
// host builds the upload body from these values.
struct UploadQRFileRequest {
  std::vector<std::uint8_t> file;
  std::string filename;
  std::string mimeType;
  bool operator==(const UploadQRFileRequest&) const = default;
};

}  // namespace velk
