#pragma once

// The descriptors of the inputs that the writer's actions offer, carried as
// the `parameters` of each action in a widget: a field descriptor, a
// document descriptor, an option list and a selection, and one widget
// parameters record per action that takes input. They describe what the
// host asks for; the user's answers travel in the request parameter records.
// Speech compose offers the same descriptors, so this header stands apart
// from the writer's local road.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/widget_params.hpp>

namespace velk {

enum class AiWriterSelectOptionType { option };
constexpr auto velkEnumTable(AiWriterSelectOptionType) {
  return makeEnumTable<AiWriterSelectOptionType>("AiWriterSelectOptionType",
                                                 {{AiWriterSelectOptionType::option, "option"}});
}

// One choice of an option list; keys "key", "type", "value", "required",
// "icon", "display_name".
struct AiWriterSelectOption {
  std::string key;
  AiWriterSelectOptionType type = AiWriterSelectOptionType::option;
  std::string value;
  std::string displayName;
  bool required = false;
  std::optional<std::string> icon;
  bool operator==(const AiWriterSelectOption&) const = default;
};
VELK_CODABLE(AiWriterSelectOption);

// An option list: {"values": [...]}, the list required (an empty one
// included).
struct WidgetSelectOptions {
  std::vector<AiWriterSelectOption> values;
  bool operator==(const WidgetSelectOptions&) const = default;
};
VELK_CODABLE(WidgetSelectOptions);

// A selection within one block of the document, carried unchecked; keys
// "text", "block_id", "range_start", "range_length".
struct AiWriterSelection {
  std::string blockId;
  std::int64_t rangeStart = 0;
  std::int64_t rangeLength = 0;
  std::string text;
  bool operator==(const AiWriterSelection&) const = default;
};
VELK_CODABLE(AiWriterSelection);

// The description of the "updates_b64" property of a document payload.
struct AiWriterDocUpdatesProperty {
  std::string type;
  bool required = false;
  bool operator==(const AiWriterDocUpdatesProperty&) const = default;
};
VELK_CODABLE(AiWriterDocUpdatesProperty);

struct AiWriterDocParameterProperties {
  AiWriterDocUpdatesProperty updatesB64;
  bool operator==(const AiWriterDocParameterProperties&) const = default;
};
VELK_CODABLE(AiWriterDocParameterProperties);

// The document-update payload an action sends; keys "type", "required",
// "properties", "display_name".
struct AiWriterDocParameter {
  std::string type;
  std::string displayName;
  bool required = false;
  AiWriterDocParameterProperties properties;
  bool operator==(const AiWriterDocParameter&) const = default;
};
VELK_CODABLE(AiWriterDocParameter);

// One scalar input: key, input type, optional preset value, display name and
// required flag, written "key", "type", "value", "required", "display_name".
// It has the shape and JSON form of the envelope's string parameter, so it is
// that record under the writer's name.
using AiWriterFieldParameter = WidgetStringParam;

namespace detail {
struct GenerateTextWidgetParametersTag;
struct GenerateReplyWidgetParametersTag;
struct ProofreadWidgetParametersTag;
}  // namespace detail

// The parameters of the actions that take one required prompt: three
// records of one shape, each a type of its own.
template <class Tag>
struct AiWriterPromptWidgetParameters {
  AiWriterFieldParameter userPrompt;
  bool operator==(const AiWriterPromptWidgetParameters&) const = default;
};
using GenerateTextWidgetParameters = AiWriterPromptWidgetParameters<detail::GenerateTextWidgetParametersTag>;
using GenerateReplyWidgetParameters = AiWriterPromptWidgetParameters<detail::GenerateReplyWidgetParametersTag>;
using ProofreadWidgetParameters = AiWriterPromptWidgetParameters<detail::ProofreadWidgetParametersTag>;
VELK_CODABLE(GenerateTextWidgetParameters);
VELK_CODABLE(GenerateReplyWidgetParameters);
VELK_CODABLE(ProofreadWidgetParameters);

// Written "doc", "since_seq".
struct UpdateTextWidgetParameters {
  AiWriterDocParameter doc;
  AiWriterFieldParameter sinceSeq;
  bool operator==(const UpdateTextWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateTextWidgetParameters);

struct UploadFileWidgetParameters {
  AiWriterFieldParameter fileId;
  bool operator==(const UploadFileWidgetParameters&) const = default;
};
VELK_CODABLE(UploadFileWidgetParameters);

struct UploadUrlWidgetParameters {
  AiWriterFieldParameter url;
  bool operator==(const UploadUrlWidgetParameters&) const = default;
};
VELK_CODABLE(UploadUrlWidgetParameters);

// Written "selection", then "user_prompt" when present.
struct RewriteWidgetParameters {
  AiWriterSelection selection;
  std::optional<AiWriterFieldParameter> userPrompt;
  bool operator==(const RewriteWidgetParameters&) const = default;
};
VELK_CODABLE(RewriteWidgetParameters);

// Without a prompt it writes {}.
struct RewriteAllWidgetParameters {
  std::optional<AiWriterFieldParameter> userPrompt;
  bool operator==(const RewriteAllWidgetParameters&) const = default;
};
VELK_CODABLE(RewriteAllWidgetParameters);

// Written "selection", "tone_key".
struct UpdateToneWidgetParameters {
  WidgetSelectOptions toneKey;
  AiWriterSelection selection;
  bool operator==(const UpdateToneWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateToneWidgetParameters);

struct UpdateToneAllWidgetParameters {
  WidgetSelectOptions toneKey;
  bool operator==(const UpdateToneAllWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateToneAllWidgetParameters);

// Written "selection", "structure_key".
struct UpdateStructureWidgetParameters {
  WidgetSelectOptions structureKey;
  AiWriterSelection selection;
  bool operator==(const UpdateStructureWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateStructureWidgetParameters);

struct UpdateStructureAllWidgetParameters {
  WidgetSelectOptions structureKey;
  bool operator==(const UpdateStructureAllWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateStructureAllWidgetParameters);

struct UpdateModelWidgetParameters {
  WidgetSelectOptions modelKey;
  bool operator==(const UpdateModelWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateModelWidgetParameters);

// Written "doc", "action", "suggestion_id", "since_seq".
struct ApplySuggestionWidgetParameters {
  AiWriterDocParameter doc;
  AiWriterFieldParameter suggestionId;
  AiWriterFieldParameter sinceSeq;
  WidgetSelectOptions action;
  bool operator==(const ApplySuggestionWidgetParameters&) const = default;
};
VELK_CODABLE(ApplySuggestionWidgetParameters);

struct ExportTextWidgetParameters {
  WidgetSelectOptions writerExportFormat;
  bool operator==(const ExportTextWidgetParameters&) const = default;
};
VELK_CODABLE(ExportTextWidgetParameters);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterSelectOptionType);
