#pragma once

// The vocabulary of the homework helper widget: its four states, its nine
// action keys, and the action sets it carries in each state, keyed by
// action key.
//
//   state                           core                                   follow-up
//   "homework_helper_no_content"    HomeworkHelperNoContentCoreActions     EmptyCodable
//   "homework_helper_with_content"  HomeworkHelperWithContentCoreActions   EmptyCodable
//   "homework_helper_result"        HomeworkHelperResultCoreActions        HomeworkHelperResultFollowUpActions
//   "homework_helper_result_steps"  HomeworkHelperResultStepsCoreActions   HomeworkHelperResultStepsFollowUpActions
//
// The action sets have no equality.

#include <optional>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/homework_helper/homework_helper_options.hpp>

namespace velk {

enum class HomeworkHelperWidgetState {
  homeworkHelperNoContent,
  homeworkHelperWithContent,
  homeworkHelperResult,
  homeworkHelperResultSteps,
};
constexpr auto velkEnumTable(HomeworkHelperWidgetState) {
  using enum HomeworkHelperWidgetState;
  return makeEnumTable<HomeworkHelperWidgetState>("HomeworkHelperWidgetState",
                                                  {{homeworkHelperNoContent, "homework_helper_no_content"},
                                                   {homeworkHelperWithContent, "homework_helper_with_content"},
                                                   {homeworkHelperResult, "homework_helper_result"},
                                                   {homeworkHelperResultSteps, "homework_helper_result_steps"}});
}

// The action-key texts, for the host: no record has a field of this type;
// the action sets, the requests and the stored widget actions carry the
// same texts.
enum class HomeworkHelperActionKey {
  homeworkHelperInitiate,
  homeworkHelperUploadImage,
  homeworkHelperSelectMethod,
  homeworkHelperSelectStyle,
  homeworkHelperSelectSubject,
  homeworkHelperSolve,
  homeworkHelperGetSteps,
  homeworkHelperExplainStep,
  homeworkHelperNewProblem,
};
constexpr auto velkEnumTable(HomeworkHelperActionKey) {
  using enum HomeworkHelperActionKey;
  return makeEnumTable<HomeworkHelperActionKey>("HomeworkHelperActionKey",
                                                {{homeworkHelperInitiate, "homework_helper_initiate"},
                                                 {homeworkHelperUploadImage, "homework_helper_upload_image"},
                                                 {homeworkHelperSelectMethod, "homework_helper_select_method"},
                                                 {homeworkHelperSelectStyle, "homework_helper_select_style"},
                                                 {homeworkHelperSelectSubject, "homework_helper_select_subject"},
                                                 {homeworkHelperSolve, "homework_helper_solve"},
                                                 {homeworkHelperGetSteps, "homework_helper_get_steps"},
                                                 {homeworkHelperExplainStep, "homework_helper_explain_step"},
                                                 {homeworkHelperNewProblem, "homework_helper_new_problem"}});
}

// Every member of a set is required unless noted: a stored action list that
// lacks one fails the whole set. Keys of other states' actions are ignored.
struct HomeworkHelperNoContentCoreActions {
  Action<HomeworkHelperUploadImageParameters> homeworkHelperUploadImage;
};
VELK_CODABLE(HomeworkHelperNoContentCoreActions);

struct HomeworkHelperWithContentCoreActions {
  Action<HomeworkHelperSelectMethodParameters> homeworkHelperSelectMethod;
  Action<HomeworkHelperSelectStyleParameters> homeworkHelperSelectStyle;
  Action<HomeworkHelperSelectSubjectParameters> homeworkHelperSelectSubject;
  Action<EmptyCodable> homeworkHelperSolve;
};
VELK_CODABLE(HomeworkHelperWithContentCoreActions);

struct HomeworkHelperResultCoreActions {
  Action<EmptyCodable> homeworkHelperGetSteps;
};
VELK_CODABLE(HomeworkHelperResultCoreActions);

struct HomeworkHelperResultStepsCoreActions {
  Action<EmptyCodable> homeworkHelperGetSteps;
  Action<HomeworkHelperExplainStepParameters> homeworkHelperExplainStep;
};
VELK_CODABLE(HomeworkHelperResultStepsCoreActions);

namespace detail {
struct HomeworkHelperResultFollowUpActionsTag;
struct HomeworkHelperResultStepsFollowUpActionsTag;
}  // namespace detail

// The follow-up actions of both result states, one shape under two names.
// Select method is optional: absent when its key is missing or null, and
// then not written (never as null).
template <class Tag>
struct HomeworkHelperFollowUpActions {
  std::optional<Action<HomeworkHelperSelectMethodParameters>> homeworkHelperSelectMethod;
  Action<EmptyCodable> homeworkHelperNewProblem;
};

using HomeworkHelperResultFollowUpActions =
    HomeworkHelperFollowUpActions<detail::HomeworkHelperResultFollowUpActionsTag>;
using HomeworkHelperResultStepsFollowUpActions =
    HomeworkHelperFollowUpActions<detail::HomeworkHelperResultStepsFollowUpActionsTag>;
VELK_CODABLE(HomeworkHelperResultFollowUpActions);
VELK_CODABLE(HomeworkHelperResultStepsFollowUpActions);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::HomeworkHelperWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::HomeworkHelperActionKey);
