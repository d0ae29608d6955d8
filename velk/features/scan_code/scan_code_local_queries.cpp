#include <velk/features/scan_code/scan_code_local_queries.hpp>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>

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
const std::string& queryHead() {
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      "\n",
      detail::MESSAGE_DATA_FROM,
      R"SQL(qr_code_data AS (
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

// The text after the filter, to the final semicolon (no line break after
// it).
const std::string& queryTail() {
  static const detail::NeverDestroyed<std::string> text(detail::widgetQueryTail(
      R"SQL(    qrd.qr_code_message_id,
    qrd.generation_status,
    qrd.thumbnail_file_id,
    qrd.shortened_url_id        AS short_url_id,
    sud.short_code              AS short_url,
    qrd.file_id,
    mp.parameters_json,
)SQL",
      R"SQL(CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN qr_code_data qrd ON true
LEFT JOIN short_url_data sud ON sud.id = qrd.shortened_url_id
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL"));
  return *text;
}

}  // namespace

namespace detail {

std::string buildScanCodeQuerySQL(ScanCodeWidgetState state) {
  return stateFilteredSQL(queryHead(), fixedWidgetStateFilter(rawValue(state)), queryTail());
}

}  // namespace detail

namespace {

// Each state's text, built on first use and kept.
const std::string& queryText(ScanCodeWidgetState state) {
  return detail::textOfState<ScanCodeWidgetState, &detail::buildScanCodeQuerySQL>(state);
}

}  // namespace

const std::string& InitiateScanCodeQuery::sql() { return queryText(ScanCodeWidgetState::previewScanner); }
const std::string& ScanNewCodeQuery::sql() { return queryText(ScanCodeWidgetState::previewScanner); }
const std::string& StoreScannedCodeQuery::sql() { return queryText(ScanCodeWidgetState::codeResult); }
const std::string& ExportCodeQuery::sql() { return queryText(ScanCodeWidgetState::codeResult); }

namespace {

using RoadState = ScanCodeWidgetState;
using RoadAction = ScanCodeActionKey;
using Entry = LocalRoadEntry<RoadState, RoadAction, ScanCodeQueryRow, ScanCodeMappedResponse>;

// The local road: every (state, action) pair with a local answer, keyed by
// the state the action leads to.
constexpr std::array<Entry, 4> kRoad{{
    {RoadState::previewScanner, RoadAction::initiateScanCode, VELK_LOCAL_ROAD_TEXT(InitiateScanCodeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToInitiateScanCodeResponse), RoadAction::initiateScanCode},
    {RoadState::previewScanner, RoadAction::scanNewCode, VELK_LOCAL_ROAD_TEXT(ScanNewCodeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToScanNewCodeResponse), RoadAction::scanNewCode},
    {RoadState::codeResult, RoadAction::storeScannedCode, VELK_LOCAL_ROAD_TEXT(StoreScannedCodeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToStoreScannedCodeResponse), RoadAction::storeScannedCode},
    {RoadState::codeResult, RoadAction::exportCode, VELK_LOCAL_ROAD_TEXT(ExportCodeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToExportCodeResponse), RoadAction::exportCode},
}};

}  // namespace

LocalRoadDescription detail::scanCodeLocalRoad() {
  return describeLocalRoad("scan_code", "ScanCodeQueryRow", kRoad, true);
}

namespace {

// The bindings by composite key, one per entry of the local road table: the
// raw value of the widget state after the action, "-", and the action key's
// raw value. Built once, on first use; private to the dispatch below.
const std::unordered_map<std::string, ScanCodeSQLBinding>& scanCodeSQLBindings() {
  static const detail::NeverDestroyed<std::unordered_map<std::string, ScanCodeSQLBinding>> bindings(
      detail::localRoadBindings<ScanCodeSQLBinding, kRoad>());
  return *bindings;
}

}  // namespace

const ScanCodeSQLBinding& getScanCodeSQLQueryAndMapper(ScanCodeWidgetState widgetState, ScanCodeActionKey actionKey) {
  return detail::localRoadBindingOf(scanCodeSQLBindings(), widgetState, actionKey, [](std::string key) {
    return ScanCodeMapperError::missingRequiredField("Unsupported composite key: " + key);
  });
}

}  // namespace velk
