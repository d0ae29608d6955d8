/*
 * Defines the typed answers that the mappers build and the codec reads and writes. A response is
 * put together in two steps: a shape alias fixes the content and action-set types for a widget
 * state, and a tag then makes the result a type of its own.
 */
#pragma once

// The answers of the transcribe actions. Each has the JSON shape of
// ActionResponse ("project", "widgets", "action_performed") and is a record
// of its own; the content and action-set types follow the widget state in
// which the answer stands. The thirteen share one class template, told
// apart by a tag.

#include <map>
#include <string>

#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/transcribe/transcribe_content.hpp>
#include <velk/features/transcribe/transcribe_vocabulary.hpp>

namespace velk {

// Tag appears in no member; it only separates types. Pause and resume responses hold the same
// members, yet neither converts to the other, so one cannot be returned or passed where the other
// is expected.
template <class Tag, class Content, class Core, class FollowUp>
struct TranscribeActionResponse {
  using ContentType = Content;
  using WidgetType = Widget<Core, FollowUp>;
  // Declared first but written last in the JSON. Positional aggregate initialisation follows the
  // order here, so moving a member changes what such code fills in.
  ActionPerformed actionPerformed;
  // Content is the state's content type; in the preview state it is EmptyCodable.
  Project<Content> project;
  // Holds at most one widget per key and iterates in sorted key order. All widgets of a response
  // share one type, so widgets of different states cannot be mixed in it.
  std::map<std::string, WidgetType> widgets;
  bool operator==(const TranscribeActionResponse&) const = default;
};
// Declared only: the definitions live in the source file, which instantiates them for the aliases
// below. A specialisation outside that list cannot be linked.
template <class Tag, class Content, class Core, class FollowUp>
void velkDecode(const Decoder& d, TranscribeActionResponse<Tag, Content, Core, FollowUp>& out);
template <class Tag, class Content, class Core, class FollowUp>
void velkEncode(Encoder& e, const TranscribeActionResponse<Tag, Content, Core, FollowUp>& value);

namespace detail {
// The tags are declared and never defined. An incomplete type is enough here, since the template
// neither stores a Tag nor looks inside it.
struct TranscribeInitiateResponseTag;
struct TranscribeStartRecordingResponseTag;
struct TranscribePauseRecordingResponseTag;
struct TranscribeResumeRecordingResponseTag;
struct TranscribeTakeNoteRecordingResponseTag;
struct TranscribeBookmarkRecordingResponseTag;
struct TranscribeStopRecordingResponseTag;
struct TranscribeTakeNoteResultResponseTag;
struct TranscribeBookmarkResultResponseTag;
struct TranscribeEditSummaryResponseTag;
struct TranscribeExportTextResponseTag;
struct TranscribeUploadFileResultResponseTag;
struct TranscribeUploadUrlResultResponseTag;

// The three shapes: the preview state, the recording state, the result state.
template <class Tag>
using TranscribePreviewResponse =
    TranscribeActionResponse<Tag, EmptyCodable, TranscribePreviewNoContentCoreActions, EmptyCodable>;
// Five responses take this shape. The state offers no follow-up actions, so EmptyCodable fills
// that place.
template <class Tag>
using TranscribeRecordingResponse =
    TranscribeActionResponse<Tag, TranscribeRecordingContent, TranscribeRecordingCoreActions, EmptyCodable>;
// The one shape with follow-up actions, taken by seven responses; with five recording responses
// and one preview response that makes thirteen.
template <class Tag>
using TranscribeResultResponse = TranscribeActionResponse<Tag, TranscribeResultContent, TranscribeResultCoreActions,
                                                          TranscribeResultFollowUpActions>;
}  // namespace detail

using TranscribeInitiateResponse = detail::TranscribePreviewResponse<detail::TranscribeInitiateResponseTag>;

using TranscribeStartRecordingResponse =
    detail::TranscribeRecordingResponse<detail::TranscribeStartRecordingResponseTag>;
using TranscribePauseRecordingResponse =
    detail::TranscribeRecordingResponse<detail::TranscribePauseRecordingResponseTag>;
using TranscribeResumeRecordingResponse =
    detail::TranscribeRecordingResponse<detail::TranscribeResumeRecordingResponseTag>;
using TranscribeTakeNoteRecordingResponse =
    detail::TranscribeRecordingResponse<detail::TranscribeTakeNoteRecordingResponseTag>;
using TranscribeBookmarkRecordingResponse =
    detail::TranscribeRecordingResponse<detail::TranscribeBookmarkRecordingResponseTag>;

using TranscribeStopRecordingResponse = detail::TranscribeResultResponse<detail::TranscribeStopRecordingResponseTag>;
using TranscribeTakeNoteResultResponse = detail::TranscribeResultResponse<detail::TranscribeTakeNoteResultResponseTag>;
using TranscribeBookmarkResultResponse = detail::TranscribeResultResponse<detail::TranscribeBookmarkResultResponseTag>;
using TranscribeEditSummaryResponse = detail::TranscribeResultResponse<detail::TranscribeEditSummaryResponseTag>;
using TranscribeExportTextResponse = detail::TranscribeResultResponse<detail::TranscribeExportTextResponseTag>;
using TranscribeUploadFileResultResponse =
    detail::TranscribeResultResponse<detail::TranscribeUploadFileResultResponseTag>;
using TranscribeUploadUrlResultResponse =
    detail::TranscribeResultResponse<detail::TranscribeUploadUrlResultResponseTag>;

}  // namespace velk
