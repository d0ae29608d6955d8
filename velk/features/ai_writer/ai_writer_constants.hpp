#pragma once

// The fixed keys of the AI writer, its published upload limits, and the
// error of its local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/envelope/mapper_error.hpp>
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
namespace detail {

enum class AiWriterMapperErrorKind { missingRequiredField, invalidFieldType, unexpectedWidgetState, unsupportedAction };
constexpr auto velkEnumTable(AiWriterMapperErrorKind) {
  using K = AiWriterMapperErrorKind;
  return makeEnumTable<K>("AiWriterMapperErrorKind", {{K::missingRequiredField, "missingRequiredField"},
                                                      {K::invalidFieldType, "invalidFieldType"},
                                                      {K::unexpectedWidgetState, "unexpectedWidgetState"},
                                                      {K::unsupportedAction, "unsupportedAction"}});
}

}  // namespace detail

class AiWriterMapperError : public BasicMapperError<AiWriterMapperError, detail::AiWriterMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "AiWriterMapperError";

  static AiWriterMapperError unsupportedAction(std::string detail) {
    return make(Kind::unsupportedAction, std::move(detail));
  }

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk
