#pragma once

// The content of a transcribe message: TranscribeRecordingContent while the
// widget records, TranscribeResultContent once a transcript is finished.
// Times are milliseconds; ids, links, language and encoding names and the
// base64 texts of the summary document are carried unchecked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>
#include <velk/features/ai_writer/remote_update.hpp>

namespace velk {

// Keys "id", "text", "confidence", "speaker_id", "start_ms", "end_ms",
// "is_final".
struct TranscriptSegment {
  std::string id;
  std::optional<std::string> speakerId;
  std::string text;
  std::int64_t startMs = 0;
  std::int64_t endMs = 0;
  bool isFinal = false;
  std::optional<double> confidence;
  bool operator==(const TranscriptSegment&) const = default;
};
VELK_CODABLE(TranscriptSegment);

// Keys "id", "text", "timestamp_ms", "created_at".
struct TranscriptNote {
  std::string id;
  std::int64_t timestampMs = 0;
  std::string text;
  std::string createdAt;
  bool operator==(const TranscriptNote&) const = default;
};
VELK_CODABLE(TranscriptNote);

// Keys "id", "label", "text", "timestamp_ms", "created_at".
struct TranscriptBookmark {
  std::string id;
  std::int64_t timestampMs = 0;
  std::optional<std::string> label;
  std::string text;
  std::string createdAt;
  bool operator==(const TranscriptBookmark&) const = default;
};
VELK_CODABLE(TranscriptBookmark);

// Where to stream the recorded audio, and in which format; keys
// "channels", "ws_url", "expected_encoding", "sample_rate".
struct TranscribeStreamBlock {
  std::string wsUrl;
  std::string expectedEncoding;
  std::int64_t sampleRate = 0;
  std::int64_t channels = 0;
  bool operator==(const TranscribeStreamBlock&) const = default;
};
VELK_CODABLE(TranscribeStreamBlock);

// Every member optional; an absent list and an empty one differ. Keys
// "stream", "notes", "bookmarks", "is_paused".
struct TranscribeRecordingContent {
  std::optional<bool> isPaused;
  std::optional<TranscribeStreamBlock> stream;
  std::optional<std::vector<TranscriptNote>> notes;
  std::optional<std::vector<TranscriptBookmark>> bookmarks;
  bool operator==(const TranscribeRecordingContent&) const = default;
};
VELK_CODABLE(TranscribeRecordingContent);

// The three lists, "seq" and "remote_updates" are required. Keys
// "language", "segments", "notes", "bookmarks", "summary", "seq",
// "source_url", "audio_file_id", "duration_ms", "snapshot_b64",
// "snapshot_seq", "remote_updates", "export_file_id".
struct TranscribeResultContent {
  std::optional<std::string> language;
  std::optional<std::string> sourceUrl;
  std::optional<std::string> audioFileId;
  std::optional<std::int64_t> durationMs;
  std::vector<TranscriptSegment> segments;
  std::vector<TranscriptNote> notes;
  std::vector<TranscriptBookmark> bookmarks;
  std::optional<std::string> summary;
  std::int64_t seq = 0;
  std::optional<std::string> snapshotB64;
  std::optional<std::int64_t> snapshotSeq;
  std::vector<RemoteUpdate> remoteUpdates;
  std::optional<std::string> exportFileId;
  bool operator==(const TranscribeResultContent&) const = default;
};
VELK_CODABLE(TranscribeResultContent);

}  // namespace velk
