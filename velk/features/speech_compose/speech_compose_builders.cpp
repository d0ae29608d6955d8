/*
 * Turns one speech compose query row into the parts of an answer: the selected voice options, the
 * result content and the initiate content. The stored parameter list is parsed once into a
 * key-to-text map, from which the options are picked by key, and the result content copies those
 * options next to the document columns. Missing or unreadable JSON columns become absent values
 * rather than errors, so required fields have to be checked by the caller.
 */
#include <velk/features/speech_compose/speech_compose_builders.hpp>

#include <map>
#include <string>
#include <vector>

namespace velk {

namespace {

using ParameterMap = std::map<std::string, std::string>;

// The stored message parameters by key; empty when absent or unreadable.
ParameterMap parseSpeechVoiceOptions(const std::optional<std::string>& json) {
  // An absent column and an undecodable one end in the same empty map, so callers cannot tell them
  // apart. One null value discards the whole list, not just its own pair.
  if (!json) return {};
  return readMessageParameterList(*json, NullParameterValue::failsTheList).value_or(ParameterMap{});
}

// No value means the key is missing; a key stored with an empty text still returns that empty
// text.
std::optional<std::string> textOf(const ParameterMap& map, const char* key) {
  if (auto found = map.find(key); found != map.end()) return found->second;
  return std::nullopt;
}

// A stored text that is no raw value of E gives no value, just as a missing key does, so an
// unknown stored age reads as no age selected.
template <class E>
std::optional<E> enumerationOf(const ParameterMap& map, const char* key) {
  if (auto found = map.find(key); found != map.end()) return fromRawValue<E>(found->second);
  return std::nullopt;
}

}  // namespace

SpeechOptions buildSpeechSelectedOptions(const SpeechComposeQueryRow& row) {
  const ParameterMap stored = parseSpeechVoiceOptions(row.parametersJson);
  return SpeechOptions{
      .voice = textOf(stored, "voice"),
      .voiceGenre = textOf(stored, "voice_genre"),
      .voicePlatform = textOf(stored, "voice_platform"),
      .language = textOf(stored, "language"),
      .country = textOf(stored, "country"),
      .age = enumerationOf<SpeechAgeKey>(stored, "age"),
      .gender = enumerationOf<SpeechGenderKey>(stored, "gender"),
      .scenario = enumerationOf<SpeechScenarioKey>(stored, "scenario"),
  };
}

SpeechResultContent buildSpeechResultContent(const SpeechComposeQueryRow& row) {
  auto suggestions = decodeJsonColumn<std::vector<AiWriterSuggestion>>(row.suggestionsJson);
  // A decoded empty list is dropped so that "suggestions" is left out of the written answer
  // instead of appearing as [].
  if (suggestions && suggestions->empty()) suggestions.reset();
  SpeechOptions voice = buildSpeechSelectedOptions(row);
  // The id is that of the writer message, not of the speech message in row.messageId. The texts of
  // `voice` are moved out here, so it must not be read afterwards.
  return SpeechResultContent{
      .id = row.aiWriterMessageId,
      .seq = row.latestSeq.value_or(0),
      .snapshotB64 = row.snapshotB64,
      .snapshotSeq = row.snapshotSeq,
      .remoteUpdates = {},
      .suggestions = std::move(suggestions),
      .selectedModel = row.selectedModel.empty() ? std::nullopt : std::optional<std::string>(row.selectedModel),
      .voice = std::move(voice.voice),
      .voiceGenre = std::move(voice.voiceGenre),
      .voicePlatform = std::move(voice.voicePlatform),
      .language = std::move(voice.language),
      .country = std::move(voice.country),
      .age = voice.age,
      .gender = voice.gender,
      .scenario = voice.scenario,
      .audioFileId = row.audioFileId,
      .playerState = std::nullopt,
  };
}

// The model is copied without an emptiness test, because the initiate mapper rejects an empty one
// before it calls this.
AiWriterInitiateComposeContent buildSpeechInitiateComposeContent(const SpeechComposeQueryRow& row) {
  return AiWriterInitiateComposeContent{
      .seq = row.latestSeq.value_or(0),
      .selectedModel = row.selectedModel,
      .snapshotB64 = std::nullopt,
      .snapshotSeq = std::nullopt,
  };
}

}  // namespace velk
