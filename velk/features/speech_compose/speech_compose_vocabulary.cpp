/*
 * Ties each member of the six action sets to the key it is read from and written under. A widget's
 * actions reach the typed sets through these records: buildSpeechComposeTypedWidget writes the
 * assembled actions as widget JSON and decodes that as the sets the caller asked for. Whether a
 * row suits a set is therefore settled here, by which entries are required. The order of the
 * entries repeats the declaration order in the header and should be kept in step with it.
 */
#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

namespace velk {

// The keys are literals of their own, not taken from the enum table of SpeechComposeActionKey, so
// a changed action key has to be changed in both places: "writer_update_text" stands in the table
// and in both preview sets. A new member needs an entry here as well as its declaration. Making it
// required turns away rows that lack it: a row with five of the six actions of this first set
// fails to decode, whereas an extra action in the row does no harm.
VELK_RECORD(SpeechComposePreviewNoContentCoreActions,
            required("writer_update_text", &SpeechComposePreviewNoContentCoreActions::writerUpdateText),
            required("writer_upload_file", &SpeechComposePreviewNoContentCoreActions::writerUploadFile),
            required("writer_upload_url", &SpeechComposePreviewNoContentCoreActions::writerUploadUrl),
            required("writer_generate_text", &SpeechComposePreviewNoContentCoreActions::writerGenerateText),
            required("writer_generate_reply", &SpeechComposePreviewNoContentCoreActions::writerGenerateReply),
            required("writer_proofread", &SpeechComposePreviewNoContentCoreActions::writerProofread))

VELK_RECORD(SpeechComposePreviewWithContentCoreActions,
            required("writer_update_text", &SpeechComposePreviewWithContentCoreActions::writerUpdateText),
            required("writer_rewrite", &SpeechComposePreviewWithContentCoreActions::writerRewrite),
            required("writer_rewrite_all", &SpeechComposePreviewWithContentCoreActions::writerRewriteAll),
            required("writer_update_tone", &SpeechComposePreviewWithContentCoreActions::writerUpdateTone),
            required("writer_update_tone_all", &SpeechComposePreviewWithContentCoreActions::writerUpdateToneAll),
            required("writer_update_structure", &SpeechComposePreviewWithContentCoreActions::writerUpdateStructure),
            required("writer_update_structure_all",
                     &SpeechComposePreviewWithContentCoreActions::writerUpdateStructureAll),
            required("writer_apply_suggestion", &SpeechComposePreviewWithContentCoreActions::writerApplySuggestion),
            required("writer_apply_all_suggestions",
                     &SpeechComposePreviewWithContentCoreActions::writerApplyAllSuggestions),
            required("writer_update_model", &SpeechComposePreviewWithContentCoreActions::writerUpdateModel),
            required("speech_compose_listen", &SpeechComposePreviewWithContentCoreActions::speechComposeListen),
            required("speech_exit_edit_mode", &SpeechComposePreviewWithContentCoreActions::speechExitEditMode))

VELK_RECORD(SpeechComposeResultCoreActions,
            required("speech_player_update", &SpeechComposeResultCoreActions::speechPlayerUpdate),
            required("speech_update_voice", &SpeechComposeResultCoreActions::speechUpdateVoice),
            required("writer_export_text", &SpeechComposeResultCoreActions::writerExportText),
            required("speech_get_voice_filter_values", &SpeechComposeResultCoreActions::speechGetVoiceFilterValues))

VELK_RECORD(SpeechComposeResultListenFollowUpActions,
            required("speech_export_audio", &SpeechComposeResultListenFollowUpActions::speechExportAudio),
            required("writer_edit_text", &SpeechComposeResultListenFollowUpActions::writerEditText))

VELK_RECORD(SpeechComposeResultExitEditFollowUpActions,
            required("speech_export_audio", &SpeechComposeResultExitEditFollowUpActions::speechExportAudio),
            required("writer_edit_text", &SpeechComposeResultExitEditFollowUpActions::writerEditText),
            required("writer_create_new_text", &SpeechComposeResultExitEditFollowUpActions::writerCreateNewText))

VELK_RECORD(SpeechComposeResultFollowUpActions,
            required("speech_export_audio", &SpeechComposeResultFollowUpActions::speechExportAudio),
            required("writer_edit_text", &SpeechComposeResultFollowUpActions::writerEditText),
            optional("writer_create_new_text", &SpeechComposeResultFollowUpActions::writerCreateNewText))

}  // namespace velk
