#pragma once

// The messages the server sends on the live-transcription websocket. Each
// is one JSON object whose "type" names its kind; TranscribeWsServerEvent
// reads that key, then reads the whole object again as the kind's record.
//
// Every record keeps "type" as it was read (a start record read from an
// object whose "type" is "end" keeps `end`); make() sets the record's own
// kind and takes the other fields.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

enum class TranscribeWsEventType { start, partial, final, end, error, cancelled };
constexpr auto velkEnumTable(TranscribeWsEventType) {
  using enum TranscribeWsEventType;
  return makeEnumTable<TranscribeWsEventType>("TranscribeWsEventType", {{start, "start"},
                                                                        {partial, "partial"},
                                                                        {final, "final"},
                                                                        {end, "end"},
                                                                        {error, "error"},
                                                                        {cancelled, "cancelled"}});
}

struct TranscribeWsStartEvent {
  TranscribeWsEventType type = TranscribeWsEventType::start;
  std::string instanceId;

  static TranscribeWsStartEvent make(std::string instanceId) {
    return TranscribeWsStartEvent{.type = TranscribeWsEventType::start, .instanceId = std::move(instanceId)};
  }
  bool operator==(const TranscribeWsStartEvent&) const = default;
};
VELK_CODABLE(TranscribeWsStartEvent);

struct TranscribeWsPartialEvent {
  TranscribeWsEventType type = TranscribeWsEventType::partial;
  std::string text;
  std::optional<std::string> speakerId;
  std::int64_t startMs = 0;
  std::int64_t endMs = 0;

  static TranscribeWsPartialEvent make(std::string text, std::optional<std::string> speakerId, std::int64_t startMs,
                                       std::int64_t endMs) {
    return TranscribeWsPartialEvent{TranscribeWsEventType::partial, std::move(text), std::move(speakerId), startMs,
                                    endMs};
  }
  bool operator==(const TranscribeWsPartialEvent&) const = default;
};
VELK_CODABLE(TranscribeWsPartialEvent);

// Keys "type", "text", "segment_id", "speaker_id", "start_ms", "end_ms":
// the text comes before the segment id.
struct TranscribeWsFinalEvent {
  TranscribeWsEventType type = TranscribeWsEventType::final;
  std::string segmentId;
  std::optional<std::string> speakerId;
  std::string text;
  std::int64_t startMs = 0;
  std::int64_t endMs = 0;

  static TranscribeWsFinalEvent make(std::string segmentId, std::optional<std::string> speakerId, std::string text,
                                     std::int64_t startMs, std::int64_t endMs) {
    return TranscribeWsFinalEvent{
        TranscribeWsEventType::final, std::move(segmentId), std::move(speakerId), std::move(text), startMs, endMs};
  }
  bool operator==(const TranscribeWsFinalEvent&) const = default;
};
VELK_CODABLE(TranscribeWsFinalEvent);

struct TranscribeWsEndEvent {
  TranscribeWsEventType type = TranscribeWsEventType::end;
  std::int64_t durationMs = 0;
  std::optional<std::string> audioFileId;

  static TranscribeWsEndEvent make(std::int64_t durationMs, std::optional<std::string> audioFileId) {
    return TranscribeWsEndEvent{TranscribeWsEventType::end, durationMs, std::move(audioFileId)};
  }
  bool operator==(const TranscribeWsEndEvent&) const = default;
};
VELK_CODABLE(TranscribeWsEndEvent);

// An "error" message is an event like the others, not a failure.
struct TranscribeWsErrorEvent {
  TranscribeWsEventType type = TranscribeWsEventType::error;
  std::string code;
  std::string message;

  static TranscribeWsErrorEvent make(std::string code, std::string message) {
    return TranscribeWsErrorEvent{TranscribeWsEventType::error, std::move(code), std::move(message)};
  }
  bool operator==(const TranscribeWsErrorEvent&) const = default;
};
VELK_CODABLE(TranscribeWsErrorEvent);

struct TranscribeWsCancelledEvent {
  TranscribeWsEventType type = TranscribeWsEventType::cancelled;
  std::string reason;

  static TranscribeWsCancelledEvent make(std::string reason) {
    return TranscribeWsCancelledEvent{TranscribeWsEventType::cancelled, std::move(reason)};
  }
  bool operator==(const TranscribeWsCancelledEvent&) const = default;
};
VELK_CODABLE(TranscribeWsCancelledEvent);

// One server message, by the kind its "type" names. It is written flat, as
// the carried record writes itself, with no key of its own.
struct TranscribeWsServerEvent {
  enum class Kind { start, partial, final, end, error, cancelled };

  // Alternatives in the order of Kind.
  std::variant<TranscribeWsStartEvent, TranscribeWsPartialEvent, TranscribeWsFinalEvent, TranscribeWsEndEvent,
               TranscribeWsErrorEvent, TranscribeWsCancelledEvent>
      value;

  static TranscribeWsServerEvent start(TranscribeWsStartEvent event) { return {std::move(event)}; }
  static TranscribeWsServerEvent partial(TranscribeWsPartialEvent event) { return {std::move(event)}; }
  static TranscribeWsServerEvent final(TranscribeWsFinalEvent event) { return {std::move(event)}; }
  static TranscribeWsServerEvent end(TranscribeWsEndEvent event) { return {std::move(event)}; }
  static TranscribeWsServerEvent error(TranscribeWsErrorEvent event) { return {std::move(event)}; }
  static TranscribeWsServerEvent cancelled(TranscribeWsCancelledEvent event) { return {std::move(event)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  bool operator==(const TranscribeWsServerEvent&) const = default;
};
VELK_CODABLE(TranscribeWsServerEvent);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::TranscribeWsEventType);
