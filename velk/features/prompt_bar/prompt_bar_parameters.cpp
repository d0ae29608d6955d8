#include <velk/features/prompt_bar/prompt_bar_parameters.hpp>

namespace velk {

VELK_RECORD(UserMessageParameters, required("prompt_bar_user_prompt", &UserMessageParameters::promptBarUserPrompt),
            optional("prompt_bar_attached_file_ids", &UserMessageParameters::promptBarAttachedFileIds),
            optional("prompt_bar_attached_action_key", &UserMessageParameters::promptBarAttachedActionKey),
            optional("prompt_bar_attached_action_text", &UserMessageParameters::promptBarAttachedActionText),
            optional("prompt_bar_attached_action_message_id", &UserMessageParameters::promptBarAttachedActionMessageId))

VELK_RECORD(FollowUpParameters, required("suggestions", &FollowUpParameters::suggestions))

VELK_RECORD(ExportFormatParameters, required("ai_chat_export_format", &ExportFormatParameters::aiChatExportFormat))

VELK_RECORD(SelectOptionParameters, required("title", &SelectOptionParameters::title),
            required("options", &SelectOptionParameters::options))

VELK_RECORD(EngineOptionValue, required("engine_key", &EngineOptionValue::engineKey),
            required("display_name", &EngineOptionValue::displayName), optional("file_id", &EngineOptionValue::fileId))

VELK_RECORD(EngineOptionsParam, required("values", &EngineOptionsParam::values),
            required("display_name", &EngineOptionsParam::displayName))

VELK_RECORD(UpdateModelParameters, required("engine_key", &UpdateModelParameters::engineKey))

EngineOptionValue EngineOptionValue::make(const ParameterNode& node) {
  return EngineOptionValue{
      .engineKey = node.key, .displayName = node.displayName.value_or(std::string()), .fileId = node.icon};
}

EngineOptionsParam EngineOptionsParam::make(const ParameterNode& node) {
  EngineOptionsParam out{.displayName = node.displayName.value_or(std::string()), .values = {}};
  if (node.values) {
    out.values.reserve(node.values->size());
    for (const ParameterNode& child : *node.values) out.values.push_back(EngineOptionValue::make(child));
  }
  return out;
}

}  // namespace velk
