/*
 * Turns one decoded result row into a typed writer response, or throws on the first check that
 * fails. The public one-argument mappers only fix an action key and hand over to the detail
 * functions, which choose the response type, the expected state, two flags and a content builder.
 * All of them end in mapRow, which checks the row, builds the project, gathers the widget actions
 * and assembles a response holding a single widget. Nothing is kept between calls, so the result
 * depends on the row and the key alone.
 */
#include <velk/features/ai_writer/ai_writer_mappers.hpp>

#include <utility>

#include <velk/features/ai_writer/ai_writer_builders.hpp>

namespace velk {

namespace {

using State = AiWriterWidgetState;
using Key = AiWriterActionKey;

// The checks every mapper makes before building anything: the state, the
// writer row, the model and the widget key, in that order. Returns the
// resolved widget key.
std::string checkRow(const AiWriterQueryRow& row, State expected) {
  // The state is compared first, so a row read for another state is reported as such even if its
  // id or model is empty too. With writerResult expected and a "writer_preview_no_content" row,
  // the text reads "Expected writer_result, got writer_preview_no_content".
  if (row.widgetStateKey != expected) {
    throw AiWriterMapperError::unexpectedWidgetState("Expected " + std::string(rawValue(expected)) + ", got " +
                                                     std::string(rawValue(row.widgetStateKey)));
  }
  // An empty id means that the message has no writer row, which is why the error names the table
  // and not just the column.
  if (row.aiWriterMessageId.empty()) {
    throw AiWriterMapperError::missingRequiredField(
        "ai_writer_message_id (no ai_writer_messages row found for this message_id)");
  }
  if (row.selectedModel.empty()) throw AiWriterMapperError::missingRequiredField("selected_model");
  return resolveAiWriterWidgetKey(row);
}

// The widget actions of the row, which must hold core actions (and
// follow-up ones where the widget requires them).
std::optional<AiWriterWidgetActionsResult> requiredActions(const AiWriterQueryRow& row, Key action, bool excludeOwnKey,
                                                           bool requiresFollowUp) {
  const std::string key(rawValue(action));
  // With excludeOwnKey the action's own key goes to the builder as the one to leave out; otherwise
  // nullopt is passed and nothing is singled out.
  auto actions = buildAiWriterWidgetActionsFromRow(row, excludeOwnKey ? std::optional<std::string>(key) : std::nullopt);
  // The null test must come first, since actions is dereferenced right after it. Past this check
  // the returned optional always holds a value with core set.
  if (!actions || !actions->core) {
    throw AiWriterMapperError::missingRequiredField(key + " requires core widget actions but none were found");
  }
  // Follow-up actions that are absent pass silently unless the caller asked for them.
  if (requiresFollowUp && !actions->followUp) {
    throw AiWriterMapperError::missingRequiredField(key + " requires follow_up widget actions but none were found");
  }
  return actions;
}

// The steps every mapper shares, with the content built by `content` once
// the checks have passed.
template <class Response, class BuildContent>
Response mapRow(const AiWriterQueryRow& row, Key action, State expected, bool excludeOwnKey, bool requiresFollowUp,
                BuildContent&& content) {
  using WidgetType = typename decltype(Response::widgets)::mapped_type;
  using Core = typename decltype(WidgetType::actions.core)::value_type;
  using FollowUp = typename decltype(WidgetType::actions.followUp)::value_type;

  // The checks must run before content() is called below, so that a bad row fails with its own
  // error and not with one from a content builder.
  std::string widgetKey = checkRow(row, expected);
  auto project = buildAiWriterProject(row, widgetKey, content());
  // This comes after the project, so a failure while building the content or project is reported
  // ahead of missing actions.
  const auto actions = requiredActions(row, action, excludeOwnKey, requiresFollowUp);
  // Core and FollowUp are read off the Response type's widgets map, so a new response type needs
  // no extra template arguments here.
  auto widget = buildAiWriterTypedWidget<Core, FollowUp>(row, actions);

  // The reported action is the key passed in, not something read from the row.
  Response response{
      .actionPerformed = ActionPerformed{std::string(rawValue(action)), std::string(AiWriterConstants::featureKey)},
      .project = std::move(project),
      .widgets = {},
  };
  // The key is moved only now because the project was built with it above; moving it earlier would
  // hand that builder an emptied string.
  response.widgets.emplace(std::move(widgetKey), std::move(widget));
  return response;
}

// Content taken from the row alone, with nothing supplied for the builder's other two arguments.
AiWriterContent documentContent(const AiWriterQueryRow& row) { return buildAiWriterContent(row, std::nullopt, {}); }

}  // namespace

namespace detail {

AiWriterInitiateComposeResponse mapToInitiateComposeResponse(const AiWriterQueryRow& row, Key reports) {
  // The flags read: leave out the own key (true), follow-up actions not required (false). The
  // lambda may capture row by reference because mapRow calls it before returning.
  return mapRow<AiWriterInitiateComposeResponse>(row, reports, State::writerPreviewNoContent, true, false,
                                                 [&row] { return buildInitiateComposeContent(row); });
}

AiWriterCreateNewTextResponse mapToCreateNewTextResponse(const AiWriterQueryRow& row, Key reports) {
  // Same state and flags as initiate compose; only the response type and the content builder
  // differ.
  return mapRow<AiWriterCreateNewTextResponse>(row, reports, State::writerPreviewNoContent, true, false,
                                               [&row] { return documentContent(row); });
}

AiWriterResultResponse mapToExitEditModeResponse(const AiWriterQueryRow& row, Key reports) {
  // Here the flags are reversed: the own key stays among the actions and follow-up ones are
  // mandatory.
  return mapRow<AiWriterResultResponse>(row, reports, State::writerResult, false, true,
                                        [&row] { return documentContent(row); });
}

AiWriterExportTextResponse mapToExportTextResponse(const AiWriterQueryRow& row, Key reports) {
  return mapRow<AiWriterExportTextResponse>(row, reports, State::writerResult, false, true,
                                            [&row] { return buildExportContent(row, std::nullopt); });
}

// The body of the mappers whose answer stays in or enters
// "writer_preview_with_content"; `action` names the mapper's action in its
// response and in its missing-actions error.
AiWriterPreviewContentResponse mapToAiWriterPreviewContentResponse(const AiWriterQueryRow& row, Key action) {
  // Both flags are false, so the action just performed can still be offered in the widget, and
  // follow-up actions may be missing.
  return mapRow<AiWriterPreviewContentResponse>(row, action, State::writerPreviewContent, false, false,
                                                [&row] { return documentContent(row); });
}

}  // namespace detail

AiWriterInitiateComposeResponse mapToInitiateComposeResponse(const AiWriterQueryRow& row) {
  // The detail qualifier selects the two-argument overload; the function being defined shares its
  // name but takes only the row.
  return detail::mapToInitiateComposeResponse(row, Key::writerInitiateCompose);
}

AiWriterCreateNewTextResponse mapToCreateNewTextResponse(const AiWriterQueryRow& row) {
  return detail::mapToCreateNewTextResponse(row, Key::writerCreateNewText);
}

AiWriterResultResponse mapToExitEditModeResponse(const AiWriterQueryRow& row) {
  return detail::mapToExitEditModeResponse(row, Key::writerExitEditMode);
}

AiWriterExportTextResponse mapToExportTextResponse(const AiWriterQueryRow& row) {
  return detail::mapToExportTextResponse(row, Key::writerExportText);
}

// The functions made here differ only in name and key, so mapToRewriteResponse becomes a call with
// Key::writerRewrite. The second argument must be a bare enumerator name, as Key:: is put in front
// of it.
#define VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(name, key)               \
  AiWriterPreviewContentResponse name(const AiWriterQueryRow& row) {   \
    return detail::mapToAiWriterPreviewContentResponse(row, Key::key); \
  }

// Each name has to be paired with its own key by hand. All these functions share one signature, so
// a mismatched pair would still compile and the response would report the wrong action.
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToUpdateTextResponse, writerUpdateText)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToEditTextResponse, writerEditText)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToUploadFileResponse, writerUploadFile)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToUploadUrlResponse, writerUploadUrl)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToGenerateTextResponse, writerGenerateText)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToGenerateReplyResponse, writerGenerateReply)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToProofreadResponse, writerProofread)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToRewriteResponse, writerRewrite)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToUpdateToneResponse, writerUpdateTone)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToRewriteAllResponse, writerRewriteAll)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToUpdateToneAllResponse, writerUpdateToneAll)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToUpdateStructureResponse, writerUpdateStructure)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToUpdateStructureAllResponse, writerUpdateStructureAll)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToUpdateModelResponse, writerUpdateModel)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToApplySuggestionResponse, writerApplySuggestion)
VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER(mapToApplyAllSuggestionsResponse, writerApplyAllSuggestions)

#undef VELK_AI_WRITER_PREVIEW_CONTENT_MAPPER

}  // namespace velk
