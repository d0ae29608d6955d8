/*
 * Composes a MapperError's description text once, when the error is constructed, from the name of
 * its kind and its detail.
 */
#include <velk/features/qr/qr_constants.hpp>

namespace velk {

namespace {
std::string_view caseName(MapperError::Kind kind) {
  switch (kind) {
    case MapperError::Kind::missingRequiredField: return "missingRequiredField";
    case MapperError::Kind::invalidFieldType: return "invalidFieldType";
    case MapperError::Kind::unexpectedWidgetState: return "unexpectedWidgetState";
  }
  return {};
}
}  // namespace

MapperError::MapperError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {
  // Reads the members, not the parameters: detail has already been moved from.
  description_.append("MapperError: ").append(caseName(kind_)).append(" (").append(detail_).append(")");
}

}  // namespace velk
