/*
 * Ties the JSON keys of the input descriptors to their struct members. The option, choice, text
 * and number descriptors come first, and the five parameter records at the end each hold one of
 * them under a single required key. The text and number inputs share one field list, built by a
 * template.
 */
#include <velk/features/homework_helper/homework_helper_options.hpp>

namespace velk {

// "value" is required here but optional in the choice below: an option without a value fails to
// decode, while a choice with nothing picked yet still decodes.
VELK_RECORD(HomeworkHelperArrayItem, required("key", &HomeworkHelperArrayItem::key),
            required("type", &HomeworkHelperArrayItem::type), required("value", &HomeworkHelperArrayItem::value),
            required("display_name", &HomeworkHelperArrayItem::displayName),
            required("required", &HomeworkHelperArrayItem::required))

VELK_RECORD(HomeworkHelperArrayParam, required("key", &HomeworkHelperArrayParam::key),
            required("type", &HomeworkHelperArrayParam::type),
            required("display_name", &HomeworkHelperArrayParam::displayName),
            required("required", &HomeworkHelperArrayParam::required),
            optional("value", &HomeworkHelperArrayParam::value), required("values", &HomeworkHelperArrayParam::values))

namespace {

// The text and the number input differ only in the type of "value".
template <class P>
const auto& inputParamFields() {
  using namespace keys;
  // The static keeps the tuple alive after the return, since callers get a reference to it.
  // &P::value takes its type from P, an optional string or an optional 64-bit integer, so one list
  // serves both.
  static const auto fields =
      std::make_tuple(required("key", &P::key), required("type", &P::type), optional("value", &P::value),
                      required("display_name", &P::displayName), required("required", &P::required));
  return fields;
}

}  // namespace

// Each record instantiates its own tuple.
VELK_RECORD_WITH_FIELDS(HomeworkHelperStringParam, inputParamFields<HomeworkHelperStringParam>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperNumberParam, inputParamFields<HomeworkHelperNumberParam>())

VELK_RECORD(HomeworkHelperUploadImageParameters,
            required("image_file_id", &HomeworkHelperUploadImageParameters::imageFileId))
VELK_RECORD(HomeworkHelperSelectMethodParameters,
            required("selected_method", &HomeworkHelperSelectMethodParameters::selectedMethod))
VELK_RECORD(HomeworkHelperSelectStyleParameters,
            required("selected_style", &HomeworkHelperSelectStyleParameters::selectedStyle))
VELK_RECORD(HomeworkHelperSelectSubjectParameters,
            required("selected_subject", &HomeworkHelperSelectSubjectParameters::selectedSubject))
VELK_RECORD(HomeworkHelperExplainStepParameters,
            required("step_index", &HomeworkHelperExplainStepParameters::stepIndex))

}  // namespace velk
