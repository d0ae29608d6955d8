/*
 * Gives the analytics request bodies their JSON keys: an optional or required "parameters" where
 * the request has one, then a shared tail of four keys that is defined once for them all.
 */
#include <velk/features/qr_analytics/qr_analytics_requests.hpp>

#include <tuple>

#include <velk/core/record.hpp>

namespace velk {

namespace {

// The keys every request writes after its parameters.
template <class R>
auto envelopeKeys() {
  using namespace keys;
  return std::make_tuple(required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                         required("message_id", &R::messageId));
}

template <class R>
const auto& withRequiredParameters() {
  // Puts "parameters" ahead of the tail although the structs declare it last. The static belongs
  // to the template instance, so each request type has its own list.
  static const auto fields =
      std::tuple_cat(std::make_tuple(keys::required("parameters", &R::parameters)), envelopeKeys<R>());
  return fields;
}

template <class R>
const auto& withOptionalParameters() {
  // For requests whose parameters member is a std::optional; a body without the key still decodes.
  static const auto fields =
      std::tuple_cat(std::make_tuple(keys::optional("parameters", &R::parameters)), envelopeKeys<R>());
  return fields;
}

// This request has no parameters member, so neither template above would compile for it.
const auto& createKeys() {
  static const auto fields = envelopeKeys<CreateQRChartRequest>();
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(CreateQRChartRequest, createKeys())
VELK_RECORD_WITH_FIELDS(GetFilterValuesRequest, withRequiredParameters<GetFilterValuesRequest>())
VELK_RECORD_WITH_FIELDS(PreviewQRChartWithFiltersRequest, withRequiredParameters<PreviewQRChartWithFiltersRequest>())
VELK_RECORD_WITH_FIELDS(PublishQRChartRequest, withOptionalParameters<PublishQRChartRequest>())
VELK_RECORD_WITH_FIELDS(RefreshChartDataRequest, withOptionalParameters<RefreshChartDataRequest>())
VELK_RECORD_WITH_FIELDS(UpdateQRChartDateRangeRequest, withRequiredParameters<UpdateQRChartDateRangeRequest>())

}  // namespace velk
