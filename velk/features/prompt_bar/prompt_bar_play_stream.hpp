#pragma once

// The events of the AI chat's audio stream, sent while an answer is read
// aloud: "start" (the audio's format), "audio" (one chunk), "end" (the
// totals) and "response" (the play action's answer). The event records use
// camel-case keys; the answer inside the response event uses snake case. The
// values are carried as received: nothing checks the events' order or
// counts.

#include <cstdint>
#include <string>
#include <variant>

#include <velk/core/record.hpp>
#include <velk/features/prompt_bar/prompt_bar_responses.hpp>

namespace velk {

// Each event record keeps the "type" text it was read with; a record built
// memberwise starts with its own kind.
struct AiChatPlayStartEvent {
  std::string type = "start";
  std::string audioFormat;
  std::int64_t sampleRate = 0;
  std::int64_t channels = 0;
  std::int64_t totalSentences = 0;
  bool operator==(const AiChatPlayStartEvent&) const = default;
};
VELK_CODABLE(AiChatPlayStartEvent);

// The sentences one chunk covers, as the back end numbers them.
struct SentenceRange {
  std::int64_t start = 0;
  std::int64_t end = 0;
  bool operator==(const SentenceRange&) const = default;
};
VELK_CODABLE(SentenceRange);

struct AiChatPlayAudioEvent {
  std::string type = "audio";
  std::int64_t sequence = 0;
  SentenceRange sentenceRange;
  std::string text;
  std::string audio;
  bool operator==(const AiChatPlayAudioEvent&) const = default;
};
VELK_CODABLE(AiChatPlayAudioEvent);

struct AiChatPlayEndEvent {
  std::string type = "end";
  std::int64_t totalChunks = 0;
  std::int64_t totalDurationMs = 0;
  bool operator==(const AiChatPlayEndEvent&) const = default;
};
VELK_CODABLE(AiChatPlayEndEvent);

// The play answer as the response event carries it: the play response's
// shape, as a record of its own.
using AiChatPlayResponseData = PromptBarActionResponse<detail::AiChatPlayDataTag, PromptBarContent, AiChatPlayWidgets>;

struct AiChatPlayResponseEvent {
  std::string type = "response";
  AiChatPlayResponseData data;
  bool operator==(const AiChatPlayResponseEvent&) const = default;
};
VELK_CODABLE(AiChatPlayResponseEvent);

// One event of the stream, chosen by its "type" ("start", "audio", "end",
// "response", exactly); any other text fails at "type" with "Unknown
// AiChatPlayStreamEvent type: " and the text. Its JSON form is the carried
// record's object, whose "type" is written as stored.
struct AiChatPlayStreamEvent {
  enum class Kind { start, audio, end, response };

  // Alternatives in the order of Kind.
  std::variant<AiChatPlayStartEvent, AiChatPlayAudioEvent, AiChatPlayEndEvent, AiChatPlayResponseEvent> value;

  static AiChatPlayStreamEvent start(AiChatPlayStartEvent event) { return AiChatPlayStreamEvent{std::move(event)}; }
  static AiChatPlayStreamEvent audio(AiChatPlayAudioEvent event) { return AiChatPlayStreamEvent{std::move(event)}; }
  static AiChatPlayStreamEvent end(AiChatPlayEndEvent event) { return AiChatPlayStreamEvent{std::move(event)}; }
  static AiChatPlayStreamEvent response(AiChatPlayResponseEvent event) {
    return AiChatPlayStreamEvent{std::move(event)};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  bool operator==(const AiChatPlayStreamEvent&) const = default;
};
VELK_CODABLE(AiChatPlayStreamEvent);

}  // namespace velk
