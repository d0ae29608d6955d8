/*
 * Covers the events of the speech player stream: start, audio, end, error, cancelled and response.
 * Each make factory fills in the type text itself, while decoding stores whatever type text it
 * finds, so picking the right event for a text is left to the code that calls decode. The response
 * event wraps a whole listen response, and listenResponse builds that text around a given core
 * action set, so one test can use both a complete and a damaged one. Errors inside nested records
 * are expected with their full path from the event down.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/speech_compose/speech_compose_player_stream.hpp>

#include "features/speech_compose/speech_compose_samples.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace testing::speech_compose;
using testing::expectDecodeError;
using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

TEST(SpeechPlayerStream, FactoriesSetTheTypeAndKeysFollowTheirOrder) {
  // The arguments run format, sample rate, channels, sentences, but channels is written first.
  // Three of them are numbers that could be swapped without a compile error, so 24000, 1 and 12
  // differ to show which one lands under which key.
  EXPECT_EQ(encode(SpeechPlayerStartEvent::make("pcm_s16le", 24000, 1, 12)),
            R"({"type":"start","channels":1,"audio_format":"pcm_s16le","sample_rate":24000,"total_sentences":12})");
  // The audio argument is already text and is written unchanged. The pair {2, 3} becomes the
  // nested sentence_range with start 2 and end 3.
  EXPECT_EQ(encode(SpeechPlayerAudioEvent::make(4, {2, 3}, "Hello.", "UklGRg==")),
            R"({"type":"audio","sequence":4,"text":"Hello.","audio":"UklGRg==","sentence_range":{"start":2,"end":3}})");
  EXPECT_EQ(encode(SpeechPlayerEndEvent::make(3, 850)), R"({"type":"end","total_chunks":3,"total_duration_ms":850})");
  EXPECT_EQ(encode(SpeechPlayerErrorEvent::make("tts_failed", "No voice")),
            R"({"type":"error","code":"tts_failed","message":"No voice"})");
  EXPECT_EQ(encode(SpeechPlayerCancelledEvent::make(SpeechCancelledReason::supersededBySetSpeed)),
            R"({"type":"cancelled","reason":"superseded_by_set_speed"})");
  // Bounds and texts pass unchecked.
  expectRoundTrip<SpeechPlayerAudioEvent>(
      R"({"type":"audio","sequence":-1,"text":"","audio":"","sentence_range":{"start":5,"end":-2}})");
}

TEST(SpeechPlayerStream, DecodingKeepsTheTypeItReadsAndDropsExtraKeys) {
  // "begin" is not what the factory writes, yet it is accepted and kept. The extra key is lost
  // when the event is encoded again.
  const auto start = decode<SpeechPlayerStartEvent>(
      R"({"type":"begin","audio_format":"mp3","sample_rate":1,"channels":2,"total_sentences":0,"extra":true})");
  EXPECT_EQ(start.type, "begin");
  EXPECT_EQ(encode(start), R"({"type":"begin","channels":2,"audio_format":"mp3","sample_rate":1,"total_sentences":0})");
  // This form takes a label and a prepared decoding per row, so one table can mix event types. An
  // audio event read as start is not refused for its type; it fails at channels, the first key
  // after type that it lacks. The row with sequence 1.5 also lacks text, audio and range, but the
  // sequence is read before them.
  expectFailures({
      {"audio event read as start",
       testing::decoding<SpeechPlayerStartEvent>(
           R"({"type":"audio","sequence":1,"text":"t","audio":"a","sentence_range":{"start":0,"end":0}})"),
       Kind::keyNotFound, "channels"},
      {"camelCase key",
       testing::decoding<SpeechPlayerStartEvent>(
           R"({"type":"start","channels":1,"audio_format":"mp3","sampleRate":1,"total_sentences":1})"),
       Kind::keyNotFound, "sample_rate"},
      {"range without end",
       testing::decoding<SpeechPlayerAudioEvent>(
           R"({"type":"audio","sequence":1,"text":"t","audio":"a","sentence_range":{"start":0}})"),
       Kind::keyNotFound, "sentence_range.end"},
      {"fractional sequence", testing::decoding<SpeechPlayerAudioEvent>(R"({"type":"audio","sequence":1.5})"),
       Kind::dataCorrupted, "sequence"},
      {"missing type", testing::decoding<SpeechPlayerEndEvent>(R"({"total_chunks":1,"total_duration_ms":1})"),
       Kind::keyNotFound, "type"},
      {"text duration",
       testing::decoding<SpeechPlayerEndEvent>(R"({"type":"end","total_chunks":1,"total_duration_ms":"1"})"),
       Kind::typeMismatch, "total_duration_ms"},
      {"error without message", testing::decoding<SpeechPlayerErrorEvent>(R"({"type":"error","code":"c"})"),
       Kind::keyNotFound, "message"},
  });
}

TEST(SpeechPlayerStream, CancelledReasons) {
  const std::pair<SpeechCancelledReason, const char*> reasons[] = {
      {SpeechCancelledReason::voiceChanged, "voice_changed"},
      {SpeechCancelledReason::supersededByPlay, "superseded_by_play"},
      {SpeechCancelledReason::supersededByPause, "superseded_by_pause"},
      {SpeechCancelledReason::supersededByForward, "superseded_by_forward"},
      {SpeechCancelledReason::supersededByBackward, "superseded_by_backward"},
      {SpeechCancelledReason::supersededBySetSpeed, "superseded_by_set_speed"},
      {SpeechCancelledReason::clientDisconnect, "client_disconnect"},
  };
  for (const auto& [reason, raw] : reasons) {
    const std::string json = R"({"type":"cancelled","reason":")" + std::string(raw) + "\"}";
    EXPECT_EQ(decode<SpeechPlayerCancelledEvent>(json).reason, reason) << raw;
    EXPECT_EQ(encode(SpeechPlayerCancelledEvent::make(reason)), json);
    // The hash is that of the raw text, not of the enumerator's number.
    EXPECT_EQ(std::hash<SpeechCancelledReason>{}(reason), std::hash<std::string_view>{}(raw));
  }
  // The raw text must match as a whole. The shared beginning "superseded_by_" is not enough,
  // neither alone nor with an ending outside the table.
  for (const char* text : {"Voice_changed", "paused", "superseded_by_", "superseded_by_stop", ""}) {
    expectDecodeError<SpeechPlayerCancelledEvent>(R"({"type":"cancelled","reason":")" + std::string(text) + "\"}",
                                                  Kind::dataCorrupted, "reason");
  }
}

// The core is pasted in unquoted, so it must be a complete JSON value. The keys stand in the order
// the encoder writes them, because the result is compared with encoded text character by
// character; a new member has to go in at its place in that order.
std::string listenResponse(const std::string& core) {
  return R"({"project":{"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":{"id":"w1","seq":2,)"
         R"("remote_updates":[],"player_state":{"playing":true,"speed":1.0,"position_ms":10}},)"
         R"("widget_key":"speech_compose"}]}},"widgets":{"speech_compose":{"state":"speech_result","actions":)"
         R"({"core":)" +
         core + R"(,"follow_up":)" +
         object({{"speech_export_audio", exportAudio()}, {"writer_edit_text", speechAction("{}")}}) +
         R"(},"message_id":"m1"}},"action_performed":{"key":"speech_compose_listen","feature_key":"speech_compose"}})";
}

TEST(SpeechPlayerStream, ResponseEventCarriesTheListenResponse) {
  const std::string data = listenResponse(resultCore());
  const std::string json = R"({"type":"response","data":)" + data + "}";
  expectRoundTrip<SpeechPlayerResponseEvent>(json);
  const auto event = decode<SpeechPlayerResponseEvent>(json);
  // The reference points into event, which has to stay alive while content is used. at(0) throws
  // if the message list is empty instead of reading past its end.
  const auto& content = event.data.project.thread->messages.at(0).content;
  EXPECT_EQ(content.playerState->speed, SpeechPlayerSpeed::normal);
  // The factory adds the type around the decoded data and must arrive at the same text.
  EXPECT_EQ(encode(SpeechPlayerResponseEvent::make(event.data)), json);

  // Failures deep inside "data" carry the whole path.
  expectDecodeError<SpeechPlayerResponseEvent>(
      R"({"type":"response","data":)" + listenResponse(withoutKey(resultCore(), "speech_update_voice")) + "}",
      Kind::keyNotFound, "data.widgets.speech_compose.actions.core.speech_update_voice");
  std::string badSpeed = json;
  // The 11 is the length of "speed":1.0 with its quotes: 7 for the key, 1 for the colon, 3 for the
  // number. The first match is the player state, since the project precedes the widgets. If the
  // sample stopped containing this text, find would return npos and replace would throw.
  badSpeed.replace(badSpeed.find(R"("speed":1.0)"), 11, R"("speed":1.2)");
  expectDecodeError<SpeechPlayerResponseEvent>(badSpeed, Kind::dataCorrupted,
                                               "data.project.thread.messages[0].content.player_state.speed");
  expectDecodeError<SpeechPlayerResponseEvent>(R"({"type":"response"})", Kind::keyNotFound, "data");
}

}  // namespace
}  // namespace velk
