// Checks over every feature's local road table: no (state, action) pair
// appears twice in a table, each text's final select gives its row record's
// columns in key-list order, and for the features with a dispatch, every pair
// of the table resolves to its text while every other (state, action) pair
// fails with the feature's dispatch error.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include <velk/velk.hpp>

#include "support/every_local_road.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using testing::everyLocalRoad;

// The first (state, action) pair that a table of `road` lists twice, named
// with the feature and the table's row record; empty when there is none. A
// table is the entries of one row record: the prompt bar answers the user
// message action from two of them, one table each. A pair listed twice in a
// dispatch would keep only one of its entries, unseen.
std::string repeatedPair(const LocalRoadDescription& road) {
  std::set<std::tuple<std::string_view, std::string_view, std::string_view>> seen;
  for (const LocalRoadPair& pair : road.pairs) {
    if (!seen.emplace(pair.rowName, pair.state, pair.action).second) {
      return std::string(road.feature) + ": the table of " + std::string(pair.rowName) + " lists " +
             std::string(pair.state) + "-" + std::string(pair.action) + " twice";
    }
  }
  return "";
}

// The directories of velk/features/, each a feature with a local road table.
std::set<std::string> featureDirectories() {
  std::set<std::string> out;
  const auto root = std::filesystem::path(VELK_FIXTURES_DIR) / ".." / ".." / "velk" / "features";
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    if (entry.is_directory()) out.insert(entry.path().filename().string());
  }
  return out;
}

TEST(LocalRoadTables, NoTableListsAPairTwiceAndEveryFeaturesTableIsChecked) {
  std::set<std::string> features;
  for (const LocalRoadDescription& road : everyLocalRoad()) {
    EXPECT_EQ(repeatedPair(road), "");
    features.emplace(road.feature);
  }
  // The checks of this file run over these tables: a feature left out of
  // everyLocalRoad() would go unchecked.
  EXPECT_EQ(features, featureDirectories());
}

TEST(LocalRoadTables, APairListedTwiceIsNamed) {
  const auto pair = [](std::string_view row, std::string_view state, std::string_view action) {
    LocalRoadPair p;
    p.rowName = row;
    p.state = state;
    p.action = action;
    return p;
  };
  const struct {
    std::vector<LocalRoadPair> pairs;
    const char* repeated;
  } cases[] = {
      {{pair("Row", "s", "a"), pair("Row", "s", "b"), pair("Row", "t", "a")}, ""},
      {{pair("Row", "s", "a"), pair("OtherRow", "s", "a")}, ""},
      {{pair("Row", "s", "a"), pair("Row", "t", "b"), pair("Row", "s", "a")}, "f: the table of Row lists s-a twice"},
      {{pair("OtherRow", "s", "a"), pair("Row", "s", "a"), pair("OtherRow", "s", "a")},
       "f: the table of OtherRow lists s-a twice"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(repeatedPair(LocalRoadDescription{"f", false, c.pairs}), c.repeated);
  }
}

// The result columns of a text's final select, as SQLite names them.
std::vector<std::string> resultColumns(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "does not prepare: " << sqlite3_errmsg(db);
    return {};
  }
  std::vector<std::string> columns;
  for (int i = 0; i < sqlite3_column_count(statement); ++i) columns.emplace_back(sqlite3_column_name(statement, i));
  sqlite3_finalize(statement);
  return columns;
}

// How a text's result columns differ from its row record's key list beyond
// what the table declares, the first difference named by text and column;
// empty when they agree.
std::string columnDifference(const std::string& textName, const std::vector<std::string>& selected,
                             const std::string& rowName, const std::vector<std::string_view>& keys,
                             const LocalRoadColumns& declared = {}) {
  auto has = [](const auto& list, std::string_view column) {
    return std::find(list.begin(), list.end(), column) != list.end();
  };
  const std::string text = textName + ": the final select ";
  std::vector<std::string_view> expected;  // the keys the text gives, in key-list order
  for (std::string_view key : keys) {
    if (has(declared.notSelected, key)) {
      if (has(selected, key)) return text + "gives \"" + std::string(key) + "\", which the table says it does not";
      continue;
    }
    if (!has(selected, key)) return text + "gives no column \"" + std::string(key) + "\" of " + rowName;
    expected.push_back(key);
  }
  std::vector<std::string_view> given;  // the selected columns the row reads
  for (const std::string& column : selected) {
    if (has(declared.notRead, column)) continue;
    if (!has(keys, column)) return text + "gives \"" + column + "\", which " + rowName + " does not list";
    given.push_back(column);
  }
  for (std::string_view column : declared.notRead) {
    if (!has(selected, column)) return text + "gives no column \"" + std::string(column) + "\", as the table says";
  }
  if (given.size() != expected.size()) return text + "repeats a column of " + rowName;
  if (declared.ownOrder) return "";
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (given[i] != expected[i]) {
      return text + "gives \"" + std::string(given[i]) + "\" where " + rowName + " lists \"" +
             std::string(expected[i]) + "\"";
    }
  }
  return "";
}

TEST(LocalRoadTables, EachFinalSelectGivesItsRowColumnsInKeyListOrder) {
  testing::TestDatabase db;
  std::size_t texts = 0;
  for (const LocalRoadDescription& road : everyLocalRoad()) {
    ASSERT_FALSE(road.pairs.empty()) << road.feature;
    for (const LocalRoadPair& pair : road.pairs) {
      SCOPED_TRACE(std::string(road.feature) + " " + std::string(pair.textName));
      const std::string textName(pair.textName);
      EXPECT_EQ(columnDifference(textName, resultColumns(db.handle(), pair.text), std::string(pair.rowName),
                                 *pair.rowColumns, pair.columns),
                "");
      ++texts;
    }
  }
  EXPECT_GT(texts, 0u);
}

TEST(LocalRoadTables, AColumnLeftOutOnEitherSideIsNamed) {
  const std::vector<std::string_view> keys = {"project_id", "message_id", "widget_state_key"};
  const std::string_view absent[] = {"message_id"};
  const std::string_view extra[] = {"widget_key"};
  const struct {
    std::vector<std::string> selected;
    LocalRoadColumns declared;
    const char* difference;
  } cases[] = {
      {{"project_id", "message_id", "widget_state_key"}, {}, ""},
      {{"project_id", "widget_state_key"}, {}, "T::sql(): the final select gives no column \"message_id\" of Row"},
      {{"project_id", "message_id", "widget_state_key", "extra"},
       {},
       "T::sql(): the final select gives \"extra\", which Row does not list"},
      {{"message_id", "project_id", "widget_state_key"},
       {},
       "T::sql(): the final select gives \"message_id\" where Row lists \"project_id\""},
      {{"project_id", "message_id", "widget_state_key", "message_id"},
       {},
       "T::sql(): the final select repeats a column of Row"},
      // What the table declares, and only that, is allowed.
      {{"project_id", "widget_state_key"}, {absent, {}, false}, ""},
      {{"project_id", "message_id", "widget_state_key"},
       {absent, {}, false},
       "T::sql(): the final select gives \"message_id\", which the table says it does not"},
      {{"widget_key", "project_id", "message_id", "widget_state_key"}, {{}, extra, false}, ""},
      {{"project_id", "message_id", "widget_state_key"},
       {{}, extra, false},
       "T::sql(): the final select gives no column \"widget_key\", as the table says"},
      {{"message_id", "project_id", "widget_state_key"}, {{}, {}, true}, ""},
      {{"message_id", "widget_state_key"},
       {{}, {}, true},
       "T::sql(): the final select gives no column \"project_id\" of Row"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(columnDifference("T::sql()", c.selected, "Row", keys, c.declared), c.difference);
  }
}

// --- every text on each feature's fixtures ---------------------------------

// The result rows of every text of a road, on the feature's test fixtures,
// for every stored message (?2, where a text has it, is a filter key that
// the fixtures hold).
struct PairRows {
  const LocalRoadPair* pair;
  std::vector<std::string> rows;  // the JSON objects of the result rows
};

std::vector<PairRows> fixtureRows(const LocalRoadDescription& road) {
  testing::TestDatabase db;
  db.loadFixture(std::string(road.feature) + "/widget.sql");
  db.loadFixture(std::string(road.feature) + "/messages.sql");
  std::vector<std::string> messages;
  for (const std::string& row : db.queryJsonRows("SELECT id FROM kiv_velk_core_messages WHERE ?1 = ?1", "")) {
    messages.push_back(
        std::get<std::string>(std::get<AnyCodableValue::Object>(decode<AnyCodableValue>(row).value).at("id").value));
  }
  std::vector<PairRows> out;
  for (const LocalRoadPair& pair : road.pairs) {
    PairRows rows{&pair, {}};
    const bool second = pair.text.find("?2") != std::string::npos;
    for (const std::string& message : messages) {
      for (std::string& row :
           db.queryJsonRows(pair.text, message, second ? std::optional<std::string_view>("language") : std::nullopt)) {
        rows.rows.push_back(std::move(row));
      }
    }
    out.push_back(std::move(rows));
  }
  return out;
}

// The rows of `rows` that the pair answers, each with its answer; a stored
// message the pair does not answer for (its mapper throws) is left out.
std::vector<std::pair<std::string, std::string>> answeredRows(const PairRows& rows) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const std::string& row : rows.rows) {
    try {
      out.emplace_back(row, rows.pair->answer(row));
    } catch (const std::exception&) {
    }
  }
  return out;
}

// The row record a mapper reads.
template <class Mapper>
struct RowOfMapper;
template <class Response, class Row>
struct RowOfMapper<Response (*)(const Row&)> {
  using Type = Row;
};
template <class Mapper>
using RowOf = typename RowOfMapper<Mapper>::Type;

// Every (state, action) pair of the enumerations through the feature's
// dispatch: the table's pairs give their text and their mapper, every other
// pair throws `Error` with the text `expected` gives.
template <class State, class Action, class Error, class Dispatch>
void checkDispatch(const LocalRoadDescription& road, Dispatch&& dispatch,
                   const std::function<std::string(std::string_view, std::string_view)>& expected) {
  ASSERT_TRUE(road.hasDispatch) << road.feature;
  // Some mappers write the time of the answer (the analytics' date range):
  // the two answers compared below are alike only on one clock.
  const ScopedFixedClock fixedClock(Clock::now());
  const std::vector<PairRows> allRows = fixtureRows(road);
  std::size_t resolved = 0;
  for (State state : allCases<State>()) {
    for (Action action : allCases<Action>()) {
      SCOPED_TRACE(std::string(rawValue(state)) + " " + std::string(rawValue(action)));
      const auto pair = std::find_if(road.pairs.begin(), road.pairs.end(), [&](const LocalRoadPair& p) {
        return p.state == rawValue(state) && p.action == rawValue(action);
      });
      if (pair != road.pairs.end()) {
        const auto binding = dispatch(state, action);
        EXPECT_EQ(binding.query, pair->text);
        // The binding's mapper is the pair's: it answers alike on a row.
        const auto answered = answeredRows(allRows.at(static_cast<std::size_t>(pair - road.pairs.begin())));
        if (answered.empty()) {
          ADD_FAILURE() << "no fixture row answers";
        } else {
          const auto& [row, answer] = answered.front();
          EXPECT_EQ(encode(binding.mapper(decode<RowOf<decltype(binding.mapper)>>(row))), answer);
        }
        ++resolved;
        continue;
      }
      try {
        dispatch(state, action);
        ADD_FAILURE() << "resolves without a table entry";
      } catch (const Error& error) {
        EXPECT_STREQ(error.what(), expected(rawValue(state), rawValue(action)).c_str());
      }
    }
  }
  EXPECT_EQ(resolved, road.pairs.size());
}

std::string compositeKeyText(std::string_view prefix, std::string_view state, std::string_view action) {
  return std::string(prefix) + ": missingRequiredField (Unsupported composite key: " + std::string(state) + "-" +
         std::string(action) + ")";
}

TEST(LocalRoadTables, EveryPairResolvesAndEveryOtherPairFails) {
  checkDispatch<QRCodeWidgetState, QRActionKey, MapperError>(
      detail::qrLocalRoad(), [](auto s, auto a) { return getSQLQueryAndMapper(s, a); },
      [](auto s, auto a) { return compositeKeyText("MapperError", s, a); });
  checkDispatch<ScanCodeWidgetState, ScanCodeActionKey, ScanCodeMapperError>(
      detail::scanCodeLocalRoad(), [](auto s, auto a) { return getScanCodeSQLQueryAndMapper(s, a); },
      [](auto s, auto a) { return compositeKeyText("ScanCodeMapperError", s, a); });
  checkDispatch<LinkShortenerWidgetState, LinkShortenerActionKey, LinkShortenerMapperError>(
      detail::linkShortenerLocalRoad(), [](auto s, auto a) { return getLinkShortenerSQLQueryAndMapper(s, a); },
      [](auto s, auto a) { return compositeKeyText("MapperError", s, a); });
  checkDispatch<AnalyticsWidgetState, AnalyticsActionKey, AnalyticsMapperError>(
      detail::analyticsLocalRoad(), [](auto s, auto a) { return getAnalyticsSQLQueryAndMapper(s, a); },
      [](auto s, auto a) { return compositeKeyText("AnalyticsMapperError", s, a); });
  checkDispatch<AiWriterWidgetState, AiWriterActionKey, AiWriterMapperError>(
      detail::aiWriterLocalRoad(), [](auto s, auto a) { return getAiWriterSQLQueryAndMapper(s, a); },
      [](auto s, auto a) {
        return "AiWriterMapperError: unsupportedAction (" + std::string(s) + "-" + std::string(a) + ")";
      });
  checkDispatch<WriterKeyboardWidgetState, WriterKeyboardActionKey, WriterKeyboardSQLBindingError>(
      detail::writerKeyboardLocalRoad(), [](auto s, auto a) { return getWriterKeyboardSQLQueryAndMapper(s, a); },
      [](auto s, auto a) {
        return "Unsupported combination: widgetState " + std::string(s) + ", actionKey " + std::string(a);
      });
}

TEST(LocalRoadTables, EveryPairsAnswerReportsTheTablesKey) {
  for (const LocalRoadDescription& road : everyLocalRoad()) {
    for (const PairRows& rows : fixtureRows(road)) {
      const LocalRoadPair& pair = *rows.pair;
      if (!pair.answer) continue;  // a road written out without its mappers
      SCOPED_TRACE(std::string(road.feature) + " " + std::string(pair.state) + "-" + std::string(pair.action) + " " +
                   std::string(pair.mapperName));
      // A pair that answers no action (a message's parts) names what it
      // answers in parentheses, and its answer reports no action.
      const bool action = !pair.reports.starts_with("(");
      const auto answered = answeredRows(rows);
      for (const auto& [row, answer] : answered) {
        const AnyCodableValue value = decode<AnyCodableValue>(answer);
        const auto& response = std::get<AnyCodableValue::Object>(value.value);
        const auto performed = response.find("action_performed");
        ASSERT_EQ(performed != response.end(), action) << answer;
        if (!action) continue;
        const auto& key = std::get<AnyCodableValue::Object>(performed->second.value).at("key");
        EXPECT_EQ(std::get<std::string>(key.value), pair.reports) << answer;
      }
      EXPECT_FALSE(answered.empty()) << "no stored message of the fixtures is answered";
    }
  }
}

TEST(LocalRoadTables, EveryRowKeyHoldsAValueOnSomeFixtureRow) {
  // A column that no fixture row fills would let a slip in its reading
  // pass unseen; the keys a table says its texts do not select are exempt.
  for (const LocalRoadDescription& road : everyLocalRoad()) {
    std::map<std::string, std::set<std::string>> filled;  // row record -> keys holding a value
    std::map<std::string, std::set<std::string>> keys;    // row record -> keys some text selects
    for (const PairRows& rows : fixtureRows(road)) {
      const LocalRoadPair& pair = *rows.pair;
      for (std::string_view key : *pair.rowColumns) {
        const auto& absent = pair.columns.notSelected;
        if (std::find(absent.begin(), absent.end(), key) == absent.end())
          keys[std::string(pair.rowName)].insert(std::string(key));
      }
      for (const std::string& row : rows.rows) {
        const AnyCodableValue columns = decode<AnyCodableValue>(row);
        for (const auto& [column, value] : std::get<AnyCodableValue::Object>(columns.value)) {
          if (!std::holds_alternative<std::nullptr_t>(value.value)) filled[std::string(pair.rowName)].insert(column);
        }
      }
    }
    for (const auto& [rowName, rowKeys] : keys) {
      for (const std::string& key : rowKeys) {
        EXPECT_TRUE(filled[rowName].count(key))
            << road.feature << ": no fixture row gives " << rowName << "." << key << " a value";
      }
    }
  }
}

}  // namespace
}  // namespace velk
