#pragma once

// A one-shot speech-to-text exchange: the audio with its media type and
// optional language, and the recognised text. It stands apart from the
// transcribe widget.

#include <optional>
#include <string>

#include <velk/core/record.hpp>

namespace velk {

// The audio is carried as text, neither inspected nor converted.
struct TranscribeRequest {
  std::string audioData;
  std::string mimeType;
  std::optional<std::string> language;
  bool operator==(const TranscribeRequest&) const = default;
};
VELK_CODABLE(TranscribeRequest);

struct TranscribeResponse {
  std::string text;
  bool operator==(const TranscribeResponse&) const = default;
};
VELK_CODABLE(TranscribeResponse);

}  // namespace velk
