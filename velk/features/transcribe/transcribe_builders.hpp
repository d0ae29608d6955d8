#pragma once

// The pieces of a transcribe response that every transcribe mapper
// assembles from one query row: the checked widget key, the project with
// its thread and single message, and the typed widget.

#include <optional>
#include <string>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/transcribe/transcribe_constants.hpp>
#include <velk/features/transcribe/transcribe_query_row.hpp>
#include <velk/features/transcribe/transcribe_widget_actions.hpp>

namespace velk {

struct TranscribeMappedData {
  EmptyCodable content;
  std::string widgetKey;
  bool operator==(const TranscribeMappedData&) const = default;
};

// Checks that a stored content is one well-formed JSON value (else
// TranscribeMapperError::invalidFieldType "content_json: malformed JSON"),
// then the widget key: empty or "transcribe" gives "transcribe", any other
// text throws invalidFieldType "widget_key: unrecognized value '<key>'".
TranscribeMappedData buildTranscribeMappedData(const TranscribeQueryRow& row);

// The project with its thread and one message carrying the content, every
// id and timestamp copied from the row; the message's widget key is the
// given key.
template <class Content>
Project<Content> buildTranscribeProject(const TranscribeQueryRow& row, const std::string& widgetKey, Content content) {
  return projectWithOneMessage(row, widgetKey, std::move(content));
}

// The widget over the given action-set types, made by writing the
// assembled actions as widget JSON ("state" the row's stored state,
// "message_id" the row's message) and decoding that. A set that lacks an
// action it requires fails with the JSON reader's DecodingError, unchanged.
template <class CoreActions, class FollowUpActions>
Widget<CoreActions, FollowUpActions> buildTranscribeTypedWidget(
    const TranscribeQueryRow& row, const std::optional<TranscribeWidgetActionsResult>& widgetActions) {
  return decodeWidgetFromPayload<Widget<CoreActions, FollowUpActions>>(rawValue(row.widgetStateKey), row.messageId,
                                                                       widgetActions);
}

}  // namespace velk
