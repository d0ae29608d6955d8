/*
 * Binds the voice, player and export records to their JSON keys and decodes the player speed from
 * a number. SpeechOptions and SpeechUpdateVoiceWidgetParameters build their fields from one shared
 * template, and the tag passed to it makes the keys optional for the chosen values or required for
 * the descriptors. SpeechPlayerState reads its speed through the codec here.
 */
#include <charconv>

#include <velk/features/speech_compose/speech_compose_key_tables.hpp>
#include <velk/features/speech_compose/speech_compose_options.hpp>

namespace velk {

void Codec<SpeechPlayerSpeed>::decode(const Decoder& d, SpeechPlayerSpeed& out) {
  const double value = d.decodeDouble();
  // The match is exact, with no rounding to the nearest speed: 0.85 gives slow, while 0.9 falls
  // through to the error.
  if (auto speed = fromRawValue<SpeechPlayerSpeed>(value)) {
    out = *speed;
    return;
  }
  // The shortest form of a double takes at most 24 characters, so 32 always suffice.
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating zero, so the text's length comes from written.ptr.
  d.fail(DecodingError::Kind::dataCorrupted,
         "Cannot initialize SpeechPlayerSpeed from invalid Double value " + std::string(text, written.ptr));
}

VELK_RECORD(SpeechFilterValueOption, required("key", &SpeechFilterValueOption::key),
            required("value", &SpeechFilterValueOption::value),
            required("display_name", &SpeechFilterValueOption::displayName))

VELK_RECORD(SpeechPlayerState, required("playing", &SpeechPlayerState::playing),
            required("speed", &SpeechPlayerState::speed), required("position_ms", &SpeechPlayerState::positionMs))

VELK_RECORD_WITH_FIELDS(SpeechOptions, detail::speechVoiceOptionFields<SpeechOptions>(detail::SpeechOptionalKey{}))
VELK_RECORD_WITH_FIELDS(SpeechUpdateVoiceWidgetParameters,
                        detail::speechVoiceOptionFields<SpeechUpdateVoiceWidgetParameters>(detail::SpeechRequiredKey{}))

VELK_RECORD(SpeechPlayerUpdateWidgetParameters, required("speed", &SpeechPlayerUpdateWidgetParameters::speed),
            required("player_action", &SpeechPlayerUpdateWidgetParameters::playerAction),
            required("delta_seconds", &SpeechPlayerUpdateWidgetParameters::deltaSeconds))

VELK_RECORD(SpeechGetVoiceFilterValuesWidgetParameters,
            required("filter_key", &SpeechGetVoiceFilterValuesWidgetParameters::filterKey))

VELK_RECORD(SpeechExportAudioWidgetParameters,
            required("audio_format", &SpeechExportAudioWidgetParameters::audioFormat))

}  // namespace velk
