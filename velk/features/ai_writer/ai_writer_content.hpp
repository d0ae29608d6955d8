#pragma once

// The contents of the writer's responses: the document (a snapshot, its
// latest sequence number and numbered updates, with proofreading
// suggestions), the content of the initiate-compose answer (which speech
// compose carries too) and the content of the export answer. Base64 texts
// and sequence numbers are carried as they are, never decoded or checked.
//
// Each record lists its keys as a public enumeration, `CodingKeys`: one case
// per field, named like the field, whose raw value is the JSON key, in the
// order in which the keys are read and written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/features/ai_writer/remote_update.hpp>

namespace velk {

enum class AiWriterSuggestionType { grammar, spelling, clarity };
constexpr auto velkEnumTable(AiWriterSuggestionType) {
  using enum AiWriterSuggestionType;
  return makeEnumTable<AiWriterSuggestionType>("AiWriterSuggestionType",
                                               {{grammar, "grammar"}, {spelling, "spelling"}, {clarity, "clarity"}});
}

enum class AiWriterSuggestionStatus { open, apply, ignore, undo };
constexpr auto velkEnumTable(AiWriterSuggestionStatus) {
  using enum AiWriterSuggestionStatus;
  return makeEnumTable<AiWriterSuggestionStatus>(
      "AiWriterSuggestionStatus", {{open, "open"}, {apply, "apply"}, {ignore, "ignore"}, {undo, "undo"}});
}

// One proofreading suggestion, located by a block and a range in it. Keys
// are read and written "id", "type", "message", "status", "block_id",
// "range_start", "range_length", "suggested_text", "update_b64".
struct AiWriterSuggestion {
  enum class CodingKeys { id, type, message, status, blockId, rangeStart, rangeLength, suggestedText, updateB64 };

  std::string id;
  std::string blockId;
  std::int64_t rangeStart = 0;
  std::int64_t rangeLength = 0;
  AiWriterSuggestionType type = AiWriterSuggestionType::grammar;
  std::string message;
  std::optional<std::string> suggestedText;
  std::optional<std::string> updateB64;
  AiWriterSuggestionStatus status = AiWriterSuggestionStatus::open;
  bool operator==(const AiWriterSuggestion&) const = default;
};
VELK_CODABLE(AiWriterSuggestion);
constexpr auto velkEnumTable(AiWriterSuggestion::CodingKeys) {
  using enum AiWriterSuggestion::CodingKeys;
  return makeEnumTable<AiWriterSuggestion::CodingKeys>("AiWriterSuggestion.CodingKeys",
                                                       {{id, "id"},
                                                        {type, "type"},
                                                        {message, "message"},
                                                        {status, "status"},
                                                        {blockId, "block_id"},
                                                        {rangeStart, "range_start"},
                                                        {rangeLength, "range_length"},
                                                        {suggestedText, "suggested_text"},
                                                        {updateB64, "update_b64"}});
}

struct AiWriterInitiateComposeContent {
  enum class CodingKeys { seq, selectedModel, snapshotB64, snapshotSeq };

  std::int64_t seq = 0;
  std::string selectedModel;
  std::optional<std::string> snapshotB64;
  std::optional<std::int64_t> snapshotSeq;
  bool operator==(const AiWriterInitiateComposeContent&) const = default;
};
VELK_CODABLE(AiWriterInitiateComposeContent);
constexpr auto velkEnumTable(AiWriterInitiateComposeContent::CodingKeys) {
  using enum AiWriterInitiateComposeContent::CodingKeys;
  return makeEnumTable<AiWriterInitiateComposeContent::CodingKeys>(
      "AiWriterInitiateComposeContent.CodingKeys",
      {{seq, "seq"}, {selectedModel, "selected_model"}, {snapshotB64, "snapshot_b64"}, {snapshotSeq, "snapshot_seq"}});
}

// The writer document. Keys are read and written "id", "seq", "suggestions",
// "snapshot_b64", "snapshot_seq", "remote_updates", "selected_model";
// "remote_updates" is required, "suggestions" optional (absent and empty
// differ).
struct AiWriterContent {
  enum class CodingKeys { id, seq, suggestions, snapshotB64, snapshotSeq, remoteUpdates, selectedModel };

  std::string id;
  std::int64_t seq = 0;
  std::optional<std::string> snapshotB64;
  std::optional<std::int64_t> snapshotSeq;
  std::vector<RemoteUpdate> remoteUpdates;
  std::optional<std::vector<AiWriterSuggestion>> suggestions;
  std::optional<std::string> selectedModel;
  bool operator==(const AiWriterContent&) const = default;
};
VELK_CODABLE(AiWriterContent);
constexpr auto velkEnumTable(AiWriterContent::CodingKeys) {
  using enum AiWriterContent::CodingKeys;
  return makeEnumTable<AiWriterContent::CodingKeys>("AiWriterContent.CodingKeys", {{id, "id"},
                                                                                   {seq, "seq"},
                                                                                   {suggestions, "suggestions"},
                                                                                   {snapshotB64, "snapshot_b64"},
                                                                                   {snapshotSeq, "snapshot_seq"},
                                                                                   {remoteUpdates, "remote_updates"},
                                                                                   {selectedModel, "selected_model"}});
}

struct AiWriterExportContent {
  enum class CodingKeys { id, fileId };

  std::string id;
  std::optional<std::string> fileId;
  bool operator==(const AiWriterExportContent&) const = default;
};
VELK_CODABLE(AiWriterExportContent);
constexpr auto velkEnumTable(AiWriterExportContent::CodingKeys) {
  using enum AiWriterExportContent::CodingKeys;
  return makeEnumTable<AiWriterExportContent::CodingKeys>("AiWriterExportContent.CodingKeys",
                                                          {{id, "id"}, {fileId, "file_id"}});
}

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterSuggestionType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterSuggestionStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterSuggestion::CodingKeys);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterInitiateComposeContent::CodingKeys);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterContent::CodingKeys);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterExportContent::CodingKeys);
