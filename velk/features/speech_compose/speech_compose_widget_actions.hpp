#pragma once

// The assembly of a speech compose widget's actions from the row's
// widget-actions and parameter-tree JSON columns, in the writer's records:
// the writer actions get the writer's descriptor maps, the speech actions
// the descriptors their widget parameter records read. Then the typed
// widget, made by writing the assembled actions as widget JSON and decoding
// that as the requested action sets.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/ai_writer/ai_writer_widget_actions.hpp>
#include <velk/features/speech_compose/speech_compose_query_row.hpp>

namespace velk {

// The widget's actions filed by action type; no value when the
// widget-actions column is absent or does not decode. The writer actions
// get the writer's parameter maps; "speech_player_update" the options of
// "player_action" and "speed" and the field "delta_seconds",
// "speech_update_voice" the eight voice fields,
// "speech_get_voice_filter_values" the options of "filter_key" and
// "speech_export_audio" those of "audio_format", each from the first root of
// that key (an option list without a root is empty, a field without one is
// a fallback: the key as key and display name, type "number" for
// "delta_seconds" and "text" otherwise, not required, value null); every
// other action gets an empty map. An absent or
// undecodable parameter tree leaves every action its fallback descriptors;
// "speech_initiate_compose", the excluded key and actions without a known
// type are left out; a later action with the same key and type replaces the
// earlier one. Never fails.
std::optional<AiWriterWidgetActionsResult> buildSpeechComposeWidgetActionsFromRow(
    const SpeechComposeQueryRow& row, const std::optional<std::string>& excludeActionKey = std::nullopt);

// The widget over the given action sets, in the row's state and with the
// speech message's id. A set that lacks an action it requires, or a
// parameter map that does not fit its record, fails with the JSON reader's
// DecodingError, unchanged.
template <class CoreActions, class FollowUpActions>
Widget<CoreActions, FollowUpActions> buildSpeechComposeTypedWidget(
    const SpeechComposeQueryRow& row, const std::optional<AiWriterWidgetActionsResult>& widgetActions) {
  return decodeWidgetFromPayload<Widget<CoreActions, FollowUpActions>>(rawValue(row.widgetStateKey),
                                                                       std::string_view(row.messageId), widgetActions);
}

}  // namespace velk
