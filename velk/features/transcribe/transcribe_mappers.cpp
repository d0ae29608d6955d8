/*
 * Turns one query row into the typed response of one transcribe action. Each public mapper passes
 * its own action key to its namesake in detail, which adds a family and calls mapTranscribeRow,
 * where the work is done. That template checks the row, decodes its content and actions, and
 * assembles the project and the widget. The row is only read, and a failed check throws, so no
 * partial response is returned. The family is a runtime argument while the content and action
 * types come from the response type, so each detail mapper must pair them correctly.
 */
#include <velk/features/transcribe/transcribe_mappers.hpp>

#include <string>
#include <string_view>

#include <velk/features/transcribe/transcribe_builders.hpp>

namespace velk {

namespace {

using Key = TranscribeActionKey;
using State = TranscribeWidgetState;

// What a family of mappers shares: the state the row must carry, how its
// content is read, and whether follow-up actions are required.
enum class Family { initiate, recording, result };

// Left undefined on purpose of the match below: a response type that is not a
// TranscribeActionResponse fails to compile.
template <class Response>
struct WidgetTypes;
// Recovers the two action-set types from the response's template arguments, so a mapper names only
// its response type.
template <class Tag, class Content, class Core, class FollowUp>
struct WidgetTypes<TranscribeActionResponse<Tag, Content, Core, FollowUp>> {
  using CoreActions = Core;
  using FollowUpActions = FollowUp;
};

constexpr State stateOf(Family family) {
  switch (family) {
    case Family::initiate: return State::previewNoContent;
    case Family::recording: return State::recording;
    case Family::result: return State::result;
  }
  // Reached only by a value outside the enumeration; the three families all return above.
  return State::result;
}

// Guards against a row fetched for another action. A recording row given to a result mapper throws
// "widget_state_key: expected transcribe_result, got transcribe_recording".
void checkState(const TranscribeQueryRow& row, Family family) {
  const State expected = stateOf(family);
  if (row.widgetStateKey == expected) return;
  throw TranscribeMapperError::unexpectedWidgetState("widget_state_key: expected " + std::string(rawValue(expected)) +
                                                     ", got " + std::string(rawValue(row.widgetStateKey)));
}

// Reads the content as the given type and names that type in the error, so a failure shows which
// shape was expected.
template <class Content>
Content decodeContent(const TranscribeQueryRow& row, std::string_view typeName) {
  // The dereference relies on the column being present; both callers test contentJson first.
  return *decodeJsonColumnOr<Content>(row.contentJson, [typeName] {
    return TranscribeMapperError::invalidFieldType("content_json: failed to decode as " + std::string(typeName));
  });
}

// The unused second parameter of these overloads is a tag: mapTranscribeRow passes type_identity
// of its content type, and overload resolution picks the reader. This one ignores the row, since
// an initiate response carries no content.
EmptyCodable contentOf(const TranscribeQueryRow&, std::type_identity<EmptyCodable>) { return {}; }

// A recording may have nothing stored yet, so an absent column gives a content whose members are
// all unset. A column that is present must still decode.
TranscribeRecordingContent contentOf(const TranscribeQueryRow& row, std::type_identity<TranscribeRecordingContent>) {
  if (!row.contentJson) return {};
  return decodeContent<TranscribeRecordingContent>(row, "TranscribeRecordingContent");
}

// Unlike a recording, a result has required lists and a required seq, so an absent column is an
// error and not an empty transcript.
TranscribeResultContent contentOf(const TranscribeQueryRow& row, std::type_identity<TranscribeResultContent>) {
  if (!row.contentJson) {
    throw TranscribeMapperError::missingRequiredField("content_json is required for transcribe_result state");
  }
  return decodeContent<TranscribeResultContent>(row, "TranscribeResultContent");
}

// The subject of the missing-actions details: "transcribe_initiate", or the
// action key with the state it was taken in.
std::string actionsSubject(Family family, Key action) {
  // Take note and bookmark use one action key in two states, so the suffix is what tells their
  // errors apart. Initiate gets none.
  std::string subject(rawValue(action));
  if (family == Family::recording) subject += " (recording)";
  if (family == Family::result) subject += " (result)";
  return subject;
}

// Reports missing actions with the action's name, before the widget decoder would fail with a less
// specific error. It tests only that a set has something in it; a set that lacks one particular
// action passes here and fails later, in the decoder.
void requireActions(const std::optional<TranscribeWidgetActionsResult>& actions, Family family, Key action) {
  // No actions at all, no core set and an empty core set are treated alike. The order of the tests
  // keeps each dereference valid.
  if (!actions || !actions->core || actions->core->empty()) {
    throw TranscribeMapperError::missingRequiredField(actionsSubject(family, action) +
                                                      " requires core widget actions but none were found");
  }
  // Initiate and recording rows may come without follow-up actions; only a result must have them.
  if (family != Family::result) return;
  if (!actions->followUp || actions->followUp->empty()) {
    throw TranscribeMapperError::missingRequiredField(actionsSubject(family, action) +
                                                      " requires follow_up widget actions but none were found");
  }
}

// The common path of all mappers. The order of the steps decides which error a row with several
// faults reports: state first, then malformed JSON or widget key, then the actions' own decoding,
// then the content's shape, and last missing actions.
template <class Response>
Response mapTranscribeRow(const TranscribeQueryRow& row, Family family, Key action) {
  using Content = typename Response::ContentType;
  using Types = WidgetTypes<Response>;

  checkState(row, family);
  // Runs for every family, so malformed JSON is rejected even for initiate, which never reads the
  // content. A later "failed to decode as" error therefore means well-formed JSON of the wrong
  // shape.
  const TranscribeMappedData mapped = buildTranscribeMappedData(row);
  const std::optional<TranscribeWidgetActionsResult> actions = buildTranscribeWidgetActionsFromRow(row);
  Content content = contentOf(row, std::type_identity<Content>{});
  // The content is moved into the project here and must not be read below.
  Project<Content> project = buildTranscribeProject(row, mapped.widgetKey, std::move(content));
  // Has to come before the widget is built, so that an absent set gives missingRequiredField and
  // not the JSON reader's DecodingError.
  requireActions(actions, family, action);
  auto widget = buildTranscribeTypedWidget<typename Types::CoreActions, typename Types::FollowUpActions>(row, actions);

  Response response{
      .actionPerformed = ActionPerformed{std::string(rawValue(action)), std::string(TRANSCRIBE_FEATURE_KEY)},
      .project = std::move(project),
      .widgets = {},
  };
  // The map key is the checked widget key, the same text the project's message carries. It is
  // "transcribe" even when the row's own key is empty.
  response.widgets.emplace(mapped.widgetKey, std::move(widget));
  return response;
}

}  // namespace

namespace detail {

// The reports argument sets the action named in the response and in missing-actions errors; it has
// no effect on which state or content is accepted.
TranscribeInitiateResponse mapToTranscribeInitiateResponse(const TranscribeQueryRow& row, TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeInitiateResponse>(row, Family::initiate, reports);
}
TranscribeStartRecordingResponse mapToStartRecordingResponse(const TranscribeQueryRow& row,
                                                             TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeStartRecordingResponse>(row, Family::recording, reports);
}
TranscribePauseRecordingResponse mapToPauseRecordingResponse(const TranscribeQueryRow& row,
                                                             TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribePauseRecordingResponse>(row, Family::recording, reports);
}
TranscribeResumeRecordingResponse mapToResumeRecordingResponse(const TranscribeQueryRow& row,
                                                               TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeResumeRecordingResponse>(row, Family::recording, reports);
}
// Pairs with mapToTakeNoteResultResponse: same action, but this one accepts only a recording row,
// allows absent content and does not require follow-up actions.
TranscribeTakeNoteRecordingResponse mapToTakeNoteRecordingResponse(const TranscribeQueryRow& row,
                                                                   TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeTakeNoteRecordingResponse>(row, Family::recording, reports);
}
TranscribeBookmarkRecordingResponse mapToBookmarkRecordingResponse(const TranscribeQueryRow& row,
                                                                   TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeBookmarkRecordingResponse>(row, Family::recording, reports);
}
// Stopping is mapped as a result: the row must already be in the result state, with finished
// content and both action sets.
TranscribeStopRecordingResponse mapToStopRecordingResponse(const TranscribeQueryRow& row, TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeStopRecordingResponse>(row, Family::result, reports);
}
TranscribeTakeNoteResultResponse mapToTakeNoteResultResponse(const TranscribeQueryRow& row,
                                                             TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeTakeNoteResultResponse>(row, Family::result, reports);
}
TranscribeBookmarkResultResponse mapToBookmarkResultResponse(const TranscribeQueryRow& row,
                                                             TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeBookmarkResultResponse>(row, Family::result, reports);
}
TranscribeEditSummaryResponse mapToEditSummaryResponse(const TranscribeQueryRow& row, TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeEditSummaryResponse>(row, Family::result, reports);
}
TranscribeExportTextResponse mapToExportTextResponse(const TranscribeQueryRow& row, TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeExportTextResponse>(row, Family::result, reports);
}
// An upload has to satisfy the same demands as a stopped recording, including stored content and
// follow-up actions.
TranscribeUploadFileResultResponse mapToUploadFileResultResponse(const TranscribeQueryRow& row,
                                                                 TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeUploadFileResultResponse>(row, Family::result, reports);
}
TranscribeUploadUrlResultResponse mapToUploadUrlResultResponse(const TranscribeQueryRow& row,
                                                               TranscribeActionKey reports) {
  return mapTranscribeRow<TranscribeUploadUrlResultResponse>(row, Family::result, reports);
}
}  // namespace detail

// The public mappers take no action key, so a caller cannot report an action other than the one in
// the name.
TranscribeInitiateResponse mapToTranscribeInitiateResponse(const TranscribeQueryRow& row) {
  return detail::mapToTranscribeInitiateResponse(row, TranscribeActionKey::transcribeInitiate);
}
TranscribeStartRecordingResponse mapToStartRecordingResponse(const TranscribeQueryRow& row) {
  return detail::mapToStartRecordingResponse(row, TranscribeActionKey::transcribeStartRecording);
}
TranscribePauseRecordingResponse mapToPauseRecordingResponse(const TranscribeQueryRow& row) {
  return detail::mapToPauseRecordingResponse(row, TranscribeActionKey::transcribePauseRecording);
}
TranscribeResumeRecordingResponse mapToResumeRecordingResponse(const TranscribeQueryRow& row) {
  return detail::mapToResumeRecordingResponse(row, TranscribeActionKey::transcribeResumeRecording);
}
// Reports the same key as mapToTakeNoteResultResponse; the caller chooses between them by the
// row's widgetStateKey, and the wrong choice throws unexpectedWidgetState.
TranscribeTakeNoteRecordingResponse mapToTakeNoteRecordingResponse(const TranscribeQueryRow& row) {
  return detail::mapToTakeNoteRecordingResponse(row, TranscribeActionKey::transcribeTakeNote);
}
TranscribeBookmarkRecordingResponse mapToBookmarkRecordingResponse(const TranscribeQueryRow& row) {
  return detail::mapToBookmarkRecordingResponse(row, TranscribeActionKey::transcribeBookmark);
}
TranscribeStopRecordingResponse mapToStopRecordingResponse(const TranscribeQueryRow& row) {
  return detail::mapToStopRecordingResponse(row, TranscribeActionKey::transcribeStopRecording);
}
TranscribeTakeNoteResultResponse mapToTakeNoteResultResponse(const TranscribeQueryRow& row) {
  return detail::mapToTakeNoteResultResponse(row, TranscribeActionKey::transcribeTakeNote);
}
TranscribeBookmarkResultResponse mapToBookmarkResultResponse(const TranscribeQueryRow& row) {
  return detail::mapToBookmarkResultResponse(row, TranscribeActionKey::transcribeBookmark);
}
TranscribeEditSummaryResponse mapToEditSummaryResponse(const TranscribeQueryRow& row) {
  return detail::mapToEditSummaryResponse(row, TranscribeActionKey::transcribeEditSummary);
}
TranscribeExportTextResponse mapToExportTextResponse(const TranscribeQueryRow& row) {
  return detail::mapToExportTextResponse(row, TranscribeActionKey::transcribeExportText);
}
TranscribeUploadFileResultResponse mapToUploadFileResultResponse(const TranscribeQueryRow& row) {
  return detail::mapToUploadFileResultResponse(row, TranscribeActionKey::transcribeUploadFile);
}
TranscribeUploadUrlResultResponse mapToUploadUrlResultResponse(const TranscribeQueryRow& row) {
  return detail::mapToUploadUrlResultResponse(row, TranscribeActionKey::transcribeUploadUrl);
}

}  // namespace velk
