#pragma once

// The widget parameters of the writer keyboard's actions: for each input the
// action accepts, its key, label, whether it is required and its value or
// the options to choose from, made of the shared widget parameter records.
// Every member is required. The user's choices travel in the request
// parameter records.

#include <velk/core/json.hpp>
#include <velk/envelope/widget_params.hpp>

namespace velk {

// The three onboarding asset file ids. No keyboard action set carries it.
struct WriterKeyboardOnboardingWidgetParameters {
  WidgetStringParam addKeyboardVideoFileId;
  WidgetStringParam selectKeyboardVideoFileId;
  WidgetStringParam allowFullAccessImageFileId;
  bool operator==(const WriterKeyboardOnboardingWidgetParameters&) const = default;
};
VELK_CODABLE(WriterKeyboardOnboardingWidgetParameters);

// The language and layout choices and the eight switches: the parameters of
// both the load-settings and the setting-update action. Keys are read in the
// order "language", "capslock", "autocorrection", "emoji",
// "keyboard_layout", then the other five in field order.
struct WriterKeyboardSettingUpdateWidgetParameters {
  WidgetOptionsParam language;
  WidgetOptionsParam keyboardLayout;
  WidgetBooleanParam emoji;
  WidgetBooleanParam periodKey;
  WidgetBooleanParam autoCapitalization;
  WidgetBooleanParam capslock;
  WidgetBooleanParam autocorrection;
  WidgetBooleanParam soundFeedback;
  WidgetBooleanParam hapticFeedback;
  WidgetBooleanParam periodShortcut;
  bool operator==(const WriterKeyboardSettingUpdateWidgetParameters&) const = default;
};
VELK_CODABLE(WriterKeyboardSettingUpdateWidgetParameters);

// The regeneration types offered and the user's text.
struct WriterKeyboardTextRegenerateWidgetParameters {
  WidgetOptionsParam textRegenerationType;
  WidgetStringParam userText;
  bool operator==(const WriterKeyboardTextRegenerateWidgetParameters&) const = default;
};
VELK_CODABLE(WriterKeyboardTextRegenerateWidgetParameters);

}  // namespace velk
