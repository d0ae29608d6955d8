// The writer keyboard: the dispatch names the SQL text and the mapper for the
// widget state of the answer and the action key.

#include <stdexcept>

#include <velk/features/writer_keyboard.hpp>

#include "demo_host.hpp"

namespace {

std::string answerWriterKeyboard(demo::Database& db, const std::vector<std::string>& args) {
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<velk::WriterKeyboardWidgetState>(args[0]);
  const auto action = velk::fromRawValue<velk::WriterKeyboardActionKey>(args[1]);
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");

  const velk::WriterKeyboardSQLBinding binding = velk::getWriterKeyboardSQLQueryAndMapper(*state, *action);
  const auto row = velk::decode<velk::WriterKeyboardQueryRow>(db.singleRow(binding.query, args[2]));
  return demo::respond(binding.mapper(row));
}

const bool registered = demo::registerRoad({
    .feature = "writer_keyboard",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID",
    .defaultArguments = {"writer_keyboard_settings", "writer_keyboard_setting_update", "keyboard-settings"},
    .answer = answerWriterKeyboard,
});

}  // namespace
