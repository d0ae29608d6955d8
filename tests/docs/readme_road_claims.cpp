// The statements about what a host meets on each road (docs/features.md,
// first written in the README, whence the tests' name), and the
// road reference's data rules (the keys a repeated row breaks, what a NULL
// gives), run as the road reference finds them: each feature's schema
// script (docs/schema/<feature>.sql) on an empty database, one piece of its
// rows changed, and the example road asked for its answer.
//
// A program of its own, built with the example host, whose roads it runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <velk/core/clock.hpp>
#include <velk/core/errors.hpp>
#include <velk/features/writer_keyboard.hpp>

#include "demo_host.hpp"
#include "stale_schema_hint.hpp"
#include "text_claims.hpp"

namespace {

const demo::Road& roadOf(const std::string& feature) {
  static const std::vector<demo::Road> roads = demo::roads();
  for (const demo::Road& road : roads) {
    if (road.feature == feature) return road;
  }
  throw std::runtime_error("no example road for " + feature);
}

std::string scriptOf(const std::string& feature) {
  std::ifstream in(std::string(VELK_DOCS_SCHEMA_DIR) + "/" + feature + ".sql");
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The script without its data rules: no UNIQUE and no NOT NULL, so that a
// change may break them.
std::string withoutRules(const std::string& script) {
  static const std::regex rules(" NOT NULL|,\n    UNIQUE \\([^)]*\\)");
  return std::regex_replace(script, rules, "");
}

// What the road gives, in words: "answer " and the answer, or the failure.
// The script is the feature's own unless one is given.
std::string outcome(const std::string& feature, const std::string& change,
                    const std::vector<std::string>* arguments = nullptr, const std::string* script = nullptr) {
  // The answers hold default dates: one fixed time keeps them the same.
  const velk::ScopedFixedClock clock(velk::Clock::TimePoint(std::chrono::hours(24 * 20454)));
  const demo::Road& road = roadOf(feature);
  demo::Database db;
  db.exec(script ? *script : scriptOf(feature));
  if (!change.empty()) db.exec(change);
  try {
    return "answer " + road.answer(db, arguments ? *arguments : road.defaultArguments);
  } catch (const velk::DecodingError& e) {
    return "DecodingError " + std::string(velk::kindName(e.kind())) + " at " + e.pathString();
  } catch (const velk::WriterKeyboardMapperError& e) {
    using K = velk::WriterKeyboardMapperError::Kind;
    const char* kind = e.kind() == K::missingRequiredAssetIds ? "missingRequiredAssetIds"
                       : e.kind() == K::unexpectedWidgetState ? "unexpectedWidgetState"
                                                              : "another kind";
    return std::string("WriterKeyboardMapperError ") + kind + ": " + e.what();
  } catch (const std::exception& e) {
    return staleschema::withHint(e.what(), feature);
  }
}

// Every feature the example host has a road for.
const std::vector<std::string>& features() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const demo::Road& road : demo::roads()) out.push_back(road.feature);
    return out;
  }();
  return names;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// A document's text with each run of white space as one blank.
std::string flat(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank || (!out.empty() && out.back() != ' ')) out += blank ? ' ' : c;
  }
  return out;
}
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ReadmeRoadClaims, EachScriptGivesItsRoadsAnswer) {
  for (const std::string& feature : features()) {
    const std::string got = outcome(feature, "");
    EXPECT_TRUE(got.starts_with("answer ")) << feature << ": " << got;
  }
}

// "with a flag stored as the text 'true', which counts as false: where the
// dropped parameter is a required input the answer fails, but QR codes and
// scan code answer, silently, with the action's "parameters":{}, the AI
// writer and speech compose with an empty "values" list"
TEST(ReadmeRoadClaims, AnActiveFlagStoredAsTrueDropsItsParameter) {
  const std::string change = "UPDATE kiv_velk_core_action_parameters SET is_active = 'true' WHERE is_active = 1";
  const struct {
    const char* feature;
    const char* silently;  // what the answer holds instead, or "" where it fails
  } cases[] = {
      {"qr", "\"parameters\":{}"},
      {"scan_code", "\"parameters\":{}"},
      {"ai_writer", "\"values\":[]"},
      {"speech_compose", "\"values\":[]"},
      {"homework_helper", ""},
      {"link_shortener", ""},
      {"prompt_bar", ""},
      {"qr_analytics", ""},
      {"transcribe", ""},
      {"writer_keyboard", ""},
  };
  for (const auto& c : cases) {
    const std::string whole = outcome(c.feature, ""), changed = outcome(c.feature, change);
    if (*c.silently) {
      EXPECT_TRUE(changed.starts_with("answer ")) << c.feature << ": " << changed;
      EXPECT_NE(changed, whole) << c.feature;
      // The dropped parameters leave their places empty.
      EXPECT_GT(count(changed, c.silently), count(whole, c.silently)) << c.feature << ": " << changed;
    } else {
      EXPECT_FALSE(changed.starts_with("answer ")) << c.feature << ": " << changed;
    }
  }
}

// "without the state's transitions (the mapper's missingRequiredField; the
// writer keyboard's missingRequiredAssetIds ...)", and "a message whose
// widget has no kiv_velk_core_widget_states row for the pair's state gives a
// row whose widget_state_key is NULL, which fails to decode ... the link
// shortener's texts then give no row, and the writer keyboard's mapper names
// the state it expected"
TEST(ReadmeRoadClaims, WithoutTheStatesRowsEachRoadFailsAsTheReadmeSays) {
  for (const std::string& feature : features()) {
    const std::string state = roadOf(feature).defaultArguments.at(0);
    const std::string transitions = outcome(
        feature, "DELETE FROM kiv_velk_core_widget_state_transitions WHERE current_state_key = '" + state + "'");
    const std::string states =
        outcome(feature, "DELETE FROM kiv_velk_core_widget_states WHERE state_key = '" + state + "'");
    if (feature == "writer_keyboard") {
      EXPECT_TRUE(transitions.starts_with("WriterKeyboardMapperError missingRequiredAssetIds")) << transitions;
      EXPECT_TRUE(states.starts_with("WriterKeyboardMapperError unexpectedWidgetState") && holds(states, state))
          << states;
    } else {
      EXPECT_TRUE(holds(transitions, ": missingRequiredField (")) << feature << ": " << transitions;
      if (feature == "link_shortener") {
        EXPECT_TRUE(states.starts_with("expected one result row")) << states;
      } else {
        EXPECT_EQ(states, "DecodingError valueNotFound at widget_state_key") << feature;
      }
    }
  }
}

// "Ids are texts ...: one UUID stored in upper case in one table and in
// lower case in another is two ids to the texts' joins, and ?1 finds the
// message only in the case its id is stored in"; the scripts declare the
// parameter id NOT NULL.
TEST(ReadmeRoadClaims, IdsAreComparedAsTextsAndTheParameterIdIsNeverNull) {
  for (const std::string& feature : features()) {
    std::vector<std::string> arguments = roadOf(feature).defaultArguments;
    for (char& c : arguments.at(2)) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_NE(arguments.at(2), roadOf(feature).defaultArguments.at(2));
    EXPECT_TRUE(outcome(feature, "", &arguments).starts_with("expected one result row")) << feature;
    // The message's own id stored in upper case: the joins by message id no
    // longer find its rows.
    const std::string id = roadOf(feature).defaultArguments.at(2);
    const std::string upperStored =
        outcome(feature, "UPDATE kiv_velk_core_messages SET id = upper(id) WHERE id = '" + id + "'", &arguments);
    EXPECT_NE(upperStored, outcome(feature, "")) << feature;
    demo::Database db;
    db.exec(scriptOf(feature));
    // A copy of a stored row under another id, and under none: the other
    // columns keep what the script's own rules ask of them.
    db.exec("CREATE TEMP TABLE copied AS SELECT * FROM kiv_velk_core_parameters LIMIT 1");
    EXPECT_NO_THROW(
        db.exec("UPDATE copied SET id = 'p-new'; INSERT INTO kiv_velk_core_parameters SELECT * FROM copied"))
        << feature;
    EXPECT_THROW(db.exec("UPDATE copied SET id = NULL; INSERT INTO kiv_velk_core_parameters SELECT * FROM copied"),
                 std::runtime_error)
        << feature;
  }
}

// A copy of the table's first row, with `changed` (when given) changed.
std::string copyOfFirstRow(demo::Database& db, const std::string& table, const std::string& changed = "") {
  return textclaims::rowCopy(db.handle(), table, "(SELECT min(rowid) FROM " + table + ")", changed);
}

// The road reference's keys: a second row that shares them multiplies the
// text's rows, which the host loop refuses, while a copy with any one of
// them changed gives the answer again; the script declares each key UNIQUE,
// and no other (the parameters' id is its table's key).
TEST(RoadDataRules, ARepeatedRowOfAKeyMultipliesTheRowsAndTheScriptDeclaresTheKey) {
  using Keys = std::map<std::string, std::vector<std::string>>;
  const std::map<std::string, Keys> ownTables = {
      {"ai_writer", {{"ai_writer_docs", {"message_id"}}, {"ai_writer_messages", {"message_id"}}}},
      {"homework_helper", {}},
      {"link_shortener", {{"link_shortener_messages", {"message_id"}}}},
      {"prompt_bar", {{"agent_ai_messages", {"message_id"}}}},
      {"qr", {{"qr_code_messages", {"message_id"}}}},
      {"qr_analytics", {{"qr_code_analytics_messages", {"message_id"}}}},
      {"scan_code", {{"qr_code_messages", {"message_id"}}}},
      {"speech_compose", {{"speech_compose_messages", {"message_id"}}}},
      {"transcribe", {{"transcribe_messages", {"id"}}}},
      {"writer_keyboard", {}},
  };
  for (const std::string& feature : features()) {
    Keys keys = ownTables.at(feature);
    keys["kiv_velk_core_messages"] = {"id"};
    keys["kiv_velk_core_threads"] = {"id"};
    keys["kiv_velk_core_projects"] = {"id"};
    // The prompt bar finds its widget states by the message's widget key.
    keys["kiv_velk_core_widget_states"] = {feature == "prompt_bar" ? "widget_key" : "widget_id", "state_key"};
    const std::string script = scriptOf(feature), loose = withoutRules(script);
    const std::string answer = outcome(feature, "");
    demo::Database db;
    db.exec(script);
    for (const auto& [table, unused] : keys) {
      EXPECT_THROW(db.exec(copyOfFirstRow(db, table)), std::runtime_error) << feature << ": " << table;
    }
    const std::vector<std::string> indexed = textclaims::singleColumn(
        db.handle(),
        "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND tbl_name <> 'kiv_velk_core_parameters'");
    const std::set<std::string> declared(indexed.begin(), indexed.end());
    std::set<std::string> expected;
    for (const auto& [table, unused] : keys) expected.insert(table);
    EXPECT_EQ(declared, expected) << feature;
    for (const auto& [table, columns] : keys) {
      const std::string repeated = outcome(feature, copyOfFirstRow(db, table), nullptr, &loose);
      EXPECT_TRUE(repeated.starts_with("expected one result row") && !repeated.ends_with(" got 0"))
          << feature << ": " << table << ": " << repeated;
      for (const std::string& column : columns) {
        EXPECT_EQ(outcome(feature, copyOfFirstRow(db, table, column), nullptr, &loose), answer)
            << feature << ": " << table << "." << column;
      }
    }
  }
}

// What a NULL gives where the road reference states it: a timestamp fails
// the row, a display name reads as the key (the widget shows the key of a
// node without one), a node without a field order comes after its
// siblings, and a message without a widget id finds no widget state. Each
// on the script without its rules; the script itself refuses the NULL
// wherever it fails the answer.
TEST(RoadDataRules, ANullReadsAsTheRoadReferenceSays) {
  for (const std::string& feature : features()) {
    const std::string loose = withoutRules(scriptOf(feature));
    const std::string id = roadOf(feature).defaultArguments.at(2);
    const struct {
      const char* table;
      const char* column;
      const char* where;
      const char* outcome;
    } timestamps[] = {
        {"kiv_velk_core_messages", "created_at", "id = '", "DecodingError valueNotFound at message_created_at"},
        {"kiv_velk_core_messages", "updated_at", "id = '", "DecodingError valueNotFound at message_updated_at"},
        {"kiv_velk_core_threads", "created_at", "", "DecodingError valueNotFound at thread_created_at"},
        {"kiv_velk_core_threads", "updated_at", "", "DecodingError valueNotFound at thread_updated_at"},
        {"kiv_velk_core_projects", "created_at", "", "DecodingError valueNotFound at project_created_at"},
        {"kiv_velk_core_projects", "updated_at", "", "DecodingError valueNotFound at project_updated_at"},
    };
    for (const auto& t : timestamps) {
      const std::string change = std::string("UPDATE ") + t.table + " SET " + t.column + " = NULL" +
                                 (*t.where ? std::string(" WHERE ") + t.where + id + "'" : "");
      EXPECT_EQ(outcome(feature, change, nullptr, &loose), t.outcome) << feature << ": " << t.table << "." << t.column;
      // Speech compose also reads the newest writer message, whose own
      // timestamps the answer does not need: its messages' are not NOT NULL.
      if (feature != "speech_compose" || std::string_view(t.table) != "kiv_velk_core_messages") {
        EXPECT_THROW(outcome(feature, change), std::runtime_error) << feature << ": the script takes the NULL";
      }
    }
    // The message's widget id: no widget state row is found for it.
    const std::string widget =
        outcome(feature, "UPDATE kiv_velk_core_messages SET widget_id = NULL WHERE id = '" + id + "'", nullptr, &loose);
    const std::string noState = outcome(feature, "DELETE FROM kiv_velk_core_widget_states", nullptr, &loose);
    if (feature == "prompt_bar") {
      // The prompt bar finds its widget states by the widget key.
      EXPECT_EQ(widget, outcome(feature, "")) << feature;
    } else {
      EXPECT_EQ(widget, noState) << feature;
    }
  }
  const std::string loose = withoutRules(scriptOf("link_shortener"));
  const std::string displayName =
      outcome("link_shortener", "UPDATE kiv_velk_core_parameters SET display_name = NULL WHERE id = 'p-destination'",
              nullptr, &loose);
  EXPECT_TRUE(holds(displayName, R"("key":"destination","type":"string","required":true,"display_name":"destination")"))
      << displayName;
  // Password comes first among the advanced node's children by its field
  // order 1; without one it follows the click limit.
  const std::string whole = outcome("link_shortener", "");
  const std::string unordered =
      outcome("link_shortener", "UPDATE kiv_velk_core_parameters SET field_order = NULL WHERE id = 'p-password'",
              nullptr, &loose);
  ASSERT_TRUE(holds(whole, "\"key\":\"password\"") && holds(unordered, "\"key\":\"password\"")) << unordered;
  EXPECT_LT(whole.find("\"key\":\"password\""), whole.find("\"key\":\"click_limit_value\""));
  EXPECT_GT(unordered.find("\"key\":\"password\""), unordered.find("\"key\":\"click_limit_value\""));
}

// A NULL type in one parameter row that an action's tree reaches: the
// parameter rows do not decode as a list, so every action has no
// parameters, exactly as without any parameter links, and the error (where
// there is one) names the parameter the widget then lacks first; the
// transcribe and writer keyboard mappers refuse the unreadable list instead.
TEST(RoadDataRules, ANullParameterTypeEmptiesEveryActionsParameters) {
  for (const std::string& feature : features()) {
    const std::string loose = withoutRules(scriptOf(feature));
    demo::Database db;
    db.exec(loose);
    const std::vector<std::string> tables = textclaims::tableNames(db.handle());
    if (std::find(tables.begin(), tables.end(), "kiv_velk_core_parameters") == tables.end()) {
      continue;  // the feature's texts read no parameters
    }
    const std::vector<std::string> ids =
        textclaims::singleColumn(db.handle(), "SELECT id FROM kiv_velk_core_parameters ORDER BY rowid");
    const std::string whole = outcome(feature, "");
    const std::string unlinked = outcome(feature, "DELETE FROM kiv_velk_core_action_parameters", nullptr, &loose);
    ASSERT_NE(unlinked, whole) << feature;
    std::size_t reached = 0;
    for (const std::string& id : ids) {
      const std::string nulled =
          outcome(feature, "UPDATE kiv_velk_core_parameters SET type = NULL WHERE id = '" + id + "'", nullptr, &loose);
      // A row the trees do not reach changes nothing; one they reach
      // empties them all.
      if (nulled == whole) continue;
      ++reached;
      const std::map<std::string, std::string> refusals = {
          {"transcribe", "TranscribeMapperError: invalidFieldType (param_tree_json: malformed JSON)"},
          {"writer_keyboard", "WriterKeyboardMapperError another kind: Failed to parse param_tree_json"},
      };
      const auto refusal = refusals.find(feature);
      EXPECT_EQ(nulled, refusal == refusals.end() ? unlinked : refusal->second) << feature << ": " << id;
    }
    EXPECT_GT(reached, 0u) << feature;
  }
}

// The link shortener reads the action's inputs and the items of an array
// by their place, echoing any stored type (but converting the value by it);
// only the children of a boolean or object node are read by their type. A boolean node's value is
// required: a text other than "true" or "false" fails the whole answer.
TEST(RoadDataRules, LinkShortenerNodesAreReadByTheirPlaceOrByTheirType) {
  const struct {
    const char* change;
    const char* outcome;  // what the answer holds, or the failure
  } cases[] = {
      {"UPDATE kiv_velk_core_parameters SET type = 'weird' WHERE id = 'p-destination'",
       R"(answer {"key":"destination","type":"weird")"},
      {"UPDATE kiv_velk_core_parameters SET type = 'weird' WHERE id = 'p-domain-1'",
       R"(answer {"key":"sho_rt","type":"weird")"},
      // The value is converted by the stored type: "false" stays a text,
      // which the boolean input does not read.
      {"UPDATE kiv_velk_core_parameters SET type = 'weird' WHERE id = 'p-advanced'",
       "DecodingError typeMismatch at actions.core.link_shortener_update.parameters.advanced.value"},
      {"UPDATE kiv_velk_core_parameters SET type = 'weird' WHERE id = 'p-password'",
       "DecodingError dataCorrupted at actions.core.link_shortener_update.parameters.advanced.values[0].type"},
      {"UPDATE kiv_velk_core_parameters SET type = 'Boolean' WHERE id = 'p-password'",
       "DecodingError dataCorrupted at actions.core.link_shortener_update.parameters.advanced.values[0].type"},
      {"UPDATE kiv_velk_core_parameters SET value = 'yes' WHERE id = 'p-advanced'",
       "DecodingError keyNotFound at actions.core.link_shortener_update.parameters.advanced.value"},
      {"UPDATE kiv_velk_core_parameters SET value = 'yes' WHERE id = 'p-password'",
       "DecodingError keyNotFound at actions.core.link_shortener_update.parameters.advanced.values[0].value"},
      {"UPDATE kiv_velk_core_parameters SET value = NULL WHERE id = 'p-password'",
       "DecodingError keyNotFound at actions.core.link_shortener_update.parameters.advanced.values[0].value"},
  };
  for (const auto& c : cases) {
    const std::string got = outcome("link_shortener", c.change);
    const std::string expected = c.outcome;
    if (expected.starts_with("answer ")) {
      EXPECT_TRUE(got.starts_with("answer ") && holds(got, expected.substr(7))) << c.change << ": " << got;
    } else {
      EXPECT_EQ(got, expected) << c.change;
    }
  }
}

}  // namespace

// What a stored text gives when it is not what its column holds: each case
// runs on the feature's schema script (and a widget state's script, whose
// pair is asked then), one piece changed, and asks the example road for its
// answer. The cases whose words start with "| " are the rows of
// docs/features.md's table of unreadable JSON, one case per row and every
// row a case; the others hold the statements on Booleans, flags and
// timestamps beside it.
TEST(HostDataClaims, EachStoredTextReadsAsTheFeaturesSay) {
  struct Case {
    std::string doc;  // a table row's start, or the words of a statement
    std::string feature;
    std::string state;  // the widget state whose script and pair are run, or "" for the example road
    std::string change;
    std::vector<std::string> holds;  // in the outcome
    std::string lacks = "";          // not in the outcome, where not ""
  };
  const std::map<std::string, std::vector<std::string>> pairs = {
      {"writer_keyboard_compose", {"writer_keyboard_compose", "writer_keyboard_text_regenerate", "keyboard-compose"}},
      {"writer_keyboard_onboarding",
       {"writer_keyboard_onboarding", "writer_keyboard_onboarding", "keyboard-onboarding"}},
  };
  const std::string notJson = "'{not json'";
  auto saved = [](const std::string& parameter, const std::string& value) {
    return "UPDATE kiv_velk_core_message_parameters SET parameter_value = " + value + " WHERE parameter_id = '" +
           parameter + "'";
  };
  auto generated = [](const std::string& value) {
    return "INSERT INTO kiv_velk_core_parameters (id, key, type) VALUES ('p-gen', 'writer_keyboard_generated_texts', "
           "'string'); INSERT INTO kiv_velk_core_message_parameters VALUES ('keyboard-compose', 'p-gen', " +
           value + ")";
  };
  const std::string advanced = "INSERT INTO kiv_velk_core_message_parameters VALUES ('link-message-1', 'p-advanced', ";
  const std::string language = R"("language":{"required":false,"values":[],"display_name":"Language"})";
  const Case cases[] = {
      {"| `qr_code_messages.analytics_json` |",
       "qr",
       "",
       "UPDATE qr_code_messages SET analytics_json = " + notJson,
       {R"("qr_analytics":{"data":[],"date_range":)", R"("granularity":"hour","total_scans":0})"}},
      {"| `qr_code_analytics_messages.analytics_json` |",
       "qr_analytics",
       "",
       "UPDATE qr_code_analytics_messages SET analytics_json = " + notJson,
       {R"("analytics":{"data":[],"granularity":"day",)", R"("total_scans":0,)",
        R"("filter_country_name":["FR","BE"])"}},
      {"| `kiv_velk_core_message_parameters.parameter_value`, a filter's saved selection |",
       "qr_analytics",
       "",
       saved("qra-sp-country", "'[\"FR\",'"),
       {R"("chart_parameters":{"granularity":"week",)",
        R"("filter_country_name":{"required":true,"display_name":"All countries"})"},
       R"("filter_country_name":[)"},
      {"| `kiv_velk_core_message_parameters.parameter_value`, `solution_json` |",
       "homework_helper",
       "",
       saved("p-solution", notJson),
       {R"("problem":{"title":"","description":""},"answer":{"title":"","description":""},"steps":[{"step_index":1,)"}},
      {"| `kiv_velk_core_message_parameters.parameter_value`, `solution_steps` |",
       "homework_helper",
       "",
       saved("p-steps", notJson),
       {R"("title":"Solve 2x + 1 = 7")", R"("steps":[]})"}},
      {"| `transcribe_messages.content` |",
       "transcribe",
       "",
       "UPDATE transcribe_messages SET content = " + notJson,
       {"TranscribeMapperError: invalidFieldType (content_json: malformed JSON)"},
       "answer "},
      {"| `kiv_velk_core_message_parameters.parameter_value`, `writer_keyboard_generated_texts` |",
       "writer_keyboard",
       "writer_keyboard_compose",
       generated("'[\"a\",'"),
       {R"("regenerated_text_options":[])"}},
      // Beside the table: what readable texts give, for contrast, and the
      // statements around it.
      {"(the saved values, all of them, when one is NULL;",
       "qr_analytics",
       "",
       saved("qra-sp-gran", "NULL"),
       {R"("chart_parameters":{"granularity":"day",)"},
       R"("filter_country_name":[)"},
      {"the stored chart parameters when they do not read as chart parameters, such as a number for the "
       "granularity)",
       "qr_analytics",
       "",
       "UPDATE qr_code_analytics_messages SET analytics_json = '{\"chart_parameters\":{\"granularity\":5}}'",
       {R"("chart_parameters":{"granularity":"week",)", R"("filter_country_name":["FR","BE"])"}},
      {"and the `\"chart_parameters\"` stored in the chart data;",
       "qr_analytics",
       "",
       "UPDATE qr_code_analytics_messages SET analytics_json = '{\"chart_parameters\":{\"granularity\":\"month\","
       "\"timezone\":\"UTC\",\"window_value\":\"1\",\"window_unit\":\"days\",\"start_date\":\"a\",\"end_date\":\"b\"}}"
       "'",
       {R"("chart_parameters":{"granularity":"month",)", R"("filter_country_name":["FR","BE"])"}},
      {"an array that holds anything but texts (`[1]`)",
       "writer_keyboard",
       "writer_keyboard_compose",
       generated("'[1]'"),
       {R"("regenerated_text_options":[])"}},
      {"an array of texts (`[\"a\",\"b\"]`) gives them",
       "writer_keyboard",
       "writer_keyboard_compose",
       generated("'[\"a\",\"b\"]'"),
       {R"("regenerated_text_options":["a","b"])"}},
      {"a timestamp passes through unread",
       "qr",
       "",
       "UPDATE kiv_velk_core_messages SET created_at = 'garbage'",
       {R"("created_at":"garbage")"}},
      {"the empty text `\"\"`",
       "writer_keyboard",
       "",
       "UPDATE kiv_velk_core_threads SET updated_at = ''",
       {R"("updated_at":"")"}},
      {"'TRUE' and ' true' read as true",
       "writer_keyboard",
       "",
       saved("p-sound", "'TRUE'"),
       {R"("sound_feedback":true)"}},
      {"'TRUE' and ' true' read as true",
       "writer_keyboard",
       "",
       saved("p-sound", "' true'"),
       {R"("sound_feedback":true)"}},
      {"while '1', 'yes' and 'true' followed by a line break read as the setting's default",
       "writer_keyboard",
       "",
       saved("p-sound", "'1'"),
       {R"("sound_feedback":false)"}},
      {"while '1', 'yes' and 'true' followed by a line break read as the setting's default",
       "writer_keyboard",
       "",
       saved("p-sound", "'yes'"),
       {R"("sound_feedback":false)"}},
      {"while '1', 'yes' and 'true' followed by a line break read as the setting's default",
       "writer_keyboard",
       "",
       saved("p-sound", "'true' || char(10)"),
       {R"("sound_feedback":false)"}},
      {"(the root's value, read the same way, else false)",
       "writer_keyboard",
       "",
       "UPDATE kiv_velk_core_parameters SET value = ' TRUE' WHERE id = 'p-emoji'",
       {R"("emoji":true)"}},
      {"a link shortener `\"boolean\"` node takes exactly \"true\" or \"false\" (any other text leaves its value out, "
       "which fails the answer)",
       "link_shortener",
       "",
       "UPDATE kiv_velk_core_parameters SET value = 'FALSE' WHERE id = 'p-advanced'",
       {},
       "answer "},
      {"its initiate content's `advanced` is true for exactly \"true\" alone",
       "link_shortener",
       "",
       advanced + "'true')",
       {R"("advanced":true)"}},
      {"its initiate content's `advanced` is true for exactly \"true\" alone",
       "link_shortener",
       "",
       advanced + "'TRUE')",
       {R"("advanced":false)"}},
      {"the writer keyboard's languages flagged 'true'",
       "writer_keyboard",
       "",
       "UPDATE kiv_user_core_languages SET is_active = 'true'",
       {language}},
      {"the writer keyboard's languages flagged 'true'",
       "writer_keyboard",
       "",
       "UPDATE kiv_user_core_languages SET is_keyboard_layout_supported = 'true'",
       {language}},
      {"in its onboarding and settings answers",
       "writer_keyboard",
       "writer_keyboard_onboarding",
       "UPDATE kiv_user_core_languages SET is_active = 'true'",
       {language}},
  };
  std::ifstream in(std::string(VELK_DOCS_SCHEMA_DIR) + "/../features.md");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string features = text.str();
  std::size_t tableRows = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feature + ": " + c.doc);
    std::string script = scriptOf(c.feature);
    const std::vector<std::string>* arguments = nullptr;
    if (!c.state.empty()) {
      script += scriptOf(c.feature + "." + c.state);
      arguments = &pairs.at(c.state);
    }
    const std::string changed = outcome(c.feature, c.change, arguments, &script);
    for (const std::string& part : c.holds) EXPECT_TRUE(holds(changed, part)) << part << "\nin: " << changed;
    if (!c.lacks.empty()) {
      EXPECT_FALSE(holds(changed, c.lacks)) << c.lacks << "\nin: " << changed;
    }
    if (c.doc.starts_with("| ")) {
      ++tableRows;
      EXPECT_TRUE(holds(features, "\n" + c.doc)) << "docs/features.md has no row " << c.doc;
    } else {
      EXPECT_TRUE(holds(flat(features), c.doc)) << "docs/features.md lacks: " << c.doc;
    }
  }
  // Every row of the table is a case.
  const auto from = features.find("\n### Unreadable JSON in a column\n");
  ASSERT_NE(from, std::string::npos) << "docs/features.md has no section Unreadable JSON in a column";
  const std::string section = features.substr(from, features.find("\n#", from + 1) - from);
  EXPECT_EQ(count(section, "\n| `"), tableRows) << section;
}
