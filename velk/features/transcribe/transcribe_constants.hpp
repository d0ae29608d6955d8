#pragma once

// The fixed keys of the transcribe feature and the error of its local road.

#include <exception>
#include <string>
#include <string_view>

namespace velk {

// The feature key of every transcribe action; the widget key is the same
// text.
inline constexpr std::string_view TRANSCRIBE_FEATURE_KEY = "transcribe";
inline constexpr std::string_view transcribeWidgetKey = "transcribe";
inline constexpr std::string_view transcribeFeatureKey = TRANSCRIBE_FEATURE_KEY;

// The error the transcribe builders and mappers raise themselves. Its
// description is "TranscribeMapperError: <case> (<detail>)", the detail
// carried as it is.
class TranscribeMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, invalidFieldType, unexpectedWidgetState };

  static TranscribeMapperError missingRequiredField(std::string detail) {
    return TranscribeMapperError(Kind::missingRequiredField, std::move(detail));
  }
  static TranscribeMapperError invalidFieldType(std::string detail) {
    return TranscribeMapperError(Kind::invalidFieldType, std::move(detail));
  }
  static TranscribeMapperError unexpectedWidgetState(std::string detail) {
    return TranscribeMapperError(Kind::unexpectedWidgetState, std::move(detail));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  TranscribeMapperError(Kind kind, std::string detail);

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk
