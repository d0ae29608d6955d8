#pragma once

// The content of a QR code message: what the code encodes with its files,
// short link and generation state (QRPayload), how it looks (QRStyle) and its
// scan analytics. QRCodeContent is the message content;
// QRPayload::QRCodeContent is the value the code encodes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/features/qr/qr_style.hpp>

namespace velk {

enum class QRGenerationStatus { pending, ready, failed };
constexpr auto velkEnumTable(QRGenerationStatus) {
  using enum QRGenerationStatus;
  return makeEnumTable<QRGenerationStatus>("QRGenerationStatus",
                                           {{pending, "PENDING"}, {ready, "READY"}, {failed, "FAILED"}});
}

// The UTM fields of the code's short link; {} is valid.
struct CustomAnalytics {
  std::optional<std::string> utmCampaign;
  std::optional<std::string> utmTerm;
  std::optional<std::string> utmMedium;
  std::optional<std::string> utmContent;
  std::optional<std::string> utmSource;
  bool operator==(const CustomAnalytics&) const = default;
};
VELK_CODABLE(CustomAnalytics);

struct QRPayload {
  // The kind of a content value; eight kinds carry a text, location, file,
  // email and sms an object.
  enum class QRCodeContentType {
    url,
    social,
    phoneNumber,
    location,
    file,
    email,
    sms,
    wifi,
    text,
    contact,
    calendar,
    barcode,
  };

  // What the code encodes: a kind under "code_content_type" and its payload
  // under "code_content_value" (a text or an object, by kind). The two keys
  // are read from and written into the object the value is coded in, so a
  // record can flatten them beside its own keys.
  struct QRCodeContent {
    struct Location {
      double latitude = 0;
      double longitude = 0;
      std::optional<std::string> displayName;
      std::optional<std::string> formattedAddress;
      bool operator==(const Location&) const = default;
    };
    struct File {
      std::string id;
      std::optional<std::string> name;
      std::optional<std::int64_t> size;
      std::optional<std::string> extension;
      bool operator==(const File&) const = default;
    };
    struct Email {
      std::optional<std::string> emailTo;
      std::optional<std::string> emailContent;
      bool operator==(const Email&) const = default;
    };
    struct SMS {
      std::optional<std::string> smsPhone;
      std::optional<std::string> smsMessage;
      bool operator==(const SMS&) const = default;
    };

    enum class Kind { url, social, phoneNumber, location, file, wifi, text, contact, calendar, barcode, email, sms };

    // Alternatives in the order of Kind.
    std::variant<std::string, std::string, std::string, Location, File, std::string, std::string, std::string,
                 std::string, std::string, Email, SMS>
        value;

    static QRCodeContent url(std::string v) { return make<Kind::url>(std::move(v)); }
    static QRCodeContent social(std::string v) { return make<Kind::social>(std::move(v)); }
    static QRCodeContent phoneNumber(std::string v) { return make<Kind::phoneNumber>(std::move(v)); }
    static QRCodeContent location(Location v) { return make<Kind::location>(std::move(v)); }
    static QRCodeContent file(File v) { return make<Kind::file>(std::move(v)); }
    static QRCodeContent wifi(std::string v) { return make<Kind::wifi>(std::move(v)); }
    static QRCodeContent text(std::string v) { return make<Kind::text>(std::move(v)); }
    static QRCodeContent contact(std::string v) { return make<Kind::contact>(std::move(v)); }
    static QRCodeContent calendar(std::string v) { return make<Kind::calendar>(std::move(v)); }
    static QRCodeContent barcode(std::string v) { return make<Kind::barcode>(std::move(v)); }
    static QRCodeContent email(Email v) { return make<Kind::email>(std::move(v)); }
    static QRCodeContent sms(SMS v) { return make<Kind::sms>(std::move(v)); }

    Kind kind() const { return static_cast<Kind>(value.index()); }
    // The kind written under "code_content_type".
    QRCodeContentType contentType() const;

    // The payload of case K (several cases carry a text, so std::get by type
    // cannot tell them apart); throws std::bad_variant_access for another case.
    template <Kind K>
    const auto& get() const {
      return std::get<static_cast<std::size_t>(K)>(value);
    }

    bool operator==(const QRCodeContent&) const = default;

   private:
    template <Kind K, class T>
    static QRCodeContent make(T&& v) {
      return QRCodeContent{decltype(value)(std::in_place_index<static_cast<std::size_t>(K)>, std::forward<T>(v))};
    }
  };

  std::optional<std::string> type;
  std::optional<QRGenerationStatus> generationStatus;
  std::optional<std::string> fileId;
  std::string thumbnailFileId;
  std::string shortUrlId;
  std::string shortUrl;
  std::optional<CustomAnalytics> customAnalytics;
  std::optional<QRCodeContent> qrContent;
  bool operator==(const QRPayload&) const = default;
};

constexpr auto velkEnumTable(QRPayload::QRCodeContentType) {
  using enum QRPayload::QRCodeContentType;
  return makeEnumTable<QRPayload::QRCodeContentType>("QRCodeContentType", {{url, "url"},
                                                                           {social, "social"},
                                                                           {phoneNumber, "phone_number"},
                                                                           {location, "location"},
                                                                           {file, "file"},
                                                                           {email, "email"},
                                                                           {sms, "sms"},
                                                                           {wifi, "wifi"},
                                                                           {text, "text"},
                                                                           {contact, "contact"},
                                                                           {calendar, "calendar"},
                                                                           {barcode, "barcode"}});
}

VELK_CODABLE(QRPayload::QRCodeContent::Location);
VELK_CODABLE(QRPayload::QRCodeContent::File);
VELK_CODABLE(QRPayload::QRCodeContent::Email);
VELK_CODABLE(QRPayload::QRCodeContent::SMS);
VELK_CODABLE(QRPayload::QRCodeContent);
VELK_CODABLE(QRPayload);

// The content of a QR code message.
struct QRCodeContent {
  std::string id;
  QRPayload qrPayload;
  QRStyle qrStyle;
  std::optional<QRAnalytics> qrAnalytics;
  bool operator==(const QRCodeContent&) const = default;
};
VELK_CODABLE(QRCodeContent);

namespace detail {
// Writes "code_content_type" and "code_content_value" into an object the
// caller has opened (shared by the nested and the flattened forms).
void encodeQRCodeContentMembers(Encoder& e, const QRPayload::QRCodeContent& content);
}  // namespace detail

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::QRGenerationStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::QRPayload::QRCodeContentType);
