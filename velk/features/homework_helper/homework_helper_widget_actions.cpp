/*
 * Turns a row's widget-actions and parameter-tree columns into action maps whose parameters are
 * JSON values. The row builder decodes both columns, then builds each action's nodes from its
 * links; the tree transform makes one descriptor per top-level node and hands that node's children
 * to the option writer. The two columns fail differently: without the actions there is no result,
 * without the tree the actions remain with empty parameters.
 */
#include <velk/features/homework_helper/homework_helper_widget_actions.hpp>

#include <utility>

namespace velk {

namespace {

using Value = AnyCodableValue;
using Object = AnyCodableValue::Object;

Value text(std::string_view s) { return Value::string(std::string(s)); }

// The reference points into the node, so the node must outlive it. A display name that is present
// but empty is returned as it is; only an absent one falls back to the key.
const std::string& displayNameOf(const ParameterNode& node) { return node.displayName ? *node.displayName : node.key; }

std::optional<std::vector<HomeworkHelperFlatParamNode>> parseHomeworkHelperParamTreeJson(
    const std::optional<std::string>& json) {
  return decodeJsonColumn<std::vector<HomeworkHelperFlatParamNode>>(json);
}

// A descriptor's value in the kind its record reads: an integer for the
// step index, which the explain-step action reads as a number descriptor
// (none when the text is no integer); the stored text for every other key,
// whatever the node's type.
std::optional<Value> descriptorValue(const ParameterNode& node) {
  // A "step_index" node holding "3" gives the integer 3 and one holding "abc" gives nothing, while
  // a node under another key holding "3" keeps the text "3".
  return nodeValueAs(node, node.key == "step_index" ? NodeValueKind::integer : NodeValueKind::text);
}

Value homeworkHelperArrayItemToDictionary(const ParameterNode& child) {
  Object option;
  option.emplace("key", text(child.key));
  option.emplace("icon", text(child.icon.value_or("")));
  option.emplace("type", text("array_item"));
  // The key stands in only for an absent value; an empty text is kept.
  option.emplace("value", text(child.value ? *child.value : child.key));
  option.emplace("display_name", text(displayNameOf(child)));
  option.emplace("required", Value::bool_(child.required));
  return Value::object(std::move(option));
}

Value homeworkHelperParamNodeToDictionary(const ParameterNode& node) {
  Object descriptor;
  descriptor.emplace("key", text(node.key));
  descriptor.emplace("type", text(node.type));
  descriptor.emplace("display_name", text(displayNameOf(node)));
  descriptor.emplace("required", Value::bool_(node.required));
  if (node.icon) descriptor.emplace("icon", text(*node.icon));
  if (auto value = descriptorValue(node)) descriptor.emplace("value", std::move(*value));
  // An empty child list counts as none, so "values" is never written as an empty list.
  if (node.values && !node.values->empty()) {
    AnyCodableValue::Array options;
    options.reserve(node.values->size());
    for (const ParameterNode& child : *node.values) options.push_back(homeworkHelperArrayItemToDictionary(child));
    descriptor.emplace("values", Value::array(std::move(options)));
  }
  return Value::object(std::move(descriptor));
}

}  // namespace

std::map<std::string, AnyCodableValue> transformHomeworkHelperParameterTree(const std::vector<ParameterNode>& nodes,
                                                                            std::string_view /*actionKey*/) {
  std::map<std::string, AnyCodableValue> parameters;
  for (const ParameterNode& node : nodes) {
    // A plain insert would keep the first node of a repeated key; here the last one must win.
    parameters.insert_or_assign(node.key, homeworkHelperParamNodeToDictionary(node));
  }
  return parameters;
}

std::optional<HomeworkHelperWidgetActionsResult> buildHomeworkHelperWidgetActionsFromRow(
    const HomeworkHelperQueryRow& row, const std::optional<std::string>& excludeActionKey) {
  const auto actions = decodeJsonColumn<std::vector<HomeworkHelperRawWidgetAction>>(row.widgetActionsJson);
  if (!actions) return std::nullopt;
  const std::vector<HomeworkHelperFlatParamNode> flatNodes =
      parseHomeworkHelperParamTreeJson(row.paramTreeJson).value_or(std::vector<HomeworkHelperFlatParamNode>{});
  // Made once per row and shared by the row's actions through the lambda's reference capture.
  detail::ParameterTrees trees(flatNodes);

  return fileWidgetActions<HomeworkHelperWidgetActionsResult>(
      *actions, skipActionKey(excludeActionKey), [&trees](const HomeworkHelperRawWidgetAction& action) {
        return HomeworkHelperAssembledAction{
            action.featureKey, transformHomeworkHelperParameterTree(trees.build(action.paramLinks), action.actionKey)};
      });
}

}  // namespace velk
