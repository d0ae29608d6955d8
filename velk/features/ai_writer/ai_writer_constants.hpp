#pragma once

// The fixed keys of the AI writer, its published upload limits, and the
// error of its local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/envelope/uploads.hpp>

namespace velk {

struct AiWriterConstants {
  // The feature key of every writer action performed.
  static constexpr std::string_view featureKey = "ai_writer";
};

// The key of the writer widget: the one key of a writer response's widgets
// and the widget key of its message. The same text as the feature key.
inline constexpr std::string_view AI_WRITER_WIDGET_KEY = "ai_writer";

// The writer's upload limits (25 MiB, every accepted file type in
// declaration order): the "ai_writer" entry of FILE_UPLOAD_LIMITS_BY_FEATURE,
// so that the two can never differ.
const FileUploadLimits& AI_WRITER_FILE_UPLOAD_LIMITS();

// The error of the writer's local road (dispatch, builders and mappers). Its
// description is "AiWriterMapperError: <case> (<detail>)", the detail
// carried as it is.
class AiWriterMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, invalidFieldType, unexpectedWidgetState, unsupportedAction };

  static AiWriterMapperError missingRequiredField(std::string detail) {
    return AiWriterMapperError(Kind::missingRequiredField, std::move(detail));
  }
  static AiWriterMapperError invalidFieldType(std::string detail) {
    return AiWriterMapperError(Kind::invalidFieldType, std::move(detail));
  }
  static AiWriterMapperError unexpectedWidgetState(std::string detail) {
    return AiWriterMapperError(Kind::unexpectedWidgetState, std::move(detail));
  }
  static AiWriterMapperError unsupportedAction(std::string detail) {
    return AiWriterMapperError(Kind::unsupportedAction, std::move(detail));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  AiWriterMapperError(Kind kind, std::string detail);

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk
