#pragma once

// The request bodies of speech compose: its seven own actions and the
// eighteen writer actions it replays, whose parameters are the writer's
// request parameter records. Each `make` stores the action's key and,
// except for the six writer actions offered before there is any text, the
// state whose widget offers the action; decoding keeps whatever key and
// state it reads (any of the twenty-five keys, any of the three states).
//
// Keys are read and written "parameters", "feature_action_key",
// "widget_state", "thread_id", "message_id". Where the parameters are an
// optional EmptyCodable, a missing or null "parameters" reads as absent and
// any other value as present without being read; it is written as {} only
// when present. SpeechInitiateComposeRequest has the keys
// "feature_action_key" and "feature_key" only.

#include <optional>
#include <string>

#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/ai_writer/ai_writer_request_parameters.hpp>
#include <velk/features/speech_compose/speech_compose_request_parameters.hpp>
#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

namespace velk {

// A request with required parameters, offered in state S.
template <SpeechComposeActionKey K, SpeechComposeWidgetState S, class Parameters>
struct SpeechComposeParametersRequest {
  SpeechComposeActionKey featureActionKey = K;
  SpeechComposeWidgetState widgetState = S;
  std::string threadId;
  std::string messageId;
  Parameters parameters;

  static SpeechComposeParametersRequest make(std::string threadId, std::string messageId, Parameters parameters) {
    return SpeechComposeParametersRequest{K, S, std::move(threadId), std::move(messageId), std::move(parameters)};
  }
  bool operator==(const SpeechComposeParametersRequest&) const = default;
};
template <SpeechComposeActionKey K, SpeechComposeWidgetState S, class P>
void velkDecode(const Decoder& d, SpeechComposeParametersRequest<K, S, P>& out);
template <SpeechComposeActionKey K, SpeechComposeWidgetState S, class P>
void velkEncode(Encoder& e, const SpeechComposeParametersRequest<K, S, P>& value);

// A request with required parameters whose state the caller gives: the
// writer actions offered while the composer holds no text.
template <SpeechComposeActionKey K, class Parameters>
struct SpeechComposeStatefulRequest {
  SpeechComposeActionKey featureActionKey = K;
  SpeechComposeWidgetState widgetState = SpeechComposeWidgetState::previewNoContent;
  std::string threadId;
  std::string messageId;
  Parameters parameters;

  static SpeechComposeStatefulRequest make(std::string threadId, std::string messageId,
                                           SpeechComposeWidgetState widgetState, Parameters parameters) {
    return SpeechComposeStatefulRequest{K, widgetState, std::move(threadId), std::move(messageId),
                                        std::move(parameters)};
  }
  bool operator==(const SpeechComposeStatefulRequest&) const = default;
};
template <SpeechComposeActionKey K, class P>
void velkDecode(const Decoder& d, SpeechComposeStatefulRequest<K, P>& out);
template <SpeechComposeActionKey K, class P>
void velkEncode(Encoder& e, const SpeechComposeStatefulRequest<K, P>& value);

// A request of an action without input, offered in state S; `make` stores
// no parameters.
template <SpeechComposeActionKey K, SpeechComposeWidgetState S>
struct SpeechComposePlainRequest {
  SpeechComposeActionKey featureActionKey = K;
  SpeechComposeWidgetState widgetState = S;
  std::string threadId;
  std::string messageId;
  std::optional<EmptyCodable> parameters;

  static SpeechComposePlainRequest make(std::string threadId, std::string messageId) {
    return SpeechComposePlainRequest{K, S, std::move(threadId), std::move(messageId), std::nullopt};
  }
  bool operator==(const SpeechComposePlainRequest&) const = default;
};
template <SpeechComposeActionKey K, SpeechComposeWidgetState S>
void velkDecode(const Decoder& d, SpeechComposePlainRequest<K, S>& out);
template <SpeechComposeActionKey K, SpeechComposeWidgetState S>
void velkEncode(Encoder& e, const SpeechComposePlainRequest<K, S>& value);

// Opens the composer; neither key is compared on decoding.
struct SpeechInitiateComposeRequest {
  SpeechComposeActionKey featureActionKey = SpeechComposeActionKey::speechInitiateCompose;
  std::string featureKey{SPEECH_COMPOSE_FEATURE_KEY};

  static SpeechInitiateComposeRequest make() { return SpeechInitiateComposeRequest{}; }
  bool operator==(const SpeechInitiateComposeRequest&) const = default;
};
VELK_CODABLE(SpeechInitiateComposeRequest);

// --- the speech actions -------------------------------------------------------

using SpeechComposeListenRequest = SpeechComposePlainRequest<SpeechComposeActionKey::speechComposeListen,
                                                             SpeechComposeWidgetState::previewWithContent>;
using SpeechExitEditModeRequest =
    SpeechComposePlainRequest<SpeechComposeActionKey::speechExitEditMode, SpeechComposeWidgetState::previewWithContent>;
using SpeechExportAudioRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::speechExportAudio, SpeechComposeWidgetState::result,
                                   SpeechExportAudioRequestParameters>;
using SpeechGetVoiceFilterValuesRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::speechGetVoiceFilterValues, SpeechComposeWidgetState::result,
                                   SpeechGetVoiceFilterValuesRequestParameters>;
using SpeechPlayerUpdateRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::speechPlayerUpdate, SpeechComposeWidgetState::result,
                                   SpeechPlayerUpdateRequestParameters>;
using SpeechUpdateVoiceRequest = SpeechComposeParametersRequest<SpeechComposeActionKey::speechUpdateVoice,
                                                                SpeechComposeWidgetState::result, SpeechOptions>;

// --- the writer actions, in the order of their keys -----------------------------

using WriterUpdateTextRequest =
    SpeechComposeStatefulRequest<SpeechComposeActionKey::writerUpdateText, AiWriterDocSyncParameters>;
using WriterUploadFileRequest =
    SpeechComposeStatefulRequest<SpeechComposeActionKey::writerUploadFile, UploadFileRequestParameters>;
using WriterUploadUrlRequest =
    SpeechComposeStatefulRequest<SpeechComposeActionKey::writerUploadUrl, UploadUrlRequestParameters>;
using WriterGenerateTextRequest =
    SpeechComposeStatefulRequest<SpeechComposeActionKey::writerGenerateText, GenerateTextRequestParameters>;
using WriterGenerateReplyRequest =
    SpeechComposeStatefulRequest<SpeechComposeActionKey::writerGenerateReply, GenerateReplyRequestParameters>;
using WriterProofreadRequest =
    SpeechComposeStatefulRequest<SpeechComposeActionKey::writerProofread, ProofreadRequestParameters>;
using WriterRewriteRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerRewrite, SpeechComposeWidgetState::previewWithContent,
                                   RewriteRequestParameters>;
using WriterRewriteAllRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerRewriteAll,
                                   SpeechComposeWidgetState::previewWithContent, RewriteAllRequestParameters>;
using WriterUpdateToneRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerUpdateTone,
                                   SpeechComposeWidgetState::previewWithContent, UpdateToneRequestParameters>;
using WriterUpdateToneAllRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerUpdateToneAll,
                                   SpeechComposeWidgetState::previewWithContent, UpdateToneAllRequestParameters>;
using WriterUpdateStructureRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerUpdateStructure,
                                   SpeechComposeWidgetState::previewWithContent, UpdateStructureRequestParameters>;
using WriterUpdateStructureAllRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerUpdateStructureAll,
                                   SpeechComposeWidgetState::previewWithContent, UpdateStructureAllRequestParameters>;
using WriterUpdateModelRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerUpdateModel,
                                   SpeechComposeWidgetState::previewWithContent, UpdateModelRequestParameters>;
using WriterApplySuggestionRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerApplySuggestion,
                                   SpeechComposeWidgetState::previewWithContent, ApplySuggestionRequestParameters>;
using WriterApplyAllSuggestionsRequest = SpeechComposePlainRequest<SpeechComposeActionKey::writerApplyAllSuggestions,
                                                                   SpeechComposeWidgetState::previewWithContent>;
using WriterExportTextRequest =
    SpeechComposeParametersRequest<SpeechComposeActionKey::writerExportText, SpeechComposeWidgetState::result,
                                   ExportTextRequestParameters>;
using WriterEditTextRequest =
    SpeechComposePlainRequest<SpeechComposeActionKey::writerEditText, SpeechComposeWidgetState::result>;
using WriterCreateNewTextRequest =
    SpeechComposePlainRequest<SpeechComposeActionKey::writerCreateNewText, SpeechComposeWidgetState::result>;

}  // namespace velk
