// Prompt bar and AI chat: the library has no dispatch for this feature; the
// host keeps its own table from the action key to the action's query text
// and mapper. The widget state names the state in which the answer is read:
// the fixed state of export, play and initiate, and the message's own
// stored state for the others. "prompt_bar_user_text" is the user's own
// message, shown without widgets.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <velk/features/prompt_bar.hpp>

#include "demo_host.hpp"

namespace {

using velk::PromptBarWidgetState;

struct PromptBarEntry {
  std::string_view action;
  const std::string& (*sql)();
  std::string (*answer)(const velk::PromptBarQueryRow&);
};

template <auto Mapper>
std::string encoded(const velk::PromptBarQueryRow& row) {
  return demo::respond(Mapper(row));
}

const std::vector<PromptBarEntry>& promptBarEntries() {
  static const std::vector<PromptBarEntry> entries = {
      {"ai_chat_export", velk::AiChatExportQuery::sql, encoded<velk::mapToAiChatExportResponse>},
      {"ai_chat_play", velk::AiChatPlayQuery::sql, encoded<velk::mapToAiChatPlayResponse>},
      {"ai_chat_initiate", velk::AiChatInitiateQuery::sql, encoded<velk::mapToAiChatInitiateResponse>},
      {"prompt_bar_select_option", velk::PromptBarSelectOptionQuery::sql,
       encoded<velk::mapToPromptBarSelectOptionResponse>},
      {"prompt_bar_stop", velk::PromptBarStopQuery::sql, encoded<velk::mapToPromptBarStopResponse>},
      {"prompt_bar_update_model", velk::PromptBarUpdateModelQuery::sql,
       encoded<velk::mapToPromptBarUpdateModelResponse>},
      {"prompt_bar_user_message", velk::PromptBarUserMessageQuery::sql,
       encoded<velk::mapToPromptBarUserMessageResponse>},
  };
  return entries;
}

void requireState(PromptBarWidgetState expected, PromptBarWidgetState found) {
  if (expected != found) {
    throw std::invalid_argument("the answer is read in " + std::string(velk::rawValue(found)) + ", not " +
                                std::string(velk::rawValue(expected)));
  }
}

std::string answerPromptBar(demo::Database& db, const std::vector<std::string>& args) {
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<PromptBarWidgetState>(args[0]);
  if (!state) throw std::invalid_argument("unknown widget state " + args[0]);

  if (args[1] == "prompt_bar_user_text") {
    const auto row =
        velk::decode<velk::PromptBarUserTextRow>(db.singleRow(velk::PromptBarUserTextQuery::sql(), args[2]));
    requireState(*state, row.widgetStateKey);
    return demo::respond(velk::mapToPromptBarUserTextResponse(row));
  }
  for (const PromptBarEntry& entry : promptBarEntries()) {
    if (entry.action != args[1]) continue;
    const auto row = velk::decode<velk::PromptBarQueryRow>(db.singleRow(entry.sql(), args[2]));
    requireState(*state, row.widgetStateKey);
    return entry.answer(row);
  }
  throw std::invalid_argument("no local answer for " + args[1]);
}

const bool registered = demo::registerRoad({
    .feature = "prompt_bar",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID (ACTION_KEY prompt_bar_user_text: the user's own message)",
    .defaultArguments = {"prompt_bar_ai_message", "ai_chat_export", "message-1"},
    .answer = answerPromptBar,
});

}  // namespace
