/*
 * Composes the full text of a transcribe mapper error once, at construction.
 */
#include <velk/features/transcribe/transcribe_constants.hpp>

namespace velk {

namespace {
std::string_view caseName(TranscribeMapperError::Kind kind) {
  switch (kind) {
    case TranscribeMapperError::Kind::missingRequiredField: return "missingRequiredField";
    case TranscribeMapperError::Kind::invalidFieldType: return "invalidFieldType";
    case TranscribeMapperError::Kind::unexpectedWidgetState: return "unexpectedWidgetState";
  }
  return {};
}
}  // namespace

// The text is built from the members because the detail parameter has already been moved from.
// Kind invalidFieldType with detail "x" gives "TranscribeMapperError: invalidFieldType (x)".
TranscribeMapperError::TranscribeMapperError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {
  description_.append("TranscribeMapperError: ").append(caseName(kind_)).append(" (").append(detail_).append(")");
}

}  // namespace velk
