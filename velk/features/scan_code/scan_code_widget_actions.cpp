/*
 * Builds the widget's action sets from two JSON columns of the row, the action list and the flat
 * parameter nodes. For an action that is kept, its parameter links select a tree, and the tree
 * becomes the map of parameters stored with the action. The action key decides which
 * transformation applies.
 */
#include <velk/features/scan_code/scan_code_widget_actions.hpp>

#include <set>
#include <utility>

#include <velk/core/never_destroyed.hpp>

namespace velk {

namespace {

using Value = AnyCodableValue;
using Parameters = std::map<std::string, AnyCodableValue>;

// The actions whose parameters are always the empty map.
const std::set<std::string, std::less<>>& scanCodeActionsWithoutParameters() {
  using Keys = std::set<std::string, std::less<>>;
  // The std::less<> comparator lets contains take the string_view key without building a
  // std::string.
  static const detail::NeverDestroyed<Keys> keys(Keys{"reveal_code_content"});
  return *keys;
}

// A value that is present wins even when it is empty; the key stands in only for an absent value.
const std::string& childText(const ParameterNode& child) { return child.value ? *child.value : child.key; }

bool hasChildren(const ParameterNode& node) { return node.values && !node.values->empty(); }

// Dereferences root.values unchecked, so call it only when hasChildren holds. Children with the
// texts "a" and "b" give {"values": ["a", "b"]}, in that order.
Value optionList(const ParameterNode& root) {
  Value::Array values;
  values.reserve(root.values->size());
  for (const ParameterNode& child : *root.values) values.push_back(Value::string(childText(child)));
  return Value::object({{"values", Value::array(std::move(values))}});
}

// Each child of "scanned_items" becomes a scanned item whose content is the
// child's text: the widget reads the list as ScannedItem records, which a
// bare text is not.
Value scannedItems(const ParameterNode& root) {
  Value::Array items;
  if (root.values) {
    items.reserve(root.values->size());
    for (const ParameterNode& child : *root.values) {
      items.push_back(Value::object({{"content", Value::string(childText(child))}}));
    }
  }
  return Value::array(std::move(items));
}

// A root without children is left out, except "scanned_items", which is then entered as an empty
// array. When two entered roots share a key, the later one replaces the earlier.
Parameters buildScanCodeScanParameters(const std::vector<ParameterNode>& nodes) {
  Parameters parameters;
  for (const ParameterNode& root : nodes) {
    if (root.key == "scanned_items") {
      parameters.insert_or_assign(root.key, scannedItems(root));
    } else if (hasChildren(root)) {
      parameters.insert_or_assign(root.key, optionList(root));
    }
  }
  return parameters;
}

// "scanned_items" has no special case here: with children it would become an option list like any
// other root.
Parameters buildScanCodeExportParameters(const std::vector<ParameterNode>& nodes) {
  Parameters parameters;
  for (const ParameterNode& root : nodes) {
    if (hasChildren(root)) parameters.insert_or_assign(root.key, optionList(root));
  }
  return parameters;
}

}  // namespace

// A key that matches no branch, "initiate_scan_code" for one, gets the empty map and no error.
Parameters transformScanCodeParameterTree(const std::vector<ParameterNode>& nodes, std::string_view actionKey) {
  if (scanCodeActionsWithoutParameters().contains(actionKey)) return {};
  if (actionKey == "store_scanned_code" || actionKey == "scan_new_code") return buildScanCodeScanParameters(nodes);
  if (actionKey == "export_code") return buildScanCodeExportParameters(nodes);
  return {};
}

// Without an action list the result is nullopt, which the mappers report as missing core actions.
// An absent parameter tree is no failure: it counts as an empty node list, and the actions are
// still filed.
std::optional<ScanCodeWidgetActionsResult> buildScanCodeWidgetActionsFromRow(
    const ScanCodeQueryRow& row, const std::optional<std::string>& excludeActionKey) {
  const auto actions = parseScanCodeJsonColumn<std::vector<ScanCodeRawWidgetAction>>(row.widgetActionsJson);
  if (!actions) return std::nullopt;
  const std::vector<ScanCodeFlatParamNode> flatNodes =
      parseScanCodeJsonColumn<std::vector<ScanCodeFlatParamNode>>(row.paramTreeJson)
          .value_or(std::vector<ScanCodeFlatParamNode>{});
  detail::ParameterTrees trees(flatNodes);

  // The lambda holds trees by reference, so it must run before this function returns. One trees
  // object serves all actions, each passing its own links.
  return fileWidgetActions<ScanCodeWidgetActionsResult>(
      *actions, skipActionKey(excludeActionKey), [&trees](const ScanCodeRawWidgetAction& action) {
        return ScanCodeAssembledAction{
            action.featureKey, transformScanCodeParameterTree(trees.build(action.paramLinks), action.actionKey)};
      });
}

}  // namespace velk
