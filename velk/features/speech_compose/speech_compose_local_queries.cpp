#include <velk/features/speech_compose/speech_compose_local_queries.hpp>

#include <string_view>

#include <velk/envelope/local_road.hpp>

namespace velk {

namespace {

// Everything up to the widget-state filter, including the indentation of
// the filter line. The speech message's id (?1) is read by message_data,
// speech_data and msg_params; the document is that of the writer message
// whose core message in the referenced writer thread was created last.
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
speech_data AS (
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

// From the end of widget_state to the last step before the catalogue. The
// recursive param_tree step keeps the path of ids from its top row and
// never revisits an id on it, so a cycle in the parent ids ends the
// recursion; on a forest the rows are those of the plain recursion.
constexpr std::string_view kQueryMiddle = R"SQL(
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
))SQL";

// The voice catalogue: the children of the top-level parameter whose key
// is ?2, ordered ones first, each child's value as both key and value.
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

constexpr std::string_view kSelectColumns = R"SQL(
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
    scd.audio_file_id,
    scd.ai_writer_thread_id,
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
    )                               AS widget_actions_json)SQL";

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
  std::string tail(kQueryMiddle);
  if (withFilterCatalog) tail.append(kFilterCatalog);
  tail.append(kSelectColumns);
  if (withFilterCatalog) tail.append(kFilterColumns);
  tail.append(kFromClause);
  if (withFilterCatalog) tail.append(kFilterJoin);
  tail.append(";");
  return stateFilteredSQL(kQueryHead, fixedWidgetStateFilter(rawValue(state)), tail);
}

}  // namespace detail

const std::string& SpeechInitiateComposeQuery::sql() {
  static const std::string text = detail::buildSpeechComposeQuerySQL(State::previewNoContent, false);
  return text;
}

// The four result texts without the catalogue are one text.
namespace {
const std::string& resultSQL() {
  static const std::string text = detail::buildSpeechComposeQuerySQL(State::result, false);
  return text;
}
}  // namespace

const std::string& SpeechComposeListenQuery::sql() { return resultSQL(); }
const std::string& SpeechExitEditModeQuery::sql() { return resultSQL(); }
const std::string& SpeechUpdateVoiceQuery::sql() { return resultSQL(); }
const std::string& SpeechComposeExportAudioQuery::sql() { return resultSQL(); }

const std::string& SpeechGetVoiceFilterValuesQuery::sql() {
  static const std::string text = detail::buildSpeechComposeQuerySQL(State::result, true);
  return text;
}

}  // namespace velk
