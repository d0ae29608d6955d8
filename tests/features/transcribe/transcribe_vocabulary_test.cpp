/*
 * Pins down how the transcribe widget vocabulary maps to JSON, from single enumeration values
 * through action sets up to a whole widget. The shared bodies are decoded and encoded again, and
 * equal bytes show that no member is lost or moved. The failure cases mark where reading is
 * strict: unknown members are skipped and a whole set may be absent, but a set that is present
 * must be complete.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/transcribe/transcribe_vocabulary.hpp>

#include "features/transcribe/transcribe_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// Both sets have the same JSON form, yet they must stay distinct types so that overloads and
// template arguments can tell them apart.
static_assert(!std::is_same_v<TranscribePreviewNoContentCoreActions, TranscribeResultFollowUpActions>);

TEST(TranscribeVocabulary, StatesAndActionKeysReadOnlyTheirExactRawValues) {
  expectClosedEnum<TranscribeWidgetState>({
      {TranscribeWidgetState::previewNoContent, "transcribe_preview_no_content"},
      {TranscribeWidgetState::recording, "transcribe_recording"},
      {TranscribeWidgetState::transcribing, "transcribe_transcribing"},
      {TranscribeWidgetState::result, "transcribe_result"},
  });
  expectClosedEnum<TranscribeActionKey>({
      {TranscribeActionKey::transcribeInitiate, "transcribe_initiate"},
      {TranscribeActionKey::transcribeStartRecording, "transcribe_start_recording"},
      {TranscribeActionKey::transcribeUploadUrl, "transcribe_upload_url"},
      {TranscribeActionKey::transcribeUploadFile, "transcribe_upload_file"},
      {TranscribeActionKey::transcribePauseRecording, "transcribe_pause_recording"},
      {TranscribeActionKey::transcribeResumeRecording, "transcribe_resume_recording"},
      {TranscribeActionKey::transcribeStopRecording, "transcribe_stop_recording"},
      {TranscribeActionKey::transcribeTakeNote, "transcribe_take_note"},
      {TranscribeActionKey::transcribeBookmark, "transcribe_bookmark"},
      {TranscribeActionKey::transcribeEditSummary, "transcribe_edit_summary"},
      {TranscribeActionKey::transcribeExportText, "transcribe_export_text"},
  });
}

TEST(TranscribeVocabulary, ActionSetsRoundTripInFieldOrder) {
  expectRoundTrip<TranscribePreviewNoContentCoreActions>(kNewTranscriptActions);
  expectRoundTrip<TranscribeResultFollowUpActions>(kNewTranscriptActions);
  expectRoundTrip<TranscribeRecordingCoreActions>(kRecordingCoreActions);
  expectRoundTrip<TranscribeResultCoreActions>(kResultCoreActions);

  auto recording = decode<TranscribeRecordingCoreActions>(kRecordingCoreActions);
  EXPECT_EQ(recording.transcribeTakeNote.parameters.timestampMs.value, 1500);
  // The text member holds kStringParam, whose own key is url. The decoder keeps that key and does
  // not compare it with the member name.
  EXPECT_EQ(recording.transcribeTakeNote.parameters.text.key, "url");
  EXPECT_EQ(recording.transcribeBookmark.featureKey, "transcribe");
}

TEST(TranscribeVocabulary, TwinSetsWriteTheSameJsonAndReadEachOther) {
  auto preview = decode<TranscribePreviewNoContentCoreActions>(kNewTranscriptActions);
  // Filled by position, so the actions must be passed in the field order of the follow-up set:
  // start, url, file.
  TranscribeResultFollowUpActions followUp{preview.transcribeStartRecording, preview.transcribeUploadUrl,
                                           preview.transcribeUploadFile};
  EXPECT_EQ(encode(followUp), encode(preview));
  EXPECT_EQ(encode(decode<TranscribeResultFollowUpActions>(encode(preview))), kNewTranscriptActions);
}

TEST(TranscribeVocabulary, OtherKeysAndTheInitiateActionAreIgnored) {
  std::string withExtra = kRecordingCoreActions;
  // Position 1 is just after the opening brace, and the inserted text ends with a comma, so the
  // body stays valid JSON. The 5 could not be read as an action, which shows that a member foreign
  // to this set is skipped without being decoded as one.
  withExtra.insert(1, R"("transcribe_initiate":)" + kNoParameters + R"(,"transcribe_edit_summary":5,)");
  EXPECT_EQ(encode(decode<TranscribeRecordingCoreActions>(withExtra)), kRecordingCoreActions);
}

TEST(TranscribeVocabulary, EveryActionOfASetIsRequiredAndFirstMissingIsReported) {
  // The pointers from c_str() refer to temporary strings that live until the end of this whole
  // call. Moving the table into a named variable first would leave them dangling.
  expectFailures<TranscribeRecordingCoreActions>({
      {jsonObject({{"transcribe_stop_recording", kNoParameters},
                   {"transcribe_pause_recording", kNoParameters},
                   {"transcribe_resume_recording", kNoParameters},
                   {"transcribe_take_note", kTakeNoteAction}})
           .c_str(),
       Kind::keyNotFound, "transcribe_bookmark"},
      // Stop is the first field, although pause and resume are missing too.
      {jsonObject({{"transcribe_take_note", kTakeNoteAction}}).c_str(), Kind::keyNotFound, "transcribe_stop_recording"},
      {jsonObject({{"transcribe_stop_recording", "null"}}).c_str(), Kind::valueNotFound, "transcribe_stop_recording"},
      {"[]", Kind::typeMismatch, ""},
  });
  // The other actions of the set are missing too, but take_note is read first, so its nested error
  // is the one reported. The path joins the member names with dots down to the value.
  expectFailures<TranscribeResultCoreActions>({
      // A failing descriptor fails the whole set: a time given as digits in a string.
      {jsonObject(
           {{"transcribe_take_note",
             transcribeAction(jsonObject(
                 {{"text", kStringParam},
                  {"timestamp_ms",
                   R"({"key":"timestamp_ms","type":"number","value":"1500","required":true,"display_name":"T"})"}}))}})
           .c_str(),
       Kind::typeMismatch, "transcribe_take_note.parameters.timestamp_ms.value"},
  });
}

TEST(TranscribeVocabulary, WidgetReadsAbsentSetsButNotPartialOnes) {
  using RecordingWidget = Widget<TranscribeRecordingCoreActions, EmptyCodable>;
  // A null core counts as absent and is written as absent, while the actions object itself stays,
  // even when empty.
  auto bare = decode<RecordingWidget>(R"({"state":"transcribe_recording","actions":{"core":null}})");
  EXPECT_FALSE(bare.actions.core);
  EXPECT_FALSE(bare.actions.followUp);
  EXPECT_EQ(encode(bare), R"({"state":"transcribe_recording","actions":{}})");

  // An empty object is a present set, since EmptyCodable asks for no members, and it must survive
  // writing as {} and not vanish like null.
  auto emptyFollowUp = decode<RecordingWidget>(R"({"state":"transcribe_recording","actions":{"follow_up":{}}})");
  EXPECT_TRUE(emptyFollowUp.actions.followUp);
  EXPECT_EQ(encode(emptyFollowUp), R"({"state":"transcribe_recording","actions":{"follow_up":{}}})");

  // A failure inside a present set is passed on and does not turn the set into an absent one. Only
  // stop is given, so the next field, pause, is reported, with actions.core in front of its key.
  expectDecodeError<RecordingWidget>(
      R"({"state":"transcribe_recording","actions":{"core":{"transcribe_stop_recording":)" + kNoParameters + "}}}",
      Kind::keyNotFound, "actions.core.transcribe_pause_recording");
}

}  // namespace
}  // namespace velk
