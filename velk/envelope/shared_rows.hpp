#pragma once

// The stored records that every feature reads alike from a query row's JSON
// columns: the flat parameter rows of the parameter-tree column, the action
// links and widget actions of the widget-actions column, and the action type
// of a widget action. Features whose definitions give these records names of
// their own declare them over the same generic records (param_tree.hpp).

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace detail {
struct SharedParamTreeTag;
}  // namespace detail

using FlatParamNode = BasicFlatParamNode<detail::SharedParamTreeTag>;
using ActionParamLink = BasicActionParamLink<detail::SharedParamTreeTag>;

VELK_CODABLE(FlatParamNode);
VELK_CODABLE(ActionParamLink);

// Whether a widget action is a core or a follow-up action.
enum class ActionType { core, followUp };
constexpr auto velkEnumTable(ActionType) {
  return makeEnumTable<ActionType>("ActionType", {{ActionType::core, "CORE"}, {ActionType::followUp, "FOLLOW_UP"}});
}

// One widget action as stored. An "action_type" that is missing, null, not
// a string or none of "CORE" and "FOLLOW_UP" reads as absent; the builders
// drop such an action.
using RawWidgetAction = BasicRawWidgetAction<ActionType, ActionParamLink>;
VELK_CODABLE(RawWidgetAction);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ActionType);
