#pragma once

// The parameter records of the prompt bar widget's actions: what each action
// offers the client to fill in (the requests carry what the user chose).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/envelope/widget_params.hpp>
#include <velk/features/prompt_bar/prompt_bar_content.hpp>

namespace velk {

// The "ai_agent" action: the prompt and what may be attached to it, each a
// string parameter (the attached file ids too).
struct UserMessageParameters {
  WidgetStringParam promptBarUserPrompt;
  std::optional<WidgetStringParam> promptBarAttachedFileIds;
  std::optional<WidgetStringParam> promptBarAttachedActionKey;
  std::optional<WidgetStringParam> promptBarAttachedActionText;
  std::optional<WidgetStringParam> promptBarAttachedActionMessageId;
  bool operator==(const UserMessageParameters&) const = default;
};
VELK_CODABLE(UserMessageParameters);

// The "prompt_bar_followup" action.
struct FollowUpParameters {
  std::vector<FollowUpSuggestion> suggestions;
  bool operator==(const FollowUpParameters&) const = default;
};
VELK_CODABLE(FollowUpParameters);

// The "ai_chat_export" action: the export formats offered.
struct ExportFormatParameters {
  WidgetOptionsParam aiChatExportFormat;
  bool operator==(const ExportFormatParameters&) const = default;
};
VELK_CODABLE(ExportFormatParameters);

// The "prompt_bar_select_option" action.
struct SelectOptionParameters {
  std::string title;
  std::vector<PromptBarOption> options;
  bool operator==(const SelectOptionParameters&) const = default;
};
VELK_CODABLE(SelectOptionParameters);

// One engine offered by the update-model action; `fileId` is its icon file.
struct EngineOptionValue {
  std::string engineKey;
  std::string displayName;
  std::optional<std::string> fileId;

  // From a parameter tree node: its key, its display name ("" when it has
  // none) and its icon; nothing else of the node is read.
  static EngineOptionValue make(const ParameterNode& node);

  bool operator==(const EngineOptionValue&) const = default;
};
VELK_CODABLE(EngineOptionValue);

// The engines offered by the update-model action. Its keys are read and
// written "values" first, then "display_name".
struct EngineOptionsParam {
  std::string displayName;
  std::vector<EngineOptionValue> values;

  // From a parameter tree node: its display name ("" when it has none) and
  // one engine per child, in the children's order, whatever their type.
  static EngineOptionsParam make(const ParameterNode& node);

  bool operator==(const EngineOptionsParam&) const = default;
};
VELK_CODABLE(EngineOptionsParam);

// The "prompt_bar_update_model" action.
struct UpdateModelParameters {
  EngineOptionsParam engineKey;
  bool operator==(const UpdateModelParameters&) const = default;
};
VELK_CODABLE(UpdateModelParameters);

namespace detail {

// The engines of the update-model answer as a row's "engines_json" column
// lists them: one per element whose "engine_key" is a non-empty text, with
// its "display_name" ("" when that is not a text) and its "file_id" (when a
// text). A column that is absent, does not read, is not a list or holds an
// element that is not an object gives none.
std::vector<EngineOptionValue> parsePromptBarEngineOptions(const std::optional<std::string>& enginesJson);

// The display name that an action's stored "engine_key" parameter gives
// when read as an EngineOptionsParam; "" when it has none or does not read.
std::string engineOptionsDisplayName(const std::map<std::string, AnyCodableValue>& parameters);

}  // namespace detail

}  // namespace velk
