#pragma once

// The user's answers to the writer's inputs, carried as the `parameters` of
// the writer requests; speech compose sends the same records. Texts, ids,
// prompts and base64 updates pass through unchecked, and sequence numbers
// are compared with nothing.
//
// Each record but UploadUrlRequestParameters lists its keys as a public
// enumeration, `CodingKeys`: one case per field, named like the field, whose
// raw value is the JSON key, in the order in which the keys are read and
// written. Where the action's widget parameters record has the same keys,
// the two share the enumeration.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/features/ai_writer/ai_writer_options.hpp>

namespace velk {

// What to do with one proofreading suggestion.
enum class AiWriterSuggestionAction { apply, ignore, undo };
constexpr auto velkEnumTable(AiWriterSuggestionAction) {
  using enum AiWriterSuggestionAction;
  return makeEnumTable<AiWriterSuggestionAction>("AiWriterSuggestionAction",
                                                 {{apply, "apply"}, {ignore, "ignore"}, {undo, "undo"}});
}

// The file format of an export; allCases() is pdf, docx, txt, md.
enum class AiWriterExportFormat { pdf, docx, txt, md };
constexpr auto velkEnumTable(AiWriterExportFormat) {
  using enum AiWriterExportFormat;
  return makeEnumTable<AiWriterExportFormat>("AiWriterExportFormat",
                                             {{pdf, "pdf"}, {docx, "docx"}, {txt, "txt"}, {md, "md"}});
}

// The client's document updates, in order.
struct AiWriterDocPayload {
  using CodingKeys = detail::AiWriterUpdatesKeys;
  std::vector<std::string> updatesB64;
  bool operator==(const AiWriterDocPayload&) const = default;
};
VELK_CODABLE(AiWriterDocPayload);

struct AiWriterDocSyncParameters {
  using CodingKeys = detail::AiWriterDocSyncKeys;
  AiWriterDocPayload doc;
  std::int64_t sinceSeq = 0;
  bool operator==(const AiWriterDocSyncParameters&) const = default;
};
VELK_CODABLE(AiWriterDocSyncParameters);

struct UploadFileRequestParameters {
  using CodingKeys = detail::AiWriterFileIdKeys;
  std::string fileId;
  bool operator==(const UploadFileRequestParameters&) const = default;
};
VELK_CODABLE(UploadFileRequestParameters);

struct UploadUrlRequestParameters {
  std::string url;
  bool operator==(const UploadUrlRequestParameters&) const = default;
};
VELK_CODABLE(UploadUrlRequestParameters);

namespace detail {
struct GenerateTextRequestParametersTag;
struct GenerateReplyRequestParametersTag;
struct ProofreadRequestParametersTag;
}  // namespace detail

// The parameters of the requests that send one required prompt: three
// records of one shape, each a type of its own.
template <class Tag>
struct AiWriterPromptRequestParameters {
  using CodingKeys = detail::AiWriterUserPromptKeys;
  std::string userPrompt;
  bool operator==(const AiWriterPromptRequestParameters&) const = default;
};
using GenerateTextRequestParameters = AiWriterPromptRequestParameters<detail::GenerateTextRequestParametersTag>;
using GenerateReplyRequestParameters = AiWriterPromptRequestParameters<detail::GenerateReplyRequestParametersTag>;
using ProofreadRequestParameters = AiWriterPromptRequestParameters<detail::ProofreadRequestParametersTag>;
VELK_CODABLE(GenerateTextRequestParameters);
VELK_CODABLE(GenerateReplyRequestParameters);
VELK_CODABLE(ProofreadRequestParameters);

// Written "selection", then "user_prompt" when present.
struct RewriteRequestParameters {
  using CodingKeys = detail::AiWriterRewriteKeys;
  AiWriterSelection selection;
  std::optional<std::string> userPrompt;
  bool operator==(const RewriteRequestParameters&) const = default;
};
VELK_CODABLE(RewriteRequestParameters);

// Without a prompt it writes {}.
struct RewriteAllRequestParameters {
  using CodingKeys = detail::AiWriterUserPromptKeys;
  std::optional<std::string> userPrompt;
  bool operator==(const RewriteAllRequestParameters&) const = default;
};
VELK_CODABLE(RewriteAllRequestParameters);

// Read and written "selection", "tone_key".
struct UpdateToneRequestParameters {
  using CodingKeys = detail::AiWriterSelectionToneKeys;
  std::string toneKey;
  AiWriterSelection selection;
  bool operator==(const UpdateToneRequestParameters&) const = default;
};
VELK_CODABLE(UpdateToneRequestParameters);

struct UpdateToneAllRequestParameters {
  using CodingKeys = detail::AiWriterToneKeys;
  std::string toneKey;
  bool operator==(const UpdateToneAllRequestParameters&) const = default;
};
VELK_CODABLE(UpdateToneAllRequestParameters);

// Read and written "selection", "structure_key".
struct UpdateStructureRequestParameters {
  using CodingKeys = detail::AiWriterSelectionStructureKeys;
  std::string structureKey;
  AiWriterSelection selection;
  bool operator==(const UpdateStructureRequestParameters&) const = default;
};
VELK_CODABLE(UpdateStructureRequestParameters);

struct UpdateStructureAllRequestParameters {
  using CodingKeys = detail::AiWriterStructureKeys;
  std::string structureKey;
  bool operator==(const UpdateStructureAllRequestParameters&) const = default;
};
VELK_CODABLE(UpdateStructureAllRequestParameters);

struct UpdateModelRequestParameters {
  using CodingKeys = detail::AiWriterModelKeys;
  std::string modelKey;
  bool operator==(const UpdateModelRequestParameters&) const = default;
};
VELK_CODABLE(UpdateModelRequestParameters);

// Read and written "doc", "action", "since_seq", "suggestion_id".
struct ApplySuggestionRequestParameters {
  enum class CodingKeys { doc, action, sinceSeq, suggestionId };

  AiWriterDocPayload doc;
  std::int64_t sinceSeq = 0;
  std::string suggestionId;
  AiWriterSuggestionAction action = AiWriterSuggestionAction::apply;
  bool operator==(const ApplySuggestionRequestParameters&) const = default;
};
VELK_CODABLE(ApplySuggestionRequestParameters);
constexpr auto velkEnumTable(ApplySuggestionRequestParameters::CodingKeys) {
  using enum ApplySuggestionRequestParameters::CodingKeys;
  return makeEnumTable<ApplySuggestionRequestParameters::CodingKeys>(
      "ApplySuggestionRequestParameters.CodingKeys",
      {{doc, "doc"}, {action, "action"}, {sinceSeq, "since_seq"}, {suggestionId, "suggestion_id"}});
}

struct ExportTextRequestParameters {
  using CodingKeys = detail::AiWriterExportFormatKeys;
  AiWriterExportFormat writerExportFormat = AiWriterExportFormat::pdf;
  bool operator==(const ExportTextRequestParameters&) const = default;
};
VELK_CODABLE(ExportTextRequestParameters);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterSuggestionAction);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterExportFormat);
