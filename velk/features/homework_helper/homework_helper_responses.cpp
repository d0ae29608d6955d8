#include <velk/features/homework_helper/homework_helper_responses.hpp>

namespace velk {

namespace {

template <class R>
const auto& responseFields() {
  using namespace keys;
  static const auto fields = std::make_tuple(required("action_performed", &R::actionPerformed),
                                             required("project", &R::project), required("widgets", &R::widgets));
  return fields;
}

}  // namespace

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
