/*
 * Gives the homework helper requests their JSON field lists. Requests on an existing widget share
 * five leading fields from one template; a second layer either appends "parameters" or leaves the
 * list as it is. The initiate request stands apart, because it has no widget, thread or message to
 * name yet.
 */
#include <velk/features/homework_helper/homework_helper_requests.hpp>

namespace velk {

// Each record holds the chosen value itself, not a descriptor of the input.
VELK_RECORD(HomeworkHelperUploadImageRequestParameters,
            required("image_file_id", &HomeworkHelperUploadImageRequestParameters::imageFileId))
VELK_RECORD(HomeworkHelperSelectMethodRequestParameters,
            required("selected_method", &HomeworkHelperSelectMethodRequestParameters::selectedMethod))
VELK_RECORD(HomeworkHelperSelectStyleRequestParameters,
            required("selected_style", &HomeworkHelperSelectStyleRequestParameters::selectedStyle))
VELK_RECORD(HomeworkHelperSelectSubjectRequestParameters,
            required("selected_subject", &HomeworkHelperSelectSubjectRequestParameters::selectedSubject))
VELK_RECORD(HomeworkHelperExplainStepRequestParameters,
            required("step_index", &HomeworkHelperExplainStepRequestParameters::stepIndex))

namespace {

// Returns by value, so that each caller below can extend the tuple or store it as its own static.
template <class R>
auto widgetRequestFields() {
  using namespace keys;
  return std::make_tuple(required("feature_key", &R::featureKey), required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                         required("message_id", &R::messageId));
}

// For requests with a Parameters member; R without one does not compile here.
template <class R>
const auto& parametersRequestFields() {
  using namespace keys;
  // tuple_cat puts "parameters" after the five shared fields. The static is built once per request
  // type and outlives the returned reference.
  static const auto fields =
      std::tuple_cat(widgetRequestFields<R>(), std::make_tuple(required("parameters", &R::parameters)));
  return fields;
}

// For actions without input: the shared fields alone.
template <class R>
const auto& plainRequestFields() {
  static const auto fields = widgetRequestFields<R>();
  return fields;
}

}  // namespace

// The helper must fit the request's shape: solve, get steps and new problem have no parameters
// member and so take the plain list.
VELK_RECORD_WITH_FIELDS(HomeworkHelperUploadImageRequest, parametersRequestFields<HomeworkHelperUploadImageRequest>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSelectMethodRequest, parametersRequestFields<HomeworkHelperSelectMethodRequest>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSelectStyleRequest, parametersRequestFields<HomeworkHelperSelectStyleRequest>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSelectSubjectRequest,
                        parametersRequestFields<HomeworkHelperSelectSubjectRequest>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperExplainStepRequest, parametersRequestFields<HomeworkHelperExplainStepRequest>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperSolveRequest, plainRequestFields<HomeworkHelperSolveRequest>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperGetStepsRequest, plainRequestFields<HomeworkHelperGetStepsRequest>())
VELK_RECORD_WITH_FIELDS(HomeworkHelperNewProblemRequest, plainRequestFields<HomeworkHelperNewProblemRequest>())

VELK_RECORD(HomeworkHelperInitiateRequest, required("feature_key", &HomeworkHelperInitiateRequest::featureKey),
            optional("selected_subject", &HomeworkHelperInitiateRequest::selectedSubject))

}  // namespace velk
