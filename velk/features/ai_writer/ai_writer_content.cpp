/*
 * Defines the JSON codecs of the four writer contents. The key texts are not written here: each
 * entry takes its key from the raw value of a CodingKeys case in the header, so a key is spelled
 * in one place. The entries follow the order of those cases, not that of the struct members;
 * blockId, for example, is the second member of a suggestion but its fifth key. A new field needs
 * a case, a raw value and an entry here, at the same place in the order.
 */
#include <velk/features/ai_writer/ai_writer_content.hpp>

namespace velk {

// These nine keys are also the names that json_object writes in the suggestions_data step of the
// local query, whose output is decoded through this codec. Renaming a key in only one of the two
// places would break the reading of stored suggestions.
VELK_CODING_KEYS_RECORD(AiWriterSuggestion, required(rawValue(Key::id), &AiWriterSuggestion::id),
                        required(rawValue(Key::type), &AiWriterSuggestion::type),
                        required(rawValue(Key::message), &AiWriterSuggestion::message),
                        required(rawValue(Key::status), &AiWriterSuggestion::status),
                        required(rawValue(Key::blockId), &AiWriterSuggestion::blockId),
                        required(rawValue(Key::rangeStart), &AiWriterSuggestion::rangeStart),
                        required(rawValue(Key::rangeLength), &AiWriterSuggestion::rangeLength),
                        optional(rawValue(Key::suggestedText), &AiWriterSuggestion::suggestedText),
                        optional(rawValue(Key::updateB64), &AiWriterSuggestion::updateB64))

VELK_CODING_KEYS_RECORD(AiWriterInitiateComposeContent,
                        required(rawValue(Key::seq), &AiWriterInitiateComposeContent::seq),
                        required(rawValue(Key::selectedModel), &AiWriterInitiateComposeContent::selectedModel),
                        optional(rawValue(Key::snapshotB64), &AiWriterInitiateComposeContent::snapshotB64),
                        optional(rawValue(Key::snapshotSeq), &AiWriterInitiateComposeContent::snapshotSeq))

VELK_CODING_KEYS_RECORD(AiWriterContent, required(rawValue(Key::id), &AiWriterContent::id),
                        required(rawValue(Key::seq), &AiWriterContent::seq),
                        optional(rawValue(Key::suggestions), &AiWriterContent::suggestions),
                        optional(rawValue(Key::snapshotB64), &AiWriterContent::snapshotB64),
                        optional(rawValue(Key::snapshotSeq), &AiWriterContent::snapshotSeq),
                        required(rawValue(Key::remoteUpdates), &AiWriterContent::remoteUpdates),
                        optional(rawValue(Key::selectedModel), &AiWriterContent::selectedModel))

VELK_CODING_KEYS_RECORD(AiWriterExportContent, required(rawValue(Key::id), &AiWriterExportContent::id),
                        optional(rawValue(Key::fileId), &AiWriterExportContent::fileId))

}  // namespace velk
