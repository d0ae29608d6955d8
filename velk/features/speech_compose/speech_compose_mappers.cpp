/*
 * Maps a speech compose query row to the typed response of one action, or throws a
 * SpeechComposeMapperError. A mapper first checks the widget state, then the columns it depends
 * on, then builds its content and finally reads the widget's actions and checks them against the
 * required keys. The "speech_result" mappers share the last steps through resultResponse, while
 * the initiate mapper does its own because it needs no follow-up actions. The public functions at
 * the end only supply the action key to report. The order of the checks decides which error a row
 * with several faults gives.
 */
#include <velk/features/speech_compose/speech_compose_mappers.hpp>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include <velk/features/speech_compose/speech_compose_builders.hpp>
#include <velk/features/speech_compose/speech_compose_widget_actions.hpp>

namespace velk {

namespace {

using State = SpeechComposeWidgetState;
using Key = SpeechComposeActionKey;
using ActionMap = std::map<std::string, AiWriterAssembledAction>;

// Guards against a row fetched with another action's query text: the message names both the
// expected and the found state by raw value.
void requireState(const SpeechComposeQueryRow& row, State expected) {
  if (row.widgetStateKey == expected) return;
  throw SpeechComposeMapperError::unexpectedWidgetState("Expected " + std::string(rawValue(expected)) + ", got " +
                                                        std::string(rawValue(row.widgetStateKey)));
}

// Every key of `required`, in order, names an action of `map`.
void requireActions(const ActionMap& map, std::span<const Key> required, std::string_view state, std::string_view set) {
  // Stops at the first missing key, so the order of the required list decides which one is
  // reported. With the exit-edit list, a map holding the export-audio and edit-text actions passes
  // two rounds and throws on the create-new-text one. Extra actions in the map are ignored.
  for (Key key : required) {
    const std::string_view raw = rawValue(key);
    if (map.contains(std::string(raw))) continue;
    throw SpeechComposeMapperError::missingRequiredField(std::string(state) + " requires " + std::string(set) +
                                                         " action '" + std::string(raw) + "' but it was not found");
  }
}

// Takes the content and the widget by value and moves them on, so callers hand theirs over and
// must not use them afterwards.
template <class Content, class WidgetType>
ActionResponse<Content, WidgetType> assemble(const SpeechComposeQueryRow& row, Key action, Content content,
                                             WidgetType widget) {
  ActionResponse<Content, WidgetType> response{
      .actionPerformed = {.key = std::string(rawValue(action)),
                          .featureKey = std::string(SpeechComposeConstants::featureKey)},
      .project = buildSpeechComposeProject(row, std::move(content)),
      .widgets = {},
  };
  // The single widget is filed under the same key that the message's content carries in the
  // project.
  response.widgets.emplace(std::string(SPEECH_COMPOSE_WIDGET_KEY), std::move(widget));
  return response;
}

// The last steps of every "speech_result" mapper, once the state and the
// mapper's own columns are checked and its content is built: the actions
// found, the follow-up keys, the core keys, the typed widget, the response.
template <class FollowUp, class Content>
ActionResponse<Content, Widget<SpeechComposeResultCoreActions, FollowUp>> resultResponse(
    const SpeechComposeQueryRow& row, Key action, Content content, std::span<const Key> followUpKeys) {
  // No action is excluded here, unlike in the initiate mapper. The export-audio, update-voice and
  // filter-values actions are themselves in the required lists, so leaving out the performed one
  // would make its own response fail.
  const auto actions = buildSpeechComposeWidgetActionsFromRow(row);
  if (!actions || !actions->core) {
    throw SpeechComposeMapperError::missingRequiredField(
        "speech_result requires core widget actions but none were found");
  }
  // A widget without follow-up actions has no map at all, so this must be tested before the
  // dereference below.
  if (!actions->followUp) {
    throw SpeechComposeMapperError::missingRequiredField(
        "speech_result requires follow_up widget actions but none were found");
  }
  // Follow-up keys are checked before core keys, so a row lacking both kinds reports the follow-up
  // one.
  requireActions(*actions->followUp, followUpKeys, "speech_result", "follow_up");
  requireActions(*actions->core, SpeechComposeConstants::resultRequiredCoreActionKeys, "speech_result", "core");
  auto widget = buildSpeechComposeTypedWidget<SpeechComposeResultCoreActions, FollowUp>(row, actions);
  return assemble(row, action, std::move(content), std::move(widget));
}

// Serves the mappers whose content is the document itself. FollowUp fixes the widget's type and
// followUpKeys what must be found; the two are passed separately and need not name the same
// actions, as the update-voice mapper shows.
template <class FollowUp>
ActionResponse<SpeechResultContent, Widget<SpeechComposeResultCoreActions, FollowUp>> resultContentResponse(
    const SpeechComposeQueryRow& row, Key action, std::span<const Key> followUpKeys) {
  requireState(row, State::result);
  return resultResponse<FollowUp>(row, action, buildSpeechResultContent(row), followUpKeys);
}

}  // namespace

namespace detail {

// `reports` has three uses here: it is the action named in the response, the one left out of the
// widget's actions, and the name in the error for missing core actions.
SpeechInitiateComposeResponse mapToSpeechInitiateComposeResponse(const SpeechComposeQueryRow& row,
                                                                 SpeechComposeActionKey reports) {
  requireState(row, State::previewNoContent);
  // Empty text stands for a missing writer message, as the column is not optional in the row. It
  // is tested before the model, which comes from the same writer message.
  if (row.aiWriterMessageId.empty()) {
    throw SpeechComposeMapperError::missingRequiredField(
        "ai_writer_message_id (no ai_writer_messages row found for this message_id)");
  }
  if (row.selectedModel.empty()) throw SpeechComposeMapperError::missingRequiredField("selected_model");
  AiWriterInitiateComposeContent content = buildSpeechInitiateComposeContent(row);
  // The action just performed is not offered again. It must therefore stay out of the required
  // core list checked below.
  const std::optional<std::string> excluded{std::string(rawValue(reports))};
  const auto actions = buildSpeechComposeWidgetActionsFromRow(row, excluded);
  if (!actions || !actions->core) {
    throw SpeechComposeMapperError::missingRequiredField(std::string(rawValue(reports)) +
                                                         " requires core widget actions but none were found");
  }
  requireActions(*actions->core, SpeechComposeConstants::previewNoContentRequiredCoreActionKeys,
                 "speech_preview_no_content", "core");
  // This state has no follow-up actions to check, so the widget's follow-up type is the empty
  // record.
  auto widget = buildSpeechComposeTypedWidget<SpeechComposePreviewNoContentCoreActions, EmptyCodable>(row, actions);
  return assemble(row, reports, std::move(content), std::move(widget));
}
SpeechComposeListenResponse mapToSpeechComposeListenResponse(const SpeechComposeQueryRow& row,
                                                             SpeechComposeActionKey reports) {
  return resultContentResponse<SpeechComposeResultListenFollowUpActions>(
      row, reports, SpeechComposeConstants::resultRequiredListenFollowUpActionKeys);
}
// Differs from the listen mapper only in the key it is given to report; the content, the widget
// type and the required keys are the same.
SpeechComposeListenResponse mapToSpeechExportAudioResponse(const SpeechComposeQueryRow& row,
                                                           SpeechComposeActionKey reports) {
  return resultContentResponse<SpeechComposeResultListenFollowUpActions>(
      row, reports, SpeechComposeConstants::resultRequiredListenFollowUpActionKeys);
}
// The widget type differs from the listen one, yet only the listen keys are required, so a row
// without the create-new-text action is accepted here but rejected by the exit-edit mapper.
SpeechUpdateVoiceResponse mapToSpeechUpdateVoiceResponse(const SpeechComposeQueryRow& row,
                                                         SpeechComposeActionKey reports) {
  return resultContentResponse<SpeechComposeResultFollowUpActions>(
      row, reports, SpeechComposeConstants::resultRequiredListenFollowUpActionKeys);
}
SpeechExitEditModeResponse mapToSpeechExitEditModeResponse(const SpeechComposeQueryRow& row,
                                                           SpeechComposeActionKey reports) {
  return resultContentResponse<SpeechComposeResultExitEditFollowUpActions>(
      row, reports, SpeechComposeConstants::resultRequiredExitEditFollowUpActionKeys);
}
// Has its own path because the content is a list of filter values instead of the document. The
// state and both catalogue columns are checked before any widget action is read.
SpeechVoiceFilterValuesResponse mapToSpeechGetVoiceFilterValuesResponse(const SpeechComposeQueryRow& row,
                                                                        SpeechComposeActionKey reports) {
  requireState(row, State::result);
  // Only the voice-filter query text selects this column, so a row from another "speech_result"
  // text passes the state check and stops here.
  if (!row.filterKey) {
    throw SpeechComposeMapperError::missingRequiredField(
        "filter_key (the speech_get_voice_filter_values query must echo the requested dimension)");
  }
  if (!row.filterValuesJson) {
    throw SpeechComposeMapperError::missingRequiredField(
        "filter_values_json (the speech_get_voice_filter_values query must return the catalog)");
  }
  std::vector<SpeechFilterValueOption> values;
  // Unlike the suggestions, a malformed catalogue is an error and not an absent value, since the
  // values are the answer itself. A well-formed empty list passes and gives an answer with no
  // values.
  try {
    values = decode<std::vector<SpeechFilterValueOption>>(*row.filterValuesJson);
  } catch (const DecodingError& error) {
    // Errors that isEnvironmentFailure picks out go on unchanged; the others are reported as a
    // fault of the column, with the decoder's text in the detail.
    if (detail::isEnvironmentFailure(error)) throw;
    throw SpeechComposeMapperError::invalidField(
        "filter_values_json (malformed catalog JSON: " + std::string(error.what()) + ")");
  }
  // The id here is the speech message's own, whereas the result content carries the writer
  // message's id.
  SpeechVoiceFilterValuesContent content{
      .id = row.messageId,
      .filterKey = *row.filterKey,
      .values = std::move(values),
      .selected = buildSpeechSelectedOptions(row),
  };
  return resultResponse<SpeechComposeResultListenFollowUpActions>(
      row, reports, std::move(content), SpeechComposeConstants::resultRequiredListenFollowUpActionKeys);
}
}  // namespace detail

// The public mappers share their names with the ones in detail, so the qualified call is needed to
// reach the two-argument version. Each fixes the key that its response reports.
SpeechInitiateComposeResponse mapToSpeechInitiateComposeResponse(const SpeechComposeQueryRow& row) {
  return detail::mapToSpeechInitiateComposeResponse(row, SpeechComposeActionKey::speechInitiateCompose);
}
SpeechComposeListenResponse mapToSpeechComposeListenResponse(const SpeechComposeQueryRow& row) {
  return detail::mapToSpeechComposeListenResponse(row, SpeechComposeActionKey::speechComposeListen);
}
SpeechComposeListenResponse mapToSpeechExportAudioResponse(const SpeechComposeQueryRow& row) {
  return detail::mapToSpeechExportAudioResponse(row, SpeechComposeActionKey::speechExportAudio);
}
SpeechUpdateVoiceResponse mapToSpeechUpdateVoiceResponse(const SpeechComposeQueryRow& row) {
  return detail::mapToSpeechUpdateVoiceResponse(row, SpeechComposeActionKey::speechUpdateVoice);
}
SpeechExitEditModeResponse mapToSpeechExitEditModeResponse(const SpeechComposeQueryRow& row) {
  return detail::mapToSpeechExitEditModeResponse(row, SpeechComposeActionKey::speechExitEditMode);
}
SpeechVoiceFilterValuesResponse mapToSpeechGetVoiceFilterValuesResponse(const SpeechComposeQueryRow& row) {
  return detail::mapToSpeechGetVoiceFilterValuesResponse(row, SpeechComposeActionKey::speechGetVoiceFilterValues);
}

}  // namespace velk
