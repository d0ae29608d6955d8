#pragma once

// The SQL fragments that the widget features' local queries have in common,
// word for word. A feature's text is its own head, filter and tail put
// together from these and the feature's own lines, so the common steps
// (the message, its thread and project, the widget state, the actions of
// that state with their parameters, and the JSON columns of the final
// SELECT) are written once. Every fragment names the core tables in their
// usual schema.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include <velk/core/enum.hpp>
#include <velk/core/never_destroyed.hpp>

namespace velk::detail {

// The opening of message_data up to its thread_id column, without the line
// end: a feature adds its own columns (or none) and then
// MESSAGE_DATA_FROM.
inline constexpr std::string_view MESSAGE_DATA_COLUMNS =
    "WITH RECURSIVE message_data AS (\n"
    "    SELECT\n"
    "        m.id            AS message_id,\n"
    "        m.created_at    AS message_created_at,\n"
    "        m.updated_at    AS message_updated_at,\n"
    "        m.widget_key,\n"
    "        m.widget_id,\n"
    "        m.widget_state_key,\n"
    "        m.thread_id";

// The end of message_data: the one message whose id is bound as ?1.
inline constexpr std::string_view MESSAGE_DATA_FROM =
    "    FROM kiv_velk_core_messages m\n"
    "    WHERE m.id = ?1\n"
    "),\n";

// The thread of the message and the project of the thread.
inline constexpr std::string_view THREAD_AND_PROJECT_DATA =
    "thread_data AS (\n"
    "    SELECT t.id, t.created_at, t.updated_at, t.project_id\n"
    "    FROM kiv_velk_core_threads t\n"
    "    JOIN message_data md ON md.thread_id = t.id\n"
    "),\n"
    "project_data AS (\n"
    "    SELECT p.id, p.created_at, p.updated_at\n"
    "    FROM kiv_velk_core_projects p\n"
    "    JOIN thread_data td ON td.project_id = p.id\n"
    "),\n";

// The opening of msg_params, the message's parameters as a JSON list of
// key/value pairs; a feature gives the lines that choose the message.
inline constexpr std::string_view MSG_PARAMS_COLUMNS =
    "msg_params AS (\n"
    "    SELECT json_group_array(json_object('key', p.key, 'value', mp.parameter_value))\n"
    "            AS parameters_json\n"
    "    FROM kiv_velk_core_message_parameters mp\n";

// The opening of widget_state up to the indentation of its filter line.
inline constexpr std::string_view WIDGET_STATE_HEAD =
    "widget_state AS (\n"
    "    SELECT ws.state_key\n"
    "    FROM kiv_velk_core_widget_states ws\n"
    "    JOIN message_data md ON ws.widget_id = md.widget_id\n"
    "    ";

// The schema every fragment names its core tables in: each name is the
// schema, "_" and the table's suffix. inSchema gives a fragment over another
// schema's tables.
inline constexpr std::string_view CORE_SCHEMA = "kiv_velk_core";

// `text` with every core table name in `schema` (CORE_SCHEMA gives the
// text unchanged). The schema is a checked identifier or one of the
// library's own schema names, never outside text.
std::string inSchema(std::string_view text, std::string_view schema);

// The actions of the widget state (action_list), each with its feature id,
// from the state's transitions.
inline constexpr std::string_view ACTION_LIST =
    "action_list AS (\n"
    "    SELECT\n"
    "        fa.id           AS feature_action_id,\n"
    "        fa.key          AS action_key,\n"
    "        wa.action_type,\n"
    "        fa.feature_id\n"
    "    FROM kiv_velk_core_widget_state_transitions wst\n"
    "    JOIN kiv_velk_core_feature_actions fa ON fa.id = wst.action_id\n"
    "    JOIN kiv_velk_core_widget_actions wa ON wa.feature_action_id = fa.id\n"
    "    JOIN message_data md ON wa.widget_id = md.widget_id\n"
    "    WHERE wst.current_state_key = (SELECT state_key FROM widget_state)\n"
    "),\n";

// The active top parameters of those actions (action_top_params).
inline constexpr std::string_view ACTION_TOP_PARAMS =
    "action_top_params AS (\n"
    "    SELECT\n"
    "        al.feature_action_id,\n"
    "        al.action_key,\n"
    "        al.action_type,\n"
    "        ap.parameter_id,\n"
    "        ap.is_required\n"
    "    FROM action_list al\n"
    "    JOIN kiv_velk_core_action_parameters ap ON ap.feature_action_id = al.feature_action_id\n"
    "        AND ap.is_active = true\n"
    "),\n";

// How a parameter link's "is_required" member is written: as a JSON
// Boolean, or as the integer the table stores.
enum class RequiredMember { jsonBoolean, storedValue };

// From top_param_ids to the ")" that closes action_feature_keys, over the
// core tables of `schema`: the distinct top parameters, the parameter tree
// below them (param_tree), each action's parameter links
// (action_params_json) and the actions' feature keys.
//
// The recursive step of param_tree goes no deeper than the parameters
// table has rows: a forest of N rows never reaches depth N, so on any
// forest the rows are those of the plain recursion whatever the ids hold,
// and parent ids that form a cycle end at depth N. Rows a cycle repeats
// differ only in depth, and the tree builder takes them once.
std::string parameterAndActionSteps(std::string_view schema, RequiredMember requiredMember);

// What follows the filter over the core schema, to the ")" that closes
// action_feature_keys: the close of widget_state, ACTION_LIST,
// ACTION_TOP_PARAMS and parameterAndActionSteps. A feature that adds steps
// of its own goes on with ",".
const std::string& actionStepsToLastClose();

// actionStepsToLastClose() with the line end after its last ")", where the
// final SELECT follows.
const std::string& actionSteps();

// The final SELECT's opening: the project, thread and message columns, to
// the widget_key column; a feature's own columns follow.
inline constexpr std::string_view SELECT_MESSAGE_COLUMNS =
    "SELECT\n"
    "    pd.id                           AS project_id,\n"
    "    pd.created_at                   AS project_created_at,\n"
    "    pd.updated_at                   AS project_updated_at,\n"
    "    td.id                           AS thread_id,\n"
    "    td.created_at                   AS thread_created_at,\n"
    "    td.updated_at                   AS thread_updated_at,\n"
    "    md.message_id,\n"
    "    md.message_created_at,\n"
    "    md.message_updated_at,\n"
    "    md.widget_key,\n";

// The widget state column and the two JSON columns: the parameter tree,
// ordered by depth and then in the sibling order that detail::sortSiblings
// states (velk/envelope/param_tree.hpp: by field order, rows without one
// last), and the actions with their feature keys and parameter links. No line end after
// the last column, so a feature can add more columns or end the list.
inline constexpr std::string_view WIDGET_STATE_AND_JSON_COLUMNS =
    "    wst.state_key                   AS widget_state_key,\n"
    "    (SELECT json_group_array(\n"
    "                json_object(\n"
    "                    'id', pt.id,\n"
    "                    'key', pt.key,\n"
    "                    'display_name', pt.display_name,\n"
    "                    'type', pt.type,\n"
    "                    'value', pt.value,\n"
    "                    'parent_id', pt.parent_id,\n"
    "                    'field_order', pt.field_order,\n"
    "                    'icon_file_id', pt.icon_file_id,\n"
    "                    'depth', pt.depth\n"
    "                )\n"
    "            )\n"
    "     FROM (\n"
    "         SELECT * FROM param_tree\n"
    "         ORDER BY depth, CASE WHEN field_order IS NULL THEN 1 ELSE 0 END, field_order\n"
    "     ) pt\n"
    "    )                               AS param_tree_json,\n"
    "    (SELECT json_group_array(json_object(\n"
    "        'action_key', afk.action_key,\n"
    "        'action_type', afk.action_type,\n"
    "        'feature_key', afk.feature_key,\n"
    "        'feature_action_id', afk.feature_action_id,\n"
    "        'param_links', json(apj.action_param_links)\n"
    "    ))\n"
    "     FROM action_feature_keys afk\n"
    "     LEFT JOIN action_params_json apj ON apj.feature_action_id = afk.feature_action_id\n"
    "    )                               AS widget_actions_json";

// The fragments one after the other, as one text.
inline std::string joinSQL(std::initializer_list<std::string_view> fragments) {
  std::size_t size = 0;
  for (std::string_view fragment : fragments) size += fragment.size();
  std::string text;
  text.reserve(size);
  for (std::string_view fragment : fragments) text.append(fragment);
  return text;
}

// The tail of a widget feature's text, from the end of the filter line:
// actionSteps(), the final SELECT with SELECT_MESSAGE_COLUMNS, the feature's
// own `columns` (whole lines), WIDGET_STATE_AND_JSON_COLUMNS, then
// "FROM message_data md" and the feature's `joins` to the final semicolon.
inline std::string widgetQueryTail(std::string_view columns, std::string_view joins) {
  return joinSQL({actionSteps(), SELECT_MESSAGE_COLUMNS, columns, WIDGET_STATE_AND_JSON_COLUMNS,
                  "\nFROM message_data md\n", joins});
}

// The text of each case of a closed state enumeration, `build(state)`, all
// built together on first use and kept; the cases are indexed by their
// order in the enumeration.
template <class State, auto Build>
const std::string& textOfState(State state) {
  constexpr std::size_t count = allCases<State>().size();
  static const NeverDestroyed<std::array<std::string, count>> texts([] {
    std::array<std::string, count> out;
    for (State s : allCases<State>()) out.at(static_cast<std::size_t>(s)) = Build(s);
    return out;
  }());
  return texts->at(static_cast<std::size_t>(state));
}

}  // namespace velk::detail
