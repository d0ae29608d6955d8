#pragma once

// The agent response stream, fourth version: its chunks (a whole part, a
// text increment, a part's final status, and the final answer), and the
// content-text and thinking-step events that travel beside them. The host
// splits the stream into objects and picks the record by "type"; nothing
// here chooses among the stream's records.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include <velk/agent/agent_exchange_v4.hpp>
#include <velk/agent/agent_message_parts.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>

namespace velk {

// Where the host shows a streamed item.
enum class RenderTarget { hud, timeline };
constexpr auto velkEnumTable(RenderTarget) {
  return makeEnumTable<RenderTarget>("RenderTarget",
                                     {{RenderTarget::hud, "hud"}, {RenderTarget::timeline, "timeline"}});
}

enum class StreamingTypeV4 { part, textDelta, partStatus, message };
constexpr auto velkEnumTable(StreamingTypeV4) {
  using enum StreamingTypeV4;
  return makeEnumTable<StreamingTypeV4>(
      "StreamingTypeV4",
      {{part, "part"}, {textDelta, "text_delta"}, {partStatus, "part_status"}, {message, "message"}});
}

// A part's final status; there is no in-progress case.
enum class PartStatusChunkStatus { completed, failed, cancelled };
constexpr auto velkEnumTable(PartStatusChunkStatus) {
  using enum PartStatusChunkStatus;
  return makeEnumTable<PartStatusChunkStatus>("PartStatusChunkStatus",
                                              {{completed, "completed"}, {failed, "failed"}, {cancelled, "cancelled"}});
}

// An increment of a part's text; it may be empty.
struct TextDeltaData {
  std::string delta;
  bool operator==(const TextDeltaData&) const = default;
};
VELK_CODABLE(TextDeltaData);

struct PartStatusData {
  PartStatusChunkStatus status{};
  bool operator==(const PartStatusData&) const = default;
};
VELK_CODABLE(PartStatusData);

// The shape the part, text-delta and part-status chunks share, over what
// they carry under "data". Keys are read and written in the order "type",
// "data", "message_id", "agent_ai_message_id", "agent_ai_message_part_id",
// "position_index", "render_target", all required. Decoded alone, a chunk
// keeps whatever type it reads; through StreamingChunkV4 the type chose it.
template <class Data>
struct AgentStreamChunk {
  StreamingTypeV4 type{};
  std::string messageId;
  std::string agentAiMessageId;
  UUID agentAiMessagePartId;
  std::int64_t positionIndex = 0;
  RenderTarget renderTarget{};
  Data data{};
};

using PartChunk = AgentStreamChunk<AgentAiMessagePart>;
using TextDeltaChunk = AgentStreamChunk<TextDeltaData>;
using PartStatusChunk = AgentStreamChunk<PartStatusData>;

template <class Data>
const auto& velkFieldsOf(std::type_identity<AgentStreamChunk<Data>>) {
  using R = AgentStreamChunk<Data>;
  using namespace keys;
  static const auto fields =
      std::make_tuple(required("type", &R::type), required("data", &R::data), required("message_id", &R::messageId),
                      required("agent_ai_message_id", &R::agentAiMessageId),
                      required("agent_ai_message_part_id", &R::agentAiMessagePartId),
                      required("position_index", &R::positionIndex), required("render_target", &R::renderTarget));
  return fields;
}

// One chunk of the stream, chosen by its "type" (read as StreamingTypeV4)
// and decoded again whole as that case's record: "message" is the whole
// answer, its keys beside "type". Written as the held record, flat.
struct StreamingChunkV4 {
  enum class Kind { part, textDelta, partStatus, message };
  // The key the chunk's type is read under.
  enum class TypeKey { type };

  // Alternatives in the order of Kind.
  std::variant<PartChunk, TextDeltaChunk, PartStatusChunk, AiAgentResponseV4> value;

  static StreamingChunkV4 part(PartChunk v) { return {std::move(v)}; }
  static StreamingChunkV4 textDelta(TextDeltaChunk v) { return {std::move(v)}; }
  static StreamingChunkV4 partStatus(PartStatusChunk v) { return {std::move(v)}; }
  static StreamingChunkV4 message(AiAgentResponseV4 v) { return {std::move(v)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(StreamingChunkV4);

constexpr auto velkEnumTable(StreamingChunkV4::TypeKey) {
  return makeEnumTable<StreamingChunkV4::TypeKey>("StreamingChunkV4.TypeKey",
                                                  {{StreamingChunkV4::TypeKey::type, "type"}});
}

enum class ContentTextStatus { inProgress, completed, failed };
constexpr auto velkEnumTable(ContentTextStatus) {
  using enum ContentTextStatus;
  return makeEnumTable<ContentTextStatus>("ContentTextStatus",
                                          {{inProgress, "in_progress"}, {completed, "completed"}, {failed, "failed"}});
}

// The same cases as ContentTextStatus, as a type of its own.
enum class ThinkingStepStatus { inProgress, completed, failed };
constexpr auto velkEnumTable(ThinkingStepStatus) {
  using enum ThinkingStepStatus;
  return makeEnumTable<ThinkingStepStatus>("ThinkingStepStatus",
                                           {{inProgress, "in_progress"}, {completed, "completed"}, {failed, "failed"}});
}

// One-case enumerations that pin the events' "type"; decoding checks them.
enum class ContentTextStreamKind { contentText };
constexpr auto velkEnumTable(ContentTextStreamKind) {
  return makeEnumTable<ContentTextStreamKind>("ContentTextStreamKind",
                                              {{ContentTextStreamKind::contentText, "content_text"}});
}

enum class ThinkingStepKind { thinkingSteps };
constexpr auto velkEnumTable(ThinkingStepKind) {
  return makeEnumTable<ThinkingStepKind>("ThinkingStepKind", {{ThinkingStepKind::thinkingSteps, "thinking_steps"}});
}

// A piece of answer text. Keys in the order "type", "text", "status",
// "render_target"; the render target is written only when set.
struct ContentTextStreamEvent {
  ContentTextStreamKind type = ContentTextStreamKind::contentText;
  std::optional<RenderTarget> renderTarget;
  std::string text;
  ContentTextStatus status{};

  static ContentTextStreamEvent make(std::string text, ContentTextStatus status,
                                     std::optional<RenderTarget> renderTarget);

  bool operator==(const ContentTextStreamEvent&) const = default;
};
VELK_CODABLE(ContentTextStreamEvent);

// One step of the agent's work as shown to the user (not the thinking-step
// content of a message part). Keys in the order "type", "status",
// "render_target", "display_title", "display_summary"; the optional ones are
// written only when set.
struct ThinkingStep {
  ThinkingStepKind type = ThinkingStepKind::thinkingSteps;
  std::optional<RenderTarget> renderTarget;
  std::string displayTitle;
  std::optional<std::string> displaySummary;
  ThinkingStepStatus status{};

  static ThinkingStep make(std::string displayTitle, std::optional<std::string> displaySummary,
                           ThinkingStepStatus status, std::optional<RenderTarget> renderTarget);

  bool operator==(const ThinkingStep&) const = default;
};
VELK_CODABLE(ThinkingStep);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::RenderTarget);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::StreamingTypeV4);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::PartStatusChunkStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ContentTextStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ThinkingStepStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ContentTextStreamKind);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ThinkingStepKind);
