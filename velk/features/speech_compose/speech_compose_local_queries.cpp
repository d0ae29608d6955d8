#include <velk/features/speech_compose/speech_compose_local_queries.hpp>

#include <array>
#include <string>
#include <string_view>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>
#include <velk/features/speech_compose/speech_compose_mappers.hpp>

namespace velk {

namespace {

// Everything up to the widget-state filter, including the indentation of
// the filter line. The speech message's id (?1) is read by message_data,
// speech_data and msg_params; the document is that of the writer message
// whose core message in the referenced writer thread was created last.
const std::string& queryHead() {
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      "\n",
      detail::MESSAGE_DATA_FROM,
      R"SQL(speech_data AS (
    SELECT
        sc.message_id   AS speech_message_id,
        sc.audio_file_id,
        sc.ai_writer_thread_id
    FROM speech_compose_messages sc
    WHERE sc.message_id = ?1
),
writer_data AS (
    SELECT
        aw.message_id   AS ai_writer_message_id,
        aw.selected_model
    FROM speech_data sd
    JOIN kiv_velk_core_messages m ON m.thread_id = sd.ai_writer_thread_id
    JOIN ai_writer_messages aw ON aw.message_id = m.id
    ORDER BY m.created_at DESC
    LIMIT 1
),
doc_data AS (
    SELECT
        d.message_id    AS doc_message_id,
        d.snapshot_seq,
        d.latest_seq
    FROM ai_writer_docs d
    WHERE d.message_id = (SELECT ai_writer_message_id FROM writer_data)
),
suggestions_data AS (
    SELECT json_group_array(
               json_object(
                   'id', s.id,
                   'block_id', s.block_id,
                   'range_start', s.range_start,
                   'range_length', s.range_length,
                   'type', s.type,
                   'message', s.message,
                   'suggested_text', s.suggested_text,
                   'update_b64', s.update_b64,
                   'status', s.status
               )
           ) AS suggestions_json
    FROM ai_writer_suggestions s
    WHERE s.message_id = (SELECT ai_writer_message_id FROM writer_data)
),
)SQL",
      detail::THREAD_AND_PROJECT_DATA,
      detail::MSG_PARAMS_COLUMNS,
      R"SQL(    JOIN kiv_velk_core_parameters p ON p.id = mp.parameter_id
    WHERE mp.message_id = ?1
),
)SQL",
      detail::WIDGET_STATE_HEAD,
  }));
  return *text;
}

// From the end of widget_state to the last step before the catalogue.
std::string_view queryMiddle() { return detail::actionStepsToLastClose(); }

// The voice catalogue: the children of the top-level parameter whose key
// is ?2, in the sibling order that detail::sortSiblings states
// (velk/envelope/param_tree.hpp), each child's value as both key and value.
constexpr std::string_view kFilterCatalog = R"SQL(,
filter_catalog AS (
    SELECT json_group_array(
               json_object('key', c.value, 'value', c.value, 'display_name', c.display_name)
           ) AS filter_values_json
    FROM (
        SELECT child.value AS value, child.display_name AS display_name
        FROM kiv_velk_core_parameters parent
        JOIN kiv_velk_core_parameters child ON child.parent_id = parent.id
        WHERE parent.key = ?2 AND parent.parent_id IS NULL
        ORDER BY CASE WHEN child.field_order IS NULL THEN 1 ELSE 0 END, child.field_order
    ) c
))SQL";

const std::string& selectColumns() {
  static const detail::NeverDestroyed<std::string> text(
      detail::joinSQL({"\n", detail::SELECT_MESSAGE_COLUMNS, R"SQL(    wd.ai_writer_message_id,
    wd.selected_model,
    scd.audio_file_id,
    scd.ai_writer_thread_id,
    dd.snapshot_seq,
    dd.latest_seq,
    sd.suggestions_json,
    mp.parameters_json,
)SQL",
                       detail::WIDGET_STATE_AND_JSON_COLUMNS}));
  return *text;
}

constexpr std::string_view kFilterColumns = R"SQL(,
    ?2                              AS filter_key,
    fc.filter_values_json)SQL";

constexpr std::string_view kFromClause = R"SQL(
FROM message_data md
CROSS JOIN writer_data wd
LEFT JOIN speech_data scd ON true
LEFT JOIN doc_data dd ON true
LEFT JOIN suggestions_data sd ON true
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true)SQL";

constexpr std::string_view kFilterJoin = "\nLEFT JOIN filter_catalog fc ON true";

using State = SpeechComposeWidgetState;

}  // namespace

namespace detail {

std::string buildSpeechComposeQuerySQL(SpeechComposeWidgetState state, bool withFilterCatalog) {
  std::string tail(queryMiddle());
  if (withFilterCatalog) tail.append(kFilterCatalog);
  tail.append(selectColumns());
  if (withFilterCatalog) tail.append(kFilterColumns);
  tail.append(kFromClause);
  if (withFilterCatalog) tail.append(kFilterJoin);
  tail.append(";");
  return stateFilteredSQL(queryHead(), fixedWidgetStateFilter(rawValue(state)), tail);
}

}  // namespace detail

const std::string& SpeechInitiateComposeQuery::sql() {
  static const detail::NeverDestroyed<std::string> text(
      detail::buildSpeechComposeQuerySQL(State::previewNoContent, false));
  return *text;
}

// The result texts without the catalogue are one text.
namespace {
const std::string& resultSQL() {
  static const detail::NeverDestroyed<std::string> text(detail::buildSpeechComposeQuerySQL(State::result, false));
  return *text;
}
}  // namespace

const std::string& SpeechComposeListenQuery::sql() { return resultSQL(); }
const std::string& SpeechExitEditModeQuery::sql() { return resultSQL(); }
const std::string& SpeechUpdateVoiceQuery::sql() { return resultSQL(); }
const std::string& SpeechComposeExportAudioQuery::sql() { return resultSQL(); }

const std::string& SpeechGetVoiceFilterValuesQuery::sql() {
  static const detail::NeverDestroyed<std::string> text(detail::buildSpeechComposeQuerySQL(State::result, true));
  return *text;
}

namespace {

using S = SpeechComposeWidgetState;
using A = SpeechComposeActionKey;
using Entry = LocalRoadEntry<S, A, SpeechComposeQueryRow, std::string>;

// The texts select "widget_key", which the row does not read, never select
// "snapshot_b64" (read as absent), and give the columns in an order of their
// own; only the voice-filter text adds the catalogue's two columns.
constexpr std::string_view kNotRead[] = {"widget_key"};
constexpr std::string_view kNotSelected[] = {"snapshot_b64", "filter_key", "filter_values_json"};
constexpr LocalRoadColumns kColumns{kNotSelected, kNotRead, true};
constexpr LocalRoadColumns kCatalogColumns{std::span(kNotSelected).first(1), kNotRead, true};

// The local road: every (state, action) pair with a local answer, keyed by
// the state the widget shows after the action.
constexpr std::array<Entry, 6> kRoad{{
    {S::previewNoContent, A::speechInitiateCompose, VELK_LOCAL_ROAD_TEXT(SpeechInitiateComposeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToSpeechInitiateComposeResponse), A::speechInitiateCompose, kColumns},
    {S::result, A::speechComposeListen, VELK_LOCAL_ROAD_TEXT(SpeechComposeListenQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToSpeechComposeListenResponse), A::speechComposeListen, kColumns},
    {S::result, A::speechExitEditMode, VELK_LOCAL_ROAD_TEXT(SpeechExitEditModeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToSpeechExitEditModeResponse), A::speechExitEditMode, kColumns},
    {S::result, A::speechUpdateVoice, VELK_LOCAL_ROAD_TEXT(SpeechUpdateVoiceQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToSpeechUpdateVoiceResponse), A::speechUpdateVoice, kColumns},
    {S::result, A::speechExportAudio, VELK_LOCAL_ROAD_TEXT(SpeechComposeExportAudioQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToSpeechExportAudioResponse), A::speechExportAudio, kColumns},
    {S::result, A::speechGetVoiceFilterValues, VELK_LOCAL_ROAD_TEXT(SpeechGetVoiceFilterValuesQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToSpeechGetVoiceFilterValuesResponse), A::speechGetVoiceFilterValues,
     kCatalogColumns},
}};

}  // namespace

LocalRoadDescription detail::speechComposeLocalRoad() {
  return describeLocalRoad("speech_compose", "SpeechComposeQueryRow", kRoad, false);
}

}  // namespace velk
