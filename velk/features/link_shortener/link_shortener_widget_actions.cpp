/*
 * Joins two JSON columns of a row: one lists the actions with their parameter links, the other
 * holds the flat nodes those links refer to. The nodes are decoded once for the row, and each
 * action's tree is built from them by its own links, then turned into node maps.
 */
#include <velk/features/link_shortener/link_shortener_widget_actions.hpp>

#include <utility>
#include <vector>

namespace velk {

namespace {

using Value = AnyCodableValue;
using ParameterMap = std::map<std::string, AnyCodableValue>;

// Gives only the node's own keys; the children are left to parameterNodeMap, which takes this
// function as its callback.
Value::Object nodeEntry(const ParameterNode& node) {
  Value::Object entry;
  entry.emplace("key", Value::string(node.key));
  entry.emplace("type", Value::string(node.type));
  entry.emplace("display_name", Value::string(node.displayName.value_or(node.key)));
  entry.emplace("required", Value::bool_(node.required));
  // The node's type chooses the record that reads it, so it chooses the
  // value's kind too.
  if (auto value = nodeValueAs(node, nodeValueKindOfType(node.type))) entry.emplace("value", std::move(*value));
  return entry;
}

// One node map per root, by the root's key; a later root with the same key
// replaces an earlier one.
ParameterMap transformLinkShortenerParameterTree(const std::vector<ParameterNode>& nodes) {
  ParameterMap out;
  for (const ParameterNode& node : nodes) out.insert_or_assign(node.key, parameterNodeMap(node, nodeEntry));
  return out;
}

std::vector<LinkShortenerFlatParamNode> flatNodesOf(const std::optional<std::string>& json) {
  return decodeJsonColumn<std::vector<LinkShortenerFlatParamNode>>(json).value_or(
      std::vector<LinkShortenerFlatParamNode>{});
}

}  // namespace

std::optional<LinkShortenerWidgetActionsResult> buildLinkShortenerWidgetActionsFromRow(
    const LinkShortenerQueryRow& row, const std::optional<std::string>& excludeActionKey) {
  std::optional<std::vector<LinkShortenerRawWidgetAction>> actions =
      decodeJsonColumn<std::vector<LinkShortenerRawWidgetAction>>(row.widgetActionsJson);
  // An empty array still decodes, so it passes here and gives a result without actions, not an
  // absent one.
  if (!actions) return std::nullopt;
  const std::vector<LinkShortenerFlatParamNode> flatNodes = flatNodesOf(row.paramTreeJson);
  // The lambda below borrows trees by reference, so it must not be kept beyond this call.
  detail::ParameterTrees trees(flatNodes);
  return fileWidgetActions<LinkShortenerWidgetActionsResult>(
      *actions, skipActionKey(excludeActionKey), [&trees](const LinkShortenerRawWidgetAction& action) {
        return LinkShortenerAssembledAction{action.featureKey,
                                            transformLinkShortenerParameterTree(trees.build(action.paramLinks))};
      });
}

}  // namespace velk
