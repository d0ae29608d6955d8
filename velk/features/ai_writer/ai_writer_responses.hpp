#pragma once

// The answers of the writer's actions: an ActionResponse over the action's
// content and the widget of the state after the action.
//
//   widget                           actions answered with it
//   AiWriterPreviewNoContentWidget   initiate compose (AiWriterInitiateComposeResponse),
//                                    create new text (AiWriterCreateNewTextResponse)
//   AiWriterPreviewContentWidget     the editing actions (AiWriterPreviewContentResponse)
//   AiWriterResultWidget             exit edit mode (AiWriterResultResponse),
//                                    export text (AiWriterExportTextResponse)

#include <variant>

#include <velk/envelope/response.hpp>
#include <velk/features/ai_writer/ai_writer_content.hpp>
#include <velk/features/ai_writer/ai_writer_vocabulary.hpp>

namespace velk {

using AiWriterPreviewNoContentWidget = Widget<AiWriterPreviewNoContentCoreActions, EmptyCodable>;
using AiWriterPreviewContentWidget = Widget<AiWriterPreviewContentCoreActions, EmptyCodable>;
using AiWriterResultWidget = Widget<AiWriterResultCoreActions, AiWriterResultFollowUpActions>;

using AiWriterInitiateComposeResponse = ActionResponse<AiWriterInitiateComposeContent, AiWriterPreviewNoContentWidget>;
using AiWriterCreateNewTextResponse = ActionResponse<AiWriterContent, AiWriterPreviewNoContentWidget>;
using AiWriterPreviewContentResponse = ActionResponse<AiWriterContent, AiWriterPreviewContentWidget>;
using AiWriterResultResponse = ActionResponse<AiWriterContent, AiWriterResultWidget>;
using AiWriterExportTextResponse = ActionResponse<AiWriterExportContent, AiWriterResultWidget>;

// The response of any writer mapper; velk::encode writes the one it holds.
using AiWriterMappedResponse =
    std::variant<AiWriterInitiateComposeResponse, AiWriterCreateNewTextResponse, AiWriterPreviewContentResponse,
                 AiWriterResultResponse, AiWriterExportTextResponse>;

}  // namespace velk
