#pragma once

// The request bodies of the writer's actions, one record per action. Each
// `make` stores the action's key and the widget state the action is offered
// in; only UpdateTextRequest takes its state from the caller. Decoding keeps
// whatever known key and state it reads. No writer request carries
// "feature_key".
//
// Keys are read "parameters" (where the record has it), "feature_action_key",
// "widget_state", "thread_id", "message_id", and written in the same order,
// except by RewriteAllRequest, which writes its optional "parameters" last.

#include <optional>
#include <string>

#include <velk/core/record.hpp>
#include <velk/features/ai_writer/ai_writer_request_parameters.hpp>
#include <velk/features/ai_writer/ai_writer_vocabulary.hpp>

namespace velk {

// A request with required parameters, offered in state S.
template <AiWriterActionKey K, AiWriterWidgetState S, class Parameters>
struct AiWriterParametersRequest {
  AiWriterActionKey featureActionKey = K;
  AiWriterWidgetState widgetState = S;
  std::string threadId;
  std::string messageId;
  Parameters parameters;

  static AiWriterParametersRequest make(std::string threadId, std::string messageId, Parameters parameters) {
    return AiWriterParametersRequest{K, S, std::move(threadId), std::move(messageId), std::move(parameters)};
  }
  bool operator==(const AiWriterParametersRequest&) const = default;
};
template <AiWriterActionKey K, AiWriterWidgetState S, class P>
void velkDecode(const Decoder& d, AiWriterParametersRequest<K, S, P>& out);
template <AiWriterActionKey K, AiWriterWidgetState S, class P>
void velkEncode(Encoder& e, const AiWriterParametersRequest<K, S, P>& value);

// A request without parameters, offered in state S.
template <AiWriterActionKey K, AiWriterWidgetState S>
struct AiWriterPlainRequest {
  AiWriterActionKey featureActionKey = K;
  AiWriterWidgetState widgetState = S;
  std::string threadId;
  std::string messageId;

  static AiWriterPlainRequest make(std::string threadId, std::string messageId) {
    return AiWriterPlainRequest{K, S, std::move(threadId), std::move(messageId)};
  }
  bool operator==(const AiWriterPlainRequest&) const = default;
};
template <AiWriterActionKey K, AiWriterWidgetState S>
void velkDecode(const Decoder& d, AiWriterPlainRequest<K, S>& out);
template <AiWriterActionKey K, AiWriterWidgetState S>
void velkEncode(Encoder& e, const AiWriterPlainRequest<K, S>& value);

// Offered in both preview states: the caller gives the state, any of the
// three is stored.
struct UpdateTextRequest {
  AiWriterActionKey featureActionKey = AiWriterActionKey::writerUpdateText;
  AiWriterWidgetState widgetState = AiWriterWidgetState::writerPreviewNoContent;
  std::string threadId;
  std::string messageId;
  AiWriterDocSyncParameters parameters;

  static UpdateTextRequest make(AiWriterWidgetState widgetState, std::string threadId, std::string messageId,
                                AiWriterDocSyncParameters parameters) {
    return UpdateTextRequest{AiWriterActionKey::writerUpdateText, widgetState, std::move(threadId),
                             std::move(messageId), std::move(parameters)};
  }
  bool operator==(const UpdateTextRequest&) const = default;
};
VELK_CODABLE(UpdateTextRequest);

// Its parameters may be missing or null (then absent); they are written
// last, after "message_id", and only when present.
struct RewriteAllRequest {
  AiWriterActionKey featureActionKey = AiWriterActionKey::writerRewriteAll;
  AiWriterWidgetState widgetState = AiWriterWidgetState::writerPreviewContent;
  std::string threadId;
  std::string messageId;
  std::optional<RewriteAllRequestParameters> parameters;

  static RewriteAllRequest make(std::string threadId, std::string messageId,
                                std::optional<RewriteAllRequestParameters> parameters) {
    return RewriteAllRequest{AiWriterActionKey::writerRewriteAll, AiWriterWidgetState::writerPreviewContent,
                             std::move(threadId), std::move(messageId), std::move(parameters)};
  }
  bool operator==(const RewriteAllRequest&) const = default;
};
VELK_CODABLE(RewriteAllRequest);

using UploadFileRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerUploadFile, AiWriterWidgetState::writerPreviewNoContent,
                              UploadFileRequestParameters>;
using UploadUrlRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerUploadUrl, AiWriterWidgetState::writerPreviewNoContent,
                              UploadUrlRequestParameters>;
using GenerateTextRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerGenerateText, AiWriterWidgetState::writerPreviewNoContent,
                              GenerateTextRequestParameters>;
using GenerateReplyRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerGenerateReply, AiWriterWidgetState::writerPreviewNoContent,
                              GenerateReplyRequestParameters>;
using ProofreadRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerProofread, AiWriterWidgetState::writerPreviewNoContent,
                              ProofreadRequestParameters>;
using RewriteRequest = AiWriterParametersRequest<AiWriterActionKey::writerRewrite,
                                                 AiWriterWidgetState::writerPreviewContent, RewriteRequestParameters>;
using UpdateToneRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerUpdateTone, AiWriterWidgetState::writerPreviewContent,
                              UpdateToneRequestParameters>;
using UpdateToneAllRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerUpdateToneAll, AiWriterWidgetState::writerPreviewContent,
                              UpdateToneAllRequestParameters>;
using UpdateStructureRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerUpdateStructure, AiWriterWidgetState::writerPreviewContent,
                              UpdateStructureRequestParameters>;
using UpdateStructureAllRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerUpdateStructureAll, AiWriterWidgetState::writerPreviewContent,
                              UpdateStructureAllRequestParameters>;
using UpdateModelRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerUpdateModel, AiWriterWidgetState::writerPreviewContent,
                              UpdateModelRequestParameters>;
using ApplySuggestionRequest =
    AiWriterParametersRequest<AiWriterActionKey::writerApplySuggestion, AiWriterWidgetState::writerPreviewContent,
                              ApplySuggestionRequestParameters>;
using ExportTextRequest = AiWriterParametersRequest<AiWriterActionKey::writerExportText,
                                                    AiWriterWidgetState::writerResult, ExportTextRequestParameters>;

using ApplyAllSuggestionsRequest =
    AiWriterPlainRequest<AiWriterActionKey::writerApplyAllSuggestions, AiWriterWidgetState::writerPreviewContent>;
using ExitEditModeRequest =
    AiWriterPlainRequest<AiWriterActionKey::writerExitEditMode, AiWriterWidgetState::writerPreviewContent>;
using EditTextRequest = AiWriterPlainRequest<AiWriterActionKey::writerEditText, AiWriterWidgetState::writerResult>;
using CreateNewTextRequest =
    AiWriterPlainRequest<AiWriterActionKey::writerCreateNewText, AiWriterWidgetState::writerResult>;

}  // namespace velk
