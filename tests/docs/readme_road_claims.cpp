// The README's statements about what a host meets on each road, run as the
// road reference finds them: each feature's schema script
// (docs/schema/<feature>.sql) on an empty database, one piece of its rows
// changed, and the example road asked for its answer.
//
// A program of its own, built with the example host, whose roads it runs.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <velk/core/clock.hpp>
#include <velk/core/errors.hpp>
#include <velk/features/writer_keyboard.hpp>

#include "demo_host.hpp"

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

// What the road gives, in words: "answer " and the answer, or the failure.
std::string outcome(const std::string& feature, const std::string& change,
                    const std::vector<std::string>* arguments = nullptr) {
  // The answers hold default dates: one fixed time keeps them the same.
  const velk::ScopedFixedClock clock(velk::Clock::TimePoint(std::chrono::hours(24 * 20454)));
  const demo::Road& road = roadOf(feature);
  demo::Database db;
  db.exec(scriptOf(feature));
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
    return e.what();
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
std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(ReadmeRoadClaims, EachScriptGivesItsRoadsAnswer) {
  for (const std::string& feature : features()) EXPECT_TRUE(outcome(feature, "").starts_with("answer ")) << feature;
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

}  // namespace
