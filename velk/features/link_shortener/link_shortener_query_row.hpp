#pragma once

// The result row of the link shortener's query text, and the widget-action
// records that its widget-actions JSON column holds.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/key_list.hpp>
#include <velk/features/link_shortener/link_shortener_vocabulary.hpp>
#include <velk/features/link_shortener/param_nodes.hpp>

namespace velk {

// One result row of the query, keyed by column name. Ids and timestamps are
// the texts the database holds; the three *_json columns stay text until the
// builders read them.
// A NULL "widget_key" reads as the empty key, which the builders take as
// the feature's own; a missing one fails.
struct LinkShortenerQueryRow {
  std::string projectId;
  std::string projectCreatedAt;
  std::string projectUpdatedAt;
  std::string threadId;
  std::string threadCreatedAt;
  std::string threadUpdatedAt;
  std::string messageId;
  std::string messageCreatedAt;
  std::string messageUpdatedAt;
  std::string widgetKey;
  std::string linkShortenerMessageId;
  std::optional<std::string> linkId;
  std::optional<std::string> parametersJson;
  LinkShortenerWidgetState widgetStateKey = LinkShortenerWidgetState::linkShortenerNoContent;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
  bool operator==(const LinkShortenerQueryRow&) const = default;
};
VELK_CODABLE(LinkShortenerQueryRow);
VELK_DECLARE_KEY_LIST(LinkShortenerQueryRow);

// Whether a widget action is a core or a follow-up action.
enum class LinkShortenerActionType { core, followUp };
constexpr auto velkEnumTable(LinkShortenerActionType) {
  return makeEnumTable<LinkShortenerActionType>(
      "LinkShortenerActionType",
      {{LinkShortenerActionType::core, "CORE"}, {LinkShortenerActionType::followUp, "FOLLOW_UP"}});
}

// One widget action as stored. An "action_type" that is missing, null, not a
// string or none of "CORE" and "FOLLOW_UP" reads as absent; the builder
// drops such an action. "param_links" null is absent.
using LinkShortenerRawWidgetAction = BasicRawWidgetAction<LinkShortenerActionType, LinkShortenerActionParamLink>;
VELK_CODABLE(LinkShortenerRawWidgetAction);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkShortenerActionType);
