#pragma once

// The vocabulary with which speech compose describes a voice and drives its
// player: the voice options (free texts and three closed enumerations), the
// filter dimensions of the voice catalogue, the player's actions and speeds,
// the export formats, and the descriptors of the speech actions' inputs
// (the user's answers are in speech_compose_request_parameters.hpp).
//
// No enumeration here has a fallback: a raw value outside its list fails to
// decode. The speed's raw values are the doubles 0.7, 0.85, 1.0, 1.15, 1.3.

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/features/ai_writer/ai_writer_options.hpp>

namespace velk {

enum class SpeechAgeKey { young, middleAged, old };
constexpr auto velkEnumTable(SpeechAgeKey) {
  using enum SpeechAgeKey;
  return makeEnumTable<SpeechAgeKey>("SpeechAgeKey", {{young, "young"}, {middleAged, "middle_aged"}, {old, "old"}});
}

enum class SpeechGenderKey { neutral, male, female };
constexpr auto velkEnumTable(SpeechGenderKey) {
  using enum SpeechGenderKey;
  return makeEnumTable<SpeechGenderKey>("SpeechGenderKey", {{neutral, "neutral"}, {male, "male"}, {female, "female"}});
}

enum class SpeechScenarioKey { article, audiobook, business, customerSupport, narrative, podcast, socialMedia };
constexpr auto velkEnumTable(SpeechScenarioKey) {
  using enum SpeechScenarioKey;
  return makeEnumTable<SpeechScenarioKey>("SpeechScenarioKey", {{article, "article"},
                                                                {audiobook, "audiobook"},
                                                                {business, "business"},
                                                                {customerSupport, "customer_support"},
                                                                {narrative, "narrative"},
                                                                {podcast, "podcast"},
                                                                {socialMedia, "social_media"}});
}

enum class SpeechAudioFormat { mp3, wav, aac, flac };
constexpr auto velkEnumTable(SpeechAudioFormat) {
  using enum SpeechAudioFormat;
  return makeEnumTable<SpeechAudioFormat>("SpeechAudioFormat",
                                          {{mp3, "mp3"}, {wav, "wav"}, {aac, "aac"}, {flac, "flac"}});
}

enum class SpeechPlayerActionKey { play, pause, forward, backward, setSpeed };
constexpr auto velkEnumTable(SpeechPlayerActionKey) {
  using enum SpeechPlayerActionKey;
  return makeEnumTable<SpeechPlayerActionKey>(
      "SpeechPlayerActionKey",
      {{play, "play"}, {pause, "pause"}, {forward, "forward"}, {backward, "backward"}, {setSpeed, "set_speed"}});
}

// One filter dimension per voice option: the raw values are the keys of
// the SpeechOptions members.
enum class SpeechFilterKey { voice, voiceGenre, voicePlatform, language, country, age, gender, scenario };
constexpr auto velkEnumTable(SpeechFilterKey) {
  using enum SpeechFilterKey;
  return makeEnumTable<SpeechFilterKey>("SpeechFilterKey", {{voice, "voice"},
                                                            {voiceGenre, "voice_genre"},
                                                            {voicePlatform, "voice_platform"},
                                                            {language, "language"},
                                                            {country, "country"},
                                                            {age, "age"},
                                                            {gender, "gender"},
                                                            {scenario, "scenario"}});
}

// The player's speed, whose raw values are numbers. JSON carries it as a
// number; any number that equals a raw value exactly reads as its case
// (1 and 1.0 both give `normal`), any other is dataCorrupted and a
// non-number typeMismatch.
enum class SpeechPlayerSpeed { verySlow, slow, normal, fast, veryFast };

constexpr double rawValue(SpeechPlayerSpeed speed) {
  switch (speed) {
    case SpeechPlayerSpeed::verySlow: return 0.7;
    case SpeechPlayerSpeed::slow: return 0.85;
    case SpeechPlayerSpeed::normal: return 1.0;
    case SpeechPlayerSpeed::fast: return 1.15;
    case SpeechPlayerSpeed::veryFast: return 1.3;
  }
  return 1.0;
}

// The case whose raw value equals `value` exactly, or nothing.
template <class E>
requires std::same_as<E, SpeechPlayerSpeed>
constexpr std::optional<E> fromRawValue(double value) {
  using enum SpeechPlayerSpeed;
  for (E speed : {verySlow, slow, normal, fast, veryFast}) {
    if (rawValue(speed) == value) return speed;
  }
  return std::nullopt;
}

template <>
struct Codec<SpeechPlayerSpeed> {
  static void decode(const Decoder& d, SpeechPlayerSpeed& out);
  static void encode(Encoder& e, SpeechPlayerSpeed value) { e.number(rawValue(value)); }
};

// One selectable value of a voice filter dimension; keys "key", "value",
// "display_name".
struct SpeechFilterValueOption {
  std::string key;
  std::string value;
  std::string displayName;
  bool operator==(const SpeechFilterValueOption&) const = default;
};
VELK_CODABLE(SpeechFilterValueOption);

// Keys "playing", "speed", "position_ms", all required.
struct SpeechPlayerState {
  std::int64_t positionMs = 0;
  bool playing = false;
  SpeechPlayerSpeed speed = SpeechPlayerSpeed::normal;
  bool operator==(const SpeechPlayerState&) const = default;
};
VELK_CODABLE(SpeechPlayerState);

// The selected voice options, each optional and never written as null.
// Keys "voice", "language", "country", "age", "gender", "scenario",
// "voice_genre", "voice_platform"; the five texts are free.
struct SpeechOptions {
  std::optional<std::string> voice;
  std::optional<std::string> voiceGenre;
  std::optional<std::string> voicePlatform;
  std::optional<std::string> language;
  std::optional<std::string> country;
  std::optional<SpeechAgeKey> age;
  std::optional<SpeechGenderKey> gender;
  std::optional<SpeechScenarioKey> scenario;
  bool operator==(const SpeechOptions&) const = default;
};
VELK_CODABLE(SpeechOptions);

// --- the inputs the speech actions offer -------------------------------------
// Every member is required; descriptors are the writer's.

// One field descriptor per voice option, in the keys of SpeechOptions.
struct SpeechUpdateVoiceWidgetParameters {
  AiWriterFieldParameter voice;
  AiWriterFieldParameter voiceGenre;
  AiWriterFieldParameter voicePlatform;
  AiWriterFieldParameter language;
  AiWriterFieldParameter country;
  AiWriterFieldParameter age;
  AiWriterFieldParameter gender;
  AiWriterFieldParameter scenario;
  bool operator==(const SpeechUpdateVoiceWidgetParameters&) const = default;
};
VELK_CODABLE(SpeechUpdateVoiceWidgetParameters);

// Keys "speed", "player_action", "delta_seconds".
struct SpeechPlayerUpdateWidgetParameters {
  WidgetSelectOptions playerAction;
  WidgetSelectOptions speed;
  AiWriterFieldParameter deltaSeconds;
  bool operator==(const SpeechPlayerUpdateWidgetParameters&) const = default;
};
VELK_CODABLE(SpeechPlayerUpdateWidgetParameters);

struct SpeechGetVoiceFilterValuesWidgetParameters {
  WidgetSelectOptions filterKey;
  bool operator==(const SpeechGetVoiceFilterValuesWidgetParameters&) const = default;
};
VELK_CODABLE(SpeechGetVoiceFilterValuesWidgetParameters);

struct SpeechExportAudioWidgetParameters {
  WidgetSelectOptions audioFormat;
  bool operator==(const SpeechExportAudioWidgetParameters&) const = default;
};
VELK_CODABLE(SpeechExportAudioWidgetParameters);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechAgeKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechGenderKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechScenarioKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechAudioFormat);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechPlayerActionKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SpeechFilterKey);

// Hashes the bit pattern of the raw number.
template <>
struct std::hash<velk::SpeechPlayerSpeed> {
  std::size_t operator()(velk::SpeechPlayerSpeed v) const noexcept {
    return std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(velk::rawValue(v)));
  }
};
