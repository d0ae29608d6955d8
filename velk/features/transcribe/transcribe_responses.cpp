/*
 * Holds the single codec behind the transcribe responses: one field tuple per response type, used
 * for both decoding and encoding, so the two directions agree on the keys. Explicit instantiations
 * at the end make it available to other source files.
 */
#include <velk/features/transcribe/transcribe_responses.hpp>

namespace velk {

template <class Tag, class Content, class Core, class FollowUp>
static const auto& responseFields() {
  using R = TranscribeActionResponse<Tag, Content, Core, FollowUp>;
  using namespace keys;
  // This tuple, not the order of the struct's members, sets the order of the keys: the struct
  // declares actionPerformed first, but it stands last here. All three are required, so a body
  // that lacks one does not decode.
  static const auto fields = std::make_tuple(required("project", &R::project), required("widgets", &R::widgets),
                                             required("action_performed", &R::actionPerformed));
  return fields;
}

template <class Tag, class Content, class Core, class FollowUp>
void velkDecode(const Decoder& d, TranscribeActionResponse<Tag, Content, Core, FollowUp>& out) {
  detail::decodeRecord(d, out, responseFields<Tag, Content, Core, FollowUp>());
}
template <class Tag, class Content, class Core, class FollowUp>
void velkEncode(Encoder& e, const TranscribeActionResponse<Tag, Content, Core, FollowUp>& value) {
  detail::encodeRecord(e, value, responseFields<Tag, Content, Core, FollowUp>());
}

// Every response alias in the header needs a line below; without it, code elsewhere that encodes
// or decodes the type compiles but does not link.
#define VELK_TRANSCRIBE_INSTANTIATE(Type)                \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

VELK_TRANSCRIBE_INSTANTIATE(TranscribeInitiateResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeStartRecordingResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribePauseRecordingResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeResumeRecordingResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeTakeNoteRecordingResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeBookmarkRecordingResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeStopRecordingResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeTakeNoteResultResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeBookmarkResultResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeEditSummaryResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeExportTextResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeUploadFileResultResponse);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeUploadUrlResultResponse);

#undef VELK_TRANSCRIBE_INSTANTIATE

}  // namespace velk
