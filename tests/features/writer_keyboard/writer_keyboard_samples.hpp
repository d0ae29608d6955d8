#pragma once

// Sample JSON of the writer keyboard's widget parameters and actions, in
// the exact form the library writes, shared by the feature's tests.

#include <string>

namespace velk::testing::samples {

inline std::string booleanParam(const char* key, const char* label) {
  return std::string(R"({"key":")") + key + R"(","type":"boolean","required":false,"display_name":")" + label + R"("})";
}

// Setting-update widget parameters, keys in their written order.
inline const std::string kSettingsParameters =
    std::string(R"({"language":{"required":false,"values":[{"key":"en-US","type":"option","value":"en-US",)"
                R"("required":false,"display_name":"English"}],"display_name":"Language"},)") +
    R"("capslock":)" + booleanParam("capslock", "Enable caps-lock") + R"(,"autocorrection":)" +
    booleanParam("autocorrection", "Autocorrection") + R"(,"emoji":)" + booleanParam("emoji", "Emoji Key") +
    R"(,"keyboard_layout":{"required":false,"values":[],"display_name":"Keyboard Layout"},"period_key":)" +
    booleanParam("period_key", "Period Key") + R"(,"auto_capitalization":)" +
    booleanParam("auto_capitalization", "Auto-capitalization") + R"(,"sound_feedback":)" +
    booleanParam("sound_feedback", "Sound Feedback on Keypress") + R"(,"haptic_feedback":)" +
    booleanParam("haptic_feedback", "Haptic Feedback on Keypress") + R"(,"period_shortcut":)" +
    booleanParam("period_shortcut", "\\\".\\\" Shortcut") + "}";

// Text-regenerate widget parameters.
inline const std::string kComposeParameters =
    R"({"text_regeneration_type":{"required":true,"values":[{"key":"proofread","type":"option",)"
    R"("value":"proofread","required":false,"display_name":"Proofread"}],"display_name":"Text Regeneration Type"},)"
    R"("user_text":{"key":"user_text","type":"string","required":true,"display_name":"User Text"}})";

// An action of the keyboard carrying `parameters`, in written order.
inline std::string action(const std::string& parameters) {
  return R"({"parameters":)" + parameters + R"(,"feature_key":"writer_keyboard"})";
}

}  // namespace velk::testing::samples
