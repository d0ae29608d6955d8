/*
 * Builds the SQL that answers writer actions from the local database and pairs each action with
 * its query and its response mapper. A query text is a fixed head, a filter for one widget state
 * and a fixed tail, so all writer queries read the same columns and differ only in the filter.
 * Each query class picks its state, and the kRoad table joins state, action, query text and mapper
 * in one row. The lookup map and the description are both made from that table. A caller asks for
 * a state and an action and gets the binding, or an AiWriterMapperError if the table has no such
 * row.
 */
#include <velk/features/ai_writer/ai_writer_local_queries.hpp>

#include <array>
#include <string_view>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>

namespace velk {

namespace {

// The text before the widget-state filter: everything up to the filter of
// the widget_state step, including the indentation of the filter line. The
// message id (?1) is read by message_data, writer_data, doc_data,
// suggestions_data and msg_params.
const std::string& queryHead() {
  // The pieces are joined in the order of the WITH steps, and each step written here ends with a
  // comma because another follows; widget_state comes last and is left open for the filter.
  // suggestions_data is an aggregate without GROUP BY, so it gives exactly one row even when no
  // suggestion matches, holding an empty JSON array. writer_data and doc_data, in contrast, give
  // no row when their table has none for the message, and the joins in the tail decide what that
  // means.
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      "\n",
      detail::MESSAGE_DATA_FROM,
      R"SQL(writer_data AS (
    SELECT
        aw.message_id   AS ai_writer_message_id,
        aw.selected_model
    FROM ai_writer_messages aw
    WHERE aw.message_id = ?1
),
doc_data AS (
    SELECT
        d.message_id    AS doc_message_id,
        d.snapshot_b64,
        d.snapshot_seq,
        d.latest_seq
    FROM ai_writer_docs d
    WHERE d.message_id = ?1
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
    WHERE s.message_id = ?1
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

// The text after the filter, from the end of the widget_state step to the
// final semicolon (no line break after it).
const std::string& queryTail() {
  // The first text adds the writer's columns to the select list, the second the joins, so the
  // aliases wd, dd, sd and mp must agree between them. The kind of join decides what may be
  // missing. A message without a writer, thread or project row yields no result at all, because a
  // CROSS JOIN with an empty step is empty. A message without a document still yields its row,
  // with snapshot_b64, snapshot_seq and latest_seq NULL, and the builders then report seq 0. A
  // widget_state step that finds nothing does not remove the row either.
  static const detail::NeverDestroyed<std::string> text(detail::widgetQueryTail(
      R"SQL(    wd.ai_writer_message_id,
    wd.selected_model,
    dd.snapshot_b64,
    dd.snapshot_seq,
    dd.latest_seq,
    sd.suggestions_json,
    mp.parameters_json,
)SQL",
      R"SQL(CROSS JOIN writer_data wd
LEFT JOIN doc_data dd ON true
LEFT JOIN suggestions_data sd ON true
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL"));
  return *text;
}

// The three texts, built together on first use.
const std::string& stateSQL(AiWriterWidgetState state) {
  // The builder is passed as a template argument, so the texts belong to this pair of state type
  // and builder. Callers get a reference and need not copy the text.
  return detail::textOfState<AiWriterWidgetState, &detail::buildAiWriterQuerySQL>(state);
}

using State = AiWriterWidgetState;
using Key = AiWriterActionKey;

}  // namespace

namespace detail {

// The filter is made from the raw value of the state, so that value must match the text stored in
// the database. Head and tail must stay free of anything that depends on the state.
std::string buildAiWriterQuerySQL(AiWriterWidgetState state) {
  return stateFilteredSQL(queryHead(), fixedWidgetStateFilter(rawValue(state)), queryTail());
}

}  // namespace detail

// The state named in each of these functions must equal the state of the query's row in kRoad.
// With a different one, the lookup would succeed for one state while the SQL filters on another.
// Queries that name the same state return the same text, as this one and ApplySuggestionQuery do;
// what sets them apart is their mapper.
const std::string& ApplyAllSuggestionsQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& ApplySuggestionQuery::sql() { return stateSQL(State::writerPreviewContent); }
// Creating a new text and initiating compose are the two actions that lead to the state without
// content.
const std::string& CreateNewTextQuery::sql() { return stateSQL(State::writerPreviewNoContent); }
const std::string& EditTextQuery::sql() { return stateSQL(State::writerPreviewContent); }
// Leaving edit mode and exporting are the two actions that lead to the result state. The other
// sixteen, from proofreading to uploads, lead to the preview with content.
const std::string& ExitEditModeQuery::sql() { return stateSQL(State::writerResult); }
const std::string& ExportTextQuery::sql() { return stateSQL(State::writerResult); }
const std::string& GenerateReplyQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& GenerateTextQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& InitiateComposeQuery::sql() { return stateSQL(State::writerPreviewNoContent); }
const std::string& ProofreadQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& RewriteAllQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& RewriteQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& UpdateModelQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& UpdateStructureAllQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& UpdateStructureQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& UpdateTextQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& UpdateToneAllQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& UpdateToneQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& UploadFileQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& UploadUrlQuery::sql() { return stateSQL(State::writerPreviewContent); }

namespace {

using Entry = LocalRoadEntry<State, Key, AiWriterQueryRow, AiWriterMappedResponse>;

// The local road: every (state, action) pair with a local answer, keyed by
// the state the action leads to.
constexpr std::array<Entry, 20> kRoad{{
    {State::writerPreviewNoContent, Key::writerInitiateCompose, VELK_LOCAL_ROAD_TEXT(InitiateComposeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToInitiateComposeResponse), Key::writerInitiateCompose},
    {State::writerPreviewNoContent, Key::writerCreateNewText, VELK_LOCAL_ROAD_TEXT(CreateNewTextQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToCreateNewTextResponse), Key::writerCreateNewText},
    {State::writerResult, Key::writerExitEditMode, VELK_LOCAL_ROAD_TEXT(ExitEditModeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToExitEditModeResponse), Key::writerExitEditMode},
    {State::writerResult, Key::writerExportText, VELK_LOCAL_ROAD_TEXT(ExportTextQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToExportTextResponse), Key::writerExportText},
    {State::writerPreviewContent, Key::writerUpdateText, VELK_LOCAL_ROAD_TEXT(UpdateTextQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateTextResponse), Key::writerUpdateText},
    {State::writerPreviewContent, Key::writerEditText, VELK_LOCAL_ROAD_TEXT(EditTextQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToEditTextResponse), Key::writerEditText},
    {State::writerPreviewContent, Key::writerUploadFile, VELK_LOCAL_ROAD_TEXT(UploadFileQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUploadFileResponse), Key::writerUploadFile},
    {State::writerPreviewContent, Key::writerUploadUrl, VELK_LOCAL_ROAD_TEXT(UploadUrlQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUploadUrlResponse), Key::writerUploadUrl},
    {State::writerPreviewContent, Key::writerGenerateText, VELK_LOCAL_ROAD_TEXT(GenerateTextQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToGenerateTextResponse), Key::writerGenerateText},
    {State::writerPreviewContent, Key::writerGenerateReply, VELK_LOCAL_ROAD_TEXT(GenerateReplyQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToGenerateReplyResponse), Key::writerGenerateReply},
    {State::writerPreviewContent, Key::writerProofread, VELK_LOCAL_ROAD_TEXT(ProofreadQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToProofreadResponse), Key::writerProofread},
    {State::writerPreviewContent, Key::writerRewrite, VELK_LOCAL_ROAD_TEXT(RewriteQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToRewriteResponse), Key::writerRewrite},
    {State::writerPreviewContent, Key::writerUpdateTone, VELK_LOCAL_ROAD_TEXT(UpdateToneQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateToneResponse), Key::writerUpdateTone},
    {State::writerPreviewContent, Key::writerRewriteAll, VELK_LOCAL_ROAD_TEXT(RewriteAllQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToRewriteAllResponse), Key::writerRewriteAll},
    {State::writerPreviewContent, Key::writerUpdateToneAll, VELK_LOCAL_ROAD_TEXT(UpdateToneAllQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateToneAllResponse), Key::writerUpdateToneAll},
    {State::writerPreviewContent, Key::writerUpdateStructure, VELK_LOCAL_ROAD_TEXT(UpdateStructureQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateStructureResponse), Key::writerUpdateStructure},
    {State::writerPreviewContent, Key::writerUpdateStructureAll, VELK_LOCAL_ROAD_TEXT(UpdateStructureAllQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateStructureAllResponse), Key::writerUpdateStructureAll},
    {State::writerPreviewContent, Key::writerUpdateModel, VELK_LOCAL_ROAD_TEXT(UpdateModelQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateModelResponse), Key::writerUpdateModel},
    {State::writerPreviewContent, Key::writerApplySuggestion, VELK_LOCAL_ROAD_TEXT(ApplySuggestionQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToApplySuggestionResponse), Key::writerApplySuggestion},
    {State::writerPreviewContent, Key::writerApplyAllSuggestions, VELK_LOCAL_ROAD_TEXT(ApplyAllSuggestionsQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToApplyAllSuggestionsResponse), Key::writerApplyAllSuggestions},
}};

}  // namespace

// Describes the same kRoad that the bindings are built from, so a row added there shows up in
// both.
LocalRoadDescription detail::aiWriterLocalRoad() {
  return describeLocalRoad("ai_writer", "AiWriterQueryRow", kRoad, true);
}

const std::unordered_map<std::string, AiWriterSQLBinding>& aiWriterSQLBindings() {
  // kRoad is a template argument here, so it must remain a compile-time constant; a row that
  // needed run-time data would not compile. The map holds one binding per key, so a pair of state
  // and action may appear in the table only once.
  static const detail::NeverDestroyed<std::unordered_map<std::string, AiWriterSQLBinding>> bindings(
      detail::localRoadBindings<AiWriterSQLBinding, kRoad>());
  return *bindings;
}

// The state is the one the action leads to, not the one the widget is in before it. Asking for
// writerExportText with writerResult finds a row, while the same action with writerPreviewContent
// has none and fails as an unsupported action.
const AiWriterSQLBinding& getAiWriterSQLQueryAndMapper(AiWriterWidgetState widgetState, AiWriterActionKey actionKey) {
  // The shared lookup knows nothing of the writer's error type, so this function supplies it. It
  // is given the key that was not found, which becomes the detail of the error.
  return detail::localRoadBindingOf(aiWriterSQLBindings(), widgetState, actionKey, [](std::string key) {
    return AiWriterMapperError::unsupportedAction(std::move(key));
  });
}

}  // namespace velk
