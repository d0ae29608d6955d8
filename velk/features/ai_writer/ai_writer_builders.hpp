#pragma once

// The pieces of a writer response that the writer mappers assemble from one
// query row: the checked widget key, the three contents, the project with
// its thread and single message, and the typed widget.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/ai_writer/ai_writer_constants.hpp>
#include <velk/features/ai_writer/ai_writer_content.hpp>
#include <velk/features/ai_writer/ai_writer_query_row.hpp>
#include <velk/features/ai_writer/ai_writer_widget_actions.hpp>

namespace velk {

// "ai_writer" for an empty widget key or "ai_writer"; any other text throws
// AiWriterMapperError::invalidFieldType ("widget_key: unrecognized value
// '<key>'").
std::string resolveAiWriterWidgetKey(const AiWriterQueryRow& row);

// The document: id the writer message id, seq the latest seq (0 without
// one), the given snapshot or else the row's, the row's snapshot seq, the
// given updates, the stored suggestions (absent when none or unreadable)
// and the model unless it is empty.
AiWriterContent buildAiWriterContent(const AiWriterQueryRow& row, const std::optional<std::string>& snapshotB64,
                                     std::vector<RemoteUpdate> remoteUpdates);

// seq the latest seq (0 without one) and the model as stored; never a
// snapshot, whatever the row holds.
AiWriterInitiateComposeContent buildInitiateComposeContent(const AiWriterQueryRow& row);

AiWriterExportContent buildExportContent(const AiWriterQueryRow& row, const std::optional<std::string>& fileId);

// The project with its thread and one message carrying the content, every
// timestamp set from the row; the message's widget key is the given key.
template <class Content>
Project<Content> buildAiWriterProject(const AiWriterQueryRow& row, const std::string& widgetKey, Content content) {
  return projectWithOneMessage(row, widgetKey, std::move(content));
}

// The widget over the given action-set types, in the row's state, made by
// writing the assembled actions as widget JSON and decoding that. A set that
// lacks an action it requires, or a parameter map that does not fit its
// record, fails with the JSON reader's DecodingError, unchanged.
template <class CoreActions, class FollowUpActions>
Widget<CoreActions, FollowUpActions> buildAiWriterTypedWidget(
    const AiWriterQueryRow& row, const std::optional<AiWriterWidgetActionsResult>& widgetActions) {
  return decodeWidgetFromPayload<Widget<CoreActions, FollowUpActions>>(rawValue(row.widgetStateKey), row.messageId,
                                                                       widgetActions);
}

}  // namespace velk
