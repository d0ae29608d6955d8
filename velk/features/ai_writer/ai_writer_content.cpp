#include <velk/features/ai_writer/ai_writer_content.hpp>

namespace velk {

VELK_RECORD(AiWriterSuggestion, required("id", &AiWriterSuggestion::id), required("type", &AiWriterSuggestion::type),
            required("message", &AiWriterSuggestion::message), required("status", &AiWriterSuggestion::status),
            required("block_id", &AiWriterSuggestion::blockId),
            required("range_start", &AiWriterSuggestion::rangeStart),
            required("range_length", &AiWriterSuggestion::rangeLength),
            optional("suggested_text", &AiWriterSuggestion::suggestedText),
            optional("update_b64", &AiWriterSuggestion::updateB64))

VELK_RECORD(AiWriterInitiateComposeContent, required("seq", &AiWriterInitiateComposeContent::seq),
            required("selected_model", &AiWriterInitiateComposeContent::selectedModel),
            optional("snapshot_b64", &AiWriterInitiateComposeContent::snapshotB64),
            optional("snapshot_seq", &AiWriterInitiateComposeContent::snapshotSeq))

VELK_RECORD(AiWriterContent, required("id", &AiWriterContent::id), required("seq", &AiWriterContent::seq),
            optional("suggestions", &AiWriterContent::suggestions),
            optional("snapshot_b64", &AiWriterContent::snapshotB64),
            optional("snapshot_seq", &AiWriterContent::snapshotSeq),
            required("remote_updates", &AiWriterContent::remoteUpdates),
            optional("selected_model", &AiWriterContent::selectedModel))

VELK_RECORD(AiWriterExportContent, required("id", &AiWriterExportContent::id),
            optional("file_id", &AiWriterExportContent::fileId))

}  // namespace velk
