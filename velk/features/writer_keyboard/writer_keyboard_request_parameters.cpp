/*
 * Defines how the request parameter records are read and written as JSON; the onboarding and
 * settings records use the same field templates as the widget parameters, so their keys stay in
 * step.
 */
#include <velk/features/writer_keyboard/writer_keyboard_request_parameters.hpp>

#include <velk/features/writer_keyboard/writer_keyboard_key_tables.hpp>

namespace velk {

// Passing writerKeyboardOptional is what lets a request leave out any of these keys.
VELK_RECORD_WITH_FIELDS(
    WriterKeyboardOnboardingRequestParameters,
    detail::writerKeyboardOnboardingFields<WriterKeyboardOnboardingRequestParameters>(detail::writerKeyboardOptional))

VELK_RECORD_WITH_FIELDS(
    WriterKeyboardSettingUpdateRequestParameters,
    detail::writerKeyboardSettingsFields<WriterKeyboardSettingUpdateRequestParameters>(detail::writerKeyboardOptional))

VELK_RECORD(WriterKeyboardTextRegenerateRequestParameters,
            required("text_regeneration_type", &WriterKeyboardTextRegenerateRequestParameters::textRegenerationType),
            required("user_text", &WriterKeyboardTextRegenerateRequestParameters::userText))

}  // namespace velk
