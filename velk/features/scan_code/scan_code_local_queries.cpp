#include <velk/features/scan_code/scan_code_local_queries.hpp>

#include <string_view>

#include <velk/envelope/local_road.hpp>

namespace velk {

namespace {

// The text before the widget-state filter, up to the indentation of the
// filter line.
//
// short_url_data keeps each shortened_urls row's id beside its short code,
// and the final SELECT joins it to the QR code record by that record's
// shortened_url_id: every record gets its own code, a record without a link
// none, and a message's two records stay two rows. DISTINCT keeps one
// short_url_data row per link when two records share it.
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
qr_code_data AS (
    SELECT
        qr.id                   AS qr_code_message_id,
        qr.generation_status,
        qr.thumbnail_file_id,
        qr.shortened_url_id,
        qr.file_id
    FROM qr_code_messages qr
    WHERE qr.message_id = ?1
),
short_url_data AS (
    SELECT DISTINCT su.id, su.short_code
    FROM shortened_urls su
    JOIN qr_code_data qrd ON qrd.shortened_url_id = su.id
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

// The text after the filter, to the final semicolon (no line break after
// it). The recursive step of param_tree keeps the path of ids from the top
// and never enters an id already on it, so a cycle in the stored parent ids
// ends the recursion instead of running forever; on parent ids that form a
// forest the rows are the same as without the guard.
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
    qrd.qr_code_message_id,
    qrd.generation_status,
    qrd.thumbnail_file_id,
    qrd.shortened_url_id        AS short_url_id,
    sud.short_code              AS short_url,
    qrd.file_id,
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
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN qr_code_data qrd ON true
LEFT JOIN short_url_data sud ON sud.id = qrd.shortened_url_id
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL";

// Each state's text, built on its first read and kept.
template <ScanCodeWidgetState State>
const std::string& queryText() {
  static const std::string sql = detail::buildScanCodeQuerySQL(State);
  return sql;
}

template <auto Mapper>
ScanCodeMappedResponse mapInto(const ScanCodeQueryRow& row) {
  return ScanCodeMappedResponse(Mapper(row));
}

}  // namespace

namespace detail {

std::string buildScanCodeQuerySQL(ScanCodeWidgetState state) {
  return stateFilteredSQL(kQueryHead, fixedWidgetStateFilter(rawValue(state)), kQueryTail);
}

}  // namespace detail

const std::string& InitiateScanCodeQuery::sql() { return queryText<ScanCodeWidgetState::previewScanner>(); }
const std::string& ScanNewCodeQuery::sql() { return queryText<ScanCodeWidgetState::previewScanner>(); }
const std::string& StoreScannedCodeQuery::sql() { return queryText<ScanCodeWidgetState::codeResult>(); }
const std::string& ExportCodeQuery::sql() { return queryText<ScanCodeWidgetState::codeResult>(); }

const std::unordered_map<std::string, ScanCodeSQLBinding>& scanCodeSQLBindings() {
  static const std::unordered_map<std::string, ScanCodeSQLBinding> bindings = [] {
    using S = ScanCodeWidgetState;
    using A = ScanCodeActionKey;
    std::unordered_map<std::string, ScanCodeSQLBinding> table;
    table.emplace(detail::compositeKey(S::previewScanner, A::initiateScanCode),
                  ScanCodeSQLBinding{InitiateScanCodeQuery::sql(), &mapInto<mapToInitiateScanCodeResponse>});
    table.emplace(detail::compositeKey(S::previewScanner, A::scanNewCode),
                  ScanCodeSQLBinding{ScanNewCodeQuery::sql(), &mapInto<mapToScanNewCodeResponse>});
    table.emplace(detail::compositeKey(S::codeResult, A::storeScannedCode),
                  ScanCodeSQLBinding{StoreScannedCodeQuery::sql(), &mapInto<mapToStoreScannedCodeResponse>});
    table.emplace(detail::compositeKey(S::codeResult, A::exportCode),
                  ScanCodeSQLBinding{ExportCodeQuery::sql(), &mapInto<mapToExportCodeResponse>});
    return table;
  }();
  return bindings;
}

const ScanCodeSQLBinding& getScanCodeSQLQueryAndMapper(ScanCodeWidgetState widgetState, ScanCodeActionKey actionKey) {
  const std::string key = detail::compositeKey(widgetState, actionKey);
  const auto& bindings = scanCodeSQLBindings();
  if (auto found = bindings.find(key); found != bindings.end()) return found->second;
  throw ScanCodeMapperError::missingRequiredField("Unsupported composite key: " + key);
}

}  // namespace velk
