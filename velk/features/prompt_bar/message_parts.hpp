#pragma once

// The parts of one chat message, read from the local database: the row of
// MessagePartsQuery, the side of the exchange it holds, and the records of
// an assistant message's options and legacy media.

#include <exception>
#include <optional>
#include <string>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>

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

// The error of the message-parts mapper, carrying the row column concerned.
// Its description is "MessagePartsMapper: <case> (<column>)".
class MessagePartsMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, invalidFieldType };

  static MessagePartsMapperError missingRequiredField(std::string column) {
    return MessagePartsMapperError(Kind::missingRequiredField, std::move(column));
  }
  static MessagePartsMapperError invalidFieldType(std::string column) {
    return MessagePartsMapperError(Kind::invalidFieldType, std::move(column));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  MessagePartsMapperError(Kind kind, std::string column);

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::MessagePartsRole);
