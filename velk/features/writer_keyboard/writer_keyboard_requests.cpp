/*
 * Defines the JSON form of the writer keyboard's requests. The initiate, load-settings and
 * onboarding requests are plain records with their own field lists. The setting-update and
 * text-regenerate requests are instances of one template, so they share a field list and a decode
 * and encode pair, which is instantiated at the end for those two types.
 */
#include <velk/features/writer_keyboard/writer_keyboard_requests.hpp>

#include <velk/core/record.hpp>

namespace velk {

VELK_RECORD(WriterKeyboardInitiateRequest,
            required("feature_action_key", &WriterKeyboardInitiateRequest::featureActionKey),
            required("thread_id", &WriterKeyboardInitiateRequest::threadId),
            required("project_id", &WriterKeyboardInitiateRequest::projectId))

VELK_RECORD(WriterKeyboardLoadSettingsRequest,
            required("feature_action_key", &WriterKeyboardLoadSettingsRequest::featureActionKey),
            required("widget_state", &WriterKeyboardLoadSettingsRequest::widgetState),
            required("thread_id", &WriterKeyboardLoadSettingsRequest::threadId),
            required("message_id", &WriterKeyboardLoadSettingsRequest::messageId),
            required("project_id", &WriterKeyboardLoadSettingsRequest::projectId))

VELK_RECORD(WriterKeyboardOnboardingRequest, required("feature_key", &WriterKeyboardOnboardingRequest::featureKey),
            optional("parameters", &WriterKeyboardOnboardingRequest::parameters))

template <class State, class Parameters, WriterKeyboardActionKey FixedAction, State FixedState>
static const auto& parametersRequestFields() {
  using R = WriterKeyboardParametersRequest<State, Parameters, FixedAction, FixedState>;
  using namespace keys;
  // Built on the first call for each instantiation and then reused, so the reference returned
  // stays valid. The order here, not that of the struct's members, sets the order of the keys:
  // "parameters" comes first although the struct declares it last.
  static const auto fields =
      std::make_tuple(required("parameters", &R::parameters), required("feature_action_key", &R::featureActionKey),
                      required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                      required("message_id", &R::messageId), required("project_id", &R::projectId));
  return fields;
}

// Reading and writing use the same field list, so a key added there takes effect in both
// directions.
template <class State, class Parameters, WriterKeyboardActionKey FixedAction, State FixedState>
void velkDecode(const Decoder& d, WriterKeyboardParametersRequest<State, Parameters, FixedAction, FixedState>& out) {
  detail::decodeRecord(d, out, parametersRequestFields<State, Parameters, FixedAction, FixedState>());
}
template <class State, class Parameters, WriterKeyboardActionKey FixedAction, State FixedState>
void velkEncode(Encoder& e, const WriterKeyboardParametersRequest<State, Parameters, FixedAction, FixedState>& value) {
  detail::encodeRecord(e, value, parametersRequestFields<State, Parameters, FixedAction, FixedState>());
}

// The header only declares these templates, so other source files link against the instantiations
// made here. Another request type built on the template needs its own pair of lines, or its use
// elsewhere fails to link.
template void velkDecode(const Decoder& d, WriterKeyboardSettingUpdateRequest& out);
template void velkEncode(Encoder& e, const WriterKeyboardSettingUpdateRequest& value);
template void velkDecode(const Decoder& d, WriterKeyboardTextRegenerateRequest& out);
template void velkEncode(Encoder& e, const WriterKeyboardTextRegenerateRequest& value);

}  // namespace velk
