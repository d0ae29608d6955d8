// The prompt bar's query texts: which are equal, how each begins and ends,
// and what the builder's arguments change.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <velk/features/prompt_bar/prompt_bar_local_queries.hpp>

#include "support/text_copies.hpp"

namespace velk {
namespace {

// The size check comes first because the subtraction is unsigned: with a shorter text it would
// wrap to a huge position and substr would throw.
bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Overlapping matches count, because the search resumes one character after the last hit: "aa"
// occurs twice in "aaa".
std::size_t count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PromptBarQueryTexts, EqualTextsEndsAndTheEnginesSection) {
  EXPECT_EQ(AiChatExportQuery::sql(), AiChatPlayQuery::sql());
  EXPECT_EQ(PromptBarSelectOptionQuery::sql(), PromptBarStopQuery::sql());
  EXPECT_EQ(PromptBarSelectOptionQuery::sql(), PromptBarUserMessageQuery::sql());
  EXPECT_NE(AiChatExportQuery::sql(), AiChatInitiateQuery::sql());

  // sql is a reference, so the table copies no text. filter is the line that picks the widget
  // state, and engines tells whether the text must mention the engine list.
  struct Text {
    const char* name;
    const std::string& sql;
    const char* filter;
    bool engines;
  } texts[] = {
      {"export", AiChatExportQuery::sql(), "\n    WHERE ws.state_key = 'prompt_bar_ai_message'\n", false},
      {"initiate", AiChatInitiateQuery::sql(), "\n    WHERE ws.state_key = 'prompt_bar_user_message'\n", false},
      {"stop", PromptBarStopQuery::sql(), "\n    WHERE ws.state_key = md.widget_state_key\n", false},
      {"update model", PromptBarUpdateModelQuery::sql(), "\n    WHERE ws.state_key = md.widget_state_key\n", true},
  };
  for (const Text& t : texts) {
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(t.sql.starts_with("WITH RECURSIVE message_data AS (\n"));
    EXPECT_TRUE(endsWith(t.sql, "\nLEFT JOIN widget_state wst ON true;"));
    // The filter starts and ends with a newline, so it matches only as a whole line.
    EXPECT_NE(t.sql.find(t.filter), std::string::npos);
    EXPECT_EQ(t.sql.find("global_engines") != std::string::npos, t.engines);
    EXPECT_EQ(t.sql.find("engines_json") != std::string::npos, t.engines);
    // The message id is the one parameter, bound twice as ?1.
    EXPECT_EQ(count(t.sql, "?1"), 2u);
    // Counting bare question marks as well rules out other placeholders: there are two in total,
    // and both are ?1.
    EXPECT_EQ(count(t.sql, "?"), 2u);
    EXPECT_NE(t.sql.find("\n-- ENG-49571: keep a stored icon, and use an empty icon when the column is null.\n"),
              std::string::npos);
  }
  // The engine list enters the text at two places: as the last selected column before FROM, and as
  // a table expression of its own right after the one that ends with mp4.
  EXPECT_NE(PromptBarUpdateModelQuery::sql().find(
                "    (SELECT ctype FROM content_type) AS content_type,\n"
                "    (SELECT engines_json FROM global_engines) AS engines_json\nFROM message_data md"),
            std::string::npos);
  EXPECT_NE(PromptBarUpdateModelQuery::sql().find("    UNION ALL SELECT 'mp4'  WHERE (SELECT ctype FROM "
                                                  "content_type) = 'video'\n),\nglobal_engines AS (\n"),
            std::string::npos);

  EXPECT_TRUE(PromptBarUserTextQuery::sql().starts_with("WITH message_data AS (\n"));
  EXPECT_TRUE(endsWith(PromptBarUserTextQuery::sql(), "\nCROSS JOIN project_data AS pd;"));
  EXPECT_TRUE(MessagePartsQuery::sql().starts_with("WITH message_data AS (\n"));
  EXPECT_TRUE(endsWith(MessagePartsQuery::sql(), "\nLEFT JOIN ai_data aid ON true;"));
}

TEST(PromptBarQueryTexts, TheRecursiveStepBoundsItsDepth) {
  const std::string& sql = PromptBarStopQuery::sql();
  // Depth starts at 0 and grows by one per step, and a row is extended only while its depth is
  // below the number of parameter rows. A chain of 3 rows without a cycle has depths 0, 1 and 2,
  // so a bound of 3 cuts nothing; on a cycle the bound ends the recursion.
  EXPECT_NE(sql.find("           p.field_order, p.icon_file_id, 0 AS depth\n"), std::string::npos);
  EXPECT_NE(sql.find("           c.field_order, c.icon_file_id, pt.depth + 1\n"
                     "    FROM kiv_velk_core_parameters c\n"
                     "    JOIN param_tree pt ON c.parent_id = pt.id\n"
                     "    WHERE pt.depth < (SELECT count(*) FROM kiv_velk_core_parameters)\n),\n"),
            std::string::npos);
}

// With no state given, the filter compares with the message's own widget_state_key, as in the stop
// text; with a state, its key is written into the filter.
TEST(PromptBarQueryTexts, TheBuilderChangesOnlyWhatItsArgumentsName) {
  const std::string core = detail::buildPromptBarQuerySQL(ModuleSchema::kivVelkCore, std::nullopt, false);
  EXPECT_EQ(core, PromptBarStopQuery::sql());
  EXPECT_EQ(detail::buildPromptBarQuerySQL(ModuleSchema::kivVelkCore, PromptBarWidgetState::promptBarAiMessage, false),
            AiChatExportQuery::sql());

  for (auto [state, filter] :
       {std::pair{PromptBarWidgetState::promptBarAiOptions, "    WHERE ws.state_key = 'prompt_bar_ai_options'\n"},
        std::pair{PromptBarWidgetState::promptBarWildCardFeatureState,
                  "    WHERE ws.state_key = 'prompt_bar_wild_card_feature_state'\n"}}) {
    EXPECT_NE(detail::buildPromptBarQuerySQL(ModuleSchema::kivVelkCore, state, false).find(filter), std::string::npos);
  }

  // Another schema: every core table name takes its prefix, nothing else
  // changes, and the agent chat tables stay unprefixed.
  const std::string tools = detail::buildPromptBarQuerySQL(ModuleSchema::tools, std::nullopt, true);
  EXPECT_EQ(tools.find("kiv_velk_core"), std::string::npos);
  EXPECT_NE(tools.find("FROM tools_messages m\n"), std::string::npos);
  EXPECT_NE(tools.find("FROM tools_feature_engine\n"), std::string::npos);
  EXPECT_NE(tools.find("FROM agent_ai_messages ai\n"), std::string::npos);
  // Putting the core prefix back must give the update-model text exactly, which shows that the
  // prefix is the one difference. The 6 is the length of tools_, and searching on from at + 1
  // works because the inserted prefix does not contain tools_.
  std::string back = tools;
  for (auto at = back.find("tools_"); at != std::string::npos; at = back.find("tools_", at + 1)) {
    back.replace(at, 6, "kiv_velk_core_");
  }
  EXPECT_EQ(back, PromptBarUpdateModelQuery::sql());
}

TEST(PromptBarQueryTexts, ManyFirstReadersGetOneText) {
  // The vector has its full size before the threads start, and each thread writes its own element,
  // so no lock is needed.
  std::vector<const std::string*> seen(8);
  std::vector<std::thread> readers;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    readers.emplace_back([&seen, i] { seen[i] = &PromptBarSelectOptionQuery::sql(); });
  }
  for (auto& t : readers) t.join();
  // Addresses are compared, not contents: a second, equal copy of the text would fail here.
  for (const std::string* text : seen) EXPECT_EQ(text, seen.front());
}

// The text is byte for byte its copy in tests/fixtures/ (rewritten by
// velk_text_fixtures after a deliberate change).
TEST(PromptBarStopQuery, TextByteForByte) {
  EXPECT_EQ(testing::textCopyDifference(PromptBarStopQuery::sql(), "prompt_bar/stop_query.sql"), "");
}

}  // namespace
}  // namespace velk
