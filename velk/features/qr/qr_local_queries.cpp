/*
 * Builds the SQL texts that answer QR actions from the local database, and finds the text and
 * mapper for a widget state and action. Each text is a shared head, a state filter and a shared
 * tail, so the texts differ only in the filter. The sql() functions feed the kRoad table, the
 * binding map is made from that table, and getSQLQueryAndMapper looks pairs up in the map. Texts
 * and map are built on first use and handed out by reference.
 */
#include <velk/features/qr/qr_local_queries.hpp>

#include <array>
#include <string_view>
#include <unordered_map>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>
#include <velk/features/qr/qr_constants.hpp>
#include <velk/features/qr/qr_mappers.hpp>

namespace velk {

namespace {

// The text before the widget-state filter: everything up to the filter of
// the widget_state expression, including the indentation of the filter line.
const std::string& queryHead() {
  // One SQL text cut at the shared fragments, so the order of the pieces and the commas at their
  // seams matter. effective_message_id redirects a message that refers to a QR row of another
  // message: if message B's msg_specific_id names a QR row owned by message A, the QR data and
  // parameters are read from A. When no such row exists, the subquery gives NULL and COALESCE
  // falls back to the message's own id.
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      R"SQL(,
        m.msg_specific_id,
        COALESCE(
            (SELECT qr.message_id FROM qr_code_messages qr WHERE qr.id = m.msg_specific_id),
            m.id
        ) AS effective_message_id
)SQL",
      detail::MESSAGE_DATA_FROM,
      R"SQL(qr_data AS (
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
)SQL",
      detail::THREAD_AND_PROJECT_DATA,
      R"SQL(short_url_data AS (
    SELECT su.public_url
    FROM shortened_urls su
    JOIN qr_data qd ON qd.shortened_url_id = su.id
),
)SQL",
      detail::MSG_PARAMS_COLUMNS,
      R"SQL(    JOIN message_data md ON mp.message_id = md.effective_message_id
    JOIN kiv_velk_core_parameters p ON p.id = mp.parameter_id
),
)SQL",
      detail::WIDGET_STATE_HEAD,
  }));
  return *text;
}

// The text after the filter, from the end of the widget_state expression to
// the final semicolon (no line break after it).
const std::string& queryTail() {
  // The cross joins make QR data, thread and project mandatory: if one of them is empty, the query
  // yields no row. The short URL, parameters and widget state are left joined, so their absence
  // only leaves NULL in their columns.
  static const detail::NeverDestroyed<std::string> text(detail::widgetQueryTail(
      R"SQL(    qd.qr_code_message_id,
    qd.generation_status,
    qd.file_id,
    qd.thumbnail_file_id,
    qd.shortened_url_id             AS short_url_id,
    qd.analytics_json,
    sud.public_url                   AS public_url,
    mp.parameters_json,
)SQL",
      R"SQL(CROSS JOIN qr_data qd
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN short_url_data sud ON true
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL"));
  return *text;
}

}  // namespace

namespace detail {

// Head and tail meet inside the widget_state expression, so neither is a complete statement
// without the other and the filter between them.
std::string buildQRCodeQuerySQL(std::optional<QRCodeWidgetState> state) {
  return stateFilteredSQL(queryHead(), widgetStateFilter(state), queryTail());
}

}  // namespace detail

namespace {

// The three fixed-state texts, built together on first use.
const std::string& fixedStateSQL(QRCodeWidgetState state) {
  return detail::textOfState<QRCodeWidgetState, &detail::buildQRCodeQuerySQL>(state);
}

}  // namespace

// The state named in each of these is the one the message is in after the action, not before it.
// Actions that end in the same state ask for the same text; what sets them apart is the mapper
// paired with it in kRoad.
const std::string& InitiateQrCodeQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodePreviewNoContent); }
const std::string& UpdateQrContentQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodePreviewWithContent); }
const std::string& EditQrContentQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodePreviewWithContent); }
const std::string& EditQrStyleQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodePreviewWithContent); }
const std::string& PublishQrQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodeResult); }
const std::string& ExportQrQuery::sql() { return fixedStateSQL(QRCodeWidgetState::qrCodeResult); }
// Keeps a static of its own because "no fixed state" is not a value fixedStateSQL can take. The
// row then carries the stored state, from which mapToUpdateQRStyleResponse picks the widget type.
const std::string& UpdateQrStyleQuery::sql() {
  static const detail::NeverDestroyed<std::string> sql(detail::buildQRCodeQuerySQL(std::nullopt));
  return *sql;
}

namespace {

using S = QRCodeWidgetState;
using A = QRActionKey;
using Entry = LocalRoadEntry<S, A, QrCodeQueryRow, QRMappedResponse>;

// Each text gives "analytics_json" after "short_url_id", where the row's key
// list has it last.
constexpr LocalRoadColumns kColumns{{}, {}, true};

// The local road: every (state, action) pair with a local answer. The state
// is the one in which the action's response is shown; update style keeps the
// message's own state and so answers in either preview state.
constexpr std::array<Entry, 8> kRoad{{
    {S::qrCodePreviewNoContent, A::initiateQrCode, VELK_LOCAL_ROAD_TEXT(InitiateQrCodeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToInitiateQRCodeResponse), A::initiateQrCode, kColumns},
    {S::qrCodePreviewWithContent, A::updateQrContent, VELK_LOCAL_ROAD_TEXT(UpdateQrContentQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateQRContentResponse), A::updateQrContent, kColumns},
    {S::qrCodePreviewWithContent, A::editQrContent, VELK_LOCAL_ROAD_TEXT(EditQrContentQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToEditQRContentResponse), A::editQrContent, kColumns},
    {S::qrCodePreviewWithContent, A::editQrStyle, VELK_LOCAL_ROAD_TEXT(EditQrStyleQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToEditQRStyleResponse), A::editQrStyle, kColumns},
    {S::qrCodePreviewNoContent, A::updateQrStyle, VELK_LOCAL_ROAD_TEXT(UpdateQrStyleQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateQRStyleResponse), A::updateQrStyle, kColumns},
    {S::qrCodePreviewWithContent, A::updateQrStyle, VELK_LOCAL_ROAD_TEXT(UpdateQrStyleQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateQRStyleResponse), A::updateQrStyle, kColumns},
    {S::qrCodeResult, A::publishQr, VELK_LOCAL_ROAD_TEXT(PublishQrQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToPublishQRResponse), A::publishQr, kColumns},
    {S::qrCodeResult, A::exportQr, VELK_LOCAL_ROAD_TEXT(ExportQrQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToExportQRResponse), A::exportQr, kColumns},
}};

}  // namespace

LocalRoadDescription detail::qrLocalRoad() { return describeLocalRoad("qr", "QrCodeQueryRow", kRoad, true); }

const std::unordered_map<std::string, SQLBinding>& qrCodeSQLBindings() {
  // Made from kRoad, so adding a pair there is what makes it answerable. Update style appears
  // under two keys, one per preview state, with the same text and mapper.
  static const detail::NeverDestroyed<std::unordered_map<std::string, SQLBinding>> bindings(
      detail::localRoadBindings<SQLBinding, kRoad>());
  return *bindings;
}

// The lambda only shapes the error for a key that is not found. Editing content in the preview
// without content, for instance, has no entry and fails with "Unsupported composite key:
// qr_code_preview_no_content-edit_qr_content". The returned reference points into the static map,
// so callers need not copy the binding.
const SQLBinding& getSQLQueryAndMapper(QRCodeWidgetState widgetState, QRActionKey actionKey) {
  return detail::localRoadBindingOf(qrCodeSQLBindings(), widgetState, actionKey, [](std::string key) {
    return MapperError::missingRequiredField("Unsupported composite key: " + key);
  });
}

}  // namespace velk
