/*
 * Binds the JSON keys of the homework helper records to their struct members, marking each as
 * required or optional. The content tables are built up in layers: the choice fields come first,
 * the image id is put before them, and the solution is added after them. Each layer is a template
 * over the record, so records with the same member names share one definition of their keys.
 */
#include <velk/features/homework_helper/homework_helper_content.hpp>

namespace velk {

namespace {

template <class R>
const auto& titledTextFields() {
  using namespace keys;
  // One static per `R`, so the returned reference stays valid and the tuple is built once for each
  // record.
  static const auto fields = std::make_tuple(required("title", &R::title), required("description", &R::description));
  return fields;
}

// The leading fields of every content; the later states add the image id
// before and the solution after them.
template <class R>
auto choiceFields() {
  using namespace keys;
  // Returned by value, since the callers either concatenate it into a larger tuple or store it
  // themselves.
  return std::make_tuple(required("selected_method", &R::selectedMethod), required("selected_style", &R::selectedStyle),
                         optional("selected_subject", &R::selectedSubject));
}

template <class R>
const auto& imageContentFields() {
  using namespace keys;
  static const auto fields =
      std::tuple_cat(std::make_tuple(required("image_file_id", &R::imageFileId)), choiceFields<R>());
  return fields;
}

template <class R>
const auto& solvedContentFields() {
  using namespace keys;
  // `&R::solution` takes the type declared in `R`, so this one table serves the solution with
  // steps and the one without.
  static const auto fields =
      std::tuple_cat(imageContentFields<R>(), std::make_tuple(required("solution", &R::solution)));
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(HomeworkHelperProblem, titledTextFields<HomeworkHelperProblem>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperAnswer, titledTextFields<HomeworkHelperAnswer>())

VELK_RECORD(HomeworkHelperStepExplanation, required("title", &HomeworkHelperStepExplanation::title),
            required("summary", &HomeworkHelperStepExplanation::summary))

VELK_RECORD(HomeworkHelperStep, required("step_index", &HomeworkHelperStep::stepIndex),
            required("title", &HomeworkHelperStep::title), required("summary", &HomeworkHelperStep::summary),
            optional("explanation", &HomeworkHelperStep::explanation))

VELK_RECORD(HomeworkHelperSolutionWithoutSteps, required("problem", &HomeworkHelperSolutionWithoutSteps::problem),
            required("answer", &HomeworkHelperSolutionWithoutSteps::answer))

VELK_RECORD(HomeworkHelperSolutionWithSteps, required("problem", &HomeworkHelperSolutionWithSteps::problem),
            required("answer", &HomeworkHelperSolutionWithSteps::answer),
            required("steps", &HomeworkHelperSolutionWithSteps::steps))

namespace {
// Gives the tuple from `choiceFields` a static home; this content is the one that shows neither
// image nor solution, so it needs no further layer.
const auto& initiateContentFields() {
  static const auto fields = choiceFields<HomeworkHelperInitiateContent>();
  return fields;
}
}  // namespace

// A key added to a shared layer reaches every record below that uses the layer, and each of those
// structs must then have the matching member.
VELK_RECORD_WITH_FIELDS(HomeworkHelperInitiateContent, initiateContentFields())
VELK_RECORD_WITH_FIELDS(HomeworkHelperWithContentContent, imageContentFields<HomeworkHelperWithContentContent>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperResultContent, solvedContentFields<HomeworkHelperResultContent>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperResultStepsContent, solvedContentFields<HomeworkHelperResultStepsContent>())

}  // namespace velk
