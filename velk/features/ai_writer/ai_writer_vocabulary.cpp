#include <velk/features/ai_writer/ai_writer_vocabulary.hpp>

namespace velk {

VELK_RECORD(AiWriterPreviewNoContentCoreActions,
            required("writer_update_text", &AiWriterPreviewNoContentCoreActions::updateText),
            required("writer_upload_file", &AiWriterPreviewNoContentCoreActions::uploadFile),
            required("writer_upload_url", &AiWriterPreviewNoContentCoreActions::uploadUrl),
            required("writer_generate_text", &AiWriterPreviewNoContentCoreActions::generateText),
            required("writer_generate_reply", &AiWriterPreviewNoContentCoreActions::generateReply),
            required("writer_proofread", &AiWriterPreviewNoContentCoreActions::proofread))

VELK_RECORD(AiWriterPreviewContentCoreActions,
            required("writer_update_text", &AiWriterPreviewContentCoreActions::updateText),
            required("writer_rewrite", &AiWriterPreviewContentCoreActions::rewrite),
            required("writer_update_tone", &AiWriterPreviewContentCoreActions::updateTone),
            required("writer_update_structure", &AiWriterPreviewContentCoreActions::updateStructure),
            required("writer_update_model", &AiWriterPreviewContentCoreActions::updateModel),
            required("writer_rewrite_all", &AiWriterPreviewContentCoreActions::rewriteAll),
            required("writer_update_tone_all", &AiWriterPreviewContentCoreActions::updateToneAll),
            required("writer_update_structure_all", &AiWriterPreviewContentCoreActions::updateStructureAll),
            required("writer_apply_suggestion", &AiWriterPreviewContentCoreActions::applySuggestion),
            required("writer_apply_all_suggestions", &AiWriterPreviewContentCoreActions::applyAllSuggestions),
            required("writer_exit_edit_mode", &AiWriterPreviewContentCoreActions::exitEditMode))

VELK_RECORD(AiWriterResultCoreActions, required("writer_export_text", &AiWriterResultCoreActions::exportText))

VELK_RECORD(AiWriterResultFollowUpActions, required("writer_edit_text", &AiWriterResultFollowUpActions::editText),
            required("writer_create_new_text", &AiWriterResultFollowUpActions::createNewText))

}  // namespace velk
