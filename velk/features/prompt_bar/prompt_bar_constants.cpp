/*
 * Turns an error's kind and detail into the readable description while the error is being
 * constructed.
 */
#include <velk/features/prompt_bar/prompt_bar_constants.hpp>

namespace velk {

namespace {
std::string_view caseName(PromptBarMapperError::Kind kind) {
  using Kind = PromptBarMapperError::Kind;
  switch (kind) {
    case Kind::missingRequiredField: return "missingRequiredField";
    case Kind::invalidFieldType: return "invalidFieldType";
    case Kind::unexpectedWidgetState: return "unexpectedWidgetState";
  }
  // Reached when the value is none of the three cases: the empty view appends nothing, so only the
  // detail tells.
  return {};
}
}  // namespace

PromptBarMapperError::PromptBarMapperError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {
  description_.append("PromptBarMapper: ").append(caseName(kind_)).append(" (").append(detail_).append(")");
}

}  // namespace velk
