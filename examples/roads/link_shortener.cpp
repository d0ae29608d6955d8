// The link shortener: the dispatch names the SQL text and the mapper for the
// widget state and the action key; only the initiate action on a widget
// without content is answered on the device.

#include <stdexcept>

#include <velk/features/link_shortener.hpp>

#include "demo_host.hpp"

namespace {

std::string answerLinkShortener(demo::Database& db, const std::vector<std::string>& args) {
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<velk::LinkShortenerWidgetState>(args[0]);
  const auto action = velk::fromRawValue<velk::LinkShortenerActionKey>(args[1]);
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");

  const velk::LinkShortenerSQLBinding& binding = velk::getLinkShortenerSQLQueryAndMapper(*state, *action);
  const auto row = velk::decode<velk::LinkShortenerQueryRow>(db.singleRow(binding.query, args[2]));
  return demo::respond(binding.mapper(row));
}

const bool registered = demo::registerRoad({
    .feature = "link_shortener",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID",
    .defaultArguments = {"link_shortener_no_content", "link_shortener_initiate", "link-message-1"},
    .answer = answerLinkShortener,
});

}  // namespace
