#pragma once

// The events of the speech player stream, each one JSON object whose
// "type" names its kind: "start", "audio", "end", "response", "error",
// "cancelled". The host reads "type" and decodes the matching record.
//
// Every key is required. Each record keeps the "type" text it was read
// with (a start event read from an object whose "type" is "begin" keeps
// "begin"); `make` sets the record's own kind and takes the other fields.
// Audio, formats, rates, codes and sentence bounds pass through unread.

#include <cstdint>
#include <string>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/features/speech_compose/speech_compose_responses.hpp>

namespace velk {

// The sentences one audio chunk covers; the bounds are not related.
struct SpeechSentenceRange {
  std::int64_t start = 0;
  std::int64_t end = 0;
  bool operator==(const SpeechSentenceRange&) const = default;
};
VELK_CODABLE(SpeechSentenceRange);

// Why a stream was cancelled; the superseded cases end in the player
// actions' raw values.
enum class SpeechCancelledReason {
  voiceChanged,
  supersededByPlay,
  supersededByPause,
  supersededByForward,
  supersededByBackward,
  supersededBySetSpeed,
  clientDisconnect,
};
constexpr auto velkEnumTable(SpeechCancelledReason) {
  using enum SpeechCancelledReason;
  return makeEnumTable<SpeechCancelledReason>("SpeechCancelledReason",
                                              {{voiceChanged, "voice_changed"},
                                               {supersededByPlay, "superseded_by_play"},
                                               {supersededByPause, "superseded_by_pause"},
                                               {supersededByForward, "superseded_by_forward"},
                                               {supersededByBackward, "superseded_by_backward"},
                                               {supersededBySetSpeed, "superseded_by_set_speed"},
                                               {clientDisconnect, "client_disconnect"}});
}

// Keys "type", "channels", "audio_format", "sample_rate", "total_sentences".
struct SpeechPlayerStartEvent {
  std::string type = "start";
  std::string audioFormat;
  std::int64_t sampleRate = 0;
  std::int64_t channels = 0;
  std::int64_t totalSentences = 0;

  static SpeechPlayerStartEvent make(std::string audioFormat, std::int64_t sampleRate, std::int64_t channels,
                                     std::int64_t totalSentences) {
    return SpeechPlayerStartEvent{"start", std::move(audioFormat), sampleRate, channels, totalSentences};
  }
  bool operator==(const SpeechPlayerStartEvent&) const = default;
};
VELK_CODABLE(SpeechPlayerStartEvent);

// Keys "type", "sequence", "text", "audio", "sentence_range".
struct SpeechPlayerAudioEvent {
  std::string type = "audio";
  std::int64_t sequence = 0;
  SpeechSentenceRange sentenceRange;
  std::string text;
  std::string audio;

  static SpeechPlayerAudioEvent make(std::int64_t sequence, SpeechSentenceRange sentenceRange, std::string text,
                                     std::string audio) {
    return SpeechPlayerAudioEvent{"audio", sequence, sentenceRange, std::move(text), std::move(audio)};
  }
  bool operator==(const SpeechPlayerAudioEvent&) const = default;
};
VELK_CODABLE(SpeechPlayerAudioEvent);

struct SpeechPlayerEndEvent {
  std::string type = "end";
  std::int64_t totalChunks = 0;
  std::int64_t totalDurationMs = 0;

  static SpeechPlayerEndEvent make(std::int64_t totalChunks, std::int64_t totalDurationMs) {
    return SpeechPlayerEndEvent{"end", totalChunks, totalDurationMs};
  }
  bool operator==(const SpeechPlayerEndEvent&) const = default;
};
VELK_CODABLE(SpeechPlayerEndEvent);

// The listen answer, updated while the stream runs.
struct SpeechPlayerResponseEvent {
  std::string type = "response";
  SpeechComposeListenResponse data;

  static SpeechPlayerResponseEvent make(SpeechComposeListenResponse data) {
    return SpeechPlayerResponseEvent{"response", std::move(data)};
  }
  bool operator==(const SpeechPlayerResponseEvent&) const = default;
};
VELK_CODABLE(SpeechPlayerResponseEvent);

// An "error" event is an event like the others, not a failure.
struct SpeechPlayerErrorEvent {
  std::string type = "error";
  std::string code;
  std::string message;

  static SpeechPlayerErrorEvent make(std::string code, std::string message) {
    return SpeechPlayerErrorEvent{"error", std::move(code), std::move(message)};
  }
  bool operator==(const SpeechPlayerErrorEvent&) const = default;
};
VELK_CODABLE(SpeechPlayerErrorEvent);

struct SpeechPlayerCancelledEvent {
  std::string type = "cancelled";
  SpeechCancelledReason reason = SpeechCancelledReason::voiceChanged;

  static SpeechPlayerCancelledEvent make(SpeechCancelledReason reason) {
    return SpeechPlayerCancelledEvent{"cancelled", reason};
  }
  bool operator==(const SpeechPlayerCancelledEvent&) const = default;
};
VELK_CODABLE(SpeechPlayerCancelledEvent);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechCancelledReason);
