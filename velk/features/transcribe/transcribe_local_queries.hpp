#pragma once

// The transcribe feature's local road on the host's side: one SQL text per
// locally answered action. There is no dispatch: the host picks the query
// and the mapper by the action it answers.
//
//   const std::string& sql = velk::StopRecordingTranscribeQuery::sql();
//   // run sql on the local database with ?1 bound to the message id, decode
//   // the one result row into a TranscribeQueryRow, then:
//   velk::TranscribeStopRecordingResponse response = velk::mapToStopRecordingResponse(row);
//
// Take note and bookmark keep the message's own stored state: the host
// calls the recording mapper for a row in "transcribe_recording" and the
// result mapper for a row in "transcribe_result".

#include <optional>
#include <string>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/transcribe/transcribe_vocabulary.hpp>

namespace velk {

// Each text reads the message whose id is bound to ?1 and yields the
// columns of TranscribeQueryRow; all but take note and bookmark fix the
// widget state in which the action's response is shown. Each text is built
// once, on first use.
struct InitiateTranscribeQuery {
  static const std::string& sql();
};
struct StartRecordingTranscribeQuery {
  static const std::string& sql();
};
struct PauseRecordingTranscribeQuery {
  static const std::string& sql();
};
struct ResumeRecordingTranscribeQuery {
  static const std::string& sql();
};
struct StopRecordingTranscribeQuery {
  static const std::string& sql();
};
struct TakeNoteTranscribeQuery {
  static const std::string& sql();
};
struct BookmarkTranscribeQuery {
  static const std::string& sql();
};
struct EditSummaryTranscribeQuery {
  static const std::string& sql();
};
struct ExportTextTranscribeQuery {
  static const std::string& sql();
};
struct UploadFileTranscribeQuery {
  static const std::string& sql();
};
struct UploadUrlTranscribeQuery {
  static const std::string& sql();
};

namespace detail {
// The query text whose filter fixes `state`, or keeps the message's own
// stored state when there is none. Only the closed state enumeration can
// reach the text.
std::string buildTranscribeQuerySQL(std::optional<TranscribeWidgetState> state);

// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns. The feature has no dispatch; the table
// is what the host picks from by hand.
LocalRoadDescription transcribeLocalRoad();
}  // namespace detail

}  // namespace velk
