/*
 * Defines the JSON form of the writer's input descriptors: for every record, which key belongs to
 * which member, whether it must be present, and the order of the keys. Small records nest in
 * larger ones: a suggestion's parameters hold a document descriptor, which holds its properties,
 * which hold the description of the updates field. Most tables take their key strings from the
 * record's CodingKeys enumeration through rawValue, so a key is spelled once, in the header; the
 * three records without such an enumeration spell theirs here. The scalar field descriptor has no
 * table here, because it is an alias of the envelope's string parameter.
 */
#include <velk/features/ai_writer/ai_writer_options.hpp>

namespace velk {

// The entries follow the CodingKeys order, not the order of the struct's members, and the two must
// not be confused. This struct declares displayName before required, yet "display_name" is listed
// last, after "icon"; likewise AiWriterSelection declares text last but lists it first. Reordering
// entries changes the written JSON, while reordering members changes positional initialization. In
// all these tables optional() goes with std::optional members and required() with the rest, so a
// new member needs the matching kind. An option without an icon has the keys "key", "type",
// "value", "required", "display_name".
VELK_CODING_KEYS_RECORD(AiWriterSelectOption, required(rawValue(Key::key), &AiWriterSelectOption::key),
                        required(rawValue(Key::type), &AiWriterSelectOption::type),
                        required(rawValue(Key::value), &AiWriterSelectOption::value),
                        required(rawValue(Key::required), &AiWriterSelectOption::required),
                        optional(rawValue(Key::icon), &AiWriterSelectOption::icon),
                        required(rawValue(Key::displayName), &AiWriterSelectOption::displayName))

VELK_RECORD(WidgetSelectOptions, required("values", &WidgetSelectOptions::values))

VELK_CODING_KEYS_RECORD(AiWriterSelection, required(rawValue(Key::text), &AiWriterSelection::text),
                        required(rawValue(Key::blockId), &AiWriterSelection::blockId),
                        required(rawValue(Key::rangeStart), &AiWriterSelection::rangeStart),
                        required(rawValue(Key::rangeLength), &AiWriterSelection::rangeLength))

VELK_RECORD(AiWriterDocUpdatesProperty, required("type", &AiWriterDocUpdatesProperty::type),
            required("required", &AiWriterDocUpdatesProperty::required))

VELK_CODING_KEYS_RECORD(AiWriterDocParameterProperties,
                        required(rawValue(Key::updatesB64), &AiWriterDocParameterProperties::updatesB64))

VELK_CODING_KEYS_RECORD(AiWriterDocParameter, required(rawValue(Key::type), &AiWriterDocParameter::type),
                        required(rawValue(Key::required), &AiWriterDocParameter::required),
                        required(rawValue(Key::properties), &AiWriterDocParameter::properties),
                        required(rawValue(Key::displayName), &AiWriterDocParameter::displayName))

VELK_CODING_KEYS_RECORD(GenerateTextWidgetParameters,
                        required(rawValue(Key::userPrompt), &GenerateTextWidgetParameters::userPrompt))
VELK_CODING_KEYS_RECORD(GenerateReplyWidgetParameters,
                        required(rawValue(Key::userPrompt), &GenerateReplyWidgetParameters::userPrompt))
VELK_CODING_KEYS_RECORD(ProofreadWidgetParameters,
                        required(rawValue(Key::userPrompt), &ProofreadWidgetParameters::userPrompt))

VELK_CODING_KEYS_RECORD(UpdateTextWidgetParameters, required(rawValue(Key::doc), &UpdateTextWidgetParameters::doc),
                        required(rawValue(Key::sinceSeq), &UpdateTextWidgetParameters::sinceSeq))

VELK_CODING_KEYS_RECORD(UploadFileWidgetParameters,
                        required(rawValue(Key::fileId), &UploadFileWidgetParameters::fileId))

VELK_RECORD(UploadUrlWidgetParameters, required("url", &UploadUrlWidgetParameters::url))

VELK_CODING_KEYS_RECORD(RewriteWidgetParameters,
                        required(rawValue(Key::selection), &RewriteWidgetParameters::selection),
                        optional(rawValue(Key::userPrompt), &RewriteWidgetParameters::userPrompt))

VELK_CODING_KEYS_RECORD(RewriteAllWidgetParameters,
                        optional(rawValue(Key::userPrompt), &RewriteAllWidgetParameters::userPrompt))

VELK_CODING_KEYS_RECORD(UpdateToneWidgetParameters,
                        required(rawValue(Key::selection), &UpdateToneWidgetParameters::selection),
                        required(rawValue(Key::toneKey), &UpdateToneWidgetParameters::toneKey))

VELK_CODING_KEYS_RECORD(UpdateToneAllWidgetParameters,
                        required(rawValue(Key::toneKey), &UpdateToneAllWidgetParameters::toneKey))

VELK_CODING_KEYS_RECORD(UpdateStructureWidgetParameters,
                        required(rawValue(Key::selection), &UpdateStructureWidgetParameters::selection),
                        required(rawValue(Key::structureKey), &UpdateStructureWidgetParameters::structureKey))

VELK_CODING_KEYS_RECORD(UpdateStructureAllWidgetParameters,
                        required(rawValue(Key::structureKey), &UpdateStructureAllWidgetParameters::structureKey))

VELK_CODING_KEYS_RECORD(UpdateModelWidgetParameters,
                        required(rawValue(Key::modelKey), &UpdateModelWidgetParameters::modelKey))

VELK_CODING_KEYS_RECORD(ApplySuggestionWidgetParameters,
                        required(rawValue(Key::doc), &ApplySuggestionWidgetParameters::doc),
                        required(rawValue(Key::action), &ApplySuggestionWidgetParameters::action),
                        required(rawValue(Key::suggestionId), &ApplySuggestionWidgetParameters::suggestionId),
                        required(rawValue(Key::sinceSeq), &ApplySuggestionWidgetParameters::sinceSeq))

VELK_CODING_KEYS_RECORD(ExportTextWidgetParameters,
                        required(rawValue(Key::writerExportFormat), &ExportTextWidgetParameters::writerExportFormat))

}  // namespace velk
