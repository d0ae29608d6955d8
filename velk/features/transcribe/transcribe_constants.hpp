#pragma once

// The fixed keys of the transcribe feature and the error of its local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/envelope/mapper_error.hpp>

namespace velk {

// The feature key of every transcribe action; the widget key is the same
// text.
inline constexpr std::string_view TRANSCRIBE_FEATURE_KEY = "transcribe";
inline constexpr std::string_view transcribeWidgetKey = "transcribe";
inline constexpr std::string_view transcribeFeatureKey = TRANSCRIBE_FEATURE_KEY;

// The error the transcribe builders and mappers raise themselves. Its
// description is "TranscribeMapperError: <case> (<detail>)", the detail
// carried as it is.
class TranscribeMapperError : public BasicMapperError<TranscribeMapperError, detail::CommonMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "TranscribeMapperError";

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk
