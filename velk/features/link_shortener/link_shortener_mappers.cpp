/*
 * Turns one database row into the initiate response: the row's state is checked, the builders make
 * the project and the widget from the row, and the two are put together with the reported action.
 * The public overload forwards to the one in detail with the initiate key.
 */
#include <velk/features/link_shortener/link_shortener_mappers.hpp>

#include <velk/features/link_shortener/link_shortener_builders.hpp>

namespace velk {

namespace detail {

LinkShortenerInitiateResponse mapToLinkShortenerInitiateResponse(const LinkShortenerQueryRow& row,
                                                                 LinkShortenerActionKey reports) {
  constexpr auto expected = LinkShortenerWidgetState::linkShortenerNoContent;
  // This check runs before any builder, so a row in another state fails here without its JSON
  // columns being parsed.
  if (row.widgetStateKey != expected) {
    throw LinkShortenerMapperError::unexpectedWidgetState("widget_state_key: expected " +
                                                          std::string(rawValue(expected)) + ", got " +
                                                          std::string(rawValue(row.widgetStateKey)));
  }
  LinkShortenerMappedData mapped = buildLinkShortenerInitiateMappedData(row);
  const auto widgetActions = buildLinkShortenerWidgetActionsFromRow(row);
  auto project = buildLinkShortenerProject(row, mapped.widgetKey, mapped.content);
  // The optional is tested before its core member is reached. Because the test follows the
  // project's construction, an error thrown by one of the builders above surfaces ahead of missing
  // core actions.
  if (!widgetActions || !widgetActions->core) {
    throw LinkShortenerMapperError::missingRequiredField(std::string(rawValue(reports)) +
                                                         " requires core widget actions but none were found");
  }
  auto widget = buildLinkShortenerTypedWidget<LinkShortenerNoContentCoreActions, EmptyCodable>(row, widgetActions);
  // The argument reports changes only this text and the error text above; the expected state and
  // the widget's types stay fixed.
  LinkShortenerInitiateResponse response{
      .actionPerformed =
          ActionPerformed{std::string(rawValue(reports)), std::string(LinkShortenerConstants::featureKey)},
      .project = std::move(project),
      .widgets = {},
  };
  response.widgets.emplace(std::string(LinkShortenerConstants::defaultWidgetKey), std::move(widget));
  return response;
}

}  // namespace detail

LinkShortenerInitiateResponse mapToLinkShortenerInitiateResponse(const LinkShortenerQueryRow& row) {
  return detail::mapToLinkShortenerInitiateResponse(row, LinkShortenerActionKey::linkShortenerInitiate);
}

}  // namespace velk
