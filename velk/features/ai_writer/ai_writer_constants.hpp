#pragma once

// The fixed keys of the AI writer and its published upload limits.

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

}  // namespace velk
