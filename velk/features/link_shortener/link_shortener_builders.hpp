#pragma once

// The pieces of the link shortener's initiate response that the mapper
// assembles from one query row: the content read from the message's stored
// configuration with the checked widget key, the project with its thread
// and single message, and the typed widget.

#include <map>
#include <optional>
#include <string>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/link_shortener/link_shortener_constants.hpp>
#include <velk/features/link_shortener/link_shortener_content.hpp>
#include <velk/features/link_shortener/link_shortener_query_row.hpp>
#include <velk/features/link_shortener/link_shortener_widget_actions.hpp>

namespace velk {

struct LinkShortenerMappedData {
  LinkShortenerInitiateContent content;
  LinkShortenerWidgetKey widgetKey = LinkShortenerWidgetKey::linkShortener;
  bool operator==(const LinkShortenerMappedData&) const = default;
};

// The message's configuration pairs by key: a pair whose value is missing
// or null is skipped, a later value replaces an earlier one, and an absent
// or unreadable text gives the empty map. Never fails.
std::map<std::string, std::string> linkShortenerParseParametersJson(const std::optional<std::string>& parametersJson);

// The content from the configuration pairs ("destination" or absent,
// "domain" and "alias" or "", "advanced" true exactly for the text "true"),
// after the widget-key check: an empty key or "link_shortener" passes, any
// other text throws LinkShortenerMapperError::invalidFieldType.
LinkShortenerMappedData buildLinkShortenerInitiateMappedData(const LinkShortenerQueryRow& row);

// The project with its thread and one message carrying the content, every
// timestamp set from the row; the message's widget key is the given key's
// raw value, not the row's.
Project<LinkShortenerInitiateContent> buildLinkShortenerProject(const LinkShortenerQueryRow& row,
                                                                LinkShortenerWidgetKey widgetKey,
                                                                const LinkShortenerInitiateContent& content);

// The widget over the given action-set types, made by writing the assembled
// actions as widget JSON ("state" the row's state, "message_id" the row's
// message id) and decoding that. A set that lacks an action it requires, or
// an action whose parameters do not fit its record, fails with the JSON
// reader's DecodingError.
template <class CoreActions, class FollowUpActions>
Widget<CoreActions, FollowUpActions> buildLinkShortenerTypedWidget(
    const LinkShortenerQueryRow& row, const std::optional<LinkShortenerWidgetActionsResult>& widgetActions) {
  return decodeWidgetFromPayload<Widget<CoreActions, FollowUpActions>>(rawValue(row.widgetStateKey), row.messageId,
                                                                       widgetActions);
}

}  // namespace velk
