/*
 * Tests the step from a decoded query row to a response without a database. Helpers build rows and
 * action lists in memory; each test then removes or spoils one part and checks which error the
 * mapper throws. As a row often has several faults at once, the expected error also fixes the
 * order of the checks: state first, then the columns an action needs, then its widget actions. The
 * builder tests at the end cover the content parts, where unreadable optional data is dropped
 * instead of reported.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <velk/features/speech_compose/speech_compose_builders.hpp>
#include <velk/features/speech_compose/speech_compose_mappers.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using State = SpeechComposeWidgetState;
using ErrorKind = SpeechComposeMapperError::Kind;

// Writes the JSON by hand in the shape of the query's action column. Keys and types go in without
// escaping, so they must contain no quotes or backslashes. An empty list gives "[]".
std::string actionsJson(std::initializer_list<std::pair<const char*, const char*>> actions) {
  std::string out = "[";
  for (const auto& [key, type] : actions) {
    // The text starts as "[", so a size above 1 means that an element has been written and a comma
    // is due.
    if (out.size() > 1) out += ",";
    out += std::string(R"({"action_key":")") + key + R"(","action_type":")" + type +
           R"(","feature_key":"speech_compose","feature_action_id":"id"})";
  }
  return out + "]";
}

// Holds every action the result state requires. With false it leaves out writer_create_new_text,
// which exit edit mode needs and the other result mappers do not.
std::string resultActions(bool createNewText = true) {
  std::string out = actionsJson({{"speech_player_update", "CORE"},
                                 {"speech_update_voice", "CORE"},
                                 {"writer_export_text", "CORE"},
                                 {"speech_get_voice_filter_values", "CORE"},
                                 {"speech_export_audio", "FOLLOW_UP"},
                                 {"writer_edit_text", "FOLLOW_UP"}});
  if (createNewText) {
    // Removes the closing bracket so that one more element fits; the appended piece starts with a
    // comma and closes the array again.
    out.pop_back();
    out += R"(,{"action_key":"writer_create_new_text","action_type":"FOLLOW_UP","feature_key":"ai_writer",)"
           R"("feature_action_id":"id"}])";
  }
  return out;
}

// Lists the core actions the initiate mapper requires, in the order of its key list, and no
// follow-up action.
std::string noContentActions() {
  return actionsJson({{"writer_update_text", "CORE"},
                      {"writer_upload_file", "CORE"},
                      {"writer_upload_url", "CORE"},
                      {"writer_generate_text", "CORE"},
                      {"writer_generate_reply", "CORE"},
                      {"writer_proofread", "CORE"}});
}

// Gives a row that maps without error once state and actions fit; columns not set here keep their
// defaults. Tests change single fields afterwards to provoke one error at a time.
SpeechComposeQueryRow baseRow(State state, std::string actions) {
  SpeechComposeQueryRow row;
  row.projectId = "p";
  row.threadId = "t";
  row.messageId = "m";
  row.aiWriterMessageId = "w";
  row.selectedModel = "gpt-4o";
  row.widgetStateKey = state;
  row.widgetActionsJson = std::move(actions);
  // Only the voice filter mapper needs these two. They are set for all rows so that it can run in
  // the same loops as the other result mappers.
  row.filterKey = SpeechFilterKey::voice;
  row.filterValuesJson = R"([{"key":"aria","value":"aria","display_name":"Aria"}])";
  return row;
}

using Mapper = std::function<void(const SpeechComposeQueryRow&)>;

struct NamedMapper {
  const char* name;
  Mapper map;
};

// The result mappers with equal requirements. Exit edit mode is left out because it also demands
// writer_create_new_text, and initiate because it expects another state.
const std::vector<NamedMapper>& listenLikeMappers() {
  static const std::vector<NamedMapper> mappers{
      {"listen", [](const auto& r) { (void)mapToSpeechComposeListenResponse(r); }},
      {"export audio", [](const auto& r) { (void)mapToSpeechExportAudioResponse(r); }},
      {"update voice", [](const auto& r) { (void)mapToSpeechUpdateVoiceResponse(r); }},
      {"voice filter values", [](const auto& r) { (void)mapToSpeechGetVoiceFilterValuesResponse(r); }},
  };
  return mappers;
}

// Kind and detail must both match exactly. An exception of another type is not caught here and so
// fails the test by itself.
void expectMapperError(const Mapper& map, const SpeechComposeQueryRow& row, ErrorKind kind, const std::string& detail) {
  try {
    map(row);
    ADD_FAILURE() << "mapped without error, expected: " << detail;
  } catch (const SpeechComposeMapperError& e) {
    EXPECT_EQ(e.kind(), kind) << e.what();
    EXPECT_EQ(e.detail(), detail);
  }
}

TEST(SpeechComposeConstants, KeysAndRequiredActionLists) {
  EXPECT_EQ(SpeechComposeConstants::featureKey, SPEECH_COMPOSE_FEATURE_KEY);
  EXPECT_EQ(SpeechComposeConstants::featureKey, SPEECH_COMPOSE_WIDGET_KEY);
  // Turns the enumeration keys into their stored names, so that the lists are compared with the
  // strings found in the action column. The comparison includes the order, which decides the key
  // an error names first.
  const auto raws = [](const auto& keys) {
    std::vector<std::string_view> out;
    for (auto key : keys) out.push_back(rawValue(key));
    return out;
  };
  using V = std::vector<std::string_view>;
  EXPECT_EQ(raws(SpeechComposeConstants::previewNoContentRequiredCoreActionKeys),
            (V{"writer_update_text", "writer_upload_file", "writer_upload_url", "writer_generate_text",
               "writer_generate_reply", "writer_proofread"}));
  EXPECT_EQ(raws(SpeechComposeConstants::resultRequiredCoreActionKeys),
            (V{"speech_player_update", "speech_update_voice", "writer_export_text", "speech_get_voice_filter_values"}));
  EXPECT_EQ(raws(SpeechComposeConstants::resultRequiredListenFollowUpActionKeys),
            (V{"speech_export_audio", "writer_edit_text"}));
  EXPECT_EQ(raws(SpeechComposeConstants::resultRequiredExitEditFollowUpActionKeys),
            (V{"speech_export_audio", "writer_edit_text", "writer_create_new_text"}));

  const auto error = SpeechComposeMapperError::missingRequiredField("selected_model");
  EXPECT_STREQ(error.what(), "SpeechComposeMapperError: missingRequiredField (selected_model)");
  // The description must carry the same full text as what(), whereas detail() holds only the part
  // between the brackets.
  EXPECT_EQ(error.errorDescription(), error.what());
  EXPECT_STREQ(SpeechComposeMapperError::invalidField("x").what(), "SpeechComposeMapperError: invalidField (x)");
  EXPECT_STREQ(SpeechComposeMapperError::unexpectedWidgetState("").what(),
               "SpeechComposeMapperError: unexpectedWidgetState ()");
}

TEST(SpeechComposeMappers, StateIsCheckedFirst) {
  // The actions "[" are broken JSON and the filter key is removed below. Either would give
  // missingRequiredField if it were looked at first, so the expected state error proves the order.
  SpeechComposeQueryRow row = baseRow(State::previewWithContent, "[");
  row.filterKey.reset();
  for (const auto& mapper : listenLikeMappers()) {
    SCOPED_TRACE(mapper.name);
    expectMapperError(mapper.map, row, ErrorKind::unexpectedWidgetState,
                      "Expected speech_result, got speech_preview_with_content");
  }
  // Checks the complete message once; the loop above compares kind and detail separately.
  try {
    (void)mapToSpeechComposeListenResponse(row);
  } catch (const SpeechComposeMapperError& e) {
    EXPECT_STREQ(e.what(),
                 "SpeechComposeMapperError: unexpectedWidgetState (Expected speech_result, got "
                 "speech_preview_with_content)");
  }
  row.widgetStateKey = State::result;
  // The same idea for initiate: the writer message id is now empty too, but the wrong state has to
  // be reported before it.
  row.aiWriterMessageId.clear();
  expectMapperError([](const auto& r) { (void)mapToSpeechInitiateComposeResponse(r); }, row,
                    ErrorKind::unexpectedWidgetState, "Expected speech_preview_no_content, got speech_result");
}

// The mappers first ask whether there are core actions at all, then whether there are follow-up
// actions, and only then look for single keys, follow-up before core.
TEST(SpeechComposeMappers, ResultActionsAreCheckedFollowUpBeforeCore) {
  const std::string missingCore = "speech_result requires core widget actions but none were found";
  const std::string missingFollowUp = "speech_result requires follow_up widget actions but none were found";
  // The actions are optional so that a case can stand for a row without the column, which must
  // fail like one whose column is unreadable.
  struct Case {
    const char* what;
    std::optional<std::string> actions;
    std::string detail;
  };
  // Within one group the order of the key list counts. In the "voice update missing" case
  // speech_get_voice_filter_values is absent as well, but speech_update_voice stands earlier in
  // the list and is the one named. In the "core only" case three core keys are missing, yet the
  // empty follow-up group is reported.
  const Case cases[] = {
      {"no column", std::nullopt, missingCore},
      {"unreadable column", "{}", missingCore},
      {"follow-up only", actionsJson({{"speech_export_audio", "FOLLOW_UP"}, {"writer_edit_text", "FOLLOW_UP"}}),
       missingCore},
      {"core only", actionsJson({{"speech_player_update", "CORE"}}), missingFollowUp},
      // Follow-up keys come before core keys, which are missing too.
      {"edit text missing", actionsJson({{"speech_player_update", "CORE"}, {"speech_export_audio", "FOLLOW_UP"}}),
       "speech_result requires follow_up action 'writer_edit_text' but it was not found"},
      {"voice update missing",
       actionsJson({{"speech_player_update", "CORE"},
                    {"writer_export_text", "CORE"},
                    {"speech_export_audio", "FOLLOW_UP"},
                    {"writer_edit_text", "FOLLOW_UP"}}),
       "speech_result requires core action 'speech_update_voice' but it was not found"},
  };
  for (const auto& mapper : listenLikeMappers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(mapper.name) + ": " + c.what);
      // The empty text is a placeholder; the next line replaces the whole optional, which also
      // allows it to become unset.
      SpeechComposeQueryRow row = baseRow(State::result, "");
      row.widgetActionsJson = c.actions;
      expectMapperError(mapper.map, row, ErrorKind::missingRequiredField, c.detail);
    }
  }

  // Create new text is required by exit edit mode alone.
  const SpeechComposeQueryRow withoutCreate = baseRow(State::result, resultActions(false));
  // Update voice is in this list, so the missing action must not stop it: it treats the action as
  // optional.
  for (const auto& mapper : listenLikeMappers()) {
    SCOPED_TRACE(mapper.name);
    EXPECT_NO_THROW(mapper.map(withoutCreate));
  }
  expectMapperError([](const auto& r) { (void)mapToSpeechExitEditModeResponse(r); }, withoutCreate,
                    ErrorKind::missingRequiredField,
                    "speech_result requires follow_up action 'writer_create_new_text' but it was not found");
  const auto exitEdit = mapToSpeechExitEditModeResponse(baseRow(State::result, resultActions()));
  EXPECT_EQ(exitEdit.actionPerformed.key, "speech_exit_edit_mode");
  // When the action is stored, update voice passes it on in its follow-up set.
  EXPECT_TRUE(mapToSpeechUpdateVoiceResponse(baseRow(State::result, resultActions()))
                  .widgets.at("speech_compose")
                  .actions.followUp->writerCreateNewText.has_value());
}

TEST(SpeechComposeMappers, VoiceFilterValuesNeedTheEchoAndTheCatalogue) {
  const Mapper map = [](const auto& r) { (void)mapToSpeechGetVoiceFilterValuesResponse(r); };
  // The empty action list would be an error of its own, so it shows that the echo and the
  // catalogue are both checked before the actions.
  SpeechComposeQueryRow row = baseRow(State::result, "[]");
  row.filterKey.reset();
  row.filterValuesJson.reset();
  // The echo is checked before the widget actions are looked at.
  expectMapperError(map, row, ErrorKind::missingRequiredField,
                    "filter_key (the speech_get_voice_filter_values query must echo the requested dimension)");
  row.filterKey = SpeechFilterKey::age;
  expectMapperError(map, row, ErrorKind::missingRequiredField,
                    "filter_values_json (the speech_get_voice_filter_values query must return the catalog)");
  // Three ways to be malformed: no JSON at all, an entry without display_name, and an object where
  // a list is expected. One bad entry is enough to fail the row, as the catalogue is the very
  // thing this action asks for.
  for (const char* bad : {"not json", R"([{"key":"a","value":"a"}])", "{}"}) {
    SCOPED_TRACE(bad);
    row.filterValuesJson = bad;
    try {
      map(row);
      ADD_FAILURE() << "mapped a malformed catalogue";
    } catch (const SpeechComposeMapperError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::invalidField);
      // The middle of the detail is the decoder's own message, so only the fixed beginning and the
      // closing bracket are compared.
      EXPECT_TRUE(e.detail().starts_with("filter_values_json (malformed catalog JSON: ")) << e.detail();
      EXPECT_TRUE(e.detail().ends_with(")"));
    }
  }
  // An empty catalogue is a valid answer and gives an empty value list; the error above is for a
  // missing column only.
  row.filterValuesJson = "[]";
  row.widgetActionsJson = resultActions();
  const auto response = mapToSpeechGetVoiceFilterValuesResponse(row);
  const auto& content = response.project.thread->messages.at(0).content;
  EXPECT_TRUE(content.values.empty());
  // The id is that of the message, "m", and not that of the writer message, "w", which the result
  // content uses.
  EXPECT_EQ(content.id, "m");
  EXPECT_EQ(content.filterKey, SpeechFilterKey::age);
}

TEST(SpeechComposeMappers, InitiateChecksWriterMessageModelAndCoreActions) {
  const Mapper map = [](const auto& r) { (void)mapToSpeechInitiateComposeResponse(r); };
  SpeechComposeQueryRow row = baseRow(State::previewNoContent, noContentActions());
  // Both fields are emptied at once. The writer message is reported first, and the model only
  // after the id is restored. Empty text counts as missing for both.
  row.aiWriterMessageId.clear();
  row.selectedModel.clear();
  expectMapperError(map, row, ErrorKind::missingRequiredField,
                    "ai_writer_message_id (no ai_writer_messages row found for this message_id)");
  row.aiWriterMessageId = "w";
  expectMapperError(map, row, ErrorKind::missingRequiredField, "selected_model");
  row.selectedModel = "m";
  // The only CORE entry is speech_initiate_compose itself, which is not counted, and
  // writer_update_text is listed under the wrong type. So the mapper finds no core action at all.
  row.widgetActionsJson = actionsJson({{"speech_initiate_compose", "CORE"}, {"writer_update_text", "FOLLOW_UP"}});
  expectMapperError(map, row, ErrorKind::missingRequiredField,
                    "speech_initiate_compose requires core widget actions but none were found");
  std::string noProofread = noContentActions();
  // The 16 is the length of "writer_proofread". The list keeps its six entries, but the new one
  // does not count and the required key is gone, so the error now names a single key.
  noProofread.replace(noProofread.find("writer_proofread"), 16, "speech_initiate_compose");
  row.widgetActionsJson = noProofread;
  expectMapperError(map, row, ErrorKind::missingRequiredField,
                    "speech_preview_no_content requires core action 'writer_proofread' but it was not found");

  // Follow-up actions of the state give an EmptyCodable follow-up set.
  std::string withFollowUp = noContentActions();
  // Opens the array again by dropping its last bracket, as in resultActions.
  withFollowUp.pop_back();
  withFollowUp +=
      R"(,{"action_key":"writer_edit_text","action_type":"FOLLOW_UP","feature_key":"x","feature_action_id":"i"}])";
  row.widgetActionsJson = withFollowUp;
  // Without a latest sequence the content reports seq 0.
  row.latestSeq.reset();
  const auto response = mapToSpeechInitiateComposeResponse(row);
  EXPECT_TRUE(response.widgets.at("speech_compose").actions.followUp.has_value());
  EXPECT_EQ(encode(response.project.thread->messages.at(0).content), R"({"seq":0,"selected_model":"m"})");
  // With no follow-up action in the row the set is absent altogether, not present and empty.
  row.widgetActionsJson = noContentActions();
  EXPECT_FALSE(mapToSpeechInitiateComposeResponse(row).widgets.at("speech_compose").actions.followUp.has_value());
}

// Covers how stored key and value pairs become voice options: what is kept, what is skipped and
// what discards the whole list.
TEST(SpeechComposeBuilders, VoiceOptionsFromStoredParameters) {
  SpeechComposeQueryRow row = baseRow(State::result, "[]");
  struct Case {
    const char* parameters;
    const char* expected;
  };
  // In the first case the later voice wins, so "A" then "B" gives "B". An empty country is kept as
  // empty text. "Male" is dropped because it does not match a known value, and so is the unknown
  // key "other"; neither harms the rest. The output follows the field order of the type and not
  // the stored order. A pair whose value is null or missing is different: it empties the result,
  // even the valid voice before it.
  const Case cases[] = {
      {R"([{"key":"voice","value":"A"},{"key":"voice","value":"B"},{"key":"age","value":"middle_aged"},)"
       R"({"key":"gender","value":"Male"},{"key":"scenario","value":"social_media"},{"key":"country","value":""},)"
       R"({"key":"voice_platform","value":"p"},{"key":"other","value":"x"}])",
       R"({"voice":"B","country":"","age":"middle_aged","scenario":"social_media","voice_platform":"p"})"},
      // One bad pair spoils the list.
      {R"([{"key":"voice","value":"A"},{"key":"age","value":null}])", "{}"},
      {R"([{"key":"voice"}])", "{}"},
      {"not json", "{}"},
      {"[]", "{}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameters);
    row.parametersJson = c.parameters;
    EXPECT_EQ(encode(buildSpeechSelectedOptions(row)), c.expected);
  }
  // A row without the column gives the same empty options as an empty list.
  row.parametersJson.reset();
  EXPECT_EQ(encode(buildSpeechSelectedOptions(row)), "{}");
}

TEST(SpeechComposeBuilders, ResultContentFromTheRow) {
  // Starts with the least a row can hold: the empty suggestion list and the empty model are left
  // out of the output, while remote_updates is written as an empty list.
  SpeechComposeQueryRow row = baseRow(State::result, "[]");
  row.suggestionsJson = "[]";
  row.selectedModel.clear();
  row.parametersJson = R"([{"key":"gender","value":"female"},{"key":"voice_genre","value":"news"}])";
  EXPECT_EQ(encode(buildSpeechResultContent(row)),
            R"({"id":"w","seq":0,"gender":"female","remote_updates":[],"voice_genre":"news"})");
  // Now the optional columns are filled, and each must appear in the output under its own key. The
  // two sequence numbers differ so that mixing them up would show.
  row.latestSeq = 7;
  row.snapshotSeq = 6;
  row.snapshotB64 = "U0E=";
  row.audioFileId = "a";
  row.selectedModel = "m";
  row.suggestionsJson = R"([{"id":"s","type":"grammar","message":"x","status":"apply","block_id":"b",)"
                        R"("range_start":0,"range_length":1,"suggested_text":null,"update_b64":null}])";
  // The nulls in suggested_text and update_b64 disappear from the encoded suggestion.
  EXPECT_EQ(encode(buildSpeechResultContent(row)),
            R"({"id":"w","seq":7,"suggestions":[{"id":"s","type":"grammar","message":"x","status":"apply",)"
            R"("block_id":"b","range_start":0,"range_length":1}],"gender":"female","snapshot_b64":"U0E=",)"
            R"("snapshot_seq":6,"remote_updates":[],"selected_model":"m","voice_genre":"news","audio_file_id":"a"})");
  // Unreadable suggestions are dropped, not reported.
  row.suggestionsJson = R"([{"id":"s","type":"typo"}])";
  // This entry lacks most of its fields. The content is still built, because suggestions are
  // optional, unlike the catalogue of the voice filter action, whose faults are thrown.
  EXPECT_EQ(buildSpeechResultContent(row).suggestions, std::nullopt);
}

TEST(SpeechComposeMappers, ResponsesCarryOneMessageAndOneWidget) {
  const auto response = mapToSpeechComposeListenResponse(baseRow(State::result, resultActions()));
  EXPECT_EQ(response.actionPerformed.featureKey, "speech_compose");
  EXPECT_EQ(response.actionPerformed.key, "speech_compose_listen");
  // The sizes are asserted here and below because the lines after them access the first element,
  // which must exist.
  ASSERT_EQ(response.widgets.size(), 1u);
  EXPECT_EQ(response.widgets.begin()->first, "speech_compose");
  ASSERT_EQ(response.project.thread->messages.size(), 1u);
  EXPECT_EQ(response.project.thread->messages[0].widgetKey, "speech_compose");
  EXPECT_EQ(mapToSpeechExportAudioResponse(baseRow(State::result, resultActions())).actionPerformed.key,
            "speech_export_audio");
}

}  // namespace
}  // namespace velk
