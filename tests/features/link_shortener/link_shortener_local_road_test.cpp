// The link shortener's local road end to end on a real SQLite database:
// fixture rows → SQL text from the dispatch → result row → mapper →
// response, compared with the response the back end would send.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include <velk/features/link_shortener/link_shortener_local_queries.hpp>

#include "support/json_testing.hpp"
#include "support/small_stack.hpp"
#include "support/sqlite_host.hpp"
#include "support/text_copies.hpp"

namespace velk {
namespace {

using testing::TestDatabase;
using Object = AnyCodableValue::Object;
using State = LinkShortenerWidgetState;
using Key = LinkShortenerActionKey;
using Error = LinkShortenerMapperError;

const Object& pieces() {
  static const AnyCodableValue all = decode<AnyCodableValue>(testing::readFixture("link_shortener/expected.json"));
  return std::get<Object>(all.value);
}

AnyCodableValue piece(std::string_view group, std::string_view name = {}) {
  const AnyCodableValue& value = pieces().at(std::string(group));
  return name.empty() ? value : std::get<Object>(value.value).at(std::string(name));
}

AnyCodableValue object(Object members) { return AnyCodableValue::object(std::move(members)); }
AnyCodableValue str(std::string_view s) { return AnyCodableValue::string(std::string(s)); }

// The initiate response the back end sends for a message; `followUp` adds
// the empty follow-up set.
std::string expectedResponse(std::string_view messageId, bool followUp) {
  Object actions{{"core", object({{"link_shortener_update", object({{"feature_key", str("link_shortener")},
                                                                    {"parameters", piece("update_parameters")}})}})}};
  if (followUp) actions.emplace("follow_up", object({}));
  AnyCodableValue thread = object({{"id", str("thread-1")},
                                   {"created_at", str("2026-02-03T09:00:00Z")},
                                   {"updated_at", str("2026-02-04T09:00:00Z")},
                                   {"messages", AnyCodableValue::array({piece("messages", messageId)})}});
  AnyCodableValue project = object({{"id", str("proj-1")},
                                    {"created_at", str("2026-02-01T08:00:00Z")},
                                    {"updated_at", str("2026-02-02T08:00:00Z")},
                                    {"thread", std::move(thread)}});
  AnyCodableValue widget = object({{"state", str("link_shortener_no_content")},
                                   {"message_id", str(messageId)},
                                   {"actions", object(std::move(actions))}});
  return encode(object(
      {{"action_performed", object({{"key", str("link_shortener_initiate")}, {"feature_key", str("link_shortener")}})},
       {"project", std::move(project)},
       {"widgets", object({{"link_shortener", std::move(widget)}})}}));
}

void loadRoadData(TestDatabase& db) {
  db.loadFixture("link_shortener/widget.sql");
  db.loadFixture("link_shortener/messages.sql");
}

class LinkShortenerLocalRoad : public ::testing::Test {
 protected:
  void SetUp() override { loadRoadData(db); }

  const LinkShortenerSQLBinding& binding() {
    return getLinkShortenerSQLQueryAndMapper(State::linkShortenerNoContent, Key::linkShortenerInitiate);
  }
  LinkShortenerQueryRow row(std::string_view messageId) {
    return db.queryRow<LinkShortenerQueryRow>(binding().query, messageId);
  }
  std::string answer(std::string_view messageId) { return encode(binding().mapper(row(messageId))); }
  // The new message's row on a fresh copy of the data after `change`.
  LinkShortenerQueryRow rowAfter(const char* change) {
    TestDatabase fresh;
    loadRoadData(fresh);
    fresh.exec(change);
    return fresh.queryRow<LinkShortenerQueryRow>(binding().query, "msg-new");
  }

  TestDatabase db;
};

template <class E>
void expectError(const std::function<void()>& call, const std::string& description) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const E& e) {
    EXPECT_EQ(std::string(e.what()), description);
  }
}

TEST_F(LinkShortenerLocalRoad, AnswersAsTheBackEndWould) {
  // Values converted by type, children in field order, the extra root and
  // the extra core action dropped, no follow-up set, the default-filled
  // content; the destination text is carried as it is.
  // The expected answer is assembled as a JSON value, which keeps no member
  // order; the records' key order is checked where they are coded.
  testing::expectSameJson(answer("msg-new"), expectedResponse("msg-new", false), testing::JsonOrder::unordered);
  // A widget that also offers a follow-up action gets an empty follow-up set.
  testing::expectSameJson(answer("msg-share"), expectedResponse("msg-share", true), testing::JsonOrder::unordered);

  const auto typed = std::get<LinkShortenerInitiateResponse>(binding().mapper(row("msg-new")));
  EXPECT_EQ(typed, mapToLinkShortenerInitiateResponse(row("msg-new")));
  EXPECT_EQ(typed.widgets.size(), 1u);

  // The row's own widget key may be empty; the message still carries the
  // feature's key.
  db.exec("UPDATE kiv_velk_core_messages SET widget_key = '' WHERE id = 'msg-new'");
  testing::expectSameJson(answer("msg-new"), expectedResponse("msg-new", false), testing::JsonOrder::unordered);
}

TEST_F(LinkShortenerLocalRoad, RowsOnlyWithEveryJoinedPart) {
  const std::string& sql = binding().query;
  for (const char* messageId : {"msg-no-link", "msg-no-thread", "msg-no-project", "msg-late", "msg-unknown"}) {
    SCOPED_TRACE(messageId);
    EXPECT_TRUE(db.queryJsonRows(sql, messageId).empty());
  }
  auto twice = db.queryRows<LinkShortenerQueryRow>(sql, "msg-twice");
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_NE(twice[0].linkShortenerMessageId, twice[1].linkShortenerMessageId);

  const auto shared = row("msg-share");
  EXPECT_EQ(shared.linkId, "link-1");
  EXPECT_EQ(row("msg-new").linkId, std::nullopt);
  // No stored parameters and no actions still give lists, never null.
  db.exec("DELETE FROM kiv_velk_core_message_parameters; DELETE FROM kiv_velk_core_widget_state_transitions;");
  const auto bare = row("msg-new");
  EXPECT_EQ(bare.parametersJson, "[]");
  EXPECT_EQ(bare.widgetActionsJson, "[]");
  EXPECT_EQ(bare.paramTreeJson, "[]");
}

TEST_F(LinkShortenerLocalRoad, EachFailureWithItsExactText) {
  const std::string noCore =
      "MapperError: missingRequiredField (link_shortener_initiate requires core widget actions "
      "but none were found)";
  struct Case {
    const char* name;
    const char* change;
    std::string description;
  };
  const Case cases[] = {
      {"widget key in other letters", "UPDATE kiv_velk_core_messages SET widget_key = 'Link_Shortener'",
       "MapperError: invalidFieldType (widget_key: unrecognized value 'Link_Shortener')"},
      {"only follow-up actions", "UPDATE kiv_velk_core_widget_actions SET action_type = 'FOLLOW_UP'", noCore},
      {"no actions at all", "DELETE FROM kiv_velk_core_widget_state_transitions", noCore},
      // The widget key is judged before the actions.
      {"key before actions",
       "UPDATE kiv_velk_core_messages SET widget_key = 'x'; DELETE FROM kiv_velk_core_widget_state_transitions",
       "MapperError: invalidFieldType (widget_key: unrecognized value 'x')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = rowAfter(c.change);
    expectError<Error>([&] { (void)mapToLinkShortenerInitiateResponse(r); }, c.description);
  }

  // A row in another state is refused before anything else is looked at.
  db.exec("UPDATE kiv_velk_core_messages SET widget_key = 'x', widget_id = 'widget-ls-late' WHERE id = 'msg-late'");
  const auto late = db.queryRow<LinkShortenerQueryRow>(detail::buildLinkShortenerQuerySQL(std::nullopt), "msg-late");
  EXPECT_EQ(late.widgetStateKey, State::linkShortenerWithContent);
  expectError<Error>([&] { (void)mapToLinkShortenerInitiateResponse(late); },
                     "MapperError: unexpectedWidgetState (widget_state_key: expected link_shortener_no_content, got "
                     "link_shortener_with_content)");
}

TEST_F(LinkShortenerLocalRoad, ReaderErrorsOfTheTypedWidgetPassThrough) {
  struct Case {
    const char* name;
    const char* change;
    const char* path;
    const char* description;
  };
  const Case cases[] = {
      {"core without the update action",
       "UPDATE kiv_velk_core_widget_state_transitions SET current_state_key = NULL WHERE id = 't-new-update'",
       "actions.core.link_shortener_update", nullptr},
      {"unknown child type", "UPDATE kiv_velk_core_parameters SET type = 'Boolean' WHERE id = 'p-password'",
       "actions.core.link_shortener_update.parameters.advanced.values[1].type",
       "Unknown LinkShortenerParamNode type: Boolean"},
      {"switch value that is no Boolean", "UPDATE kiv_velk_core_parameters SET value = 'yes' WHERE id = 'p-advanced'",
       "actions.core.link_shortener_update.parameters.advanced.value", nullptr},
      {"definition missing", "UPDATE kiv_velk_core_action_parameters SET is_active = 0 WHERE id = 'ap-alias'",
       "actions.core.link_shortener_update.parameters.alias", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = rowAfter(c.change);
    try {
      (void)mapToLinkShortenerInitiateResponse(r);
      ADD_FAILURE() << "no error";
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.pathString(), c.path) << e.what();
      if (c.description) {
        EXPECT_EQ(e.debugDescription(), c.description);
      }
    }
  }
}

// The one pair of the table and every other pair through the dispatch:
// LocalRoadTables.EveryPairResolvesAndEveryOtherPairFails.

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(LinkShortenerInitiateQuery, TextByteForByte) {
  const std::string& sql = LinkShortenerInitiateQuery::sql();
  EXPECT_EQ(&sql, &LinkShortenerInitiateQuery::sql());
  EXPECT_EQ(testing::textCopyDifference(sql, "link_shortener/initiate_query.sql"), "");
  const auto lines = linesOf(sql);
  const auto fixed = std::find(lines.begin(), lines.end(), "    WHERE ws.state_key = 'link_shortener_no_content'");
  ASSERT_NE(fixed, lines.end());
  const auto filterLine = static_cast<std::size_t>(fixed - lines.begin());
  EXPECT_EQ(lines.back(), "CROSS JOIN widget_state wst;");

  const std::pair<std::optional<State>, const char*> filters[] = {
      {std::nullopt, "    WHERE ws.state_key = md.widget_state_key"},
      {State::linkShortenerWithContent, "    WHERE ws.state_key = 'link_shortener_with_content'"},
      {State::linkShortenerResult, "    WHERE ws.state_key = 'link_shortener_result'"},
  };
  for (const auto& [state, filter] : filters) {
    SCOPED_TRACE(filter);
    auto other = linesOf(detail::buildLinkShortenerQuerySQL(state));
    ASSERT_EQ(other.size(), lines.size());
    EXPECT_EQ(other[filterLine], filter);
    other[filterLine] = lines[filterLine];
    EXPECT_EQ(other, lines);
  }
}

TEST_F(LinkShortenerLocalRoad, ParameterCyclesEndAndForestsAreUnchanged) {
  // On a forest the text gives the rows of the plain recursion.
  EXPECT_EQ(db.queryJsonRows(binding().query, "msg-new"),
            db.queryJsonRows(testing::withoutDepthBound(binding().query), "msg-new"));
  const std::string forest = encode(mapToLinkShortenerInitiateResponse(row("msg-new")));

  // A self-parented root and a two-node cycle below another root: the query
  // ends at its depth bound, and the builder takes each repeated row once
  // and cuts the loops, so the answer is the forest's.
  db.exec(
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-notes' WHERE id = 'p-notes';"
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-password' WHERE id = 'p-advanced';");
  EXPECT_EQ(encode(mapToLinkShortenerInitiateResponse(row("msg-new"))), forest);
}

// `levels` object nodes, each the child of the one before, below the
// targeting node.
std::string deepChain(int levels) {
  return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(levels) +
         ") INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order, "
         "icon_file_id) SELECT 'p-deep-' || i, 'deep', 'object', NULL, NULL, "
         "CASE i WHEN 1 THEN 'p-target' ELSE 'p-deep-' || (i - 1) END, 9, NULL FROM n";
}

TEST_F(LinkShortenerLocalRoad, AChainDeeperThanTheReaderTakesEndsOnASmallThread) {
  // Object nodes below the targeting node, four times the reader's depth
  // limit of them: the node maps nest deeper than any JSON text the reader
  // takes, so the typed widget made from them is refused, not crashed on.
  db.exec(deepChain(4 * static_cast<int>(kJsonNestingLimit)));
  testing::runOnStack(std::size_t(512) << 10, [&] {
    const auto r = row("msg-new");
    try {
      (void)binding().mapper(r);
      ADD_FAILURE() << "answered";
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.kind(), DecodingError::Kind::dataCorrupted) << e.what();
    }
  });
}

TEST_F(LinkShortenerLocalRoad, AChainAsDeepAsTheReaderTakesAnswersOnASmallThread) {
  // The widget JSON that the typed widget is read from holds each chained
  // node as an object and its list of children (two levels), below eight
  // levels (the widget, its action sets and action, and the nodes above the
  // chain): this many chained nodes are the most the reader takes (one more
  // is refused); the answer holds every one.
  constexpr int kMost = (static_cast<int>(kJsonNestingLimit) - 8) / 2;
  for (int levels : {kMost, kMost + 1}) {
    SCOPED_TRACE(levels);
    const auto r = rowAfter(deepChain(levels).c_str());
    testing::runOnStack(std::size_t(512) << 10, [&] {
      try {
        const std::string text = encode(binding().mapper(r));
        EXPECT_EQ(levels, kMost);
        int found = 0;
        for (std::size_t at = 0; (at = text.find(R"("key":"deep")", at)) != std::string::npos; ++at) ++found;
        EXPECT_EQ(found, kMost);
      } catch (const DecodingError& e) {
        EXPECT_EQ(levels, kMost + 1) << e.what();
      }
    });
  }
}

}  // namespace
}  // namespace velk
