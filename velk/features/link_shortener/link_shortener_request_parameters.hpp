#pragma once

// The inputs of the update and get-target-values actions in their two
// forms: the definitions that travel in the widget's action sets, as typed
// parameter nodes, and the plain values a request sends back.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/features/link_shortener/link_shortener_content.hpp>
#include <velk/features/link_shortener/link_shortener_nodes.hpp>

namespace velk {

// The update action's input definitions. Each field is read directly as its
// node record, whatever its "type" says.
struct LinkShortenerUpdateParameters {
  LinkShortenerStringParam destination;
  LinkShortenerArrayParam domain;
  LinkShortenerStringParam alias;
  LinkShortenerBooleanParam advanced;
  bool operator==(const LinkShortenerUpdateParameters&) const = default;
};
VELK_CODABLE(LinkShortenerUpdateParameters);

// The get-target-values action's input definition.
struct LinkShortenerGetTargetValuesParameters {
  LinkShortenerArrayParam targetKey;
  bool operator==(const LinkShortenerGetTargetValuesParameters&) const = default;
};
VELK_CODABLE(LinkShortenerGetTargetValuesParameters);

// The A/B test of an update request: the destination links alone.
struct ABTestRequest {
  struct Destination {
    std::string url;
    bool operator==(const Destination&) const = default;
  };
  std::vector<Destination> destinations;
  bool operator==(const ABTestRequest&) const = default;
};
VELK_CODABLE(ABTestRequest::Destination);
VELK_CODABLE(ABTestRequest);

// The values of an update request. Every field is optional and written only
// when present; no value is checked against its switch. Keys are read and
// written in the configuration's order (the single-word keys first).
struct LinkShortenerUpdateRequestParameters {
  std::optional<std::string> destination;
  std::optional<std::string> domain;
  std::optional<std::string> alias;
  std::optional<bool> advanced;
  std::optional<bool> password;
  std::optional<std::string> passwordValue;
  std::optional<bool> expiryDate;
  std::optional<std::string> expiryDateValue;
  std::optional<bool> clickLimit;
  std::optional<std::int64_t> clickLimitValue;
  std::optional<bool> target;
  std::optional<std::map<std::string, std::string>> targetPlatform;
  std::optional<std::map<std::string, std::string>> targetLocation;
  std::optional<std::map<std::string, std::string>> targetLanguage;
  std::optional<ABTestRequest> targetAbTest;
  std::optional<bool> utm;
  std::optional<std::string> utmSource;
  std::optional<std::string> utmMedium;
  std::optional<std::string> utmCampaign;
  std::optional<std::string> utmTerm;
  std::optional<std::string> utmContent;
  bool operator==(const LinkShortenerUpdateRequestParameters&) const = default;
};
VELK_CODABLE(LinkShortenerUpdateRequestParameters);

// The value of a get-target-values request.
struct LinkShortenerGetTargetValuesRequestParameters {
  LinkShortenerTargetKey targetKey = LinkShortenerTargetKey::targetKeyCountry;
  bool operator==(const LinkShortenerGetTargetValuesRequestParameters&) const = default;
};
VELK_CODABLE(LinkShortenerGetTargetValuesRequestParameters);

}  // namespace velk
