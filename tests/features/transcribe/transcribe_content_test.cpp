/*
 * Checks that the transcribe content records survive decoding from JSON and encoding back, and
 * that bad input is reported with the right error kind and key path. Short JSON texts for one
 * segment, note, bookmark and stream block serve as pieces, and the larger recording and result
 * documents are concatenated from them. The first two tests decode and encode the records
 * directly, while the last two give runCases a table of inputs, each with the expected output or
 * the expected failure.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/transcribe/transcribe_content.hpp>

#include "features/transcribe/transcribe_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// The confidence is 0.5 because binary floating point holds it exactly, so it can be compared with
// EXPECT_EQ and needs no tolerance.
const std::string kSegment =
    R"({"id":"s1","text":"hello","confidence":0.5,"speaker_id":"A","start_ms":0,"end_ms":900,"is_final":true})";
const std::string kNote = R"({"id":"n1","text":"remember","timestamp_ms":400,"created_at":"2026-01-01T00:00:00Z"})";
const std::string kBookmark =
    R"({"id":"b1","label":"key point","text":"here","timestamp_ms":800,"created_at":"2026-01-01T00:00:01Z"})";
const std::string kStream =
    R"({"channels":1,"ws_url":"wss://example.org/ws","expected_encoding":"pcm_s16le","sample_rate":16000})";
const std::string kMinimalResult = R"({"segments":[],"notes":[],"bookmarks":[],"seq":0,"remote_updates":[]})";

TEST(TranscriptContent, FullRecordsRoundTripInKeyOrder) {
  expectRoundTrip<TranscriptSegment>(kSegment);
  expectRoundTrip<TranscriptNote>(kNote);
  expectRoundTrip<TranscriptBookmark>(kBookmark);
  expectRoundTrip<TranscribeStreamBlock>(kStream);
  expectRoundTrip<TranscribeRecordingContent>(R"({"stream":)" + kStream + R"(,"notes":[)" + kNote +
                                              R"(],"bookmarks":[)" + kBookmark + R"(],"is_paused":false})");
  // Fills the keys that kMinimalResult leaves out, such as language, summary and snapshot_seq, so
  // both ends of the record's range are covered.
  const std::string result = R"({"language":"en","segments":[)" + kSegment + R"(],"notes":[)" + kNote +
                             R"(],"bookmarks":[)" + kBookmark +
                             R"(],"summary":"sum","seq":7,"source_url":"https://example.org/a.mp3",)"
                             R"("audio_file_id":"f1","duration_ms":60000,"snapshot_b64":"AAE=","snapshot_seq":5,)"
                             R"("remote_updates":[{"seq":6,"update_b64":"AQ=="},{"seq":7,"update_b64":"Ag=="}],)"
                             R"("export_file_id":"x1"})";
  expectRoundTrip<TranscribeResultContent>(result);

  auto content = decode<TranscribeResultContent>(result);
  // Spot checks on the decoded values, because a round trip alone would also pass if two fields
  // were swapped both on reading and on writing.
  EXPECT_EQ(content.remoteUpdates.at(1), (RemoteUpdate{7, "Ag=="}));
  EXPECT_EQ(content.segments.at(0).confidence, 0.5);
}

// A list of the recording content has two empty forms. An absent or null key gives an unset
// optional, which encoding leaves out, while [] gives a set optional holding an empty list, which
// is written back as [].
TEST(TranscriptContent, AbsentAndEmptyListsDiffer) {
  auto empty = decode<TranscribeRecordingContent>("{}");
  EXPECT_EQ(empty, TranscribeRecordingContent{});
  EXPECT_EQ(encode(empty), "{}");

  auto withEmptyNotes = decode<TranscribeRecordingContent>(R"({"notes":[],"bookmarks":null,"stream":null})");
  // Must be an ASSERT, since the next line dereferences the optional.
  ASSERT_TRUE(withEmptyNotes.notes);
  EXPECT_TRUE(withEmptyNotes.notes->empty());
  EXPECT_FALSE(withEmptyNotes.bookmarks);
  EXPECT_FALSE(withEmptyNotes.stream);
  EXPECT_EQ(encode(withEmptyNotes), R"({"notes":[]})");

  // The result's lists are required and written even when empty.
  auto minimal = decode<TranscribeResultContent>(kMinimalResult);
  // The absent numbers stay unset instead of becoming 0. The seq of 0 is a real value, so it is
  // still written.
  EXPECT_FALSE(minimal.durationMs);
  EXPECT_FALSE(minimal.snapshotSeq);
  EXPECT_EQ(encode(minimal), kMinimalResult);
}

TEST(TranscriptContent, OptionalKeysAreLeftOutAndUnknownKeysDropped) {
  // Each row gives a name, the conversion, the input and the expected output. A null optional key
  // is treated like an absent one, and the timestamp of -5 shows that negative times pass through
  // unchanged.
  runCases({
      ok("segment without speaker or confidence", roundTrip<TranscriptSegment>(),
         R"({"id":"s","text":"t","start_ms":0,"end_ms":1,"is_final":false,"speaker_id":null})",
         R"({"id":"s","text":"t","start_ms":0,"end_ms":1,"is_final":false})"),
      ok("bookmark with null label", roundTrip<TranscriptBookmark>(),
         R"({"id":"b","label":null,"text":"t","timestamp_ms":-5,"created_at":"c"})",
         R"({"id":"b","text":"t","timestamp_ms":-5,"created_at":"c"})"),
      ok("note with extra keys", roundTrip<TranscriptNote>(),
         R"({"id":"n","text":"t","timestamp_ms":1,"created_at":"c","color":"red"})",
         R"({"id":"n","text":"t","timestamp_ms":1,"created_at":"c"})"),
  });
}

TEST(TranscriptContent, FailuresAtTheFirstFailingKey) {
  // Each row ends with the error kind and the path to the failing key. An absent key is
  // keyNotFound, while a required key holding null is valueNotFound. Rows with several faults pin
  // the reading order: {"language":5} lacks segments too, yet language is reported, so language is
  // read first. Likewise {"notes":1,"stream":2} fails at stream although notes stands first in the
  // text.
  runCases({
      fails("stream lacks sample rate", roundTrip<TranscribeRecordingContent>(),
            R"({"stream":{"channels":1,"ws_url":"w","expected_encoding":"e"}})", Kind::keyNotFound,
            "stream.sample_rate"),
      fails("result without segments", roundTrip<TranscribeResultContent>(),
            R"({"notes":[],"bookmarks":[],"seq":0,"remote_updates":[]})", Kind::keyNotFound, "segments"),
      fails("result with null segments", roundTrip<TranscribeResultContent>(),
            R"({"segments":null,"notes":[],"bookmarks":[],"seq":0,"remote_updates":[]})", Kind::valueNotFound,
            "segments"),
      fails("result without seq", roundTrip<TranscribeResultContent>(),
            R"({"segments":[],"notes":[],"bookmarks":[],"remote_updates":[]})", Kind::keyNotFound, "seq"),
      // "segments" is read before "language", whatever the document order.
      fails("key order decides", roundTrip<TranscribeResultContent>(), R"({"language":5})", Kind::typeMismatch,
            "language"),
      fails("segments read before notes", roundTrip<TranscribeResultContent>(), R"({"language":"en","notes":5})",
            Kind::keyNotFound, "segments"),
      fails("update without text", roundTrip<TranscribeResultContent>(),
            R"({"segments":[],"notes":[],"bookmarks":[],"seq":0,"remote_updates":[{"seq":1}]})", Kind::keyNotFound,
            "remote_updates[0].update_b64"),
      fails("start as text", roundTrip<TranscriptSegment>(),
            R"({"id":"s","text":"t","start_ms":"0","end_ms":1,"is_final":false})", Kind::typeMismatch, "start_ms"),
      fails("a failing note fails the content", roundTrip<TranscribeRecordingContent>(),
            R"({"notes":[{"id":"n","text":"t","timestamp_ms":1}]})", Kind::keyNotFound, "notes[0].created_at"),
      fails("list given as object", roundTrip<TranscribeRecordingContent>(), R"({"bookmarks":{}})", Kind::typeMismatch,
            "bookmarks"),
      fails("stream read before notes", roundTrip<TranscribeRecordingContent>(), R"({"notes":1,"stream":2})",
            Kind::typeMismatch, "stream"),
  });
}

}  // namespace
}  // namespace velk
