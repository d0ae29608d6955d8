/*
 * Defines how the three widget parameter records are read and written as JSON; two take their keys
 * from field templates and the third lists its own.
 */
#include <velk/features/writer_keyboard/writer_keyboard_options.hpp>

#include <velk/features/writer_keyboard/writer_keyboard_key_tables.hpp>

namespace velk {

// The template is given the record and writerKeyboardRequired, so a missing onboarding key fails
// the decode.
VELK_RECORD_WITH_FIELDS(
    WriterKeyboardOnboardingWidgetParameters,
    detail::writerKeyboardOnboardingFields<WriterKeyboardOnboardingWidgetParameters>(detail::writerKeyboardRequired))

VELK_RECORD_WITH_FIELDS(
    WriterKeyboardSettingUpdateWidgetParameters,
    detail::writerKeyboardSettingsFields<WriterKeyboardSettingUpdateWidgetParameters>(detail::writerKeyboardRequired))

VELK_RECORD(WriterKeyboardTextRegenerateWidgetParameters,
            required("text_regeneration_type", &WriterKeyboardTextRegenerateWidgetParameters::textRegenerationType),
            required("user_text", &WriterKeyboardTextRegenerateWidgetParameters::userText))

}  // namespace velk
