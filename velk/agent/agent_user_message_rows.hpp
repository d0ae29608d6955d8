#pragma once

// Rows of the agent chat tables of a user's turn: the user message (in the
// form the client keeps and in the answer's form with its channel), its parts
// with untyped content, and its attached files.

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

// The kind of a user message part. The AI-only kinds ("thinking_step",
// "a2ui", "source") are not among them.
enum class AgentUserMessagePartType { text, image, video, file, url };
constexpr auto velkEnumTable(AgentUserMessagePartType) {
  using enum AgentUserMessagePartType;
  return makeEnumTable<AgentUserMessagePartType>(
      "AgentUserMessagePartType", {{text, "text"}, {image, "image"}, {video, "video"}, {file, "file"}, {url, "url"}});
}

// The channel a user message came through; matched exactly ("iOS", not "ios").
enum class AgentMessageChannel { ios, web, imessage, whatsapp, slack, msTeams };
constexpr auto velkEnumTable(AgentMessageChannel) {
  using enum AgentMessageChannel;
  return makeEnumTable<AgentMessageChannel>("AgentMessageChannel", {{ios, "iOS"},
                                                                    {web, "Web"},
                                                                    {imessage, "imessage"},
                                                                    {whatsapp, "whatsapp"},
                                                                    {slack, "slack"},
                                                                    {msTeams, "ms_teams"}});
}

// One user message as the client keeps it. Without an attached action the
// three action keys are written as null.
struct AgentUserMessages {
  static constexpr std::string_view tableName = "agent_user_messages";
  UUID id;
  std::string messageId;
  std::string userPrompt;
  std::optional<std::string> attachedActionKey;
  std::optional<std::string> attachedActionText;
  std::optional<std::string> attachedActionParameter;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentUserMessages&) const = default;
};
VELK_CODABLE(AgentUserMessages);

// One user message as the agent's answer carries it: the same row with the
// channel, whose absent values are left out rather than written as null.
struct AgentUserMessagesV4 {
  static constexpr std::string_view tableName = "agent_user_messages";
  UUID id;
  std::string messageId;
  std::string userPrompt;
  std::optional<std::string> attachedActionKey;
  std::optional<std::string> attachedActionText;
  std::optional<std::string> attachedActionParameter;
  std::optional<AgentMessageChannel> channel;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentUserMessagesV4&) const = default;
};
VELK_CODABLE(AgentUserMessagesV4);

// One part of a user message, its content as an untyped JSON object.
struct AgentUserMessageParts {
  static constexpr std::string_view tableName = "agent_user_message_parts";
  UUID id;
  std::string agentUserMessageId;
  std::int64_t positionIndex = 0;
  AgentUserMessagePartType type{};
  std::int64_t typeVersion = 0;
  std::map<std::string, AgentUserMessagePartJsonValue> content;
  std::optional<std::string> fileId;
  std::optional<std::string> fallbackText;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentUserMessageParts&) const = default;
};
VELK_CODABLE(AgentUserMessageParts);

// One file attached to a user message.
struct AgentUserMessageFiles {
  static constexpr std::string_view tableName = "agent_user_message_files";
  UUID id;
  std::string agentUserMessageId;
  std::string fileId;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentUserMessageFiles&) const = default;
};
VELK_CODABLE(AgentUserMessageFiles);

namespace detail {

// The key table of a user part row, shared by the untyped row and the typed
// rows, whose fields bear the same names.
template <class R>
const auto& agentUserMessagePartRowFields() {
  using namespace keys;
  static const auto fields =
      std::make_tuple(required("id", &R::id), required("agent_user_message_id", &R::agentUserMessageId),
                      required("position_index", &R::positionIndex), required("type", &R::type),
                      required("type_version", &R::typeVersion), required("content", &R::content),
                      optional("file_id", &R::fileId), optional("fallback_text", &R::fallbackText),
                      required("created_at", &R::createdAt), required("updated_at", &R::updatedAt));
  return fields;
}

}  // namespace detail

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AgentUserMessagePartType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AgentMessageChannel);
