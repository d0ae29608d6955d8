/*
 * Ties the members of the four action sets to their JSON keys, so that a set can be read from and
 * written to an object keyed by action key. No key text is spelled out here: each entry takes it
 * with rawValue from the set's CodingKeys table in the header, so a string changed there changes
 * reading and writing together. The entries stand in the order in which the header declares the
 * members. Keep the two in step, since that order decides which missing action fails a set first.
 */
#include <velk/features/ai_writer/ai_writer_vocabulary.hpp>

namespace velk {

// Key::updateText, for example, gives "writer_update_text", so the object under that key fills
// updateText. An action added to a set needs a member, a CodingKeys case, a table row and an entry
// here; without the entry its key is ignored like a key of another set.
VELK_CODING_KEYS_RECORD(AiWriterPreviewNoContentCoreActions,
                        required(rawValue(Key::updateText), &AiWriterPreviewNoContentCoreActions::updateText),
                        required(rawValue(Key::uploadFile), &AiWriterPreviewNoContentCoreActions::uploadFile),
                        required(rawValue(Key::uploadUrl), &AiWriterPreviewNoContentCoreActions::uploadUrl),
                        required(rawValue(Key::generateText), &AiWriterPreviewNoContentCoreActions::generateText),
                        required(rawValue(Key::generateReply), &AiWriterPreviewNoContentCoreActions::generateReply),
                        required(rawValue(Key::proofread), &AiWriterPreviewNoContentCoreActions::proofread))

VELK_CODING_KEYS_RECORD(AiWriterPreviewContentCoreActions,
                        required(rawValue(Key::updateText), &AiWriterPreviewContentCoreActions::updateText),
                        required(rawValue(Key::rewrite), &AiWriterPreviewContentCoreActions::rewrite),
                        required(rawValue(Key::updateTone), &AiWriterPreviewContentCoreActions::updateTone),
                        required(rawValue(Key::updateStructure), &AiWriterPreviewContentCoreActions::updateStructure),
                        required(rawValue(Key::updateModel), &AiWriterPreviewContentCoreActions::updateModel),
                        required(rawValue(Key::rewriteAll), &AiWriterPreviewContentCoreActions::rewriteAll),
                        required(rawValue(Key::updateToneAll), &AiWriterPreviewContentCoreActions::updateToneAll),
                        required(rawValue(Key::updateStructureAll),
                                 &AiWriterPreviewContentCoreActions::updateStructureAll),
                        required(rawValue(Key::applySuggestion), &AiWriterPreviewContentCoreActions::applySuggestion),
                        required(rawValue(Key::applyAllSuggestions),
                                 &AiWriterPreviewContentCoreActions::applyAllSuggestions),
                        required(rawValue(Key::exitEditMode), &AiWriterPreviewContentCoreActions::exitEditMode))

VELK_CODING_KEYS_RECORD(AiWriterResultCoreActions,
                        required(rawValue(Key::exportText), &AiWriterResultCoreActions::exportText))

VELK_CODING_KEYS_RECORD(AiWriterResultFollowUpActions,
                        required(rawValue(Key::editText), &AiWriterResultFollowUpActions::editText),
                        required(rawValue(Key::createNewText), &AiWriterResultFollowUpActions::createNewText))

}  // namespace velk
