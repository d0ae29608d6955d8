/*
 * Builds the SQL texts that read a message with its content, parameters and actions, and lists
 * which mapper turns the rows of each text into an answer. Seven action texts are put together by
 * buildPromptBarQuerySQL from shared pieces, while the user text and the parts text are written
 * out whole. Each sql() builds its text on the first call and returns the same string afterwards.
 * promptBarLocalRoad then joins three tables, one for each row record, into a single description.
 * A change to the columns of a text has to be matched in its row record and mapper.
 */
#include <velk/features/prompt_bar/prompt_bar_local_queries.hpp>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>
#include <velk/features/prompt_bar/message_parts.hpp>
#include <velk/features/prompt_bar/prompt_bar_mappers.hpp>
#include <velk/features/prompt_bar/prompt_bar_query_row.hpp>
#include <velk/features/prompt_bar/prompt_bar_user_text.hpp>

namespace velk {

namespace {

// The text before the widget-state filter, including the indentation of
// the filter line. A message without a widget key finds its widget's states
// by the widget id.
const std::string& queryHead() {
  // Stops inside widget_state, after the join condition, so the state filter has to come next and
  // then the closing parenthesis that begins kActionSteps. The two join branches exclude each
  // other through their null tests: a message with a widget key is matched by key only, even if
  // its widget id would match further states. A message with a null key and widget id 7 takes the
  // states whose widget_id is 7.
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      "\n",
      detail::MESSAGE_DATA_FROM,
      detail::THREAD_AND_PROJECT_DATA,
      detail::MSG_PARAMS_COLUMNS,
      R"SQL(    JOIN kiv_velk_core_parameters p ON p.id = mp.parameter_id
    WHERE mp.message_id = ?1
),
widget_state AS (
    SELECT ws.state_key
    FROM kiv_velk_core_widget_states ws
    JOIN message_data md
      ON (md.widget_key IS NOT NULL AND ws.widget_key = md.widget_key)
      OR (md.widget_key IS NULL AND ws.widget_id = md.widget_id)
    )SQL",
  }));
  return *text;
}

// The prompt bar's action list and top parameters, from the filter on.
constexpr std::string_view kActionSteps = R"SQL(
),
action_list AS (
    SELECT
        fa.id           AS feature_action_id,
        fa.key          AS action_key,
        COALESCE(
            (SELECT wa.action_type
             FROM kiv_velk_core_widget_actions wa
             WHERE wa.feature_action_id = fa.id
             LIMIT 1),
            'CORE'
        ) AS action_type,
        fa.feature_id
    FROM kiv_velk_core_widget_state_transitions wst
    JOIN kiv_velk_core_feature_actions fa ON fa.key = wst.action_key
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
        AND COALESCE(ap.is_active, true) = true
),
)SQL";

// The steps of the AI message, after the ")" of action_feature_keys.
constexpr std::string_view kAiMessageSteps = R"SQL(,
ai_data AS (
    SELECT
        ai.id           AS agent_ai_message_id,
        ai.content_text,
        ai.audio_file_id,
        ai.image_file_id,
        ai.video_file_id
    FROM agent_ai_messages ai
    WHERE ai.message_id = (SELECT message_id FROM message_data)
),
sources_data AS (
    SELECT json_group_array(
        json_object(
            'title',       s.title,
            'icon',        s.icon,
            'description', s.description,
            'link',        s.link
        )
    ) AS sources_json
    FROM agent_message_sources s
    WHERE s.agent_ai_message_id = (SELECT agent_ai_message_id FROM ai_data)
),
options_data AS (
    SELECT json_group_array(
        json_object(
            'id',          o.id,
            'title',       o.title,
            'label',       o.label,
            'value',       o.value,
            'is_selected', o.is_selected
        )
    ) AS options_json
    FROM agent_message_options o
    WHERE o.agent_ai_message_id = (SELECT agent_ai_message_id FROM ai_data)
),
-- ENG-49571: keep a stored icon, and use an empty icon when the column is null.
followups_data AS (
    SELECT json_group_array(
        json_object(
            'attached_action_key', attached_action_key,
            'label',               label,
            'icon',                coalesce(icon, '')
        )
    ) AS followups_json
    FROM (
        SELECT attached_action_key, label, icon
        FROM agent_message_followups
        WHERE agent_ai_message_id = (SELECT agent_ai_message_id FROM ai_data)
        ORDER BY ordinal
    )
),
content_type AS (
    SELECT CASE
        WHEN (SELECT image_file_id FROM ai_data) IS NOT NULL THEN 'image'
        WHEN (SELECT video_file_id FROM ai_data) IS NOT NULL THEN 'video'
        ELSE 'text'
    END AS ctype
),
allowed_export_formats AS (
    SELECT 'text' AS fmt WHERE (SELECT ctype FROM content_type) = 'text'
    UNION ALL SELECT 'pdf'  WHERE (SELECT ctype FROM content_type) = 'text'
    UNION ALL SELECT 'png'  WHERE (SELECT ctype FROM content_type) = 'image'
    UNION ALL SELECT 'jpg'  WHERE (SELECT ctype FROM content_type) = 'image'
    UNION ALL SELECT 'mp4'  WHERE (SELECT ctype FROM content_type) = 'video'
))SQL";

// From the filter to the last common-table expression's ")": the prompt
// bar's own action list (its actions by key, a missing action type read as
// core) and active top parameters, the shared parameter and action steps,
// then the steps of the AI message.
const std::string& queryExpressions() {
  // The commas between expressions belong to the pieces: kActionSteps ends with one,
  // kAiMessageSteps starts with one, and the joined text ends on a bare parenthesis so that either
  // the engines expression or the select list can follow. The action steps hang on widget_state:
  // if it is empty, the comparison with current_state_key is against null and no action is listed.
  // A null is_active on an action parameter counts as active.
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL(
      {kActionSteps, detail::parameterAndActionSteps(detail::CORE_SCHEMA, detail::RequiredMember::jsonBoolean),
       kAiMessageSteps}));
  // For a message without an AI message, ai_data is empty and the source, option and follow-up
  // lists still come out as "[]", since json_group_array over no rows gives an empty array. The
  // content type is then 'text', as it is when neither file id is set; an image id wins over a
  // video id. Only the follow-ups have a stated order, set in an inner select so that it applies
  // before the rows are gathered.
  return *text;
}

// The engines expression, after the ")" that closes the last one.
constexpr std::string_view kEnginesExpression = R"SQL(,
global_engines AS (
    SELECT json_group_array(
        json_object(
            'engine_key', fe.engine_key,
            'display_name', fe.display_name,
            'file_id', fe.icon
        )
    ) AS engines_json
    FROM (
        SELECT engine_key, display_name, icon
        FROM kiv_velk_core_feature_engine
        WHERE is_global = true AND is_active = true
        ORDER BY display_name
    ) fe
))SQL";

// The select list, to the content type column. Children of an export
// format parameter are kept only for the formats the content allows. The
// parameter rows come in the sibling order that detail::sortSiblings states
// (velk/envelope/param_tree.hpp).
const std::string& querySelect() {
  // An image message allows png and jpg, so under 'ai_chat_export_format' a child with the value
  // 'pdf' is dropped and one with 'png' stays. A child of that parameter with a null value is
  // dropped too, because NOT IN then gives null and the WHERE does not pass it. Parameters at
  // depth 0 are untouched. Within one depth, field orders 2, null, 1 come out as 1, 2, null.
  static const detail::NeverDestroyed<std::string> text(
      detail::joinSQL({"\n", detail::SELECT_MESSAGE_COLUMNS, R"SQL(    aid.agent_ai_message_id,
    aid.content_text,
    aid.audio_file_id,
    aid.image_file_id,
    aid.video_file_id,
    (SELECT * FROM sources_data)    AS sources_json,
    (SELECT * FROM options_data)    AS options_json,
    (SELECT * FROM followups_data)  AS followups_json,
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
         SELECT * FROM param_tree pt2
         WHERE NOT (
             pt2.depth > 0
             AND EXISTS (
                 SELECT 1 FROM param_tree parent
                 WHERE parent.id = pt2.parent_id AND parent.key = 'ai_chat_export_format'
             )
             AND pt2.value NOT IN (SELECT fmt FROM allowed_export_formats)
         )
         ORDER BY pt2.depth, CASE WHEN pt2.field_order IS NULL THEN 1 ELSE 0 END, pt2.field_order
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
    )                               AS widget_actions_json,
    (SELECT ctype FROM content_type) AS content_type)SQL"}));
  // The "(SELECT * FROM sources_data)" form and its two neighbours work only while those
  // expressions have exactly one column. json() around action_param_links embeds the links as JSON
  // instead of a quoted string, and an action with no row in action_params_json gets null links
  // through the left join. The text ends without a comma, so the engines column brings its own.
  return *text;
}

// Reads the global_engines expression, so it is valid only in a text that also has
// kEnginesExpression.
constexpr std::string_view kEnginesColumn = R"SQL(,
    (SELECT engines_json FROM global_engines) AS engines_json)SQL";

// The joins, to the final semicolon (no line break after it).
constexpr std::string_view kQueryJoins = R"SQL(
FROM message_data md
LEFT JOIN ai_data aid ON true
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL";

}  // namespace

namespace detail {

// A given widget state fixes whose actions are listed; without one the message's own state
// decides. The order of the pieces is the order SQL demands: expressions, select list, joins, with
// the two engine pieces each at the end of its own section.
std::string buildPromptBarQuerySQL(ModuleSchema schema, std::optional<PromptBarWidgetState> widgetState,
                                   bool includeEngines) {
  // A copy, because queryExpressions() returns the one string shared by all texts and the appends
  // below must not grow it.
  std::string tail(queryExpressions());
  // Has to come before the select list: a common-table expression cannot follow the SELECT that
  // uses it.
  if (includeEngines) tail.append(kEnginesExpression);
  tail.append(querySelect());
  // Tied to the same flag as the expression above. With only one of the two, the query would
  // either name an unknown table or define engines that no column returns.
  if (includeEngines) tail.append(kEnginesColumn);
  tail.append(kQueryJoins);
  // The filter goes in between head and tail first and the schema is applied last, so head, filter
  // and tail all pass through inSchema as one text.
  return inSchema(stateFilteredSQL(queryHead(), widgetStateFilter(widgetState), tail), rawValue(schema));
}

}  // namespace detail

namespace {

// The text of one query over the core tables, kept by that query: equal
// texts of two queries are built once each.
template <class Query>
const std::string& keptText(std::optional<PromptBarWidgetState> state, bool includeEngines) {
  // There is one static for each Query type, not for each set of arguments: the first call decides
  // the text and later arguments are ignored. After keptText<PromptBarStopQuery>(std::nullopt,
  // false), a call for the same type with true would still return the text without engines. So
  // each query type must be used with one fixed pair of arguments, as the functions below do.
  static const detail::NeverDestroyed<std::string> text(
      detail::buildPromptBarQuerySQL(ModuleSchema::kivVelkCore, state, includeEngines));
  return *text;
}

// Used both to build the texts and to give RoadState its raw values, so a table key and the state
// its text filters on cannot drift apart.
constexpr auto kUserMessage = PromptBarWidgetState::promptBarUserMessage;
constexpr auto kAiMessage = PromptBarWidgetState::promptBarAiMessage;

}  // namespace

// This query and the next two fix the state, so their action lists do not depend on the state the
// message is in. Export and play list what can follow an AI message, initiate what can follow a
// user message.
const std::string& AiChatExportQuery::sql() { return keptText<AiChatExportQuery>(kAiMessage, false); }
const std::string& AiChatInitiateQuery::sql() { return keptText<AiChatInitiateQuery>(kUserMessage, false); }
const std::string& AiChatPlayQuery::sql() { return keptText<AiChatPlayQuery>(kAiMessage, false); }
// With no fixed state, the actions offered are those that lead on from the message's own state.
const std::string& PromptBarSelectOptionQuery::sql() {
  return keptText<PromptBarSelectOptionQuery>(std::nullopt, false);
}
const std::string& PromptBarStopQuery::sql() { return keptText<PromptBarStopQuery>(std::nullopt, false); }
// The one text built with engines. Changing this flag also means changing the entry's
// LocalRoadColumns in kActionRoad, which states where engines_json stands.
const std::string& PromptBarUpdateModelQuery::sql() { return keptText<PromptBarUpdateModelQuery>(std::nullopt, true); }
const std::string& PromptBarUserMessageQuery::sql() { return keptText<PromptBarUserMessageQuery>(std::nullopt, false); }

// Carries no actions and no parameters, only the message, its thread and project, and what the
// user wrote; ?1 is the message id.
const std::string& PromptBarUserTextQuery::sql() {
  // The user row is left-joined, so a message without one still gives a row, with null prompt and
  // action columns and "[]" for the files. Thread and project are cross-joined: if either is not
  // found there is no row at all. Files are ordered by creation time and then by file id, so two
  // files stored at the same moment, "b" and "a", come out as "a", "b" on every run.
  static const detail::NeverDestroyed<std::string> text(R"SQL(WITH message_data AS (
    SELECT
        m.id            AS message_id,
        m.created_at    AS message_created_at,
        m.updated_at    AS message_updated_at,
        m.widget_key,
        m.widget_state_key,
        m.thread_id
    FROM kiv_velk_core_messages AS m
    WHERE m.id = ?1
),
thread_data AS (
    SELECT t.id, t.created_at, t.updated_at, t.project_id
    FROM kiv_velk_core_threads AS t
    JOIN message_data AS md ON md.thread_id = t.id
),
project_data AS (
    SELECT p.id, p.created_at, p.updated_at
    FROM kiv_velk_core_projects AS p
    JOIN thread_data AS td ON td.project_id = p.id
),
user_message_data AS (
    SELECT
        aum.message_id,
        aum.id          AS agent_user_message_id,
        aum.user_prompt,
        aum.attached_action_key,
        aum.attached_action_text,
        aum.attached_action_parameter
    FROM agent_user_messages AS aum
    WHERE aum.message_id = (SELECT message_id FROM message_data)
),
attached_file_ids_data AS (
    SELECT json_group_array(file_id) AS attached_file_ids_json
    FROM (
        SELECT f.file_id
        FROM agent_user_message_files AS f
        WHERE f.agent_user_message_id = (SELECT agent_user_message_id FROM user_message_data)
        ORDER BY f.created_at, f.file_id
    )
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
    md.widget_state_key,
    umd.agent_user_message_id,
    umd.user_prompt,
    umd.attached_action_key,
    umd.attached_action_text,
    umd.attached_action_parameter,
    (SELECT * FROM attached_file_ids_data) AS attached_file_ids_json
FROM message_data AS md
LEFT JOIN user_message_data AS umd ON umd.message_id = md.message_id
CROSS JOIN thread_data AS td
CROSS JOIN project_data AS pd;)SQL");
  return *text;
}

// Reads both sides of a message in one go, the user's and the AI's, and leaves it to role to say
// which one counts. Only thread_id is taken from the message itself, so unlike the user text this
// one gives a row even if the thread or project row is absent.
const std::string& MessagePartsQuery::sql() {
  // The AI side is tested first: a message with both rows is 'assistant', and one with neither has
  // a null role. Both sides are left-joined, so the missing side gives null columns and empty
  // lists. Parts are ordered by position_index, options and sources by creation time and then id.
  // json() embeds stored content as JSON rather than as a quoted string; a null stays null, but
  // malformed text makes the whole query fail.
  static const detail::NeverDestroyed<std::string> text(R"SQL(WITH message_data AS (
    SELECT m.id AS message_id, m.thread_id, m.created_at, m.updated_at
    FROM kiv_velk_core_messages m
    WHERE m.id = ?1
),
user_data AS (
    SELECT um.id AS agent_user_message_id, um.user_prompt
    FROM agent_user_messages um
    WHERE um.message_id = ?1
),
ai_data AS (
    SELECT ai.id AS agent_ai_message_id,
           ai.content_text, ai.audio_file_id, ai.image_file_id, ai.video_file_id
    FROM agent_ai_messages ai
    WHERE ai.message_id = ?1
),
user_parts_data AS (
    SELECT json_group_array(json_object(
        'id',                    p.id,
        'agent_user_message_id', p.agent_user_message_id,
        'position_index',        p.position_index,
        'type',                  p.type,
        'type_version',          p.type_version,
        'content',               json(p.content),
        'file_id',               p.file_id,
        'fallback_text',         p.fallback_text,
        'created_at',            p.created_at,
        'updated_at',            p.updated_at
    )) AS parts_json
    FROM (
        SELECT * FROM agent_user_message_parts
        WHERE agent_user_message_id = (SELECT agent_user_message_id FROM user_data)
        ORDER BY position_index
    ) p
),
ai_parts_data AS (
    SELECT json_group_array(json_object(
        'id',                    p.id,
        'agent_ai_message_id',   p.agent_ai_message_id,
        'position_index',        p.position_index,
        'part_key',              p.part_key,
        'type',                  p.type,
        'type_version',          p.type_version,
        'status',                p.status,
        'content',               json(p.content),
        'fallback_text',         p.fallback_text,
        'hitl_status',           p.hitl_status,
        'hitl_response',         json(p.hitl_response),
        'hitl_responded_by',     p.hitl_responded_by,
        'hitl_responded_at',     p.hitl_responded_at,
        'hitl_response_channel', p.hitl_response_channel,
        'created_at',            p.created_at,
        'updated_at',            p.updated_at
    )) AS parts_json
    FROM (
        SELECT * FROM agent_ai_messages_parts
        WHERE agent_ai_message_id = (SELECT agent_ai_message_id FROM ai_data)
        ORDER BY position_index
    ) p
),
options_data AS (
    SELECT json_group_array(json_object(
        'id',    o.id,
        'title', o.title,
        'label', o.label,
        'value', o.value
    )) AS options_json
    FROM (
        SELECT * FROM agent_message_options
        WHERE agent_ai_message_id = (SELECT agent_ai_message_id FROM ai_data)
        ORDER BY created_at, id
    ) o
),
sources_data AS (
    SELECT json_group_array(json_object(
        'title',       s.title,
        'icon',        s.icon,
        'description', s.description,
        'link',        s.link
    )) AS sources_json
    FROM (
        SELECT * FROM agent_message_sources
        WHERE agent_ai_message_id = (SELECT agent_ai_message_id FROM ai_data)
        ORDER BY created_at, id
    ) s
),
followups_data AS (
    SELECT json_group_array(json_object(
        'attached_action_key', f.attached_action_key,
        'label',               f.label,
        'icon',                coalesce(f.icon, '')
    )) AS followups_json
    FROM (
        SELECT * FROM agent_message_followups
        WHERE agent_ai_message_id = (SELECT agent_ai_message_id FROM ai_data)
        ORDER BY ordinal
    ) f
)
SELECT
    md.message_id,
    md.thread_id,
    md.created_at,
    md.updated_at,
    CASE
        WHEN aid.agent_ai_message_id IS NOT NULL THEN 'assistant'
        WHEN ud.agent_user_message_id IS NOT NULL THEN 'user'
    END                                   AS role,
    ud.agent_user_message_id,
    ud.user_prompt,
    (SELECT parts_json FROM user_parts_data) AS user_parts_json,
    aid.agent_ai_message_id,
    aid.content_text,
    aid.audio_file_id,
    aid.image_file_id,
    aid.video_file_id,
    (SELECT parts_json FROM ai_parts_data)   AS ai_parts_json,
    (SELECT options_json FROM options_data)  AS options_json,
    (SELECT sources_json FROM sources_data)  AS sources_json,
    (SELECT followups_json FROM followups_data) AS followups_json
FROM message_data md
LEFT JOIN user_data ud ON true
LEFT JOIN ai_data aid ON true;)SQL");
  return *text;
}

namespace {

// The prompt bar's texts answer the actions of two enumerations (the prompt
// bar's and the AI chat's) and the parts of a message, keyed by a fixed
// widget state or by the message's own: the table's keys are these closed
// sets, each raw value that of the enumeration case it stands for.
enum class RoadState { promptBarUserMessage, promptBarAiMessage, own };
// The raw values of the first two cases are taken from PromptBarWidgetState through the constants
// above, so they follow that enumeration.
constexpr auto velkEnumTable(RoadState) {
  using enum RoadState;
  // The name in parentheses for own is a label of this table and not a widget state key, so it
  // must not be used to look up a state.
  return makeEnumTable<RoadState>("PromptBarRoadState", {{promptBarUserMessage, rawValue(kUserMessage)},
                                                         {promptBarAiMessage, rawValue(kAiMessage)},
                                                         {own, "(the message's own)"}});
}

// A new action needs a case here, its raw value in the table below and an entry in one of the road
// tables.
enum class RoadAction {
  aiChatExport,
  aiChatInitiate,
  aiChatPlay,
  promptBarSelectOption,
  promptBarStop,
  promptBarUpdateModel,
  promptBarUserMessage,
  // Stands for no action of either enumeration; it exists because an entry has to carry an action
  // key.
  messageParts,
};
// The three AI chat cases take their raw values from MarloActionKeys and the four prompt bar cases
// from PromptBarActionKeys.
constexpr auto velkEnumTable(RoadAction) {
  using enum RoadAction;
  using P = PromptBarActionKeys;
  using M = MarloActionKeys;
  return makeEnumTable<RoadAction>("PromptBarRoadAction", {{aiChatExport, rawValue(M::aiChatExport)},
                                                           {aiChatInitiate, rawValue(M::aiChatInitiate)},
                                                           {aiChatPlay, rawValue(M::aiChatPlay)},
                                                           {promptBarSelectOption, rawValue(P::promptBarSelectOption)},
                                                           {promptBarStop, rawValue(P::promptBarStop)},
                                                           {promptBarUpdateModel, rawValue(P::promptBarUpdateModel)},
                                                           {promptBarUserMessage, rawValue(P::promptBarUserMessage)},
                                                           {messageParts, "(a message's parts)"}});
}

using S = RoadState;
using A = RoadAction;
// No dispatch: the answers are written as JSON.
using ActionEntry = LocalRoadEntry<S, A, PromptBarQueryRow, std::string>;
using UserTextEntry = LocalRoadEntry<S, A, PromptBarUserTextRow, std::string>;
using PartsEntry = LocalRoadEntry<S, A, MessagePartsQueryRow, std::string>;

// Only the update model text selects "engines_json", after "content_type",
// where the row's key list has it before.
constexpr std::string_view kEngines[] = {"engines_json"};
// For the six texts built with includeEngines false: engines_json is named as a key of the row
// that the text does not select.
constexpr LocalRoadColumns kWithoutEngines{kEngines, {}, false};
// For the update model text: no key is left out, and the flag states that the column order differs
// from the key list.
constexpr LocalRoadColumns kEnginesLast{{}, {}, true};

// The action texts: a text that fixes a widget state is keyed by the state
// whose actions it lists, the others by the message's own.
constexpr std::array<ActionEntry, 7> kActionRoad{{
    {S::promptBarAiMessage, A::aiChatExport, VELK_LOCAL_ROAD_TEXT(AiChatExportQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(ActionEntry, mapToAiChatExportResponse), A::aiChatExport, kWithoutEngines},
    {S::promptBarUserMessage, A::aiChatInitiate, VELK_LOCAL_ROAD_TEXT(AiChatInitiateQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(ActionEntry, mapToAiChatInitiateResponse), A::aiChatInitiate, kWithoutEngines},
    {S::promptBarAiMessage, A::aiChatPlay, VELK_LOCAL_ROAD_TEXT(AiChatPlayQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(ActionEntry, mapToAiChatPlayResponse), A::aiChatPlay, kWithoutEngines},
    {S::own, A::promptBarSelectOption, VELK_LOCAL_ROAD_TEXT(PromptBarSelectOptionQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(ActionEntry, mapToPromptBarSelectOptionResponse), A::promptBarSelectOption,
     kWithoutEngines},
    {S::own, A::promptBarStop, VELK_LOCAL_ROAD_TEXT(PromptBarStopQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(ActionEntry, mapToPromptBarStopResponse), A::promptBarStop, kWithoutEngines},
    {S::own, A::promptBarUpdateModel, VELK_LOCAL_ROAD_TEXT(PromptBarUpdateModelQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(ActionEntry, mapToPromptBarUpdateModelResponse), A::promptBarUpdateModel, kEnginesLast},
    {S::own, A::promptBarUserMessage, VELK_LOCAL_ROAD_TEXT(PromptBarUserMessageQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(ActionEntry, mapToPromptBarUserMessageResponse), A::promptBarUserMessage, kWithoutEngines},
}};

// The user's own message answers the user message action too, from its own
// row record.
constexpr std::array<UserTextEntry, 1> kUserTextRoad{{
    {S::own, A::promptBarUserMessage, VELK_LOCAL_ROAD_TEXT(PromptBarUserTextQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(UserTextEntry, mapToPromptBarUserTextResponse), A::promptBarUserMessage},
}};

// The side of a message that mapToMessageParts returns, as JSON: the parts
// record has no JSON form of its own, its two sides have.
std::string messagePartsAnswer(const MessagePartsQueryRow& row) {
  // The two sides are different types, so the generic lambda is compiled once for each and picks
  // that side's own encoding. The mapper's result is a temporary that lives until the end of this
  // statement, so the reference to its side stays valid while it is encoded.
  return std::visit([](const auto& side) { return encode(side); }, mapToMessageParts(row).value);
}

// A message's parts answer no action. Its mapper is named by hand, beside
// the one function that calls it.
constexpr std::array<PartsEntry, 1> kPartsRoad{{
    {S::own, A::messageParts, VELK_LOCAL_ROAD_TEXT(MessagePartsQuery, sql), "mapToMessageParts", &messagePartsAnswer,
     A::messageParts},
}};

}  // namespace

// The three tables, one per row record, as one road in this order.
LocalRoadDescription detail::promptBarLocalRoad() {
  // Starts from the action table, so its entries come first and the other two tables are added
  // behind them.
  LocalRoadDescription road = describeLocalRoad("prompt_bar", "PromptBarQueryRow", kActionRoad, false);
  // The user message action under the message's own state occurs in both the action table and the
  // user text table. State and action alone therefore do not single out a pair; the row record
  // tells the two apart. Each description is taken by value because the elements of an initializer
  // list are const and could not be moved from.
  for (auto part : {describeLocalRoad("prompt_bar", "PromptBarUserTextRow", kUserTextRoad, false),
                    describeLocalRoad("prompt_bar", "MessagePartsQueryRow", kPartsRoad, false)}) {
    // Only the pairs are carried over; whatever else a description holds stays as the first table
    // gave it.
    for (LocalRoadPair& pair : part.pairs) road.pairs.push_back(std::move(pair));
  }
  return road;
}

}  // namespace velk
