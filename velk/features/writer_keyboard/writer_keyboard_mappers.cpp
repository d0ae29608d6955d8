/*
 * Turns one query row into the typed response of a keyboard action. Each mapper checks the row's
 * widget state and key, decodes its JSON columns, builds the message content and the parameters of
 * the one action offered next, and wraps them in a response. The mappers in detail take the action
 * key to report, and the public functions supply it. The order of checks and parsing decides which
 * error a row with several problems gives.
 */
#include <velk/features/writer_keyboard/writer_keyboard_mappers.hpp>

#include <string>
#include <string_view>

#include <velk/envelope/local_road.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_builders.hpp>

namespace velk {

namespace {

// The two checks that open every mapper: the state first, then the widget key.
void checkRow(const WriterKeyboardQueryRow& row, WriterKeyboardWidgetState expected) {
  // The state is optional, and an empty optional is unequal to any state, so a row without one
  // fails here too and is reported as "nil".
  if (row.widgetStateKey != expected) {
    throw WriterKeyboardMapperError::unexpectedWidgetState(
        "Expected " + std::string(rawValue(expected)) + ", got " +
        (row.widgetStateKey ? std::string(rawValue(*row.widgetStateKey)) : std::string("nil")));
  }
  if (row.widgetKey != WRITER_KEYBOARD_WIDGET_KEY) {
    throw WriterKeyboardMapperError::unexpectedWidgetKey("Expected writer_keyboard, got " + row.widgetKey);
  }
}

// The response around a mapper's content and its one core action set.
template <class Content, class Core>
ActionResponse<Content, Widget<Core, EmptyCodable>> respond(const WriterKeyboardQueryRow& row,
                                                            WriterKeyboardActionKey performed,
                                                            WriterKeyboardWidgetState state, Content content,
                                                            Core core) {
  using W = Widget<Core, EmptyCodable>;
  W widget{.state = std::string(rawValue(state)),
           .messageId = std::nullopt,
           .actions = WidgetActions<Core, EmptyCodable>{.core = std::move(core), .followUp = std::nullopt}};
  ActionResponse<Content, W> response{
      .actionPerformed = ActionPerformed{.key = std::string(rawValue(performed)),
                                         .featureKey = std::string(WRITER_KEYBOARD_FEATURE_KEY)},
      .project = projectWithOneMessage(row, WRITER_KEYBOARD_WIDGET_KEY, std::move(content)),
      .widgets = {}};
  // The widget is filed under the same key that the project's single message was given above,
  // which ties the message to its widget.
  response.widgets.emplace(std::string(WRITER_KEYBOARD_WIDGET_KEY), std::move(widget));
  return response;
}

// The parameter type is deduced from the argument, so one wrapper serves both the settings and the
// compose parameters.
template <class Parameters>
Action<Parameters> keyboardAction(Parameters parameters) {
  return Action<Parameters>{.featureKey = std::string(WRITER_KEYBOARD_FEATURE_KEY),
                            .parameters = std::move(parameters)};
}

// The value of the first node with the key, at any depth; empty when that
// node has none or no node has the key.
std::string firstValueOf(const std::vector<FlatParamNode>& nodes, std::string_view key) {
  for (const FlatParamNode& n : nodes) {
    // The search ends at the first match even when it has no value: for a node without a value
    // followed by one with the same key and value "x", the result is empty, not "x".
    if (n.key == key) return n.value.value_or(std::string());
  }
  return {};
}

}  // namespace

namespace detail {

WriterKeyboardOnboardingResponse mapToWriterKeyboardOnboardingResponse(const WriterKeyboardQueryRow& row,
                                                                       WriterKeyboardActionKey reports) {
  checkRow(row, WriterKeyboardWidgetState::writerKeyboardOnboarding);
  // Onboarding takes its content from the tree alone, with no stored values to fall back on, so an
  // absent tree gets its own error kind, distinct from the missing ids below.
  if (!row.paramTreeJson) throw WriterKeyboardMapperError::missingParamTree("param_tree_json is missing or null");
  const auto nodes = parseWriterKeyboardFlatParamNodes(row.paramTreeJson);
  WriterKeyboardOnboardingContent content{
      .addKeyboardVideoFileId = firstValueOf(nodes, "add_keyboard_video_file_id"),
      .selectKeyboardVideoFileId = firstValueOf(nodes, "select_keyboard_video_file_id"),
      .allowFullAccessImageFileId = firstValueOf(nodes, "allow_full_access_image_file_id")};
  // An absent node, a node without a value and an empty text all arrive here as an empty string,
  // so one test covers the three. A single empty id is enough to fail the whole answer.
  if (content.addKeyboardVideoFileId.empty() || content.selectKeyboardVideoFileId.empty() ||
      content.allowFullAccessImageFileId.empty()) {
    throw WriterKeyboardMapperError::missingRequiredAssetIds(
        "One or more required onboarding asset file IDs are missing or empty");
  }
  // Languages are parsed only once the ids have passed, so a missing id is reported before this
  // column is looked at.
  const auto languages = parseWriterKeyboardLanguages(row.languagesJson);
  return respond(row, reports, WriterKeyboardWidgetState::writerKeyboardOnboarding, std::move(content),
                 WriterKeyboardOnboardingCoreActions{.writerKeyboardLoadSettings = keyboardAction(
                                                         buildKeyboardSettingsWidgetParameters(nodes, languages))});
}

// Serves both settings actions; the reported key affects only the action named as performed, while
// content and parameters come from the row.
WriterKeyboardSettingsResponse mapToWriterKeyboardSettingsResponse(const WriterKeyboardQueryRow& row,
                                                                   WriterKeyboardActionKey reports) {
  checkRow(row, WriterKeyboardWidgetState::writerKeyboardSettings);
  const auto nodes = parseWriterKeyboardFlatParamNodes(row.paramTreeJson);
  const auto languages = parseWriterKeyboardLanguages(row.languagesJson);
  const auto settings = parseWriterKeyboardSettingsParameters(row.parametersJson);
  // Stored values win over the tree's defaults: with "writer_keyboard_emoji" stored as "false" and
  // a root value of "true", emoji is false. A missing language or layout throws here, before the
  // parameters are built.
  auto content = buildWriterKeyboardSettingsContent(nodes, settings);
  auto parameters = buildKeyboardSettingsWidgetParameters(nodes, languages);
  return respond(
      row, reports, WriterKeyboardWidgetState::writerKeyboardSettings, std::move(content),
      WriterKeyboardSettingsCoreActions{.writerKeyboardSettingUpdate = keyboardAction(std::move(parameters))});
}

WriterKeyboardInitiateResponse mapToWriterKeyboardInitiateResponse(const WriterKeyboardQueryRow& row,
                                                                   WriterKeyboardActionKey reports) {
  checkRow(row, WriterKeyboardWidgetState::writerKeyboardCompose);
  const auto nodes = parseWriterKeyboardFlatParamNodes(row.paramTreeJson);
  const auto settings = parseWriterKeyboardSettingsParameters(row.parametersJson);
  // The content is the same settings record as in a settings answer, so language and layout are
  // needed here too. This builder and the next can both throw missingRequiredAssetIds; as this one
  // runs first, a row lacking both a language and regeneration types reports the language.
  auto content = buildWriterKeyboardSettingsContent(nodes, settings);
  auto parameters = buildKeyboardComposeWidgetParameters(nodes);
  return respond(
      row, reports, WriterKeyboardWidgetState::writerKeyboardCompose, std::move(content),
      WriterKeyboardComposeCoreActions{.writerKeyboardTextRegenerate = keyboardAction(std::move(parameters))});
}

WriterKeyboardTextRegenerateResponse mapToWriterKeyboardTextRegenerateResponse(const WriterKeyboardQueryRow& row,
                                                                               WriterKeyboardActionKey reports) {
  checkRow(row, WriterKeyboardWidgetState::writerKeyboardCompose);
  const auto nodes = parseWriterKeyboardFlatParamNodes(row.paramTreeJson);
  // The content comes from the stored values alone: mode "reply" with the texts ["a","b"] gives a
  // reply with two options. An unknown mode becomes a rewrite, not an error.
  auto content = parseWriterKeyboardTextRegenerateContent(row.parametersJson);
  // The answer offers regeneration again, so a tree without regeneration types fails it even when
  // the generated texts were read.
  auto parameters = buildKeyboardComposeWidgetParameters(nodes);
  return respond(
      row, reports, WriterKeyboardWidgetState::writerKeyboardCompose, std::move(content),
      WriterKeyboardComposeCoreActions{.writerKeyboardTextRegenerate = keyboardAction(std::move(parameters))});
}

}  // namespace detail

using Key = WriterKeyboardActionKey;

// The namespace tells the two functions of this name apart: the one in detail takes the key to
// report, this one fixes it.
WriterKeyboardOnboardingResponse mapToWriterKeyboardOnboardingResponse(const WriterKeyboardQueryRow& row) {
  return detail::mapToWriterKeyboardOnboardingResponse(row, Key::writerKeyboardOnboarding);
}

WriterKeyboardSettingsResponse buildWriterKeyboardSettingsResponse(const WriterKeyboardQueryRow& row,
                                                                   WriterKeyboardSettingsResponseAction action) {
  // Only loadSettings is tested for, so any other value of the action is reported as a setting
  // update.
  return detail::mapToWriterKeyboardSettingsResponse(row, action == WriterKeyboardSettingsResponseAction::loadSettings
                                                              ? Key::writerKeyboardLoadSettings
                                                              : Key::writerKeyboardSettingUpdate);
}

WriterKeyboardSettingsResponse mapToWriterKeyboardLoadSettingsResponse(const WriterKeyboardQueryRow& row) {
  return buildWriterKeyboardSettingsResponse(row, WriterKeyboardSettingsResponseAction::loadSettings);
}

WriterKeyboardSettingsResponse mapToWriterKeyboardSettingUpdateResponse(const WriterKeyboardQueryRow& row) {
  return buildWriterKeyboardSettingsResponse(row, WriterKeyboardSettingsResponseAction::settingUpdate);
}

WriterKeyboardInitiateResponse mapToWriterKeyboardInitiateResponse(const WriterKeyboardQueryRow& row) {
  return detail::mapToWriterKeyboardInitiateResponse(row, Key::writerKeyboardInitiate);
}

// Rows for initiating and regenerating both carry the compose state, so the row checks cannot tell
// them apart; the caller has to pick the mapper by the action.
WriterKeyboardTextRegenerateResponse mapToWriterKeyboardTextRegenerateResponse(const WriterKeyboardQueryRow& row) {
  return detail::mapToWriterKeyboardTextRegenerateResponse(row, Key::writerKeyboardTextRegenerate);
}

}  // namespace velk
