#pragma once

// The ten homework helper mappers: each turns one HomeworkHelperQueryRow,
// decoded from the result of its action's SQL text (see
// homework_helper_local_queries.hpp for the pairs), into the response the
// back end would send for the action, or throws HomeworkHelperMapperError
// (state, image id, widget key, core actions, in this order) or the JSON
// reader's DecodingError (an action set or a descriptor that does not
// decode). None requires follow-up actions: the widget's follow-up set is
// whatever the row's widget actions hold, absent when they hold none.

#include <velk/features/homework_helper/homework_helper_constants.hpp>
#include <velk/features/homework_helper/homework_helper_query_row.hpp>
#include <velk/features/homework_helper/homework_helper_responses.hpp>

namespace velk {

// Row state "homework_helper_no_content"; no image id needed.
HomeworkHelperInitiateResponse mapToHomeworkHelperInitiateResponse(const HomeworkHelperQueryRow& row);
HomeworkHelperNewProblemResponse mapToHomeworkHelperNewProblemResponse(const HomeworkHelperQueryRow& row);

// Row state "homework_helper_with_content"; an image id is required.
HomeworkHelperUploadImageResponse mapToHomeworkHelperUploadImageResponse(const HomeworkHelperQueryRow& row);
// Select method taken as a core action; its errors name it
// "select_method (core mode)".
HomeworkHelperSelectMethodWithContentResponse mapToHomeworkHelperSelectMethodWithContentResponse(
    const HomeworkHelperQueryRow& row);
HomeworkHelperSelectStyleResponse mapToHomeworkHelperSelectStyleResponse(const HomeworkHelperQueryRow& row);
HomeworkHelperSelectSubjectResponse mapToHomeworkHelperSelectSubjectResponse(const HomeworkHelperQueryRow& row);

// Row state "homework_helper_result"; an image id is required, and the
// solution comes from the stored "solution_json".
// Select method taken as a follow-up action; its errors name it
// "select_method (follow-up mode)".
HomeworkHelperSelectMethodResultResponse mapToHomeworkHelperSelectMethodResultResponse(
    const HomeworkHelperQueryRow& row);
HomeworkHelperSolveResponse mapToHomeworkHelperSolveResponse(const HomeworkHelperQueryRow& row);

// Row state "homework_helper_result_steps"; an image id is required, and the
// solution comes with the stored "solution_steps". The two differ only in
// the performed action key.
HomeworkHelperGetStepsResponse mapToHomeworkHelperGetStepsResponse(const HomeworkHelperQueryRow& row);
HomeworkHelperExplainStepResponse mapToHomeworkHelperExplainStepResponse(const HomeworkHelperQueryRow& row);

namespace detail {
// The mapper families the local road table names: each is the mapper of its
// name, answering for the action key it is given.
HomeworkHelperInitiateResponse mapToHomeworkHelperInitiateResponse(const HomeworkHelperQueryRow& row,
                                                                   HomeworkHelperActionKey reports);
HomeworkHelperNewProblemResponse mapToHomeworkHelperNewProblemResponse(const HomeworkHelperQueryRow& row,
                                                                       HomeworkHelperActionKey reports);
HomeworkHelperUploadImageResponse mapToHomeworkHelperUploadImageResponse(const HomeworkHelperQueryRow& row,
                                                                         HomeworkHelperActionKey reports);
HomeworkHelperSelectMethodWithContentResponse mapToHomeworkHelperSelectMethodWithContentResponse(
    const HomeworkHelperQueryRow& row, HomeworkHelperActionKey reports);
HomeworkHelperSelectStyleResponse mapToHomeworkHelperSelectStyleResponse(const HomeworkHelperQueryRow& row,
                                                                         HomeworkHelperActionKey reports);
HomeworkHelperSelectSubjectResponse mapToHomeworkHelperSelectSubjectResponse(const HomeworkHelperQueryRow& row,
                                                                             HomeworkHelperActionKey reports);
HomeworkHelperSelectMethodResultResponse mapToHomeworkHelperSelectMethodResultResponse(
    const HomeworkHelperQueryRow& row, HomeworkHelperActionKey reports);
HomeworkHelperSolveResponse mapToHomeworkHelperSolveResponse(const HomeworkHelperQueryRow& row,
                                                             HomeworkHelperActionKey reports);
HomeworkHelperGetStepsResponse mapToHomeworkHelperGetStepsResponse(const HomeworkHelperQueryRow& row,
                                                                   HomeworkHelperActionKey reports);
HomeworkHelperExplainStepResponse mapToHomeworkHelperExplainStepResponse(const HomeworkHelperQueryRow& row,
                                                                         HomeworkHelperActionKey reports);
}  // namespace detail

}  // namespace velk
