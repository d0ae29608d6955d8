/*
 * Composes the error's description from the case name and the detail, so a missing
 * "selected_model" reads "SpeechComposeMapperError: missingRequiredField (selected_model)".
 */
#include <velk/features/speech_compose/speech_compose_constants.hpp>

namespace velk {

namespace {
std::string_view caseName(SpeechComposeMapperError::Kind kind) {
  switch (kind) {
    case SpeechComposeMapperError::Kind::missingRequiredField: return "missingRequiredField";
    case SpeechComposeMapperError::Kind::unexpectedWidgetState: return "unexpectedWidgetState";
    case SpeechComposeMapperError::Kind::invalidField: return "invalidField";
  }
  return "invalidField";
}
}  // namespace

// The description reads the member detail_, since the parameter has already been moved from.
SpeechComposeMapperError::SpeechComposeMapperError(Kind kind, std::string detail)
    : kind_(kind),
      detail_(std::move(detail)),
      description_("SpeechComposeMapperError: " + std::string(caseName(kind)) + " (" + detail_ + ")") {}

}  // namespace velk
