// AI writer: the dispatch names the SQL text and the mapper for the widget
// state the action leads to and the action key.

#include <stdexcept>

#include <velk/features/ai_writer.hpp>

#include "demo_host.hpp"

namespace {

std::string answerAiWriter(demo::Database& db, const std::vector<std::string>& args) {
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<velk::AiWriterWidgetState>(args[0]);
  const auto action = velk::fromRawValue<velk::AiWriterActionKey>(args[1]);
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");

  const velk::AiWriterSQLBinding& binding = velk::getAiWriterSQLQueryAndMapper(*state, *action);
  const auto row = velk::decode<velk::AiWriterQueryRow>(db.singleRow(binding.query, args[2]));
  return demo::respond(binding.mapper(row));
}

const bool registered = demo::registerRoad({
    .feature = "ai_writer",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID",
    .defaultArguments = {"writer_preview_with_content", "writer_proofread", "message-1"},
    .answer = answerAiWriter,
});

}  // namespace
