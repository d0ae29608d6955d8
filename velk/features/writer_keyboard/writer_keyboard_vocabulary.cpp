/*
 * Binds the core action set of each widget state to the JSON key of its one action. The key texts
 * repeat raw values of WriterKeyboardActionKey by hand, so a renamed key has to change in both
 * places.
 */
#include <velk/features/writer_keyboard/writer_keyboard_vocabulary.hpp>

namespace velk {

VELK_RECORD(WriterKeyboardOnboardingCoreActions,
            required("writer_keyboard_load_settings", &WriterKeyboardOnboardingCoreActions::writerKeyboardLoadSettings))

VELK_RECORD(WriterKeyboardSettingsCoreActions,
            required("writer_keyboard_setting_update", &WriterKeyboardSettingsCoreActions::writerKeyboardSettingUpdate))

VELK_RECORD(WriterKeyboardComposeCoreActions, required("writer_keyboard_text_regenerate",
                                                       &WriterKeyboardComposeCoreActions::writerKeyboardTextRegenerate))

}  // namespace velk
