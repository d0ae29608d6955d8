// The transcribe local road end to end on a real SQLite database: fixture
// rows → the action's SQL text → result row → mapper → response, compared
// with the response the back end would send.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <velk/features/transcribe/transcribe_local_queries.hpp>
#include <velk/features/transcribe/transcribe_mappers.hpp>

#include "features/transcribe/transcribe_testing.hpp"
#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"
#include "support/text_copies.hpp"

namespace velk {
namespace {

using testing::expectMapperError;
using testing::TestDatabase;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;
using K = TranscribeMapperError::Kind;

// --- the expected responses, assembled from the hand-written pieces --------

const Object& pieces() {
  // The fixture is read and decoded once, on the first call. Being static, it outlives every
  // caller, so the reference returned below stays valid for the whole run.
  static const AnyCodableValue all = decode<AnyCodableValue>(testing::readFixture("transcribe/expected.json"));
  return std::get<Object>(all.value);
}

// Returns a copy of the member at group, then name, which callers may move into a larger value.
// Both lookups use at, so a misspelled name throws std::out_of_range instead of putting an empty
// value into the expected response.
AnyCodableValue piece(std::string_view group, std::string_view name) {
  return std::get<Object>(pieces().at(std::string(group)).value).at(std::string(name));
}

AnyCodableValue object(Object members) { return AnyCodableValue::object(std::move(members)); }
AnyCodableValue str(std::string_view s) { return AnyCodableValue::string(std::string(s)); }

// The parameters key is written even for an action that takes none: noParameters gives
// "parameters":{} and does not drop the key.
AnyCodableValue action(AnyCodableValue parameters) {
  return object({{"feature_key", str("transcribe")}, {"parameters", std::move(parameters)}});
}
AnyCodableValue noParameters() { return action(object({})); }
AnyCodableValue withParameters(std::string_view name) { return action(piece("parameters", name)); }

// These three ways to begin a transcript appear in two places: as the core set of the preview
// widget and as the follow-up set of the result widget.
Object newTranscriptActions() {
  return {{"transcribe_start_recording", noParameters()},
          {"transcribe_upload_url", withParameters("upload_url")},
          {"transcribe_upload_file", withParameters("upload_file")}};
}

// The starting actions have a follow-up widget action too, so the preview
// widget carries an (empty) follow-up set.
AnyCodableValue previewActions() {
  return object({{"core", object(newTranscriptActions())}, {"follow_up", object({})}});
}

// There is no follow_up member here at all, which is different from the empty object in
// previewActions.
AnyCodableValue recordingActions() {
  return object({{"core", object({{"transcribe_stop_recording", noParameters()},
                                  {"transcribe_pause_recording", noParameters()},
                                  {"transcribe_resume_recording", noParameters()},
                                  {"transcribe_take_note", withParameters("take_note")},
                                  {"transcribe_bookmark", withParameters("bookmark")}})}});
}

// Take note and bookmark are shared with the recording state. The stop, pause and resume actions
// are gone, and the actions that begin a new transcript move to the follow-up set.
AnyCodableValue resultActions() {
  return object({{"core", object({{"transcribe_take_note", withParameters("take_note")},
                                  {"transcribe_bookmark", withParameters("bookmark")},
                                  {"transcribe_edit_summary", withParameters("edit_summary")},
                                  {"transcribe_export_text", withParameters("export_text")}})},
                 {"follow_up", object(newTranscriptActions())}});
}

// Builds the full response for one message. The project and thread are the same for each case, so
// their ids and dates must agree with the rows of the SQL fixtures. The message id is used twice:
// it picks the message piece placed in the thread, and it becomes the widget's message_id. A
// changed fixture row therefore needs the matching change here or in expected.json.
AnyCodableValue expectedResponse(std::string_view actionKey, std::string_view messageId, std::string_view state,
                                 AnyCodableValue actions) {
  AnyCodableValue thread = object({{"id", str("thread-tr")},
                                   {"created_at", str("2026-02-03T09:00:00Z")},
                                   {"updated_at", str("2026-02-04T09:00:00Z")},
                                   {"messages", AnyCodableValue::array({piece("messages", messageId)})}});
  AnyCodableValue project = object({{"id", str("proj-tr")},
                                    {"created_at", str("2026-02-01T08:00:00Z")},
                                    {"updated_at", str("2026-02-02T08:00:00Z")},
                                    {"thread", std::move(thread)}});
  AnyCodableValue widget =
      object({{"state", str(state)}, {"message_id", str(messageId)}, {"actions", std::move(actions)}});
  return object({{"action_performed", object({{"key", str(actionKey)}, {"feature_key", str("transcribe")}})},
                 {"project", std::move(project)},
                 {"widgets", object({{"transcribe", std::move(widget)}})}});
}

// --- fixture ---------------------------------------------------------------

class TranscribeLocalRoad : public ::testing::Test {
 protected:
  // gtest constructs a new fixture object for each test, so db is a new member each time and both
  // scripts are loaded again. The tests below can then update and delete rows freely without
  // restoring them.
  void SetUp() override {
    db.loadFixture("transcribe/widget.sql");
    db.loadFixture("transcribe/messages.sql");
  }

  // The message id is the only value a query takes: it fills the single ?1 that LayoutAndBinding
  // looks for in each text.
  TranscribeQueryRow row(const std::string& sql, std::string_view messageId) {
    return db.queryRow<TranscribeQueryRow>(sql, messageId);
  }

  TestDatabase db;
};

// A mapper as the tests call it: the row in, the response JSON out, after
// checking that the host reads the JSON back as the same response record.
using Answer = std::function<std::string(const TranscribeQueryRow&)>;

// The mapper is a template argument, so answer<mapToExportTextResponse> is a plain function from
// row to string whatever response type that mapper returns. This lets mappers with different
// response types share one Answer signature and stand in the same list.
template <auto Mapper>
std::string answer(const TranscribeQueryRow& row) {
  // An exception thrown by the mapper passes straight through, which the failure tests below rely
  // on.
  const auto response = Mapper(row);
  std::string json = encode(response);
  // The response is a const local, so decay_t strips the const to name the record type that decode
  // is asked for. EXPECT_EQ does not stop the function, so the JSON is returned and compared even
  // after a mismatch here.
  EXPECT_EQ(decode<std::decay_t<decltype(response)>>(json), response);
  return json;
}

struct Mapped {
  const char* name;
  Answer mapper;
};

// The mappers of each family, with the action key each writes.
const std::vector<std::pair<Mapped, const char*>>& recordingMappers() {
  // The key next to each mapper is the start of its error texts, for example
  // "transcribe_pause_recording (recording) requires core widget actions but none were found".
  // Take note and bookmark are listed in both families under the same key but with separate
  // mappers, because the state they answer for differs.
  static const std::vector<std::pair<Mapped, const char*>> all = {
      {{"start", answer<mapToStartRecordingResponse>}, "transcribe_start_recording"},
      {{"pause", answer<mapToPauseRecordingResponse>}, "transcribe_pause_recording"},
      {{"resume", answer<mapToResumeRecordingResponse>}, "transcribe_resume_recording"},
      {{"take note", answer<mapToTakeNoteRecordingResponse>}, "transcribe_take_note"},
      {{"bookmark", answer<mapToBookmarkRecordingResponse>}, "transcribe_bookmark"},
  };
  return all;
}

// The upload mappers belong to this family because they answer with the result widget. The
// initiate mapper is in neither list, so the tests that loop over the families call it separately.
const std::vector<std::pair<Mapped, const char*>>& resultMappers() {
  static const std::vector<std::pair<Mapped, const char*>> all = {
      {{"stop", answer<mapToStopRecordingResponse>}, "transcribe_stop_recording"},
      {{"take note", answer<mapToTakeNoteResultResponse>}, "transcribe_take_note"},
      {{"bookmark", answer<mapToBookmarkResultResponse>}, "transcribe_bookmark"},
      {{"edit summary", answer<mapToEditSummaryResponse>}, "transcribe_edit_summary"},
      {{"export", answer<mapToExportTextResponse>}, "transcribe_export_text"},
      {{"upload file", answer<mapToUploadFileResultResponse>}, "transcribe_upload_file"},
      {{"upload url", answer<mapToUploadUrlResultResponse>}, "transcribe_upload_url"},
  };
  return all;
}

// --- every mapper, end to end ----------------------------------------------

struct RoadCase {
  // Also used as the gtest parameter name, so it must be unique and made of letters, digits and
  // underscores only. That is why take note appears as take_note_recording and take_note_result.
  const char* name;
  // A pointer to the function, like actions below, so registering the cases neither builds an SQL
  // text nor reads expected.json. Both happen only when the test body makes the call.
  const std::string& (*sql)();
  Answer mapper;
  const char* messageId;
  const char* actionKey;
  // Checked twice: against the state column of the queried row and, through expectedResponse,
  // against the state of the widget in the answer.
  const char* state;
  AnyCodableValue (*actions)();
};

// A failing case names itself rather than printing its bytes.
void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name << " for " << c.messageId; }

// Adds the case parameter to the shared fixture, so the table test uses the same db and row helper
// as the TEST_F tests, which need no parameter.
class TranscribeLocalRoadCase : public TranscribeLocalRoad, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(TranscribeLocalRoadCase, AnswersLikeTheBackEnd) {
  const RoadCase& c = GetParam();
  const TranscribeQueryRow queried = row(c.sql(), c.messageId);
  // Checked before mapping, so a query that picks the wrong state shows up as such and not only as
  // a mapper error or a large JSON difference.
  EXPECT_EQ(rawValue(queried.widgetStateKey), c.state);
  const std::string json = c.mapper(queried);
  testing::expectJsonValue(json, expectedResponse(c.actionKey, c.messageId, c.state, c.actions()));
}

// One case for each mapper: initiate, the five of the recording family and the seven of the result
// family. Take note and bookmark run the same query on msg-recording and on msg-result, and the
// state follows the message. The other queries fix the state themselves, so the upload cases give
// transcribe_result both for msg-transcribing and for msg-result. The closing lambda turns each
// case's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Mappers, TranscribeLocalRoadCase,
    ::testing::Values(
        RoadCase{"initiate", InitiateTranscribeQuery::sql, answer<mapToTranscribeInitiateResponse>, "msg-new",
                 "transcribe_initiate", "transcribe_preview_no_content", previewActions},
        // Starting shows the recording widget on a message still stored in
        // the preview state; its stored {} reads as an empty recording content.
        RoadCase{"start", StartRecordingTranscribeQuery::sql, answer<mapToStartRecordingResponse>, "msg-new",
                 "transcribe_start_recording", "transcribe_recording", recordingActions},
        RoadCase{"pause", PauseRecordingTranscribeQuery::sql, answer<mapToPauseRecordingResponse>, "msg-recording",
                 "transcribe_pause_recording", "transcribe_recording", recordingActions},
        RoadCase{"resume", ResumeRecordingTranscribeQuery::sql, answer<mapToResumeRecordingResponse>, "msg-recording",
                 "transcribe_resume_recording", "transcribe_recording", recordingActions},
        RoadCase{"take_note_recording", TakeNoteTranscribeQuery::sql, answer<mapToTakeNoteRecordingResponse>,
                 "msg-recording", "transcribe_take_note", "transcribe_recording", recordingActions},
        RoadCase{"bookmark_recording", BookmarkTranscribeQuery::sql, answer<mapToBookmarkRecordingResponse>,
                 "msg-recording", "transcribe_bookmark", "transcribe_recording", recordingActions},
        // Stopping shows the result of a message stored as transcribing, whose
        // empty widget key is the transcribe widget's.
        RoadCase{"stop", StopRecordingTranscribeQuery::sql, answer<mapToStopRecordingResponse>, "msg-transcribing",
                 "transcribe_stop_recording", "transcribe_result", resultActions},
        RoadCase{"take_note_result", TakeNoteTranscribeQuery::sql, answer<mapToTakeNoteResultResponse>, "msg-result",
                 "transcribe_take_note", "transcribe_result", resultActions},
        RoadCase{"bookmark_result", BookmarkTranscribeQuery::sql, answer<mapToBookmarkResultResponse>, "msg-result",
                 "transcribe_bookmark", "transcribe_result", resultActions},
        RoadCase{"edit_summary", EditSummaryTranscribeQuery::sql, answer<mapToEditSummaryResponse>, "msg-result",
                 "transcribe_edit_summary", "transcribe_result", resultActions},
        RoadCase{"export_text", ExportTextTranscribeQuery::sql, answer<mapToExportTextResponse>, "msg-result",
                 "transcribe_export_text", "transcribe_result", resultActions},
        RoadCase{"upload_file", UploadFileTranscribeQuery::sql, answer<mapToUploadFileResultResponse>,
                 "msg-transcribing", "transcribe_upload_file", "transcribe_result", resultActions},
        RoadCase{"upload_url", UploadUrlTranscribeQuery::sql, answer<mapToUploadUrlResultResponse>, "msg-result",
                 "transcribe_upload_url", "transcribe_result", resultActions}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

// --- the failure rows of the mappers, in step order --------------------------

TEST_F(TranscribeLocalRoad, AWrongStateIsReportedBeforeAnythingElse) {
  // Nothing else of these rows is read: their content is not even JSON.
  db.exec("UPDATE transcribe_messages SET content = '{'");
  db.exec("UPDATE kiv_velk_core_messages SET widget_key = 'other'");
  // The take note query is used for all three rows because it keeps the message's own state. A
  // query with a fixed state would put the state it names into the row, and the mappers would have
  // nothing to refuse.
  const TranscribeQueryRow recording = row(TakeNoteTranscribeQuery::sql(), "msg-recording");
  const TranscribeQueryRow transcribing = row(TakeNoteTranscribeQuery::sql(), "msg-transcribing");
  const TranscribeQueryRow result = row(TakeNoteTranscribeQuery::sql(), "msg-result");

  expectMapperError([&] { answer<mapToTranscribeInitiateResponse>(recording); }, K::unexpectedWidgetState,
                    "widget_state_key: expected transcribe_preview_no_content, got transcribe_recording");
  // Each recording mapper is given two foreign states. The transcribing state is refused like the
  // result state, so it does not count as a kind of recording.
  for (const auto& [mapped, key] : recordingMappers()) {
    SCOPED_TRACE(mapped.name);
    expectMapperError([&] { mapped.mapper(transcribing); }, K::unexpectedWidgetState,
                      "widget_state_key: expected transcribe_recording, got transcribe_transcribing");
    expectMapperError([&] { mapped.mapper(result); }, K::unexpectedWidgetState,
                      "widget_state_key: expected transcribe_recording, got transcribe_result");
  }
  for (const auto& [mapped, key] : resultMappers()) {
    SCOPED_TRACE(mapped.name);
    expectMapperError([&] { mapped.mapper(recording); }, K::unexpectedWidgetState,
                      "widget_state_key: expected transcribe_result, got transcribe_recording");
  }
}

TEST_F(TranscribeLocalRoad, ContentJsonAndWidgetKeyComeNext) {
  // The values carry their own SQL quotes because they are pasted into the UPDATE. The second one
  // is an empty text, which counts as malformed JSON, unlike NULL, which passes this check in the
  // step below.
  for (const char* content : {"'{'", "''"}) {
    SCOPED_TRACE(content);
    db.exec(std::string("UPDATE transcribe_messages SET content = ") + content);
    expectMapperError([&] { answer<mapToTranscribeInitiateResponse>(row(InitiateTranscribeQuery::sql(), "msg-new")); },
                      K::invalidFieldType, "content_json: malformed JSON");
    expectMapperError(
        [&] { answer<mapToPauseRecordingResponse>(row(PauseRecordingTranscribeQuery::sql(), "msg-new")); },
        K::invalidFieldType, "content_json: malformed JSON");
    expectMapperError([&] { answer<mapToExportTextResponse>(row(ExportTextTranscribeQuery::sql(), "msg-result")); },
                      K::invalidFieldType, "content_json: malformed JSON");
  }
  // NULL content gets past the JSON check, so the widget key is the next thing to fail. The stop
  // mapper would also refuse NULL content as missing, so this error shows that the key is checked
  // before that. The match is case sensitive: 'Transcribe' is not 'transcribe'.
  db.exec("UPDATE transcribe_messages SET content = NULL");
  db.exec("UPDATE kiv_velk_core_messages SET widget_key = 'Transcribe'");
  expectMapperError([&] { answer<mapToStopRecordingResponse>(row(StopRecordingTranscribeQuery::sql(), "msg-result")); },
                    K::invalidFieldType, "widget_key: unrecognized value 'Transcribe'");
}

TEST_F(TranscribeLocalRoad, ContentIsDecodedByTheFamilysRecord) {
  // "[]" is JSON but no content record.
  db.exec("UPDATE transcribe_messages SET content = '[]'");
  // The initiate mapper accepts the array, so it checks that the content is JSON but does not
  // require it to be a content record.
  EXPECT_NO_THROW(answer<mapToTranscribeInitiateResponse>(row(InitiateTranscribeQuery::sql(), "msg-new")));
  // One query serves the whole family. Its text fixes the state to transcribe_recording, and that
  // state is what these mappers check in the row, not which action the query was made for. The
  // loop over the result mappers uses the stop query in the same way.
  for (const auto& [mapped, key] : recordingMappers()) {
    SCOPED_TRACE(mapped.name);
    expectMapperError([&] { mapped.mapper(row(StartRecordingTranscribeQuery::sql(), "msg-recording")); },
                      K::invalidFieldType, "content_json: failed to decode as TranscribeRecordingContent");
  }
  for (const auto& [mapped, key] : resultMappers()) {
    SCOPED_TRACE(mapped.name);
    expectMapperError([&] { mapped.mapper(row(StopRecordingTranscribeQuery::sql(), "msg-result")); },
                      K::invalidFieldType, "content_json: failed to decode as TranscribeResultContent");
  }

  // A NULL content is the empty recording content, and no result content.
  db.exec("UPDATE transcribe_messages SET content = NULL");
  const std::string paused =
      answer<mapToPauseRecordingResponse>(row(PauseRecordingTranscribeQuery::sql(), "msg-recording"));
  // Taken by value because the decoded temporary ends with this statement. The references that
  // follow point into this object, so it has to stay alive as long as they are used.
  const Object response = std::get<Object>(decode<AnyCodableValue>(paused).value);
  const Object& project = std::get<Object>(response.at("project").value);
  const Object& thread = std::get<Object>(project.at("thread").value);
  const Array& messages = std::get<Array>(thread.at("messages").value);
  // Stops the test before messages[0] is read from an empty list.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(std::get<Object>(messages[0].value).at("content"), object({}));
  // For the result family NULL is a missing field, not an invalid one. The kind changes from
  // invalidFieldType to missingRequiredField compared with the '[]' content above.
  for (const auto& [mapped, key] : resultMappers()) {
    SCOPED_TRACE(mapped.name);
    expectMapperError([&] { mapped.mapper(row(StopRecordingTranscribeQuery::sql(), "msg-result")); },
                      K::missingRequiredField, "content_json is required for transcribe_result state");
  }
}

TEST_F(TranscribeLocalRoad, TheActionColumnsAreReadBeforeTheContent) {
  // The rows of this test carry two faults at once, and the one reported shows which check runs
  // first. Here the NULL content would fail a result mapper, but the broken action columns are
  // named instead.
  db.exec("UPDATE transcribe_messages SET content = NULL");
  TranscribeQueryRow result = row(StopRecordingTranscribeQuery::sql(), "msg-result");
  result.widgetActionsJson = "{";
  expectMapperError([&] { answer<mapToStopRecordingResponse>(result); }, K::invalidFieldType,
                    "widget_actions_json: malformed JSON");
  // An empty action list is readable, so the parameter tree is reached next. Its text is
  // well-formed JSON, but an object with only an id is no complete node, and the mapper reports
  // that with the same "malformed JSON" message as a syntax error.
  result.widgetActionsJson = "[]";
  result.paramTreeJson = R"([{"id":"x"}])";
  expectMapperError([&] { answer<mapToStopRecordingResponse>(result); }, K::invalidFieldType,
                    "param_tree_json: malformed JSON");

  // ... and the content before the actions' presence.
  db.exec("UPDATE transcribe_messages SET content = '{\"stream\":{}}'");
  // The content is valid JSON whose stream block lacks its required keys, so it fails to decode.
  // The actions column is then unset as the second fault. The decode error wins, so the demand for
  // core actions comes after the content.
  TranscribeQueryRow recording = row(PauseRecordingTranscribeQuery::sql(), "msg-recording");
  recording.widgetActionsJson.reset();
  expectMapperError([&] { answer<mapToPauseRecordingResponse>(recording); }, K::invalidFieldType,
                    "content_json: failed to decode as TranscribeRecordingContent");
}

TEST_F(TranscribeLocalRoad, MappersRequireTheActionSetsOfTheirState) {
  // Without transitions no action belongs to any state. The query then gives the text "[]" in the
  // actions column and not NULL, which the ASSERT below confirms.
  db.exec("DELETE FROM kiv_velk_core_widget_state_transitions");
  const TranscribeQueryRow preview = row(InitiateTranscribeQuery::sql(), "msg-new");
  ASSERT_EQ(preview.widgetActionsJson, "[]");
  expectMapperError([&] { answer<mapToTranscribeInitiateResponse>(preview); }, K::missingRequiredField,
                    "transcribe_initiate requires core widget actions but none were found");
  // An unset column and an empty list must give the same error, so a caller cannot tell them apart
  // by the message.
  TranscribeQueryRow withoutColumn = preview;
  withoutColumn.widgetActionsJson.reset();
  expectMapperError([&] { answer<mapToTranscribeInitiateResponse>(withoutColumn); }, K::missingRequiredField,
                    "transcribe_initiate requires core widget actions but none were found");

  const TranscribeQueryRow recording = row(PauseRecordingTranscribeQuery::sql(), "msg-recording");
  for (const auto& [mapped, key] : recordingMappers()) {
    // The suffix names the family, which is needed because the take note and bookmark keys occur
    // in both: "transcribe_take_note (recording)" here and "transcribe_take_note (result)" below.
    // The initiate message above has no suffix.
    expectMapperError([&] { mapped.mapper(recording); }, K::missingRequiredField,
                      std::string(key) + " (recording) requires core widget actions but none were found");
  }
  const TranscribeQueryRow result = row(EditSummaryTranscribeQuery::sql(), "msg-result");
  for (const auto& [mapped, key] : resultMappers()) {
    expectMapperError([&] { mapped.mapper(result); }, K::missingRequiredField,
                      std::string(key) + " (result) requires core widget actions but none were found");
  }
}

TEST_F(TranscribeLocalRoad, ResultMappersRequireFollowUpsAfterCore) {
  // Keeps the core actions, so the result mappers pass their first presence check and fail on the
  // second.
  db.exec("DELETE FROM kiv_velk_core_widget_actions WHERE action_type = 'FOLLOW_UP'");
  const TranscribeQueryRow coreOnly = row(ExportTextTranscribeQuery::sql(), "msg-result");
  for (const auto& [mapped, key] : resultMappers()) {
    expectMapperError([&] { mapped.mapper(coreOnly); }, K::missingRequiredField,
                      std::string(key) + " (result) requires follow_up widget actions but none were found");
  }
  // Recording and initiate mappers need no follow-up actions.
  EXPECT_NO_THROW(answer<mapToTakeNoteRecordingResponse>(row(TakeNoteTranscribeQuery::sql(), "msg-recording")));
  // With no follow-up widget action left, the response has no follow_up member at all. On the
  // untouched fixture the same mapper writes an empty one, as previewActions expects.
  const std::string initiate = answer<mapToTranscribeInitiateResponse>(row(InitiateTranscribeQuery::sql(), "msg-new"));
  EXPECT_EQ(initiate.find("follow_up"), std::string::npos);

  // The reverse situation: one follow-up row is the only widget action left. It does not make up
  // for the absent core actions, and the error names core.
  db.exec("DELETE FROM kiv_velk_core_widget_actions");
  db.exec(
      "INSERT INTO kiv_velk_core_widget_actions (id, widget_id, feature_action_id, action_type) VALUES "
      "('wa-url-again', 'widget-tr', 'fa-url', 'FOLLOW_UP')");
  expectMapperError([&] { answer<mapToExportTextResponse>(row(ExportTextTranscribeQuery::sql(), "msg-result")); },
                    K::missingRequiredField,
                    "transcribe_export_text (result) requires core widget actions but none were found");
}

TEST_F(TranscribeLocalRoad, AnIncompleteActionSetFailsAsADecodingError) {
  // Only the transition for bookmark is removed. The core set is then not empty, so the presence
  // check passes, and the gap is found only when the set is read as a record that requires each of
  // its actions.
  db.exec("DELETE FROM kiv_velk_core_widget_state_transitions WHERE id = 't-recording-mark'");
  // Written out by hand because the error is a DecodingError and not the TranscribeMapperError
  // that expectMapperError is used for. FAIL covers the case where nothing is thrown, and an
  // exception of another type leaves the test body and fails the test too.
  try {
    answer<mapToPauseRecordingResponse>(row(PauseRecordingTranscribeQuery::sql(), "msg-recording"));
    FAIL() << "no error";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
    EXPECT_EQ(e.pathString(), "actions.core.transcribe_bookmark");
  }
}

// --- the SQL texts on real data --------------------------------------------

const std::vector<const std::string*>& allTexts() {
  // Holds addresses instead of copies. That works because sql() returns a reference to one text
  // object that stays in place, which LayoutAndBinding checks by comparing addresses.
  static const std::vector<const std::string*> texts = {
      &InitiateTranscribeQuery::sql(),       &StartRecordingTranscribeQuery::sql(),
      &PauseRecordingTranscribeQuery::sql(), &ResumeRecordingTranscribeQuery::sql(),
      &StopRecordingTranscribeQuery::sql(),  &TakeNoteTranscribeQuery::sql(),
      &BookmarkTranscribeQuery::sql(),       &EditSummaryTranscribeQuery::sql(),
      &ExportTextTranscribeQuery::sql(),     &UploadFileTranscribeQuery::sql(),
      &UploadUrlTranscribeQuery::sql()};
  return texts;
}

TEST_F(TranscribeLocalRoad, NoRowWithoutMessageTranscribeRowThreadOrProject) {
  // Each entry is an SQL change and the message asked for afterwards. The first changes nothing
  // and asks for an unknown id. In all of them the answer must be no row, not a row with NULL
  // columns, and this must hold for each of the action texts.
  const struct {
    const char* change;
    const char* messageId;
  } cases[] = {
      {"", "no-such-message"},
      {"DELETE FROM transcribe_messages WHERE id = 'tr-result'", "msg-result"},
      {"UPDATE kiv_velk_core_messages SET msg_specific_id = NULL WHERE id = 'msg-recording'", "msg-recording"},
      {"DELETE FROM kiv_velk_core_projects", "msg-new"},
      {"DELETE FROM kiv_velk_core_threads", "msg-transcribing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    db.exec(c.change);
    for (const std::string* sql : allTexts()) EXPECT_TRUE(db.queryJsonRows(*sql, c.messageId).empty());
  }
}

TEST_F(TranscribeLocalRoad, AWidgetWithoutTheStateGivesANullStateAndNoActions) {
  // The final LEFT JOIN on widget_state keeps the message row even when the state is not found.
  // The columns are read as plain JSON here because the null state key cannot be decoded into a
  // TranscribeQueryRow, which the end of this part checks. The two list columns are "[]" and not
  // null.
  db.exec("DELETE FROM kiv_velk_core_widget_states WHERE state_key = 'transcribe_result'");
  const std::string json = db.queryJsonRow(ExportTextTranscribeQuery::sql(), "msg-result");
  const Object columns = std::get<Object>(decode<AnyCodableValue>(json).value);
  EXPECT_EQ(columns.at("widget_state_key"), AnyCodableValue::null());
  EXPECT_EQ(columns.at("widget_actions_json"), str("[]"));
  EXPECT_EQ(columns.at("param_tree_json"), str("[]"));
  const DecodingError error = testing::decodeFailure<TranscribeQueryRow>(json);
  EXPECT_EQ(error.kind(), DecodingError::Kind::valueNotFound);
  EXPECT_EQ(error.pathString(), "widget_state_key");

  // The message's own state is kept by take note and bookmark only.
  EXPECT_EQ(row(BookmarkTranscribeQuery::sql(), "msg-new").widgetStateKey, TranscribeWidgetState::previewNoContent);
  EXPECT_EQ(row(StartRecordingTranscribeQuery::sql(), "msg-new").widgetStateKey, TranscribeWidgetState::recording);
}

TEST_F(TranscribeLocalRoad, LinksAndNodesAsTheQueryListsThem) {
  const TranscribeQueryRow result = row(ExportTextTranscribeQuery::sql(), "msg-result");
  const auto actions = decode<std::vector<TranscribeRawWidgetAction>>(*result.widgetActionsJson);
  // Without this flag the test would pass when the export action is not in the list at all, since
  // the checks at the end of the loop would never run.
  bool sawExport = false;
  for (const auto& a : actions) {
    if (a.actionKey == "transcribe_start_recording") {
      EXPECT_FALSE(a.paramLinks);  // no active link: null
    }
    if (a.actionKey == "transcribe_edit_summary") {
      ASSERT_TRUE(a.paramLinks);
      // Both sides are truth values, so this demands true for p-doc and false for each other link
      // in one comparison.
      for (const auto& link : *a.paramLinks) EXPECT_EQ(link.isRequired, link.parameterId == "p-doc");  // 2 is false
    }
    if (a.actionKey != "transcribe_export_text") continue;
    sawExport = true;
    ASSERT_TRUE(a.paramLinks);
    EXPECT_EQ(a.paramLinks->size(), 2u);  // the inactive watermark link is left out
  }
  EXPECT_TRUE(sawExport);

  const auto nodes = decode<std::vector<TranscribeFlatParamNode>>(*result.paramTreeJson);
  // Depth first, then field order with the unordered last (ties in any
  // order); never the watermark, whose only link is inactive.
  std::set<std::string> ids;
  // Compares each row with the one before it, which is enough to prove the order of the whole
  // list. Take rows at depths 0, 0, 1 with field orders 2, none, 1. The first pair has equal depth
  // and moves from an ordered to an unordered row, which is allowed. The second pair goes one
  // depth deeper, so its field orders are not compared, because the order starts again at each
  // depth.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    ids.insert(nodes[i].id);
    if (i == 0) continue;
    const auto& before = nodes[i - 1];
    const auto& node = nodes[i];
    SCOPED_TRACE(before.id + " then " + node.id);
    ASSERT_LE(before.depth, node.depth);
    if (before.depth < node.depth) continue;
    // Unordered rows come last within a depth, so after one of them no ordered row may follow.
    if (!before.fieldOrder) {
      EXPECT_FALSE(node.fieldOrder);
    } else if (node.fieldOrder) {
      EXPECT_LE(*before.fieldOrder, *node.fieldOrder);
    }
  }
  // Compared as a set, because rows with equal field order may come in any order.
  EXPECT_EQ(ids, (std::set<std::string>{"p-url", "p-file", "p-time", "p-note", "p-mark-time", "p-doc", "p-since",
                                        "p-target", "p-t-summary", "p-t-transcript", "p-t-audio", "p-format", "p-f-txt",
                                        "p-f-pdf", "p-f-docx"}));
  EXPECT_EQ(nodes.back().id, "p-f-docx");
}

TEST_F(TranscribeLocalRoad, TheMessageIdIsOnlyEverABoundValue) {
  // If the id were pasted into the SQL text, the quote would end the literal and the OR would
  // match rows. As a bound value the whole string is just an id that no message has. The next line
  // shows that the plain id does find its one row, so the empty result is not due to an absent
  // message.
  EXPECT_TRUE(db.queryJsonRows(InitiateTranscribeQuery::sql(), "msg-new' OR '1'='1").empty());
  EXPECT_EQ(db.queryJsonRows(InitiateTranscribeQuery::sql(), "msg-new").size(), 1u);
}

// --- the depth bound of the parameter tree ---------------------------------

TEST_F(TranscribeLocalRoad, TheBoundLeavesAForestUnchanged) {
  // Runs each text with and without its depth bound and expects identical JSON, so the bound cuts
  // nothing from real trees. This comparison suits only rows without cycles, because on a cycle
  // nothing but the bound ends the recursion.
  for (const auto& [sql, messageId] : {std::pair{&ExportTextTranscribeQuery::sql(), "msg-result"},
                                       std::pair{&TakeNoteTranscribeQuery::sql(), "msg-recording"},
                                       std::pair{&InitiateTranscribeQuery::sql(), "msg-new"}}) {
    EXPECT_EQ(db.queryJsonRow(*sql, messageId), db.queryJsonRow(testing::withoutDepthBound(*sql), messageId));
  }
}

TEST_F(TranscribeLocalRoad, CyclicParameterRowsStillEnd) {
  // Taken before the rows are changed, as the answer that the cyclic rows must still give.
  const auto forest = answer<mapToExportTextResponse>(row(ExportTextTranscribeQuery::sql(), "msg-result"));
  // A node that is its own parent, and two nodes that are each other's.
  db.exec(
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-target' WHERE id = 'p-target';"
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-f-txt' WHERE id = 'p-format';");
  const TranscribeQueryRow result = row(ExportTextTranscribeQuery::sql(), "msg-result");
  const auto nodes = decode<std::vector<TranscribeFlatParamNode>>(*result.paramTreeJson);
  // The query ends at the bound: the cycle's rows repeat, one depth deeper
  // each round.
  std::int64_t deepest = 0;
  // std::max needs two arguments of the same type, so deepest is declared with the type of depth.
  for (const auto& n : nodes) deepest = std::max(deepest, n.depth);
  EXPECT_GT(deepest, 2);
  // The builder takes each repeated row once and cuts the loops, so the
  // answer is the forest's: the self-parented target and the format whose
  // text option became its parent offer what they offered before.
  EXPECT_EQ(answer<mapToExportTextResponse>(result), forest);
}

// --- the texts themselves ----------------------------------------------------

TEST(TranscribeQueryTexts, TakeNoteAndBookmarkKeepTheMessageState) {
  // The stored text that the built SQL must equal, with an empty difference meaning no deviation.
  // Passing nullopt to the builder means no fixed state, so the filter compares with the message's
  // own state key.
  const char* copy = "transcribe/message_state_query.sql";
  EXPECT_EQ(testing::textCopyDifference(TakeNoteTranscribeQuery::sql(), copy), "");
  EXPECT_EQ(testing::textCopyDifference(BookmarkTranscribeQuery::sql(), copy), "");
  EXPECT_EQ(testing::textCopyDifference(detail::buildTranscribeQuerySQL(std::nullopt), copy), "");
}

TEST(TranscribeQueryTexts, FixedStateTextsDifferOnlyInTheFilterLine) {
  const std::string own = testing::readFixture("transcribe/message_state_query.sql");
  const std::string filter = "WHERE ws.state_key = md.widget_state_key";
  // Makes the expected text from a new copy of own on each call, so replacements do not add up.
  // For transcribe_result the line becomes WHERE ws.state_key = 'transcribe_result'. If the filter
  // were not found, find would give npos and replace would throw std::out_of_range, so a reworded
  // line in the stored text fails the test at once.
  auto fixed = [&](std::string_view state) {
    std::string text = own;
    text.replace(text.find(filter), filter.size(), "WHERE ws.state_key = '" + std::string(state) + "'");
    return text;
  };
  EXPECT_EQ(InitiateTranscribeQuery::sql(), fixed("transcribe_preview_no_content"));
  for (const std::string* sql : {&StartRecordingTranscribeQuery::sql(), &PauseRecordingTranscribeQuery::sql(),
                                 &ResumeRecordingTranscribeQuery::sql()}) {
    EXPECT_EQ(*sql, fixed("transcribe_recording"));
  }
  for (const std::string* sql :
       {&StopRecordingTranscribeQuery::sql(), &EditSummaryTranscribeQuery::sql(), &ExportTextTranscribeQuery::sql(),
        &UploadFileTranscribeQuery::sql(), &UploadUrlTranscribeQuery::sql()}) {
    EXPECT_EQ(*sql, fixed("transcribe_result"));
  }
  // None of the query objects above uses the transcribing state, so this text is requested from
  // the builder directly.
  EXPECT_EQ(detail::buildTranscribeQuerySQL(TranscribeWidgetState::transcribing), fixed("transcribe_transcribing"));
}

TEST(TranscribeQueryTexts, LayoutAndBinding) {
  for (const std::string* sql : allTexts()) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits the text at line breaks. The assignment inside the condition fetches the next break
    // and ends the loop when there is none.
    for (std::size_t end; (end = sql->find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(sql->substr(start, end - start));
    }
    // The part after the last break is added separately. If the text ended with a line break, this
    // would be an empty string, and the check on the last line would fail.
    lines.push_back(sql->substr(start));
    ASSERT_EQ(lines.size(), 144u);
    // rfind with position 0 can only match at the very start, so this is a prefix test. The index
    // counts from 0, so 34 is the 35th line, the single one in which the texts may differ.
    EXPECT_EQ(lines[34].rfind("    WHERE ws.state_key = ", 0), 0u) << lines[34];
    EXPECT_EQ(lines.back(), "LEFT JOIN widget_state wst ON true;");
    for (const auto& line : lines) {
      EXPECT_FALSE(!line.empty() && line.back() == ' ') << line;
    }
    EXPECT_EQ(sql->find('\t'), std::string::npos);
    // The message id must appear exactly once: the first search has to succeed, the search after
    // that position has to fail, and no second parameter may exist.
    const std::size_t at = sql->find("?1");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(sql->find("?1", at + 1), std::string::npos);
    EXPECT_EQ(sql->find("?2"), std::string::npos);
  }
  // Built once: every read gives the same text object.
  EXPECT_EQ(&ExportTextTranscribeQuery::sql(), &ExportTextTranscribeQuery::sql());
  // Compares addresses, not contents: the two queries share one string object, so a change made
  // for one of them would also reach the other.
  EXPECT_EQ(&TakeNoteTranscribeQuery::sql(), &BookmarkTranscribeQuery::sql());
  EXPECT_EQ(TRANSCRIBE_FEATURE_KEY, "transcribe");
  EXPECT_EQ(transcribeWidgetKey, "transcribe");
  EXPECT_EQ(transcribeFeatureKey, "transcribe");
}

}  // namespace
}  // namespace velk
