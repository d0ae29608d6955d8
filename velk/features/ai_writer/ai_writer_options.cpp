#include <velk/features/ai_writer/ai_writer_options.hpp>

namespace velk {

VELK_RECORD(AiWriterSelectOption, required("key", &AiWriterSelectOption::key),
            required("type", &AiWriterSelectOption::type), required("value", &AiWriterSelectOption::value),
            required("required", &AiWriterSelectOption::required), optional("icon", &AiWriterSelectOption::icon),
            required("display_name", &AiWriterSelectOption::displayName))

VELK_RECORD(WidgetSelectOptions, required("values", &WidgetSelectOptions::values))

VELK_RECORD(AiWriterSelection, required("text", &AiWriterSelection::text),
            required("block_id", &AiWriterSelection::blockId), required("range_start", &AiWriterSelection::rangeStart),
            required("range_length", &AiWriterSelection::rangeLength))

VELK_RECORD(AiWriterDocUpdatesProperty, required("type", &AiWriterDocUpdatesProperty::type),
            required("required", &AiWriterDocUpdatesProperty::required))

VELK_RECORD(AiWriterDocParameterProperties, required("updates_b64", &AiWriterDocParameterProperties::updatesB64))

VELK_RECORD(AiWriterDocParameter, required("type", &AiWriterDocParameter::type),
            required("required", &AiWriterDocParameter::required),
            required("properties", &AiWriterDocParameter::properties),
            required("display_name", &AiWriterDocParameter::displayName))

namespace {
template <class R>
const auto& promptWidgetFields() {
  using namespace keys;
  static const auto fields = std::make_tuple(required("user_prompt", &R::userPrompt));
  return fields;
}
}  // namespace

VELK_RECORD_WITH_FIELDS(GenerateTextWidgetParameters, promptWidgetFields<GenerateTextWidgetParameters>())
VELK_RECORD_WITH_FIELDS(GenerateReplyWidgetParameters, promptWidgetFields<GenerateReplyWidgetParameters>())
VELK_RECORD_WITH_FIELDS(ProofreadWidgetParameters, promptWidgetFields<ProofreadWidgetParameters>())

VELK_RECORD(UpdateTextWidgetParameters, required("doc", &UpdateTextWidgetParameters::doc),
            required("since_seq", &UpdateTextWidgetParameters::sinceSeq))

VELK_RECORD(UploadFileWidgetParameters, required("file_id", &UploadFileWidgetParameters::fileId))

VELK_RECORD(UploadUrlWidgetParameters, required("url", &UploadUrlWidgetParameters::url))

VELK_RECORD(RewriteWidgetParameters, required("selection", &RewriteWidgetParameters::selection),
            optional("user_prompt", &RewriteWidgetParameters::userPrompt))

VELK_RECORD(RewriteAllWidgetParameters, optional("user_prompt", &RewriteAllWidgetParameters::userPrompt))

VELK_RECORD(UpdateToneWidgetParameters, required("selection", &UpdateToneWidgetParameters::selection),
            required("tone_key", &UpdateToneWidgetParameters::toneKey))

VELK_RECORD(UpdateToneAllWidgetParameters, required("tone_key", &UpdateToneAllWidgetParameters::toneKey))

VELK_RECORD(UpdateStructureWidgetParameters, required("selection", &UpdateStructureWidgetParameters::selection),
            required("structure_key", &UpdateStructureWidgetParameters::structureKey))

VELK_RECORD(UpdateStructureAllWidgetParameters,
            required("structure_key", &UpdateStructureAllWidgetParameters::structureKey))

VELK_RECORD(UpdateModelWidgetParameters, required("model_key", &UpdateModelWidgetParameters::modelKey))

VELK_RECORD(ApplySuggestionWidgetParameters, required("doc", &ApplySuggestionWidgetParameters::doc),
            required("action", &ApplySuggestionWidgetParameters::action),
            required("suggestion_id", &ApplySuggestionWidgetParameters::suggestionId),
            required("since_seq", &ApplySuggestionWidgetParameters::sinceSeq))

VELK_RECORD(ExportTextWidgetParameters,
            required("writer_export_format", &ExportTextWidgetParameters::writerExportFormat))

}  // namespace velk
