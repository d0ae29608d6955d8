/*
 * Shapes the parameter tree of a writer action into JSON descriptor maps, chosen by action key.
 * transformAiWriterParameterTree turns the raw key into an enumerator; its cases look nodes up
 * among the roots and hand them to the field, document or options builder. A root that is missing
 * is replaced by a fallback descriptor or, for the prompts of the two rewrite actions, left out.
 * The builders keep no state between calls. The two parsers at the end decode JSON text columns
 * into lists.
 */
#include <velk/features/ai_writer/ai_writer_param_builders.hpp>

#include <utility>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/param_tree_codec.hpp>
#include <velk/features/ai_writer/ai_writer_vocabulary.hpp>

namespace velk {

namespace {

using Value = AnyCodableValue;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;

// Copies the characters, so a descriptor does not depend on the node or literal it was made from.
Value text(std::string_view s) { return Value::string(std::string(s)); }

// The reference points into the node, so it must not outlive it. Only an absent display name falls
// back to the key; one that is present but empty is used as it is.
const std::string& displayNameOf(const ParameterNode& node) { return node.displayName ? *node.displayName : node.key; }

const std::vector<ParameterNode>& childrenOf(const ParameterNode& node) {
  // The reference returned below needs a vector that outlives the call, so the empty one is
  // static. As it is never destroyed, it also stays valid during shutdown.
  static const detail::NeverDestroyed<std::vector<ParameterNode>> none;
  return node.values ? *node.values : *none;
}

// Has no "key" entry, because the property map it goes into already names it.
Value typeAndRequired(std::string_view type, bool required) {
  return Value::object(Object{{"type", text(type)}, {"required", Value::bool_(required)}});
}

// The same shape a node without children gives, so "values" is there whether or not the tree has
// the node.
Value emptyOptions() { return Value::object(Object{{"values", Value::array({})}}); }

// A field from its root node, or the fallback field of that key.
Value fieldOr(const std::vector<ParameterNode>& nodes, std::string_view key, std::string_view type,
              std::string_view displayName, bool required) {
  // A node that is found wins as a whole: the type, name and required flag passed in are then
  // ignored. A "since_seq" node of type "text" that is not required stays so, although its
  // fallback is a required "number".
  if (auto node = findAiWriterParameterNode(nodes, key)) return buildAiWriterFieldParameter(*node);
  return defaultAiWriterFieldParameter(key, type, displayName, required);
}

Value docOrDefault(const std::vector<ParameterNode>& nodes) {
  if (auto node = findAiWriterParameterNode(nodes, "doc")) return buildAiWriterDocParameter(*node);
  return defaultAiWriterDocParameter();
}

Value optionsOrEmpty(const std::vector<ParameterNode>& nodes, std::string_view key) {
  if (auto node = findAiWriterParameterNode(nodes, key)) return buildAiWriterSelectOptions(*node);
  return emptyOptions();
}

// The map of an action offering one prompt, with the prompt's fallback.
AiWriterParameterMap promptParameters(const std::vector<ParameterNode>& nodes, bool required) {
  // The flag counts only when the root is missing. Given a "user_prompt" node, the actions that
  // come here get the same map.
  return {{"user_prompt", fieldOr(nodes, "user_prompt", "text", "User prompt", required)}};
}

// The selection is always the empty one; a "selection" node in the tree is not looked at.
AiWriterParameterMap optionsAndSelection(const std::vector<ParameterNode>& nodes, std::string_view key) {
  return {{std::string(key), optionsOrEmpty(nodes, key)}, {"selection", emptyAiWriterSelection()}};
}

// T appears only in the return type, so callers must name it.
template <class T>
std::optional<std::vector<T>> decodeListOrNothing(const std::optional<std::string>& json) {
  return decodeJsonColumn<std::vector<T>>(json);
}

}  // namespace

// Hands out a copy, so the caller may keep the node after the list is gone, at the price of
// copying its children too.
std::optional<ParameterNode> findAiWriterParameterNode(const std::vector<ParameterNode>& nodes, std::string_view key) {
  for (const auto& node : nodes) {
    if (node.key == key) return node;
  }
  return std::nullopt;
}

AnyCodableValue buildAiWriterFieldParameter(const ParameterNode& node) {
  // All five keys are written in each case. An absent value becomes null, while an empty text
  // stays "", so a reader can tell the two apart.
  return Value::object(Object{{"key", text(node.key)},
                              {"type", text(node.type)},
                              {"display_name", text(displayNameOf(node))},
                              {"required", Value::bool_(node.required)},
                              {"value", node.value ? text(*node.value) : Value::null()}});
}

AnyCodableValue defaultAiWriterFieldParameter(std::string_view key, std::string_view type, std::string_view displayName,
                                              bool required) {
  return Value::object(Object{{"key", text(key)},
                              {"type", text(type)},
                              {"display_name", text(displayName)},
                              {"required", Value::bool_(required)},
                              {"value", Value::null()}});
}

AnyCodableValue buildAiWriterDocParameter(const ParameterNode& node) {
  Object properties;
  for (const auto& child : childrenOf(node)) {
    // With two children of the same key the later one wins, unlike the root lookup, where the
    // first one does.
    properties.insert_or_assign(child.key, typeAndRequired(child.type, child.required));
  }
  // Must come after the loop: a child "updates_b64" of type "text" is overwritten here, whereas in
  // the other order the child would win.
  properties.insert_or_assign("updates_b64", typeAndRequired("array", true));
  return Value::object(Object{{"type", text("object")},
                              {"display_name", text(displayNameOf(node))},
                              {"required", Value::bool_(node.required)},
                              {"properties", Value::object(std::move(properties))}});
}

AnyCodableValue defaultAiWriterDocParameter() {
  return Value::object(Object{{"type", text("object")},
                              {"display_name", text("CRDT payload")},
                              {"required", Value::bool_(true)},
                              {"properties", Value::object(Object{{"updates_b64", typeAndRequired("array", true)}})}});
}

AnyCodableValue buildAiWriterSelectOptions(const ParameterNode& node) {
  Array values;
  for (const auto& child : childrenOf(node)) {
    // The type is fixed to "option" and the child's own type is dropped. A child "formal" with
    // neither value nor display name gives value "" and display name "formal". The temporary
    // string from value_or lives until the full expression ends, by which time text has copied it.
    Object option{{"key", text(child.key)},
                  {"type", text("option")},
                  {"value", text(child.value.value_or(""))},
                  {"display_name", text(displayNameOf(child))},
                  {"required", Value::bool_(child.required)}};
    // An absent icon leaves the key out instead of writing null, and this must happen before the
    // option is moved into the list.
    if (child.icon) option.emplace("icon", text(*child.icon));
    values.push_back(Value::object(std::move(option)));
  }
  return Value::object(Object{{"values", Value::array(std::move(values))}});
}

AnyCodableValue emptyAiWriterSelection() {
  return Value::object(Object{
      {"block_id", text("")}, {"range_start", Value::int_(0)}, {"range_length", Value::int_(0)}, {"text", text("")}});
}

AiWriterParameterMap buildAiWriterApplySuggestionParameters(const std::vector<ParameterNode>& nodes) {
  // Even an empty node list gives four entries: the default document, two required fields with
  // null values and an empty option list.
  return {{"doc", docOrDefault(nodes)},
          {"suggestion_id", fieldOr(nodes, "suggestion_id", "text", "Suggestion id", true)},
          {"since_seq", fieldOr(nodes, "since_seq", "number", "Client last seq", true)},
          {"action", optionsOrEmpty(nodes, "action")}};
}

AiWriterParameterMap transformAiWriterParameterTree(const std::vector<ParameterNode>& nodes,
                                                    std::string_view actionKey) {
  const auto key = fromRawValue<AiWriterActionKey>(actionKey);
  // An unknown key gives the same empty map as an action without input, so callers cannot tell the
  // two apart by the result.
  if (!key) return {};
  using enum AiWriterActionKey;
  // There is no default label, so a compiler can warn when a new action key has no case here.
  switch (*key) {
    case writerUpdateText:
      return {{"doc", docOrDefault(nodes)},
              {"since_seq", fieldOr(nodes, "since_seq", "number", "Client last seq", true)}};
    case writerUploadFile: return {{"file_id", fieldOr(nodes, "file_id", "text", "File id", true)}};
    case writerUploadUrl: return {{"url", fieldOr(nodes, "url", "text", "Source URL", true)}};
    case writerGenerateText: return promptParameters(nodes, true);
    // Differs from the other prompt actions only in its fallback, which is not required.
    case writerGenerateReply: return promptParameters(nodes, false);
    case writerProofread: return promptParameters(nodes, true);
    case writerRewrite: {
      AiWriterParameterMap out{{"selection", emptyAiWriterSelection()}};
      // The prompt has no fallback here: without its node the map holds just the selection.
      if (auto node = findAiWriterParameterNode(nodes, "user_prompt")) {
        out.emplace("user_prompt", buildAiWriterFieldParameter(*node));
      }
      return out;
    }
    case writerRewriteAll: {
      // As in the rewrite case the prompt is offered only if the tree has it, but there is no
      // selection, so the map can be empty.
      if (auto node = findAiWriterParameterNode(nodes, "user_prompt")) {
        return {{"user_prompt", buildAiWriterFieldParameter(*node)}};
      }
      return {};
    }
    case writerUpdateTone: return optionsAndSelection(nodes, "tone_key");
    case writerUpdateToneAll: return {{"tone_key", optionsOrEmpty(nodes, "tone_key")}};
    case writerUpdateStructure: return optionsAndSelection(nodes, "structure_key");
    case writerUpdateStructureAll: return {{"structure_key", optionsOrEmpty(nodes, "structure_key")}};
    case writerUpdateModel: return {{"model_key", optionsOrEmpty(nodes, "model_key")}};
    case writerApplySuggestion: return buildAiWriterApplySuggestionParameters(nodes);
    case writerExportText: return {{"writer_export_format", optionsOrEmpty(nodes, "writer_export_format")}};
    case writerInitiateCompose:
    case writerApplyAllSuggestions:
    case writerExitEditMode:
    case writerEditText:
    case writerCreateNewText: return {};
  }
  // Reached only if the enumeration holds a value that none of the cases names.
  return {};
}

std::optional<std::vector<AiWriterFlatParamNode>> parseAiWriterParamTreeJson(const std::optional<std::string>& json) {
  return decodeListOrNothing<AiWriterFlatParamNode>(json);
}

std::optional<std::vector<AiWriterRawWidgetAction>> parseAiWriterWidgetActionsJson(
    const std::optional<std::string>& json) {
  return decodeListOrNothing<AiWriterRawWidgetAction>(json);
}

}  // namespace velk
