// The widget-state scripts of docs/schema: for every widget state of every
// feature's local road table, `<feature>.<state>.sql` adds to the database
// of the feature's schema script (docs/schema/<feature>.sql) the rows the
// state's pairs need, and names the message they are asked for. Every
// (state, action) pair of every table is asked on them, as a host asks it:
// the pair's text run on SQLite with the message bound and the result row
// given to the pair's mapper, and, where the feature has a dispatch, the
// example host's road, which takes the text and the mapper from the
// dispatch. Each must answer, reporting the pair's action.
//
// A program of its own, built with the example host, whose roads it runs.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <velk/core/clock.hpp>
#include <velk/core/errors.hpp>
#include <velk/core/result_row.hpp>
#include <velk/features/ai_writer.hpp>
#include <velk/features/homework_helper.hpp>
#include <velk/features/link_shortener.hpp>
#include <velk/features/prompt_bar.hpp>
#include <velk/features/qr.hpp>
#include <velk/features/qr_analytics.hpp>
#include <velk/features/scan_code.hpp>
#include <velk/features/speech_compose.hpp>
#include <velk/features/transcribe.hpp>
#include <velk/features/writer_keyboard.hpp>

#include "demo_host.hpp"
#include "stale_schema_hint.hpp"
#include "state_script_names.hpp"
#include "support/every_local_road.hpp"
#include "text_claims.hpp"

namespace {

using velk::testing::everyLocalRoad;

const demo::Road& roadOf(std::string_view feature) {
  static const std::vector<demo::Road> roads = demo::roads();
  for (const demo::Road& road : roads) {
    if (road.feature == feature) return road;
  }
  throw std::runtime_error("no example road for " + std::string(feature));
}

std::string schemaPath(const std::string& name) { return std::string(VELK_DOCS_SCHEMA_DIR) + "/" + name + ".sql"; }

using statescripts::scriptName;

std::string readScript(const std::string& name) {
  std::ifstream in(schemaPath(name));
  if (!in) throw std::runtime_error("no script docs/schema/" + name + ".sql");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The widget states of a table, each once, in table order.
std::vector<std::string> statesOf(const velk::LocalRoadDescription& road) {
  std::vector<std::string> states;
  for (const velk::LocalRoadPair& pair : road.pairs) {
    if (std::find(states.begin(), states.end(), pair.state) == states.end()) states.emplace_back(pair.state);
  }
  return states;
}

// The failure a host meets, in words: a decoding error by its kind and the
// path of the missing or wrong key, any other by its message.
std::string failureText(const std::exception& e, std::string_view feature) {
  if (const auto* decoding = dynamic_cast<const velk::DecodingError*>(&e)) {
    return "DecodingError " + std::string(velk::kindName(decoding->kind())) + " at " + decoding->pathString();
  }
  return staleschema::withHint(e.what(), feature);
}

// The message a state's script names in its opening comment ("for the
// message `id`"): the one its pairs are asked for. Where the state is a
// widget state, the message must be stored in it.
constexpr std::string_view kMessageMark = "for the message `";

std::string messageOf(demo::Database& db, std::string_view feature, const std::string& state) {
  const std::string script = readScript(scriptName(feature, state));
  const auto from = script.find(kMessageMark);
  const auto to = from == std::string::npos ? from : script.find('`', from + kMessageMark.size());
  if (to == std::string::npos) throw std::runtime_error("the script names no message (\"for the message `id`\")");
  const std::string id = script.substr(from + kMessageMark.size(), to - from - kMessageMark.size());
  if (state.starts_with("(")) return id;
  const std::string row = db.singleRow("SELECT widget_state_key FROM kiv_velk_core_messages WHERE id = ?1", id);
  const auto value = velk::decode<velk::AnyCodableValue>(row);
  const auto& stored = std::get<velk::AnyCodableValue::Object>(value.value).at("widget_state_key").value;
  if (!std::holds_alternative<std::string>(stored) || std::get<std::string>(stored) != state) {
    throw std::runtime_error("the message " + id + " is not stored in " + state);
  }
  return id;
}

// The action a response reports, or "" for one that reports none.
std::string reportedAction(const std::string& answer) {
  const auto value = velk::decode<velk::AnyCodableValue>(answer);
  const auto& response = std::get<velk::AnyCodableValue::Object>(value.value);
  const auto performed = response.find("action_performed");
  if (performed == response.end()) return "";
  const auto& key = std::get<velk::AnyCodableValue::Object>(performed->second.value).at("key");
  return std::get<std::string>(key.value);
}

// The answer of one pair on `db`, or what fails, in words ("" where it
// answers as the pair says). The answer is the library table's: the pair's
// text on the message of its state's script and the pair's mapper. Where
// the feature has a dispatch, the example host's road, which asks the
// dispatch for the text and the mapper, must give the same answer. The
// answer must report the pair's action.
std::string pairFailure(const velk::LocalRoadDescription& road, const velk::LocalRoadPair& pair, demo::Database& db,
                        std::string* answer = nullptr) {
  const demo::Road& host = roadOf(road.feature);
  const std::string state(pair.state);
  try {
    const std::string message = messageOf(db, road.feature, state);
    // A text with a second value binds the one the example road binds.
    std::optional<std::string> second;
    if (pair.text.find("?2") != std::string::npos) second = host.defaultArguments.at(3);
    const std::string tabled = pair.answer(db.singleRow(pair.text, message, second));
    if (road.hasDispatch) {
      std::vector<std::string> arguments = {state, std::string(pair.action), message};
      if (second) arguments.push_back(*second);
      if (host.answer(db, arguments) != tabled) return "the dispatch and the road table answer differently";
    }
    // A pair that answers no action (a message's parts) names what it
    // answers in parentheses, and its answer reports no action.
    const std::string reports = pair.reports.starts_with("(") ? "" : std::string(pair.reports);
    if (reportedAction(tabled) != reports) return "the answer reports " + reportedAction(tabled) + ", not " + reports;
    if (answer) *answer = tabled;
    return "";
  } catch (const std::exception& e) {
    return failureText(e, road.feature);
  }
}

std::string pairName(const velk::LocalRoadDescription& road, const velk::LocalRoadPair& pair) {
  return std::string(road.feature) + ": " + std::string(pair.state) + " " + std::string(pair.action) + " (" +
         std::string(pair.mapperName) + ")";
}

// The feature's schema script and then the state scripts named.
void loadScripts(demo::Database& db, std::string_view feature, const std::vector<std::string>& states) {
  db.execFile(schemaPath(std::string(feature)));
  for (const std::string& state : states) db.execFile(schemaPath(scriptName(feature, state)));
}

// The answers hold default dates: one fixed time keeps them the same.
const velk::Clock::TimePoint kFixedTime(std::chrono::hours(24 * 20454));

TEST(StateScripts, EveryStateOfEveryRoadTableHasAScriptAndEveryScriptAState) {
  std::set<std::string> expected, found;
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) {
    // The feature's own schema script, and one script per state.
    expected.insert(std::string(road.feature));
    for (const std::string& state : statesOf(road)) expected.insert(scriptName(road.feature, state));
  }
  for (const auto& entry : std::filesystem::directory_iterator(VELK_DOCS_SCHEMA_DIR)) {
    if (entry.path().extension() == ".sql") found.insert(entry.path().stem().string());
  }
  for (const std::string& name : expected) EXPECT_TRUE(found.count(name)) << "no script docs/schema/" << name << ".sql";
  for (const std::string& name : found) {
    EXPECT_TRUE(expected.count(name)) << "docs/schema/" << name << ".sql belongs to no state of a road table";
  }
  // Every feature with a road table is listed here: the demo host has a
  // road for each, and each has its schema script.
  std::set<std::string> features, demoFeatures;
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) features.insert(std::string(road.feature));
  for (const demo::Road& road : demo::roads()) demoFeatures.insert(road.feature);
  EXPECT_EQ(features, demoFeatures);
}

// Each state's script alone on the schema script's database answers every
// pair of the state, for the message it stores in that state.
TEST(StateScripts, EveryPairAnswersOnItsStatesScript) {
  const velk::ScopedFixedClock clock(kFixedTime);
  std::size_t answered = 0;
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) {
    for (const std::string& state : statesOf(road)) {
      demo::Database db;
      try {
        loadScripts(db, road.feature, {state});
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        continue;
      }
      for (const velk::LocalRoadPair& pair : road.pairs) {
        if (pair.state != state) continue;
        const std::string failure = pairFailure(road, pair, db);
        EXPECT_EQ(failure, "") << pairName(road, pair) << " on docs/schema/" << scriptName(road.feature, state)
                               << ".sql";
        if (failure.empty()) ++answered;
      }
    }
  }
  std::size_t pairs = 0;
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) pairs += road.pairs.size();
  EXPECT_EQ(answered, pairs);
}

// A host may run every state script of a feature on one database: each
// pair gives the answer it gives on its own state's script, and the example
// road still gives the schema script's answer.
TEST(StateScripts, AllOfAFeaturesScriptsTogetherGiveTheSameAnswers) {
  const velk::ScopedFixedClock clock(kFixedTime);
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) {
    const std::vector<std::string> states = statesOf(road);
    demo::Database all;
    try {
      loadScripts(all, road.feature, states);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    for (const velk::LocalRoadPair& pair : road.pairs) {
      demo::Database alone;
      loadScripts(alone, road.feature, {std::string(pair.state)});
      std::string together, apart;
      EXPECT_EQ(pairFailure(road, pair, all, &together), "") << pairName(road, pair) << " with every state script";
      pairFailure(road, pair, alone, &apart);
      EXPECT_EQ(together, apart) << pairName(road, pair);
    }
    const demo::Road& host = roadOf(road.feature);
    demo::Database schema;
    schema.execFile(schemaPath(std::string(road.feature)));
    std::string example;
    EXPECT_NO_THROW(example = host.answer(schema, host.defaultArguments)) << road.feature;
    EXPECT_EQ(host.answer(all, host.defaultArguments), example) << road.feature;
  }
}

// The rows a state's script adds, each by its table and rowid: those past
// the last rowid of each table on the schema script's database.
std::vector<std::pair<std::string, std::string>> addedRows(demo::Database& db, std::string_view feature,
                                                           const std::string& state) {
  db.execFile(schemaPath(std::string(feature)));
  std::map<std::string, std::string> last;
  for (const std::string& table : textclaims::tableNames(db.handle())) {
    last[table] = textclaims::singleColumn(db.handle(), "SELECT coalesce(max(rowid), 0) FROM " + table).at(0);
  }
  db.execFile(schemaPath(scriptName(feature, state)));
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& [table, rowid] : last) {
    for (const std::string& added : textclaims::singleColumn(
             db.handle(), "SELECT rowid FROM " + table + " WHERE rowid > " + rowid + " ORDER BY rowid")) {
      rows.emplace_back(table, added);
    }
  }
  return rows;
}

// The scripts hold only what their state needs: without any one row a
// script adds, some pair of the state fails (as the schema scripts hold the
// least rows of their example road).
TEST(StateScripts, EveryRowOfAStateScriptIsNeeded) {
  const velk::ScopedFixedClock clock(kFixedTime);
  std::size_t rows = 0;
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) {
    for (const std::string& state : statesOf(road)) {
      demo::Database db;
      std::vector<std::pair<std::string, std::string>> added;
      try {
        added = addedRows(db, road.feature, state);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        continue;
      }
      for (const auto& [table, rowid] : added) {
        const std::string row = db.singleRow("SELECT * FROM " + table + " WHERE rowid = ?1", rowid);
        db.exec("SAVEPOINT without; DELETE FROM " + table + " WHERE rowid = " + rowid);
        const bool fails = std::any_of(road.pairs.begin(), road.pairs.end(), [&](const velk::LocalRoadPair& pair) {
          return pair.state == state && !pairFailure(road, pair, db).empty();
        });
        db.exec("ROLLBACK TO without; RELEASE without");
        EXPECT_TRUE(fails) << "docs/schema/" << scriptName(road.feature, state) << ".sql: every pair answers without "
                           << table << " " << row;
        ++rows;
      }
    }
  }
  EXPECT_GT(rows, 0u);
}

// What a statement does, as SQLite's authorizer reports it: whether it
// inserts, and every other action but the SELECT that SQLite reports for
// a VALUES list of several rows (a table read or a function call is
// reported on its own).
struct Actions {
  bool inserts = false;
  std::set<int> others;
};

int recordAction(void* target, int action, const char*, const char*, const char*, const char*) {
  auto& actions = *static_cast<Actions*>(target);
  if (action == SQLITE_INSERT) {
    actions.inserts = true;
  } else if (action != SQLITE_SELECT) {
    actions.others.insert(action);
  }
  return SQLITE_OK;
}

// A statement's text from its first line that is no comment.
std::string statementText(sqlite3_stmt* statement) {
  std::istringstream lines(sqlite3_sql(statement));
  std::string line;
  while (std::getline(lines, line) && (line.empty() || line.starts_with("--"))) {
  }
  return line;
}

// Runs `script` on `db` one statement at a time; the failure of the first
// statement that is not an INSERT of literal rows (it reads a table, calls a
// function, takes a parameter), or "".
std::string runAsLiteralInserts(demo::Database& db, const std::string& script) {
  const char* at = script.c_str();
  while (*at != '\0') {
    sqlite3_stmt* statement = nullptr;
    Actions actions;
    sqlite3_set_authorizer(db.handle(), recordAction, &actions);
    const int prepared = sqlite3_prepare_v2(db.handle(), at, -1, &statement, &at);
    sqlite3_set_authorizer(db.handle(), nullptr, nullptr);
    if (prepared != SQLITE_OK) return std::string("does not prepare: ") + sqlite3_errmsg(db.handle());
    if (!statement) continue;  // only comments and white space were left
    std::string failure;
    if (!actions.inserts || !actions.others.empty()) failure = "does more than insert rows: ";
    if (sqlite3_bind_parameter_count(statement) != 0) failure = "takes a parameter: ";
    if (failure.empty() && sqlite3_step(statement) != SQLITE_DONE) failure = "fails: ";
    const std::string text = statementText(statement);
    sqlite3_finalize(statement);
    if (!failure.empty()) return failure + text;
  }
  return "";
}

// The scripts are data: each statement is an INSERT of literal rows, which
// reads no table, calls no function and takes no parameter, so a host runs
// it as it is and no value is ever spliced into it. Each names, in its
// opening comment, the message it stores in its state.
TEST(StateScripts, EachScriptInsertsLiteralRowsAndNamesItsMessage) {
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) {
    for (const std::string& state : statesOf(road)) {
      const std::string name = scriptName(road.feature, state);
      std::string script;
      try {
        script = readScript(name);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        continue;
      }
      demo::Database db;
      db.execFile(schemaPath(std::string(road.feature)));
      EXPECT_EQ(runAsLiteralInserts(db, script), "") << name;
      try {
        messageOf(db, road.feature, state);
      } catch (const std::exception& e) {
        ADD_FAILURE() << name << ": " << e.what();
      }
    }
  }
}

// A text's words joined by single spaces; of a script, its opening comment
// (its first lines that are comments), without the comment marks.
std::string wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::string word, words;
  while (in >> word) words += (words.empty() ? "" : " ") + word;
  return words;
}
std::string openingComment(const std::string& script) {
  std::istringstream lines(script);
  std::string line, comment;
  while (std::getline(lines, line) && line.starts_with("--")) comment += line.substr(2) + "\n";
  return wordsOf(comment);
}

// A section of docs/features.md, from its heading to the next one.
std::string featuresSection(const std::string& heading) {
  std::ifstream in(std::string(VELK_DOCS_SCHEMA_DIR) + "/../features.md");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  const auto from = all.find("\n## " + heading + "\n");
  if (from == std::string::npos) throw std::runtime_error("docs/features.md has no section " + heading);
  return wordsOf(all.substr(from, all.find("\n## ", from + 1) - from));
}

using Value = velk::AnyCodableValue;
using Object = velk::AnyCodableValue::Object;

const Value& member(const Value& value, const std::string& key) { return std::get<Object>(value.value).at(key); }
// The one message of an answer's project.
const Value& messageOfAnswer(const Value& answer) {
  return std::get<Value::Array>(member(member(member(answer, "project"), "thread"), "messages").value).at(0);
}
// The widgets of an answer by the key each is filed under.
std::map<std::string, Value> widgetsOf(const Value& answer) {
  const auto& response = std::get<Object>(answer.value);
  const auto widgets = response.find("widgets");
  if (widgets == response.end()) return {};
  if (const auto* map = std::get_if<Object>(&widgets->second.value)) return {map->begin(), map->end()};
  std::map<std::string, Value> listed;
  for (const Value& widget : std::get<Value::Array>(widgets->second.value)) {
    listed.emplace("[" + std::to_string(listed.size()) + "]", widget);
  }
  return listed;
}

// The parameters a text of `feature` binds, as SQLite names them ("?1", "?2").
std::vector<std::string> parametersOf(demo::Database& db, const std::string& sql, std::string_view feature) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db.handle(), sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(
        staleschema::withHint(std::string("a text does not prepare: ") + sqlite3_errmsg(db.handle()), feature));
  }
  std::vector<std::string> names;
  for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i) {
    const char* name = sqlite3_bind_parameter_name(statement, i);
    names.emplace_back(name ? name : "?");
  }
  sqlite3_finalize(statement);
  return names;
}

// Each state's script names, in its opening comment, every parameter its
// pairs bind: the message id "(bound to ?1)", which every pair binds, and
// each further one as "`<action>` also binds ?N", exactly where the pair's
// text takes it.
TEST(StateScripts, EachScriptsCommentNamesTheParametersItsPairsBind) {
  static const std::regex also("`([a-z_]+)` also binds (\\?[0-9]+)");
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) {
    for (const std::string& state : statesOf(road)) {
      const std::string name = "docs/schema/" + scriptName(road.feature, state) + ".sql";
      demo::Database db;
      std::string comment;
      try {
        loadScripts(db, road.feature, {state});
        comment = openingComment(readScript(scriptName(road.feature, state)));
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        continue;
      }
      EXPECT_NE(comment.find("(bound to ?1)"), std::string::npos) << name << " does not say \"(bound to ?1)\"";
      std::set<std::string> named, bound;
      for (auto it = std::sregex_iterator(comment.begin(), comment.end(), also); it != std::sregex_iterator(); ++it) {
        named.insert((*it)[1].str() + " " + (*it)[2].str());
      }
      for (const velk::LocalRoadPair& pair : road.pairs) {
        if (pair.state != state) continue;
        std::vector<std::string> parameters;
        try {
          parameters = parametersOf(db, pair.text, road.feature);
        } catch (const std::exception& e) {
          ADD_FAILURE() << pairName(road, pair) << ": " << e.what();
          continue;
        }
        EXPECT_TRUE(!parameters.empty() && parameters.front() == "?1") << pairName(road, pair) << " binds no ?1";
        for (std::size_t i = 1; i < parameters.size(); ++i)
          bound.insert(std::string(pair.action) + " " + parameters[i]);
      }
      EXPECT_EQ(named, bound) << name << ": the \"`<action>` also binds ?N\" of its comment, against its pairs' texts";
    }
  }
}

// The one result row of `sql` on `db` with ?1 bound to `message` and ?2 to
// NULL, as a host's loop that binds a NULL there would hand it over.
std::string rowWithNullSecond(demo::Database& db, const std::string& sql, const std::string& message) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db.handle(), sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("a text does not prepare: ") + sqlite3_errmsg(db.handle()));
  }
  sqlite3_bind_text(statement, 1, message.data(), static_cast<int>(message.size()), SQLITE_TRANSIENT);
  sqlite3_bind_null(statement, 2);
  std::vector<std::string> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    velk::ResultRow row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const char* column = sqlite3_column_name(statement, i);
      switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER: row.integer(column, sqlite3_column_int64(statement, i)); break;
        case SQLITE_NULL: row.null(column); break;
        default:
          row.text(column, std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                            static_cast<std::size_t>(sqlite3_column_bytes(statement, i))));
      }
    }
    rows.push_back(row.json());
  }
  sqlite3_finalize(statement);
  if (rows.size() != 1) throw std::runtime_error("expected one result row, got " + std::to_string(rows.size()));
  return rows.front();
}

// The voice-filter text's ?2 takes the raw value of a SpeechFilterKey: the
// state's script and docs/features.md list every one, and say what any
// other text and a NULL give, as the pair gives it.
TEST(StateScripts, TheVoiceFilterScriptAndFeaturesNameEveryFilterKeyAndWhatOthersGive) {
  const velk::ScopedFixedClock clock(kFixedTime);
  std::string keys;
  for (velk::SpeechFilterKey key : velk::allCases<velk::SpeechFilterKey>()) {
    keys += (keys.empty() ? "`" : ", `") + std::string(velk::rawValue(key)) + "`";
  }
  const velk::LocalRoadDescription road = velk::detail::speechComposeLocalRoad();
  const velk::LocalRoadPair& pair = *std::find_if(
      road.pairs.begin(), road.pairs.end(), [](const auto& p) { return p.action == "speech_get_voice_filter_values"; });
  const std::string state(pair.state);
  demo::Database db;
  loadScripts(db, road.feature, {state});
  const std::string message = messageOf(db, road.feature, state);
  // Every key answers; the script's rows hold the catalogue of `language`
  // alone, and the others list no values.
  for (velk::SpeechFilterKey key : velk::allCases<velk::SpeechFilterKey>()) {
    const std::string raw(velk::rawValue(key));
    std::string answer;
    try {
      answer = pair.answer(db.singleRow(pair.text, message, raw));
    } catch (const std::exception& e) {
      ADD_FAILURE() << raw << ": " << failureText(e, road.feature);
      continue;
    }
    const Value value = velk::decode<Value>(answer);
    const Value& values = member(member(messageOfAnswer(value), "content"), "values");
    EXPECT_EQ(std::get<Value::Array>(values.value).empty(), raw != "language") << raw;
  }
  std::string other;
  try {
    pair.answer(db.singleRow(pair.text, message, std::string("Voice")));
  } catch (const std::exception& e) {
    other = failureText(e, road.feature);
  }
  EXPECT_EQ(other, "DecodingError dataCorrupted at filter_key");
  std::string null;
  try {
    pair.answer(rowWithNullSecond(db, pair.text, message));
  } catch (const velk::SpeechComposeMapperError& e) {
    EXPECT_EQ(e.kind(), velk::SpeechComposeMapperError::Kind::missingRequiredField);
    const std::string what = e.what();
    null = what.substr(what.find(": ") + 2);
  }
  ASSERT_TRUE(null.starts_with("missingRequiredField (filter_key")) << null;
  const std::string named[] = {
      keys,
      "any other text fails the row (`DecodingError`, `dataCorrupted` at `filter_key`)",
      "a NULL `?2` gives a row that the mapper refuses (`" + null.substr(0, null.find(' ', null.find('(') + 1)) +
          " …)`)",
  };
  const std::string places[][2] = {
      {"docs/schema/" + scriptName(road.feature, state) + ".sql",
       openingComment(readScript(scriptName(road.feature, state)))},
      {"docs/features.md, Speech compose", featuresSection("Speech compose")},
  };
  for (const auto& [place, text] : places) {
    for (const std::string& words : named)
      EXPECT_NE(text.find(words), std::string::npos) << place << " lacks: " << words;
  }
}

// A prompt bar message without a widget key (NULL) is read through its
// widget id. Its answers show the message and file the widget under
// "prompt_bar", but update model shows the message under the empty key and
// select option files its widget there; the user's own text, whose row
// requires the key, has no answer; a message's parts read no widget key.
// docs/features.md says so.
TEST(StateScripts, APromptBarMessageWithoutAWidgetKeyAnswersAsTheFeaturesSay) {
  const velk::ScopedFixedClock clock(kFixedTime);
  const velk::LocalRoadDescription road = velk::detail::promptBarLocalRoad();
  for (const velk::LocalRoadPair& pair : road.pairs) {
    const std::string state(pair.state);
    demo::Database db;
    loadScripts(db, road.feature, {state});
    const std::string message = messageOf(db, road.feature, state);
    db.exec("UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = " +
            textclaims::quoted(db.handle(), message));
    std::string answer;
    const std::string failure = pairFailure(road, pair, db, &answer);
    if (pair.rowName == "PromptBarUserTextRow") {
      EXPECT_EQ(failure, "DecodingError valueNotFound at widget_key") << pairName(road, pair);
      continue;
    }
    ASSERT_EQ(failure, "") << pairName(road, pair);
    if (pair.rowName != "PromptBarQueryRow") continue;
    const Value value = velk::decode<Value>(answer);
    const bool updateModel = pair.action == "prompt_bar_update_model";
    EXPECT_EQ(member(messageOfAnswer(value), "widget_key"), Value::string(updateModel ? "" : "prompt_bar"))
        << pairName(road, pair);
    std::set<std::string> keys;
    for (const auto& [key, widget] : widgetsOf(value)) keys.insert(key);
    EXPECT_EQ(keys, std::set<std::string>{pair.action == "prompt_bar_select_option" ? "" : "prompt_bar"})
        << pairName(road, pair);
  }
  const std::string section = featuresSection("The prompt bar and the AI chat");
  for (const char* words : {
           "Its answers show the message under the prompt bar's key, `prompt_bar`, and file their widget there",
           "update model shows the message under the empty key",
           R"(select option files its widget under the empty key (`"widgets":{"":{…}}`))",
           "the user's own text has no local answer: its row requires the key (`DecodingError`, `valueNotFound` at "
           "`widget_key`)",
       }) {
    EXPECT_NE(section.find(words), std::string::npos) << "docs/features.md, the prompt bar, lacks: " << words;
  }
}

// Without the transitions of its state, a prompt bar message's select
// option answers with its follow-up actions alone: it requires no core
// action, where the other answers that read the state's actions fail.
TEST(StateScripts, WithoutItsStatesTransitionsSelectOptionAnswersWithFollowUpsOnly) {
  const velk::ScopedFixedClock clock(kFixedTime);
  const velk::LocalRoadDescription road = velk::detail::promptBarLocalRoad();
  const velk::LocalRoadPair& pair = *std::find_if(road.pairs.begin(), road.pairs.end(),
                                                  [](const auto& p) { return p.action == "prompt_bar_select_option"; });
  const std::string state(pair.state);
  demo::Database db;
  loadScripts(db, road.feature, {state});
  const std::string message = messageOf(db, road.feature, state);
  std::string whole, without;
  ASSERT_EQ(pairFailure(road, pair, db, &whole), "");
  db.exec(
      "DELETE FROM kiv_velk_core_widget_state_transitions WHERE current_state_key = "
      "(SELECT widget_state_key FROM kiv_velk_core_messages WHERE id = " +
      textclaims::quoted(db.handle(), message) + ")");
  ASSERT_EQ(pairFailure(road, pair, db, &without), "");
  const auto actionsOf = [](const std::string& answer) {
    std::set<std::string> kinds;
    for (const auto& [key, widget] : widgetsOf(velk::decode<Value>(answer))) {
      for (const auto& [kind, actions] : std::get<Object>(member(widget, "actions").value)) kinds.insert(kind);
    }
    return kinds;
  };
  EXPECT_EQ(actionsOf(whole), (std::set<std::string>{"core", "follow_up"}));
  EXPECT_EQ(actionsOf(without), std::set<std::string>{"follow_up"});
  const std::string words =
      "the prompt bar's select option, which requires no core action, answers with its follow-up actions only";
  EXPECT_NE(featuresSection("What each road reads").find(words), std::string::npos)
      << "docs/features.md, What each road reads, lacks: " << words;
}

// Each answer shows its widgets in the state its pair reads (for the prompt
// bar's "(the message's own)", the state the message is stored in), but
// those the documents name: docs/features.md and the road reference say so
// for each.
TEST(StateScripts, EachAnswerShowsItsPairsStateOrTheOneTheDocumentsName) {
  const velk::ScopedFixedClock clock(kFixedTime);
  const std::map<std::string, std::string> elsewhere = {
      {"prompt_bar_update_model", "prompt_bar_wild_card_feature_state"},
  };
  std::size_t shown = 0;
  for (const velk::LocalRoadDescription& road : everyLocalRoad()) {
    for (const velk::LocalRoadPair& pair : road.pairs) {
      const std::string state(pair.state);
      demo::Database db;
      loadScripts(db, road.feature, {state});
      const std::string message = messageOf(db, road.feature, state);
      std::string answer;
      ASSERT_EQ(pairFailure(road, pair, db, &answer), "") << pairName(road, pair);
      const Value stored = member(velk::decode<Value>(db.singleRow(
                                      "SELECT widget_state_key FROM kiv_velk_core_messages WHERE id = ?1", message)),
                                  "widget_state_key");
      const auto named = elsewhere.find(std::string(pair.action));
      const Value expected = named != elsewhere.end() ? Value::string(named->second)
                             : state.starts_with("(") ? stored
                                                      : Value::string(state);
      for (const auto& [key, widget] : widgetsOf(velk::decode<Value>(answer))) {
        const auto& fields = std::get<Object>(widget.value);
        if (!fields.count("state")) continue;
        EXPECT_EQ(fields.at("state"), expected) << pairName(road, pair) << ": the widget " << key;
        ++shown;
      }
    }
  }
  EXPECT_GT(shown, 0u);
  std::ifstream in(std::string(VELK_DOCS_SCHEMA_DIR) + "/../local-roads.md");
  std::ostringstream roads;
  roads << in.rdbuf();
  for (const auto& [action, state] : elsewhere) {
    const std::string words = "`" + action + "` answers with its widget in `" + state + "`";
    EXPECT_NE(wordsOf(roads.str()).find(words), std::string::npos) << "docs/local-roads.md lacks: " << words;
    EXPECT_NE(featuresSection("The prompt bar and the AI chat").find(words), std::string::npos)
        << "docs/features.md lacks: " << words;
  }
}

}  // namespace

// Without its agent_ai_messages row, a prompt bar message has no answer
// from the action texts, whose row requires the AI message's id; the user's
// own text answers, and the parts row decodes but its mapper refuses it,
// the role coming from the AI message.
TEST(StateScripts, APromptBarMessageWithoutAnAiMessageAnswersAsTheFeaturesSay) {
  const velk::ScopedFixedClock clock(kFixedTime);
  const velk::LocalRoadDescription road = velk::detail::promptBarLocalRoad();
  for (const velk::LocalRoadPair& pair : road.pairs) {
    const std::string state(pair.state);
    demo::Database db;
    loadScripts(db, road.feature, {state});
    const std::string message = messageOf(db, road.feature, state);
    db.exec("DELETE FROM agent_ai_messages WHERE message_id = " + textclaims::quoted(db.handle(), message));
    ASSERT_EQ(sqlite3_changes(db.handle()), 1) << pairName(road, pair);
    const std::string failure = pairFailure(road, pair, db);
    if (pair.rowName == "PromptBarQueryRow") {
      EXPECT_EQ(failure, "DecodingError valueNotFound at agent_ai_message_id") << pairName(road, pair);
    } else if (pair.rowName == "PromptBarUserTextRow") {
      EXPECT_EQ(failure, "") << pairName(road, pair);
    } else {
      EXPECT_EQ(failure, "MessagePartsMapper: missingRequiredField (role)") << pairName(road, pair);
    }
  }
  const std::string section = featuresSection("The prompt bar and the AI chat");
  for (const char* words : {
           "A message without an AI message (no `agent_ai_messages` row) has no local answer from the action texts: "
           "their row fails to decode (`DecodingError`, `valueNotFound` at `agent_ai_message_id`)",
           "the user's own text still answers",
           "a message's parts row decodes, but `velk::mapToMessageParts` refuses it "
           "(`velk::MessagePartsMapperError`, \"MessagePartsMapper: missingRequiredField (role)\")",
       }) {
    EXPECT_NE(section.find(words), std::string::npos) << "docs/features.md, the prompt bar, lacks: " << words;
  }
}
