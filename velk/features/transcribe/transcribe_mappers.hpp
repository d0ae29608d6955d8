#pragma once

// The thirteen transcribe mappers: each turns one TranscribeQueryRow,
// decoded from the result of its action's SQL text, into the response the
// back end would send for that action, or throws TranscribeMapperError
// (state, widget key, content, missing actions) or the JSON reader's
// DecodingError (an action set that lacks one of its actions).
//
// Every mapper checks the row's state first, then the content's JSON and
// the widget key, then the widget-action columns, then decodes the content
// (a NULL recording content is the empty one; a result content is
// required), then requires core actions (and, in the result state,
// follow-up actions), and last builds the typed widget.

#include <velk/features/transcribe/transcribe_constants.hpp>
#include <velk/features/transcribe/transcribe_query_row.hpp>
#include <velk/features/transcribe/transcribe_responses.hpp>

namespace velk {

// Row state "transcribe_preview_no_content"; the content is not read.
TranscribeInitiateResponse mapToTranscribeInitiateResponse(const TranscribeQueryRow& row);

// Row state "transcribe_recording".
TranscribeStartRecordingResponse mapToStartRecordingResponse(const TranscribeQueryRow& row);
TranscribePauseRecordingResponse mapToPauseRecordingResponse(const TranscribeQueryRow& row);
TranscribeResumeRecordingResponse mapToResumeRecordingResponse(const TranscribeQueryRow& row);
TranscribeTakeNoteRecordingResponse mapToTakeNoteRecordingResponse(const TranscribeQueryRow& row);
TranscribeBookmarkRecordingResponse mapToBookmarkRecordingResponse(const TranscribeQueryRow& row);

// Row state "transcribe_result".
TranscribeStopRecordingResponse mapToStopRecordingResponse(const TranscribeQueryRow& row);
TranscribeTakeNoteResultResponse mapToTakeNoteResultResponse(const TranscribeQueryRow& row);
TranscribeBookmarkResultResponse mapToBookmarkResultResponse(const TranscribeQueryRow& row);
TranscribeEditSummaryResponse mapToEditSummaryResponse(const TranscribeQueryRow& row);
// An overload of the AI writer's mapper of the same name, on this row type.
TranscribeExportTextResponse mapToExportTextResponse(const TranscribeQueryRow& row);
TranscribeUploadFileResultResponse mapToUploadFileResultResponse(const TranscribeQueryRow& row);
TranscribeUploadUrlResultResponse mapToUploadUrlResultResponse(const TranscribeQueryRow& row);

namespace detail {
// The mapper families the local road table names: each is the mapper of its
// name, answering for the action key it is given.
TranscribeInitiateResponse mapToTranscribeInitiateResponse(const TranscribeQueryRow& row, TranscribeActionKey reports);
TranscribeStartRecordingResponse mapToStartRecordingResponse(const TranscribeQueryRow& row,
                                                             TranscribeActionKey reports);
TranscribePauseRecordingResponse mapToPauseRecordingResponse(const TranscribeQueryRow& row,
                                                             TranscribeActionKey reports);
TranscribeResumeRecordingResponse mapToResumeRecordingResponse(const TranscribeQueryRow& row,
                                                               TranscribeActionKey reports);
TranscribeTakeNoteRecordingResponse mapToTakeNoteRecordingResponse(const TranscribeQueryRow& row,
                                                                   TranscribeActionKey reports);
TranscribeBookmarkRecordingResponse mapToBookmarkRecordingResponse(const TranscribeQueryRow& row,
                                                                   TranscribeActionKey reports);
TranscribeStopRecordingResponse mapToStopRecordingResponse(const TranscribeQueryRow& row, TranscribeActionKey reports);
TranscribeTakeNoteResultResponse mapToTakeNoteResultResponse(const TranscribeQueryRow& row,
                                                             TranscribeActionKey reports);
TranscribeBookmarkResultResponse mapToBookmarkResultResponse(const TranscribeQueryRow& row,
                                                             TranscribeActionKey reports);
TranscribeEditSummaryResponse mapToEditSummaryResponse(const TranscribeQueryRow& row, TranscribeActionKey reports);
TranscribeExportTextResponse mapToExportTextResponse(const TranscribeQueryRow& row, TranscribeActionKey reports);
TranscribeUploadFileResultResponse mapToUploadFileResultResponse(const TranscribeQueryRow& row,
                                                                 TranscribeActionKey reports);
TranscribeUploadUrlResultResponse mapToUploadUrlResultResponse(const TranscribeQueryRow& row,
                                                               TranscribeActionKey reports);
}  // namespace detail

}  // namespace velk
