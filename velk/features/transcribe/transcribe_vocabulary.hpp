#pragma once

// The vocabulary of the transcribe widget: its four states, its eleven
// action keys, and the action sets it carries in each state, keyed by the
// actions' raw values.
//
//   state                            core                                   follow-up
//   "transcribe_preview_no_content"  TranscribePreviewNoContentCoreActions  EmptyCodable
//   "transcribe_recording"           TranscribeRecordingCoreActions         EmptyCodable
//   "transcribe_transcribing"        none                                   none
//   "transcribe_result"              TranscribeResultCoreActions            TranscribeResultFollowUpActions

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/transcribe/transcribe_options.hpp>

namespace velk {

enum class TranscribeWidgetState { previewNoContent, recording, transcribing, result };
constexpr auto velkEnumTable(TranscribeWidgetState) {
  using enum TranscribeWidgetState;
  return makeEnumTable<TranscribeWidgetState>("TranscribeWidgetState",
                                              {{previewNoContent, "transcribe_preview_no_content"},
                                               {recording, "transcribe_recording"},
                                               {transcribing, "transcribe_transcribing"},
                                               {result, "transcribe_result"}});
}

enum class TranscribeActionKey {
  transcribeInitiate,
  transcribeStartRecording,
  transcribeUploadUrl,
  transcribeUploadFile,
  transcribePauseRecording,
  transcribeResumeRecording,
  transcribeStopRecording,
  transcribeTakeNote,
  transcribeBookmark,
  transcribeEditSummary,
  transcribeExportText,
};
constexpr auto velkEnumTable(TranscribeActionKey) {
  using enum TranscribeActionKey;
  return makeEnumTable<TranscribeActionKey>("TranscribeActionKey",
                                            {{transcribeInitiate, "transcribe_initiate"},
                                             {transcribeStartRecording, "transcribe_start_recording"},
                                             {transcribeUploadUrl, "transcribe_upload_url"},
                                             {transcribeUploadFile, "transcribe_upload_file"},
                                             {transcribePauseRecording, "transcribe_pause_recording"},
                                             {transcribeResumeRecording, "transcribe_resume_recording"},
                                             {transcribeStopRecording, "transcribe_stop_recording"},
                                             {transcribeTakeNote, "transcribe_take_note"},
                                             {transcribeBookmark, "transcribe_bookmark"},
                                             {transcribeEditSummary, "transcribe_edit_summary"},
                                             {transcribeExportText, "transcribe_export_text"}});
}

// Every member of an action set is required: a stored action list that
// lacks one fails the whole set. Keys of other sets, and
// "transcribe_initiate", are ignored.

namespace detail {
struct TranscribePreviewNoContentCoreActionsTag;
struct TranscribeResultFollowUpActionsTag;
}  // namespace detail

// The three ways to a new transcript: record, hand over a link, hand over a
// file. The preview state's core set and the result state's follow-up set
// have this shape, each as a type of its own.
template <class Tag>
struct TranscribeNewTranscriptActions {
  Action<EmptyCodable> transcribeStartRecording;
  Action<TranscribeUploadUrlParameters> transcribeUploadUrl;
  Action<TranscribeUploadFileParameters> transcribeUploadFile;
  bool operator==(const TranscribeNewTranscriptActions&) const = default;
};
template <class Tag>
void velkDecode(const Decoder& d, TranscribeNewTranscriptActions<Tag>& out);
template <class Tag>
void velkEncode(Encoder& e, const TranscribeNewTranscriptActions<Tag>& value);

using TranscribePreviewNoContentCoreActions =
    TranscribeNewTranscriptActions<detail::TranscribePreviewNoContentCoreActionsTag>;
using TranscribeResultFollowUpActions = TranscribeNewTranscriptActions<detail::TranscribeResultFollowUpActionsTag>;

// Stop comes first, then pause and resume.
struct TranscribeRecordingCoreActions {
  Action<EmptyCodable> transcribeStopRecording;
  Action<EmptyCodable> transcribePauseRecording;
  Action<EmptyCodable> transcribeResumeRecording;
  Action<TranscribeTakeNoteParameters> transcribeTakeNote;
  Action<TranscribeBookmarkParameters> transcribeBookmark;
  bool operator==(const TranscribeRecordingCoreActions&) const = default;
};
VELK_CODABLE(TranscribeRecordingCoreActions);

struct TranscribeResultCoreActions {
  Action<TranscribeTakeNoteParameters> transcribeTakeNote;
  Action<TranscribeBookmarkParameters> transcribeBookmark;
  Action<TranscribeEditSummaryParameters> transcribeEditSummary;
  Action<TranscribeExportTextParameters> transcribeExportText;
  bool operator==(const TranscribeResultCoreActions&) const = default;
};
VELK_CODABLE(TranscribeResultCoreActions);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::TranscribeWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::TranscribeActionKey);
