/*
 * Reads and writes the writer's request records. The codecs work from static field tuples made of
 * four shared head members, with "parameters" in front for the requests that carry them. Two pairs
 * of function templates cover the generic request types, and the explicit instantiations at the
 * end make them usable from other sources. UpdateTextRequest and RewriteAllRequest have codecs of
 * their own.
 */
#include <velk/features/ai_writer/ai_writer_requests.hpp>

namespace velk {

namespace {

// The four members every request has, in key order.
template <class R>
auto headFields() {
  using namespace keys;
  // The member pointers are taken through R, so each request type gets its own tuple.
  return std::make_tuple(required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                         required("message_id", &R::messageId));
}

// "parameters" first, then the four members.
template <class R>
const auto& parametersFirstFields() {
  // Built once per request type, on the first call, and then shared by decoding and encoding,
  // which keeps both in the same key order.
  static const auto fields =
      std::tuple_cat(std::make_tuple(keys::required("parameters", &R::parameters)), headFields<R>());
  return fields;
}

template <class R>
const auto& plainFields() {
  static const auto fields = headFields<R>();
  return fields;
}

}  // namespace

// K, S and P are deduced from the request type, so one definition serves all actions with
// parameters.
template <AiWriterActionKey K, AiWriterWidgetState S, class P>
void velkDecode(const Decoder& d, AiWriterParametersRequest<K, S, P>& out) {
  detail::decodeRecord(d, out, parametersFirstFields<AiWriterParametersRequest<K, S, P>>());
}
template <AiWriterActionKey K, AiWriterWidgetState S, class P>
void velkEncode(Encoder& e, const AiWriterParametersRequest<K, S, P>& value) {
  detail::encodeRecord(e, value, parametersFirstFields<AiWriterParametersRequest<K, S, P>>());
}

template <AiWriterActionKey K, AiWriterWidgetState S>
void velkDecode(const Decoder& d, AiWriterPlainRequest<K, S>& out) {
  detail::decodeRecord(d, out, plainFields<AiWriterPlainRequest<K, S>>());
}
template <AiWriterActionKey K, AiWriterWidgetState S>
void velkEncode(Encoder& e, const AiWriterPlainRequest<K, S>& value) {
  detail::encodeRecord(e, value, plainFields<AiWriterPlainRequest<K, S>>());
}

// Uses the same tuple as the templates but through the macro, so this type needs no instantiation
// below.
VELK_RECORD_WITH_FIELDS(UpdateTextRequest, parametersFirstFields<UpdateTextRequest>())

// Read with "parameters" first like every request, written with it last.
void velkDecode(const Decoder& d, RewriteAllRequest& out) {
  // The optional entry lets a request without "parameters" decode.
  static const auto fields = std::tuple_cat(
      std::make_tuple(keys::optional("parameters", &RewriteAllRequest::parameters)), headFields<RewriteAllRequest>());
  detail::decodeRecord(d, out, fields);
}
void velkEncode(Encoder& e, const RewriteAllRequest& value) {
  // Needs a second tuple because the order differs from reading: "feature_action_key",
  // "widget_state", "thread_id", "message_id", then "parameters".
  static const auto fields = std::tuple_cat(
      headFields<RewriteAllRequest>(), std::make_tuple(keys::optional("parameters", &RewriteAllRequest::parameters)));
  detail::encodeRecord(e, value, fields);
}

// The template bodies are visible only in this source, so a new request type made from them needs
// a line below, or its users will not link. Each Type matches one of the two template pairs above.
#define VELK_AI_WRITER_INSTANTIATE(Type)                 \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

VELK_AI_WRITER_INSTANTIATE(UploadFileRequest);
VELK_AI_WRITER_INSTANTIATE(UploadUrlRequest);
VELK_AI_WRITER_INSTANTIATE(GenerateTextRequest);
VELK_AI_WRITER_INSTANTIATE(GenerateReplyRequest);
VELK_AI_WRITER_INSTANTIATE(ProofreadRequest);
VELK_AI_WRITER_INSTANTIATE(RewriteRequest);
VELK_AI_WRITER_INSTANTIATE(UpdateToneRequest);
VELK_AI_WRITER_INSTANTIATE(UpdateToneAllRequest);
VELK_AI_WRITER_INSTANTIATE(UpdateStructureRequest);
VELK_AI_WRITER_INSTANTIATE(UpdateStructureAllRequest);
VELK_AI_WRITER_INSTANTIATE(UpdateModelRequest);
VELK_AI_WRITER_INSTANTIATE(ApplySuggestionRequest);
VELK_AI_WRITER_INSTANTIATE(ExportTextRequest);
VELK_AI_WRITER_INSTANTIATE(ApplyAllSuggestionsRequest);
VELK_AI_WRITER_INSTANTIATE(ExitEditModeRequest);
VELK_AI_WRITER_INSTANTIATE(EditTextRequest);
VELK_AI_WRITER_INSTANTIATE(CreateNewTextRequest);

#undef VELK_AI_WRITER_INSTANTIATE

}  // namespace velk
