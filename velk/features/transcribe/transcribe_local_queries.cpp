/*
 * Builds the SQL that reads a transcribe message back as one row, and lists which text and mapper
 * answer each action in each widget state. Every text is the same head and tail around a
 * widget-state filter, so the queries differ only in that filter. Actions that end in a known
 * state share one text per state, while take note and bookmark share a text that keeps the stored
 * state. The texts live in function-local statics, so they are built on demand and the returned
 * references stay valid.
 */
#include <velk/features/transcribe/transcribe_local_queries.hpp>

#include <array>
#include <string>
#include <string_view>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>
#include <velk/features/transcribe/transcribe_mappers.hpp>

namespace velk {

namespace {

// The text before the widget-state filter, including the indentation of
// the filter line.
const std::string& queryHead() {
  // The order of the pieces matters. The leading comma continues the column list of message_data
  // with msg_specific_id, which transcribe_data then joins on to find the content row of this
  // message. The widget-state head comes last because the filter is appended directly after it.
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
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
  }));
  return *text;
}

// The text after the filter, to the final semicolon (no line break after
// it).
const std::string& queryTail() {
  // The first text adds columns to the select list and the second joins their sources, so the
  // alias txd must agree in both. The cross joins yield no row when the transcribe, thread or
  // project data is empty. The left join keeps the row even when no widget state passed the
  // filter.
  static const detail::NeverDestroyed<std::string> text(detail::widgetQueryTail(
      R"SQL(    txd.transcribe_message_id,
    txd.content_json,
)SQL",
      R"SQL(CROSS JOIN transcribe_data txd
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN widget_state wst ON true;)SQL"));
  return *text;
}

// The fixed-state texts, built together on first use.
const std::string& fixedStateSQL(TranscribeWidgetState state) {
  // Start, pause and resume all ask for the recording state and so get the same string, not three
  // copies.
  return detail::textOfState<TranscribeWidgetState, &detail::buildTranscribeQuerySQL>(state);
}

// Kept apart from the fixed-state texts because it belongs to no single state; take note and
// bookmark both return it.
const std::string& messageStateSQL() {
  static const detail::NeverDestroyed<std::string> sql(detail::buildTranscribeQuerySQL(std::nullopt));
  return *sql;
}

}  // namespace

namespace detail {

// Used for both kinds of text: a state fixes the filter to that value, and nullopt leaves the
// message's own state in place.
std::string buildTranscribeQuerySQL(std::optional<TranscribeWidgetState> state) {
  return stateFilteredSQL(queryHead(), widgetStateFilter(state), queryTail());
}

}  // namespace detail

const std::string& InitiateTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::previewNoContent); }
const std::string& StartRecordingTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::recording); }
const std::string& PauseRecordingTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::recording); }
const std::string& ResumeRecordingTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::recording); }
// The state is the one the action ends in, not the one it starts from. It has to agree with the
// family the matching mapper checks, or each row this query returns would be rejected with
// unexpectedWidgetState.
const std::string& StopRecordingTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::result); }
// This text appears twice in the road table, once under recording and once under result, because
// the state is known only after the row has been read.
const std::string& TakeNoteTranscribeQuery::sql() { return messageStateSQL(); }
const std::string& BookmarkTranscribeQuery::sql() { return messageStateSQL(); }
const std::string& EditSummaryTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::result); }
const std::string& ExportTextTranscribeQuery::sql() { return fixedStateSQL(TranscribeWidgetState::result); }
// Uploads are answered in the result state only; the table has no recording pair for them.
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
    {S::previewNoContent, A::transcribeInitiate, VELK_LOCAL_ROAD_TEXT(InitiateTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToTranscribeInitiateResponse), A::transcribeInitiate},
    {S::recording, A::transcribeStartRecording, VELK_LOCAL_ROAD_TEXT(StartRecordingTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToStartRecordingResponse), A::transcribeStartRecording},
    {S::recording, A::transcribePauseRecording, VELK_LOCAL_ROAD_TEXT(PauseRecordingTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToPauseRecordingResponse), A::transcribePauseRecording},
    {S::recording, A::transcribeResumeRecording, VELK_LOCAL_ROAD_TEXT(ResumeRecordingTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToResumeRecordingResponse), A::transcribeResumeRecording},
    {S::recording, A::transcribeTakeNote, VELK_LOCAL_ROAD_TEXT(TakeNoteTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToTakeNoteRecordingResponse), A::transcribeTakeNote},
    {S::recording, A::transcribeBookmark, VELK_LOCAL_ROAD_TEXT(BookmarkTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToBookmarkRecordingResponse), A::transcribeBookmark},
    {S::result, A::transcribeStopRecording, VELK_LOCAL_ROAD_TEXT(StopRecordingTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToStopRecordingResponse), A::transcribeStopRecording},
    {S::result, A::transcribeTakeNote, VELK_LOCAL_ROAD_TEXT(TakeNoteTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToTakeNoteResultResponse), A::transcribeTakeNote},
    {S::result, A::transcribeBookmark, VELK_LOCAL_ROAD_TEXT(BookmarkTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToBookmarkResultResponse), A::transcribeBookmark},
    {S::result, A::transcribeEditSummary, VELK_LOCAL_ROAD_TEXT(EditSummaryTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToEditSummaryResponse), A::transcribeEditSummary},
    {S::result, A::transcribeExportText, VELK_LOCAL_ROAD_TEXT(ExportTextTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToExportTextResponse), A::transcribeExportText},
    {S::result, A::transcribeUploadFile, VELK_LOCAL_ROAD_TEXT(UploadFileTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUploadFileResultResponse), A::transcribeUploadFile},
    {S::result, A::transcribeUploadUrl, VELK_LOCAL_ROAD_TEXT(UploadUrlTranscribeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUploadUrlResultResponse), A::transcribeUploadUrl},
}};

}  // namespace

// Describes the 13 pairs made from 11 queries, since take note and bookmark each appear under two
// states. A new pair needs the array size raised with it: a size that is too large would still
// compile and leave an empty entry at the end.
LocalRoadDescription detail::transcribeLocalRoad() {
  return describeLocalRoad("transcribe", "TranscribeQueryRow", kRoad, false);
}

}  // namespace velk
