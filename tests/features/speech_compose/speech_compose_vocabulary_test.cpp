/*
 * Fixes the raw values of the speech compose enumerations, which are the texts and numbers that
 * stand for their cases in JSON. The helper expectRawValues runs a table of cases through raw
 * value, lookup, decoding, encoding and hash, so a changed spelling fails in each direction.
 * Further tests feed near misses, which must give nullopt from the lookup and an error from
 * decode. SpeechPlayerSpeed has numbers for raw values and gets tests of its own, as its lookup
 * compares doubles and its hash works on their bits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <velk/features/speech_compose/speech_compose_options.hpp>
#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using Kind = DecodingError::Kind;

// Every case of E in the table reads from its raw value, writes it back and
// hashes as it.
template <class E>
void expectRawValues(std::initializer_list<std::pair<E, const char*>> table) {
  // Only the listed cases are visited. A case added to an enumeration is not noticed here until it
  // gets a row of its own. Callers name E explicitly because it cannot be deduced from nested
  // braces.
  for (const auto& [value, raw] : table) {
    SCOPED_TRACE(raw);
    // The raw value is put between quotes without escaping, which works as long as it holds no
    // quote or backslash.
    const std::string json = std::string("\"").append(raw) + "\"";
    EXPECT_EQ(rawValue(value), raw);
    // The lookup gives nullopt for an unknown text, and an empty optional is unequal to any case,
    // so a failed lookup fails this check as well.
    EXPECT_EQ(fromRawValue<E>(raw), value);
    EXPECT_EQ(decode<E>(json), value);
    EXPECT_EQ(encode(value), json);
    // Hashing goes by the raw text, so a case and its string_view give the same number.
    EXPECT_EQ(std::hash<E>{}(value), std::hash<std::string_view>{}(raw));
  }
}

TEST(SpeechComposeVocabulary, KeysAndStates) {
  EXPECT_EQ(SPEECH_COMPOSE_FEATURE_KEY, "speech_compose");
  // The feature and the widget share one key. The comparison makes a change to just one of them
  // fail, even if the literal above were adapted to it.
  EXPECT_EQ(SPEECH_COMPOSE_FEATURE_KEY, SPEECH_COMPOSE_WIDGET_KEY);
  using enum SpeechComposeWidgetState;
  expectRawValues<SpeechComposeWidgetState>({{previewNoContent, "speech_preview_no_content"},
                                             {previewWithContent, "speech_preview_with_content"},
                                             {result, "speech_result"}});
}

TEST(SpeechComposeVocabulary, TwentyFiveActionKeys) {
  using enum SpeechComposeActionKey;
  expectRawValues<SpeechComposeActionKey>({{speechInitiateCompose, "speech_initiate_compose"},
                                           {speechComposeListen, "speech_compose_listen"},
                                           {speechExitEditMode, "speech_exit_edit_mode"},
                                           {speechUpdateVoice, "speech_update_voice"},
                                           {speechPlayerUpdate, "speech_player_update"},
                                           {speechGetVoiceFilterValues, "speech_get_voice_filter_values"},
                                           {speechExportAudio, "speech_export_audio"},
                                           {writerUpdateText, "writer_update_text"},
                                           {writerUploadFile, "writer_upload_file"},
                                           {writerUploadUrl, "writer_upload_url"},
                                           {writerGenerateText, "writer_generate_text"},
                                           {writerGenerateReply, "writer_generate_reply"},
                                           {writerProofread, "writer_proofread"},
                                           {writerRewrite, "writer_rewrite"},
                                           {writerRewriteAll, "writer_rewrite_all"},
                                           {writerUpdateTone, "writer_update_tone"},
                                           {writerUpdateToneAll, "writer_update_tone_all"},
                                           {writerUpdateStructure, "writer_update_structure"},
                                           {writerUpdateStructureAll, "writer_update_structure_all"},
                                           {writerUpdateModel, "writer_update_model"},
                                           {writerApplySuggestion, "writer_apply_suggestion"},
                                           {writerApplyAllSuggestions, "writer_apply_all_suggestions"},
                                           {writerExportText, "writer_export_text"},
                                           {writerEditText, "writer_edit_text"},
                                           {writerCreateNewText, "writer_create_new_text"}});
  // Counts the longest key of the table, 30 characters with its underscores, so a text cut short
  // in the enumeration and the table alike would still be found.
  EXPECT_EQ(rawValue(speechGetVoiceFilterValues).size(), 30u);
}

TEST(SpeechComposeVocabulary, RawValuesMatchWholeAndCaseSensitively) {
  // The writer's own start and exit keys are not speech compose keys.
  for (const char* text : {"writer_initiate_compose", "writer_exit_edit_mode", "Speech_compose_listen",
                           " speech_compose_listen", "speech_compose_listen ", "speechComposeListen", ""}) {
    // The lookup neither trims blanks nor folds case, and the camel case name of a C++ enumerator
    // is not a raw value.
    EXPECT_EQ(fromRawValue<SpeechComposeActionKey>(text), std::nullopt) << text;
  }
  // These differ from a valid state by letter case, a trailing blank, one letter too many or a
  // missing prefix. "result" is the name of the C++ case and not its text.
  for (const char* text : {"SPEECH_RESULT", "speech_result ", "speech_results", "writer_result", "result"}) {
    EXPECT_EQ(fromRawValue<SpeechComposeWidgetState>(text), std::nullopt) << text;
  }
  // The optional fourth entry of a row is the expected message, which names the enumeration and
  // the refused text. The path is empty because the value stands alone and no key leads to it.
  expectFailures<SpeechComposeActionKey>({
      {R"("writer_exit_edit_mode")", Kind::dataCorrupted, "",
       "Cannot initialize SpeechComposeActionKey from invalid String value writer_exit_edit_mode"},
      {"7", Kind::typeMismatch, ""},
  });
  // Null is reported apart from an unknown text: valueNotFound for the one, dataCorrupted for the
  // other.
  expectFailures<SpeechComposeWidgetState>({
      {R"("Speech_result")", Kind::dataCorrupted, ""},
      {"null", Kind::valueNotFound, ""},
  });
}

TEST(SpeechOptionEnumerations, RawValues) {
  expectRawValues<SpeechAgeKey>(
      {{SpeechAgeKey::young, "young"}, {SpeechAgeKey::middleAged, "middle_aged"}, {SpeechAgeKey::old, "old"}});
  expectRawValues<SpeechGenderKey>(
      {{SpeechGenderKey::neutral, "neutral"}, {SpeechGenderKey::male, "male"}, {SpeechGenderKey::female, "female"}});
  using enum SpeechScenarioKey;
  expectRawValues<SpeechScenarioKey>({{article, "article"},
                                      {audiobook, "audiobook"},
                                      {business, "business"},
                                      {customerSupport, "customer_support"},
                                      {narrative, "narrative"},
                                      {podcast, "podcast"},
                                      {socialMedia, "social_media"}});
  expectRawValues<SpeechAudioFormat>({{SpeechAudioFormat::mp3, "mp3"},
                                      {SpeechAudioFormat::wav, "wav"},
                                      {SpeechAudioFormat::aac, "aac"},
                                      {SpeechAudioFormat::flac, "flac"}});
  expectRawValues<SpeechPlayerActionKey>({{SpeechPlayerActionKey::play, "play"},
                                          {SpeechPlayerActionKey::pause, "pause"},
                                          {SpeechPlayerActionKey::forward, "forward"},
                                          {SpeechPlayerActionKey::backward, "backward"},
                                          {SpeechPlayerActionKey::setSpeed, "set_speed"}});
  // These eight raw values are the same words as the JSON keys of SpeechOptions, so a renamed
  // option key has to be changed in both places.
  expectRawValues<SpeechFilterKey>({{SpeechFilterKey::voice, "voice"},
                                    {SpeechFilterKey::voiceGenre, "voice_genre"},
                                    {SpeechFilterKey::voicePlatform, "voice_platform"},
                                    {SpeechFilterKey::language, "language"},
                                    {SpeechFilterKey::country, "country"},
                                    {SpeechFilterKey::age, "age"},
                                    {SpeechFilterKey::gender, "gender"},
                                    {SpeechFilterKey::scenario, "scenario"}});

  // Case names, other spellings, blanks and letter case are no raw values.
  for (const char* text : {"middleAged", "middle-aged", "MIDDLE_AGED", " middle_aged", ""}) {
    EXPECT_EQ(fromRawValue<SpeechAgeKey>(text), std::nullopt) << text;
  }
  for (const char* text : {"customerSupport", "socialMedia", "Podcast"}) {
    EXPECT_EQ(fromRawValue<SpeechScenarioKey>(text), std::nullopt) << text;
  }
  // Again the names of C++ cases: the raw values are set_speed and voice_genre.
  EXPECT_EQ(fromRawValue<SpeechPlayerActionKey>("setSpeed"), std::nullopt);
  EXPECT_EQ(fromRawValue<SpeechFilterKey>("voiceGenre"), std::nullopt);
  EXPECT_EQ(fromRawValue<SpeechAudioFormat>("ogg"), std::nullopt);
  expectFailures<SpeechAgeKey>({
      {R"("middle-aged")", Kind::dataCorrupted, "",
       "Cannot initialize SpeechAgeKey from invalid String value middle-aged"},
      {"1", Kind::typeMismatch, ""},
  });
}

TEST(SpeechPlayerSpeed, ReadsAnyNumberByExactComparison) {
  using enum SpeechPlayerSpeed;
  // The texts are also what encode must write. A normal speed therefore comes out as 1.0 with its
  // decimal, even though a plain 1 is read as well.
  const std::vector<std::pair<SpeechPlayerSpeed, const char*>> speeds{
      {verySlow, "0.7"}, {slow, "0.85"}, {normal, "1.0"}, {fast, "1.15"}, {veryFast, "1.3"}};
  for (const auto& [speed, text] : speeds) {
    SCOPED_TRACE(text);
    EXPECT_EQ(decode<SpeechPlayerSpeed>(text), speed);
    EXPECT_EQ(encode(speed), text);
    // The way through the double must lead back to the same case, without JSON in between.
    EXPECT_EQ(fromRawValue<SpeechPlayerSpeed>(rawValue(speed)), speed);
  }
  // Equality without a tolerance works because the same decimal always becomes the same nearest
  // double, whether it stands in the source or in the JSON. A speed computed by arithmetic could
  // miss its case by the last bit.
  EXPECT_EQ(rawValue(fast), 1.15);
  // An integer-looking number and other spellings of the same double.
  EXPECT_EQ(decode<SpeechPlayerSpeed>("1"), normal);
  // What counts is the parsed number, not its spelling: 1e0 is 1.0, and 0.850 is the double of
  // 0.85.
  EXPECT_EQ(decode<SpeechPlayerSpeed>("1e0"), normal);
  EXPECT_EQ(decode<SpeechPlayerSpeed>("0.850"), slow);
  // The lookup does not round to the nearest case. 1.2 lies between 1.15 and 1.3 and 0.75 between
  // 0.7 and 0.85, and both are refused, as are numbers beyond either end.
  for (double other : {1.2, 0.75, 2.0, 0.0, -1.0}) {
    EXPECT_EQ(fromRawValue<SpeechPlayerSpeed>(other), std::nullopt) << other;
  }
  // The integer 2 is read as a number and then refused for its value, so it is dataCorrupted. A
  // quoted "1.0" and true are never converted to numbers and fail by type.
  expectFailures<SpeechPlayerSpeed>({
      {"1.2", Kind::dataCorrupted, "", "Cannot initialize SpeechPlayerSpeed from invalid Double value 1.2"},
      {"0.75", Kind::dataCorrupted, ""},
      {"2", Kind::dataCorrupted, ""},
      {R"("1.0")", Kind::typeMismatch, ""},
      {"true", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  });
}

TEST(SpeechPlayerSpeed, HashesTheBitPatternOfItsRawValue) {
  using enum SpeechPlayerSpeed;
  // The expected hash is that of the 64 bits of the double taken as an integer. bit_cast needs
  // both types to have the same size, so the raw value has to stay a 64-bit double. Since the
  // lookup is exact, a case always has the same bits.
  for (SpeechPlayerSpeed speed : {verySlow, slow, normal, fast, veryFast}) {
    EXPECT_EQ(std::hash<SpeechPlayerSpeed>{}(speed),
              std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(rawValue(speed))));
  }
  // 0.85 and 1.15 have different bits. This line catches a hash that lets these two cases fall
  // together.
  EXPECT_NE(std::hash<SpeechPlayerSpeed>{}(slow), std::hash<SpeechPlayerSpeed>{}(fast));
}

}  // namespace
}  // namespace velk
