#pragma once

// The one result row of every speech compose query, decoded from a JSON
// object keyed by column name (SQLite NULL as null). Optional columns that
// are null or missing read as absent and are never written as null; the
// queries' extra "widget_key" column is ignored, and no query selects
// "snapshot_b64". "filter_key" and "filter_values_json" come only from the
// voice-filter query. "selected_model" must be there, but a NULL one (a
// writer row without a model) reads as the empty text, which the mappers
// judge: initiate refuses it, the results leave the model out.

#include <cstdint>
#include <optional>
#include <string>

#include <velk/core/key_list.hpp>
#include <velk/core/record.hpp>
#include <velk/features/speech_compose/speech_compose_options.hpp>
#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

namespace velk {

struct SpeechComposeQueryRow {
  std::string projectId;
  std::string projectCreatedAt;
  std::string projectUpdatedAt;
  std::string threadId;
  std::string threadCreatedAt;
  std::string threadUpdatedAt;
  std::string messageId;
  std::string messageCreatedAt;
  std::string messageUpdatedAt;
  std::string aiWriterMessageId;
  std::string selectedModel;
  std::optional<std::int64_t> latestSeq;
  std::optional<std::string> aiWriterThreadId;
  std::optional<std::int64_t> snapshotSeq;
  std::optional<std::string> snapshotB64;
  std::optional<std::string> suggestionsJson;
  std::optional<std::string> parametersJson;
  std::optional<std::string> audioFileId;
  SpeechComposeWidgetState widgetStateKey = SpeechComposeWidgetState::previewNoContent;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
  std::optional<SpeechFilterKey> filterKey;
  std::optional<std::string> filterValuesJson;
  bool operator==(const SpeechComposeQueryRow&) const = default;
};
VELK_CODABLE(SpeechComposeQueryRow);
VELK_DECLARE_KEY_LIST(SpeechComposeQueryRow);

}  // namespace velk
