/*
 * Gives the action sets of the three widget states their JSON keys. The preview state's core
 * actions and the result state's follow-up actions are the same three ways to begin a transcript,
 * so they share one template and one field list; the recording and result core sets are plain
 * records.
 */
#include <velk/features/transcribe/transcribe_vocabulary.hpp>

namespace velk {

// Tag only keeps the two uses apart as types. An action added to this list becomes required in
// both the preview and the result state.
template <class Tag>
static const auto& newTranscriptActionFields() {
  using R = TranscribeNewTranscriptActions<Tag>;
  using namespace keys;
  static const auto fields = std::make_tuple(required("transcribe_start_recording", &R::transcribeStartRecording),
                                             required("transcribe_upload_url", &R::transcribeUploadUrl),
                                             required("transcribe_upload_file", &R::transcribeUploadFile));
  return fields;
}

template <class Tag>
void velkDecode(const Decoder& d, TranscribeNewTranscriptActions<Tag>& out) {
  detail::decodeRecord(d, out, newTranscriptActionFields<Tag>());
}
template <class Tag>
void velkEncode(Encoder& e, const TranscribeNewTranscriptActions<Tag>& value) {
  detail::encodeRecord(e, value, newTranscriptActionFields<Tag>());
}

// The template bodies are visible only in this file, so these four lines supply the code that
// other files link to. A further use of the template under a new tag needs its own pair.
template void velkDecode(const Decoder& d, TranscribePreviewNoContentCoreActions& out);
template void velkEncode(Encoder& e, const TranscribePreviewNoContentCoreActions& value);
template void velkDecode(const Decoder& d, TranscribeResultFollowUpActions& out);
template void velkEncode(Encoder& e, const TranscribeResultFollowUpActions& value);

// All five are required whether or not the recording is paused: a set with pause but without
// resume fails to decode. Take-note and bookmark recur in the result set below under the same
// keys.
VELK_RECORD(TranscribeRecordingCoreActions,
            required("transcribe_stop_recording", &TranscribeRecordingCoreActions::transcribeStopRecording),
            required("transcribe_pause_recording", &TranscribeRecordingCoreActions::transcribePauseRecording),
            required("transcribe_resume_recording", &TranscribeRecordingCoreActions::transcribeResumeRecording),
            required("transcribe_take_note", &TranscribeRecordingCoreActions::transcribeTakeNote),
            required("transcribe_bookmark", &TranscribeRecordingCoreActions::transcribeBookmark))

VELK_RECORD(TranscribeResultCoreActions,
            required("transcribe_take_note", &TranscribeResultCoreActions::transcribeTakeNote),
            required("transcribe_bookmark", &TranscribeResultCoreActions::transcribeBookmark),
            required("transcribe_edit_summary", &TranscribeResultCoreActions::transcribeEditSummary),
            required("transcribe_export_text", &TranscribeResultCoreActions::transcribeExportText))

}  // namespace velk
