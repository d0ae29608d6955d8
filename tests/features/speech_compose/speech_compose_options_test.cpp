/*
 * Checks how the speech option, player, widget descriptor and request parameter records turn into
 * JSON and back. Expected strings are compared as whole texts with what encode returns, so they
 * fix the order of the keys as well as the values. Decoding takes keys in any order, while an
 * error names the first member that fails in key order. The failure tables pair a text with the
 * error kind and the dotted path of the member: a missing key, a null, a wrong JSON type and a
 * value of the right type but outside the allowed set are told apart.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/speech_compose/speech_compose_options.hpp>
#include <velk/features/speech_compose/speech_compose_request_parameters.hpp>

#include "features/speech_compose/speech_compose_samples.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace testing::speech_compose;
using testing::expectFailures;
using testing::expectRoundTrip;
using testing::expectSameJson;
using Kind = DecodingError::Kind;

TEST(SpeechOptions, EveryMemberOptionalInKeyOrderNeverNull) {
  expectRoundTrip<SpeechOptions>(R"({"voice":"v","language":"en","country":"US","age":"middle_aged","gender":"female",)"
                                 R"("scenario":"social_media","voice_genre":"g","voice_platform":"p"})");
  // An absent member leaves its optional empty, and an empty optional is left out again. So "{}"
  // equals a default-made record and is written back as "{}".
  const SpeechOptions empty = decode<SpeechOptions>("{}");
  EXPECT_EQ(empty, SpeechOptions{});
  EXPECT_EQ(encode(empty), "{}");
  // For an optional member null counts as absent, but an empty string is a value. Of the three
  // keys read here only voice_genre is written again.
  EXPECT_EQ(encode(decode<SpeechOptions>(R"({"age":null,"voice":null,"voice_genre":""})")), R"({"voice_genre":""})");
  SpeechOptions genreAndPlatform;
  genreAndPlatform.voiceGenre = "g";
  genreAndPlatform.voicePlatform = "p";
  EXPECT_EQ(encode(genreAndPlatform), R"({"voice_genre":"g","voice_platform":"p"})");
  // One bad enumeration fails the whole record, whatever else is valid.
  expectFailures<SpeechOptions>({
      {R"({"voice":"v","gender":"other","scenario":"podcast"})", Kind::dataCorrupted, "gender"},
      {R"({"age":"middleAged"})", Kind::dataCorrupted, "age"},
      {R"({"voice":3})", Kind::typeMismatch, "voice"},
      {R"({"voice_platform":true})", Kind::typeMismatch, "voice_platform"},
      {"null", Kind::valueNotFound, ""},
      {"[]", Kind::typeMismatch, ""},
  });
}

TEST(SpeechPlayerStateAndFilterValue, RequiredKeysInKeyOrder) {
  expectRoundTrip<SpeechPlayerState>(R"({"playing":true,"speed":0.85,"position_ms":1200})");
  // The initializers follow the order in which the members are declared (positionMs, playing,
  // speed), as C++ demands. The JSON starts with playing, so the key order is set apart from the
  // declaration.
  EXPECT_EQ(encode(SpeechPlayerState{.positionMs = 5, .playing = false, .speed = SpeechPlayerSpeed::veryFast}),
            R"({"playing":false,"speed":1.3,"position_ms":5})");
  // Keys may come in any order, and the integer 1 is read as the speed 1.0.
  EXPECT_EQ(decode<SpeechPlayerState>(R"({"position_ms":0,"speed":1,"playing":false})").speed,
            SpeechPlayerSpeed::normal);
  // A quoted speed has the wrong JSON type, whereas 1.2 is a number that matches no speed, hence
  // dataCorrupted. The same split holds for integers: 1.5 is a number but not a whole one.
  expectFailures<SpeechPlayerState>({
      {R"({"speed":1.0,"position_ms":0})", Kind::keyNotFound, "playing"},
      {R"({"playing":true,"speed":1.0})", Kind::keyNotFound, "position_ms"},
      {R"({"playing":1,"speed":1.0,"position_ms":0})", Kind::typeMismatch, "playing"},
      {R"({"playing":true,"speed":"1.0","position_ms":0})", Kind::typeMismatch, "speed"},
      {R"({"playing":true,"speed":1.2,"position_ms":0})", Kind::dataCorrupted, "speed"},
      {R"({"playing":true,"speed":1.0,"position_ms":1.5})", Kind::dataCorrupted, "position_ms"},
  });

  expectRoundTrip<SpeechFilterValueOption>(R"({"key":"k","value":"v","display_name":"K"})");
  // An unknown key such as "extra" is skipped without an error, and the order of the known keys
  // does not matter.
  EXPECT_EQ(decode<SpeechFilterValueOption>(R"({"display_name":"K","extra":1,"value":"v","key":"k"})"),
            (SpeechFilterValueOption{"k", "v", "K"}));
  // A required member tells a missing key (keyNotFound) from a null one (valueNotFound), unlike
  // the optional members of SpeechOptions, where both mean empty.
  expectFailures<SpeechFilterValueOption>({
      {R"({"key":"k","value":"v"})", Kind::keyNotFound, "display_name"},
      {R"({"key":"k","value":null,"display_name":"K"})", Kind::valueNotFound, "value"},
  });
}

TEST(SpeechWidgetParameters, DescriptorsOfTheSpeechActions) {
  // Descriptors without a value are written without a "value" key.
  expectRoundTrip<SpeechUpdateVoiceWidgetParameters>(voiceDescriptors());
  expectRoundTrip<SpeechPlayerUpdateWidgetParameters>(playerDescriptors());
  // Option lists may be empty, and delta_seconds is made here with nullptr in place of the value
  // that playerDescriptors() gives it.
  expectRoundTrip<SpeechPlayerUpdateWidgetParameters>(
      object({{"speed", options({})},
              {"player_action", options({})},
              {"delta_seconds", field("delta_seconds", "number", nullptr, "Seek", false)}}));
  expectRoundTrip<SpeechGetVoiceFilterValuesWidgetParameters>(R"({"filter_key":{"values":[]}})");
  expectRoundTrip<SpeechExportAudioWidgetParameters>(
      object({{"audio_format", options({option("mp3", "mp3", "MP3")})}}));

  // Each of the eight voice keys is required; the first missing one in key
  // order is named.
  const std::string voice = voiceDescriptors();
  // Only one key is taken out at a time, so the reported path can be compared with that key.
  for (const char* key :
       {"voice", "language", "country", "age", "gender", "scenario", "voice_genre", "voice_platform"}) {
    SCOPED_TRACE(key);
    testing::expectDecodeError<SpeechUpdateVoiceWidgetParameters>(withoutKey(voice, key), Kind::keyNotFound, key);
  }
  // Paths join nested members with dots and put array positions in brackets, as in
  // "speed.values[0].type". That last text also lacks player_action and delta_seconds, but the
  // speed is decoded first and its unknown type ends the reading.
  expectFailures<SpeechPlayerUpdateWidgetParameters>({
      {"{}", Kind::keyNotFound, "speed"},
      {R"({"speed":{"values":[]},"player_action":{"values":[]},"delta_seconds":{"key":"d","type":"number","required":false}})",
       Kind::keyNotFound, "delta_seconds.display_name"},
      {R"({"speed":{"values":[{"key":"x","type":"choice","value":"x","required":false,"display_name":"X"}]}})",
       Kind::dataCorrupted, "speed.values[0].type"},
  });
  expectFailures<SpeechExportAudioWidgetParameters>(
      {{R"({"audio_format":null})", Kind::valueNotFound, "audio_format"}});
}

TEST(SpeechRequestParameters, PlayerUpdateWritesOnlyWhatIsPresent) {
  using enum SpeechPlayerActionKey;
  // The initializers give action, speed and delta, while the JSON order is speed, player_action,
  // delta_seconds. A delta of 0 is present and gets written; only nullopt leaves the key out. The
  // action is not checked against the other two: pause with a speed and a delta passes.
  const std::vector<std::pair<SpeechPlayerUpdateRequestParameters, const char*>> cases{
      {{play, std::nullopt, std::nullopt}, R"({"player_action":"play"})"},
      {{setSpeed, SpeechPlayerSpeed::fast, std::nullopt}, R"({"speed":1.15,"player_action":"set_speed"})"},
      {{forward, std::nullopt, 10}, R"({"player_action":"forward","delta_seconds":10})"},
      {{backward, std::nullopt, -5}, R"({"player_action":"backward","delta_seconds":-5})"},
      {{pause, SpeechPlayerSpeed::verySlow, 0}, R"({"speed":0.7,"player_action":"pause","delta_seconds":0})"},
  };
  for (const auto& [parameters, json] : cases) {
    EXPECT_EQ(encode(parameters), json);
    EXPECT_EQ(decode<SpeechPlayerUpdateRequestParameters>(json), parameters) << json;
  }
  // Null optionals are read as empty, so the second writing has just the action.
  EXPECT_EQ(encode(decode<SpeechPlayerUpdateRequestParameters>(
                R"({"player_action":"pause","speed":null,"delta_seconds":null})")),
            R"({"player_action":"pause"})");
  expectFailures<SpeechPlayerUpdateRequestParameters>({
      {R"({"speed":1.0})", Kind::keyNotFound, "player_action"},
      {R"({"player_action":"stop"})", Kind::dataCorrupted, "player_action"},
      {R"({"player_action":"forward","delta_seconds":2.5})", Kind::dataCorrupted, "delta_seconds"},
      {R"({"player_action":"forward","delta_seconds":"2"})", Kind::typeMismatch, "delta_seconds"},
      // The speed is read first.
      {R"({"speed":1.2,"player_action":"stop"})", Kind::dataCorrupted, "speed"},
  });
}

TEST(SpeechRequestParameters, FilterKeyAndAudioFormat) {
  EXPECT_EQ(encode(SpeechGetVoiceFilterValuesRequestParameters{SpeechFilterKey::voicePlatform}),
            R"({"filter_key":"voice_platform"})");
  EXPECT_EQ(decode<SpeechGetVoiceFilterValuesRequestParameters>(R"({"filter_key":"voice_genre"})").filterKey,
            SpeechFilterKey::voiceGenre);
  EXPECT_EQ(decode<SpeechExportAudioRequestParameters>(R"({"audio_format":"flac"})").audioFormat,
            SpeechAudioFormat::flac);
  expectSameJson(encode(SpeechExportAudioRequestParameters{SpeechAudioFormat::aac}), R"({"audio_format":"aac"})");
  // "ogg" is a string as required, so it fails as dataCorrupted and not as typeMismatch.
  expectFailures<SpeechExportAudioRequestParameters>({
      {R"({"audio_format":"ogg"})", Kind::dataCorrupted, "audio_format"},
      {"{}", Kind::keyNotFound, "audio_format"},
  });
  // The name of the C++ case is not accepted; the raw value is voice_genre.
  expectFailures<SpeechGetVoiceFilterValuesRequestParameters>({
      {R"({"filter_key":"voiceGenre"})", Kind::dataCorrupted, "filter_key"},
  });
}

}  // namespace
}  // namespace velk
