#pragma once

// The assembly of a scan-code widget's actions from the row's widget-actions
// and parameter-tree JSON columns: each action with its parameters map,
// shaped so that, written as JSON, it decodes into the action's widget
// parameter record.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/features/scan_code/scan_code_query_row.hpp>

namespace velk {

// One action ready to be written into the widget. The parameter values are
// texts, lists of texts, lists of {"content": text} objects and maps of
// lists of texts.
struct ScanCodeAssembledAction {
  std::string featureKey;
  std::map<std::string, AnyCodableValue> parameters;
  bool operator==(const ScanCodeAssembledAction&) const = default;
};

// A widget's actions by action key; a map is absent, never empty, when it
// has no action.
using ScanCodeWidgetActionsResult = WidgetActionMaps<ScanCodeAssembledAction>;

// A JSON text column read as T; no value when the column is absent or its
// text is not valid UTF-8 or does not decode as T. The error is dropped.
template <class T>
std::optional<T> parseScanCodeJsonColumn(const std::optional<std::string>& json) {
  return decodeJsonColumn<T>(json);
}

// The widget's actions filed by action type; no value when the
// widget-actions column is absent or does not decode as a list of raw
// widget actions (one bad action or link drops the list). An absent or
// undecodable parameter tree gives empty parameter maps; actions without a
// known type, and the excluded key (exact text), are left out; a later
// action with the same key and type replaces the earlier one. Never fails.
std::optional<ScanCodeWidgetActionsResult> buildScanCodeWidgetActionsFromRow(
    const ScanCodeQueryRow& row, const std::optional<std::string>& excludeActionKey = std::nullopt);

// The parameters map of one action from its top-level parameter nodes:
//  - "reveal_code_content", "initiate_scan_code" and any unknown key: {};
//  - "store_scanned_code" and "scan_new_code": a "scanned_items" root gives
//    "scanned_items" → one {"content": child text} per child, in order (the
//    empty list when it has none); any other root with children gives
//    root key → {"values": [child texts]};
//  - "export_code": every root with children gives root key → {"values":
//    [child texts]}, "scanned_items" included.
// A child's text is its value when it has one (the empty text counts),
// else its key. Roots without children add nothing (but "scanned_items" of
// the scan actions); a later root with the same key replaces the earlier.
std::map<std::string, AnyCodableValue> transformScanCodeParameterTree(const std::vector<ParameterNode>& nodes,
                                                                      std::string_view actionKey);

}  // namespace velk
