/*
 * Turns the two JSON columns of a query row into actions filed by type, each with a parameter map
 * its typed record can read. The action list is parsed first and is indispensable; the parameter
 * tree may fail and then counts as empty. For each action that is kept, its links pick roots from
 * the shared trees, and the action key decides how these become a map. Absent roots are replaced
 * by fallbacks, so the map still has the entries the speech actions' records look for.
 */
#include <velk/features/speech_compose/speech_compose_widget_actions.hpp>

#include <array>
#include <utility>

#include <velk/features/ai_writer/ai_writer_param_builders.hpp>
#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

namespace velk {

namespace {

// Must stay equal to the text in the enum table. None of the action sets has a member for this
// action.
constexpr std::string_view kInitiateKey = "speech_initiate_compose";

AnyCodableValue optionsOrEmpty(const std::vector<ParameterNode>& nodes, std::string_view key) {
  if (auto node = findAiWriterParameterNode(nodes, key)) return buildAiWriterSelectOptions(*node);
  // A missing "speed" root gives {"values": []}, so the reader still finds a list.
  return AnyCodableValue::object({{"values", AnyCodableValue::array({})}});
}

AnyCodableValue fieldOrFallback(const std::vector<ParameterNode>& nodes, std::string_view key, std::string_view type) {
  // A node that is found brings its own description; the type argument counts only for the
  // fallback.
  if (auto node = findAiWriterParameterNode(nodes, key)) return buildAiWriterFieldParameter(*node);
  return defaultAiWriterFieldParameter(key, type, key, false);
}

// The parameter map of one action from its tree's roots, in the shapes the
// action's widget parameter record reads.
AiWriterParameterMap transformSpeechComposeParameterTree(const std::vector<ParameterNode>& nodes,
                                                         std::string_view actionKey) {
  const auto key = fromRawValue<SpeechComposeActionKey>(actionKey);
  if (!key) return {};
  using enum SpeechComposeActionKey;
  switch (*key) {
    case speechPlayerUpdate:
      return {{"player_action", optionsOrEmpty(nodes, "player_action")},
              {"speed", optionsOrEmpty(nodes, "speed")},
              {"delta_seconds", fieldOrFallback(nodes, "delta_seconds", "number")}};
    case speechUpdateVoice: {
      AiWriterParameterMap out;
      // Driven by the enum, so a new SpeechFilterKey case gets its field without a change here.
      for (SpeechFilterKey option : allCases<SpeechFilterKey>()) {
        const std::string_view name = rawValue(option);
        out.emplace(std::string(name), fieldOrFallback(nodes, name, "text"));
      }
      return out;
    }
    case speechGetVoiceFilterValues: return {{"filter_key", optionsOrEmpty(nodes, "filter_key")}};
    case speechExportAudio: return {{"audio_format", optionsOrEmpty(nodes, "audio_format")}};
    case speechInitiateCompose:
    case speechComposeListen:
    case speechExitEditMode: return {};
    // Writer actions end up here, "writer_export_text" among them.
    default: return transformAiWriterParameterTree(nodes, actionKey);
  }
}

}  // namespace

std::optional<AiWriterWidgetActionsResult> buildSpeechComposeWidgetActionsFromRow(
    const SpeechComposeQueryRow& row, const std::optional<std::string>& excludeActionKey) {
  const auto actions = parseAiWriterWidgetActionsJson(row.widgetActionsJson);
  if (!actions) return std::nullopt;
  const std::vector<AiWriterFlatParamNode> flatNodes =
      parseAiWriterParamTreeJson(row.paramTreeJson).value_or(std::vector<AiWriterFlatParamNode>{});
  // Made once per row and captured by reference below, so it has to outlive the fileWidgetActions
  // call.
  detail::ParameterTrees trees(flatNodes);

  const auto excluded = skipActionKey(excludeActionKey);
  return fileWidgetActions<AiWriterWidgetActionsResult>(
      *actions,
      [&excluded](const AiWriterRawWidgetAction& action) {
        // True leaves the action out, before any parameter map is made for it.
        return action.actionKey == kInitiateKey || excluded(action);
      },
      [&trees](const AiWriterRawWidgetAction& action) {
        return AiWriterAssembledAction{
            action.featureKey, transformSpeechComposeParameterTree(trees.build(action.paramLinks), action.actionKey)};
      });
}

}  // namespace velk
