#pragma once

// The contents of the speech compose answers. Every "speech_result" answer
// (listen, exit edit mode, export audio, update voice, and the player
// stream's response event) carries the document being read aloud with the
// selected voice options, the audio file and the player state; the voice
// filter answer carries one dimension's values and the options selected.
// The initiate answer carries the writer's AiWriterInitiateComposeContent.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>
#include <velk/features/ai_writer/ai_writer_content.hpp>
#include <velk/features/ai_writer/remote_update.hpp>
#include <velk/features/speech_compose/speech_compose_options.hpp>

namespace velk {

// Keys are read and written "id", "seq", "suggestions", "voice",
// "language", "country", "age", "gender", "scenario", "snapshot_b64",
// "snapshot_seq", "remote_updates", "selected_model", "voice_genre",
// "voice_platform", "audio_file_id", "player_state". Only "id", "seq" and
// "remote_updates" are required (no defaults); absent members are not
// written.
struct SpeechResultContent {
  std::string id;
  std::int64_t seq = 0;
  std::optional<std::string> snapshotB64;
  std::optional<std::int64_t> snapshotSeq;
  std::vector<RemoteUpdate> remoteUpdates;
  std::optional<std::vector<AiWriterSuggestion>> suggestions;
  std::optional<std::string> selectedModel;
  std::optional<std::string> voice;
  std::optional<std::string> voiceGenre;
  std::optional<std::string> voicePlatform;
  std::optional<std::string> language;
  std::optional<std::string> country;
  std::optional<SpeechAgeKey> age;
  std::optional<SpeechGenderKey> gender;
  std::optional<SpeechScenarioKey> scenario;
  std::optional<std::string> audioFileId;
  std::optional<SpeechPlayerState> playerState;
  bool operator==(const SpeechResultContent&) const = default;
};
VELK_CODABLE(SpeechResultContent);

// Keys "id", "values", "selected", "filter_key", all required.
struct SpeechVoiceFilterValuesContent {
  std::string id;
  SpeechFilterKey filterKey = SpeechFilterKey::voice;
  std::vector<SpeechFilterValueOption> values;
  SpeechOptions selected;
  bool operator==(const SpeechVoiceFilterValuesContent&) const = default;
};
VELK_CODABLE(SpeechVoiceFilterValuesContent);

}  // namespace velk
