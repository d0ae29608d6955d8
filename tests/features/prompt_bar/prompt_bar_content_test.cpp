/*
 * Checks how prompt bar content is read from JSON and written back, from the small records up to a
 * body and the content that holds it as hud or timeline. Most checks compare exact text, so key
 * order and the choice between leaving a key out and writing an empty value are part of what is
 * pinned. Building content in code demands exactly one body, while decoding accepts both or
 * neither. Failures are matched by kind and by the path to the value, so a nested error has to
 * carry its full location outward.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <velk/features/prompt_bar/prompt_bar_content.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using testing::expectSameJson;
using Kind = DecodingError::Kind;

// Shared by the body and the metadata tests and compared as exact text, so its key order has to
// match the encoder's.
const std::string kAudio =
    R"({"format":"pcm","channels":1,"sample_rate":24000,"total_sentences":3,"total_chunks":7,"duration_ms":5100})";

TEST(PromptBarContent, EveryBodyMemberRoundTrips) {
  // Keys in reading order: "sources" and "options" first, then the rest in
  // field order.
  expectRoundTrip<PromptBarContentBody>(
      R"({"sources":[{"title":"T","icon":"i","description":"d","link":"l"},{"title":"U"}],)"
      R"("options":[{"label":"A","value":"a"}],"content_text":"Hello","image_file_id":"img",)"
      R"("video_file_id":"vid","audio_file_id":"aud","file_id":"f","streaming_audio":)" +
      kAudio +
      R"(,"user_prompt":"p","attached_action_key":"k","attached_action_text":"t",)"
      R"("attached_action_parameter":"x","attached_file_ids":["f1","f2"]})");

  // Reads the fields directly as well, since a round trip alone would not notice two integers
  // swapped in both directions.
  auto body = decode<PromptBarContentBody>(R"({"streaming_audio":)" + kAudio + "}");
  ASSERT_TRUE(body.streamingAudio);
  EXPECT_EQ(body.streamingAudio->sampleRate, 24000);
  EXPECT_EQ(body.streamingAudio->channels, 1);
  EXPECT_EQ(body.streamingAudio->durationMs, 5100);
}

TEST(PromptBarContent, AbsentNullAndEmptyListsDiffer) {
  // A null list reads as absent and its key is dropped on writing, while an empty list is a value
  // of its own and comes back as [].
  const auto empty = decode<PromptBarContentBody>(R"({"sources":null,"options":[],"attached_file_ids":[]})");
  EXPECT_FALSE(empty.sources);
  ASSERT_TRUE(empty.options);
  EXPECT_TRUE(empty.options->empty());
  EXPECT_EQ(encode(empty), R"({"options":[],"attached_file_ids":[]})");
  EXPECT_EQ(encode(PromptBarContentBody{}), "{}");
}

TEST(PromptBarContent, TheCallerBuildsExactlyOneBody) {
  PromptBarContentBody body;
  body.contentText = "Hi";
  EXPECT_EQ(encode(PromptBarContent::makeTimeline(body)), R"({"timeline":{"content_text":"Hi"}})");
  EXPECT_EQ(encode(PromptBarContent::makeHud(body)), R"({"hud":{"content_text":"Hi"}})");
  // The constructor takes the hud first and the timeline second, so a body in the second place
  // equals makeTimeline. Both parameters have the same type, and swapping them would still
  // compile.
  EXPECT_EQ(PromptBarContent(std::nullopt, body), PromptBarContent::makeTimeline(body));
  EXPECT_THROW(PromptBarContent(body, body), std::invalid_argument);
  EXPECT_THROW(PromptBarContent(std::nullopt, std::nullopt), std::invalid_argument);

  // Decoding takes what it is given: both bodies, or neither.
  expectRoundTrip<PromptBarContent>(R"({"hud":{"content_text":"a"},"timeline":{"content_text":"b"}})");
  expectRoundTrip<PromptBarContent>("{}");
  // An explicit null body counts as absent, and decoding does not apply the constructor's rule of
  // exactly one.
  const auto none = decode<PromptBarContent>(R"({"hud":null})");
  EXPECT_FALSE(none.hud);
  EXPECT_FALSE(none.timeline);
}

TEST(PromptBarContent, SmallRecords) {
  // A missing or null icon reads as "" and is always written.
  for (const char* json : {R"({"attached_action_key":"k","label":"L"})", R"({"attached_action_key":"k","label":"L",)"
                                                                         R"("icon":null})"}) {
    // The icon is a plain string with a default, so writing does not restore the input: a missing
    // or null icon comes back as "icon":"".
    const auto suggestion = decode<FollowUpSuggestion>(json);
    EXPECT_EQ(suggestion.icon, "");
    EXPECT_EQ(encode(suggestion), R"({"attached_action_key":"k","label":"L","icon":""})");
  }
  expectRoundTrip<FollowUpSuggestion>(R"({"attached_action_key":"k","label":"L","icon":"star"})");
  expectRoundTrip<AiChatSource>(R"({"title":"T"})");
  expectRoundTrip<PromptBarOption>(R"({"label":"A","value":"a"})");

  // The default covers a missing or null icon but not one of the wrong type, and label and value
  // have no default.
  expectFailures({
      {"an icon that is a number",
       testing::decoding<FollowUpSuggestion>(R"({"attached_action_key":"k","label":"L",)"
                                             R"("icon":1})"),
       Kind::typeMismatch, "icon"},
      {"a suggestion without a label", testing::decoding<FollowUpSuggestion>(R"({"attached_action_key":"k"})"),
       Kind::keyNotFound, "label"},
      {"an option without a value", testing::decoding<PromptBarOption>(R"({"label":"A"})"), Kind::keyNotFound, "value"},
  });
}

TEST(PromptBarContent, ANestedFailureFailsTheWholeContent) {
  // Paths join keys with dots and count list entries from zero. In the first case entry 0 is good
  // and entry 1 has no title, which gives timeline.sources[1].title, and the good entry is not
  // kept.
  expectFailures<PromptBarContent>({
      {R"({"timeline":{"sources":[{"title":"ok"},{"icon":"i"}]}})", Kind::keyNotFound, "timeline.sources[1].title"},
      {R"({"hud":{"options":[{"label":"A"}]}})", Kind::keyNotFound, "hud.options[0].value"},
      {R"({"timeline":{"streaming_audio":{"format":"pcm","channels":1,"sample_rate":1,"total_sentences":1,)"
       R"("total_chunks":1}}})",
       Kind::keyNotFound, "timeline.streaming_audio.duration_ms"},
      {R"({"timeline":{"attached_action_parameter":{"a":1}}})", Kind::typeMismatch,
       "timeline.attached_action_parameter"},
      {R"({"timeline":{"attached_file_ids":"f1"}})", Kind::typeMismatch, "timeline.attached_file_ids"},
      {R"({"timeline":{"attached_file_ids":["f1",null]}})", Kind::valueNotFound, "timeline.attached_file_ids[1]"},
      {R"({"timeline":{"content_text":1}})", Kind::typeMismatch, "timeline.content_text"},
      {R"({"timeline":[]})", Kind::typeMismatch, "timeline"},
  });
}

TEST(StreamingAudioMetadata, SnakeCaseKeysInTheirOwnOrder) {
  // Designated initializers must follow the order in which the members are declared, so sampleRate
  // stands before channels here although the JSON has them the other way round.
  const StreamingAudioMetadata audio{
      .format = "pcm", .sampleRate = 24000, .channels = 1, .totalSentences = 3, .totalChunks = 7, .durationMs = 5100};
  EXPECT_EQ(encode(audio), kAudio);  // "channels" second, as the key list has it
  EXPECT_EQ(decode<StreamingAudioMetadata>(kAudio), audio);

  using Key = StreamingAudioMetadata::CodingKeys;
  // Key lookup goes by the exact JSON spelling, so the member's own name, sampleRate, finds
  // nothing.
  EXPECT_EQ(fromRawValue<Key>("sample_rate"), Key::sampleRate);
  EXPECT_EQ(fromRawValue<Key>("sampleRate"), std::nullopt);
  EXPECT_EQ(allCases<Key>(), (std::array{Key::format, Key::channels, Key::sampleRate, Key::totalSentences,
                                         Key::totalChunks, Key::durationMs}));
  EXPECT_EQ(rawValue(Key::durationMs), "duration_ms");

  // A wrong type and a wrong value differ: the string field given 7 is a typeMismatch, while 1.5
  // is a number that does not fit an integer field and is dataCorrupted.
  expectFailures<StreamingAudioMetadata>({
      {R"({"format":"pcm","channels":1,"sample_rate":1,"total_sentences":1,"total_chunks":1})", Kind::keyNotFound,
       "duration_ms"},
      {R"({"format":"pcm","channels":1,"sampleRate":1,"total_sentences":1,"total_chunks":1,"duration_ms":1})",
       Kind::keyNotFound, "sample_rate"},
      {R"({"format":"pcm","channels":1.5,"sample_rate":1,"total_sentences":1,"total_chunks":1,"duration_ms":1})",
       Kind::dataCorrupted, "channels"},
      {R"({"format":7,"channels":1,"sample_rate":1,"total_sentences":1,"total_chunks":1,"duration_ms":1})",
       Kind::typeMismatch, "format"},
  });
  // The input has its keys in another order and an unknown "x". Neither stops the decoding, and
  // "x" is not written back.
  expectSameJson(encode(decode<StreamingAudioMetadata>(R"({"duration_ms":1,"total_chunks":1,"total_sentences":1,)"
                                                       R"("sample_rate":1,"channels":2,"format":"opus","x":0})")),
                 R"({"format":"opus","channels":2,"sample_rate":1,"total_sentences":1,"total_chunks":1,)"
                 R"("duration_ms":1})");
}

}  // namespace
}  // namespace velk
