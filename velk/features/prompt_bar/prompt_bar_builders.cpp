/*
 * Builds the content, the project and the typed widgets of a prompt bar answer from one query row.
 * Widgets are not filled member by member: the row's state, its message id and the action maps go
 * through the widget's payload form and are decoded as the wanted type, so the reader's own rules
 * decide whether the actions suffice. The export, play and stop builders put checks of state and
 * core actions in front of that step, to fail with a mapper error first.
 */
#include <velk/features/prompt_bar/prompt_bar_builders.hpp>

#include <utility>
#include <vector>

namespace velk {

namespace {

// The present elements of a list column read with optional elements; none
// when the column does not read or nothing is left.
template <class T>
std::optional<std::vector<T>> presentElements(const std::optional<std::string>& column) {
  // Reading the elements as optionals lets a JSON null pass as an empty element instead of failing
  // the whole list.
  auto list = parsePromptBarJsonColumn<std::vector<std::optional<T>>>(column);
  if (!list) return std::nullopt;
  std::vector<T> out;
  for (auto& element : *list) {
    if (element) out.push_back(std::move(*element));
  }
  // An empty list is reported as absent: "[]" and "[null]" both give no value, while a list of A,
  // null and B gives A and B.
  if (out.empty()) return std::nullopt;
  return out;
}

// The widget type cannot be deduced from the arguments, so each caller names it. The state written
// into the payload comes from the row, and the two are not compared here: a caller has to pick the
// type that suits the row's state.
template <class TypedWidget>
TypedWidget roundTrip(const PromptBarQueryRow& row, const std::optional<PromptBarActionMap>& core,
                      const std::optional<PromptBarActionMap>& followUp) {
  // The outer optional holds a value even when both maps are absent.
  const std::optional<PromptBarWidgetActionsResult> actions = PromptBarWidgetActionsResult{core, followUp};
  return decodeWidgetFromPayload<TypedWidget>(rawValue(row.widgetStateKey), row.messageId, actions);
}

std::string stateText(const PromptBarQueryRow& row) { return std::string(rawValue(row.widgetStateKey)); }

// Tests presence only. An empty map passes, and a required action it lacks is then left to the
// widget's decoder to report.
void requireCore(const std::optional<PromptBarActionMap>& core, std::string_view actionKey) {
  if (!core) {
    throw PromptBarMapperError::missingRequiredField(std::string(actionKey) +
                                                     " requires core widget actions but none were found");
  }
}

}  // namespace

// Both list columns are read leniently, so a broken sources or options column costs the message
// that list but not its text or media.
PromptBarContent buildPromptBarContentFromRow(const PromptBarQueryRow& row) {
  PromptBarContentBody body;
  body.contentText = row.contentText;
  body.imageFileId = row.imageFileId;
  body.videoFileId = row.videoFileId;
  body.audioFileId = row.audioFileId;
  body.sources = presentElements<AiChatSource>(row.sourcesJson);
  body.options = presentElements<PromptBarOption>(row.optionsJson);
  return PromptBarContent::makeTimeline(std::move(body));
}

Project<PromptBarContent> buildPromptBarProjectFromRow(const PromptBarQueryRow& row, PromptBarContent content) {
  // The view points into the row or at the constant, so no key is copied here; the row must stay
  // alive until the project is built.
  const std::string_view widgetKey = row.widgetKey.empty() ? PROMPT_BAR_WIDGET_KEY : std::string_view(row.widgetKey);
  return projectWithOneMessage(row, widgetKey, std::move(content));
}

PromptBarAiMessageWidget makePromptBarAiMessageWidget(const PromptBarQueryRow& row,
                                                      const std::optional<PromptBarActionMap>& core,
                                                      const std::optional<PromptBarActionMap>& followUp) {
  return roundTrip<PromptBarAiMessageWidget>(row, core, followUp);
}

PromptBarUserMessageWidget makePromptBarUserMessageWidget(const PromptBarQueryRow& row,
                                                          const std::optional<PromptBarActionMap>& core,
                                                          const std::optional<PromptBarActionMap>& followUp) {
  return roundTrip<PromptBarUserMessageWidget>(row, core, followUp);
}

PromptBarAiOptionsWidget makePromptBarAiOptionsWidget(const PromptBarQueryRow& row,
                                                      const std::optional<PromptBarActionMap>& core,
                                                      const std::optional<PromptBarActionMap>& followUp) {
  return roundTrip<PromptBarAiOptionsWidget>(row, core, followUp);
}

PromptBarAiMessageWidget buildPromptBarAiMessageWidgetFromRow(const PromptBarQueryRow& row,
                                                              const std::optional<PromptBarActionMap>& core,
                                                              const std::optional<PromptBarActionMap>& followUp,
                                                              std::string_view actionKey) {
  // The state is tested before the core actions, so a row that fails both tests reports its state.
  // The stop builder below tests them the other way round.
  if (row.widgetStateKey != PromptBarWidgetState::promptBarAiMessage) {
    throw PromptBarMapperError::unexpectedWidgetState("Expected prompt_bar_ai_message, got " + stateText(row));
  }
  requireCore(core, actionKey);
  return makePromptBarAiMessageWidget(row, core, followUp);
}

// The two accepted states have different widget types, so each widget is encoded to a JSON object
// to give one return type.
PromptBarAnyCodable::Map buildPromptBarStopWidgetFromRow(const PromptBarQueryRow& row,
                                                         const std::optional<PromptBarActionMap>& core,
                                                         const std::optional<PromptBarActionMap>& followUp,
                                                         std::string_view actionKey) {
  requireCore(core, actionKey);
  // The states without a stop widget break out to the throw below. There is no default case, so a
  // compiler with switch warnings on can point here when a state is added.
  switch (row.widgetStateKey) {
    case PromptBarWidgetState::promptBarUserMessage:
      return encodePromptBarWidgetToObject(makePromptBarUserMessageWidget(row, core, followUp));
    case PromptBarWidgetState::promptBarAiMessage:
      return encodePromptBarWidgetToObject(makePromptBarAiMessageWidget(row, core, followUp));
    case PromptBarWidgetState::promptBarAiOptions:
    case PromptBarWidgetState::promptBarWildCardFeatureState: break;
  }
  throw PromptBarMapperError::unexpectedWidgetState(std::string(actionKey) +
                                                    " expected user_message or ai_message, got " + stateText(row));
}

}  // namespace velk
