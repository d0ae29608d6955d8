#include <velk/features/transcribe/transcribe_local_queries.hpp>

#include <string_view>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>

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

}  // namespace velk
