/*
 * Gives the ten homework helper responses their codecs. All take one field list template, which
 * works because they are instances of one class template with the same three members.
 */
#include <velk/features/homework_helper/homework_helper_responses.hpp>

namespace velk {

namespace {

// R carries the content and widget types, so the same keys decode into different types for each
// response.
template <class R>
const auto& responseFields() {
  // Held in a static because the function returns a reference.
  static const auto fields = detail::actionPerformedFirstFields<R>();
  return fields;
}

}  // namespace

// Responses of one group differ only by tag but are distinct types, so each needs its own line
// here.
VELK_RECORD_WITH_FIELDS(HomeworkHelperInitiateResponse, responseFields<HomeworkHelperInitiateResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperNewProblemResponse, responseFields<HomeworkHelperNewProblemResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperUploadImageResponse, responseFields<HomeworkHelperUploadImageResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSelectStyleResponse, responseFields<HomeworkHelperSelectStyleResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSelectSubjectResponse, responseFields<HomeworkHelperSelectSubjectResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSelectMethodWithContentResponse,
                        responseFields<HomeworkHelperSelectMethodWithContentResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSelectMethodResultResponse,
                        responseFields<HomeworkHelperSelectMethodResultResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSolveResponse, responseFields<HomeworkHelperSolveResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperGetStepsResponse, responseFields<HomeworkHelperGetStepsResponse>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperExplainStepResponse, responseFields<HomeworkHelperExplainStepResponse>())

}  // namespace velk
