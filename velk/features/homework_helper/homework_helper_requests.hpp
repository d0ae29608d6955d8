#pragma once

// The requests of the homework helper endpoints. Each has one factory,
// `make`, which fixes "feature_key" ("homework_helper"), the action key and,
// where the action is offered in one state only, the widget state; the
// caller passes the state to select method, get steps and new problem.
// Decoding keeps whatever feature and action texts come in. Every key is
// required, except the initiate request's "selected_subject". The records
// have no equality.

#include <cstdint>
#include <optional>
#include <string>

#include <velk/core/record.hpp>
#include <velk/features/homework_helper/homework_helper_constants.hpp>
#include <velk/features/homework_helper/homework_helper_content.hpp>
#include <velk/features/homework_helper/homework_helper_vocabulary.hpp>

namespace velk {

// The user's choices, each written as an object under "parameters".
struct HomeworkHelperUploadImageRequestParameters {
  std::string imageFileId;
};
VELK_CODABLE(HomeworkHelperUploadImageRequestParameters);

// Any text, the empty one included.
struct HomeworkHelperSelectMethodRequestParameters {
  std::string selectedMethod;
};
VELK_CODABLE(HomeworkHelperSelectMethodRequestParameters);

struct HomeworkHelperSelectStyleRequestParameters {
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
};
VELK_CODABLE(HomeworkHelperSelectStyleRequestParameters);

struct HomeworkHelperSelectSubjectRequestParameters {
  HomeworkHelperSelectedSubject selectedSubject = HomeworkHelperSelectedSubject::auto_;
};
VELK_CODABLE(HomeworkHelperSelectSubjectRequestParameters);

// Any 64-bit integer; nothing checks it against the solution's steps.
struct HomeworkHelperExplainStepRequestParameters {
  std::int64_t stepIndex = 0;
};
VELK_CODABLE(HomeworkHelperExplainStepRequestParameters);

namespace detail {

// The state an action's request always carries, where the action is offered
// in one state only.
constexpr std::optional<HomeworkHelperWidgetState> homeworkHelperFixedRequestState(HomeworkHelperActionKey key) {
  using enum HomeworkHelperActionKey;
  switch (key) {
    case homeworkHelperUploadImage: return HomeworkHelperWidgetState::homeworkHelperNoContent;
    case homeworkHelperSelectStyle:
    case homeworkHelperSelectSubject:
    case homeworkHelperSolve: return HomeworkHelperWidgetState::homeworkHelperWithContent;
    case homeworkHelperExplainStep: return HomeworkHelperWidgetState::homeworkHelperResultSteps;
    default: return std::nullopt;
  }
}

template <HomeworkHelperActionKey A>
concept HomeworkHelperFixedState = homeworkHelperFixedRequestState(A)
.has_value();

}  // namespace detail

// A request on an existing widget that carries the user's choice. One shape
// for the five actions with parameters, told apart by the action key.
template <HomeworkHelperActionKey A, class Parameters>
struct HomeworkHelperParametersRequest {
  std::string featureKey;
  std::string featureActionKey;
  HomeworkHelperWidgetState widgetState = HomeworkHelperWidgetState::homeworkHelperNoContent;
  std::string threadId;
  std::string messageId;
  Parameters parameters;

  static HomeworkHelperParametersRequest make(std::string threadId, std::string messageId,
                                              Parameters parameters) requires detail::HomeworkHelperFixedState<A> {
    return {std::string(HomeworkHelperConstants::featureKey),
            std::string(rawValue(A)),
            *detail::homeworkHelperFixedRequestState(A),
            std::move(threadId),
            std::move(messageId),
            std::move(parameters)};
  }
  static HomeworkHelperParametersRequest make(HomeworkHelperWidgetState widgetState, std::string threadId,
                                              std::string messageId,
                                              Parameters parameters) requires(!detail::HomeworkHelperFixedState<A>) {
    return {std::string(HomeworkHelperConstants::featureKey),
            std::string(rawValue(A)),
            widgetState,
            std::move(threadId),
            std::move(messageId),
            std::move(parameters)};
  }
};

// A request on an existing widget for an action without input. A body that
// carries "parameters" decodes; the key is dropped.
template <HomeworkHelperActionKey A>
struct HomeworkHelperPlainRequest {
  std::string featureKey;
  std::string featureActionKey;
  HomeworkHelperWidgetState widgetState = HomeworkHelperWidgetState::homeworkHelperNoContent;
  std::string threadId;
  std::string messageId;

  static HomeworkHelperPlainRequest make(std::string threadId,
                                         std::string messageId) requires detail::HomeworkHelperFixedState<A> {
    return {std::string(HomeworkHelperConstants::featureKey), std::string(rawValue(A)),
            *detail::homeworkHelperFixedRequestState(A), std::move(threadId), std::move(messageId)};
  }
  static HomeworkHelperPlainRequest make(HomeworkHelperWidgetState widgetState, std::string threadId,
                                         std::string messageId) requires(!detail::HomeworkHelperFixedState<A>) {
    return {std::string(HomeworkHelperConstants::featureKey), std::string(rawValue(A)), widgetState,
            std::move(threadId), std::move(messageId)};
  }
};

using HomeworkHelperUploadImageRequest =
    HomeworkHelperParametersRequest<HomeworkHelperActionKey::homeworkHelperUploadImage,
                                    HomeworkHelperUploadImageRequestParameters>;
using HomeworkHelperSelectMethodRequest =
    HomeworkHelperParametersRequest<HomeworkHelperActionKey::homeworkHelperSelectMethod,
                                    HomeworkHelperSelectMethodRequestParameters>;
using HomeworkHelperSelectStyleRequest =
    HomeworkHelperParametersRequest<HomeworkHelperActionKey::homeworkHelperSelectStyle,
                                    HomeworkHelperSelectStyleRequestParameters>;
using HomeworkHelperSelectSubjectRequest =
    HomeworkHelperParametersRequest<HomeworkHelperActionKey::homeworkHelperSelectSubject,
                                    HomeworkHelperSelectSubjectRequestParameters>;
using HomeworkHelperExplainStepRequest =
    HomeworkHelperParametersRequest<HomeworkHelperActionKey::homeworkHelperExplainStep,
                                    HomeworkHelperExplainStepRequestParameters>;
using HomeworkHelperSolveRequest = HomeworkHelperPlainRequest<HomeworkHelperActionKey::homeworkHelperSolve>;
using HomeworkHelperGetStepsRequest = HomeworkHelperPlainRequest<HomeworkHelperActionKey::homeworkHelperGetSteps>;
using HomeworkHelperNewProblemRequest = HomeworkHelperPlainRequest<HomeworkHelperActionKey::homeworkHelperNewProblem>;

VELK_CODABLE(HomeworkHelperUploadImageRequest);
VELK_CODABLE(HomeworkHelperSelectMethodRequest);
VELK_CODABLE(HomeworkHelperSelectStyleRequest);
VELK_CODABLE(HomeworkHelperSelectSubjectRequest);
VELK_CODABLE(HomeworkHelperExplainStepRequest);
VELK_CODABLE(HomeworkHelperSolveRequest);
VELK_CODABLE(HomeworkHelperGetStepsRequest);
VELK_CODABLE(HomeworkHelperNewProblemRequest);

// Opens a new homework helper conversation: the feature key and, when set,
// the subject, and nothing else.
struct HomeworkHelperInitiateRequest {
  std::string featureKey;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;

  static HomeworkHelperInitiateRequest make(std::optional<HomeworkHelperSelectedSubject> selectedSubject) {
    return {std::string(HomeworkHelperConstants::featureKey), selectedSubject};
  }
};
VELK_CODABLE(HomeworkHelperInitiateRequest);

}  // namespace velk
