#pragma once

// The assembly of a writer widget's actions from the row's widget-actions
// and parameter-tree JSON columns: each action with its descriptor maps,
// shaped so that, written as JSON, it decodes into the action's widget
// parameter record.

#include <map>
#include <optional>
#include <string>

#include <velk/envelope/local_road.hpp>
#include <velk/features/ai_writer/ai_writer_param_builders.hpp>
#include <velk/features/ai_writer/ai_writer_query_row.hpp>

namespace velk {

// One action ready to be written into the widget.
struct AiWriterAssembledAction {
  std::string featureKey;
  AiWriterParameterMap parameters;
  bool operator==(const AiWriterAssembledAction&) const = default;
};

// A widget's actions by action key; a map is absent when it has no action.
using AiWriterWidgetActionsResult = WidgetActionMaps<AiWriterAssembledAction>;

// The widget's actions filed by action type; no value when the
// widget-actions column is absent or does not decode. An absent or
// undecodable parameter tree gives every action its fallback descriptors;
// actions without a known type, and the excluded key, are left out; a later
// action with the same key and type replaces the earlier one. Never fails.
std::optional<AiWriterWidgetActionsResult> buildAiWriterWidgetActionsFromRow(
    const AiWriterQueryRow& row, const std::optional<std::string>& excludeActionKey = std::nullopt);

}  // namespace velk
