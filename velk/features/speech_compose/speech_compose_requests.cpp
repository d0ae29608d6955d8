/*
 * Reads and writes the speech compose request types as keyed records, by way of one field list per
 * type. velkDecode and velkEncode of a templated request fetch the same static list, so keys and
 * order cannot drift apart between reading and writing. SpeechComposePlainRequest lists
 * "parameters" as optional, the other two request templates as required. The header only declares
 * these function templates, so the instantiations at the end supply the code that other sources
 * link against; a templated request type left out of them would compile for its users and then
 * fail to link.
 */
#include <velk/features/speech_compose/speech_compose_requests.hpp>

namespace velk {

namespace {

// "parameters" (with the presence rule given), then the four members every
// request has, in key order.
template <class R, class Parameters>
auto requestFields(Parameters parameters) {
  using namespace keys;
  // The tuple order is the key order, so "parameters" has to stay the first element. Callers name
  // R explicitly, because it appears in the member pointers and not in the argument list, where it
  // could be deduced.
  return std::make_tuple(parameters, required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                         required("message_id", &R::messageId));
}

template <class R>
const auto& requiredParametersFields() {
  // Built on the first call for each R and shared by decoding and encoding after that; the
  // returned reference stays valid because the tuple is static.
  static const auto fields = requestFields<R>(keys::required("parameters", &R::parameters));
  return fields;
}

template <class R>
const auto& optionalParametersFields() {
  // The optional rule goes with the std::optional member: a listen request from make("t1", "m1")
  // holds std::nullopt, so four keys are written and "parameters" is not one of them.
  static const auto fields = requestFields<R>(keys::optional("parameters", &R::parameters));
  return fields;
}

}  // namespace

template <SpeechComposeActionKey K, SpeechComposeWidgetState S, class P>
void velkDecode(const Decoder& d, SpeechComposeParametersRequest<K, S, P>& out) {
  detail::decodeRecord(d, out, requiredParametersFields<SpeechComposeParametersRequest<K, S, P>>());
}
template <SpeechComposeActionKey K, SpeechComposeWidgetState S, class P>
void velkEncode(Encoder& e, const SpeechComposeParametersRequest<K, S, P>& value) {
  detail::encodeRecord(e, value, requiredParametersFields<SpeechComposeParametersRequest<K, S, P>>());
}

template <SpeechComposeActionKey K, class P>
void velkDecode(const Decoder& d, SpeechComposeStatefulRequest<K, P>& out) {
  detail::decodeRecord(d, out, requiredParametersFields<SpeechComposeStatefulRequest<K, P>>());
}
template <SpeechComposeActionKey K, class P>
void velkEncode(Encoder& e, const SpeechComposeStatefulRequest<K, P>& value) {
  detail::encodeRecord(e, value, requiredParametersFields<SpeechComposeStatefulRequest<K, P>>());
}

template <SpeechComposeActionKey K, SpeechComposeWidgetState S>
void velkDecode(const Decoder& d, SpeechComposePlainRequest<K, S>& out) {
  detail::decodeRecord(d, out, optionalParametersFields<SpeechComposePlainRequest<K, S>>());
}
template <SpeechComposeActionKey K, SpeechComposeWidgetState S>
void velkEncode(Encoder& e, const SpeechComposePlainRequest<K, S>& value) {
  detail::encodeRecord(e, value, optionalParametersFields<SpeechComposePlainRequest<K, S>>());
}

// This request is no template, so the record definition is enough and the type needs no line in
// the instantiation list below.
VELK_RECORD(SpeechInitiateComposeRequest,
            required("feature_action_key", &SpeechInitiateComposeRequest::featureActionKey),
            required("feature_key", &SpeechInitiateComposeRequest::featureKey))

#define VELK_SPEECH_COMPOSE_INSTANTIATE(Type)            \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

VELK_SPEECH_COMPOSE_INSTANTIATE(SpeechComposeListenRequest);
// Deduction from the alias picks the template: this one is a SpeechComposePlainRequest and gets
// the optional list, while SpeechExportAudioRequest below gets the required one.
VELK_SPEECH_COMPOSE_INSTANTIATE(SpeechExitEditModeRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(SpeechExportAudioRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(SpeechGetVoiceFilterValuesRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(SpeechPlayerUpdateRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(SpeechUpdateVoiceRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterUpdateTextRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterUploadFileRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterUploadUrlRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterGenerateTextRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterGenerateReplyRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterProofreadRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterRewriteRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterRewriteAllRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterUpdateToneRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterUpdateToneAllRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterUpdateStructureRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterUpdateStructureAllRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterUpdateModelRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterApplySuggestionRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterApplyAllSuggestionsRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterExportTextRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterEditTextRequest);
VELK_SPEECH_COMPOSE_INSTANTIATE(WriterCreateNewTextRequest);

#undef VELK_SPEECH_COMPOSE_INSTANTIATE

}  // namespace velk
