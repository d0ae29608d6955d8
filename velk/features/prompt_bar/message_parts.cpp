#include <velk/features/prompt_bar/message_parts.hpp>

#include <velk/core/record.hpp>

namespace velk {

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

MessagePartsMapperError::MessagePartsMapperError(Kind kind, std::string column)
    : kind_(kind), detail_(std::move(column)) {
  description_ = kind_ == Kind::missingRequiredField ? "MessagePartsMapper: missingRequiredField ("
                                                     : "MessagePartsMapper: invalidFieldType (";
  description_.append(detail_).append(")");
}

}  // namespace velk
