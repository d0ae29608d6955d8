/*
 * Binds the JSON keys of the link shortener's content records to their members. Small records list
 * their keys inline, while the configuration and the published link build theirs from shared head
 * and tail lists, which keeps their common keys in the same order. The order of a list, not that
 * of the struct's members, fixes the order of the keys: LinkAnalytics declares dateRange before
 * granularity but lists "granularity" first.
 */
#include <velk/features/link_shortener/link_shortener_content.hpp>

#include <velk/core/record.hpp>
#include <velk/features/link_shortener/configuration_keys.hpp>

namespace velk {

// Only "url" must be present; a destination without "percentage" decodes with that member empty.
VELK_RECORD(ABTestDestination, required("url", &ABTestDestination::url),
            optional("percentage", &ABTestDestination::percentage))

VELK_RECORD(ABTest, required("destinations", &ABTest::destinations),
            optional("default_percentage", &ABTest::defaultPercentage))

VELK_RECORD(LinkAnalytics, required("data", &LinkAnalytics::data), required("granularity", &LinkAnalytics::granularity),
            required("date_range", &LinkAnalytics::dateRange), required("total_clicks", &LinkAnalytics::totalClicks),
            optional("series_by_destination", &LinkAnalytics::seriesByDestination))

VELK_RECORD(LinkShortenerInitiateContent, optional("destination", &LinkShortenerInitiateContent::destination),
            required("domain", &LinkShortenerInitiateContent::domain),
            required("alias", &LinkShortenerInitiateContent::alias),
            required("advanced", &LinkShortenerInitiateContent::advanced))

namespace {

const auto& withContentKeys() {
  // The helpers are templates over the record because the two content structs are unrelated types,
  // and a member pointer into one cannot be used on the other.
  static const auto fields = std::tuple_cat(detail::configurationHeadKeys<LinkShortenerWithContent>(),
                                            detail::configurationTailKeys<LinkShortenerWithContent>());
  return fields;
}

const auto& resultContentKeys() {
  using R = LinkShortenerResultContent;
  using namespace keys;
  // Argument order is key order: the six keys of the published link sit between head and tail, so
  // moving one of these tuples changes the written JSON. All six are required, so content without
  // "link_analytics" does not decode.
  static const auto fields =
      std::tuple_cat(detail::configurationHeadKeys<R>(),
                     std::make_tuple(required("link_id", &R::linkId), required("short_url", &R::shortUrl),
                                     required("is_active", &R::isActive), required("is_expired", &R::isExpired),
                                     required("is_max_clicks_reached", &R::isMaxClicksReached),
                                     required("link_analytics", &R::linkAnalytics)),
                     detail::configurationTailKeys<R>());
  return fields;
}

}  // namespace

// These lines call the key functions above, which must therefore be declared before them.
VELK_RECORD_WITH_FIELDS(LinkShortenerWithContent, withContentKeys())
VELK_RECORD_WITH_FIELDS(LinkShortenerResultContent, resultContentKeys())

VELK_RECORD(TargetCatalogOption, required("key", &TargetCatalogOption::key),
            required("value", &TargetCatalogOption::value), required("display_name", &TargetCatalogOption::displayName))

VELK_RECORD(LinkShortenerTargetValuesContent, required("values", &LinkShortenerTargetValuesContent::values),
            optional("selected", &LinkShortenerTargetValuesContent::selected),
            required("target_key", &LinkShortenerTargetValuesContent::targetKey))

}  // namespace velk
