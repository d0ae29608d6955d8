/*
 * Gives the update and get-target-values inputs their JSON keys; the update request takes its keys
 * from the shared configuration lists, the other records spell theirs out.
 */
#include <velk/features/link_shortener/link_shortener_request_parameters.hpp>

#include <velk/core/record.hpp>
#include <velk/features/link_shortener/configuration_keys.hpp>

namespace velk {

VELK_RECORD(LinkShortenerUpdateParameters, required("destination", &LinkShortenerUpdateParameters::destination),
            required("domain", &LinkShortenerUpdateParameters::domain),
            required("alias", &LinkShortenerUpdateParameters::alias),
            required("advanced", &LinkShortenerUpdateParameters::advanced))

VELK_RECORD(LinkShortenerGetTargetValuesParameters,
            required("target_key", &LinkShortenerGetTargetValuesParameters::targetKey))

VELK_RECORD(ABTestRequest::Destination, required("url", &ABTestRequest::Destination::url))

VELK_RECORD(ABTestRequest, required("destinations", &ABTestRequest::destinations))

namespace {

// Joins the two shared key groups into one table, head before tail, and that order is the order of
// the written keys. Both groups are instantiated for R, so R needs a member for each key they
// name. The table is static because callers receive a reference to it.
const auto& updateRequestKeys() {
  using R = LinkShortenerUpdateRequestParameters;
  static const auto fields = std::tuple_cat(detail::configurationHeadKeys<R>(), detail::configurationTailKeys<R>());
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(LinkShortenerUpdateRequestParameters, updateRequestKeys())

VELK_RECORD(LinkShortenerGetTargetValuesRequestParameters,
            required("target_key", &LinkShortenerGetTargetValuesRequestParameters::targetKey))

}  // namespace velk
