/*
 * Checks how events of an AI chat play stream are told apart, read and written. The "type" text of
 * an object selects the record that the rest of it is read into, and the event exposes that choice
 * as its kind. Events built in code go the other way and must encode to the same text as the
 * samples. The JSON samples are shared by the tests, with the nested ones assembled from smaller
 * pieces, so changing one piece changes each sample built on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/prompt_bar/prompt_bar_play_stream.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;
using EventKind = AiChatPlayStreamEvent::Kind;

// The response payload must stay a type of its own; turning one name into an alias of the other
// would stop the build here.
static_assert(!std::is_same_v<AiChatPlayResponseData, AiChatPlayResponse>);

const std::string kAction = R"({"parameters":{},"feature_key":"ai_chat_standard"})";
// A prompt bar on an AI message with a full set of core actions. The typed widget requires a whole
// set, so removing one of them can make every sample built on this text fail to decode.
const std::string kWidgets =
    R"({"prompt_bar":{"state":"prompt_bar_ai_message","actions":{"core":{"ai_agent":{"parameters":)"
    R"({"prompt_bar_user_prompt":{"key":"p","type":"string","required":true,"display_name":"P"}},)"
    R"("feature_key":"ai_agent"},"ai_chat_play":)" +
    kAction +
    R"(,"ai_chat_export":{"parameters":{"ai_chat_export_format":{"required":true,"values":[],"display_name":"F"}},)"
    R"("feature_key":"ai_chat_standard"},"ai_chat_copy":)" +
    kAction + R"(,"prompt_bar_stop":)" + kAction + R"(}}}})";
// Built from kWidgets while the program starts up. Strings in one source file are initialized from
// top to bottom, so this must stay below kWidgets and above kResponse.
const std::string kData = R"({"project":{"id":"p1"},"widgets":)" + kWidgets +
                          R"(,"action_performed":{"key":"ai_chat_play","feature_key":"ai_chat_standard"}})";

const std::string kStart = R"({"type":"start","audioFormat":"pcm","sampleRate":24000,"channels":1,"totalSentences":3})";
const std::string kAudio =
    R"({"type":"audio","sequence":0,"sentenceRange":{"start":0,"end":1},"text":"Hello.","audio":"AAEC"})";
const std::string kEnd = R"({"type":"end","totalChunks":4,"totalDurationMs":5100})";
const std::string kResponse = R"({"type":"response","data":)" + kData + "}";

TEST(AiChatPlayStreamEvent, EachTypeSelectsItsRecord) {
  // The json member is a reference to the strings above, so a temporary must not be put in this
  // table: it would be gone before the loop runs.
  const struct {
    const std::string& json;
    EventKind kind;
  } cases[] = {
      {kStart, EventKind::start}, {kAudio, EventKind::audio}, {kEnd, EventKind::end}, {kResponse, EventKind::response}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(decode<AiChatPlayStreamEvent>(c.json).kind(), c.kind);
    // The round trip also shows that "type" is written back, not just used to choose the record.
    expectRoundTrip<AiChatPlayStreamEvent>(c.json);
  }
  // std::get throws if the event holds another record, so this also checks which alternative was
  // chosen.
  const auto audio = std::get<AiChatPlayAudioEvent>(decode<AiChatPlayStreamEvent>(kAudio).value);
  EXPECT_EQ(audio.sentenceRange, (SentenceRange{.start = 0, .end = 1}));
  EXPECT_EQ(audio.audio, "AAEC");
  const auto response = std::get<AiChatPlayResponseEvent>(decode<AiChatPlayStreamEvent>(kResponse).value);
  EXPECT_EQ(response.data.actionPerformed.key, "ai_chat_play");
}

// None of the initializers names a type, yet the encoded text has to carry the right one: each
// record supplies its own default.
TEST(AiChatPlayStreamEvent, BuiltEventsCarryTheirKind) {
  EXPECT_EQ(encode(AiChatPlayStreamEvent::start(
                {.audioFormat = "pcm", .sampleRate = 24000, .channels = 1, .totalSentences = 3})),
            kStart);
  EXPECT_EQ(encode(AiChatPlayStreamEvent::audio(
                {.sequence = 0, .sentenceRange = {.start = 0, .end = 1}, .text = "Hello.", .audio = "AAEC"})),
            kAudio);
  EXPECT_EQ(encode(AiChatPlayStreamEvent::end({.totalChunks = 4, .totalDurationMs = 5100})), kEnd);
  const auto response = AiChatPlayStreamEvent::response({.data = decode<AiChatPlayResponseData>(kData)});
  EXPECT_EQ(encode(response), kResponse);
  // Reading the encoded text back shows that the default type is also one the event decoder
  // recognizes.
  EXPECT_EQ(decode<AiChatPlayStreamEvent>(encode(response)).kind(), EventKind::response);
}

// Read directly, an end record does not compare its type with "end": it keeps the text it was
// given. Wrapping it in an event does not correct that text either, so what gets written says
// "audio" although the event was made with end().
TEST(AiChatPlayStreamEvent, ARecordKeepsTheTypeItWasReadWith) {
  const std::string endAsAudio = R"({"type":"audio","totalChunks":4,"totalDurationMs":5100})";
  const auto end = decode<AiChatPlayEndEvent>(endAsAudio);
  EXPECT_EQ(end.type, "audio");
  EXPECT_EQ(encode(AiChatPlayStreamEvent::end(end)), endAsAudio);
  // Read as an event, that object is an audio event lacking its keys.
  expectFailures<AiChatPlayStreamEvent>({{endAsAudio.c_str(), Kind::keyNotFound, "sequence"}});
}

// The type is judged before the other members: "Start" lacks most of its fields, but the error is
// about the type. The match is exact, so a capital letter or surrounding spaces make it unknown,
// and the message repeats the text unchanged. Snake-case names such as sample_rate count as
// missing, and 0.5 is refused as a sequence because it is not a whole number. Errors inside the
// payload keep their full path, as in data.widgets.prompt_bar.
TEST(AiChatPlayStreamEvent, Failures) {
  expectFailures<AiChatPlayStreamEvent>({
      {R"({"type":"Start","audioFormat":"pcm"})", Kind::dataCorrupted, "type",
       "Unknown AiChatPlayStreamEvent type: Start"},
      {R"({"type":" end "})", Kind::dataCorrupted, "type", "Unknown AiChatPlayStreamEvent type:  end "},
      {R"({"type":""})", Kind::dataCorrupted, "type", "Unknown AiChatPlayStreamEvent type: "},
      {R"({"audioFormat":"pcm"})", Kind::keyNotFound, "type"},
      {R"({"type":null})", Kind::valueNotFound, "type"},
      {R"({"type":1})", Kind::typeMismatch, "type"},
      {"[]", Kind::typeMismatch, ""},
      {R"({"type":"start","audioFormat":"pcm","sample_rate":24000,"channels":1,"totalSentences":3})", Kind::keyNotFound,
       "sampleRate"},
      {R"({"type":"audio","sequence":0,"sentenceRange":{"start":0},"text":"","audio":""})", Kind::keyNotFound,
       "sentenceRange.end"},
      {R"({"type":"audio","sequence":0.5,"sentenceRange":{"start":0,"end":1},"text":"","audio":""})",
       Kind::dataCorrupted, "sequence"},
      {R"({"type":"end","totalChunks":4,"total_duration_ms":1})", Kind::keyNotFound, "totalDurationMs"},
      {R"({"type":"response","data":{"project":{"id":"p"},"action_performed":{"key":"k","feature_key":"f"}}})",
       Kind::keyNotFound, "data.widgets"},
      {R"({"type":"response","data":{"project":{"id":"p"},"widgets":{},"action_performed":{"key":"k",)"
       R"("feature_key":"f"}}})",
       Kind::keyNotFound, "data.widgets.prompt_bar"},
  });
}

}  // namespace
}  // namespace velk
