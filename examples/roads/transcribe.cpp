// Transcribe: the library has no dispatch for this feature; the host keeps
// its own table from the widget state in which the answer is shown and the
// action key to the action's query text and mapper. Take note and bookmark
// answer in the state in which they were taken, so each has two entries.

#include <stdexcept>
#include <string>
#include <vector>

#include <velk/features/transcribe.hpp>

#include "demo_host.hpp"

namespace {

using velk::TranscribeActionKey;
using velk::TranscribeWidgetState;

// One answerable state and action. The pair is the key, since take note and bookmark would be
// ambiguous by action alone.
struct TranscribeEntry {
  TranscribeWidgetState state;
  TranscribeActionKey action;
  // Called only after a match, so building the table fetches no SQL text.
  const std::string& (*sql)();
  // A plain function pointer is enough, as each encoded instantiation is an ordinary function with
  // its mapper fixed at compile time.
  std::string (*answer)(const velk::TranscribeQueryRow&);
};

// An auto parameter cannot be deduced from an overloaded name, so such a mapper has to be given by
// its exact function type, as the export text entry does with static_cast.
template <auto Mapper>
std::string encoded(const velk::TranscribeQueryRow& row) {
  return demo::respond(Mapper(row));
}

const std::vector<TranscribeEntry>& transcribeEntries() {
  using S = TranscribeWidgetState;
  using A = TranscribeActionKey;
  // The two take note entries share one query and differ only in the mapper, and so do the two
  // bookmark entries. A change to either query therefore affects the answers in both recording and
  // result.
  static const std::vector<TranscribeEntry> entries = {
      {S::previewNoContent, A::transcribeInitiate, velk::InitiateTranscribeQuery::sql,
       encoded<velk::mapToTranscribeInitiateResponse>},
      {S::recording, A::transcribeStartRecording, velk::StartRecordingTranscribeQuery::sql,
       encoded<velk::mapToStartRecordingResponse>},
      {S::recording, A::transcribePauseRecording, velk::PauseRecordingTranscribeQuery::sql,
       encoded<velk::mapToPauseRecordingResponse>},
      {S::recording, A::transcribeResumeRecording, velk::ResumeRecordingTranscribeQuery::sql,
       encoded<velk::mapToResumeRecordingResponse>},
      {S::recording, A::transcribeTakeNote, velk::TakeNoteTranscribeQuery::sql,
       encoded<velk::mapToTakeNoteRecordingResponse>},
      {S::recording, A::transcribeBookmark, velk::BookmarkTranscribeQuery::sql,
       encoded<velk::mapToBookmarkRecordingResponse>},
      {S::result, A::transcribeStopRecording, velk::StopRecordingTranscribeQuery::sql,
       encoded<velk::mapToStopRecordingResponse>},
      {S::result, A::transcribeTakeNote, velk::TakeNoteTranscribeQuery::sql,
       encoded<velk::mapToTakeNoteResultResponse>},
      {S::result, A::transcribeBookmark, velk::BookmarkTranscribeQuery::sql,
       encoded<velk::mapToBookmarkResultResponse>},
      {S::result, A::transcribeEditSummary, velk::EditSummaryTranscribeQuery::sql,
       encoded<velk::mapToEditSummaryResponse>},
      {S::result, A::transcribeExportText, velk::ExportTextTranscribeQuery::sql,
       encoded<static_cast<velk::TranscribeExportTextResponse (*)(const velk::TranscribeQueryRow&)>(
           velk::mapToExportTextResponse)>},
      {S::result, A::transcribeUploadFile, velk::UploadFileTranscribeQuery::sql,
       encoded<velk::mapToUploadFileResultResponse>},
      {S::result, A::transcribeUploadUrl, velk::UploadUrlTranscribeQuery::sql,
       encoded<velk::mapToUploadUrlResultResponse>},
  };
  return entries;
}

std::string answerTranscribe(demo::Database& db, const std::vector<std::string>& args) {
  // The indexing below relies on exactly three arguments.
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<TranscribeWidgetState>(args[0]);
  const auto action = velk::fromRawValue<TranscribeActionKey>(args[1]);
  // Stops unknown names before the optionals are dereferenced in the loop.
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");

  for (const TranscribeEntry& entry : transcribeEntries()) {
    // The first match wins, so a second entry with the same state and action would never be
    // reached. transcribeTakeNote in result skips the recording entry and gets
    // mapToTakeNoteResultResponse.
    if (entry.state != *state || entry.action != *action) continue;
    // No row, or more than one, throws inside singleRow before anything is decoded.
    const auto row = velk::decode<velk::TranscribeQueryRow>(db.singleRow(entry.sql(), args[2]));
    return entry.answer(row);
  }
  // Known names can still have no entry, such as recording with transcribeExportText.
  throw std::invalid_argument("no local answer for " + args[1] + " shown in " + args[0]);
}

// Registration has to happen before main asks for the list of roads, hence a namespace-scope
// constant. The default message-3 must give exactly one row from transcribe.sql, or a run without
// arguments reports an error for this feature.
const bool registered = demo::registerRoad({
    .feature = "transcribe",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID",
    .defaultArguments = {"transcribe_result", "transcribe_take_note", "message-3"},
    .answer = answerTranscribe,
});

}  // namespace
