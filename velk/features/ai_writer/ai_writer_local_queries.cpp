#include <velk/features/ai_writer/ai_writer_local_queries.hpp>

#include <string_view>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>

namespace velk {

namespace {

// The text before the widget-state filter: everything up to the filter of
// the widget_state step, including the indentation of the filter line. The
// message id (?1) is read by message_data, writer_data, doc_data,
// suggestions_data and msg_params.
const std::string& queryHead() {
  static const std::string text = detail::joinSQL({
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
  });
  return text;
}

// The text after the filter, from the end of the widget_state step to the
// final semicolon (no line break after it).
const std::string& queryTail() {
  static const std::string text = detail::widgetQueryTail(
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
LEFT JOIN widget_state wst ON true;)SQL");
  return text;
}

// The three texts, built together on first use.
const std::string& stateSQL(AiWriterWidgetState state) {
  return detail::textOfState<AiWriterWidgetState, &detail::buildAiWriterQuerySQL>(state);
}

using State = AiWriterWidgetState;
using Key = AiWriterActionKey;

template <auto Mapper>
AiWriterMappedResponse mapInto(const AiWriterQueryRow& row) {
  return AiWriterMappedResponse(Mapper(row));
}

}  // namespace

namespace detail {

std::string buildAiWriterQuerySQL(AiWriterWidgetState state) {
  return stateFilteredSQL(queryHead(), fixedWidgetStateFilter(rawValue(state)), queryTail());
}

}  // namespace detail

const std::string& ApplyAllSuggestionsQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& ApplySuggestionQuery::sql() { return stateSQL(State::writerPreviewContent); }
const std::string& CreateNewTextQuery::sql() { return stateSQL(State::writerPreviewNoContent); }
const std::string& EditTextQuery::sql() { return stateSQL(State::writerPreviewContent); }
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

const std::unordered_map<std::string, AiWriterSQLBinding>& aiWriterSQLBindings() {
  static const std::unordered_map<std::string, AiWriterSQLBinding> bindings = [] {
    std::unordered_map<std::string, AiWriterSQLBinding> table(20);
    auto add = [&table](State state, Key key, const std::string& sql, AiWriterMapper mapper) {
      table.emplace(detail::compositeKey(state, key), AiWriterSQLBinding{sql, mapper});
    };
    add(State::writerPreviewNoContent, Key::writerInitiateCompose, InitiateComposeQuery::sql(),
        &mapInto<mapToInitiateComposeResponse>);
    add(State::writerPreviewNoContent, Key::writerCreateNewText, CreateNewTextQuery::sql(),
        &mapInto<mapToCreateNewTextResponse>);
    add(State::writerResult, Key::writerExitEditMode, ExitEditModeQuery::sql(), &mapInto<mapToExitEditModeResponse>);
    add(State::writerResult, Key::writerExportText, ExportTextQuery::sql(), &mapInto<mapToExportTextResponse>);
    add(State::writerPreviewContent, Key::writerUpdateText, UpdateTextQuery::sql(), &mapInto<mapToUpdateTextResponse>);
    add(State::writerPreviewContent, Key::writerEditText, EditTextQuery::sql(), &mapInto<mapToEditTextResponse>);
    add(State::writerPreviewContent, Key::writerUploadFile, UploadFileQuery::sql(), &mapInto<mapToUploadFileResponse>);
    add(State::writerPreviewContent, Key::writerUploadUrl, UploadUrlQuery::sql(), &mapInto<mapToUploadUrlResponse>);
    add(State::writerPreviewContent, Key::writerGenerateText, GenerateTextQuery::sql(),
        &mapInto<mapToGenerateTextResponse>);
    add(State::writerPreviewContent, Key::writerGenerateReply, GenerateReplyQuery::sql(),
        &mapInto<mapToGenerateReplyResponse>);
    add(State::writerPreviewContent, Key::writerProofread, ProofreadQuery::sql(), &mapInto<mapToProofreadResponse>);
    add(State::writerPreviewContent, Key::writerRewrite, RewriteQuery::sql(), &mapInto<mapToRewriteResponse>);
    add(State::writerPreviewContent, Key::writerUpdateTone, UpdateToneQuery::sql(), &mapInto<mapToUpdateToneResponse>);
    add(State::writerPreviewContent, Key::writerRewriteAll, RewriteAllQuery::sql(), &mapInto<mapToRewriteAllResponse>);
    add(State::writerPreviewContent, Key::writerUpdateToneAll, UpdateToneAllQuery::sql(),
        &mapInto<mapToUpdateToneAllResponse>);
    add(State::writerPreviewContent, Key::writerUpdateStructure, UpdateStructureQuery::sql(),
        &mapInto<mapToUpdateStructureResponse>);
    add(State::writerPreviewContent, Key::writerUpdateStructureAll, UpdateStructureAllQuery::sql(),
        &mapInto<mapToUpdateStructureAllResponse>);
    add(State::writerPreviewContent, Key::writerUpdateModel, UpdateModelQuery::sql(),
        &mapInto<mapToUpdateModelResponse>);
    add(State::writerPreviewContent, Key::writerApplySuggestion, ApplySuggestionQuery::sql(),
        &mapInto<mapToApplySuggestionResponse>);
    add(State::writerPreviewContent, Key::writerApplyAllSuggestions, ApplyAllSuggestionsQuery::sql(),
        &mapInto<mapToApplyAllSuggestionsResponse>);
    return table;
  }();
  return bindings;
}

const AiWriterSQLBinding& getAiWriterSQLQueryAndMapper(AiWriterWidgetState widgetState, AiWriterActionKey actionKey) {
  std::string key = detail::compositeKey(widgetState, actionKey);
  const auto& bindings = aiWriterSQLBindings();
  if (auto found = bindings.find(key); found != bindings.end()) return found->second;
  throw AiWriterMapperError::unsupportedAction(std::move(key));
}

}  // namespace velk
