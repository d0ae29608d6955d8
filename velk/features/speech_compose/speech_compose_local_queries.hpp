#pragma once

// The speech compose local road on the host's side: one SQL text per
// locally answered action. The host runs a text with ?1 bound to the speech
// message's id (and, for the voice-filter text alone, ?2 bound to the raw
// value of a SpeechFilterKey, such as "voice_genre"), decodes the one result
// row into a SpeechComposeQueryRow and hands it to the action's mapper, as
// the feature's local road table pairs them (docs/local-roads.md lists each
// widget state and action key with its text and mapper).
//
// The texts differ only in the widget state their filter fixes (the state
// after the action) and in the voice catalogue the last one adds. Each is
// built once, on first use.

#include <string>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

namespace velk {

struct SpeechInitiateComposeQuery {
  static const std::string& sql();
};
struct SpeechComposeListenQuery {
  static const std::string& sql();
};
struct SpeechExitEditModeQuery {
  static const std::string& sql();
};
struct SpeechUpdateVoiceQuery {
  static const std::string& sql();
};
struct SpeechComposeExportAudioQuery {
  static const std::string& sql();
};
// The one text with ?2, the requested filter dimension, which its
// "filter_key" column echoes.
struct SpeechGetVoiceFilterValuesQuery {
  static const std::string& sql();
};

namespace detail {
// The text for a fixed widget state, with or without the voice catalogue
// (its "filter_catalog" step and the "filter_key" and "filter_values_json"
// columns). Only the closed enumeration's raw value is spliced in.
std::string buildSpeechComposeQuerySQL(SpeechComposeWidgetState state, bool withFilterCatalog);

// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns. The feature has no dispatch; the table
// is what the host picks from by hand.
LocalRoadDescription speechComposeLocalRoad();
}  // namespace detail

}  // namespace velk
