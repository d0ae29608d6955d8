/*
 * Builds the keyboard's settings content, its regenerated-text content and the parameters of its
 * two widgets from flat parameter nodes, stored settings and a language list. In the settings
 * content a stored setting goes before the default of the root node with the same key, while the
 * widget parameters take labels and choices and leave the current values out. One table of
 * switches drives both settings builders, so they cover the same fields. A missing language or
 * layout, or an empty list of regeneration types, throws; unreadable switches, modes and text
 * lists fall back to defaults.
 */
#include <velk/features/writer_keyboard/writer_keyboard_builders.hpp>

#include <algorithm>
#include <array>
#include <cstddef>

#include <velk/core/text.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace {

// One switch of the keyboard: where it stands in the content and in the
// widget parameters, its parameter key, widget key and default label.
struct KeyboardSwitch {
  // The two member pointers let one loop fill either struct. Both must point at the same switch,
  // since a mismatched row would still compile and would put a label or value on the wrong field.
  bool WriterKeyboardSettingsContent::*content;
  WidgetBooleanParam WriterKeyboardSettingUpdateWidgetParameters::*parameter;
  // Looks up both the root node and the stored setting, while widgetKey is what the widget
  // parameter carries. The two can differ by more than the prefix: "writer_keyboard_auto_cap" goes
  // with "auto_capitalization".
  std::string_view parameterKey;
  std::string_view widgetKey;
  std::string_view defaultLabel;
};

using Content = WriterKeyboardSettingsContent;
using Parameters = WriterKeyboardSettingUpdateWidgetParameters;

// In the order of the content's fields.
constexpr std::array<KeyboardSwitch, 8> kSwitches{{
    {&Content::emoji, &Parameters::emoji, "writer_keyboard_emoji", "emoji", "Emoji Key"},
    {&Content::periodKey, &Parameters::periodKey, "writer_keyboard_period_key", "period_key", "Period Key"},
    {&Content::autoCapitalization, &Parameters::autoCapitalization, "writer_keyboard_auto_cap", "auto_capitalization",
     "Auto-capitalization"},
    {&Content::capslock, &Parameters::capslock, "writer_keyboard_capslock", "capslock", "Enable caps-lock"},
    {&Content::autocorrection, &Parameters::autocorrection, "writer_keyboard_autocorrection", "autocorrection",
     "Autocorrection"},
    {&Content::soundFeedback, &Parameters::soundFeedback, "writer_keyboard_sound_feedback", "sound_feedback",
     "Sound Feedback on Keypress"},
    {&Content::hapticFeedback, &Parameters::hapticFeedback, "writer_keyboard_haptic_feedback", "haptic_feedback",
     "Haptic Feedback on Keypress"},
    {&Content::periodShortcut, &Parameters::periodShortcut, "writer_keyboard_period_shortcut", "period_shortcut",
     "\".\" Shortcut"},
}};

constexpr std::string_view kLanguageKey = "writer_keyboard_language";
constexpr std::string_view kLayoutKey = "writer_keyboard_layout";
// The regeneration type and user text keys are looked up among the nodes only, the mode and
// generated texts keys among the stored settings only. The language and layout keys above serve
// for both.
constexpr std::string_view kRegenTypeKey = "writer_keyboard_regen_type";
constexpr std::string_view kUserTextKey = "writer_keyboard_user_text";
constexpr std::string_view kRegenModeKey = "writer_keyboard_regen_mode";
constexpr std::string_view kGeneratedTextsKey = "writer_keyboard_generated_texts";

// The root's display name, or the default label.
std::string labelOf(const std::vector<FlatParamNode>& nodes, std::string_view key, std::string_view defaultLabel) {
  const FlatParamNode* root = detail::findWriterKeyboardRootNode(nodes, key);
  // A display name that is present but empty is still used; the default label covers a missing
  // root or a missing name.
  if (root && root->displayName) return *root->displayName;
  return std::string(defaultLabel);
}

// The root's value, if the root exists and has one.
std::optional<std::string> rootValue(const std::vector<FlatParamNode>& nodes, std::string_view key) {
  const FlatParamNode* root = detail::findWriterKeyboardRootNode(nodes, key);
  if (!root) return std::nullopt;
  return root->value;
}

// An empty stored text counts as a value; nullopt means that the key is absent.
std::optional<std::string> storedValue(const std::map<std::string, std::string>& settings, std::string_view key) {
  auto found = settings.find(std::string(key));
  if (found == settings.end()) return std::nullopt;
  return found->second;
}

// The stored value, else the root's default, else the failure text.
std::string requiredText(const std::vector<FlatParamNode>& nodes, const std::map<std::string, std::string>& settings,
                         std::string_view key, const char* failure) {
  // Presence decides, not content: a stored "" is returned as it is and the root's default is not
  // consulted. With nothing stored and a root value of "en", the result is "en".
  if (auto stored = storedValue(settings, key)) return std::move(*stored);
  if (auto value = rootValue(nodes, key)) return std::move(*value);
  throw WriterKeyboardMapperError::missingRequiredAssetIds(failure);
}

}  // namespace

namespace detail {

// A child that shares the key is passed over, and among several roots with the key the first in
// the list wins. The pointer refers into the given vector, so it must not outlive or survive a
// change to it.
const FlatParamNode* findWriterKeyboardRootNode(const std::vector<FlatParamNode>& nodes, std::string_view key) {
  auto found =
      std::find_if(nodes.begin(), nodes.end(), [&](const FlatParamNode& n) { return n.key == key && !n.parentId; });
  return found == nodes.end() ? nullptr : &*found;
}

// Takes the direct children of the root, in sibling order by fieldOrder; deeper descendants are
// left out. A missing root and a root without children both give an empty list, which the caller
// has to tell from a usable one.
std::vector<WidgetOptionValue> buildWriterKeyboardChildOptions(const std::vector<FlatParamNode>& nodes,
                                                               std::string_view key) {
  const FlatParamNode* root = findWriterKeyboardRootNode(nodes, key);
  if (!root) return {};
  std::vector<const FlatParamNode*> children;
  for (const FlatParamNode& n : nodes) {
    if (n.parentId == root->id) children.push_back(&n);
  }
  sortSiblings(children.begin(), children.end(), [](const FlatParamNode* n) { return n->fieldOrder; });
  std::vector<WidgetOptionValue> options;
  options.reserve(children.size());
  for (const FlatParamNode* child : children) {
    // The value doubles as the option's key, and the label falls back to the node's key, not to
    // its value. A child with key "a", value "b" and no display name gives key "b", value "b" and
    // label "a".
    const std::string& value = child->value ? *child->value : child->key;
    options.push_back(WidgetOptionValue{.key = value,
                                        .type = "option",
                                        .value = value,
                                        .displayName = child->displayName.value_or(child->key),
                                        .required = false,
                                        .icon = std::nullopt});
  }
  return options;
}

std::vector<WidgetOptionValue> buildWriterKeyboardLanguageOptions(
    const std::vector<RawKeyboardSupportedLanguage>& languages) {
  std::vector<WidgetOptionValue> options;
  options.reserve(languages.size());
  for (const RawKeyboardSupportedLanguage& language : languages) {
    // Here an empty text counts as missing, for the tag and the name alike: a language with code
    // "en" and an empty bcp47 is offered as "en". The options keep the order of the list, and
    // duplicates stay.
    const std::string& tag = language.bcp47 && !language.bcp47->empty() ? *language.bcp47 : language.code;
    const std::string& name =
        language.nameOrigin && !language.nameOrigin->empty() ? *language.nameOrigin : language.nameUs;
    options.push_back(WidgetOptionValue{
        .key = tag, .type = "option", .value = tag, .displayName = name, .required = false, .icon = std::nullopt});
  }
  return options;
}

// Accepts only the words true and false, whatever their ASCII case and surrounding whitespace: "
// TRUE " is true, while "1", "yes" and the empty text give the fallback.
bool parseWriterKeyboardBool(const std::optional<std::string>& value, bool fallback) {
  if (!value) return fallback;
  std::string text(trimWhitespace(*value));
  // Lowers A to Z by hand, so the result does not depend on the process locale.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}

WriterKeyboardTextRegenerateContent parseWriterKeyboardTextRegenerateContent(
    const std::optional<std::string>& parametersJson) {
  const auto settings = parseWriterKeyboardSettingsParameters(parametersJson);
  // Rewrite holds unless the stored mode is exactly the raw value of proofread or reply. The
  // comparison does not trim or ignore case, and an unknown mode is no error.
  WriterKeyboardTextRegenerateContent content{.textRegenerationType = WriterKeyboardTextRegenerationType::rewrite,
                                              .regeneratedTextOptions = {}};
  if (auto mode = storedValue(settings, kRegenModeKey)) {
    if (*mode == rawValue(WriterKeyboardTextRegenerationType::proofread)) {
      content.textRegenerationType = WriterKeyboardTextRegenerationType::proofread;
    } else if (*mode == rawValue(WriterKeyboardTextRegenerationType::reply)) {
      content.textRegenerationType = WriterKeyboardTextRegenerationType::reply;
    }
  }
  // An unreadable list is no list, and not an error.
  if (auto texts = decodeJsonColumn<std::vector<std::string>>(storedValue(settings, kGeneratedTextsKey))) {
    content.regeneratedTextOptions = std::move(*texts);
  }
  return content;
}

}  // namespace detail

WriterKeyboardSettingsContent buildWriterKeyboardSettingsContent(const std::vector<FlatParamNode>& paramTree,
                                                                 const std::map<std::string, std::string>& settings) {
  WriterKeyboardSettingsContent content;
  // Language is resolved before the layout, so when both are missing the error names the language.
  content.language = requiredText(paramTree, settings, kLanguageKey,
                                  "language (no message_parameter for writer_keyboard_language and no default in "
                                  "param_tree)");
  content.keyboardLayout = requiredText(paramTree, settings, kLayoutKey,
                                        "keyboard_layout (no message_parameter for writer_keyboard_layout and no "
                                        "default in param_tree)");
  for (const KeyboardSwitch& s : kSwitches) {
    // The fallbacks are chained: the root's value is parsed with false behind it, then the stored
    // value with that result behind it. With a root value of "true", a stored "false" gives false,
    // but a stored "maybe" gives true; with neither present the switch is off.
    const bool byDefault = detail::parseWriterKeyboardBool(rootValue(paramTree, s.parameterKey), false);
    content.*s.content = detail::parseWriterKeyboardBool(storedValue(settings, s.parameterKey), byDefault);
  }
  return content;
}

WriterKeyboardSettingUpdateWidgetParameters buildKeyboardSettingsWidgetParameters(
    const std::vector<FlatParamNode>& paramTree, const std::vector<RawKeyboardSupportedLanguage>& languages) {
  WriterKeyboardSettingUpdateWidgetParameters parameters;
  // The choices come from the language list; the root node supplies just the label, and its
  // children are not looked at.
  parameters.language = WidgetOptionsParam{.displayName = labelOf(paramTree, kLanguageKey, "Language"),
                                           .required = false,
                                           .values = detail::buildWriterKeyboardLanguageOptions(languages)};
  // Without a layout root or children the list of values is empty and nothing is thrown, unlike
  // the regeneration types in the compose widget.
  parameters.keyboardLayout =
      WidgetOptionsParam{.displayName = labelOf(paramTree, kLayoutKey, "Keyboard Layout"),
                         .required = false,
                         .values = detail::buildWriterKeyboardChildOptions(paramTree, kLayoutKey)};
  for (const KeyboardSwitch& s : kSwitches) {
    // The value stays empty because this widget only describes the switch; its state is worked out
    // in buildWriterKeyboardSettingsContent.
    parameters.*s.parameter = WidgetBooleanParam{.key = std::string(s.widgetKey),
                                                 .type = "boolean",
                                                 .value = std::nullopt,
                                                 .displayName = labelOf(paramTree, s.parameterKey, s.defaultLabel),
                                                 .required = false};
  }
  return parameters;
}

WriterKeyboardTextRegenerateWidgetParameters buildKeyboardComposeWidgetParameters(
    const std::vector<FlatParamNode>& paramTree) {
  std::vector<WidgetOptionValue> options = detail::buildWriterKeyboardChildOptions(paramTree, kRegenTypeKey);
  // Checked before anything is assembled, as a required choice with no options could not be
  // answered. A missing root ends here too, since it gives the same empty list.
  if (options.empty()) {
    throw WriterKeyboardMapperError::missingRequiredAssetIds(
        "text_regeneration_type.values is empty (no children for writer_keyboard_regen_type in param_tree_json)");
  }
  return WriterKeyboardTextRegenerateWidgetParameters{
      .textRegenerationType =
          WidgetOptionsParam{.displayName = labelOf(paramTree, kRegenTypeKey, "Text Regeneration Type"),
                             .required = true,
                             .values = std::move(options)},
      .userText = WidgetStringParam{.key = "user_text",
                                    .type = "string",
                                    .value = std::nullopt,
                                    .displayName = labelOf(paramTree, kUserTextKey, "User Text"),
                                    .required = true}};
}

}  // namespace velk
