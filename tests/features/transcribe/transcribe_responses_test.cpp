/*
 * Checks the responses to transcribe actions, which consist of a project with its messages, a map
 * of widgets and the action performed. String helpers build the JSON from the inside out: message
 * content goes into project, actions go into widget, and response joins both with an action key.
 * The response types differ in the message content and widget actions they expect, so the samples
 * come in a preview, a recording and a result form. Round trips compare the text, and the failure
 * tests fix which member is reported and under which path.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/transcribe/transcribe_responses.hpp>

#include "features/transcribe/transcribe_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// These pairs are sampled below with the same JSON apart from the action key, so a round trip
// alone would not notice if one became an alias of the other.
static_assert(!std::is_same_v<TranscribeTakeNoteResultResponse, TranscribeBookmarkResultResponse>);
static_assert(!std::is_same_v<TranscribeStartRecordingResponse, TranscribePauseRecordingResponse>);

// The content is raw JSON text placed in the single message of a single thread. A failure inside
// it therefore has a path starting with project.thread.messages[0].content.
std::string project(const std::string& content) {
  return R"({"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":)" + content +
         R"(,"widget_key":"transcribe","created_at":"c"}]}})";
}

const std::string kRecordingContent = R"({"notes":[],"is_paused":true})";
const std::string kResultContent =
    R"({"language":"en","segments":[],"notes":[],"bookmarks":[],"seq":2,"remote_updates":[]})";

// The actions are raw JSON text as well, normally an object with "core" and sometimes "follow_up".
std::string widget(const std::string& state, const std::string& actions) {
  return R"({"state":")" + state + R"(","actions":)" + actions + R"(,"message_id":"m1"})";
}

// The widgets argument is the complete map object, not a single widget; transcribeWidget below
// makes such a map with one entry.
std::string response(const std::string& content, const std::string& widgets, const std::string& actionKey) {
  return R"({"project":)" + project(content) + R"(,"widgets":)" + widgets + R"(,"action_performed":{"key":")" +
         actionKey + R"(","feature_key":"transcribe"}})";
}

std::string transcribeWidget(const std::string& w) { return R"({"transcribe":)" + w + "}"; }

// Strings at namespace scope are initialised in the order in which they are defined here. A sample
// that uses another string of this file must stay below it, or it would read a string that does
// not exist yet.
const std::string kPreviewWidget =
    transcribeWidget(widget("transcribe_preview_no_content", R"({"core":)" + kNewTranscriptActions + "}"));
const std::string kRecordingWidget =
    transcribeWidget(widget("transcribe_recording", R"({"core":)" + kRecordingCoreActions + "}"));
// The result form is the one with follow-up actions, and they reuse the action set that serves as
// "core" in the preview form.
const std::string kResultWidget = transcribeWidget(
    widget("transcribe_result", R"({"core":)" + kResultCoreActions + R"(,"follow_up":)" + kNewTranscriptActions + "}"));

TEST(TranscribeResponses, EveryResponseRoundTripsWithItsShape) {
  expectRoundTrip<TranscribeInitiateResponse>(response("{}", kPreviewWidget, "transcribe_initiate"));

  // The recording responses share content and widget and differ in the action key alone. Taking a
  // note and setting a bookmark appear here and again among the results, each with a separate
  // response type per state.
  const auto recording = [](const char* key) { return response(kRecordingContent, kRecordingWidget, key); };
  expectRoundTrip<TranscribeStartRecordingResponse>(recording("transcribe_start_recording"));
  expectRoundTrip<TranscribePauseRecordingResponse>(recording("transcribe_pause_recording"));
  expectRoundTrip<TranscribeResumeRecordingResponse>(recording("transcribe_resume_recording"));
  expectRoundTrip<TranscribeTakeNoteRecordingResponse>(recording("transcribe_take_note"));
  expectRoundTrip<TranscribeBookmarkRecordingResponse>(recording("transcribe_bookmark"));

  const auto result = [](const char* key) { return response(kResultContent, kResultWidget, key); };
  expectRoundTrip<TranscribeStopRecordingResponse>(result("transcribe_stop_recording"));
  expectRoundTrip<TranscribeTakeNoteResultResponse>(result("transcribe_take_note"));
  expectRoundTrip<TranscribeBookmarkResultResponse>(result("transcribe_bookmark"));
  expectRoundTrip<TranscribeEditSummaryResponse>(result("transcribe_edit_summary"));
  expectRoundTrip<TranscribeExportTextResponse>(result("transcribe_export_text"));
  expectRoundTrip<TranscribeUploadFileResultResponse>(result("transcribe_upload_file"));
  expectRoundTrip<TranscribeUploadUrlResultResponse>(result("transcribe_upload_url"));

  auto stop = decode<TranscribeStopRecordingResponse>(result("transcribe_stop_recording"));
  // Both at() calls throw when the entry is missing, so a lost message or widget fails the test
  // instead of reading out of bounds.
  EXPECT_EQ(stop.project.thread->messages.at(0).content.seq, 2);
  EXPECT_EQ(stop.widgets.at("transcribe").actions.followUp->transcribeUploadUrl.parameters.url.key, "url");
}

TEST(TranscribeResponses, WidgetsMapAndUncheckedStates) {
  // The widgets key is required, but its map may be empty, and it is then written as {} instead of
  // being dropped.
  auto none = decode<TranscribeExportTextResponse>(response(kResultContent, "{}", "transcribe_export_text"));
  EXPECT_TRUE(none.widgets.empty());
  EXPECT_EQ(encode(none), response(kResultContent, "{}", "transcribe_export_text"));

  const std::string recordingWidget = widget("transcribe_recording", R"({"core":)" + kRecordingCoreActions + "}");
  // Neither the map keys nor the action key are tied to the response type: "a", "b" and "anything"
  // are all accepted.
  auto two = decode<TranscribeStartRecordingResponse>(
      response(kRecordingContent, R"({"a":)" + recordingWidget + R"(,"b":)" + recordingWidget + "}", "anything"));
  EXPECT_EQ(two.widgets.size(), 2u);

  // Only the mappers check states.
  auto odd = decode<TranscribeStartRecordingResponse>(response(
      kRecordingContent, transcribeWidget(widget("transcribe_result", R"({"core":)" + kRecordingCoreActions + "}")),
      "transcribe_start_recording"));
  EXPECT_EQ(odd.widgets.at("transcribe").state, "transcribe_result");

  // The empty content and follow-up types: any content reads as {}, an
  // absent follow-up stays absent and an empty one is kept.
  auto initiate = decode<TranscribeInitiateResponse>(
      response(R"({"whatever":[1]})",
               transcribeWidget(widget("transcribe_preview_no_content",
                                       R"({"core":)" + kNewTranscriptActions + R"(,"follow_up":{}})")),
               "transcribe_initiate"));
  // The unknown member "whatever" is gone from the output, while the empty follow_up object is
  // still there.
  EXPECT_EQ(encode(initiate),
            response("{}",
                     transcribeWidget(widget("transcribe_preview_no_content",
                                             R"({"core":)" + kNewTranscriptActions + R"(,"follow_up":{}})")),
                     "transcribe_initiate"));
  EXPECT_FALSE(decode<TranscribeInitiateResponse>(response("{}", kPreviewWidget, "transcribe_initiate"))
                   .widgets.at("transcribe")
                   .actions.followUp);
}

TEST(TranscribeResponses, RequiredMembersInReadingOrder) {
  const std::string actionPerformed = R"("action_performed":{"key":"k","feature_key":"transcribe"})";
  // Despite its name this is a complete response without an error member; that member is added
  // where the string is used further down.
  const std::string withError = response(kRecordingContent, "{}", "k");
  // With both project and widgets missing, project is the one named, so it is read first. The
  // camel-case spelling actionPerformed does not count as the key. The c_str() pointers refer to
  // temporaries that last until the call ends, so the cases have to be written inside it.
  expectFailures<TranscribePauseRecordingResponse>({
      {(R"({"widgets":{},)" + actionPerformed + "}").c_str(), Kind::keyNotFound, "project"},
      {("{" + actionPerformed + "}").c_str(), Kind::keyNotFound, "project"},
      {(R"({"project":)" + project(kRecordingContent) + R"(,"widgets":{}})").c_str(), Kind::keyNotFound,
       "action_performed"},
      {(R"({"project":)" + project(kRecordingContent) +
        R"(,"widgets":{},"actionPerformed":{"key":"k","feature_key":"transcribe"}})")
           .c_str(),
       Kind::keyNotFound, "action_performed"},
      {(R"({"project":null,"widgets":{},)" + actionPerformed + "}").c_str(), Kind::valueNotFound, "project"},
      {(R"({"project":)" + project(kRecordingContent) + R"(,"widgets":null,)" + actionPerformed + "}").c_str(),
       Kind::valueNotFound, "widgets"},
      {"[]", Kind::typeMismatch, ""},
      // A message without content fails even where the content is empty.
      {(R"({"project":)" + project(R"("x")") + R"(,"widgets":{},)" + actionPerformed + "}").c_str(), Kind::typeMismatch,
       "project.thread.messages[0].content"},
  });
  // Cutting off the last character removes the outer closing brace, so that an "error" member can
  // be added at the top level. It is unknown to the record and gets skipped.
  EXPECT_NO_THROW(
      decode<TranscribePauseRecordingResponse>(withError.substr(0, withError.size() - 1) + R"(,"error":"ignored"})"));
  expectFailures<TranscribeInitiateResponse>({
      {(R"({"project":{"id":"p","thread":{"id":"t","messages":[{"id":"m","widget_key":"w"}]}},"widgets":{},)" +
        actionPerformed + "}")
           .c_str(),
       Kind::keyNotFound, "project.thread.messages[0].content"},
  });
  // The first content lacks language as well as notes, yet the failure names notes. In the second
  // case the project is complete, so reading gets as far as the widgets, where the recording
  // actions lack the edit action that a result needs. The map key "transcribe" becomes an ordinary
  // part of the path.
  expectFailures<TranscribeStopRecordingResponse>({
      {response(R"({"segments":[]})", "{}", "k").c_str(), Kind::keyNotFound,
       "project.thread.messages[0].content.notes"},
      {response(kResultContent,
                transcribeWidget(widget("transcribe_result", R"({"core":)" + kRecordingCoreActions + "}")), "k")
           .c_str(),
       Kind::keyNotFound, "widgets.transcribe.actions.core.transcribe_edit_summary"},
  });
}

}  // namespace
}  // namespace velk
