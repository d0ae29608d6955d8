#include <velk/features/qr/qr_local_queries.hpp>

#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include <velk/envelope/local_road.hpp>
#include <velk/features/qr/qr_constants.hpp>
#include <velk/features/qr/qr_mappers.hpp>

namespace velk {

namespace {

// The text before the widget-state filter: everything up to the filter of
// the widget_state expression, including the indentation of the filter line.
constexpr std::string_view kQueryHead = R"SQL(WITH RECURSIVE message_data AS (
    SELECT
        m.id            AS message_id,
        m.created_at    AS message_created_at,
        m.updated_at    AS message_updated_at,
        m.widget_key,
        m.widget_id,
        m.widget_state_key,
        m.thread_id,
        m.msg_specific_id,
        COALESCE(
            (SELECT qr.message_id FROM qr_code_messages qr WHERE qr.id = m.msg_specific_id),
            m.id
        ) AS effective_message_id
    FROM kiv_velk_core_messages m
    WHERE m.id = ?1
),
qr_data AS (
    SELECT
        qr.id                  AS qr_code_message_id,
        qr.generation_status,
        qr.file_id,
        qr.thumbnail_file_id,
        qr.shortened_url_id,
        qr.analytics_json
    FROM qr_code_messages qr
    JOIN message_data md ON qr.message_id = md.effective_message_id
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
short_url_data AS (
    SELECT su.public_url
    FROM shortened_urls su
    JOIN qr_data qd ON qd.shortened_url_id = su.id
),
msg_params AS (
    SELECT json_group_array(json_object('key', p.key, 'value', mp.parameter_value))
            AS parameters_json
    FROM kiv_velk_core_message_parameters mp
    JOIN message_data md ON mp.message_id = md.effective_message_id
    JOIN kiv_velk_core_parameters p ON p.id = mp.parameter_id
),
widget_state AS (
    SELECT ws.state_key
    FROM kiv_velk_core_widget_states ws
    JOIN message_data md ON ws.widget_id = md.widget_id
    )SQL";

// The text after the filter, from the end of the widget_state expression to
// the final semicolon (no line break after it).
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
    qd.qr_code_message_id,
    qd.generation_status,
    qd.file_id,
    qd.thumbnail_file_id,
    qd.shortened_url_id             AS short_url_id,
    qd.analytics_json,
    sud.public_url                   AS public_url,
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
CROSS JOIN qr_data qd
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN short_url_data sud ON true
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL";

}  // namespace

namespace detail {

std::string buildQRCodeQuerySQL(std::optional<QRCodeWidgetState> state) {
  return stateFilteredSQL(kQueryHead, widgetStateFilter(state), kQueryTail);
}

}  // namespace detail

namespace {

// The three fixed-state texts, built together on first use and indexed by
// the state's case.
const std::string& fixedStateSQL(QRCodeWidgetState state) {
  constexpr std::size_t kStates = allCases<QRCodeWidgetState>().size();
  static const std::array<std::string, kStates> texts = [] {
    std::array<std::string, kStates> out;
    for (QRCodeWidgetState s : allCases<QRCodeWidgetState>()) {
      out.at(static_cast<std::size_t>(s)) = detail::buildQRCodeQuerySQL(s);
    }
    return out;
  }();
  return texts.at(static_cast<std::size_t>(state));
}

}  // namespace

const std::string& InitiateQrCodeQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodePreviewNoContent); }
const std::string& UpdateQrContentQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodePreviewWithContent); }
const std::string& EditQrContentQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodePreviewWithContent); }
const std::string& EditQrStyleQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodePreviewWithContent); }
const std::string& PublishQrQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodeResult); }
const std::string& ExportQrQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodeResult); }
const std::string& UpdateQrStyleQuery::sql() {
  static const std::string sql = detail::buildQRCodeQuerySQL(std::nullopt);
  return sql;
}

namespace {

template <auto Mapper>
QRMappedResponse mapInto(const QrCodeQueryRow& row) {
  return QRMappedResponse(Mapper(row));
}

}  // namespace

const std::unordered_map<std::string, SQLBinding>& qrCodeSQLBindings() {
  static const std::unordered_map<std::string, SQLBinding> bindings = [] {
    using S = QRCodeWidgetState;
    using A = QRActionKey;
    std::unordered_map<std::string, SQLBinding> table;
    table.emplace(detail::compositeKey(S::qrCodePreviewNoContent, A::initiateQrCode),
                  SQLBinding{InitiateQrCodeQuery::sql(), &mapInto<mapToInitiateQRCodeResponse>});
    table.emplace(detail::compositeKey(S::qrCodePreviewWithContent, A::updateQrContent),
                  SQLBinding{UpdateQrContentQuery::sql(), &mapInto<mapToUpdateQRContentResponse>});
    table.emplace(detail::compositeKey(S::qrCodePreviewWithContent, A::editQrContent),
                  SQLBinding{EditQrContentQuery::sql(), &mapInto<mapToEditQRContentResponse>});
    table.emplace(detail::compositeKey(S::qrCodePreviewWithContent, A::editQrStyle),
                  SQLBinding{EditQrStyleQuery::sql(), &mapInto<mapToEditQRStyleResponse>});
    table.emplace(detail::compositeKey(S::qrCodePreviewNoContent, A::updateQrStyle),
                  SQLBinding{UpdateQrStyleQuery::sql(), &mapInto<mapToUpdateQRStyleResponse>});
    table.emplace(detail::compositeKey(S::qrCodePreviewWithContent, A::updateQrStyle),
                  SQLBinding{UpdateQrStyleQuery::sql(), &mapInto<mapToUpdateQRStyleResponse>});
    table.emplace(detail::compositeKey(S::qrCodeResult, A::publishQr),
                  SQLBinding{PublishQrQuery::sql(), &mapInto<mapToPublishQRResponse>});
    table.emplace(detail::compositeKey(S::qrCodeResult, A::exportQr),
                  SQLBinding{ExportQrQuery::sql(), &mapInto<mapToExportQRResponse>});
    return table;
  }();
  return bindings;
}

const SQLBinding& getSQLQueryAndMapper(QRCodeWidgetState widgetState, QRActionKey actionKey) {
  const std::string key = detail::compositeKey(widgetState, actionKey);
  const auto& bindings = qrCodeSQLBindings();
  if (auto found = bindings.find(key); found != bindings.end()) return found->second;
  throw MapperError::missingRequiredField("Unsupported composite key: " + key);
}

}  // namespace velk
