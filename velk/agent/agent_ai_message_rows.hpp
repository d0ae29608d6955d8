#pragma once

// Rows of the agent chat tables that hang off an AI answer: the answer
// itself, its parts (with their content and human-in-the-loop answer held as
// untyped JSON), the follow-ups, options and sources it offers, and the
// vocabulary of a part's type, progress and question state.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include <velk/agent/agent_part_json_value.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>

namespace velk {

// The kind of an AI message part; it decides the shape of the content.
enum class AgentAiMessagesPartType { text, thinkingStep, a2ui, file, source, url, image, video };
constexpr auto velkEnumTable(AgentAiMessagesPartType) {
  using enum AgentAiMessagesPartType;
  return makeEnumTable<AgentAiMessagesPartType>("AgentAiMessagesPartType", {{text, "text"},
                                                                            {thinkingStep, "thinking_step"},
                                                                            {a2ui, "a2ui"},
                                                                            {file, "file"},
                                                                            {source, "source"},
                                                                            {url, "url"},
                                                                            {image, "image"},
                                                                            {video, "video"}});
}

// The progress of a part.
enum class AgentAiMessagesPartStatus { inProgress, completed, failed, cancelled };
constexpr auto velkEnumTable(AgentAiMessagesPartStatus) {
  using enum AgentAiMessagesPartStatus;
  return makeEnumTable<AgentAiMessagesPartStatus>(
      "AgentAiMessagesPartStatus",
      {{inProgress, "in_progress"}, {completed, "completed"}, {failed, "failed"}, {cancelled, "cancelled"}});
}

// The state of the question a part may ask; "not_applicable" when it asks none.
enum class AgentAiMessagesPartHitlStatus { notApplicable, pending, completed, expired, cancelled };
constexpr auto velkEnumTable(AgentAiMessagesPartHitlStatus) {
  using enum AgentAiMessagesPartHitlStatus;
  return makeEnumTable<AgentAiMessagesPartHitlStatus>("AgentAiMessagesPartHitlStatus",
                                                      {{notApplicable, "not_applicable"},
                                                       {pending, "pending"},
                                                       {completed, "completed"},
                                                       {expired, "expired"},
                                                       {cancelled, "cancelled"}});
}

// One part of an AI message, its content and answer as untyped JSON objects.
// No key has a default: "type_version", "hitl_status" and "content" are
// required like the others.
struct AgentAiMessagesParts {
  static constexpr std::string_view tableName = "agent_ai_messages_parts";
  UUID id;
  std::string agentAiMessageId;
  std::int64_t positionIndex = 0;
  std::string partKey;
  AgentAiMessagesPartType type{};
  std::int64_t typeVersion = 0;
  AgentAiMessagesPartStatus status{};
  std::map<std::string, AgentAiMessagePartJsonValue> content;
  std::optional<std::string> fallbackText;
  AgentAiMessagesPartHitlStatus hitlStatus{};
  std::optional<std::map<std::string, AgentAiMessagePartJsonValue>> hitlResponse;
  std::optional<std::string> hitlRespondedBy;
  std::optional<std::string> hitlRespondedAt;
  std::optional<std::string> hitlResponseChannel;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentAiMessagesParts&) const = default;
};
VELK_CODABLE(AgentAiMessagesParts);

// The AI answer of one thread message.
struct AgentAiMessagesTableV2 {
  static constexpr std::string_view tableName = "agent_ai_messages";
  UUID id;
  std::string messageId;
  std::string agentUserMessageId;
  std::optional<std::string> contentText;
  std::optional<std::string> audioFileId;
  std::optional<std::string> imageFileId;
  std::optional<std::string> videoFileId;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentAiMessagesTableV2&) const = default;
};
VELK_CODABLE(AgentAiMessagesTableV2);

// One follow-up action offered under an AI answer; every key is required
// (a null icon fails, although the local queries read a stored null as "").
struct AgentMessageFollowupsTableV2 {
  static constexpr std::string_view tableName = "agent_message_followups";
  UUID id;
  std::string agentAiMessageId;
  std::int64_t ordinal = 0;
  std::string attachedActionKey;
  std::string label;
  std::string icon;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentMessageFollowupsTableV2&) const = default;
};
VELK_CODABLE(AgentMessageFollowupsTableV2);

// One option offered with an AI answer.
struct AgentMessageOptions {
  static constexpr std::string_view tableName = "agent_message_options";
  UUID id;
  std::string agentAiMessageId;
  std::string title;
  std::string label;
  std::string value;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentMessageOptions&) const = default;
};
VELK_CODABLE(AgentMessageOptions);

// One source cited by an AI answer; the link is kept as sent.
struct AgentMessageSources {
  static constexpr std::string_view tableName = "agent_message_sources";
  UUID id;
  std::string agentAiMessageId;
  std::optional<std::string> agentAiMessagePartId;
  std::string title;
  std::optional<std::string> icon;
  std::optional<std::string> description;
  std::string link;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentMessageSources&) const = default;
};
VELK_CODABLE(AgentMessageSources);

namespace detail {

// The key table of an AI part row, shared by the untyped row and the typed
// rows, whose fields bear the same names.
template <class R>
const auto& agentAiMessagePartRowFields() {
  using namespace keys;
  static const auto fields = std::make_tuple(
      required("id", &R::id), required("agent_ai_message_id", &R::agentAiMessageId),
      required("position_index", &R::positionIndex), required("part_key", &R::partKey), required("type", &R::type),
      required("type_version", &R::typeVersion), required("status", &R::status), required("content", &R::content),
      optional("fallback_text", &R::fallbackText), required("hitl_status", &R::hitlStatus),
      optional("hitl_response", &R::hitlResponse), optional("hitl_responded_by", &R::hitlRespondedBy),
      optional("hitl_responded_at", &R::hitlRespondedAt), optional("hitl_response_channel", &R::hitlResponseChannel),
      required("created_at", &R::createdAt), required("updated_at", &R::updatedAt));
  return fields;
}

}  // namespace detail

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AgentAiMessagesPartType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AgentAiMessagesPartStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AgentAiMessagesPartHitlStatus);
