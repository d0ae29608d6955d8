/*
 * Supplies the SQL text and the row mapper for the link shortener action that is answered locally.
 * A query is a fixed head, a widget-state filter and a fixed tail; the road table pairs a state
 * and an action with such a query and its mapper, and lookups go through a map made from that
 * table. The query pieces, the finished query and the map are built on first use and never
 * destroyed, so references to them stay valid even during static destruction.
 */
#include <velk/features/link_shortener/link_shortener_local_queries.hpp>

#include <array>
#include <string_view>
#include <unordered_map>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>
#include <velk/features/link_shortener/link_shortener_constants.hpp>

namespace velk {

namespace {

// The text before the widget-state filter: everything up to the filter of
// the widget_state expression, including the indentation of the filter line.
const std::string& queryHead() {
  // The pieces depend on their order: the second one extends the shared column list with
  // msg_specific_id before the FROM part follows, link_shortener_data reads message_data, and
  // link_data reads link_shortener_data.
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      ",\n        m.msg_specific_id\n",
      detail::MESSAGE_DATA_FROM,
      R"SQL(link_shortener_data AS (
    SELECT
        lsm.id          AS link_shortener_message_id,
        lsm.link_id
    FROM link_shortener_messages lsm
    JOIN message_data md ON lsm.message_id = md.message_id
),
link_data AS (
    SELECT
        lsl.is_active,
        lsl.expiry_date,
        lsl.click_limit,
        lsl.password_value_enc,
        lsl.target_platform,
        lsl.target_location,
        lsl.target_language,
        lsl.target_ab_test
    FROM link_shortener_links lsl
    JOIN link_shortener_data lsd ON lsl.id = lsd.link_id
),
)SQL",
      detail::THREAD_AND_PROJECT_DATA,
      detail::MSG_PARAMS_COLUMNS,
      R"SQL(    JOIN message_data md ON mp.message_id = md.message_id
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
  // The LEFT JOIN keeps the row of a message that has no stored parameters, with parameters_json
  // null, which the content builder accepts. The CROSS JOINs do the opposite: if the filter leaves
  // widget_state with no row, the whole query returns none.
  static const detail::NeverDestroyed<std::string> text(detail::widgetQueryTail(
      R"SQL(    lsd.link_shortener_message_id,
    lsd.link_id,
    mp.parameters_json,
)SQL",
      R"SQL(CROSS JOIN link_shortener_data lsd
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN msg_params mp ON true
CROSS JOIN widget_state wst;)SQL"));
  return *text;
}

}  // namespace

namespace {

using Entry = LocalRoadEntry<LinkShortenerWidgetState, LinkShortenerActionKey, LinkShortenerQueryRow,
                             LinkShortenerMappedResponse>;

// The local road: every (state, action) pair with a local answer.
constexpr std::array<Entry, 1> kRoad{{
    {LinkShortenerWidgetState::linkShortenerNoContent, LinkShortenerActionKey::linkShortenerInitiate,
     VELK_LOCAL_ROAD_TEXT(LinkShortenerInitiateQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToLinkShortenerInitiateResponse), LinkShortenerActionKey::linkShortenerInitiate},
}};

// The bindings by composite key. Built once, on first use.
const std::unordered_map<std::string, LinkShortenerSQLBinding>& linkShortenerSQLBindings() {
  // The table is a template argument, so kRoad must stay constexpr; an entry added to it reaches
  // this map with no change here.
  static const detail::NeverDestroyed<std::unordered_map<std::string, LinkShortenerSQLBinding>> bindings(
      detail::localRoadBindings<LinkShortenerSQLBinding, kRoad>());
  return *bindings;
}

}  // namespace

LocalRoadDescription detail::linkShortenerLocalRoad() {
  // Uses the same kRoad as the bindings, so the description and the lookup cannot list different
  // pairs.
  return describeLocalRoad("link_shortener", "LinkShortenerQueryRow", kRoad, true);
}

namespace detail {

std::string buildLinkShortenerQuerySQL(std::optional<LinkShortenerWidgetState> state) {
  // Only the middle piece depends on the state. Head stops at the filter line's indentation and
  // tail resumes at the end of the same expression, so neither is a complete statement alone.
  return stateFilteredSQL(queryHead(), widgetStateFilter(state), queryTail());
}

}  // namespace detail

const std::string& LinkShortenerInitiateQuery::sql() {
  // This state must match the one in the kRoad entry that names this query; otherwise a lookup for
  // one state would run SQL filtered on another.
  static const detail::NeverDestroyed<std::string> sql(
      detail::buildLinkShortenerQuerySQL(LinkShortenerWidgetState::linkShortenerNoContent));
  return *sql;
}

const LinkShortenerSQLBinding& getLinkShortenerSQLQueryAndMapper(LinkShortenerWidgetState widgetState,
                                                                 LinkShortenerActionKey actionKey) {
  // The lambda gives a failed lookup this feature's own error type, with the composite key in its
  // detail. The no-content state with an action other than linkShortenerInitiate ends here, since
  // kRoad has no such entry.
  return detail::localRoadBindingOf(linkShortenerSQLBindings(), widgetState, actionKey, [](std::string key) {
    return LinkShortenerMapperError::missingRequiredField("Unsupported composite key: " + key);
  });
}

}  // namespace velk
