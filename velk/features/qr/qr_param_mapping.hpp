#pragma once

// The mapping of a QR message's stored parameters (the row's
// parameters_json column, a list of key/value pairs) onto the typed content,
// UTM fields, payload and style that the back end would send.

#include <map>
#include <optional>
#include <string>

#include <velk/core/record.hpp>
#include <velk/features/qr/qr_constants.hpp>
#include <velk/features/qr/qr_content.hpp>
#include <velk/features/qr/qr_query_row.hpp>

namespace velk {

// One stored parameter: both members must be strings.
struct ParamPair {
  std::string key;
  std::string value;
  bool operator==(const ParamPair&) const = default;
};
VELK_CODABLE(ParamPair);

// The message parameters by key (case-sensitive; a present key may hold the
// empty text).
using QRParameterMap = std::map<std::string, std::string>;

// An absent text, or one that is not a JSON array of pairs, gives the empty
// map (one bad pair loses every pair). A repeated key keeps its last value.
QRParameterMap parseParametersJson(const std::optional<std::string>& parametersJson);

// The content kind under "code_content_type" with its payload, or no value
// when the kind is missing or none of the twelve raw values. Never fails:
// unreadable numbers, integers and links degrade to 0 or absent fields.
std::optional<QRPayload::QRCodeContent> mapToQrContent(const QRParameterMap& params);

// The five UTM fields, or no value when none of their keys is present.
std::optional<CustomAnalytics> mapToCustomAnalytics(const QRParameterMap& params);

// The payload from the row's QR record and the parameters. Throws
// MapperError::missingRequiredField ("publicUrl") when the row names a short
// link (a non-empty short_url_id) without a public URL.
QRPayload mapToQrPayload(const QrCodeQueryRow& row, const QRParameterMap& params);

// The AI style when "style_type" is exactly "ai", otherwise the standard
// style with the defaults of QRStyleDefaults for missing colours and forms.
QRStyle mapToQrStyle(const QRParameterMap& params);

}  // namespace velk
