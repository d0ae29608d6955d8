#pragma once

// The assembly of a transcribe widget's actions from the row's
// widget-actions and parameter-tree JSON columns: each action with its
// parameter map, shaped so that, written as JSON, it decodes into the
// action's parameter record (TranscribeTakeNoteParameters and its kin).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/features/transcribe/transcribe_query_row.hpp>

namespace velk {

// One action ready to be written into the widget. The parameter values are
// texts, integers, Booleans, lists and maps of those.
struct TranscribeAssembledAction {
  std::string featureKey;
  std::map<std::string, AnyCodableValue> parameters;
  bool operator==(const TranscribeAssembledAction&) const = default;
};

// A widget's actions by action key; a map is absent when it has no action.
using TranscribeWidgetActionsResult = WidgetActionMaps<TranscribeAssembledAction>;

// The widget's actions filed by action type: absent when the widget-actions
// column is NULL (the parameter tree is then not read). Throws
// TranscribeMapperError::invalidFieldType ("<column>: malformed JSON") when
// the widget-actions column, or then the parameter-tree column, does not
// decode. Actions without a known action type are dropped; a later action
// with the same key and type replaces the earlier one.
std::optional<TranscribeWidgetActionsResult> buildTranscribeWidgetActionsFromRow(const TranscribeQueryRow& row);

// The parameter map of one action from its root parameter nodes, chosen by
// the action key: the field descriptors of upload link, upload file, take
// note ("note_text" also fills "text"), bookmark and edit summary, the
// target and format choices of export, and an empty map for any other key.
// The integer parameters ("timestamp_ms", "since_seq") carry their value as
// an integer, and only when the stored text reads as one.
std::map<std::string, AnyCodableValue> transformTranscribeParameterTree(const std::vector<ParameterNode>& nodes,
                                                                        std::string_view actionKey);

}  // namespace velk
