#pragma once

// The message contents of the writer keyboard's answers: the onboarding
// asset file ids, the keyboard's current settings, and a regeneration's
// kind with its texts. Every key is required; empty texts and an empty list
// of options are valid.

#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_vocabulary.hpp>

namespace velk {

struct WriterKeyboardOnboardingContent {
  std::string addKeyboardVideoFileId;
  std::string selectKeyboardVideoFileId;
  std::string allowFullAccessImageFileId;
  bool operator==(const WriterKeyboardOnboardingContent&) const = default;
};
VELK_CODABLE(WriterKeyboardOnboardingContent);

// Keys are read and written in the order "language", "capslock",
// "autocorrection", "emoji", "keyboard_layout", then the other five in field
// order, so a decoding error names "capslock" before "keyboard_layout".
struct WriterKeyboardSettingsContent {
  std::string language;
  std::string keyboardLayout;
  bool emoji = false;
  bool periodKey = false;
  bool autoCapitalization = false;
  bool capslock = false;
  bool autocorrection = false;
  bool soundFeedback = false;
  bool hapticFeedback = false;
  bool periodShortcut = false;
  bool operator==(const WriterKeyboardSettingsContent&) const = default;
};
VELK_CODABLE(WriterKeyboardSettingsContent);

// The options are always written, [] included.
struct WriterKeyboardTextRegenerateContent {
  WriterKeyboardTextRegenerationType textRegenerationType = WriterKeyboardTextRegenerationType::proofread;
  std::vector<std::string> regeneratedTextOptions;
  bool operator==(const WriterKeyboardTextRegenerateContent&) const = default;
};
VELK_CODABLE(WriterKeyboardTextRegenerateContent);

}  // namespace velk
