// Scan code: the dispatch names the SQL text and the mapper for the widget
// state the action leads to and the action key.

#include <stdexcept>

#include <velk/features/scan_code.hpp>

#include "demo_host.hpp"

namespace {

std::string answerScanCode(demo::Database& db, const std::vector<std::string>& args) {
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<velk::ScanCodeWidgetState>(args[0]);
  const auto action = velk::fromRawValue<velk::ScanCodeActionKey>(args[1]);
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");

  const velk::ScanCodeSQLBinding& binding = velk::getScanCodeSQLQueryAndMapper(*state, *action);
  const auto row = velk::decode<velk::ScanCodeQueryRow>(db.singleRow(binding.query, args[2]));
  return demo::respond(binding.mapper(row));
}

const bool registered = demo::registerRoad({
    .feature = "scan_code",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID",
    .defaultArguments = {"code_result", "store_scanned_code", "scan-message-2"},
    .answer = answerScanCode,
});

}  // namespace
