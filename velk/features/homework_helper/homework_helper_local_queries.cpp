/*
 * Builds the SQL texts of the homework helper and pairs them with their mappers. A text is a
 * shared head, a filter that fixes one widget state, and a shared tail, so the queries differ in
 * nothing but that state. The public query structs are thin names over `queryText`, which maps a
 * state to its stored text. The `kRoad` table then ties each state and action to a text, a mapper
 * and the action key to report; select method has two rows, because it can end in two different
 * states.
 */
#include <velk/features/homework_helper/homework_helper_local_queries.hpp>

#include <array>
#include <string_view>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>
#include <velk/features/homework_helper/homework_helper_mappers.hpp>

namespace velk {

namespace {

// The text before the widget-state filter, up to the indentation of the
// filter line.
const std::string& queryHead() {
  // The order of the pieces matters: the literal closes the select that MSG_PARAMS_COLUMNS begins,
  // and its join on `md` needs the message_data part placed before it. The `),` ends that part of
  // the WITH list, so another one has to follow, which WIDGET_STATE_HEAD starts.
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      "\n",
      detail::MESSAGE_DATA_FROM,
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

// The text after the filter, to the final semicolon (no line break after
// it).
const std::string& queryTail() {
  // The first argument is an extra line for the select list and must keep its trailing comma. In
  // the joins, `LEFT JOIN ... ON true` keeps the row when the message has no parameters or no
  // matching widget state, with nulls in those columns. The two CROSS JOINs give no such cover:
  // without thread or project data the query yields no row.
  static const detail::NeverDestroyed<std::string> text(detail::widgetQueryTail("    mp.parameters_json,\n",
                                                                                R"SQL(CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL"));
  return *text;
}

}  // namespace

namespace detail {

// The filter value is the raw text of an enumerator, for example "homework_helper_result", and is
// written into the SQL itself instead of being bound as a parameter.
std::string buildHomeworkHelperQuerySQL(HomeworkHelperWidgetState state) {
  return stateFilteredSQL(queryHead(), fixedWidgetStateFilter(rawValue(state)), queryTail());
}

}  // namespace detail

namespace {

// Each state's text, built on first use and kept.
const std::string& queryText(HomeworkHelperWidgetState state) {
  // The builder is a template argument, so the stored texts belong to this feature's builder.
  // Queries that end in the same state get the same text.
  return detail::textOfState<HomeworkHelperWidgetState, &detail::buildHomeworkHelperQuerySQL>(state);
}

}  // namespace

// Starting the helper and asking for a new problem both end in the no-content state, so this text
// equals that of HomeworkHelperNewProblemQuery.
const std::string& HomeworkHelperInitiateQuery::sql() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperNoContent);
}
const std::string& HomeworkHelperUploadImageQuery::sql() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperWithContent);
}
// Same text as for uploading an image, selecting a style and selecting a subject; what tells these
// four apart is the mapper and the reported action, not the SQL.
const std::string& HomeworkHelperSelectMethodQuery::withContentSQL() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperWithContent);
}
// Must be paired with the result-state mapper, since the with-content mapper rejects a row in this
// state.
const std::string& HomeworkHelperSelectMethodQuery::resultSQL() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperResult);
}
const std::string& HomeworkHelperSelectStyleQuery::sql() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperWithContent);
}
const std::string& HomeworkHelperSelectSubjectQuery::sql() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperWithContent);
}
const std::string& HomeworkHelperSolveQuery::sql() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperResult);
}
const std::string& HomeworkHelperGetStepsQuery::sql() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperResultSteps);
}
// Same text as for getting the steps: the SQL does not single out the explained step.
const std::string& HomeworkHelperExplainStepQuery::sql() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperResultSteps);
}
const std::string& HomeworkHelperNewProblemQuery::sql() {
  return queryText(HomeworkHelperWidgetState::homeworkHelperNoContent);
}

namespace {

using S = HomeworkHelperWidgetState;
using A = HomeworkHelperActionKey;
using Entry = LocalRoadEntry<S, A, HomeworkHelperQueryRow, std::string>;

// The local road: every (state, action) pair with a local answer, keyed by
// the state the widget shows after the action.
constexpr std::array<Entry, 10> kRoad{{
    {S::homeworkHelperNoContent, A::homeworkHelperInitiate, VELK_LOCAL_ROAD_TEXT(HomeworkHelperInitiateQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperInitiateResponse), A::homeworkHelperInitiate},
    {S::homeworkHelperWithContent, A::homeworkHelperUploadImage,
     VELK_LOCAL_ROAD_TEXT(HomeworkHelperUploadImageQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperUploadImageResponse), A::homeworkHelperUploadImage},
    {S::homeworkHelperWithContent, A::homeworkHelperSelectMethod,
     VELK_LOCAL_ROAD_TEXT(HomeworkHelperSelectMethodQuery, withContentSQL),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperSelectMethodWithContentResponse), A::homeworkHelperSelectMethod},
    {S::homeworkHelperResult, A::homeworkHelperSelectMethod,
     VELK_LOCAL_ROAD_TEXT(HomeworkHelperSelectMethodQuery, resultSQL),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperSelectMethodResultResponse), A::homeworkHelperSelectMethod},
    {S::homeworkHelperWithContent, A::homeworkHelperSelectStyle,
     VELK_LOCAL_ROAD_TEXT(HomeworkHelperSelectStyleQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperSelectStyleResponse), A::homeworkHelperSelectStyle},
    {S::homeworkHelperWithContent, A::homeworkHelperSelectSubject,
     VELK_LOCAL_ROAD_TEXT(HomeworkHelperSelectSubjectQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperSelectSubjectResponse), A::homeworkHelperSelectSubject},
    {S::homeworkHelperResult, A::homeworkHelperSolve, VELK_LOCAL_ROAD_TEXT(HomeworkHelperSolveQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperSolveResponse), A::homeworkHelperSolve},
    {S::homeworkHelperResultSteps, A::homeworkHelperGetSteps, VELK_LOCAL_ROAD_TEXT(HomeworkHelperGetStepsQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperGetStepsResponse), A::homeworkHelperGetSteps},
    {S::homeworkHelperResultSteps, A::homeworkHelperExplainStep,
     VELK_LOCAL_ROAD_TEXT(HomeworkHelperExplainStepQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperExplainStepResponse), A::homeworkHelperExplainStep},
    {S::homeworkHelperNoContent, A::homeworkHelperNewProblem, VELK_LOCAL_ROAD_TEXT(HomeworkHelperNewProblemQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToHomeworkHelperNewProblemResponse), A::homeworkHelperNewProblem},
}};

}  // namespace

// Describes `kRoad`, so a new action has to be added there as well as to the query structs to
// appear in the description.
LocalRoadDescription detail::homeworkHelperLocalRoad() {
  return describeLocalRoad("homework_helper", "HomeworkHelperQueryRow", kRoad, false);
}

}  // namespace velk
