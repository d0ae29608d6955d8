#pragma once

// The user's answers to the speech actions' inputs, carried as the
// `parameters` of the speech requests (the voice update sends SpeechOptions).
// Each uses the keys of the widget parameters of its action.

#include <cstdint>
#include <optional>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/features/speech_compose/speech_compose_options.hpp>

namespace velk {

// Keys "speed", "player_action", "delta_seconds"; the speed and the delta
// (whole seconds, negative to go back) are optional and never written as
// null. The fields are not related to one another.
struct SpeechPlayerUpdateRequestParameters {
  SpeechPlayerActionKey playerAction = SpeechPlayerActionKey::play;
  std::optional<SpeechPlayerSpeed> speed;
  std::optional<std::int64_t> deltaSeconds;
  bool operator==(const SpeechPlayerUpdateRequestParameters&) const = default;
};
VELK_CODABLE(SpeechPlayerUpdateRequestParameters);

struct SpeechGetVoiceFilterValuesRequestParameters {
  SpeechFilterKey filterKey = SpeechFilterKey::voice;
  bool operator==(const SpeechGetVoiceFilterValuesRequestParameters&) const = default;
};
VELK_CODABLE(SpeechGetVoiceFilterValuesRequestParameters);

struct SpeechExportAudioRequestParameters {
  SpeechAudioFormat audioFormat = SpeechAudioFormat::mp3;
  bool operator==(const SpeechExportAudioRequestParameters&) const = default;
};
VELK_CODABLE(SpeechExportAudioRequestParameters);

}  // namespace velk
