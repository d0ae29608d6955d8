#pragma once

// The contents of the writer's responses: the document (a snapshot, its
// latest sequence number and numbered updates, with proofreading
// suggestions), the content of the initiate-compose answer (which speech
// compose carries too) and the content of the export answer. Base64 texts
// and sequence numbers are carried as they are, never decoded or checked.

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

struct AiWriterInitiateComposeContent {
  std::int64_t seq = 0;
  std::string selectedModel;
  std::optional<std::string> snapshotB64;
  std::optional<std::int64_t> snapshotSeq;
  bool operator==(const AiWriterInitiateComposeContent&) const = default;
};
VELK_CODABLE(AiWriterInitiateComposeContent);

// The writer document. Keys are read and written "id", "seq", "suggestions",
// "snapshot_b64", "snapshot_seq", "remote_updates", "selected_model";
// "remote_updates" is required, "suggestions" optional (absent and empty
// differ).
struct AiWriterContent {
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

struct AiWriterExportContent {
  std::string id;
  std::optional<std::string> fileId;
  bool operator==(const AiWriterExportContent&) const = default;
};
VELK_CODABLE(AiWriterExportContent);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterSuggestionType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiWriterSuggestionStatus);
