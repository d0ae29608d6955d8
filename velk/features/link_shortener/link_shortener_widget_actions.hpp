#pragma once

// The assembly of a link shortener widget's actions from the row's
// widget-actions and parameter-tree JSON columns: each action with its
// parameters as node maps, shaped so that, written as JSON, they decode into
// the action's parameter record (LinkShortenerUpdateParameters and its kin).

#include <map>
#include <optional>
#include <string>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/features/link_shortener/link_shortener_query_row.hpp>

namespace velk {

// One action ready to be written into the widget: its feature key and one
// node map per root parameter, by the root's key.
struct LinkShortenerAssembledAction {
  std::string featureKey;
  std::map<std::string, AnyCodableValue> parameters;
  bool operator==(const LinkShortenerAssembledAction&) const = default;
};

// A widget's actions by action key, filed by action type; a map is absent
// when it has no action.
using LinkShortenerWidgetActionsResult = WidgetActionMaps<LinkShortenerAssembledAction>;

// The widget's actions; no value when the widget-actions column is absent
// or does not decode. An undecodable parameter tree gives empty parameter
// maps; the action whose key equals `excludeActionKey` exactly and actions
// without a known type are left out; a later action with the same key and
// type replaces the earlier one. Never fails.
//
// A node map holds "key", "type", "display_name" (the key when the node has
// no label), "required", "value" and "values" (the children's maps, only
// when it has children); no icon. The stored value text is given the JSON
// kind the node's type reads, since the type chooses the record that reads
// the node: a "boolean" node's "true" or "false" becomes a JSON Boolean, an
// "integer" (or "number") node's decimal integer text a JSON integer, and
// any other text of those types leaves "value" out; the values of all other
// types stay texts.
std::optional<LinkShortenerWidgetActionsResult> buildLinkShortenerWidgetActionsFromRow(
    const LinkShortenerQueryRow& row, const std::optional<std::string>& excludeActionKey = std::nullopt);

}  // namespace velk
