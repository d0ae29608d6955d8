/*
 * Binds the three content records to their JSON keys, each of them required; the first two take
 * their keys from the shared tables, so a change to a key or its order there also reaches the
 * other records using them.
 */
#include <velk/features/writer_keyboard/writer_keyboard_content.hpp>

#include <velk/features/writer_keyboard/writer_keyboard_key_tables.hpp>

namespace velk {

VELK_RECORD_WITH_FIELDS(
    WriterKeyboardOnboardingContent,
    detail::writerKeyboardOnboardingFields<WriterKeyboardOnboardingContent>(detail::writerKeyboardRequired))

VELK_RECORD_WITH_FIELDS(
    WriterKeyboardSettingsContent,
    detail::writerKeyboardSettingsFields<WriterKeyboardSettingsContent>(detail::writerKeyboardRequired))

VELK_RECORD(WriterKeyboardTextRegenerateContent,
            required("text_regeneration_type", &WriterKeyboardTextRegenerateContent::textRegenerationType),
            required("regenerated_text_options", &WriterKeyboardTextRegenerateContent::regeneratedTextOptions))

}  // namespace velk
