// The speech compose local road end to end on a real SQLite database:
// fixture rows → SQL text → result row → mapper → response, compared with
// the response the back end would send.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/json_value.hpp>
#include <velk/features/ai_writer/ai_writer_param_builders.hpp>
#include <velk/features/speech_compose/speech_compose_local_queries.hpp>
#include <velk/features/speech_compose/speech_compose_mappers.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using testing::TestDatabase;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;

// The fixture is parsed on the first call and kept in a static, so the returned reference stays
// valid between calls and callers copy what they change. An unknown name makes at() throw, which
// fails the test.
const AnyCodableValue& piece(std::string_view name) {
  static const AnyCodableValue all = decode<AnyCodableValue>(testing::readFixture("speech_compose/expected.json"));
  return std::get<Object>(all.value).at(std::string(name));
}

AnyCodableValue object(Object members) { return AnyCodableValue::object(std::move(members)); }
AnyCodableValue str(std::string_view s) { return AnyCodableValue::string(std::string(s)); }

// The back end's answer: the speech thread with the one message, the
// widget under "speech_compose".
AnyCodableValue expectedResponse(std::string_view key, std::string_view messageId, std::string_view created,
                                 std::string_view updated, AnyCodableValue content, AnyCodableValue widget) {
  // The project and thread ids and their dates are fixed here because the messages used with this
  // helper all belong to the same fixture thread; only the message part varies by argument.
  AnyCodableValue message = object({{"id", str(messageId)},
                                    {"widget_key", str("speech_compose")},
                                    {"created_at", str(created)},
                                    {"updated_at", str(updated)},
                                    {"content", std::move(content)}});
  AnyCodableValue thread = object({{"id", str("thread-sc")},
                                   {"created_at", str("2026-03-03T09:00:00Z")},
                                   {"updated_at", str("2026-03-04T09:00:00Z")},
                                   {"messages", AnyCodableValue::array({std::move(message)})}});
  return object({{"action_performed", object({{"key", str(key)}, {"feature_key", str("speech_compose")}})},
                 {"project", object({{"id", str("proj-sc")},
                                     {"created_at", str("2026-03-01T08:00:00Z")},
                                     {"updated_at", str("2026-03-02T08:00:00Z")},
                                     {"thread", std::move(thread)}})},
                 {"widgets", object({{"speech_compose", std::move(widget)}})}});
}

// The core actions are the same for each result action, and only the follow-up set differs. The
// follow-up object is copied out of the shared fixture before the extra key is added, so later
// calls still see it without that key.
AnyCodableValue resultWidget(std::string_view messageId, bool withCreateNewText) {
  Object followUp = std::get<Object>(piece("result_follow_up").value);
  if (withCreateNewText) followUp.emplace("writer_create_new_text", piece("create_new_text"));
  return object({{"state", str("speech_result")},
                 {"message_id", str(messageId)},
                 {"actions", object({{"core", piece("result_core")}, {"follow_up", object(std::move(followUp))}})}});
}

// The suggestions of the one message in a response, ordered by id: the
// query gives them in whatever order the database yields.
AnyCodableValue withSortedSuggestions(AnyCodableValue response) {
  // The response is taken by value, so the references below change a private copy and the caller's
  // value keeps its order. Each at() and get throws if the response lacks the expected shape,
  // which ends the test with an error instead of comparing the wrong part.
  auto& project = std::get<Object>(std::get<Object>(response.value).at("project").value);
  auto& thread = std::get<Object>(project.at("thread").value);
  auto& message = std::get<Object>(std::get<Array>(thread.at("messages").value).at(0).value);
  auto& content = std::get<Object>(message.at("content").value);
  // Content without suggestions, such as that of the initiate action, passes through unchanged.
  if (auto found = content.find("suggestions"); found != content.end()) {
    auto& list = std::get<Array>(found->second.value);
    // Ids are compared as text, so "s10" would come before "s2". That is enough here, because the
    // expected and the actual list go through the same sort.
    std::sort(list.begin(), list.end(), [](const AnyCodableValue& a, const AnyCodableValue& b) {
      return std::get<std::string>(std::get<Object>(a.value).at("id").value) <
             std::get<std::string>(std::get<Object>(b.value).at("id").value);
    });
  }
  return response;
}

// The typed response is encoded and read back as a generic JSON value, so the comparison sees what
// a client would receive, including keys that are left out. Both sides are sorted before they are
// compared.
template <class Response>
void expectResponse(const Response& response, const AnyCodableValue& expected) {
  const std::string json = encode(response);
  testing::expectJsonValue(encode(withSortedSuggestions(decode<AnyCodableValue>(json))),
                           withSortedSuggestions(expected));
}

class SpeechComposeLocalRoad : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so the inserts, updates and deletes in
  // the later tests do not reach the others.
  void SetUp() override {
    db.loadFixture("speech_compose/widget.sql");
    db.loadFixture("speech_compose/messages.sql");
  }

  // The second value is the dimension and belongs to the voice filter text alone; the other texts
  // refuse a second parameter, so it is left empty for them.
  SpeechComposeQueryRow row(const std::string& sql, std::string_view messageId,
                            std::optional<std::string_view> second = std::nullopt) {
    return db.queryRow<SpeechComposeQueryRow>(sql, messageId, second);
  }

  TestDatabase db;
};

TEST_F(SpeechComposeLocalRoad, InitiateComposeAnswersLikeTheBackEnd) {
  // The initiate action listed among the state's actions changes nothing.
  const auto response = mapToSpeechInitiateComposeResponse(row(SpeechInitiateComposeQuery::sql(), "msg-sc-draft"));
  expectResponse(response, expectedResponse("speech_initiate_compose", "msg-sc-draft", "2026-03-05T10:00:00Z",
                                            "2026-03-05T10:01:00Z", piece("initiate_content"),
                                            object({{"state", str("speech_preview_no_content")},
                                                    {"message_id", str("msg-sc-draft")},
                                                    {"actions", object({{"core", piece("initiate_core")}})}})));
}

// Runs four actions on the same message. As their SQL texts are equal, they map the same row, and
// differences between the answers come from the mappers alone.
TEST_F(SpeechComposeLocalRoad, ResultActionsAnswerLikeTheBackEnd) {
  // The mappers return different response types, so each lambda encodes its result to a string,
  // which lets one table hold them all.
  struct Case {
    const char* key;
    std::function<std::string(const SpeechComposeQueryRow&)> map;
    const std::string& sql;
    bool withCreateNewText;
  };
  // The stored actions include writer_create_new_text, since exit edit mode maps this very row and
  // requires it. Listen and export audio must therefore leave it out of their answers.
  const Case cases[] = {
      {"speech_compose_listen", [](const auto& r) { return encode(mapToSpeechComposeListenResponse(r)); },
       SpeechComposeListenQuery::sql(), false},
      {"speech_export_audio", [](const auto& r) { return encode(mapToSpeechExportAudioResponse(r)); },
       SpeechComposeExportAudioQuery::sql(), false},
      // Update voice reads the optional create-new-text action, exit edit
      // mode requires it.
      {"speech_update_voice", [](const auto& r) { return encode(mapToSpeechUpdateVoiceResponse(r)); },
       SpeechUpdateVoiceQuery::sql(), true},
      {"speech_exit_edit_mode", [](const auto& r) { return encode(mapToSpeechExitEditModeResponse(r)); },
       SpeechExitEditModeQuery::sql(), true},
  };
  // The key serves as the trace label and as the expected action_performed key, so a mapper that
  // reports another action's key fails here.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string json = c.map(row(c.sql, "msg-sc-listen"));
    testing::expectJsonValue(encode(withSortedSuggestions(decode<AnyCodableValue>(json))),
                             withSortedSuggestions(expectedResponse(
                                 c.key, "msg-sc-listen", "2026-03-06T10:00:00Z", "2026-03-06T10:01:00Z",
                                 piece("result_content"), resultWidget("msg-sc-listen", c.withCreateNewText))));
  }
}

TEST_F(SpeechComposeLocalRoad, VoiceFilterValuesListTheCatalogueOfTheBoundDimension) {
  // The word "language" is bound as the second parameter and selects which catalogue the query
  // lists; the message itself stays the same as in the test above.
  const auto response =
      mapToSpeechGetVoiceFilterValuesResponse(row(SpeechGetVoiceFilterValuesQuery::sql(), "msg-sc-listen", "language"));
  expectResponse(response, expectedResponse("speech_get_voice_filter_values", "msg-sc-listen", "2026-03-06T10:00:00Z",
                                            "2026-03-06T10:01:00Z", piece("filter_content"),
                                            resultWidget("msg-sc-listen", false)));

  // Another dimension: its own catalogue, echoed; one without children or
  // without a top-level parameter gives the empty list.
  // An echo that is no dimension fails the row.
  testing::expectDecodeError<SpeechComposeQueryRow>(
      db.queryJsonRow(SpeechGetVoiceFilterValuesQuery::sql(), "msg-sc-listen", "filter_key"),
      DecodingError::Kind::dataCorrupted, "filter_key");
  // Neither dimension has values to offer in the fixtures, but the query must still return a row.
  for (const char* dimension : {"age", "scenario"}) {
    const SpeechComposeQueryRow r = row(SpeechGetVoiceFilterValuesQuery::sql(), "msg-sc-listen", dimension);
    EXPECT_EQ(r.filterKey, fromRawValue<SpeechFilterKey>(dimension));
    // The empty list has to arrive as the text "[]" and not as a missing column, because the
    // mapper treats a missing catalogue as an error and an empty one as a valid answer.
    EXPECT_EQ(r.filterValuesJson, "[]");
    EXPECT_TRUE(mapToSpeechGetVoiceFilterValuesResponse(r).project.thread->messages.at(0).content.values.empty());
  }
}

TEST_F(SpeechComposeLocalRoad, RowsCarryWhatTheTablesHold) {
  // The latest writer message by creation is read, whatever the insert
  // order; the texts never select a snapshot.
  const SpeechComposeQueryRow listen = row(SpeechComposeListenQuery::sql(), "msg-sc-listen");
  EXPECT_EQ(listen.aiWriterMessageId, "msg-w-new");
  // The two numbers are read independently: the snapshot stands at 4 while the latest sequence is
  // already 9.
  EXPECT_EQ(listen.snapshotSeq, 4);
  EXPECT_EQ(listen.latestSeq, 9);
  EXPECT_EQ(listen.snapshotB64, std::nullopt);
  // These two columns exist only in the voice filter text, so a row from the listen text leaves
  // them unset.
  EXPECT_EQ(listen.filterKey, std::nullopt);
  EXPECT_EQ(listen.filterValuesJson, std::nullopt);

  // No document, no suggestion, no parameter, an empty model.
  const SpeechComposeQueryRow bare = row(SpeechComposeListenQuery::sql(), "msg-sc-bare");
  // A message without a document gives no sequence numbers, while the two lists below come back as
  // "[]" and not as null.
  EXPECT_EQ(bare.snapshotSeq, std::nullopt);
  EXPECT_EQ(bare.latestSeq, std::nullopt);
  EXPECT_EQ(bare.suggestionsJson, "[]");
  EXPECT_EQ(bare.parametersJson, "[]");
  EXPECT_EQ(bare.audioFileId, std::nullopt);
  const auto bareResponse = mapToSpeechComposeListenResponse(bare);
  testing::expectJsonValue(encode(bareResponse.project.thread->messages.at(0).content), piece("bare_content"));
  // The same message that listen maps without trouble is refused by initiate, which needs a model.
  // The state check passes because the row's state is fixed by the SQL text, so the empty model is
  // the first thing to fail.
  try {
    mapToSpeechInitiateComposeResponse(row(SpeechInitiateComposeQuery::sql(), "msg-sc-bare"));
    ADD_FAILURE() << "mapped a row without a model";
  } catch (const SpeechComposeMapperError& e) {
    EXPECT_STREQ(e.what(), "SpeechComposeMapperError: missingRequiredField (selected_model)");
  }

  // A stored is_required of 1 is true, anything else false; an action
  // without active parameters has no links.
  const auto actions = *parseAiWriterWidgetActionsJson(listen.widgetActionsJson);
  for (const auto& action : actions) {
    SCOPED_TRACE(action.actionKey);
    if (action.actionKey == "speech_player_update") {
      // An ASSERT and not an EXPECT, because the next line dereferences the optional and must not
      // run when it is empty.
      ASSERT_TRUE(action.paramLinks);
      // The expected value is computed per link, so this checks both directions: the named
      // parameter is required and each other link is not.
      for (const auto& link : *action.paramLinks) EXPECT_EQ(link.isRequired, link.parameterId == "p-sc-player-action");
    }
    // No links means an unset optional, not an empty list.
    if (action.actionKey == "writer_edit_text") {
      EXPECT_EQ(action.paramLinks, std::nullopt);
    }
  }
  const auto draft =
      *parseAiWriterWidgetActionsJson(row(SpeechInitiateComposeQuery::sql(), "msg-sc-draft").widgetActionsJson);
  for (const auto& action : draft) {
    if (action.actionKey == "writer_generate_text") {
      EXPECT_EQ(action.paramLinks, std::nullopt);
    }
  }
}

// Separates two outcomes: a message for which the query finds no row, and a row that is found but
// cannot be decoded because its state is null.
TEST_F(SpeechComposeLocalRoad, NoRowWithoutTheSpeechRowOrAWriterMessage) {
  // The first message gets no row in speech_compose_messages. The second has one, but it points at
  // a writer thread that is meant to hold no message.
  db.exec(
      "INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, created_at, "
      "updated_at) VALUES ('msg-sc-lone', 'thread-sc', 'speech_compose', 'widget-sc', 'speech_result', 'a', 'b'),"
      " ('msg-sc-empty', 'thread-sc', 'speech_compose', 'widget-sc', 'speech_result', 'a', 'b');"
      "INSERT INTO speech_compose_messages (id, message_id, ai_writer_thread_id) VALUES ('sc-empty', 'msg-sc-empty', "
      "'thread-none');");
  for (const char* id : {"msg-sc-lone", "msg-sc-empty", "msg-unknown"}) {
    EXPECT_TRUE(db.queryJsonRows(SpeechComposeListenQuery::sql(), id).empty()) << id;
  }
  // Without a state row for the fixed state the row does not decode.
  db.exec("DELETE FROM kiv_velk_core_widget_states WHERE state_key = 'speech_result';");
  // The row still comes back after the delete, now with a null state. That is why the kind is
  // valueNotFound: the column is present but empty, whereas an absent column would give
  // keyNotFound.
  testing::expectDecodeError<SpeechComposeQueryRow>(db.queryJsonRow(SpeechComposeListenQuery::sql(), "msg-sc-listen"),
                                                    DecodingError::Kind::valueNotFound, "widget_state_key");
}

TEST_F(SpeechComposeLocalRoad, TheParameterStepEndsOnCyclesAndKeepsForests) {
  // On the forest the text gives the rows of the plain recursion.
  for (const std::string* sql : {&SpeechInitiateComposeQuery::sql(), &SpeechComposeListenQuery::sql()}) {
    EXPECT_EQ(db.queryJsonRow(*sql, "msg-sc-listen"),
              db.queryJsonRow(testing::withoutDepthBound(*sql), "msg-sc-listen"));
  }
  EXPECT_EQ(
      db.queryJsonRow(SpeechGetVoiceFilterValuesQuery::sql(), "msg-sc-listen", "language"),
      db.queryJsonRow(testing::withoutDepthBound(SpeechGetVoiceFilterValuesQuery::sql()), "msg-sc-listen", "language"));
  // Keeps the answer of the intact tree as the reference for the last line; it must be taken
  // before the parents are changed.
  const std::string forest =
      encode(mapToSpeechComposeListenResponse(row(SpeechComposeListenQuery::sql(), "msg-sc-listen")));

  // A self-parented parameter and a two-node cycle through a linked one:
  // the query ends at its depth bound, and the builder takes each repeated
  // row once and cuts the loops.
  db.exec(
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-sc-filter-key' WHERE id = 'p-sc-filter-key';"
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-sc-audio-mp3' WHERE id = 'p-sc-audio-format';");
  // Around a loop the recursion meets the same parameters again at each depth until the bound is
  // reached, so this row may carry them several times.
  const SpeechComposeQueryRow cyclic = row(SpeechComposeListenQuery::sql(), "msg-sc-listen");
  const auto response = mapToSpeechComposeListenResponse(cyclic);
  // The repeated rows must not turn into repeated values: the audio format keeps its single one.
  EXPECT_EQ(
      response.widgets.at("speech_compose").actions.followUp->speechExportAudio.parameters.audioFormat.values.size(),
      1u);
  // The answer must equal the one from before the updates, so the loops leave no trace in it.
  EXPECT_EQ(encode(response), forest);
}

}  // namespace
}  // namespace velk
