#pragma once

// For the writer keyboard's .cpp files: the two key lists that several of
// its records share. The onboarding content and parameters carry the three
// asset file ids; the settings content and the setting-update parameters
// carry the ten settings, read and written in the order "language",
// "capslock", "autocorrection", "emoji", "keyboard_layout", "period_key",
// "auto_capitalization", "sound_feedback", "haptic_feedback",
// "period_shortcut" (not their field order). Each record gives the presence
// rule of its keys: `rule(key, member)` is keys::required or keys::optional.

#include <tuple>

#include <velk/core/record.hpp>

namespace velk::detail {

inline constexpr auto writerKeyboardRequired = [](auto key, auto member) { return keys::required(key, member); };
inline constexpr auto writerKeyboardOptional = [](auto key, auto member) { return keys::optional(key, member); };

template <class R, class Rule>
const auto& writerKeyboardOnboardingFields(Rule rule) {
  static const auto fields = std::make_tuple(rule("add_keyboard_video_file_id", &R::addKeyboardVideoFileId),
                                             rule("select_keyboard_video_file_id", &R::selectKeyboardVideoFileId),
                                             rule("allow_full_access_image_file_id", &R::allowFullAccessImageFileId));
  return fields;
}

template <class R, class Rule>
const auto& writerKeyboardSettingsFields(Rule rule) {
  static const auto fields = std::make_tuple(
      rule("language", &R::language), rule("capslock", &R::capslock), rule("autocorrection", &R::autocorrection),
      rule("emoji", &R::emoji), rule("keyboard_layout", &R::keyboardLayout), rule("period_key", &R::periodKey),
      rule("auto_capitalization", &R::autoCapitalization), rule("sound_feedback", &R::soundFeedback),
      rule("haptic_feedback", &R::hapticFeedback), rule("period_shortcut", &R::periodShortcut));
  return fields;
}

}  // namespace velk::detail
