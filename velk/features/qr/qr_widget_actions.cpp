/*
 * Turns the JSON columns of a stored row into the actions of a QR widget.
 * buildWidgetActionsFromRow decodes the actions and the flat parameter nodes, has a tree built
 * from each action's links, and transformParameterTree passes that tree to the content, style or
 * export builder. A builder keeps the root groups it knows and shapes their children with an entry
 * function, which decides the keys that reach the output.
 */
#include <velk/features/qr/qr_widget_actions.hpp>

#include <functional>
#include <utility>

#include <velk/core/never_destroyed.hpp>

namespace velk {

namespace {

using Value = AnyCodableValue;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;
using ParameterMap = std::map<std::string, AnyCodableValue>;

Value text(std::string_view s) { return Value::string(std::string(s)); }

// Falls back on the key when there is no display name. The reference points into `node`, so it
// must not outlive it.
const std::string& displayNameOf(const ParameterNode& node) { return node.displayName ? *node.displayName : node.key; }

bool hasChildren(const ParameterNode& node) { return node.values && !node.values->empty(); }

const std::vector<ParameterNode>& childrenOf(const ParameterNode& node) {
  // The function returns a reference, so a node without a list needs an empty vector that lasts
  // beyond the call.
  static const detail::NeverDestroyed<std::vector<ParameterNode>> none;
  return node.values ? *node.values : *none;
}

// A group map: {"values": ...} (or {"value": ...} for templates).
Value group(Value values, std::string_view key = "values") {
  Object out;
  out.emplace(std::string(key), std::move(values));
  return Value::object(std::move(out));
}

std::optional<std::vector<FlatParamNode>> parseQRParamTreeJson(const std::optional<std::string>& json) {
  return decodeJsonColumn<std::vector<FlatParamNode>>(json);
}

// A node entry: the node with its own type and, recursively, its children.
Value flatParamNodeToDictionary(const ParameterNode& root) {
  // The callback writes only the node's own keys; parameterNodeMap does the descent into children.
  return parameterNodeMap(root, [](const ParameterNode& node) {
    Object entry;
    entry.emplace("key", text(node.key));
    entry.emplace("type", text(node.type));
    entry.emplace("display_name", text(displayNameOf(node)));
    entry.emplace("required", Value::bool_(node.required));
    if (node.icon) entry.emplace("icon", text(*node.icon));
    if (node.value) entry.emplace("value", text(*node.value));
    return entry;
  });
}

// An item entry: UTM fields ("array_item") and AI instructions ("string").
Value itemEntry(const ParameterNode& node, std::string_view type) {
  // The type comes from the caller and the node's stored type is ignored. Children are not
  // written.
  Object entry;
  entry.emplace("key", text(node.key));
  entry.emplace("type", text(type));
  entry.emplace("display_name", text(displayNameOf(node)));
  entry.emplace("required", Value::bool_(node.required));
  if (node.icon) entry.emplace("icon", text(*node.icon));
  if (node.value) entry.emplace("value", text(*node.value));
  return Value::object(std::move(entry));
}

// A select entry, whose "icon" and "value" always stand, with defaults by
// group.
Value selectEntry(const ParameterNode& node, std::string_view groupKey) {
  std::string icon;
  std::string value;
  // Colours fall back on each other in one direction only: icon "#FF0000" without a value gives
  // "#FF0000" for both, while value "#00FF00" without an icon keeps "#000000" as icon. With
  // neither, both are "#000000".
  if (groupKey == "code_color" || groupKey == "background_color") {
    icon = node.icon.value_or("#000000");
    value = node.value ? *node.value : node.icon.value_or("#000000");
  } else if (groupKey == "eye_form" || groupKey == "shape_form") {
    // A form without a value takes its key: key "round" gives value "round" and an empty icon.
    icon = node.icon.value_or("");
    value = node.value.value_or(node.key);
  } else {  // logo_image
    // A logo without a value takes its icon, and with neither both are empty texts.
    icon = node.icon.value_or("");
    value = node.value ? *node.value : node.icon.value_or("");
  }
  Object entry;
  entry.emplace("key", text(node.key));
  entry.emplace("icon", Value::string(std::move(icon)));
  entry.emplace("type", text("array_item"));
  entry.emplace("value", Value::string(std::move(value)));
  entry.emplace("display_name", text(displayNameOf(node)));
  entry.emplace("required", Value::bool_(node.required));
  return Value::object(std::move(entry));
}

// Unlike the other array items, an export entry carries neither "required" nor "icon".
Value exportEntry(const ParameterNode& node) {
  Object entry;
  entry.emplace("key", text(node.key));
  entry.emplace("display_name", text(displayNameOf(node)));
  entry.emplace("type", text("array_item"));
  if (node.value) entry.emplace("value", text(*node.value));
  return Value::object(std::move(entry));
}

// The node's icon serves as the image id. The key is written even without an icon, as an empty
// text.
Value templateEntry(const ParameterNode& node) {
  Object entry;
  entry.emplace("key", text(node.key));
  entry.emplace("image_id", text(node.icon.value_or("")));
  return Value::object(std::move(entry));
}

template <class F>
Value listOf(const ParameterNode& node, F&& entry) {
  // Keeps the order of the children. Deeper levels appear only if `entry` descends itself.
  Array out;
  for (const auto& child : childrenOf(node)) out.push_back(entry(child));
  return Value::array(std::move(out));
}

// The pattern the builders share: roots without children, or outside the
// builder's keys, are skipped; a later root with the same key replaces an
// earlier one.
template <class F>
Object buildGroups(const std::vector<ParameterNode>& nodes, F&& build) {
  Object out;
  for (const auto& node : nodes) {
    // Because this test comes first, a later root with the same key but no children does not erase
    // an earlier one.
    if (!hasChildren(node)) continue;
    if (auto value = build(node)) out.insert_or_assign(node.key, std::move(*value));
  }
  return out;
}

Object buildQRContentParameters(const std::vector<ParameterNode>& nodes) {
  return buildGroups(nodes, [](const ParameterNode& node) -> std::optional<Value> {
    // Content types keep their whole subtree; the analytics fields below are written one level
    // deep.
    if (node.key == "code_content_type") return group(listOf(node, flatParamNodeToDictionary));
    if (node.key == "custom_analytics") {
      return group(listOf(node, [](const ParameterNode& child) { return itemEntry(child, "array_item"); }));
    }
    return std::nullopt;
  });
}

Object buildQRStandardStyleValues(const std::vector<ParameterNode>& groups) {
  return buildGroups(groups, [](const ParameterNode& node) -> std::optional<Value> {
    if (node.key == "code_color" || node.key == "background_color" || node.key == "eye_form" ||
        node.key == "shape_form" || node.key == "logo_image") {
      // The root's key goes along with each child, since selectEntry chooses its defaults by
      // group.
      return group(listOf(node, [&](const ParameterNode& child) { return selectEntry(child, node.key); }));
    }
    return std::nullopt;
  });
}

// Does not use buildGroups, because the output keys differ from the node keys:
// "style_type_standard" becomes "standard".
Object buildQRStyleTypeValues(const std::vector<ParameterNode>& kinds) {
  Object out;
  for (const auto& kind : kinds) {
    if (!hasChildren(kind)) continue;
    if (kind.key == "style_type_standard") {
      // Each level adds its own "values", so a colour list ends up under style_type, values,
      // standard, values, code_color, values. If none of the groups is known, "standard" still
      // stands with an empty map.
      out.insert_or_assign("standard", group(Value::object(buildQRStandardStyleValues(childrenOf(kind)))));
    } else if (kind.key == "style_type_ai") {
      out.insert_or_assign("ai",
                           group(listOf(kind, [](const ParameterNode& child) { return itemEntry(child, "string"); })));
    }
  }
  return out;
}

Object buildQRStyleParameters(const std::vector<ParameterNode>& nodes) {
  return buildGroups(nodes, [](const ParameterNode& node) -> std::optional<Value> {
    if (node.key == "template") return group(listOf(node, templateEntry), "value");
    if (node.key == "style_type") return group(Value::object(buildQRStyleTypeValues(childrenOf(node))));
    return std::nullopt;
  });
}

Object buildQRExportParameters(const std::vector<ParameterNode>& nodes) {
  return buildGroups(nodes, [](const ParameterNode& node) -> std::optional<Value> {
    if (node.key == "export_format" || node.key == "export_size" || node.key == "transparent_background") {
      return group(listOf(node, exportEntry));
    }
    return std::nullopt;
  });
}

}  // namespace

// The transparent comparator lets callers look up a string_view without building a string.
const std::set<std::string, std::less<>>& qrActionsWithoutParameters() {
  using Keys = std::set<std::string, std::less<>>;
  static const detail::NeverDestroyed<Keys> keys(Keys{"edit_qr_content", "edit_qr_style"});
  return *keys;
}

// An action key outside these five, such as "publish_qr", gives an empty map, not an error.
std::map<std::string, AnyCodableValue> transformParameterTree(const std::vector<ParameterNode>& nodes,
                                                              std::string_view actionKey) {
  if (actionKey == "update_qr_content" || actionKey == "edit_qr_content") return buildQRContentParameters(nodes);
  if (actionKey == "update_qr_style" || actionKey == "edit_qr_style") return buildQRStyleParameters(nodes);
  if (actionKey == "export_qr") return buildQRExportParameters(nodes);
  return {};
}

std::optional<WidgetActionsResult> buildWidgetActionsFromRow(const QrCodeQueryRow& row,
                                                             const std::optional<std::string>& excludeActionKey) {
  std::optional<std::vector<RawWidgetAction>> actions =
      decodeJsonColumn<std::vector<RawWidgetAction>>(row.widgetActionsJson);
  // Without an action list there is no result at all, whereas a missing parameter tree only counts
  // as having no nodes.
  if (!actions) return std::nullopt;
  const std::vector<FlatParamNode> flatNodes =
      parseQRParamTreeJson(row.paramTreeJson).value_or(std::vector<FlatParamNode>{});
  // Made once per row and shared by all its actions; each action then builds its own tree from its
  // links.
  detail::ParameterTrees trees(flatNodes);

  return fileWidgetActions<WidgetActionsResult>(
      *actions, skipActionKey(excludeActionKey), [&trees](const RawWidgetAction& action) {
        ParameterMap parameters;
        // Asked before the tree is built, so both edit actions come out with empty parameters
        // although transformParameterTree handles their keys. Removing a key from the set would
        // make its parameters appear.
        if (!qrActionsWithoutParameters().contains(action.actionKey)) {
          parameters = transformParameterTree(trees.build(action.paramLinks), action.actionKey);
        }
        return AssembledAction{action.featureKey, std::move(parameters)};
      });
}

}  // namespace velk
