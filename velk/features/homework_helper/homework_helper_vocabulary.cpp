/*
 * Binds the members of each homework helper action set to the JSON keys they are read from and
 * written under. The four core sets list their keys in place, all of them required. The two
 * follow-up sets are distinct types of one shape, so both take their keys from a single template.
 * The key texts repeat those of the action-key enum table and nothing here ties the two together,
 * so a renamed key has to change in both.
 */
#include <velk/features/homework_helper/homework_helper_vocabulary.hpp>

namespace velk {

VELK_RECORD(HomeworkHelperNoContentCoreActions,
            required("homework_helper_upload_image", &HomeworkHelperNoContentCoreActions::homeworkHelperUploadImage))

VELK_RECORD(HomeworkHelperWithContentCoreActions,
            required("homework_helper_select_method",
                     &HomeworkHelperWithContentCoreActions::homeworkHelperSelectMethod),
            required("homework_helper_select_style", &HomeworkHelperWithContentCoreActions::homeworkHelperSelectStyle),
            required("homework_helper_select_subject",
                     &HomeworkHelperWithContentCoreActions::homeworkHelperSelectSubject),
            required("homework_helper_solve", &HomeworkHelperWithContentCoreActions::homeworkHelperSolve))

VELK_RECORD(HomeworkHelperResultCoreActions,
            required("homework_helper_get_steps", &HomeworkHelperResultCoreActions::homeworkHelperGetSteps))

VELK_RECORD(HomeworkHelperResultStepsCoreActions,
            required("homework_helper_get_steps", &HomeworkHelperResultStepsCoreActions::homeworkHelperGetSteps),
            required("homework_helper_explain_step", &HomeworkHelperResultStepsCoreActions::homeworkHelperExplainStep))

namespace {

template <class R>
const auto& followUpFields() {
  using namespace keys;
  // Built on the first call for a given R and kept until the program ends, so the returned
  // reference stays valid. Each R has its own tuple.
  static const auto fields = std::make_tuple(optional("homework_helper_select_method", &R::homeworkHelperSelectMethod),
                                             required("homework_helper_new_problem", &R::homeworkHelperNewProblem));
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(HomeworkHelperResultFollowUpActions, followUpFields<HomeworkHelperResultFollowUpActions>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperResultStepsFollowUpActions,
                        followUpFields<HomeworkHelperResultStepsFollowUpActions>())

}  // namespace velk
