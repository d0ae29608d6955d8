#pragma once

// The answers of speech compose: an ActionResponse over the action's
// content and the speech compose widget of the state after the action.
//
//   widget                               actions answered with it
//   SpeechComposePreviewNoContentWidget  initiate compose (SpeechInitiateComposeResponse)
//   SpeechComposeResultListenWidget      listen and export audio (SpeechComposeListenResponse),
//                                        voice filter values (SpeechVoiceFilterValuesResponse),
//                                        the player stream's response event
//   SpeechComposeResultExitEditWidget    exit edit mode (SpeechExitEditModeResponse)
//   SpeechComposeResultWidget            update voice (SpeechUpdateVoiceResponse)

#include <velk/envelope/response.hpp>
#include <velk/features/ai_writer/ai_writer_content.hpp>
#include <velk/features/speech_compose/speech_compose_content.hpp>
#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

namespace velk {

using SpeechComposePreviewNoContentWidget = Widget<SpeechComposePreviewNoContentCoreActions, EmptyCodable>;
using SpeechComposeResultListenWidget =
    Widget<SpeechComposeResultCoreActions, SpeechComposeResultListenFollowUpActions>;
using SpeechComposeResultExitEditWidget =
    Widget<SpeechComposeResultCoreActions, SpeechComposeResultExitEditFollowUpActions>;
using SpeechComposeResultWidget = Widget<SpeechComposeResultCoreActions, SpeechComposeResultFollowUpActions>;

using SpeechInitiateComposeResponse =
    ActionResponse<AiWriterInitiateComposeContent, SpeechComposePreviewNoContentWidget>;
using SpeechComposeListenResponse = ActionResponse<SpeechResultContent, SpeechComposeResultListenWidget>;
using SpeechExitEditModeResponse = ActionResponse<SpeechResultContent, SpeechComposeResultExitEditWidget>;
using SpeechUpdateVoiceResponse = ActionResponse<SpeechResultContent, SpeechComposeResultWidget>;
using SpeechVoiceFilterValuesResponse = ActionResponse<SpeechVoiceFilterValuesContent, SpeechComposeResultListenWidget>;

}  // namespace velk
