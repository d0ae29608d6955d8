/*
 * Turns one decoded query row into the response of a locally answered action. The usual path
 * builds the content, then the action maps, then a project that takes the content over, then a
 * widget from the maps; update model departs from it by making its own content and widget. The
 * order of the steps decides which error a bad row raises first, so moving one can change what the
 * caller sees.
 */
#include <velk/features/prompt_bar/prompt_bar_mappers.hpp>

#include <string_view>
#include <utility>

#include <velk/features/prompt_bar/prompt_bar_builders.hpp>

namespace velk {

namespace {

using State = PromptBarWidgetState;

constexpr std::string_view kUpdateModelKey = "prompt_bar_update_model";

ActionPerformed performed(std::string_view key, std::string_view featureKey) {
  return ActionPerformed{std::string(key), std::string(featureKey)};
}

// The key that the action builder is to leave out of its maps; export and play pass none and so
// keep the whole set.
std::optional<std::string> excluding(std::string_view key) { return std::string(key); }

// The core and follow-up maps of an assembly that may be absent as a whole.
struct Maps {
  std::optional<PromptBarActionMap> core;
  std::optional<PromptBarActionMap> followUp;
};

// Actions that are absent as a whole become two absent maps, so callers test maps.core alone
// instead of two levels of optional.
Maps mapsOf(std::optional<PromptBarWidgetActionsResult> actions) {
  if (!actions) return {};
  return Maps{std::move(actions->core), std::move(actions->followUp)};
}

// Shared by export and play, which differ only in response type and action key. The key goes to
// the widget builder as well as into the response.
template <class Response>
Response aiMessageResponse(const PromptBarQueryRow& row, std::string_view actionKey) {
  PromptBarContent content = buildPromptBarContentFromRow(row);
  Maps maps = mapsOf(buildPromptBarWidgetActionsFromRow(row));
  auto project = buildPromptBarProjectFromRow(row, std::move(content));
  auto widget = buildPromptBarAiMessageWidgetFromRow(row, maps.core, maps.followUp, actionKey);
  return Response{performed(actionKey, PromptBarConstants::aiChatFeatureKey), std::move(project), {std::move(widget)}};
}

}  // namespace

AiChatExportResponse mapToAiChatExportResponse(const PromptBarQueryRow& row) {
  return aiMessageResponse<AiChatExportResponse>(row, rawValue(MarloActionKeys::aiChatExport));
}

AiChatPlayResponse mapToAiChatPlayResponse(const PromptBarQueryRow& row) {
  return aiMessageResponse<AiChatPlayResponse>(row, rawValue(MarloActionKeys::aiChatPlay));
}

AiChatInitiateResponse mapToAiChatInitiateResponse(const PromptBarQueryRow& row) {
  const std::string_view actionKey = rawValue(MarloActionKeys::aiChatInitiate);
  // Tested ahead of the content, so a row in another state is reported as such even when its
  // content would not read either.
  if (row.widgetStateKey != State::promptBarUserMessage) {
    throw PromptBarMapperError::unexpectedWidgetState("Expected prompt_bar_user_message, got " +
                                                      std::string(rawValue(row.widgetStateKey)));
  }
  PromptBarContent content = buildPromptBarContentFromRow(row);
  Maps maps = mapsOf(buildPromptBarWidgetActionsFromRow(row, excluding(actionKey)));
  auto project = buildPromptBarProjectFromRow(row, std::move(content));
  // Comes after the content and project are built, so an error from those steps wins. Past this
  // point the core map is present, while the follow-up map may still be absent.
  if (!maps.core) {
    throw PromptBarMapperError::missingRequiredField(std::string(actionKey) +
                                                     " requires core widget actions but none were found");
  }
  auto widget = makePromptBarUserMessageWidget(row, maps.core, maps.followUp);
  return AiChatInitiateResponse{
      performed(actionKey, PromptBarConstants::aiChatFeatureKey), std::move(project), {std::move(widget)}};
}

PromptBarSelectOptionResponse mapToPromptBarSelectOptionResponse(const PromptBarQueryRow& row) {
  const std::string_view actionKey = rawValue(PromptBarActionKeys::promptBarSelectOption);
  PromptBarContent content = buildPromptBarContentFromRow(row);
  auto actions = buildPromptBarWidgetActionsFromRow(row, excluding(actionKey));
  auto project = buildPromptBarProjectFromRow(row, std::move(content));
  // Holds at most one entry. Absent actions leave it empty and still give a response, where
  // initiate and user message throw.
  std::map<std::string, PromptBarAnyCodable> widgets;
  if (actions) {
    // The widget object {"state", "message_id", "actions"}, read back
    // untyped; absent maps are left out of "actions".
    widgets.insert_or_assign(row.widgetKey, decode<PromptBarAnyCodable>(encodeWidgetPayload(
                                                rawValue(row.widgetStateKey), row.messageId, actions)));
  }
  return PromptBarSelectOptionResponse{performed(actionKey, PromptBarConstants::promptBarFeatureKey),
                                       std::move(project), std::move(widgets)};
}

PromptBarStopResponse mapToPromptBarStopResponse(const PromptBarQueryRow& row) {
  const std::string_view actionKey = rawValue(PromptBarActionKeys::promptBarStop);
  PromptBarContent content = buildPromptBarContentFromRow(row);
  // The AI-message set requires the stop action itself, so an AI-message
  // row keeps it; every other state leaves it out.
  const bool keepsStop = row.widgetStateKey == State::promptBarAiMessage;
  // A user-message row passes "prompt_bar_stop" as the key to leave out; an AI-message row passes
  // no key.
  Maps maps = mapsOf(buildPromptBarWidgetActionsFromRow(row, keepsStop ? std::nullopt : excluding(actionKey)));
  auto project = buildPromptBarProjectFromRow(row, std::move(content));
  PromptBarAnyCodable widget =
      PromptBarAnyCodable::map(buildPromptBarStopWidgetFromRow(row, maps.core, maps.followUp, actionKey));
  return PromptBarStopResponse{
      performed(actionKey, PromptBarConstants::promptBarFeatureKey), std::move(project), {std::move(widget)}};
}

PromptBarUpdateModelResponse mapToPromptBarUpdateModelResponse(const PromptBarQueryRow& row) {
  std::optional<std::string> engineKey = findPromptBarMessageParameter(row.parametersJson, "engine_key");
  // Nothing is excluded here: the lookup below needs the very action being answered, and leaving
  // it out as initiate does would make every row throw.
  Maps maps = mapsOf(buildPromptBarWidgetActionsFromRow(row));
  // Points into maps.core, so that map must stay alive and unmoved until the widget has its
  // feature key. Null covers both a missing map and a map without the key.
  const AssembledAction* action = nullptr;
  if (maps.core) {
    if (auto it = maps.core->find(std::string(kUpdateModelKey)); it != maps.core->end()) action = &it->second;
  }
  if (action == nullptr) {
    throw PromptBarMapperError::missingRequiredField("prompt_bar_update_model action not found in widget_actions");
  }
  // Two sources meet here: the display name comes from the action's stored parameters, the engines
  // from the row's global list. Either may come out empty without an error, so an answer can offer
  // no engines.
  UpdateModelParameters parameters{EngineOptionsParam{detail::engineOptionsDisplayName(action->parameters),
                                                      detail::parsePromptBarEngineOptions(row.enginesJson)}};
  auto project = projectWithOneMessage(row, row.widgetKey, PromptBarUpdateModelContent{std::move(engineKey)});
  PromptBarUpdateModelOnlyWidget widget{
      .state = State::promptBarWildCardFeatureState,
      .messageId = row.messageId,
      .actions = {{Action<UpdateModelParameters>{action->featureKey, std::move(parameters)}}},
  };
  return PromptBarUpdateModelResponse{
      performed(kUpdateModelKey, PromptBarConstants::promptBarFeatureKey), std::move(project), {std::move(widget)}};
}

PromptBarUserMessageResponse mapToPromptBarUserMessageResponse(const PromptBarQueryRow& row) {
  const std::string_view actionKey = rawValue(PromptBarActionKeys::promptBarUserMessage);
  PromptBarContent content = buildPromptBarContentFromRow(row);
  Maps maps = mapsOf(buildPromptBarWidgetActionsFromRow(row, excluding(actionKey)));
  auto project = buildPromptBarProjectFromRow(row, std::move(content));
  // Tested before the state, so a user-message row without core actions reports the missing
  // actions and not the unexpected state.
  if (!maps.core) {
    throw PromptBarMapperError::missingRequiredField(std::string(actionKey) +
                                                     " requires core widget actions but none were found");
  }
  PromptBarUserMessageResponseWidgets widgets;
  // There is no default label, so a compiler that warns about unhandled enumerators points here
  // when a state is added; otherwise the widget would stay unset.
  switch (row.widgetStateKey) {
    case State::promptBarAiMessage:
      widgets.promptBar =
          PromptBarMessageWidget::aiMessage(makePromptBarAiMessageWidget(row, maps.core, maps.followUp));
      break;
    case State::promptBarAiOptions:
      widgets.promptBar =
          PromptBarMessageWidget::aiOptions(makePromptBarAiOptionsWidget(row, maps.core, maps.followUp));
      break;
    case State::promptBarUserMessage:
    case State::promptBarWildCardFeatureState:
      throw PromptBarMapperError::unexpectedWidgetState(
          "prompt_bar_user_message expected ai_message or ai_options, got " +
          std::string(rawValue(row.widgetStateKey)));
  }
  return PromptBarUserMessageResponse{performed(actionKey, PromptBarConstants::promptBarFeatureKey), std::move(project),
                                      std::move(widgets)};
}

}  // namespace velk
