/*
 * Defines how the request parameter records are read from and written to JSON. Each entry ties a
 * key to a member and says whether it must be present. The key texts come from the raw values of
 * the record's CodingKeys, so they are spelled in the enumeration's table and not again here; the
 * URL record has no such enumeration and gives its key as a literal. Records nest: the document
 * payload is a member of both the sync and the apply-suggestion parameters.
 */
#include <velk/features/ai_writer/ai_writer_request_parameters.hpp>

namespace velk {

// Key stands for the CodingKeys of the record being defined, so the same name means another
// enumeration in each entry list below. The order of the entries, not that of the members, sets
// the order of the JSON keys: the tone record declares toneKey first but lists the selection
// first. Moving an entry therefore changes the written text, while moving a member does not.
VELK_CODING_KEYS_RECORD(AiWriterDocPayload, required(rawValue(Key::updatesB64), &AiWriterDocPayload::updatesB64))

VELK_CODING_KEYS_RECORD(AiWriterDocSyncParameters, required(rawValue(Key::doc), &AiWriterDocSyncParameters::doc),
                        required(rawValue(Key::sinceSeq), &AiWriterDocSyncParameters::sinceSeq))

VELK_CODING_KEYS_RECORD(UploadFileRequestParameters,
                        required(rawValue(Key::fileId), &UploadFileRequestParameters::fileId))

VELK_RECORD(UploadUrlRequestParameters, required("url", &UploadUrlRequestParameters::url))

VELK_CODING_KEYS_RECORD(GenerateTextRequestParameters,
                        required(rawValue(Key::userPrompt), &GenerateTextRequestParameters::userPrompt))
VELK_CODING_KEYS_RECORD(GenerateReplyRequestParameters,
                        required(rawValue(Key::userPrompt), &GenerateReplyRequestParameters::userPrompt))
VELK_CODING_KEYS_RECORD(ProofreadRequestParameters,
                        required(rawValue(Key::userPrompt), &ProofreadRequestParameters::userPrompt))

VELK_CODING_KEYS_RECORD(RewriteRequestParameters,
                        required(rawValue(Key::selection), &RewriteRequestParameters::selection),
                        optional(rawValue(Key::userPrompt), &RewriteRequestParameters::userPrompt))

VELK_CODING_KEYS_RECORD(RewriteAllRequestParameters,
                        optional(rawValue(Key::userPrompt), &RewriteAllRequestParameters::userPrompt))

VELK_CODING_KEYS_RECORD(UpdateToneRequestParameters,
                        required(rawValue(Key::selection), &UpdateToneRequestParameters::selection),
                        required(rawValue(Key::toneKey), &UpdateToneRequestParameters::toneKey))

VELK_CODING_KEYS_RECORD(UpdateToneAllRequestParameters,
                        required(rawValue(Key::toneKey), &UpdateToneAllRequestParameters::toneKey))

VELK_CODING_KEYS_RECORD(UpdateStructureRequestParameters,
                        required(rawValue(Key::selection), &UpdateStructureRequestParameters::selection),
                        required(rawValue(Key::structureKey), &UpdateStructureRequestParameters::structureKey))

VELK_CODING_KEYS_RECORD(UpdateStructureAllRequestParameters,
                        required(rawValue(Key::structureKey), &UpdateStructureAllRequestParameters::structureKey))

VELK_CODING_KEYS_RECORD(UpdateModelRequestParameters,
                        required(rawValue(Key::modelKey), &UpdateModelRequestParameters::modelKey))

VELK_CODING_KEYS_RECORD(ApplySuggestionRequestParameters,
                        required(rawValue(Key::doc), &ApplySuggestionRequestParameters::doc),
                        required(rawValue(Key::action), &ApplySuggestionRequestParameters::action),
                        required(rawValue(Key::sinceSeq), &ApplySuggestionRequestParameters::sinceSeq),
                        required(rawValue(Key::suggestionId), &ApplySuggestionRequestParameters::suggestionId))

VELK_CODING_KEYS_RECORD(ExportTextRequestParameters,
                        required(rawValue(Key::writerExportFormat), &ExportTextRequestParameters::writerExportFormat))

}  // namespace velk
