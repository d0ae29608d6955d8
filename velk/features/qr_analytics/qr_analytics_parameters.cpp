/*
 * Ties the members of the analytics parameter records to their JSON keys and says which keys must
 * be present. Small templates build the groups that several records share (settings, dates, filter
 * lists), and one function per record joins them in the order they are written. A change to a
 * shared group therefore changes each record that uses it.
 */
#include <velk/features/qr_analytics/qr_analytics_parameters.hpp>

#include <tuple>

#include <velk/core/record.hpp>

namespace velk {

namespace {

// The six filter lists, in their written order.
template <class R>
auto filterListKeys() {
  using namespace keys;
  return std::make_tuple(
      optional("filter_code", &R::filterCode), optional("filter_country_name", &R::filterCountryName),
      optional("filter_city_name", &R::filterCityName), optional("filter_device_type", &R::filterDeviceType),
      optional("filter_operating_system", &R::filterOperatingSystem), optional("filter_campaign", &R::filterCampaign));
}

// The optional settings in their written order.
template <class R>
auto settingKeys() {
  using namespace keys;
  // This order, not the order of the struct members, decides the output: timezone is written
  // before window_value although the structs declare it after windowUnit.
  return std::make_tuple(optional("granularity", &R::granularity), optional("timezone", &R::timezone),
                         optional("window_value", &R::windowValue), optional("window_unit", &R::windowUnit),
                         optional("aggregation_type", &R::aggregationType));
}

template <class R>
auto requiredDateKeys() {
  using namespace keys;
  return std::make_tuple(required("start_date", &R::startDate), required("end_date", &R::endDate));
}

const auto& dateRangeKeys() {
  using R = AnalyticsDateRangeParameters;
  // Built once, on the first call, and returned by reference from then on. The return type is
  // deduced, so the function has to be defined above the record that uses it.
  static const auto fields = std::tuple_cat(settingKeys<R>(), requiredDateKeys<R>());
  return fields;
}

const auto& publishKeys() {
  using R = AnalyticsPublishParameters;
  // Five settings, two dates and six filter lists make 13 keys, the dates standing sixth and
  // seventh.
  static const auto fields = std::tuple_cat(settingKeys<R>(), requiredDateKeys<R>(), filterListKeys<R>());
  return fields;
}

const auto& refreshKeys() {
  using R = AnalyticsRefreshParameters;
  // The dates keep the places they have in the publish record but are optional here, so
  // requiredDateKeys cannot be used.
  static const auto fields = std::tuple_cat(
      settingKeys<R>(),
      std::make_tuple(keys::optional("start_date", &R::startDate), keys::optional("end_date", &R::endDate)),
      filterListKeys<R>());
  return fields;
}

const auto& applyFiltersKeys() {
  static const auto fields = filterListKeys<AnalyticsApplyFiltersParameters>();
  return fields;
}

}  // namespace

VELK_RECORD(FilterKeyMeta, required("required", &FilterKeyMeta::required),
            required("display_name", &FilterKeyMeta::displayName))

VELK_RECORD_WITH_FIELDS(AnalyticsDateRangeParameters, dateRangeKeys())

VELK_RECORD(AnalyticsGetFilterValuesParameters, required("filter_key", &AnalyticsGetFilterValuesParameters::filterKey))

VELK_RECORD(AnalyticsGetFilterValuesWidgetParameters,
            required("filter_key", &AnalyticsGetFilterValuesWidgetParameters::filterKey))

VELK_RECORD_WITH_FIELDS(AnalyticsApplyFiltersParameters, applyFiltersKeys())
VELK_RECORD_WITH_FIELDS(AnalyticsPublishParameters, publishKeys())
VELK_RECORD_WITH_FIELDS(AnalyticsRefreshParameters, refreshKeys())

}  // namespace velk
