#pragma once

// The builders that shape an action's parameter tree into the
// descriptor maps its widget parameter records read. Speech compose offers
// the same writer actions and reuses these without the writer's row and
// mappers.
//
// Descriptor maps, as JSON:
//   field      {"key", "type", "display_name", "required", "value": text or null}
//   document   {"type": "object", "display_name", "required",
//               "properties": {<child key>: {"type", "required"}, ...,
//                              "updates_b64": {"type": "array", "required": true}}}
//   options    {"values": [{"key", "type": "option", "value", "display_name",
//                           "required", "icon" (only when present)}, ...]}
//   selection  {"block_id": "", "range_start": 0, "range_length": 0, "text": ""}
// A display name is the node's display name, or its key when it has none.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/core/record.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/features/ai_writer/ai_writer_query_row.hpp>
#include <velk/features/ai_writer/param_nodes.hpp>

namespace velk {

// An action's parameters: descriptor maps by parameter key.
using AiWriterParameterMap = std::map<std::string, AnyCodableValue>;

// The first node of `nodes` (not of their children) whose key is `key`.
std::optional<ParameterNode> findAiWriterParameterNode(const std::vector<ParameterNode>& nodes, std::string_view key);

// The field descriptor of a node; "value" is null when the node has none.
AnyCodableValue buildAiWriterFieldParameter(const ParameterNode& node);
// A field descriptor with these values and "value" null.
AnyCodableValue defaultAiWriterFieldParameter(std::string_view key, std::string_view type, std::string_view displayName,
                                              bool required);

// The document descriptor of a node: its children become properties, and
// "updates_b64" is always the required array, whatever a child says.
AnyCodableValue buildAiWriterDocParameter(const ParameterNode& node);
// The document descriptor "CRDT payload", required, with only "updates_b64".
AnyCodableValue defaultAiWriterDocParameter();

// The option list of a node's children, in order ({"values": []} without
// children); an option without a value gets the empty text.
AnyCodableValue buildAiWriterSelectOptions(const ParameterNode& node);

// The empty selection a widget built on the device offers.
AnyCodableValue emptyAiWriterSelection();

// The parameters of "writer_apply_suggestion": "doc", "suggestion_id",
// "since_seq" and "action", each from its root node or its fallback.
AiWriterParameterMap buildAiWriterApplySuggestionParameters(const std::vector<ParameterNode>& nodes);

// The parameter map of one action from its tree's roots, shaped by action
// key; a node missing from the roots gets its fallback descriptor. Empty for
// the actions without input and for keys that are no writer action key.
// Never fails.
AiWriterParameterMap transformAiWriterParameterTree(const std::vector<ParameterNode>& nodes,
                                                    std::string_view actionKey);

// The flat nodes of a parameter-tree column: absent for an absent text or
// one that is not a JSON array of flat nodes (one bad node spoils all).
std::optional<std::vector<AiWriterFlatParamNode>> parseAiWriterParamTreeJson(const std::optional<std::string>& json);

// The raw actions of a widget-actions column: absent for an absent text or
// one that is not a JSON array of raw actions (one bad action spoils all).
std::optional<std::vector<AiWriterRawWidgetAction>> parseAiWriterWidgetActionsJson(
    const std::optional<std::string>& json);

}  // namespace velk
