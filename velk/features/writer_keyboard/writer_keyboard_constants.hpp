#pragma once

// The fixed keys of the writer keyboard: the feature key names the feature
// wherever one is carried (an action, the action performed, the onboarding
// request); the widget key names its single widget (its key in an answer's
// widgets and the widget key of its messages). Both hold the same text.

#include <string_view>

namespace velk {

inline constexpr std::string_view WRITER_KEYBOARD_FEATURE_KEY = "writer_keyboard";
inline constexpr std::string_view WRITER_KEYBOARD_WIDGET_KEY = "writer_keyboard";

struct WriterKeyboardConstants {
  static constexpr std::string_view featureKey = WRITER_KEYBOARD_FEATURE_KEY;
  static constexpr std::string_view widgetKey = WRITER_KEYBOARD_WIDGET_KEY;
};

}  // namespace velk
