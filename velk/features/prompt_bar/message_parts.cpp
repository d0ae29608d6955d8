/*
 * Turns one message row into the user's or the assistant's side of the exchange. The row's role
 * picks the side; that side's mapper decodes its JSON columns, puts the parts in order and falls
 * back to the legacy columns when no part is left. Decoding failures and missing columns both
 * leave as MessagePartsMapperError naming the column, so the order of the checks decides which
 * error a row with several defects reports.
 */
#include <velk/features/prompt_bar/message_parts.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

#include <velk/core/record.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/features/prompt_bar/prompt_bar_positioned_part.hpp>

namespace velk {

// The keys are the column names of the query's result. The mappers below repeat some of them as
// literals in their errors, so a renamed column has to be changed in both places.
VELK_RECORD(MessagePartsQueryRow, required("message_id", &MessagePartsQueryRow::messageId),
            required("thread_id", &MessagePartsQueryRow::threadId),
            required("created_at", &MessagePartsQueryRow::createdAt),
            required("updated_at", &MessagePartsQueryRow::updatedAt), optional("role", &MessagePartsQueryRow::role),
            optional("agent_user_message_id", &MessagePartsQueryRow::agentUserMessageId),
            optional("user_prompt", &MessagePartsQueryRow::userPrompt),
            required("user_parts_json", &MessagePartsQueryRow::userPartsJson),
            optional("agent_ai_message_id", &MessagePartsQueryRow::agentAiMessageId),
            optional("content_text", &MessagePartsQueryRow::contentText),
            optional("audio_file_id", &MessagePartsQueryRow::audioFileId),
            optional("image_file_id", &MessagePartsQueryRow::imageFileId),
            optional("video_file_id", &MessagePartsQueryRow::videoFileId),
            required("ai_parts_json", &MessagePartsQueryRow::aiPartsJson),
            required("options_json", &MessagePartsQueryRow::optionsJson),
            required("sources_json", &MessagePartsQueryRow::sourcesJson),
            required("followups_json", &MessagePartsQueryRow::followupsJson))

VELK_RECORD(MessagePartOption, required("id", &MessagePartOption::id), required("title", &MessagePartOption::title),
            required("label", &MessagePartOption::label), required("value", &MessagePartOption::value))

VELK_RECORD(LegacyAssistantContent, optional("content_text", &LegacyAssistantContent::contentText),
            optional("audio_file_id", &LegacyAssistantContent::audioFileId),
            optional("image_file_id", &LegacyAssistantContent::imageFileId),
            optional("video_file_id", &LegacyAssistantContent::videoFileId))

VELK_RECORD(UserMessageParts, required("message_id", &UserMessageParts::messageId),
            required("thread_id", &UserMessageParts::threadId), required("created_at", &UserMessageParts::createdAt),
            required("updated_at", &UserMessageParts::updatedAt),
            required("agent_user_message_id", &UserMessageParts::agentUserMessageId),
            required("parts", &UserMessageParts::parts),
            optional("legacy_user_prompt", &UserMessageParts::legacyUserPrompt))

VELK_RECORD(AssistantMessageParts, required("message_id", &AssistantMessageParts::messageId),
            required("thread_id", &AssistantMessageParts::threadId),
            required("created_at", &AssistantMessageParts::createdAt),
            required("updated_at", &AssistantMessageParts::updatedAt),
            required("agent_ai_message_id", &AssistantMessageParts::agentAiMessageId),
            required("parts", &AssistantMessageParts::parts), required("options", &AssistantMessageParts::options),
            required("sources", &AssistantMessageParts::sources),
            required("followups", &AssistantMessageParts::followups),
            optional("legacy_content", &AssistantMessageParts::legacyContent))

namespace {

// A JSON column decoded as T; any failure of the data is invalidFieldType
// naming the column, the reader's own error dropped (the environment's
// failures pass unchanged).
template <class T>
T parseMessagePartsJsonColumn(const std::string& text, std::string_view column) {
  // Only DecodingError is translated; an exception of another type passes through untouched.
  try {
    return decode<T>(text);
  } catch (const DecodingError& error) {
    // The bare throw passes on the original exception object, and the test must come first, or an
    // environment failure would be reported as bad data in the column.
    if (detail::isEnvironmentFailure(error)) throw;
    throw MessagePartsMapperError::invalidFieldType(std::string(column));
  }
}

// The parts of a column in position order (stable: equal positions keep
// their order), the skipped types left out.
template <class Part>
std::vector<Part> parsePositionedParts(const std::string& text, std::string_view column) {
  // Each element is read together with its position, which the finished part no longer carries, so
  // sorting has to happen before the parts are taken out.
  auto positioned = parseMessagePartsJsonColumn<std::vector<PositionedPart<Part>>>(text, column);
  // For example, parts A, B and C at positions 2, 0 and 2 come out as B, A, C.
  detail::stableSort(positioned.begin(), positioned.end(),
                     [](const auto& a, const auto& b) { return a.positionIndex < b.positionIndex; });
  std::vector<Part> parts;
  for (auto& p : positioned) {
    // An empty part marks an element of a skipped type. It is dropped without an error, so a
    // column with elements can still give an empty list.
    if (p.part) parts.push_back(std::move(*p.part));
  }
  return parts;
}

// The parts are decoded before the id is checked, so a row with broken JSON and no id reports the
// JSON.
UserMessageParts mapToUserMessageParts(const MessagePartsQueryRow& row) {
  auto parts = parsePositionedParts<AgentUserMessagePart>(row.userPartsJson, "user_parts_json");
  if (!row.agentUserMessageId) throw MessagePartsMapperError::missingRequiredField("agent_user_message_id");
  // This must be computed before parts is moved into the result, as the test reads it. With "[]"
  // and the prompt "hi" the result carries "hi"; with one part left it carries no prompt, even if
  // the row has one.
  std::optional<std::string> legacyUserPrompt = parts.empty() ? row.userPrompt : std::nullopt;
  return UserMessageParts{row.messageId,
                          row.threadId,
                          row.createdAt,
                          row.updatedAt,
                          *row.agentUserMessageId,
                          std::move(parts),
                          std::move(legacyUserPrompt)};
}

// Follows the same order as the user's mapper, then decodes the three further list columns. These
// have no fallback: a column that does not decode fails the whole message, while an empty array
// gives an empty list.
AssistantMessageParts mapToAssistantMessageParts(const MessagePartsQueryRow& row) {
  auto parts = parsePositionedParts<AgentAiMessagePart>(row.aiPartsJson, "ai_parts_json");
  if (!row.agentAiMessageId) throw MessagePartsMapperError::missingRequiredField("agent_ai_message_id");
  auto options = parseMessagePartsJsonColumn<std::vector<MessagePartOption>>(row.optionsJson, "options_json");
  auto sources = parseMessagePartsJsonColumn<std::vector<AiChatSource>>(row.sourcesJson, "sources_json");
  auto followups = parseMessagePartsJsonColumn<std::vector<FollowUpSuggestion>>(row.followupsJson, "followups_json");
  std::optional<LegacyAssistantContent> legacy;
  // Emptiness is judged after the skipped types are gone, so a column holding nothing but "source"
  // parts also brings the legacy media in. The object is set even when all four columns are null:
  // its presence says that no part was left, not that media exists.
  if (parts.empty())
    legacy = LegacyAssistantContent{row.contentText, row.audioFileId, row.imageFileId, row.videoFileId};
  return AssistantMessageParts{row.messageId,         row.threadId,     row.createdAt,      row.updatedAt,
                               *row.agentAiMessageId, std::move(parts), std::move(options), std::move(sources),
                               std::move(followups),  std::move(legacy)};
}

}  // namespace

// The role is checked before anything is decoded, since without it there is no telling which
// side's columns to read.
MessageParts mapToMessageParts(const MessagePartsQueryRow& row) {
  if (!row.role) throw MessagePartsMapperError::missingRequiredField("role");
  // With two roles, whatever is not the user is the assistant; a third role would need a branch of
  // its own here.
  if (*row.role == MessagePartsRole::user) return MessageParts::user(mapToUserMessageParts(row));
  return MessageParts::assistant(mapToAssistantMessageParts(row));
}

// Defines the key list that the header declares for the row.
VELK_KEY_LIST(MessagePartsQueryRow)

}  // namespace velk
