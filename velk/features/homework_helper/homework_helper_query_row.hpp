#pragma once

// The result row of the homework helper's query texts, and the widget-action
// records that its widget-actions JSON column holds. The rows are made by
// decoding; none of these records has equality.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/key_list.hpp>
#include <velk/core/record.hpp>
#include <velk/features/homework_helper/homework_helper_vocabulary.hpp>
#include <velk/features/homework_helper/param_nodes.hpp>

namespace velk {

// One result row of a homework helper query, keyed by column name. Ids and
// timestamps are the texts the database holds; the three *_json columns
// stay text until the builders read them. A missing, null or unknown
// "widget_state_key" fails the row.
// A NULL "widget_key" reads as the empty key, which the builders take as
// the feature's own; a missing one fails.
struct HomeworkHelperQueryRow {
  std::string projectId;
  std::string projectCreatedAt;
  std::string projectUpdatedAt;
  std::string threadId;
  std::string threadCreatedAt;
  std::string threadUpdatedAt;
  std::string messageId;
  std::string messageCreatedAt;
  std::string messageUpdatedAt;
  std::string widgetKey;
  std::optional<std::string> parametersJson;
  HomeworkHelperWidgetState widgetStateKey = HomeworkHelperWidgetState::homeworkHelperNoContent;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
};
VELK_CODABLE(HomeworkHelperQueryRow);
VELK_DECLARE_KEY_LIST(HomeworkHelperQueryRow);

// Whether a widget action is a core or a follow-up action.
enum class HomeworkHelperActionType { core, followUp };
constexpr auto velkEnumTable(HomeworkHelperActionType) {
  using enum HomeworkHelperActionType;
  return makeEnumTable<HomeworkHelperActionType>("HomeworkHelperActionType", {{core, "CORE"}, {followUp, "FOLLOW_UP"}});
}

// One widget action as stored. An "action_type" that is missing, null, not
// a string or none of "CORE" and "FOLLOW_UP" reads as absent (the builder
// drops such an action); one malformed link fails the action.
using HomeworkHelperRawWidgetAction = BasicRawWidgetAction<HomeworkHelperActionType, HomeworkHelperActionParamLink>;
VELK_CODABLE(HomeworkHelperRawWidgetAction);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::HomeworkHelperActionType);
