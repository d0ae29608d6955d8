#include <velk/features/transcribe/transcribe_local_queries.hpp>

#include <array>
#include <string>
#include <string_view>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>
#include <velk/features/transcribe/transcribe_mappers.hpp>

namespace velk {

namespace {

// The text before the widget-state filter, including the indentation of
// the filter line.
const std::string& queryHead() {
  static const std::string text = detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      ",\n        m.msg_specific_id\n",
      detail::MESSAGE_DATA_FROM,
      R"SQL(transcribe_data AS (
    SELECT
        tm.id           AS transcribe_message_id,
        tm.content      AS content_json
    FROM transcribe_messages tm
    JOIN message_data md ON tm.id = md.msg_specific_id
),
)SQL",
      detail::THREAD_AND_PROJECT_DATA,
      detail::WIDGET_STATE_HEAD,
  });
  return text;
}

// The text after the filter, to the final semicolon (no line break after
// it).
const std::string& queryTail() {
  static const std::string text = detail::widgetQueryTail(
      R"SQL(    txd.transcribe_message_id,
    txd.content_json,
)SQL",
      R"SQL(CROSS JOIN transcribe_data txd
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN widget_state wst ON true;)SQL");
  return text;
}

// The fixed-state texts, built together on first use.
const std::string& fixedStateSQL(TranscribeWidgetState state) {
  return detail::textOfState<TranscribeWidgetState, &detail::buildTranscribeQuerySQL>(state);
}

const std::string& messageStateSQL() {
  static const std::string sql = detail::buildTranscribeQuerySQL(std::nullopt);
  return sql;
}

}  // namespace

namespace detail {

std::string buildTranscribeQuerySQL(std::optional<TranscribeWidgetState> state) {
  return stateFilteredSQL(queryHead(), widgetStateFilter(state), queryTail());
}

}  // namespace detail

const std::string& InitiateTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::previewNoContent); }
const std::string& StartRecordingTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::recording); }
const std::string& PauseRecordingTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::recording); }
const std::string& ResumeRecordingTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::recording); }
const std::string& StopRecordingTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::result); }
const std::string& TakeNoteTranscribeQuery::sql() { return messageStateSQL(); }
const std::string& BookmarkTranscribeQuery::sql() { return messageStateSQL(); }
const std::string& EditSummaryTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::result); }
const std::string& ExportTextTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::result); }
const std::string& UploadFileTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::result); }
const std::string& UploadUrlTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::result); }

namespace {

using S = TranscribeWidgetState;
using A = TranscribeActionKey;
using Entry = LocalRoadEntry<S, A, TranscribeQueryRow, std::string>;

// The local road: every (state, action) pair with a local answer, keyed by
// the state in which the action's response is shown. Take note and bookmark
// keep the message's own state and so have a mapper for each of theirs.
constexpr std::array<Entry, 13> kRoad{{
    {S::previewNoContent, A::transcribeInitiate, "InitiateTranscribeQuery::sql()", &InitiateTranscribeQuery::sql,
     "mapToTranscribeInitiateResponse", &encodedBy<&detail::mapToTranscribeInitiateResponse>, A::transcribeInitiate},
    {S::recording, A::transcribeStartRecording, "StartRecordingTranscribeQuery::sql()",
     &StartRecordingTranscribeQuery::sql, "mapToStartRecordingResponse",
     &encodedBy<&detail::mapToStartRecordingResponse>, A::transcribeStartRecording},
    {S::recording, A::transcribePauseRecording, "PauseRecordingTranscribeQuery::sql()",
     &PauseRecordingTranscribeQuery::sql, "mapToPauseRecordingResponse",
     &encodedBy<&detail::mapToPauseRecordingResponse>, A::transcribePauseRecording},
    {S::recording, A::transcribeResumeRecording, "ResumeRecordingTranscribeQuery::sql()",
     &ResumeRecordingTranscribeQuery::sql, "mapToResumeRecordingResponse",
     &encodedBy<&detail::mapToResumeRecordingResponse>, A::transcribeResumeRecording},
    {S::recording, A::transcribeTakeNote, "TakeNoteTranscribeQuery::sql()", &TakeNoteTranscribeQuery::sql,
     "mapToTakeNoteRecordingResponse", &encodedBy<&detail::mapToTakeNoteRecordingResponse>, A::transcribeTakeNote},
    {S::recording, A::transcribeBookmark, "BookmarkTranscribeQuery::sql()", &BookmarkTranscribeQuery::sql,
     "mapToBookmarkRecordingResponse", &encodedBy<&detail::mapToBookmarkRecordingResponse>, A::transcribeBookmark},
    {S::result, A::transcribeStopRecording, "StopRecordingTranscribeQuery::sql()", &StopRecordingTranscribeQuery::sql,
     "mapToStopRecordingResponse", &encodedBy<&detail::mapToStopRecordingResponse>, A::transcribeStopRecording},
    {S::result, A::transcribeTakeNote, "TakeNoteTranscribeQuery::sql()", &TakeNoteTranscribeQuery::sql,
     "mapToTakeNoteResultResponse", &encodedBy<&detail::mapToTakeNoteResultResponse>, A::transcribeTakeNote},
    {S::result, A::transcribeBookmark, "BookmarkTranscribeQuery::sql()", &BookmarkTranscribeQuery::sql,
     "mapToBookmarkResultResponse", &encodedBy<&detail::mapToBookmarkResultResponse>, A::transcribeBookmark},
    {S::result, A::transcribeEditSummary, "EditSummaryTranscribeQuery::sql()", &EditSummaryTranscribeQuery::sql,
     "mapToEditSummaryResponse", &encodedBy<&detail::mapToEditSummaryResponse>, A::transcribeEditSummary},
    {S::result, A::transcribeExportText, "ExportTextTranscribeQuery::sql()", &ExportTextTranscribeQuery::sql,
     "mapToExportTextResponse",
     &encodedBy<static_cast<TranscribeExportTextResponse (*)(const TranscribeQueryRow&, A)>(
         &detail::mapToExportTextResponse)>,
     A::transcribeExportText},
    {S::result, A::transcribeUploadFile, "UploadFileTranscribeQuery::sql()", &UploadFileTranscribeQuery::sql,
     "mapToUploadFileResultResponse", &encodedBy<&detail::mapToUploadFileResultResponse>, A::transcribeUploadFile},
    {S::result, A::transcribeUploadUrl, "UploadUrlTranscribeQuery::sql()", &UploadUrlTranscribeQuery::sql,
     "mapToUploadUrlResultResponse", &encodedBy<&detail::mapToUploadUrlResultResponse>, A::transcribeUploadUrl},
}};
static_assert(detail::distinctLocalRoadPairs(kRoad));

}  // namespace

LocalRoadDescription detail::transcribeLocalRoad() {
  return describeLocalRoad("transcribe", "TranscribeQueryRow", kRoad, false);
}

}  // namespace velk
