#pragma once

// The values the user chose, carried as the `parameters` of the writer
// keyboard's requests. The onboarding and setting-update parameters hold
// only what a request sends: each member is optional, missing or null reads
// as absent and absent is never written (false is). The text-regenerate
// parameters require both members.

#include <optional>
#include <string>

#include <velk/core/json.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_vocabulary.hpp>

namespace velk {

struct WriterKeyboardOnboardingRequestParameters {
  std::optional<std::string> addKeyboardVideoFileId;
  std::optional<std::string> selectKeyboardVideoFileId;
  std::optional<std::string> allowFullAccessImageFileId;
  bool operator==(const WriterKeyboardOnboardingRequestParameters&) const = default;
};
VELK_CODABLE(WriterKeyboardOnboardingRequestParameters);

// The settings a request changes; keys in the order of the settings content.
struct WriterKeyboardSettingUpdateRequestParameters {
  std::optional<std::string> language;
  std::optional<std::string> keyboardLayout;
  std::optional<bool> emoji;
  std::optional<bool> periodKey;
  std::optional<bool> autoCapitalization;
  std::optional<bool> capslock;
  std::optional<bool> autocorrection;
  std::optional<bool> soundFeedback;
  std::optional<bool> hapticFeedback;
  std::optional<bool> periodShortcut;
  bool operator==(const WriterKeyboardSettingUpdateRequestParameters&) const = default;
};
VELK_CODABLE(WriterKeyboardSettingUpdateRequestParameters);

struct WriterKeyboardTextRegenerateRequestParameters {
  WriterKeyboardTextRegenerationType textRegenerationType = WriterKeyboardTextRegenerationType::proofread;
  std::string userText;
  bool operator==(const WriterKeyboardTextRegenerateRequestParameters&) const = default;
};
VELK_CODABLE(WriterKeyboardTextRegenerateRequestParameters);

}  // namespace velk
