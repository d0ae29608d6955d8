#pragma once

// The requests of the writer keyboard's endpoints. Each has one factory,
// make(), which fixes the action key (the feature key in the onboarding
// request) and, where the action starts from one state only, the widget
// state. Decoding keeps whatever action key it reads, but a request that
// acts on an existing widget accepts only the states of its nested
// ValidWidgetState: any other "widget_state" is dataCorrupted.
//
//   request                               keys, in reading and writing order
//   WriterKeyboardInitiateRequest         feature_action_key, thread_id, project_id
//   WriterKeyboardLoadSettingsRequest     feature_action_key, widget_state, thread_id, message_id, project_id
//   WriterKeyboardSettingUpdateRequest    parameters, then the five above
//   WriterKeyboardTextRegenerateRequest   parameters, then the five above
//   WriterKeyboardOnboardingRequest       feature_key, parameters (optional, never written as null)

#include <optional>
#include <string>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_request_parameters.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_vocabulary.hpp>

namespace velk {

// Opens the compose widget; it names no widget state and no message.
struct WriterKeyboardInitiateRequest {
  WriterKeyboardActionKey featureActionKey = WriterKeyboardActionKey::writerKeyboardInitiate;
  std::string threadId;
  std::string projectId;

  static WriterKeyboardInitiateRequest make(std::string threadId, std::string projectId) {
    return WriterKeyboardInitiateRequest{.featureActionKey = WriterKeyboardActionKey::writerKeyboardInitiate,
                                         .threadId = std::move(threadId),
                                         .projectId = std::move(projectId)};
  }
};
VELK_CODABLE(WriterKeyboardInitiateRequest);

// Sent from the onboarding or the settings widget.
struct WriterKeyboardLoadSettingsRequest {
  enum class ValidWidgetState { writerKeyboardOnboarding, writerKeyboardSettings };

  WriterKeyboardActionKey featureActionKey = WriterKeyboardActionKey::writerKeyboardLoadSettings;
  ValidWidgetState widgetState = ValidWidgetState::writerKeyboardOnboarding;
  std::string threadId;
  std::string messageId;
  std::string projectId;

  static WriterKeyboardLoadSettingsRequest make(ValidWidgetState widgetState, std::string threadId,
                                                std::string messageId, std::string projectId) {
    return WriterKeyboardLoadSettingsRequest{.featureActionKey = WriterKeyboardActionKey::writerKeyboardLoadSettings,
                                             .widgetState = widgetState,
                                             .threadId = std::move(threadId),
                                             .messageId = std::move(messageId),
                                             .projectId = std::move(projectId)};
  }
};
constexpr auto velkEnumTable(WriterKeyboardLoadSettingsRequest::ValidWidgetState) {
  using enum WriterKeyboardLoadSettingsRequest::ValidWidgetState;
  return makeEnumTable<WriterKeyboardLoadSettingsRequest::ValidWidgetState>(
      "ValidWidgetState",
      {{writerKeyboardOnboarding, "writer_keyboard_onboarding"}, {writerKeyboardSettings, "writer_keyboard_settings"}});
}
VELK_CODABLE(WriterKeyboardLoadSettingsRequest);

namespace detail {
enum class WriterKeyboardSettingsOnlyState { writerKeyboardSettings };
constexpr auto velkEnumTable(WriterKeyboardSettingsOnlyState) {
  return makeEnumTable<WriterKeyboardSettingsOnlyState>(
      "ValidWidgetState", {{WriterKeyboardSettingsOnlyState::writerKeyboardSettings, "writer_keyboard_settings"}});
}
enum class WriterKeyboardComposeOnlyState { writerKeyboardCompose };
constexpr auto velkEnumTable(WriterKeyboardComposeOnlyState) {
  return makeEnumTable<WriterKeyboardComposeOnlyState>(
      "ValidWidgetState", {{WriterKeyboardComposeOnlyState::writerKeyboardCompose, "writer_keyboard_compose"}});
}
}  // namespace detail

// A request on a widget in its one starting state, with the user's
// parameters. The setting-update and text-regenerate requests share this
// shape; the state enumeration has that one case.
template <class State, class Parameters, WriterKeyboardActionKey FixedAction, State FixedState>
struct WriterKeyboardParametersRequest {
  using ValidWidgetState = State;

  WriterKeyboardActionKey featureActionKey = FixedAction;
  ValidWidgetState widgetState = FixedState;
  std::string threadId;
  std::string messageId;
  std::string projectId;
  Parameters parameters;

  static WriterKeyboardParametersRequest make(std::string threadId, std::string messageId, std::string projectId,
                                              Parameters parameters) {
    return WriterKeyboardParametersRequest{.featureActionKey = FixedAction,
                                           .widgetState = FixedState,
                                           .threadId = std::move(threadId),
                                           .messageId = std::move(messageId),
                                           .projectId = std::move(projectId),
                                           .parameters = std::move(parameters)};
  }
};
template <class State, class Parameters, WriterKeyboardActionKey FixedAction, State FixedState>
void velkDecode(const Decoder& d, WriterKeyboardParametersRequest<State, Parameters, FixedAction, FixedState>& out);
template <class State, class Parameters, WriterKeyboardActionKey FixedAction, State FixedState>
void velkEncode(Encoder& e, const WriterKeyboardParametersRequest<State, Parameters, FixedAction, FixedState>& value);

using WriterKeyboardSettingUpdateRequest =
    WriterKeyboardParametersRequest<detail::WriterKeyboardSettingsOnlyState,
                                    WriterKeyboardSettingUpdateRequestParameters,
                                    WriterKeyboardActionKey::writerKeyboardSettingUpdate,
                                    detail::WriterKeyboardSettingsOnlyState::writerKeyboardSettings>;
using WriterKeyboardTextRegenerateRequest =
    WriterKeyboardParametersRequest<detail::WriterKeyboardComposeOnlyState,
                                    WriterKeyboardTextRegenerateRequestParameters,
                                    WriterKeyboardActionKey::writerKeyboardTextRegenerate,
                                    detail::WriterKeyboardComposeOnlyState::writerKeyboardCompose>;

// Asks for the onboarding assets; it carries only the feature key and,
// when present, the parameters.
struct WriterKeyboardOnboardingRequest {
  enum class ValidFeatureKey { writerKeyboard };

  ValidFeatureKey featureKey = ValidFeatureKey::writerKeyboard;
  std::optional<WriterKeyboardOnboardingRequestParameters> parameters;

  static WriterKeyboardOnboardingRequest make(std::optional<WriterKeyboardOnboardingRequestParameters> parameters) {
    return WriterKeyboardOnboardingRequest{.featureKey = ValidFeatureKey::writerKeyboard,
                                           .parameters = std::move(parameters)};
  }
};
constexpr auto velkEnumTable(WriterKeyboardOnboardingRequest::ValidFeatureKey) {
  return makeEnumTable<WriterKeyboardOnboardingRequest::ValidFeatureKey>(
      "ValidFeatureKey", {{WriterKeyboardOnboardingRequest::ValidFeatureKey::writerKeyboard, "writer_keyboard"}});
}
VELK_CODABLE(WriterKeyboardOnboardingRequest);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::WriterKeyboardLoadSettingsRequest::ValidWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::WriterKeyboardOnboardingRequest::ValidFeatureKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::detail::WriterKeyboardSettingsOnlyState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::detail::WriterKeyboardComposeOnlyState);
