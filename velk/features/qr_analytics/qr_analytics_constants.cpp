/*
 * Composes an analytics mapper error's description at construction from its case name and detail.
 */
#include <velk/features/qr_analytics/qr_analytics_constants.hpp>

namespace velk {

namespace {
std::string_view caseName(AnalyticsMapperError::Kind kind) {
  using Kind = AnalyticsMapperError::Kind;
  switch (kind) {
    case Kind::missingRequiredField: return "missingRequiredField";
    case Kind::invalidFieldType: return "invalidFieldType";
    case Kind::unexpectedWidgetState: return "unexpectedWidgetState";
  }
  return {};
}
}  // namespace

AnalyticsMapperError::AnalyticsMapperError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {
  // Reads the member detail_, because the parameter detail has already been moved from here.
  description_.append("AnalyticsMapperError: ").append(caseName(kind_)).append(" (").append(detail_).append(")");
}

}  // namespace velk
