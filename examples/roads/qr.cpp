// QR codes: the dispatch names the SQL text and the mapper for the widget
// state in which the action's response is shown and the action key.

#include <stdexcept>

#include <velk/features/qr.hpp>

#include "demo_host.hpp"

namespace {

std::string answerQr(demo::Database& db, const std::vector<std::string>& args) {
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<velk::QRCodeWidgetState>(args[0]);
  const auto action = velk::fromRawValue<velk::QRActionKey>(args[1]);
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");

  const velk::SQLBinding& binding = velk::getSQLQueryAndMapper(*state, *action);
  const auto row = velk::decode<velk::QrCodeQueryRow>(db.singleRow(binding.query, args[2]));
  return demo::respond(binding.mapper(row));
}

const bool registered = demo::registerRoad({
    .feature = "qr",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID",
    .defaultArguments = {"qr_code_preview_with_content", "update_qr_content", "message-1"},
    .answer = answerQr,
});

}  // namespace
