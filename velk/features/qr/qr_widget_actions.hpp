#pragma once

// The assembly of a QR widget's actions from the row's widget-actions and
// parameter-tree JSON columns: each action with the option groups it offers,
// shaped so that, written as JSON, it decodes into the action's parameter
// record (ContentParameters, StyleParameters or ExportParameters).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/features/qr/qr_query_row.hpp>

namespace velk {

// One action ready to be written into the widget. The parameter values are
// texts, Booleans, lists and maps of those.
struct AssembledAction {
  std::string featureKey;
  std::map<std::string, AnyCodableValue> parameters;
  bool operator==(const AssembledAction&) const = default;
};

// A widget's actions by action key; a map is absent when it has no action.
using WidgetActionsResult = WidgetActionMaps<AssembledAction>;

// Actions that always get an empty parameter map: "edit_qr_content" and
// "edit_qr_style". Built once, on first use.
const std::set<std::string, std::less<>>& qrActionsWithoutParameters();

// The widget's actions filed by action type; no value when the widget-actions
// column is absent or does not decode. An undecodable parameter tree gives
// empty parameter maps; actions without a known action type are dropped; a
// later action with the same key and type replaces the earlier one. Never
// fails.
std::optional<WidgetActionsResult> buildWidgetActionsFromRow(
    const QrCodeQueryRow& row, const std::optional<std::string>& excludeActionKey = std::nullopt);

// The parameter map of one action from its root parameter nodes: content
// maps for "update_qr_content" and "edit_qr_content", style maps for
// "update_qr_style" and "edit_qr_style", the export map for "export_qr", and
// an empty map for any other key.
std::map<std::string, AnyCodableValue> transformParameterTree(const std::vector<ParameterNode>& nodes,
                                                              std::string_view actionKey);

}  // namespace velk
