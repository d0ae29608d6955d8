#include <velk/features/transcribe/transcribe_widget_actions.hpp>

#include <array>
#include <utility>

#include <velk/features/transcribe/transcribe_constants.hpp>

namespace velk {

namespace {

using Value = AnyCodableValue;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;
using ParameterMap = std::map<std::string, AnyCodableValue>;

// How a descriptor carries the node's value: as the text it is stored as,
// or, where the parameter's record is a number descriptor, as the integer
// the text reads as (left out when it is not one whole integer).
using ValueKind = NodeValueKind;

// A parameter of an action and the root keys that fill it.
struct FieldRule {
  std::string_view parameter;
  std::array<std::string_view, 2> rootKeys;
  ValueKind value = ValueKind::text;
};

// The field descriptor of a node: "key" (the node's own), "type",
// "display_name" (the key when it has none), "required" and, when present,
// "value".
Object fieldDescriptor(const ParameterNode& node, ValueKind valueKind) {
  Object entry;
  entry.emplace("key", Value::string(node.key));
  entry.emplace("type", Value::string(node.type));
  entry.emplace("display_name", Value::string(node.displayName.value_or(node.key)));
  entry.emplace("required", Value::bool_(node.required));
  if (auto value = nodeValueAs(node, valueKind)) entry.emplace("value", std::move(*value));
  return entry;
}

// The field rule: for each root in order, every rule whose root keys hold
// the root's key stores the root's descriptor under the rule's parameter; a
// later root replaces an earlier one. Other roots and all children are
// ignored.
template <std::size_t N>
ParameterMap collectTranscribeFieldParameters(const std::vector<ParameterNode>& roots,
                                              const std::array<FieldRule, N>& rules) {
  ParameterMap out;
  for (const ParameterNode& root : roots) {
    for (const FieldRule& rule : rules) {
      bool fills = false;
      for (std::string_view key : rule.rootKeys) fills = fills || (!key.empty() && key == root.key);
      if (fills) out.insert_or_assign(std::string(rule.parameter), Value::object(fieldDescriptor(root, rule.value)));
    }
  }
  return out;
}

// The export rule: a "target" or "format" root with a children list gives
// its own descriptor with "values", the options of its children; each
// option is the child's descriptor typed "array_item" whose "value" is the
// child's key where the child has no value. Other roots are ignored, and a
// later root with the same key replaces an earlier one.
ParameterMap buildTranscribeExportTextParameters(const std::vector<ParameterNode>& roots) {
  ParameterMap out;
  for (const ParameterNode& root : roots) {
    if (!root.values) continue;
    if (root.key != "target" && root.key != "format") continue;
    Array options;
    for (const ParameterNode& child : *root.values) {
      Object option = fieldDescriptor(child, ValueKind::text);
      option.insert_or_assign("type", Value::string("array_item"));
      option.emplace("value", Value::string(child.key));  // no effect where the child has a value
      options.push_back(Value::object(std::move(option)));
    }
    Object entry = fieldDescriptor(root, ValueKind::text);
    entry.emplace("values", Value::array(std::move(options)));
    out.insert_or_assign(root.key, Value::object(std::move(entry)));
  }
  return out;
}

constexpr std::array<FieldRule, 1> kUploadUrlRules{{{"url", {"url", ""}}}};
constexpr std::array<FieldRule, 1> kUploadFileRules{{{"file_id", {"file_id", ""}}}};
constexpr std::array<FieldRule, 2> kTakeNoteRules{
    {{"timestamp_ms", {"timestamp_ms", ""}, ValueKind::integer}, {"text", {"text", "note_text"}}}};
constexpr std::array<FieldRule, 1> kBookmarkRules{{{"timestamp_ms", {"timestamp_ms", ""}, ValueKind::integer}}};
constexpr std::array<FieldRule, 2> kEditSummaryRules{
    {{"doc", {"doc", ""}}, {"since_seq", {"since_seq", ""}, ValueKind::integer}}};

// A JSON text column decoded as T: absent when NULL; any failure, the empty
// text included, is invalidFieldType "<column>: malformed JSON".
template <class T>
std::optional<T> parseTranscribeJsonColumn(const std::optional<std::string>& text, std::string_view column) {
  return decodeJsonColumnOr<T>(
      text, [column] { return TranscribeMapperError::invalidFieldType(std::string(column) + ": malformed JSON"); });
}

}  // namespace

std::map<std::string, AnyCodableValue> transformTranscribeParameterTree(const std::vector<ParameterNode>& nodes,
                                                                        std::string_view actionKey) {
  if (actionKey == "transcribe_upload_url") return collectTranscribeFieldParameters(nodes, kUploadUrlRules);
  if (actionKey == "transcribe_upload_file") return collectTranscribeFieldParameters(nodes, kUploadFileRules);
  if (actionKey == "transcribe_take_note") return collectTranscribeFieldParameters(nodes, kTakeNoteRules);
  if (actionKey == "transcribe_bookmark") return collectTranscribeFieldParameters(nodes, kBookmarkRules);
  if (actionKey == "transcribe_edit_summary") return collectTranscribeFieldParameters(nodes, kEditSummaryRules);
  if (actionKey == "transcribe_export_text") return buildTranscribeExportTextParameters(nodes);
  return {};
}

std::optional<TranscribeWidgetActionsResult> buildTranscribeWidgetActionsFromRow(const TranscribeQueryRow& row) {
  auto actions =
      parseTranscribeJsonColumn<std::vector<TranscribeRawWidgetAction>>(row.widgetActionsJson, "widget_actions_json");
  if (!actions) return std::nullopt;
  const std::vector<TranscribeFlatParamNode> flatNodes =
      parseTranscribeJsonColumn<std::vector<TranscribeFlatParamNode>>(row.paramTreeJson, "param_tree_json")
          .value_or(std::vector<TranscribeFlatParamNode>{});
  detail::ParameterTrees trees(flatNodes);

  return fileWidgetActions<TranscribeWidgetActionsResult>(
      *actions, [](const TranscribeRawWidgetAction&) { return false; },
      [&trees](const TranscribeRawWidgetAction& action) {
        return TranscribeAssembledAction{
            action.featureKey, transformTranscribeParameterTree(trees.build(action.paramLinks), action.actionKey)};
      });
}

}  // namespace velk
