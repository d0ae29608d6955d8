#pragma once

// The assembly of the prompt bar widget's actions from the row's
// widget-actions, parameter-tree and follow-ups JSON columns: each action
// filed under its client key (a stored "prompt_bar_user_message" is the
// client's "ai_agent") with its parameter map, shaped so that, written as
// JSON, it decodes into the action's parameter record (UserMessageParameters
// and its kin). Unreadable columns never fail the assembly: they give no
// actions, no parameter nodes or no suggestions.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/envelope/shared_rows.hpp>
#include <velk/features/prompt_bar/prompt_bar_content.hpp>
#include <velk/features/prompt_bar/prompt_bar_query_row.hpp>
#include <velk/features/qr/qr_widget_actions.hpp>

namespace velk {

// A widget's actions by action key; a map is absent when it has no action.
using PromptBarWidgetActionsResult = WidgetActionMaps<AssembledAction>;

// One element of the "parameters_json" column; read only. A present key or
// value that is not a text fails it.
struct MessageParameterEntry {
  std::optional<std::string> key;
  std::optional<std::string> value;
};
VELK_DECODABLE(MessageParameterEntry);

// The root keys whose string parameters the user-message action offers.
inline constexpr std::array<std::string_view, 5> USER_MESSAGE_PARAMETER_KEYS = {
    "prompt_bar_user_prompt", "prompt_bar_attached_file_ids", "prompt_bar_attached_action_key",
    "prompt_bar_attached_action_text", "prompt_bar_attached_action_message_id"};

// Stored action keys that always get an empty parameter map, whatever nodes
// they link: "ai_chat_copy". Built once, on first use.
const std::set<std::string, std::less<>>& PROMPT_BAR_PARAMETERLESS_ACTION_KEYS();

// The export formats offered for a content type: "text" and "pdf" for text,
// "png" and "jpg" for an image, "mp4" for a video.
std::vector<std::string_view> EXPORT_FORMATS_BY_CONTENT_TYPE(ExportContentType contentType);

// The widget's actions; no value when "widget_actions_json" is absent or
// does not decode (one element without its keys makes it unreadable). An
// action whose client key is `excludeActionKey` is left out, so is one
// without a known action type; a later action with the same key and type
// replaces the earlier one. Stored follow-ups add "prompt_bar_followup"
// (feature key "prompt_bar") unless the follow-up map has it already or it
// is the excluded key. Never fails.
std::optional<PromptBarWidgetActionsResult> buildPromptBarWidgetActionsFromRow(
    const PromptBarQueryRow& row, const std::optional<std::string>& excludeActionKey = std::nullopt);

// buildParameterTree over the rows and links of the prompt bar.
std::vector<ParameterNode> buildPromptBarParameterTree(const std::vector<FlatParamNode>& flatNodes,
                                                       const std::optional<std::vector<ActionParamLink>>& links);

// The parameter map of one action, chosen by its stored key: the string
// parameters of "prompt_bar_user_message", the engines of
// "prompt_bar_update_model", the format choice of "ai_chat_export", the
// title and options of "prompt_bar_select_option", the suggestions of
// "prompt_bar_followup", and an empty map for any other key. Only root nodes
// are looked at; a later root giving the same entry replaces the earlier.
std::map<std::string, AnyCodableValue> transformPromptBarParameterTree(
    const std::vector<ParameterNode>& nodes, std::string_view storedActionKey,
    const std::vector<FollowUpSuggestion>& suggestions);

// The roots with the children of every "ai_chat_export_format" root
// narrowed to the formats the content type allows (a child without a value
// is dropped); every other root is unchanged.
std::vector<ParameterNode> filterExportFormatOptions(std::vector<ParameterNode> nodes, ExportContentType contentType);

// The value of the first entry of "parameters_json" whose key is `key`
// (absent when that entry has no value); absent when there is no such
// entry or the column is absent or unreadable. Null entries are skipped.
std::optional<std::string> findPromptBarMessageParameter(const std::optional<std::string>& parametersJson,
                                                         std::string_view key);

}  // namespace velk
