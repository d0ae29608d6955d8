/*
 * Maps the content of a QR message to and from JSON. Record tables pair each key with a member and
 * say whether it may be missing. The value a code encodes cannot be such a table, because the
 * shape of its payload depends on a type key, so it has its own decoder and encoder. The decoder
 * goes from the type key to a factory of the variant; the encoder goes from the variant's index
 * back to the type.
 */
#include <velk/features/qr/qr_content.hpp>

#include <array>

namespace velk {

namespace {
using QrContentValue = QRPayload::QRCodeContent;
using QrContentType = QRPayload::QRCodeContentType;
// Shared by the decoder and the encoder, so both sides of the round trip use the same spelling.
constexpr std::string_view kCodeContentTypeKey = "code_content_type";
constexpr std::string_view kCodeContentValueKey = "code_content_value";
}  // namespace

VELK_RECORD(CustomAnalytics, optional("utm_campaign", &CustomAnalytics::utmCampaign),
            optional("utm_term", &CustomAnalytics::utmTerm), optional("utm_medium", &CustomAnalytics::utmMedium),
            optional("utm_content", &CustomAnalytics::utmContent), optional("utm_source", &CustomAnalytics::utmSource))

VELK_RECORD(QrContentValue::Location, required("latitude", &QrContentValue::Location::latitude),
            required("longitude", &QrContentValue::Location::longitude),
            optional("display_name", &QrContentValue::Location::displayName),
            optional("formatted_address", &QrContentValue::Location::formattedAddress))

VELK_RECORD(QrContentValue::File, required("id", &QrContentValue::File::id),
            optional("name", &QrContentValue::File::name), optional("size", &QrContentValue::File::size),
            optional("extension", &QrContentValue::File::extension))

VELK_RECORD(QrContentValue::Email, optional("email_to", &QrContentValue::Email::emailTo),
            optional("email_content", &QrContentValue::Email::emailContent))

VELK_RECORD(QrContentValue::SMS, optional("sms_phone", &QrContentValue::SMS::smsPhone),
            optional("sms_message", &QrContentValue::SMS::smsMessage))

QrContentType QrContentValue::contentType() const {
  // Indexed by Kind, whose order differs from that of QRCodeContentType.
  static constexpr std::array<QrContentType, 12> types{
      QrContentType::url,      QrContentType::social,  QrContentType::phoneNumber, QrContentType::location,
      QrContentType::file,     QrContentType::wifi,    QrContentType::text,        QrContentType::contact,
      QrContentType::calendar, QrContentType::barcode, QrContentType::email,       QrContentType::sms};
  // An email, for example, has index 10 here but is number 5 in QRCodeContentType, so a plain cast
  // would give the wrong type. A new kind needs the same position in Kind, in the variant and in
  // this table.
  return types[value.index()];
}

// Assigns out only after the payload has decoded, so a decode that throws leaves the old value in
// place.
void velkDecode(const Decoder& d, QrContentValue& out) {
  // Deferred in a lambda because only the text kinds may read the value key as a string; for
  // location, file, email and sms it holds an object.
  auto text = [&] { return d.decode<std::string>(kCodeContentValueKey); };
  switch (d.decode<QrContentType>(kCodeContentTypeKey)) {
    case QrContentType::url: out = QrContentValue::url(text()); return;
    case QrContentType::social: out = QrContentValue::social(text()); return;
    case QrContentType::phoneNumber: out = QrContentValue::phoneNumber(text()); return;
    case QrContentType::wifi: out = QrContentValue::wifi(text()); return;
    case QrContentType::text: out = QrContentValue::text(text()); return;
    case QrContentType::contact: out = QrContentValue::contact(text()); return;
    case QrContentType::calendar: out = QrContentValue::calendar(text()); return;
    case QrContentType::barcode: out = QrContentValue::barcode(text()); return;
    case QrContentType::location:
      out = QrContentValue::location(d.decode<QrContentValue::Location>(kCodeContentValueKey));
      return;
    case QrContentType::file: out = QrContentValue::file(d.decode<QrContentValue::File>(kCodeContentValueKey)); return;
    case QrContentType::email:
      out = QrContentValue::email(d.decode<QrContentValue::Email>(kCodeContentValueKey));
      return;
    case QrContentType::sms: out = QrContentValue::sms(d.decode<QrContentValue::SMS>(kCodeContentValueKey)); return;
  }
}

namespace detail {
void encodeQRCodeContentMembers(Encoder& e, const QrContentValue& content) {
  e.field(kCodeContentTypeKey, content.contentType());
  e.key(kCodeContentValueKey);
  // The payload alone does not tell a url from a wifi text, which is why the type key is written
  // beside it. The generic visitor writes a string for the text kinds and an object for the
  // others.
  std::visit([&](const auto& payload) { e.value(payload); }, content.value);
}
}  // namespace detail

// The nested form: a url "a" becomes an object with "code_content_type" set to "url" and
// "code_content_value" set to "a".
void velkEncode(Encoder& e, const QrContentValue& value) {
  e.beginObject();
  detail::encodeQRCodeContentMembers(e, value);
  e.endObject();
}

// A payload with no file, status or content still decodes, but the thumbnail and both short-link
// keys must be there.
VELK_RECORD(QRPayload, optional("type", &QRPayload::type), optional("generation_status", &QRPayload::generationStatus),
            optional("file_id", &QRPayload::fileId), required("thumbnail_file_id", &QRPayload::thumbnailFileId),
            required("short_url_id", &QRPayload::shortUrlId), required("short_url", &QRPayload::shortUrl),
            optional("custom_analytics", &QRPayload::customAnalytics), optional("qr_content", &QRPayload::qrContent))

VELK_RECORD(QRCodeContent, required("id", &QRCodeContent::id), required("qr_payload", &QRCodeContent::qrPayload),
            required("qr_style", &QRCodeContent::qrStyle), optional("qr_analytics", &QRCodeContent::qrAnalytics))

}  // namespace velk
