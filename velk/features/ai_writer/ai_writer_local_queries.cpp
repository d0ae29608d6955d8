#include <velk/features/ai_writer/ai_writer_local_queries.hpp>

#include <array>
#include <cstddef>
#include <string_view>

#include <velk/envelope/local_road.hpp>

namespace velk {

namespace {

// The text before the widget-state filter: everything up to the filter of
// the widget_state step, including the indentation of the filter line. The
// message id (?1) is read by message_data, writer_data, doc_data,
// suggestions_data and msg_params.
constexpr std::string_view kQueryHead = R"SQL(WITH RECURSIVE message_data AS (
    SELECT
        m.id            AS message_id,
        m.created_at    AS message_created_at,
        m.updated_at    AS message_updated_at,
        m.widget_key,
        m.widget_id,
        m.widget_state_key,
        m.thread_id
    FROM kiv_velk_core_messages m
    WHERE m.id = ?1
),
writer_data AS (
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
thread_data AS (
    SELECT t.id, t.created_at, t.updated_at, t.project_id
    FROM kiv_velk_core_threads t
    JOIN message_data md ON md.thread_id = t.id
),
project_data AS (
    SELECT p.id, p.created_at, p.updated_at
    FROM kiv_velk_core_projects p
    JOIN thread_data td ON td.project_id = p.id
),
msg_params AS (
    SELECT json_group_array(json_object('key', p.key, 'value', mp.parameter_value))
            AS parameters_json
    FROM kiv_velk_core_message_parameters mp
    JOIN kiv_velk_core_parameters p ON p.id = mp.parameter_id
    WHERE mp.message_id = ?1
),
widget_state AS (
    SELECT ws.state_key
    FROM kiv_velk_core_widget_states ws
    JOIN message_data md ON ws.widget_id = md.widget_id
    )SQL";

// The text after the filter, from the end of the widget_state step to the
// final semicolon (no line break after it). The recursive param_tree step
// keeps the path of ids from its top row and never revisits an id on it, so
// a cycle in the parent ids ends the recursion; on a forest the rows are
// those of the plain recursion.
constexpr std::string_view kQueryTail = R"SQL(
),
action_list AS (
    SELECT
        fa.id           AS feature_action_id,
        fa.key          AS action_key,
        wa.action_type,
        fa.feature_id
    FROM kiv_velk_core_widget_state_transitions wst
    JOIN kiv_velk_core_feature_actions fa ON fa.id = wst.action_id
    JOIN kiv_velk_core_widget_actions wa ON wa.feature_action_id = fa.id
    JOIN message_data md ON wa.widget_id = md.widget_id
    WHERE wst.current_state_key = (SELECT state_key FROM widget_state)
),
action_top_params AS (
    SELECT
        al.feature_action_id,
        al.action_key,
        al.action_type,
        ap.parameter_id,
        ap.is_required
    FROM action_list al
    JOIN kiv_velk_core_action_parameters ap ON ap.feature_action_id = al.feature_action_id
        AND ap.is_active = true
),
top_param_ids AS (
    SELECT DISTINCT parameter_id FROM action_top_params
),
param_tree AS (
    SELECT p.id, p.key, p.display_name, p.type, p.value, p.parent_id,
           p.field_order, p.icon_file_id, 0 AS depth, '/' || p.id || '/' AS path
    FROM kiv_velk_core_parameters p
    WHERE p.id IN (SELECT parameter_id FROM top_param_ids)
    UNION ALL
    SELECT c.id, c.key, c.display_name, c.type, c.value, c.parent_id,
           c.field_order, c.icon_file_id, pt.depth + 1, pt.path || c.id || '/'
    FROM kiv_velk_core_parameters c
    JOIN param_tree pt ON c.parent_id = pt.id
    WHERE instr(pt.path, '/' || c.id || '/') = 0
),
action_params_json AS (
    SELECT
        atp.feature_action_id,
        atp.action_key,
        atp.action_type,
        json_group_array(
            json_object(
                'parameter_id', atp.parameter_id,
                'is_required', json(CASE WHEN atp.is_required = 1 THEN 'true' ELSE 'false' END)
            )
        ) AS action_param_links
    FROM action_top_params atp
    GROUP BY atp.feature_action_id, atp.action_key, atp.action_type
),
action_feature_keys AS (
    SELECT
        al.feature_action_id,
        al.action_key,
        al.action_type,
        f.key AS feature_key
    FROM action_list al
    JOIN kiv_velk_core_features f ON f.id = al.feature_id
)
SELECT
    pd.id                           AS project_id,
    pd.created_at                   AS project_created_at,
    pd.updated_at                   AS project_updated_at,
    td.id                           AS thread_id,
    td.created_at                   AS thread_created_at,
    td.updated_at                   AS thread_updated_at,
    md.message_id,
    md.message_created_at,
    md.message_updated_at,
    md.widget_key,
    wd.ai_writer_message_id,
    wd.selected_model,
    dd.snapshot_b64,
    dd.snapshot_seq,
    dd.latest_seq,
    sd.suggestions_json,
    mp.parameters_json,
    wst.state_key                   AS widget_state_key,
    (SELECT json_group_array(
                json_object(
                    'id', pt.id,
                    'key', pt.key,
                    'display_name', pt.display_name,
                    'type', pt.type,
                    'value', pt.value,
                    'parent_id', pt.parent_id,
                    'field_order', pt.field_order,
                    'icon_file_id', pt.icon_file_id,
                    'depth', pt.depth
                )
            )
     FROM (
         SELECT * FROM param_tree
         ORDER BY depth, CASE WHEN field_order IS NULL THEN 1 ELSE 0 END, field_order
     ) pt
    )                               AS param_tree_json,
    (SELECT json_group_array(json_object(
        'action_key', afk.action_key,
        'action_type', afk.action_type,
        'feature_key', afk.feature_key,
        'feature_action_id', afk.feature_action_id,
        'param_links', json(apj.action_param_links)
    ))
     FROM action_feature_keys afk
     LEFT JOIN action_params_json apj ON apj.feature_action_id = afk.feature_action_id
    )                               AS widget_actions_json
FROM message_data md
CROSS JOIN writer_data wd
LEFT JOIN doc_data dd ON true
LEFT JOIN suggestions_data sd ON true
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL";

// The three texts, built together on first use and indexed by the state's
// case.
const std::string& stateSQL(AiWriterWidgetState state) {
  constexpr std::size_t kStates = allCases<AiWriterWidgetState>().size();
  static const std::array<std::string, kStates> texts = [] {
    std::array<std::string, kStates> out;
    for (AiWriterWidgetState s : allCases<AiWriterWidgetState>()) {
      out.at(static_cast<std::size_t>(s)) = detail::buildAiWriterQuerySQL(s);
    }
    return out;
  }();
  return texts.at(static_cast<std::size_t>(state));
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
  return stateFilteredSQL(kQueryHead, fixedWidgetStateFilter(rawValue(state)), kQueryTail);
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
