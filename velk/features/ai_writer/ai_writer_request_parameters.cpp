#include <velk/features/ai_writer/ai_writer_request_parameters.hpp>

namespace velk {

VELK_RECORD(AiWriterDocPayload, required("updates_b64", &AiWriterDocPayload::updatesB64))

VELK_RECORD(AiWriterDocSyncParameters, required("doc", &AiWriterDocSyncParameters::doc),
            required("since_seq", &AiWriterDocSyncParameters::sinceSeq))

VELK_RECORD(UploadFileRequestParameters, required("file_id", &UploadFileRequestParameters::fileId))

VELK_RECORD(UploadUrlRequestParameters, required("url", &UploadUrlRequestParameters::url))

namespace {
template <class R>
const auto& promptRequestFields() {
  using namespace keys;
  static const auto fields = std::make_tuple(required("user_prompt", &R::userPrompt));
  return fields;
}
}  // namespace

VELK_RECORD_WITH_FIELDS(GenerateTextRequestParameters, promptRequestFields<GenerateTextRequestParameters>())
VELK_RECORD_WITH_FIELDS(GenerateReplyRequestParameters, promptRequestFields<GenerateReplyRequestParameters>())
VELK_RECORD_WITH_FIELDS(ProofreadRequestParameters, promptRequestFields<ProofreadRequestParameters>())

VELK_RECORD(RewriteRequestParameters, required("selection", &RewriteRequestParameters::selection),
            optional("user_prompt", &RewriteRequestParameters::userPrompt))

VELK_RECORD(RewriteAllRequestParameters, optional("user_prompt", &RewriteAllRequestParameters::userPrompt))

VELK_RECORD(UpdateToneRequestParameters, required("selection", &UpdateToneRequestParameters::selection),
            required("tone_key", &UpdateToneRequestParameters::toneKey))

VELK_RECORD(UpdateToneAllRequestParameters, required("tone_key", &UpdateToneAllRequestParameters::toneKey))

VELK_RECORD(UpdateStructureRequestParameters, required("selection", &UpdateStructureRequestParameters::selection),
            required("structure_key", &UpdateStructureRequestParameters::structureKey))

VELK_RECORD(UpdateStructureAllRequestParameters,
            required("structure_key", &UpdateStructureAllRequestParameters::structureKey))

VELK_RECORD(UpdateModelRequestParameters, required("model_key", &UpdateModelRequestParameters::modelKey))

VELK_RECORD(ApplySuggestionRequestParameters, required("doc", &ApplySuggestionRequestParameters::doc),
            required("action", &ApplySuggestionRequestParameters::action),
            required("since_seq", &ApplySuggestionRequestParameters::sinceSeq),
            required("suggestion_id", &ApplySuggestionRequestParameters::suggestionId))

VELK_RECORD(ExportTextRequestParameters,
            required("writer_export_format", &ExportTextRequestParameters::writerExportFormat))

}  // namespace velk
