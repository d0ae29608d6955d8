#pragma once

// The answers of the writer keyboard's actions, whether the back end sends
// them or the mappers build them from a local row: an ActionResponse over
// the action's content and the widget of the answer's state.
//
//   action                             response
//   "writer_keyboard_onboarding"       WriterKeyboardOnboardingResponse
//   "writer_keyboard_load_settings"    WriterKeyboardSettingsResponse
//   "writer_keyboard_setting_update"   WriterKeyboardSettingsResponse
//   "writer_keyboard_initiate"         WriterKeyboardInitiateResponse (the settings, in the compose widget)
//   "writer_keyboard_text_regenerate"  WriterKeyboardTextRegenerateResponse

#include <velk/envelope/response.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_content.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_vocabulary.hpp>

namespace velk {

using WriterKeyboardOnboardingResponse =
    ActionResponse<WriterKeyboardOnboardingContent, WriterKeyboardOnboardingWidget>;
using WriterKeyboardSettingsResponse = ActionResponse<WriterKeyboardSettingsContent, WriterKeyboardSettingsWidget>;
using WriterKeyboardInitiateResponse = ActionResponse<WriterKeyboardSettingsContent, WriterKeyboardComposeWidget>;
using WriterKeyboardTextRegenerateResponse =
    ActionResponse<WriterKeyboardTextRegenerateContent, WriterKeyboardComposeWidget>;

}  // namespace velk
