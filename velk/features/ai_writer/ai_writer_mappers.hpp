#pragma once

// The writer mappers (the road table in ai_writer_local_queries.cpp names
// them): each turns one AiWriterQueryRow, decoded from the result of its
// action's SQL text, into the response the back end would send for that
// action, or throws AiWriterMapperError or the JSON reader's
// DecodingError (an action set that lacks one of its actions).
//
// Every mapper checks, in this order: the row's widget state (the state
// after the action), a non-empty writer message id, a non-empty model, the
// widget key; then it builds the content and project, and requires core
// widget actions (and, for the two answers in "writer_result", follow-up
// ones).

#include <velk/features/ai_writer/ai_writer_constants.hpp>
#include <velk/features/ai_writer/ai_writer_query_row.hpp>
#include <velk/features/ai_writer/ai_writer_responses.hpp>

namespace velk {

// Row state "writer_preview_no_content"; leaves their own action out of the
// widget actions.
AiWriterInitiateComposeResponse mapToInitiateComposeResponse(const AiWriterQueryRow& row);
AiWriterCreateNewTextResponse mapToCreateNewTextResponse(const AiWriterQueryRow& row);

// Row state "writer_result"; require core and follow-up actions. The export
// content never knows the exported file.
AiWriterResultResponse mapToExitEditModeResponse(const AiWriterQueryRow& row);
AiWriterExportTextResponse mapToExportTextResponse(const AiWriterQueryRow& row);

// Row state "writer_preview_with_content"; the content carries the row's
// snapshot and no remote updates.
AiWriterPreviewContentResponse mapToUpdateTextResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToEditTextResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToUploadFileResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToUploadUrlResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToGenerateTextResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToGenerateReplyResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToProofreadResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToRewriteResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToUpdateToneResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToRewriteAllResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToUpdateToneAllResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToUpdateStructureResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToUpdateStructureAllResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToUpdateModelResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToApplySuggestionResponse(const AiWriterQueryRow& row);
AiWriterPreviewContentResponse mapToApplyAllSuggestionsResponse(const AiWriterQueryRow& row);

namespace detail {
// The mapper families the local road table names: the four mappers of their
// names and the one body of the "writer_preview_with_content" mappers,
// each answering for the action key it is given.
AiWriterInitiateComposeResponse mapToInitiateComposeResponse(const AiWriterQueryRow& row, AiWriterActionKey reports);
AiWriterCreateNewTextResponse mapToCreateNewTextResponse(const AiWriterQueryRow& row, AiWriterActionKey reports);
AiWriterResultResponse mapToExitEditModeResponse(const AiWriterQueryRow& row, AiWriterActionKey reports);
AiWriterExportTextResponse mapToExportTextResponse(const AiWriterQueryRow& row, AiWriterActionKey reports);
AiWriterPreviewContentResponse mapToAiWriterPreviewContentResponse(const AiWriterQueryRow& row,
                                                                   AiWriterActionKey reports);
}  // namespace detail

}  // namespace velk
