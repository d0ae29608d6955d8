// The homework helper's local road: arbitrary row objects through the row
// record and every mapper.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/homework_helper/homework_helper_mappers.hpp>

namespace {

bool checkHomeworkHelperRoad(std::string_view input) {
  using namespace velk;
  return fuzz::checkRoad<HomeworkHelperQueryRow, HomeworkHelperMapperError>(
      input, mapToHomeworkHelperInitiateResponse, mapToHomeworkHelperNewProblemResponse,
      mapToHomeworkHelperUploadImageResponse, mapToHomeworkHelperSelectMethodWithContentResponse,
      mapToHomeworkHelperSelectStyleResponse, mapToHomeworkHelperSelectSubjectResponse,
      mapToHomeworkHelperSelectMethodResultResponse, mapToHomeworkHelperSolveResponse,
      mapToHomeworkHelperGetStepsResponse, mapToHomeworkHelperExplainStepResponse);
}

}  // namespace

VELK_FUZZ_TARGET(checkHomeworkHelperRoad)
