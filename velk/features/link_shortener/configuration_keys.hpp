#pragma once

// Internal to the link shortener's sources: the key table of a link's
// configuration, which the configured content, the published content and
// the update request share. Each key is required where the record's member
// is not optional and optional where it is.

#include <tuple>

#include <velk/core/record.hpp>

namespace velk::detail {

template <class R, class M>
constexpr auto configurationKey(std::string_view key, M R::*member) {
  if constexpr (IsOptional<M>::value) {
    return keys::optional(key, member);
  } else {
    return keys::required(key, member);
  }
}

// The switches and the single-word keys, read and written first.
template <class R>
auto configurationHeadKeys() {
  return std::make_tuple(configurationKey("destination", &R::destination), configurationKey("domain", &R::domain),
                         configurationKey("alias", &R::alias), configurationKey("advanced", &R::advanced),
                         configurationKey("password", &R::password), configurationKey("target", &R::target),
                         configurationKey("utm", &R::utm));
}

// The keys with an underscore, after any keys of the record's own.
template <class R>
auto configurationTailKeys() {
  return std::make_tuple(
      configurationKey("password_value", &R::passwordValue), configurationKey("expiry_date", &R::expiryDate),
      configurationKey("expiry_date_value", &R::expiryDateValue), configurationKey("click_limit", &R::clickLimit),
      configurationKey("click_limit_value", &R::clickLimitValue),
      configurationKey("target_platform", &R::targetPlatform), configurationKey("target_location", &R::targetLocation),
      configurationKey("target_language", &R::targetLanguage), configurationKey("target_ab_test", &R::targetAbTest),
      configurationKey("utm_source", &R::utmSource), configurationKey("utm_medium", &R::utmMedium),
      configurationKey("utm_campaign", &R::utmCampaign), configurationKey("utm_term", &R::utmTerm),
      configurationKey("utm_content", &R::utmContent));
}

}  // namespace velk::detail
