#pragma once

// The writer keyboard's mappers: each turns one WriterKeyboardQueryRow into
// the response the back end would send for its action, or throws
// WriterKeyboardMapperError. Every mapper first checks the row's widget
// state, then its widget key ("writer_keyboard"); the widget it builds
// carries the one core action of its state, no follow-up set and no message
// id. No mapper reads the row's widget actions.

#include <velk/features/writer_keyboard/writer_keyboard_query_row.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_responses.hpp>

namespace velk {

// Which action the settings response answers (std::hash works by case).
enum class WriterKeyboardSettingsResponseAction { loadSettings, settingUpdate };

// State "writer_keyboard_onboarding": the asset file ids from the tree (the
// first node with each key, at any depth), the settings parameters offered
// for loading the settings.
WriterKeyboardOnboardingResponse mapToWriterKeyboardOnboardingResponse(const WriterKeyboardQueryRow& row);

// State "writer_keyboard_settings": the current settings and the
// setting-update action; the two actions differ only in the action
// performed.
WriterKeyboardSettingsResponse buildWriterKeyboardSettingsResponse(const WriterKeyboardQueryRow& row,
                                                                   WriterKeyboardSettingsResponseAction action);
WriterKeyboardSettingsResponse mapToWriterKeyboardLoadSettingsResponse(const WriterKeyboardQueryRow& row);
WriterKeyboardSettingsResponse mapToWriterKeyboardSettingUpdateResponse(const WriterKeyboardQueryRow& row);

// State "writer_keyboard_compose": the current settings and the
// text-regenerate action.
WriterKeyboardInitiateResponse mapToWriterKeyboardInitiateResponse(const WriterKeyboardQueryRow& row);

// State "writer_keyboard_compose": the regeneration's kind and texts and the
// text-regenerate action.
WriterKeyboardTextRegenerateResponse mapToWriterKeyboardTextRegenerateResponse(const WriterKeyboardQueryRow& row);

namespace detail {
// The mapper families the local road table names: the onboarding, settings,
// initiate and text-regenerate answers, each answering for the action key it
// is given.
WriterKeyboardOnboardingResponse mapToWriterKeyboardOnboardingResponse(const WriterKeyboardQueryRow& row,
                                                                       WriterKeyboardActionKey reports);
WriterKeyboardSettingsResponse mapToWriterKeyboardSettingsResponse(const WriterKeyboardQueryRow& row,
                                                                   WriterKeyboardActionKey reports);
WriterKeyboardInitiateResponse mapToWriterKeyboardInitiateResponse(const WriterKeyboardQueryRow& row,
                                                                   WriterKeyboardActionKey reports);
WriterKeyboardTextRegenerateResponse mapToWriterKeyboardTextRegenerateResponse(const WriterKeyboardQueryRow& row,
                                                                               WriterKeyboardActionKey reports);
}  // namespace detail

}  // namespace velk
