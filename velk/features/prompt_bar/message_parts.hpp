#pragma once

// The parts of one chat message, read from the local database: the row of
// MessagePartsQuery and the mapper that turns it into the user's or the
// assistant's side of the exchange, with the side's parts in position order.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <velk/agent/agent_message_parts.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/key_list.hpp>
#include <velk/envelope/mapper_error.hpp>
#include <velk/features/prompt_bar/prompt_bar_content.hpp>

namespace velk {

// Which side of the exchange a message holds: the assistant's when it has
// an agent AI message, else the user's when it has an agent user message.
enum class MessagePartsRole { user, assistant };
constexpr auto velkEnumTable(MessagePartsRole) {
  using enum MessagePartsRole;
  return makeEnumTable<MessagePartsRole>("MessagePartsRole", {{user, "user"}, {assistant, "assistant"}});
}

// One result row, keyed by column name. The five array columns are never
// NULL ("[]" when empty); `role` is absent for a message with neither side.
struct MessagePartsQueryRow {
  std::string messageId;
  std::string threadId;
  std::string createdAt;
  std::string updatedAt;
  std::optional<MessagePartsRole> role;
  std::optional<std::string> agentUserMessageId;
  std::optional<std::string> userPrompt;
  std::string userPartsJson;
  std::optional<std::string> agentAiMessageId;
  std::optional<std::string> contentText;
  std::optional<std::string> audioFileId;
  std::optional<std::string> imageFileId;
  std::optional<std::string> videoFileId;
  std::string aiPartsJson;
  std::string optionsJson;
  std::string sourcesJson;
  std::string followupsJson;
};
VELK_CODABLE(MessagePartsQueryRow);
VELK_DECLARE_KEY_LIST(MessagePartsQueryRow);

// One option offered with an assistant message.
struct MessagePartOption {
  std::string id;
  std::string title;
  std::string label;
  std::string value;
};
VELK_CODABLE(MessagePartOption);

// The media of an assistant message that has no parts; {} when it has none.
struct LegacyAssistantContent {
  std::optional<std::string> contentText;
  std::optional<std::string> audioFileId;
  std::optional<std::string> imageFileId;
  std::optional<std::string> videoFileId;
};
VELK_CODABLE(LegacyAssistantContent);

namespace detail {

// The cases of the message-parts mapper error.
enum class MessagePartsMapperErrorKind { missingRequiredField, invalidFieldType };
constexpr auto velkEnumTable(MessagePartsMapperErrorKind) {
  using K = MessagePartsMapperErrorKind;
  return makeEnumTable<K>("MessagePartsMapperErrorKind", {{K::missingRequiredField, "missingRequiredField"},
                                                          {K::invalidFieldType, "invalidFieldType"}});
}

}  // namespace detail

// The error of the message-parts mapper, carrying the row column concerned.
// Its description is "MessagePartsMapper: <case> (<column>)".
class MessagePartsMapperError : public BasicMapperError<MessagePartsMapperError, detail::MessagePartsMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "MessagePartsMapper";

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

// The user's side of a message: its parts in position order, and the stored
// prompt only when there are no parts.
struct UserMessageParts {
  std::string messageId;
  std::string threadId;
  std::string createdAt;
  std::string updatedAt;
  std::string agentUserMessageId;
  std::vector<AgentUserMessagePart> parts;
  std::optional<std::string> legacyUserPrompt;
};
VELK_CODABLE(UserMessageParts);

// The assistant's side of a message: its parts in position order ("source"
// parts left out: the sources come from their own column), its options,
// sources and follow-ups in stored order, and the legacy media only when no
// part is left.
struct AssistantMessageParts {
  std::string messageId;
  std::string threadId;
  std::string createdAt;
  std::string updatedAt;
  std::string agentAiMessageId;
  std::vector<AgentAiMessagePart> parts;
  std::vector<MessagePartOption> options;
  std::vector<AiChatSource> sources;
  std::vector<FollowUpSuggestion> followups;
  std::optional<LegacyAssistantContent> legacyContent;
};
VELK_CODABLE(AssistantMessageParts);

// One side of a message; no JSON form of its own.
struct MessageParts {
  enum class Kind { user, assistant };

  // Alternatives in the order of Kind.
  std::variant<UserMessageParts, AssistantMessageParts> value;

  static MessageParts user(UserMessageParts parts) { return MessageParts{std::move(parts)}; }
  static MessageParts assistant(AssistantMessageParts parts) { return MessageParts{std::move(parts)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};

// The side the row's role names. The other side's columns are never read.
// Fails with MessagePartsMapperError, in this order: missingRequiredField
// "role"; for the user, invalidFieldType "user_parts_json", then
// missingRequiredField "agent_user_message_id"; for the assistant,
// invalidFieldType "ai_parts_json", missingRequiredField
// "agent_ai_message_id", then invalidFieldType "options_json",
// "sources_json", "followups_json".
MessageParts mapToMessageParts(const MessagePartsQueryRow& row);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::MessagePartsRole);
