#pragma once

// The descriptors of the inputs that the writer's actions offer, carried as
// the `parameters` of each action in a widget: a field descriptor, a
// document descriptor, an option list and a selection, and one widget
// parameters record per action that takes input. They describe what the
// host asks for; the user's answers travel in the request parameter records.
// Speech compose offers the same descriptors, so this header stands apart
// from the writer's local road.
//
// Each record but WidgetSelectOptions, AiWriterDocUpdatesProperty and
// UploadUrlWidgetParameters lists its keys as a public enumeration,
// `CodingKeys`: one case per field, named like the field, whose raw value is
// the JSON key, in the order in which the keys are read and written. A
// widget parameters record and the request parameters record with the same
// keys share one enumeration.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/widget_params.hpp>

namespace velk {

namespace detail {
// The key enumerations that two records share.
enum class AiWriterUserPromptKeys { userPrompt };
constexpr auto velkEnumTable(AiWriterUserPromptKeys) {
  using enum AiWriterUserPromptKeys;
  return makeEnumTable<AiWriterUserPromptKeys>("CodingKeys", {{userPrompt, "user_prompt"}});
}
enum class AiWriterDocSyncKeys { doc, sinceSeq };
constexpr auto velkEnumTable(AiWriterDocSyncKeys) {
  using enum AiWriterDocSyncKeys;
  return makeEnumTable<AiWriterDocSyncKeys>("CodingKeys", {{doc, "doc"}, {sinceSeq, "since_seq"}});
}
enum class AiWriterFileIdKeys { fileId };
constexpr auto velkEnumTable(AiWriterFileIdKeys) {
  using enum AiWriterFileIdKeys;
  return makeEnumTable<AiWriterFileIdKeys>("CodingKeys", {{fileId, "file_id"}});
}
enum class AiWriterRewriteKeys { selection, userPrompt };
constexpr auto velkEnumTable(AiWriterRewriteKeys) {
  using enum AiWriterRewriteKeys;
  return makeEnumTable<AiWriterRewriteKeys>("CodingKeys", {{selection, "selection"}, {userPrompt, "user_prompt"}});
}
enum class AiWriterSelectionToneKeys { selection, toneKey };
constexpr auto velkEnumTable(AiWriterSelectionToneKeys) {
  using enum AiWriterSelectionToneKeys;
  return makeEnumTable<AiWriterSelectionToneKeys>("CodingKeys", {{selection, "selection"}, {toneKey, "tone_key"}});
}
enum class AiWriterToneKeys { toneKey };
constexpr auto velkEnumTable(AiWriterToneKeys) {
  using enum AiWriterToneKeys;
  return makeEnumTable<AiWriterToneKeys>("CodingKeys", {{toneKey, "tone_key"}});
}
enum class AiWriterSelectionStructureKeys { selection, structureKey };
constexpr auto velkEnumTable(AiWriterSelectionStructureKeys) {
  using enum AiWriterSelectionStructureKeys;
  return makeEnumTable<AiWriterSelectionStructureKeys>("CodingKeys",
                                                       {{selection, "selection"}, {structureKey, "structure_key"}});
}
enum class AiWriterStructureKeys { structureKey };
constexpr auto velkEnumTable(AiWriterStructureKeys) {
  using enum AiWriterStructureKeys;
  return makeEnumTable<AiWriterStructureKeys>("CodingKeys", {{structureKey, "structure_key"}});
}
enum class AiWriterModelKeys { modelKey };
constexpr auto velkEnumTable(AiWriterModelKeys) {
  using enum AiWriterModelKeys;
  return makeEnumTable<AiWriterModelKeys>("CodingKeys", {{modelKey, "model_key"}});
}
enum class AiWriterExportFormatKeys { writerExportFormat };
constexpr auto velkEnumTable(AiWriterExportFormatKeys) {
  using enum AiWriterExportFormatKeys;
  return makeEnumTable<AiWriterExportFormatKeys>("CodingKeys", {{writerExportFormat, "writer_export_format"}});
}
enum class AiWriterUpdatesKeys { updatesB64 };
constexpr auto velkEnumTable(AiWriterUpdatesKeys) {
  using enum AiWriterUpdatesKeys;
  return makeEnumTable<AiWriterUpdatesKeys>("CodingKeys", {{updatesB64, "updates_b64"}});
}
}  // namespace detail

enum class AiWriterSelectOptionType { option };
constexpr auto velkEnumTable(AiWriterSelectOptionType) {
  return makeEnumTable<AiWriterSelectOptionType>("AiWriterSelectOptionType",
                                                 {{AiWriterSelectOptionType::option, "option"}});
}

// One choice of an option list; keys "key", "type", "value", "required",
// "icon", "display_name".
struct AiWriterSelectOption {
  enum class CodingKeys { key, type, value, required, icon, displayName };

  std::string key;
  AiWriterSelectOptionType type = AiWriterSelectOptionType::option;
  std::string value;
  std::string displayName;
  bool required = false;
  std::optional<std::string> icon;
  bool operator==(const AiWriterSelectOption&) const = default;
};
VELK_CODABLE(AiWriterSelectOption);
constexpr auto velkEnumTable(AiWriterSelectOption::CodingKeys) {
  using enum AiWriterSelectOption::CodingKeys;
  return makeEnumTable<AiWriterSelectOption::CodingKeys>("AiWriterSelectOption.CodingKeys",
                                                         {{key, "key"},
                                                          {type, "type"},
                                                          {value, "value"},
                                                          {required, "required"},
                                                          {icon, "icon"},
                                                          {displayName, "display_name"}});
}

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
  enum class CodingKeys { text, blockId, rangeStart, rangeLength };

  std::string blockId;
  std::int64_t rangeStart = 0;
  std::int64_t rangeLength = 0;
  std::string text;
  bool operator==(const AiWriterSelection&) const = default;
};
VELK_CODABLE(AiWriterSelection);
constexpr auto velkEnumTable(AiWriterSelection::CodingKeys) {
  using enum AiWriterSelection::CodingKeys;
  return makeEnumTable<AiWriterSelection::CodingKeys>(
      "AiWriterSelection.CodingKeys",
      {{text, "text"}, {blockId, "block_id"}, {rangeStart, "range_start"}, {rangeLength, "range_length"}});
}

// The description of the "updates_b64" property of a document payload.
struct AiWriterDocUpdatesProperty {
  std::string type;
  bool required = false;
  bool operator==(const AiWriterDocUpdatesProperty&) const = default;
};
VELK_CODABLE(AiWriterDocUpdatesProperty);

struct AiWriterDocParameterProperties {
  using CodingKeys = detail::AiWriterUpdatesKeys;
  AiWriterDocUpdatesProperty updatesB64;
  bool operator==(const AiWriterDocParameterProperties&) const = default;
};
VELK_CODABLE(AiWriterDocParameterProperties);

// The document-update payload an action sends; keys "type", "required",
// "properties", "display_name".
struct AiWriterDocParameter {
  enum class CodingKeys { type, required, properties, displayName };

  std::string type;
  std::string displayName;
  bool required = false;
  AiWriterDocParameterProperties properties;
  bool operator==(const AiWriterDocParameter&) const = default;
};
VELK_CODABLE(AiWriterDocParameter);
constexpr auto velkEnumTable(AiWriterDocParameter::CodingKeys) {
  using enum AiWriterDocParameter::CodingKeys;
  return makeEnumTable<AiWriterDocParameter::CodingKeys>(
      "AiWriterDocParameter.CodingKeys",
      {{type, "type"}, {required, "required"}, {properties, "properties"}, {displayName, "display_name"}});
}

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
  using CodingKeys = detail::AiWriterUserPromptKeys;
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
  using CodingKeys = detail::AiWriterDocSyncKeys;
  AiWriterDocParameter doc;
  AiWriterFieldParameter sinceSeq;
  bool operator==(const UpdateTextWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateTextWidgetParameters);

struct UploadFileWidgetParameters {
  using CodingKeys = detail::AiWriterFileIdKeys;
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
  using CodingKeys = detail::AiWriterRewriteKeys;
  AiWriterSelection selection;
  std::optional<AiWriterFieldParameter> userPrompt;
  bool operator==(const RewriteWidgetParameters&) const = default;
};
VELK_CODABLE(RewriteWidgetParameters);

// Without a prompt it writes {}.
struct RewriteAllWidgetParameters {
  using CodingKeys = detail::AiWriterUserPromptKeys;
  std::optional<AiWriterFieldParameter> userPrompt;
  bool operator==(const RewriteAllWidgetParameters&) const = default;
};
VELK_CODABLE(RewriteAllWidgetParameters);

// Written "selection", "tone_key".
struct UpdateToneWidgetParameters {
  using CodingKeys = detail::AiWriterSelectionToneKeys;
  WidgetSelectOptions toneKey;
  AiWriterSelection selection;
  bool operator==(const UpdateToneWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateToneWidgetParameters);

struct UpdateToneAllWidgetParameters {
  using CodingKeys = detail::AiWriterToneKeys;
  WidgetSelectOptions toneKey;
  bool operator==(const UpdateToneAllWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateToneAllWidgetParameters);

// Written "selection", "structure_key".
struct UpdateStructureWidgetParameters {
  using CodingKeys = detail::AiWriterSelectionStructureKeys;
  WidgetSelectOptions structureKey;
  AiWriterSelection selection;
  bool operator==(const UpdateStructureWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateStructureWidgetParameters);

struct UpdateStructureAllWidgetParameters {
  using CodingKeys = detail::AiWriterStructureKeys;
  WidgetSelectOptions structureKey;
  bool operator==(const UpdateStructureAllWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateStructureAllWidgetParameters);

struct UpdateModelWidgetParameters {
  using CodingKeys = detail::AiWriterModelKeys;
  WidgetSelectOptions modelKey;
  bool operator==(const UpdateModelWidgetParameters&) const = default;
};
VELK_CODABLE(UpdateModelWidgetParameters);

// Written "doc", "action", "suggestion_id", "since_seq".
struct ApplySuggestionWidgetParameters {
  enum class CodingKeys { doc, action, suggestionId, sinceSeq };

  AiWriterDocParameter doc;
  AiWriterFieldParameter suggestionId;
  AiWriterFieldParameter sinceSeq;
  WidgetSelectOptions action;
  bool operator==(const ApplySuggestionWidgetParameters&) const = default;
};
VELK_CODABLE(ApplySuggestionWidgetParameters);
constexpr auto velkEnumTable(ApplySuggestionWidgetParameters::CodingKeys) {
  using enum ApplySuggestionWidgetParameters::CodingKeys;
  return makeEnumTable<ApplySuggestionWidgetParameters::CodingKeys>(
      "ApplySuggestionWidgetParameters.CodingKeys",
      {{doc, "doc"}, {action, "action"}, {suggestionId, "suggestion_id"}, {sinceSeq, "since_seq"}});
}

struct ExportTextWidgetParameters {
  using CodingKeys = detail::AiWriterExportFormatKeys;
  WidgetSelectOptions writerExportFormat;
  bool operator==(const ExportTextWidgetParameters&) const = default;
};
VELK_CODABLE(ExportTextWidgetParameters);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterSelectOptionType);
