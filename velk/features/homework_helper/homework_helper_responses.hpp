#pragma once

// The answers of the homework helper endpoints. Each has the JSON shape of
// ActionResponse ("action_performed", "project", "widgets", all required) and
// is a record of its own; its type fixes the content and the action sets it
// reads, whatever a widget's key or "state" says. The ten share one class
// template, told apart by a tag; they fall into four groups of one shape:
//
//   initiate, new problem                                      no-content state
//   upload image, select style, select subject,
//     select method from the with-content state                with-content state
//   select method as a follow-up, solve                        result state
//   get steps, explain step                                    result-steps state
//
// The records have no equality.

#include <map>
#include <string>

#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/homework_helper/homework_helper_content.hpp>
#include <velk/features/homework_helper/homework_helper_vocabulary.hpp>

namespace velk {

namespace detail {
struct HomeworkHelperInitiateResponseTag;
struct HomeworkHelperNewProblemResponseTag;
struct HomeworkHelperUploadImageResponseTag;
struct HomeworkHelperSelectStyleResponseTag;
struct HomeworkHelperSelectSubjectResponseTag;
struct HomeworkHelperSelectMethodWithContentResponseTag;
struct HomeworkHelperSelectMethodResultResponseTag;
struct HomeworkHelperSolveResponseTag;
struct HomeworkHelperGetStepsResponseTag;
struct HomeworkHelperExplainStepResponseTag;
}  // namespace detail

template <class Tag, class ContentT, class Core, class FollowUp>
struct HomeworkHelperActionResponse {
  using Content = ContentT;
  using WidgetType = Widget<Core, FollowUp>;
  ActionPerformed actionPerformed;
  Project<ContentT> project;
  std::map<std::string, WidgetType> widgets;
};

template <class Tag>
using HomeworkHelperNoContentResponse =
    HomeworkHelperActionResponse<Tag, HomeworkHelperInitiateContent, HomeworkHelperNoContentCoreActions, EmptyCodable>;
template <class Tag>
using HomeworkHelperWithContentResponse =
    HomeworkHelperActionResponse<Tag, HomeworkHelperWithContentContent, HomeworkHelperWithContentCoreActions,
                                 EmptyCodable>;
template <class Tag>
using HomeworkHelperResultResponse =
    HomeworkHelperActionResponse<Tag, HomeworkHelperResultContent, HomeworkHelperResultCoreActions,
                                 HomeworkHelperResultFollowUpActions>;
template <class Tag>
using HomeworkHelperResultStepsResponse =
    HomeworkHelperActionResponse<Tag, HomeworkHelperResultStepsContent, HomeworkHelperResultStepsCoreActions,
                                 HomeworkHelperResultStepsFollowUpActions>;

using HomeworkHelperInitiateResponse = HomeworkHelperNoContentResponse<detail::HomeworkHelperInitiateResponseTag>;
using HomeworkHelperNewProblemResponse = HomeworkHelperNoContentResponse<detail::HomeworkHelperNewProblemResponseTag>;
using HomeworkHelperUploadImageResponse =
    HomeworkHelperWithContentResponse<detail::HomeworkHelperUploadImageResponseTag>;
using HomeworkHelperSelectStyleResponse =
    HomeworkHelperWithContentResponse<detail::HomeworkHelperSelectStyleResponseTag>;
using HomeworkHelperSelectSubjectResponse =
    HomeworkHelperWithContentResponse<detail::HomeworkHelperSelectSubjectResponseTag>;
using HomeworkHelperSelectMethodWithContentResponse =
    HomeworkHelperWithContentResponse<detail::HomeworkHelperSelectMethodWithContentResponseTag>;
using HomeworkHelperSelectMethodResultResponse =
    HomeworkHelperResultResponse<detail::HomeworkHelperSelectMethodResultResponseTag>;
using HomeworkHelperSolveResponse = HomeworkHelperResultResponse<detail::HomeworkHelperSolveResponseTag>;
using HomeworkHelperGetStepsResponse = HomeworkHelperResultStepsResponse<detail::HomeworkHelperGetStepsResponseTag>;
using HomeworkHelperExplainStepResponse =
    HomeworkHelperResultStepsResponse<detail::HomeworkHelperExplainStepResponseTag>;

VELK_CODABLE(HomeworkHelperInitiateResponse);
VELK_CODABLE(HomeworkHelperNewProblemResponse);
VELK_CODABLE(HomeworkHelperUploadImageResponse);
VELK_CODABLE(HomeworkHelperSelectStyleResponse);
VELK_CODABLE(HomeworkHelperSelectSubjectResponse);
VELK_CODABLE(HomeworkHelperSelectMethodWithContentResponse);
VELK_CODABLE(HomeworkHelperSelectMethodResultResponse);
VELK_CODABLE(HomeworkHelperSolveResponse);
VELK_CODABLE(HomeworkHelperGetStepsResponse);
VELK_CODABLE(HomeworkHelperExplainStepResponse);

}  // namespace velk
