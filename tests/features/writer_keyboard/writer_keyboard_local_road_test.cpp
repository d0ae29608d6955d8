// The writer keyboard's local road end to end on a real SQLite database:
// fixture rows → SQL text from the dispatch → result row → mapper →
// response, compared with the response the back end would send.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velk/features/writer_keyboard/writer_keyboard_local_queries.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using testing::expectSameJson;
using testing::TestDatabase;
using State = WriterKeyboardWidgetState;
using Key = WriterKeyboardActionKey;

class WriterKeyboardLocalRoad : public ::testing::Test {
 protected:
  WriterKeyboardLocalRoad() {
    db.loadFixture("writer_keyboard/widget.sql");
    db.loadFixture("writer_keyboard/messages.sql");
  }

  WriterKeyboardQueryRow rowFor(State state, Key action, std::string_view messageId) {
    return db.queryRow<WriterKeyboardQueryRow>(getWriterKeyboardSQLQueryAndMapper(state, action).query, messageId);
  }

  std::string answer(State state, Key action, std::string_view messageId) {
    auto binding = getWriterKeyboardSQLQueryAndMapper(state, action);
    return encode(binding.mapper(db.queryRow<WriterKeyboardQueryRow>(binding.query, messageId)));
  }

  TestDatabase db;
};

TEST_F(WriterKeyboardLocalRoad, EveryBindingAnswersAsTheBackEnd) {
  struct Case {
    State state;
    Key action;
    const char* messageId;
    const char* expected;
  };
  const Case cases[] = {
      {State::writerKeyboardOnboarding, Key::writerKeyboardOnboarding, "msg-onboarding", "onboarding_response.json"},
      {State::writerKeyboardSettings, Key::writerKeyboardLoadSettings, "msg-settings", "load_settings_response.json"},
      {State::writerKeyboardCompose, Key::writerKeyboardInitiate, "msg-compose", "initiate_response.json"},
      {State::writerKeyboardCompose, Key::writerKeyboardTextRegenerate, "msg-compose", "text_regenerate_response.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // The expected answer is assembled as a JSON value, which keeps no member
    // order; the records' key order is checked where they are coded.
    expectSameJson(answer(c.state, c.action, c.messageId),
                   testing::readFixture(std::string("writer_keyboard/") + c.expected), testing::JsonOrder::unordered);
  }
}

TEST_F(WriterKeyboardLocalRoad, LoadAndUpdateDifferOnlyInTheActionPerformed) {
  const auto row = rowFor(State::writerKeyboardSettings, Key::writerKeyboardSettingUpdate, "msg-settings");
  EXPECT_EQ(row, rowFor(State::writerKeyboardSettings, Key::writerKeyboardLoadSettings, "msg-settings"));
  auto load = mapToWriterKeyboardLoadSettingsResponse(row);
  auto update = mapToWriterKeyboardSettingUpdateResponse(row);
  EXPECT_EQ(update.actionPerformed.key, "writer_keyboard_setting_update");
  EXPECT_EQ(load.actionPerformed.key, "writer_keyboard_load_settings");
  update.actionPerformed = load.actionPerformed;
  EXPECT_EQ(update, load);
  EXPECT_EQ(
      buildWriterKeyboardSettingsResponse(row, WriterKeyboardSettingsResponseAction::settingUpdate).actionPerformed.key,
      "writer_keyboard_setting_update");
  // The binding's response encodes as the response itself.
  EXPECT_EQ(answer(State::writerKeyboardSettings, Key::writerKeyboardSettingUpdate, "msg-settings"),
            encode(mapToWriterKeyboardSettingUpdateResponse(row)));
}

TEST_F(WriterKeyboardLocalRoad, TheRowCarriesWhatTheQueryFound) {
  const auto onboarding = rowFor(State::writerKeyboardOnboarding, Key::writerKeyboardOnboarding, "msg-onboarding");
  // No stored values: the empty array, never NULL.
  EXPECT_EQ(onboarding.parametersJson, "[]");
  EXPECT_EQ(onboarding.widgetStateKey, State::writerKeyboardOnboarding);
  EXPECT_EQ(
      parseWriterKeyboardLanguages(onboarding.languagesJson),
      (std::vector<RawKeyboardSupportedLanguage>{{"en", "en-US", "English", "English"}, {"de", "", "German", {}}}));
  // The compose texts select no languages.
  EXPECT_EQ(rowFor(State::writerKeyboardCompose, Key::writerKeyboardInitiate, "msg-compose").languagesJson,
            std::nullopt);

  // Parents come before children, and within a depth a missing field order
  // comes last.
  std::vector<std::pair<std::string, std::int64_t>> order;
  for (const auto& node : parseWriterKeyboardFlatParamNodes(
           rowFor(State::writerKeyboardCompose, Key::writerKeyboardInitiate, "msg-compose").paramTreeJson)) {
    order.emplace_back(node.id, node.depth);
  }
  EXPECT_EQ(order, (std::vector<std::pair<std::string, std::int64_t>>{{"p-language", 0},
                                                                      {"p-layout", 0},
                                                                      {"p-regen", 0},
                                                                      {"p-user-text", 0},
                                                                      {"p-qwerty", 1},
                                                                      {"p-rewrite", 1},
                                                                      {"p-azerty", 1},
                                                                      {"p-proofread", 1},
                                                                      {"p-dvorak", 1},
                                                                      {"p-reply", 1}}));
}

TEST_F(WriterKeyboardLocalRoad, MissingRowsAndStates) {
  const std::string sql = WriterKeyboardOnboardingQuery::sql();
  EXPECT_TRUE(db.queryJsonRows(sql, "msg-unknown").empty());
  // A message whose thread is gone gives no row.
  db.exec(
      "INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, created_at, updated_at) "
      "VALUES ('msg-orphan', 'thread-gone', 'writer_keyboard', 'widget-wk', 'c', 'u');");
  EXPECT_TRUE(db.queryJsonRows(sql, "msg-orphan").empty());

  // A widget without a row for the state: no state, no tree, no actions.
  db.exec("DELETE FROM kiv_velk_core_widget_states WHERE state_key = 'writer_keyboard_onboarding';");
  const auto row = db.queryRow<WriterKeyboardQueryRow>(sql, "msg-onboarding");
  EXPECT_EQ(row.widgetStateKey, std::nullopt);
  EXPECT_EQ(row.paramTreeJson, "[]");
  EXPECT_EQ(row.widgetActionsJson, "[]");
  auto binding = getWriterKeyboardSQLQueryAndMapper(State::writerKeyboardOnboarding, Key::writerKeyboardOnboarding);
  try {
    binding.mapper(row);
    ADD_FAILURE() << "mapped a row without a state";
  } catch (const WriterKeyboardMapperError& e) {
    EXPECT_EQ(e, WriterKeyboardMapperError::unexpectedWidgetState("Expected writer_keyboard_onboarding, got nil"));
  }
}

TEST_F(WriterKeyboardLocalRoad, ParameterCyclesEnd) {
  // A self-parented row and a two-node cycle, both below roots of the
  // settings action; the forest of the fixture is read as before.
  const auto before = rowFor(State::writerKeyboardSettings, Key::writerKeyboardSettingUpdate, "msg-settings");
  db.exec(R"SQL(
    INSERT INTO kiv_velk_core_parameters (id, key, type, parent_id, field_order) VALUES
        ('p-self', 'self', 'group', 'p-self', 30),
        ('p-a', 'a', 'group', 'p-b', 31),
        ('p-b', 'b', 'group', 'p-a', 1);
    INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, is_active) VALUES
        ('ap-self', 'fa-update', 'p-self', 0, 1),
        ('ap-a', 'fa-update', 'p-a', 0, 1);
  )SQL");
  const auto after = rowFor(State::writerKeyboardSettings, Key::writerKeyboardSettingUpdate, "msg-settings");
  auto nodes = parseWriterKeyboardFlatParamNodes(after.paramTreeJson);
  // The cycles' rows repeat, one depth deeper each round, up to the bound:
  // the table's row count.
  const auto rows =
      static_cast<std::int64_t>(db.queryJsonRows("SELECT id FROM kiv_velk_core_parameters WHERE ?1 = ?1", "").size());
  std::set<std::pair<std::string, std::int64_t>> added;
  for (const auto& n : nodes) {
    if (n.id == "p-self" || n.id == "p-a" || n.id == "p-b") added.emplace(n.id, n.depth);
  }
  EXPECT_TRUE(added.contains({"p-self", 0}) && added.contains({"p-self", rows}) &&
              !added.contains({"p-self", rows + 1}));
  EXPECT_TRUE(added.contains({"p-a", 0}) && added.contains({"p-b", 1}) && added.contains({"p-a", 2}));
  auto forest = parseWriterKeyboardFlatParamNodes(before.paramTreeJson);
  std::erase_if(nodes, [](const FlatParamNode& n) { return n.id == "p-self" || n.id == "p-a" || n.id == "p-b"; });
  EXPECT_EQ(nodes, forest);
  // The builders read roots and direct children only, so they end as well.
  EXPECT_EQ(mapToWriterKeyboardSettingUpdateResponse(after).project.thread->messages.at(0).content,
            mapToWriterKeyboardSettingUpdateResponse(before).project.thread->messages.at(0).content);
}

// Every pair of the table and every other pair through the dispatch:
// LocalRoadTables.EveryPairResolvesAndEveryOtherPairFails.
TEST(WriterKeyboardDispatch, PairsShareTextsAndAnOtherPairIsNamed) {
  using S = State;
  using A = Key;
  EXPECT_EQ(WriterKeyboardLoadSettingsQuery::sql(), WriterKeyboardSettingUpdateQuery::sql());
  EXPECT_EQ(WriterKeyboardInitiateQuery::sql(), WriterKeyboardTextRegenerateQuery::sql());
  EXPECT_NE(WriterKeyboardOnboardingQuery::sql(), WriterKeyboardLoadSettingsQuery::sql());
  EXPECT_NE(WriterKeyboardInitiateQuery::sql().find("NULL                            AS languages_json"),
            std::string::npos);
  // The texts are built anew on every call, alike.
  EXPECT_EQ(getWriterKeyboardSQLQueryAndMapper(S::writerKeyboardCompose, A::writerKeyboardInitiate).query,
            getWriterKeyboardSQLQueryAndMapper(S::writerKeyboardCompose, A::writerKeyboardInitiate).query);

  const std::string text =
      "Unsupported combination: widgetState writer_keyboard_onboarding, actionKey "
      "writer_keyboard_initiate";
  try {
    getWriterKeyboardSQLQueryAndMapper(S::writerKeyboardOnboarding, A::writerKeyboardInitiate);
    ADD_FAILURE() << "accepted";
  } catch (const WriterKeyboardSQLBindingError& e) {
    EXPECT_EQ(e.kind(), WriterKeyboardSQLBindingError::Kind::unsupportedAction);
    EXPECT_EQ(e.detail(), text);
  }
}

}  // namespace
}  // namespace velk
