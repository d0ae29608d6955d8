#pragma once

// JSON texts of the speech compose widget parameters and action sets,
// written by hand as the back end sends them, for the codec and local-road
// tests. The writer's descriptors come from the writer's samples.

#include <string>

#include <velk/envelope/json_value.hpp>

#include "features/ai_writer/ai_writer_samples.hpp"

namespace velk::testing::speech_compose {

using ai_writer::action;
using ai_writer::doc;
using ai_writer::field;
using ai_writer::kSelection;
using ai_writer::object;
using ai_writer::option;
using ai_writer::options;

// The eight voice descriptors, in key order, without values.
inline std::string voiceDescriptors() {
  return object({{"voice", field("voice", "text", nullptr, "Voice", false)},
                 {"language", field("language", "text", nullptr, "Language", false)},
                 {"country", field("country", "text", nullptr, "Country", false)},
                 {"age", field("age", "text", nullptr, "Age", false)},
                 {"gender", field("gender", "text", nullptr, "Gender", false)},
                 {"scenario", field("scenario", "text", nullptr, "Scenario", false)},
                 {"voice_genre", field("voice_genre", "text", nullptr, "Genre", false)},
                 {"voice_platform", field("voice_platform", "text", nullptr, "Platform", false)}});
}

inline std::string playerDescriptors() {
  return object({{"speed", options({option("1.0", "1.0", "Normal")})},
                 {"player_action", options({option("play", "play", "Play"), option("pause", "pause", "Pause")})},
                 {"delta_seconds", field("delta_seconds", "number", "10", "Seek", false)}});
}

inline std::string speechAction(const std::string& parameters) { return action(parameters, "speech_compose"); }

// The core set of a "speech_result" widget, every member in order.
inline std::string resultCore() {
  return object({{"speech_player_update", speechAction(playerDescriptors())},
                 {"speech_update_voice", speechAction(voiceDescriptors())},
                 {"writer_export_text", speechAction(object({{"writer_export_format", options({})}}))},
                 {"speech_get_voice_filter_values",
                  speechAction(object({{"filter_key", options({option("voice", "voice", "Voice")})}}))}});
}

inline std::string exportAudio() {
  return speechAction(object({{"audio_format", options({option("mp3", "mp3", "MP3")})}}));
}

// `json` (an object) without its member `key`.
inline std::string withoutKey(const std::string& json, const std::string& key) {
  AnyCodableValue value = decode<AnyCodableValue>(json);
  std::get<AnyCodableValue::Object>(value.value).erase(key);
  return encode(value);
}

}  // namespace velk::testing::speech_compose
