/*
 * Turns one query row into parts of the initiate response: the stored parameter text becomes a
 * map, the map becomes typed content, and the content is wrapped in a project with one message.
 * The row's widget key is only checked; the enum value is what travels on.
 */
#include <velk/features/link_shortener/link_shortener_builders.hpp>

namespace velk {

std::map<std::string, std::string> linkShortenerParseParametersJson(const std::optional<std::string>& parametersJson) {
  if (!parametersJson) return {};
  // Unreadable text ends as an empty map, so the content built from it has no destination, empty
  // domain and alias, and advanced false.
  return readMessageParameterList(*parametersJson, NullParameterValue::isSkippedWhenMissingToo)
      .value_or(std::map<std::string, std::string>{});
}

LinkShortenerMappedData buildLinkShortenerInitiateMappedData(const LinkShortenerQueryRow& row) {
  const auto pairs = linkShortenerParseParametersJson(row.parametersJson);
  if (!row.widgetKey.empty() && row.widgetKey != rawValue(LinkShortenerWidgetKey::linkShortener)) {
    throw LinkShortenerMapperError::invalidFieldType("widget_key: unrecognized value '" + row.widgetKey + "'");
  }
  // Keeps a missing key apart from a stored empty text. Destination preserves that difference,
  // while domain and alias turn both into "".
  auto valueOf = [&pairs](const char* key) -> std::optional<std::string> {
    if (auto found = pairs.find(key); found != pairs.end()) return found->second;
    return std::nullopt;
  };
  // An absent "advanced" compares unequal to "true" and gives false, as do "True" and "1".
  return LinkShortenerMappedData{
      .content =
          LinkShortenerInitiateContent{
              .destination = valueOf("destination"),
              .domain = valueOf("domain").value_or(""),
              .alias = valueOf("alias").value_or(""),
              .advanced = valueOf("advanced") == "true",
          },
      .widgetKey = LinkShortenerWidgetKey::linkShortener,
  };
}

Project<LinkShortenerInitiateContent> buildLinkShortenerProject(const LinkShortenerQueryRow& row,
                                                                LinkShortenerWidgetKey widgetKey,
                                                                const LinkShortenerInitiateContent& content) {
  return projectWithOneMessage(row, rawValue(widgetKey), content);
}

}  // namespace velk
