/*
 * Names the kind of a homework helper mapping error and composes its description once, at
 * construction.
 */
#include <velk/features/homework_helper/homework_helper_constants.hpp>

namespace velk {

namespace {
std::string_view caseName(HomeworkHelperMapperError::Kind kind) {
  using Kind = HomeworkHelperMapperError::Kind;
  switch (kind) {
    case Kind::missingRequiredField: return "missingRequiredField";
    case Kind::invalidFieldType: return "invalidFieldType";
    case Kind::unexpectedWidgetState: return "unexpectedWidgetState";
  }
  // Reached for a value outside the three enumerators; the description then has no case name.
  return {};
}
}  // namespace

HomeworkHelperMapperError::HomeworkHelperMapperError(Kind kind, std::string detail)
    : kind_(kind), detail_(std::move(detail)) {
  // Uses the members, because the parameter `detail` is already moved from.
  description_.append("HomeworkHelperMapperError: ").append(caseName(kind_)).append(" (").append(detail_).append(")");
}

}  // namespace velk
