/*
 * Turns the stored key/value parameters of a QR message into typed content, UTM fields, payload
 * and style. parseParametersJson comes first, since the other mappers read the map it returns.
 * mapToQrPayload joins that map with the database row and calls the content and analytics mappers,
 * while mapToQrStyle needs the map alone. Missing or unreadable parameters lead to fallbacks,
 * defaults or absent fields; the one error thrown here concerns the row, not the parameters.
 */
#include <velk/features/qr/qr_param_mapping.hpp>

#include <string_view>
#include <utility>
#include <vector>

#include <velk/core/text.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/features/qr/qr_constants.hpp>

namespace velk {

VELK_RECORD(ParamPair, required("key", &ParamPair::key), required("value", &ParamPair::value))

namespace {

using Content = QRPayload::QRCodeContent;

// Returns a copy, so the result does not depend on the map's lifetime. A key that holds the empty
// text still gives a value, and callers treat it as present. The key is turned into a std::string
// because the map's default comparison cannot search by string_view.
std::optional<std::string> lookup(const QRParameterMap& params, std::string_view key) {
  auto found = params.find(std::string(key));
  if (found == params.end()) return std::nullopt;
  return found->second;
}

// The first of `keys` that is present, else the fallback text.
std::string firstPresentOr(const QRParameterMap& params, std::initializer_list<std::string_view> keys,
                           const std::string& fallback) {
  // The order of the keys is their precedence: with {"url", "link"}, "link" is read only when
  // "url" is missing, and an empty "url" still wins over the fallback.
  for (std::string_view key : keys) {
    if (auto value = lookup(params, key)) return *value;
  }
  return fallback;
}

// Copies the text between matches in a single pass, so "tel:555" without "tel:" gives "555". Text
// that forms a new match once a piece is cut out is not searched again: "tetel:l:5" gives "tel:5".
// The needle must not be empty, as the search would then never advance.
std::string removeAll(std::string text, std::string_view needle) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t found = text.find(needle, start);
    if (found == std::string::npos) break;
    out.append(text, start, found - start);
    start = found + needle.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

double numberOrZero(std::string_view text) { return readNumber(text).value_or(0.0); }

// The two coordinate keys count only as a pair. If one is missing, the other is ignored and the
// fallback link decides both values.
Content::Location mapLocation(const QRParameterMap& params, const std::string& fallback) {
  Content::Location location;
  auto latitude = lookup(params, "latitude");
  auto longitude = lookup(params, "longitude");
  if (latitude && longitude) {
    location.latitude = numberOrZero(*latitude);
    location.longitude = numberOrZero(*longitude);
    return location;
  }
  // Without both coordinates, the fallback text may be a maps link whose "q"
  // item holds "latitude,longitude".
  auto link = readLink(fallback);
  if (!link) return location;
  const LinkQueryItem* q = link->firstItem("q");
  if (q == nullptr || !q->value) return location;
  const std::string& item = *q->value;
  const std::size_t comma = item.find(',');
  // Exactly one comma is accepted: "52.5,13.4" gives latitude 52.5 and longitude 13.4, while
  // "52.5" and "1,2,3" leave the location as it was constructed.
  if (comma == std::string::npos || item.find(',', comma + 1) != std::string::npos) return location;
  location.latitude = numberOrZero(std::string_view(item).substr(0, comma));
  location.longitude = numberOrZero(std::string_view(item).substr(comma + 1));
  return location;
}

// Email and SMS share one shape: two keys of their own, else a link of the
// given scheme whose path is the recipient and whose "body" item the text.
std::pair<std::optional<std::string>, std::optional<std::string>> mapMessage(const QRParameterMap& params,
                                                                             std::string_view toKey,
                                                                             std::string_view textKey,
                                                                             std::string_view prefix,
                                                                             const std::string& fallback) {
  auto to = lookup(params, toKey);
  auto text = lookup(params, textKey);
  // Either key alone is enough to skip the link. With only "email_content" stored, the recipient
  // stays absent even if the fallback names one.
  if (to || text) return {std::move(to), std::move(text)};
  // The scheme must match before the link is read, so a fallback of another kind is not mistaken
  // for a recipient. For SMS, "sms:555?body=Hi" gives "555" and "Hi"; without a "body" item the
  // text stays absent.
  if (!fallback.starts_with(prefix)) return {};
  auto link = readLink(fallback);
  if (!link) return {};
  std::optional<std::string> body;
  if (const LinkQueryItem* item = link->firstItem("body")) body = item->value;
  return {std::move(link->path), std::move(body)};
}

}  // namespace

QRParameterMap parseParametersJson(const std::optional<std::string>& parametersJson) {
  if (!parametersJson) return {};
  // A list that cannot be read becomes an empty map here, so callers see no difference between
  // broken and missing parameters.
  return readMessageParameterList(*parametersJson, NullParameterValue::failsTheList).value_or(QRParameterMap{});
}

std::optional<QRPayload::QRCodeContent> mapToQrContent(const QRParameterMap& params) {
  auto kindText = lookup(params, "code_content_type");
  if (!kindText) return std::nullopt;
  auto kind = fromRawValue<QRPayload::QRCodeContentType>(*kindText);
  if (!kind) return std::nullopt;
  // The general text that stands in when a kind's own keys are missing. It is empty if
  // "qr_content" is missing too, so a recognised kind still yields content, if only with empty
  // text.
  const std::string fallback = lookup(params, "qr_content").value_or(std::string());

  using Type = QRPayload::QRCodeContentType;
  switch (*kind) {
    case Type::url: return Content::url(firstPresentOr(params, {"url", "link"}, fallback));
    case Type::social: return Content::social(firstPresentOr(params, {"social"}, fallback));
    // The two phone keys are taken as stored. Only the fallback loses its "tel:", because it may
    // hold a whole link rather than a bare number.
    case Type::phoneNumber: {
      if (auto phone = lookup(params, "phone_number")) return Content::phoneNumber(*phone);
      if (auto phone = lookup(params, "phone")) return Content::phoneNumber(*phone);
      return Content::phoneNumber(removeAll(fallback, "tel:"));
    }
    case Type::location: return Content::location(mapLocation(params, fallback));
    // Only the id uses the fallback text; name, size and extension come from their own keys or
    // stay unset.
    case Type::file: {
      Content::File file;
      file.id = firstPresentOr(params, {"id"}, fallback);
      file.name = lookup(params, "name");
      if (auto size = lookup(params, "size")) file.size = readInteger(*size);
      file.extension = lookup(params, "extension");
      return Content::file(std::move(file));
    }
    case Type::email: {
      auto [to, body] = mapMessage(params, "email_to", "email_content", "mailto:", fallback);
      return Content::email(Content::Email{std::move(to), std::move(body)});
    }
    case Type::sms: {
      auto [phone, body] = mapMessage(params, "sms_phone", "sms_message", "sms:", fallback);
      return Content::sms(Content::SMS{std::move(phone), std::move(body)});
    }
    case Type::wifi: return Content::wifi(firstPresentOr(params, {"wifi"}, fallback));
    case Type::text: return Content::text(firstPresentOr(params, {"text"}, fallback));
    case Type::contact: return Content::contact(firstPresentOr(params, {"contact"}, fallback));
    case Type::calendar: return Content::calendar(firstPresentOr(params, {"calendar"}, fallback));
    case Type::barcode: return Content::barcode(firstPresentOr(params, {"barcode"}, fallback));
  }
  // Each kind returns inside the switch, so this covers only a value outside the enumerators.
  // Having no default label lets the compiler warn when a new kind lacks a case.
  return std::nullopt;
}

std::optional<CustomAnalytics> mapToCustomAnalytics(const QRParameterMap& params) {
  CustomAnalytics analytics{
      .utmCampaign = lookup(params, "utm_campaign"),
      .utmTerm = lookup(params, "utm_term"),
      .utmMedium = lookup(params, "utm_medium"),
      .utmContent = lookup(params, "utm_content"),
      .utmSource = lookup(params, "utm_source"),
  };
  // Tests presence, not content: a single "utm_term" holding the empty text is enough to return a
  // record.
  if (!analytics.utmCampaign && !analytics.utmTerm && !analytics.utmMedium && !analytics.utmContent &&
      !analytics.utmSource) {
    return std::nullopt;
  }
  return analytics;
}

QRPayload mapToQrPayload(const QrCodeQueryRow& row, const QRParameterMap& params) {
  // An empty id or URL counts as missing, just like NULL. An empty id thus needs no URL, but a
  // real id with an empty URL throws before any payload is built.
  const bool namesShortLink = row.shortUrlId && !row.shortUrlId->empty();
  const bool hasPublicUrl = row.publicUrl && !row.publicUrl->empty();
  if (namesShortLink && !hasPublicUrl) throw MapperError::missingRequiredField("publicUrl");
  return QRPayload{
      .type = std::string(QRCodeConstants::payloadType),
      .generationStatus = row.generationStatus,
      .fileId = row.fileId,
      .thumbnailFileId = row.thumbnailFileId,
      .shortUrlId = row.shortUrlId.value_or(std::string()),
      .shortUrl = row.publicUrl.value_or(std::string()),
      .customAnalytics = mapToCustomAnalytics(params),
      .qrContent = mapToQrContent(params),
  };
}

QRStyle mapToQrStyle(const QRParameterMap& params) {
  QRStyle style;
  // A missing key compares unequal to "ai" and so leads to the standard style. The AI style
  // returns early, ignoring any colours, forms or logo among the parameters.
  if (lookup(params, "style_type") == std::optional<std::string>("ai")) {
    style.styleType = QRStyleType::ai;
    return style;
  }
  auto orDefault = [&](std::string_view key, std::string_view fallback) {
    return lookup(params, key).value_or(std::string(fallback));
  };
  style.styleType = QRStyleType::standard;
  // Defaults replace missing keys only; a stored empty text is kept as it is. The logo below has
  // no default and stays absent.
  style.codeColor = orDefault("code_color", QRStyleDefaults::codeColor);
  style.backgroundColor = orDefault("background_color", QRStyleDefaults::backgroundColor);
  style.eyeForm = orDefault("eye_form", QRStyleDefaults::eyeForm);
  style.shapeForm = orDefault("shape_form", QRStyleDefaults::shapeForm);
  style.logoImageFileId = lookup(params, "logo_image");
  return style;
}

}  // namespace velk
