/*
 * Builds the SQL text for each keyboard action and pairs it with the mapper that turns its result
 * row into a response. A text has three pieces: the expressions up to the widget-state filter, the
 * filter, and the rest with the final select. The action queries share one builder and one fixed
 * schema, and differ only in the widget state and in whether languages are read. The dispatch
 * looks up a state and action pair in a constant table, which also feeds the road's plain-text
 * description, so a new pair belongs in that table.
 */
#include <velk/features/writer_keyboard/writer_keyboard_local_queries.hpp>

#include <array>
#include <string>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>

namespace velk {

namespace {

constexpr std::string_view kCoreSchema = "kiv_velk_core";

// A whole ASCII identifier: a letter or underscore, then letters, digits and
// underscores. Checked byte by byte, so nothing after the last character
// (a line feed included) can slip through.
bool isAsciiIdentifier(std::string_view text) {
  // Explicit ranges keep the test independent of the locale, and a byte above 127 falls outside
  // them whether char is signed or not.
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  // The empty test must come first, since front() on an empty view is undefined. A leading digit
  // fails here: "1core" is refused, "_1core" goes on to the loop.
  if (text.empty() || !letter(text.front())) return false;
  for (char c : text.substr(1)) {
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

// The text up to the widget-state filter, including the filter line's
// indentation; `t(suffix)` names a core table.
template <class Table>
std::string queryHead(Table t) {
  // The text stops inside widget_state with its parenthesis still open, ready for the filter. ?1
  // stands in two places but is one numbered parameter, so a single binding fills both. msg_params
  // aggregates without GROUP BY, so it gives one row even for a message with no parameters, whose
  // list is then [].
  return "WITH RECURSIVE\n"
         "message_data AS (\n"
         "    SELECT\n"
         "        m.id            AS message_id,\n"
         "        m.created_at    AS message_created_at,\n"
         "        m.updated_at    AS message_updated_at,\n"
         "        m.widget_key,\n"
         "        m.widget_id,\n"
         "        m.widget_state_key,\n"
         "        m.thread_id\n"
         "    FROM " +
         t("_messages") +
         " m\n"
         "    WHERE m.id = ?1\n"
         "),\n"
         "thread_data AS (\n"
         "    SELECT t.id, t.created_at, t.updated_at, t.project_id\n"
         "    FROM " +
         t("_threads") +
         " t\n"
         "    JOIN message_data md ON md.thread_id = t.id\n"
         "),\n"
         "project_data AS (\n"
         "    SELECT p.id, p.created_at, p.updated_at\n"
         "    FROM " +
         t("_projects") +
         " p\n"
         "    JOIN thread_data td ON td.project_id = p.id\n"
         "),\n"
         "msg_params AS (\n"
         "    SELECT json_group_array(json_object('key', p.key, 'value', mp.parameter_value))\n"
         "            AS parameters_json\n"
         "    FROM " +
         t("_message_parameters") +
         " mp\n"
         "    JOIN " +
         t("_parameters") +
         " p ON p.id = mp.parameter_id\n"
         "    WHERE mp.message_id = ?1\n"
         "),\n"
         "widget_state AS (\n"
         "    SELECT ws.state_key\n"
         "    FROM " +
         t("_widget_states") +
         " ws\n"
         "    JOIN message_data md ON ws.widget_id = md.widget_id\n"
         "    ";
}

// The text after the filter up to the end of action_feature_keys: the
// library's shared action steps over the schema's tables, each parameter
// link's "is_required" the integer the table stores.
std::string queryExpressions(std::string_view schema) {
  // The leading parenthesis closes the widget_state expression that queryHead leaves open, so the
  // filter has to sit between the two pieces.
  return detail::joinSQL({"\n),\n",
                          detail::inSchema(detail::joinSQL({detail::ACTION_LIST, detail::ACTION_TOP_PARAMS}), schema),
                          detail::parameterAndActionSteps(schema, detail::RequiredMember::storedValue)});
}

// The languages expression; its table is the user's own, whatever the schema.
constexpr std::string_view kLanguagesData =
    ",\n"
    "languages_data AS (\n"
    "    SELECT json_group_array(json_object(\n"
    "        'code', l.code,\n"
    "        'bcp_47', l.bcp_47,\n"
    "        'name_us', l.name_us,\n"
    "        'name_origin', l.name_origin\n"
    "    )) AS languages_json\n"
    "    FROM kiv_user_core_languages l\n"
    "    WHERE l.is_keyboard_layout_supported = 1\n"
    "        AND l.is_active = 1\n"
    ")";

// Both variants name the column languages_json, so the result row has the same columns with or
// without languages.
constexpr std::string_view kLanguagesColumn = "    (SELECT languages_json FROM languages_data) AS languages_json\n";
constexpr std::string_view kNoLanguagesColumn = "    NULL                            AS languages_json\n";

// The cross joins drop the row entirely when the message, its thread or its project is absent. The
// left joins keep it when the state filter matches nothing, leaving the columns of wst null.
constexpr std::string_view kSelectTail =
    "FROM message_data md\n"
    "CROSS JOIN thread_data td\n"
    "CROSS JOIN project_data pd\n"
    "LEFT JOIN msg_params mp ON true\n"
    "LEFT JOIN widget_state wst ON true;";

// The fixed schema is a valid identifier, so the schema check in build does not throw for texts
// made here.
std::string coreQuery(WriterKeyboardWidgetState state, bool includeLanguages) {
  return WriterKeyboardQueryBuilder::build(kCoreSchema, state, WriterKeyboardQueryBuilder::Options{includeLanguages});
}

}  // namespace

std::string WriterKeyboardQueryBuilder::build(std::string_view schema,
                                              std::optional<WriterKeyboardWidgetState> widgetState, Options options) {
  // The schema becomes part of table names, which SQL cannot take as bound values, so it has to be
  // checked before it is joined into the text.
  if (!isAsciiIdentifier(schema)) {
    throw ValidationError::invalidSchema("Invalid schema format: " + std::string(schema));
  }
  // The suffix brings its own underscore: "kiv_velk_core" with "_messages" gives
  // "kiv_velk_core_messages".
  auto table = [schema](std::string_view suffix) {
    std::string name(schema);
    name.append(suffix);
    return name;
  };
  std::string tail = queryExpressions(schema);
  // The languages expression starts with a comma because it continues the WITH list, so it must
  // come after the last action expression and before the select.
  if (options.includeLanguages) tail.append(kLanguagesData);
  tail.append("\n");
  tail.append(detail::SELECT_MESSAGE_COLUMNS);
  tail.append("    mp.parameters_json,\n");
  tail.append(detail::WIDGET_STATE_AND_JSON_COLUMNS);
  // The comma is added here because the languages column closes the select list, and neither of
  // its variants ends with one.
  tail.append(",\n");
  tail.append(options.includeLanguages ? kLanguagesColumn : kNoLanguagesColumn);
  tail.append(kSelectTail);
  // Only the checked schema and the closed state enumeration reach the text.
  return detail::stateFilteredSQL(queryHead(table), detail::widgetStateFilter(widgetState), tail);
}

std::string WriterKeyboardOnboardingQuery::sql() {
  return coreQuery(WriterKeyboardWidgetState::writerKeyboardOnboarding, true);
}
std::string WriterKeyboardLoadSettingsQuery::sql() {
  return coreQuery(WriterKeyboardWidgetState::writerKeyboardSettings, true);
}
// This text reads the settings and writes nothing; it serves to answer an update with the full
// settings.
std::string WriterKeyboardSettingUpdateQuery::sql() {
  return coreQuery(WriterKeyboardWidgetState::writerKeyboardSettings, true);
}
// The compose mappers do not read the languages column, so both compose texts leave the languages
// table out.
std::string WriterKeyboardInitiateQuery::sql() {
  return coreQuery(WriterKeyboardWidgetState::writerKeyboardCompose, false);
}
std::string WriterKeyboardTextRegenerateQuery::sql() {
  return coreQuery(WriterKeyboardWidgetState::writerKeyboardCompose, false);
}

namespace {

using S = WriterKeyboardWidgetState;
using A = WriterKeyboardActionKey;
using Entry = LocalRoadEntry<S, A, WriterKeyboardQueryRow, WriterKeyboardMappedResponse, std::string (*)()>;

// The local road: every (state, action) pair with a local answer, keyed by
// the widget state of the answer. The texts are built anew on every call.
constexpr std::array<Entry, 5> kRoad{{
    {S::writerKeyboardOnboarding, A::writerKeyboardOnboarding, VELK_LOCAL_ROAD_TEXT(WriterKeyboardOnboardingQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToWriterKeyboardOnboardingResponse), A::writerKeyboardOnboarding},
    {S::writerKeyboardSettings, A::writerKeyboardLoadSettings,
     VELK_LOCAL_ROAD_TEXT(WriterKeyboardLoadSettingsQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToWriterKeyboardLoadSettingsResponse), A::writerKeyboardLoadSettings},
    {S::writerKeyboardSettings, A::writerKeyboardSettingUpdate,
     VELK_LOCAL_ROAD_TEXT(WriterKeyboardSettingUpdateQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToWriterKeyboardSettingUpdateResponse), A::writerKeyboardSettingUpdate},
    {S::writerKeyboardCompose, A::writerKeyboardInitiate, VELK_LOCAL_ROAD_TEXT(WriterKeyboardInitiateQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToWriterKeyboardInitiateResponse), A::writerKeyboardInitiate},
    {S::writerKeyboardCompose, A::writerKeyboardTextRegenerate,
     VELK_LOCAL_ROAD_TEXT(WriterKeyboardTextRegenerateQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToWriterKeyboardTextRegenerateResponse), A::writerKeyboardTextRegenerate},
}};

}  // namespace

// Describes the same table the dispatch searches, so a pair added there shows up in both.
LocalRoadDescription detail::writerKeyboardLocalRoad() {
  return describeLocalRoad("writer_keyboard", "WriterKeyboardQueryRow", kRoad, true);
}

WriterKeyboardSQLBinding getWriterKeyboardSQLQueryAndMapper(WriterKeyboardWidgetState widgetState,
                                                            WriterKeyboardActionKey actionKey) {
  if (const auto entry = detail::localRoadEntryOf(kRoad, widgetState, actionKey)) {
    return detail::localRoadBinding<WriterKeyboardSQLBinding, kRoad>(*entry);
  }
  // Two valid keys can still form a pair with no entry, such as the settings state with the
  // initiate action; the error then names the raw value of each.
  throw WriterKeyboardSQLBindingError::unsupportedAction("Unsupported combination: widgetState " +
                                                         std::string(rawValue(widgetState)) + ", actionKey " +
                                                         std::string(rawValue(actionKey)));
}

}  // namespace velk
