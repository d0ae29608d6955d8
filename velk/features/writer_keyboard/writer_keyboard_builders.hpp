#pragma once

// The writer keyboard's builders: from a row's parameter tree (one root per
// setting or action parameter, whose value is the default and whose display
// name is the label; a root's children are its choices), the message's
// stored values and the supported languages, they make the keyboard's
// current settings, the parameters of its settings and compose actions, and
// a regeneration's content. They only look at roots and their direct
// children, so they end on any rows, cycles included.
//
//   setting               parameter key                      widget key            default label
//   language              "writer_keyboard_language"         (options)             "Language"
//   keyboardLayout        "writer_keyboard_layout"           (options)             "Keyboard Layout"
//   emoji                 "writer_keyboard_emoji"            "emoji"               "Emoji Key"
//   periodKey             "writer_keyboard_period_key"       "period_key"          "Period Key"
//   autoCapitalization    "writer_keyboard_auto_cap"         "auto_capitalization" "Auto-capitalization"
//   capslock              "writer_keyboard_capslock"         "capslock"            "Enable caps-lock"
//   autocorrection        "writer_keyboard_autocorrection"   "autocorrection"      "Autocorrection"
//   soundFeedback         "writer_keyboard_sound_feedback"   "sound_feedback"      "Sound Feedback on Keypress"
//   hapticFeedback        "writer_keyboard_haptic_feedback"  "haptic_feedback"     "Haptic Feedback on Keypress"
//   periodShortcut        "writer_keyboard_period_shortcut"  "period_shortcut"     "\".\" Shortcut"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/shared_rows.hpp>
#include <velk/envelope/widget_params.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_content.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_options.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_query_row.hpp>

namespace velk {

// The current settings: language and layout from the stored value, else the
// root's value, else missingRequiredAssetIds (language first); each switch
// from the stored value read as a Boolean, else the root's value read as
// one, else false.
WriterKeyboardSettingsContent buildWriterKeyboardSettingsContent(const std::vector<FlatParamNode>& paramTree,
                                                                 const std::map<std::string, std::string>& settings);

// The settings action's parameters: the languages as the language options,
// the layout root's children as the layout options, one Boolean parameter
// per switch (no value, not required), labels from the roots or the
// defaults. Never fails.
WriterKeyboardSettingUpdateWidgetParameters buildKeyboardSettingsWidgetParameters(
    const std::vector<FlatParamNode>& paramTree, const std::vector<RawKeyboardSupportedLanguage>& languages);

// The compose action's parameters: the regeneration types are the children
// of "writer_keyboard_regen_type" (missingRequiredAssetIds when there are
// none), and the user's text a required string parameter.
WriterKeyboardTextRegenerateWidgetParameters buildKeyboardComposeWidgetParameters(
    const std::vector<FlatParamNode>& paramTree);

namespace detail {

// The first node with the key that has no parent.
const FlatParamNode* findWriterKeyboardRootNode(const std::vector<FlatParamNode>& nodes, std::string_view key);

// The root's direct children as options, stably ordered by field order
// (those without one last): key and value the child's value or else its
// key, label its display name or else its key; empty texts are kept.
std::vector<WidgetOptionValue> buildWriterKeyboardChildOptions(const std::vector<FlatParamNode>& nodes,
                                                               std::string_view key);

// One option per language: key and value its BCP 47 tag, else its code;
// label its own name, else its US name (empty texts fall back too).
std::vector<WidgetOptionValue> buildWriterKeyboardLanguageOptions(
    const std::vector<RawKeyboardSupportedLanguage>& languages);

// "true" or "false" in any letter case, with blanks and tabs (and the other
// space separators, but no line break) around it; anything else, and no
// value, gives the fallback.
bool parseWriterKeyboardBool(const std::optional<std::string>& value, bool fallback);

// A regeneration's content from the stored values: "writer_keyboard_regen_mode"
// "proofread" or "reply", anything else rewrite; "writer_keyboard_generated_texts"
// a JSON array of texts, anything else the empty list. Throws only what
// parseWriterKeyboardSettingsParameters throws.
WriterKeyboardTextRegenerateContent parseWriterKeyboardTextRegenerateContent(
    const std::optional<std::string>& parametersJson);

}  // namespace detail

}  // namespace velk
