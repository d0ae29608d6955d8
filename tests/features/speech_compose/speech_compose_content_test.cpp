/*
 * Checks the JSON form of two content types: the speech result and the list of voice filter
 * values. Samples are decoded and encoded again to fix which members are required, how absent and
 * null ones are treated, and the order of keys. The failure lists pair a broken text with the
 * error kind and path it has to give. Where a text has two faults, the expected path also fixes
 * which member is read first.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/speech_compose/speech_compose_content.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// A complete suggestion, spliced into the round trip below, so its members have to stay in the
// order they are written.
const char* kSuggestion =
    R"({"id":"s1","type":"grammar","message":"m","status":"open","block_id":"b","range_start":0,"range_length":2})";

// Sets all the optional members at once. The speed 1.15 is accepted, while 2 is refused in the
// failure list below, so not every number will do.
TEST(SpeechResultContent, EveryMemberInKeyOrder) {
  expectRoundTrip<SpeechResultContent>(
      std::string(R"({"id":"w1","seq":7,"suggestions":[)") + kSuggestion +
      R"(],"voice":"v","language":"en","country":"GB","age":"old","gender":"neutral","scenario":"podcast",)"
      R"("snapshot_b64":"U0E=","snapshot_seq":5,"remote_updates":[{"seq":6,"update_b64":"VQ=="}],)"
      R"("selected_model":"m1","voice_genre":"g","voice_platform":"p","audio_file_id":"a1",)"
      R"("player_state":{"playing":true,"speed":1.15,"position_ms":300}})");
}

TEST(SpeechResultContent, OnlyIdSeqAndUpdatesAreRequired) {
  // The keys are deliberately out of order: reading does not depend on order, but writing puts id
  // first and remote_updates last.
  const SpeechResultContent minimal = decode<SpeechResultContent>(R"({"remote_updates":[],"seq":0,"id":""})");
  // An empty id, seq 0 and no updates equal a default-constructed value. They are still written,
  // as required members are.
  EXPECT_EQ(minimal, SpeechResultContent{});
  EXPECT_EQ(encode(minimal), R"({"id":"","seq":0,"remote_updates":[]})");
  // Null reads as absent and is not written; an empty list is kept.
  EXPECT_EQ(encode(decode<SpeechResultContent>(
                R"({"id":"i","seq":1,"remote_updates":[],"suggestions":null,"age":null,"player_state":null})")),
            R"({"id":"i","seq":1,"remote_updates":[]})");
  expectRoundTrip<SpeechResultContent>(R"({"id":"i","seq":1,"suggestions":[],"remote_updates":[]})");

  // Absent, null and wrongly typed required members each have their own kind. A snapshot does not
  // make up for missing remote_updates, and list positions appear in the path as [0].
  expectFailures<SpeechResultContent>({
      {R"({"id":"i","seq":1,"snapshot_b64":"x","snapshot_seq":1})", Kind::keyNotFound, "remote_updates"},
      {R"({"seq":1,"remote_updates":[]})", Kind::keyNotFound, "id"},
      {R"({"id":"i","seq":"1","remote_updates":[]})", Kind::typeMismatch, "seq"},
      {R"({"id":"i","seq":1,"remote_updates":null})", Kind::valueNotFound, "remote_updates"},
      // Optional members are read in key order before "remote_updates".
      {R"({"id":"i","seq":1,"scenario":"radio"})", Kind::dataCorrupted, "scenario"},
      {R"({"id":"i","seq":1,"remote_updates":[{"seq":1}]})", Kind::keyNotFound, "remote_updates[0].update_b64"},
      {R"({"id":"i","seq":1,"suggestions":[{"id":"s"}],"remote_updates":[]})", Kind::keyNotFound,
       "suggestions[0].type"},
      {R"({"id":"i","seq":1,"remote_updates":[],"player_state":{"playing":true,"speed":2,"position_ms":0}})",
       Kind::dataCorrupted, "player_state.speed"},
      {R"({"id":"i","seq":1,"remote_updates":[],"voice_platform":1})", Kind::typeMismatch, "voice_platform"},
  });
}

// All four members are required, but `values` and `selected` may be empty, and `selected` may name
// just some of the filters.
TEST(SpeechVoiceFilterValuesContent, AllRequiredInKeyOrder) {
  expectRoundTrip<SpeechVoiceFilterValuesContent>(
      R"({"id":"m1","values":[{"key":"a","value":"a","display_name":"A"}],"selected":{"voice":"a","age":"young"},)"
      R"("filter_key":"voice"})");
  expectRoundTrip<SpeechVoiceFilterValuesContent>(R"({"id":"m1","values":[],"selected":{},"filter_key":"age"})");
  // Leaving out `selected` fails although an empty object passes. Unknown names are dataCorrupted,
  // both for a gender such as "x" and for a filter_key such as "voiceGenre".
  expectFailures<SpeechVoiceFilterValuesContent>({
      {R"({"id":"m1","values":[],"selected":{}})", Kind::keyNotFound, "filter_key"},
      {R"({"id":"m1","selected":{},"filter_key":"age"})", Kind::keyNotFound, "values"},
      {R"({"id":"m1","values":[],"filter_key":"age"})", Kind::keyNotFound, "selected"},
      {R"({"id":"m1","values":[{"key":"a","value":"a"}],"selected":{},"filter_key":"age"})", Kind::keyNotFound,
       "values[0].display_name"},
      {R"({"id":"m1","values":[],"selected":{"gender":"x"},"filter_key":"age"})", Kind::dataCorrupted,
       "selected.gender"},
      {R"({"id":"m1","values":[],"selected":{},"filter_key":"voiceGenre"})", Kind::dataCorrupted, "filter_key"},
  });
}

}  // namespace
}  // namespace velk
