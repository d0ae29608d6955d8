/*
 * Feeds hand-built query rows to the speech compose widget builders and compares the result with
 * expected keys and JSON. Small helpers write the action and parameter-node JSON that a row's two
 * text columns carry, so a test spells out just what it varies. The row builder's optional result
 * is either inspected directly or passed, with the same row, to the typed widget builder, which
 * decodes the assembled maps into the record types given as template arguments. A required action
 * that is missing shows up in that second step, as a DecodingError.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/envelope/json_value.hpp>
#include <velk/features/speech_compose/speech_compose_responses.hpp>
#include <velk/features/speech_compose/speech_compose_widget_actions.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectSameJson;

// An unset optional stands for an absent column, which is not the same as the text "[]": the first
// gives no result at all, the second a result with neither map set.
SpeechComposeQueryRow rowWith(std::optional<std::string> actions, std::optional<std::string> tree = std::nullopt) {
  SpeechComposeQueryRow row;
  row.messageId = "m1";
  row.widgetStateKey = SpeechComposeWidgetState::result;
  row.widgetActionsJson = std::move(actions);
  row.paramTreeJson = std::move(tree);
  return row;
}

// The arguments are spliced in without escaping, so they must hold no quotes or backslashes, and
// links must itself be valid JSON. raw("a", "CORE") gives action_key "a", feature_key "f",
// feature_action_id "id-a", param_links null and action_type "CORE".
std::string raw(const char* key, const char* type, const char* featureKey = "f", const char* links = "null") {
  std::string out = std::string(R"({"action_key":")") + key + R"(","feature_key":")" + featureKey +
                    R"(","feature_action_id":"id-)" + key + R"(","param_links":)" + links;
  // A null type leaves the member out instead of writing JSON null; the case with a missing type
  // depends on this.
  if (type) out += std::string(R"(,"action_type":")") + type + "\"";
  return out + "}";
}

// Keys come out in the map's sorted order, so expected lists must be sorted too. An unset map and
// an empty one both give an empty list, so callers that care must check has_value() themselves.
std::vector<std::string> keys(const std::optional<std::map<std::string, AiWriterAssembledAction>>& map) {
  std::vector<std::string> out;
  if (map) {
    for (const auto& [key, action] : *map) out.push_back(key);
  }
  return out;
}

TEST(SpeechComposeWidgetActions, FilingAndExclusion) {
  struct Case {
    const char* what;
    std::optional<std::string> actions;
    std::optional<std::string> exclude;
    // False when the column is absent or cannot be decoded. A readable list gives a result even if
    // every action in it is dropped.
    bool hasResult;
    std::vector<std::string> core;
    std::vector<std::string> followUp;
  };
  const std::string initiate = raw("speech_initiate_compose", "CORE");
  // Decoding is all or nothing: the numeric action_key in the third case also costs the valid
  // writer_proofread beside it. Types match exactly, so "core" is dropped where "CORE" would be
  // filed. An excluded key disappears from both types: writer_export_text is listed once as CORE
  // and once as FOLLOW_UP, and speech_player_update alone remains.
  const Case cases[] = {
      {"absent column", std::nullopt, std::nullopt, false, {}, {}},
      {"not JSON", "[{", std::nullopt, false, {}, {}},
      {"one bad action spoils the list",
       "[" + raw("writer_proofread", "CORE") + R"(,{"action_key":1}])",
       std::nullopt,
       false,
       {},
       {}},
      {"empty list", "[]", std::nullopt, true, {}, {}},
      {"initiate never filed",
       "[" + initiate + "," + raw("writer_proofread", "CORE") + "]",
       std::nullopt,
       true,
       {"writer_proofread"},
       {}},
      {"initiate excluded too", "[" + initiate + "]", "speech_initiate_compose", true, {}, {}},
      {"excluded key",
       "[" + raw("writer_export_text", "CORE") + "," + raw("speech_player_update", "CORE") + "," +
           raw("writer_export_text", "FOLLOW_UP") + "]",
       "writer_export_text",
       true,
       {"speech_player_update"},
       {}},
      {"unknown and missing types dropped",
       "[" + raw("writer_edit_text", "FOLLOW_UP") + "," + raw("writer_rewrite", "core") + "," +
           raw("writer_rewrite_all", nullptr) + "]",
       std::nullopt,
       true,
       {},
       {"writer_edit_text"}},
      {"foreign keys kept with empty maps",
       "[" + raw("pb_follow_up", "FOLLOW_UP") + "]",
       std::nullopt,
       true,
       {},
       {"pb_follow_up"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = buildSpeechComposeWidgetActionsFromRow(rowWith(c.actions), c.exclude);
    // A mismatch ends the whole test, so the cases after it do not run.
    ASSERT_EQ(result.has_value(), c.hasResult);
    if (!result) continue;
    EXPECT_EQ(keys(result->core), c.core);
    EXPECT_EQ(keys(result->followUp), c.followUp);
    // A type with no filed action must leave its map unset, not empty. The key lists above cannot
    // tell these two apart.
    EXPECT_EQ(result->core.has_value(), !c.core.empty());
    EXPECT_EQ(result->followUp.has_value(), !c.followUp.empty());
  }

  // The later of two actions with one key and type wins.
  const auto twice = buildSpeechComposeWidgetActionsFromRow(
      rowWith("[" + raw("writer_proofread", "CORE", "first") + "," + raw("writer_proofread", "CORE", "second") + "]"));
  EXPECT_EQ(twice->core->at("writer_proofread").featureKey, "second");
}

// The id, key and type must not be null, while value, name and parent may be and are then written
// as JSON null. Depth follows from the parent, 1 with one and 0 without, so this helper describes
// trees of two levels at most.
std::string node(const char* id, const char* key, const char* type, const char* value, const char* name,
                 const char* parent, int order) {
  auto text = [](const char* v) { return v ? "\"" + std::string(v) + "\"" : std::string("null"); };
  return std::string(R"({"id":")") + id + R"(","key":")" + key + R"(","type":")" + type + R"(","value":)" +
         text(value) + R"(,"display_name":)" + text(name) + R"(,"parent_id":)" + text(parent) + R"(,"field_order":)" +
         std::to_string(order) + R"(,"depth":)" + (parent ? "1" : "0") + "}";
}

TEST(SpeechComposeWidgetActions, SpeechActionsGetTheDescriptorsTheirRecordsRead) {
  // Links refer to nodes by id ("n-speed"), while the assembled parameters are named by key
  // ("speed"). The voice node has no display name and the format node no children, which exercises
  // the fallbacks checked below.
  const std::string tree = "[" + node("n-speed", "speed", "options", nullptr, "Speed", nullptr, 1) + "," +
                           node("n-fast", "fast", "option", "1.15", "Fast", "n-speed", 1) + "," +
                           node("n-voice", "voice", "text", "aria", nullptr, nullptr, 1) + "," +
                           node("n-format", "audio_format", "options", nullptr, "Format", nullptr, 1) + "]";
  const std::string actions =
      "[" +
      raw("speech_player_update", "CORE", "speech_compose", R"([{"parameter_id":"n-speed","is_required":true}])") +
      "," + raw("speech_update_voice", "CORE", "speech_compose", R"([{"parameter_id":"n-voice","is_required":true}])") +
      "," + raw("speech_get_voice_filter_values", "CORE") + "," +
      raw("speech_export_audio", "FOLLOW_UP", "speech_compose",
          R"([{"parameter_id":"n-format","is_required":false}])") +
      "," + raw("speech_compose_listen", "CORE") + "," + raw("speech_exit_edit_mode", "CORE") + "," +
      raw("writer_upload_file", "CORE") + "]";
  const auto result = buildSpeechComposeWidgetActionsFromRow(rowWith(actions, tree));
  ASSERT_TRUE(result && result->core && result->followUp);
  // For the player action, the child n-fast becomes an entry in the values of "speed". It stays
  // required false although the link to its parent says true. player_action and delta_seconds have
  // no node, yet they are written: one as an empty values list, the other as a number descriptor
  // with a null value.
  const auto& core = *result->core;

  // The assembled parameters are free JSON maps: their members have no order.
  expectSameJson(
      encode(core.at("speech_player_update").parameters),
      R"({"speed":{"values":[{"key":"fast","type":"option","value":"1.15","display_name":"Fast","required":false}]},)"
      R"("player_action":{"values":[]},)"
      R"("delta_seconds":{"key":"delta_seconds","type":"number","display_name":"delta_seconds","required":false,"value":null}})",
      testing::JsonOrder::unordered);
  // Only "voice" has a node here: its value "aria" comes from the tree, its required flag from the
  // link, and its display name falls back to the key. The seven other descriptors are filled in
  // with null values and required false.
  const std::string voice = encode(core.at("speech_update_voice").parameters);
  expectSameJson(
      encode(decode<AnyCodableValue>(voice)),
      R"({"voice":{"key":"voice","type":"text","display_name":"voice","required":true,"value":"aria"},)"
      R"("voice_genre":{"key":"voice_genre","type":"text","display_name":"voice_genre","required":false,"value":null},)"
      R"("voice_platform":{"key":"voice_platform","type":"text","display_name":"voice_platform","required":false,"value":null},)"
      R"("language":{"key":"language","type":"text","display_name":"language","required":false,"value":null},)"
      R"("country":{"key":"country","type":"text","display_name":"country","required":false,"value":null},)"
      R"("age":{"key":"age","type":"text","display_name":"age","required":false,"value":null},)"
      R"("gender":{"key":"gender","type":"text","display_name":"gender","required":false,"value":null},)"
      R"("scenario":{"key":"scenario","type":"text","display_name":"scenario","required":false,"value":null}})",
      testing::JsonOrder::unordered);
  expectSameJson(encode(core.at("speech_get_voice_filter_values").parameters), R"({"filter_key":{"values":[]}})");
  // The format node is linked but has no children, so its values list is present and empty.
  expectSameJson(encode(result->followUp->at("speech_export_audio").parameters), R"({"audio_format":{"values":[]}})");
  // Actions without parameters are still filed; at() would throw if they had been dropped.
  EXPECT_TRUE(core.at("speech_compose_listen").parameters.empty());
  EXPECT_TRUE(core.at("speech_exit_edit_mode").parameters.empty());
  // A writer action without its node gets the writer's fallback.
  expectSameJson(encode(core.at("writer_upload_file").parameters),
                 R"({"file_id":{"key":"file_id","type":"text","display_name":"File id","required":true,"value":null}})",
                 testing::JsonOrder::unordered);

  // The typed widget decodes these maps: null values read as absent.
  const std::string full = "[" + raw("speech_player_update", "CORE") + "," + raw("speech_update_voice", "CORE") + "," +
                           raw("writer_export_text", "CORE") + "," + raw("speech_get_voice_filter_values", "CORE") +
                           "," + raw("speech_export_audio", "FOLLOW_UP") + "," + raw("writer_edit_text", "FOLLOW_UP") +
                           "]";
  const SpeechComposeQueryRow row = rowWith(full);
  // The row supplies the state and message id, and the second argument supplies the actions. There
  // is no parameter tree, so this decode also shows that the fallback descriptors alone satisfy
  // the typed records.
  const auto widget = buildSpeechComposeTypedWidget<SpeechComposeResultCoreActions, SpeechComposeResultFollowUpActions>(
      row, buildSpeechComposeWidgetActionsFromRow(row));
  EXPECT_EQ(widget.state, "speech_result");
  EXPECT_EQ(widget.messageId, "m1");
  EXPECT_EQ(widget.actions.core->speechPlayerUpdate.parameters.deltaSeconds.value, std::nullopt);
  EXPECT_EQ(widget.actions.core->speechUpdateVoice.parameters.scenario.key, "scenario");
  // This member is optional: no action in the list fills it, and decoding still succeeds.
  EXPECT_FALSE(widget.actions.followUp->writerCreateNewText.has_value());
}

TEST(SpeechComposeTypedWidget, PayloadValueKindsAndFailures) {
  // Without actions the widget has none; the message id is always written.
  const auto bare =
      buildSpeechComposeTypedWidget<SpeechComposeResultCoreActions, SpeechComposeResultListenFollowUpActions>(
          rowWith(std::nullopt), std::nullopt);
  EXPECT_EQ(encode(bare), R"({"state":"speech_result","actions":{},"message_id":"m1"})");

  // Every value kind is written as the same JSON.
  using Value = AnyCodableValue;
  // Assembled by hand so that the parameters can hold lists, maps and nulls. The row passed with
  // it has no actions column, so what is written must come from this argument.
  AiWriterWidgetActionsResult actions;
  actions.core = std::map<std::string, AiWriterAssembledAction>{
      {"x",
       {"f",
        {{"list", Value::array({Value::int_(1), Value::string("a"), Value::bool_(true)})},
         {"map", Value::object({{"d", Value::double_(0.5)}})},
         {"none", Value::null()}}}}};
  // AnyCodableValue as the core type takes the map in whatever shape it has, so no record's
  // required members get in the way.
  const auto loose = buildSpeechComposeTypedWidget<AnyCodableValue, EmptyCodable>(rowWith(std::nullopt), actions);
  expectSameJson(encode(*loose.actions.core),
                 R"({"x":{"feature_key":"f","parameters":{"list":[1,"a",true],"map":{"d":0.5},"none":null}}})");

  // A set that lacks a required action fails with the reader's error.
  SpeechComposeQueryRow row = rowWith("[" + raw("speech_player_update", "CORE") + "]");
  // Caught by hand because both the kind and the path of the error matter. The path runs from the
  // widget's root down to the missing key.
  try {
    (void)buildSpeechComposeTypedWidget<SpeechComposeResultCoreActions, EmptyCodable>(
        row, buildSpeechComposeWidgetActionsFromRow(row));
    ADD_FAILURE() << "decoded an incomplete set";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
    EXPECT_EQ(e.pathString(), "actions.core.speech_update_voice");
  }
}

}  // namespace
}  // namespace velk
