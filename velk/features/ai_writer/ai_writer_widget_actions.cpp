/*
 * Joins a row's two JSON columns into the widget's action maps, building each action's parameters
 * from one node list shared by them all.
 */
#include <velk/features/ai_writer/ai_writer_widget_actions.hpp>

#include <utility>
#include <vector>

namespace velk {

std::optional<AiWriterWidgetActionsResult> buildAiWriterWidgetActionsFromRow(
    const AiWriterQueryRow& row, const std::optional<std::string>& excludeActionKey) {
  const auto actions = parseAiWriterWidgetActionsJson(row.widgetActionsJson);
  if (!actions) return std::nullopt;
  // Unlike unreadable actions, an unreadable tree does not end the call: it becomes an empty list,
  // and each action is still transformed.
  const std::vector<AiWriterFlatParamNode> flatNodes =
      parseAiWriterParamTreeJson(row.paramTreeJson).value_or(std::vector<AiWriterFlatParamNode>{});
  detail::ParameterTrees trees(flatNodes);

  return fileWidgetActions<AiWriterWidgetActionsResult>(
      *actions, skipActionKey(excludeActionKey), [&trees](const AiWriterRawWidgetAction& action) {
        return AiWriterAssembledAction{
            action.featureKey, transformAiWriterParameterTree(trees.build(action.paramLinks), action.actionKey)};
      });
}

}  // namespace velk
