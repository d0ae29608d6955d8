#include <velk/features/homework_helper/homework_helper_mappers.hpp>

#include <string_view>
#include <utility>

#include <velk/features/homework_helper/homework_helper_builders.hpp>

namespace velk {

namespace {

using Key = HomeworkHelperActionKey;
using State = HomeworkHelperWidgetState;

// The text that stands for select method in its errors, by mode.
constexpr std::string_view kSelectMethodCoreLabel = "select_method (core mode)";
constexpr std::string_view kSelectMethodFollowUpLabel = "select_method (follow-up mode)";

template <class Response>
Response noContentResponse(const HomeworkHelperQueryRow& row, Key action) {
  detail::checkHomeworkHelperState(row, State::homeworkHelperNoContent);
  HomeworkHelperMappedData mapped = buildHomeworkHelperMappedData(row);
  return detail::finishHomeworkHelperResponse<Response>(row, mapped.widgetKey, rawValue(action), rawValue(action),
                                                        std::move(mapped.content));
}

template <class Response>
Response withContentResponse(const HomeworkHelperQueryRow& row, Key action, std::string_view label) {
  return detail::homeworkHelperImageStateResponse<Response>(row, State::homeworkHelperWithContent, rawValue(action),
                                                            label, [](detail::HomeworkHelperImageChoices& stored) {
                                                              return HomeworkHelperWithContentContent{
                                                                  .imageFileId = std::move(stored.imageFileId),
                                                                  .selectedMethod = std::move(stored.selectedMethod),
                                                                  .selectedStyle = stored.selectedStyle,
                                                                  .selectedSubject = stored.selectedSubject,
                                                              };
                                                            });
}

template <class Response>
Response resultResponse(const HomeworkHelperQueryRow& row, Key action, std::string_view label) {
  return detail::homeworkHelperImageStateResponse<Response>(
      row, State::homeworkHelperResult, rawValue(action), label, [](detail::HomeworkHelperImageChoices& stored) {
        return HomeworkHelperResultContent{
            .imageFileId = std::move(stored.imageFileId),
            .selectedMethod = std::move(stored.selectedMethod),
            .selectedStyle = stored.selectedStyle,
            .selectedSubject = stored.selectedSubject,
            .solution = detail::readHomeworkHelperSolution(stored.parameters),
        };
      });
}

template <class Response>
Response resultStepsResponse(const HomeworkHelperQueryRow& row, Key action) {
  HomeworkHelperResultStepsResponseComponents parts = buildResultStepsResponse(row, rawValue(action));
  return Response{
      .actionPerformed = std::move(parts.actionPerformed),
      .project = std::move(parts.project),
      .widgets = std::move(parts.widgets),
  };
}

}  // namespace

HomeworkHelperInitiateResponse mapToHomeworkHelperInitiateResponse(const HomeworkHelperQueryRow& row) {
  return noContentResponse<HomeworkHelperInitiateResponse>(row, Key::homeworkHelperInitiate);
}

HomeworkHelperNewProblemResponse mapToHomeworkHelperNewProblemResponse(const HomeworkHelperQueryRow& row) {
  return noContentResponse<HomeworkHelperNewProblemResponse>(row, Key::homeworkHelperNewProblem);
}

HomeworkHelperUploadImageResponse mapToHomeworkHelperUploadImageResponse(const HomeworkHelperQueryRow& row) {
  return withContentResponse<HomeworkHelperUploadImageResponse>(row, Key::homeworkHelperUploadImage,
                                                                rawValue(Key::homeworkHelperUploadImage));
}

HomeworkHelperSelectMethodWithContentResponse mapToHomeworkHelperSelectMethodWithContentResponse(
    const HomeworkHelperQueryRow& row) {
  return withContentResponse<HomeworkHelperSelectMethodWithContentResponse>(row, Key::homeworkHelperSelectMethod,
                                                                            kSelectMethodCoreLabel);
}

HomeworkHelperSelectStyleResponse mapToHomeworkHelperSelectStyleResponse(const HomeworkHelperQueryRow& row) {
  return withContentResponse<HomeworkHelperSelectStyleResponse>(row, Key::homeworkHelperSelectStyle,
                                                                rawValue(Key::homeworkHelperSelectStyle));
}

HomeworkHelperSelectSubjectResponse mapToHomeworkHelperSelectSubjectResponse(const HomeworkHelperQueryRow& row) {
  return withContentResponse<HomeworkHelperSelectSubjectResponse>(row, Key::homeworkHelperSelectSubject,
                                                                  rawValue(Key::homeworkHelperSelectSubject));
}

HomeworkHelperSelectMethodResultResponse mapToHomeworkHelperSelectMethodResultResponse(
    const HomeworkHelperQueryRow& row) {
  return resultResponse<HomeworkHelperSelectMethodResultResponse>(row, Key::homeworkHelperSelectMethod,
                                                                  kSelectMethodFollowUpLabel);
}

HomeworkHelperSolveResponse mapToHomeworkHelperSolveResponse(const HomeworkHelperQueryRow& row) {
  return resultResponse<HomeworkHelperSolveResponse>(row, Key::homeworkHelperSolve, rawValue(Key::homeworkHelperSolve));
}

HomeworkHelperGetStepsResponse mapToHomeworkHelperGetStepsResponse(const HomeworkHelperQueryRow& row) {
  return resultStepsResponse<HomeworkHelperGetStepsResponse>(row, Key::homeworkHelperGetSteps);
}

HomeworkHelperExplainStepResponse mapToHomeworkHelperExplainStepResponse(const HomeworkHelperQueryRow& row) {
  return resultStepsResponse<HomeworkHelperExplainStepResponse>(row, Key::homeworkHelperExplainStep);
}

}  // namespace velk
