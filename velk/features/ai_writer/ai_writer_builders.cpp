/*
 * Turns one query row into the contents of writer responses and checks its widget key. The
 * functions keep no state and differ in how they treat gaps: a missing latest sequence becomes 0
 * in both contents that carry one, while an empty model becomes absent in the document only.
 */
#include <velk/features/ai_writer/ai_writer_builders.hpp>

#include <utility>

#include <velk/envelope/local_road.hpp>

namespace velk {

namespace {

std::optional<std::vector<AiWriterSuggestion>> parseAiWriterSuggestionsJson(const AiWriterQueryRow& row) {
  auto suggestions = decodeJsonColumn<std::vector<AiWriterSuggestion>>(row.suggestionsJson);
  // For a message without suggestions the query's json_group_array yields an empty JSON array,
  // which becomes absent here, so the document carries no list instead of an empty one.
  if (suggestions && suggestions->empty()) return std::nullopt;
  return suggestions;
}

}  // namespace

std::string resolveAiWriterWidgetKey(const AiWriterQueryRow& row) {
  if (row.widgetKey.empty() || row.widgetKey == AI_WRITER_WIDGET_KEY) return std::string(AI_WRITER_WIDGET_KEY);
  throw AiWriterMapperError::invalidFieldType("widget_key: unrecognized value '" + row.widgetKey + "'");
}

AiWriterContent buildAiWriterContent(const AiWriterQueryRow& row, const std::optional<std::string>& snapshotB64,
                                     std::vector<RemoteUpdate> remoteUpdates) {
  // The test is for presence, not for text: a given snapshot that is an empty string still
  // replaces the row's.
  return AiWriterContent{
      .id = row.aiWriterMessageId,
      .seq = row.latestSeq.value_or(0),
      .snapshotB64 = snapshotB64 ? snapshotB64 : row.snapshotB64,
      .snapshotSeq = row.snapshotSeq,
      .remoteUpdates = std::move(remoteUpdates),
      .suggestions = parseAiWriterSuggestionsJson(row),
      .selectedModel = row.selectedModel.empty() ? std::nullopt : std::optional<std::string>(row.selectedModel),
  };
}

AiWriterInitiateComposeContent buildInitiateComposeContent(const AiWriterQueryRow& row) {
  // The model is a required key of this record, so an empty one stays an empty string.
  return AiWriterInitiateComposeContent{
      .seq = row.latestSeq.value_or(0),
      .selectedModel = row.selectedModel,
      .snapshotB64 = std::nullopt,
      .snapshotSeq = std::nullopt,
  };
}

AiWriterExportContent buildExportContent(const AiWriterQueryRow& row, const std::optional<std::string>& fileId) {
  return AiWriterExportContent{.id = row.aiWriterMessageId, .fileId = fileId};
}

}  // namespace velk
