#pragma once

// The assembly of a homework helper widget's actions from the row's
// widget-actions and parameter-tree JSON columns: each action with its
// parameters map, shaped so that, written as JSON, it decodes into the
// action's parameter record (one descriptor per top-level parameter, keyed
// by the parameter's key, its options under "values").

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/features/homework_helper/homework_helper_query_row.hpp>

namespace velk {

// One action ready to be written into the widget. The parameter values are
// texts, integers, Booleans, and maps and lists of those.
struct HomeworkHelperAssembledAction {
  std::string featureKey;
  std::map<std::string, AnyCodableValue> parameters;
};

// A widget's actions by action key; a map is absent, never empty, when it
// has no action.
using HomeworkHelperWidgetActionsResult = WidgetActionMaps<HomeworkHelperAssembledAction>;

// The widget's actions filed by action type; no value when the
// widget-actions column is absent or does not decode as a list of raw
// widget actions (one bad action or link drops the list). An absent or
// undecodable parameter tree gives empty parameter maps; actions without a
// known type, and the excluded key (exact text), are left out; a later
// action with the same key and type replaces the earlier one. Never fails.
std::optional<HomeworkHelperWidgetActionsResult> buildHomeworkHelperWidgetActionsFromRow(
    const HomeworkHelperQueryRow& row, const std::optional<std::string>& excludeActionKey = std::nullopt);

// The parameters map of one action from its top-level parameter nodes,
// whatever the action: node key → descriptor {"key", "type", "display_name"
// (the key when it has none), "required", "icon" (when it has one), "value"
// (when it has one), "values" (its children as options, when it has any)}.
// A later node with the same key replaces the earlier one.
//
// A descriptor's "value" is the text, whatever the node's type, except
// under "step_index", which the explain-step action reads as a number
// descriptor: there it is the integer the whole text reads as, and left
// out when the text is no integer.
//
// An option is {"key", "icon" (the empty text when it has none), "type"
// ("array_item"), "value" (the text; the key when it has none),
// "display_name" (the key when it has none), "required"}; an option's own
// children are not written.
std::map<std::string, AnyCodableValue> transformHomeworkHelperParameterTree(const std::vector<ParameterNode>& nodes,
                                                                            std::string_view actionKey);

}  // namespace velk
