/*
 * Ties the JSON keys of transcribe content to struct members, with one record per struct. The
 * records nest: recording and result content both hold notes and bookmarks, and result content
 * adds segments and remote updates. The entries marked optional are exactly the members declared
 * std::optional, so a change to one side needs the same change to the other. Keys are spelled out
 * as text, so renaming a member does not rename its key.
 */
#include <velk/features/transcribe/transcribe_content.hpp>

namespace velk {

// Each entry pairs a key with a member pointer, so the entries need not follow the order of the
// struct's members. The defaults in the struct, such as startMs = 0 and isFinal = false, only
// initialize a fresh object; the keys of those members are still required. An absent confidence
// stays distinct from a stored 0.
VELK_RECORD(TranscriptSegment, required("id", &TranscriptSegment::id), required("text", &TranscriptSegment::text),
            optional("confidence", &TranscriptSegment::confidence),
            optional("speaker_id", &TranscriptSegment::speakerId), required("start_ms", &TranscriptSegment::startMs),
            required("end_ms", &TranscriptSegment::endMs), required("is_final", &TranscriptSegment::isFinal))

VELK_RECORD(TranscriptNote, required("id", &TranscriptNote::id), required("text", &TranscriptNote::text),
            required("timestamp_ms", &TranscriptNote::timestampMs), required("created_at", &TranscriptNote::createdAt))

VELK_RECORD(TranscriptBookmark, required("id", &TranscriptBookmark::id), optional("label", &TranscriptBookmark::label),
            required("text", &TranscriptBookmark::text), required("timestamp_ms", &TranscriptBookmark::timestampMs),
            required("created_at", &TranscriptBookmark::createdAt))

VELK_RECORD(TranscribeStreamBlock, required("channels", &TranscribeStreamBlock::channels),
            required("ws_url", &TranscribeStreamBlock::wsUrl),
            required("expected_encoding", &TranscribeStreamBlock::expectedEncoding),
            required("sample_rate", &TranscribeStreamBlock::sampleRate))

VELK_RECORD(TranscribeRecordingContent, optional("stream", &TranscribeRecordingContent::stream),
            optional("notes", &TranscribeRecordingContent::notes),
            optional("bookmarks", &TranscribeRecordingContent::bookmarks),
            optional("is_paused", &TranscribeRecordingContent::isPaused))

VELK_RECORD(TranscribeResultContent, optional("language", &TranscribeResultContent::language),
            required("segments", &TranscribeResultContent::segments),
            required("notes", &TranscribeResultContent::notes),
            required("bookmarks", &TranscribeResultContent::bookmarks),
            optional("summary", &TranscribeResultContent::summary), required("seq", &TranscribeResultContent::seq),
            optional("source_url", &TranscribeResultContent::sourceUrl),
            optional("audio_file_id", &TranscribeResultContent::audioFileId),
            optional("duration_ms", &TranscribeResultContent::durationMs),
            optional("snapshot_b64", &TranscribeResultContent::snapshotB64),
            optional("snapshot_seq", &TranscribeResultContent::snapshotSeq),
            required("remote_updates", &TranscribeResultContent::remoteUpdates),
            optional("export_file_id", &TranscribeResultContent::exportFileId))

}  // namespace velk
