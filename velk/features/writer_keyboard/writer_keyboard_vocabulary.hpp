#pragma once

// The vocabulary of the writer keyboard: its five action keys, the three
// states of its widget, the three kinds of text regeneration, and the core
// action set of each state, keyed by the action key it offers.
//
//   state                          core                                  follow-up
//   "writer_keyboard_onboarding"   WriterKeyboardOnboardingCoreActions   EmptyCodable
//   "writer_keyboard_settings"     WriterKeyboardSettingsCoreActions     EmptyCodable
//   "writer_keyboard_compose"      WriterKeyboardComposeCoreActions      EmptyCodable
//
// The three enumerations read only their exact raw values and have no
// fallback: any other text is dataCorrupted, a non-string typeMismatch.

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_options.hpp>

namespace velk {

// "writer_keyboard_onboarding" is both an action key and a widget state.
enum class WriterKeyboardActionKey {
  writerKeyboardOnboarding,
  writerKeyboardLoadSettings,
  writerKeyboardSettingUpdate,
  writerKeyboardInitiate,
  writerKeyboardTextRegenerate,
};
constexpr auto velkEnumTable(WriterKeyboardActionKey) {
  using enum WriterKeyboardActionKey;
  return makeEnumTable<WriterKeyboardActionKey>("WriterKeyboardActionKey",
                                                {{writerKeyboardOnboarding, "writer_keyboard_onboarding"},
                                                 {writerKeyboardLoadSettings, "writer_keyboard_load_settings"},
                                                 {writerKeyboardSettingUpdate, "writer_keyboard_setting_update"},
                                                 {writerKeyboardInitiate, "writer_keyboard_initiate"},
                                                 {writerKeyboardTextRegenerate, "writer_keyboard_text_regenerate"}});
}

enum class WriterKeyboardWidgetState { writerKeyboardOnboarding, writerKeyboardSettings, writerKeyboardCompose };
constexpr auto velkEnumTable(WriterKeyboardWidgetState) {
  using enum WriterKeyboardWidgetState;
  return makeEnumTable<WriterKeyboardWidgetState>("WriterKeyboardWidgetState",
                                                  {{writerKeyboardOnboarding, "writer_keyboard_onboarding"},
                                                   {writerKeyboardSettings, "writer_keyboard_settings"},
                                                   {writerKeyboardCompose, "writer_keyboard_compose"}});
}

enum class WriterKeyboardTextRegenerationType { proofread, reply, rewrite };
constexpr auto velkEnumTable(WriterKeyboardTextRegenerationType) {
  using enum WriterKeyboardTextRegenerationType;
  return makeEnumTable<WriterKeyboardTextRegenerationType>(
      "WriterKeyboardTextRegenerationType", {{proofread, "proofread"}, {reply, "reply"}, {rewrite, "rewrite"}});
}

// Each core set holds exactly one action under its action key; the member
// is required, and members of other sets are read past and not written back.

// Onboarding offers loading the settings, with the settings' parameters.
struct WriterKeyboardOnboardingCoreActions {
  Action<WriterKeyboardSettingUpdateWidgetParameters> writerKeyboardLoadSettings;
  bool operator==(const WriterKeyboardOnboardingCoreActions&) const = default;
};
VELK_CODABLE(WriterKeyboardOnboardingCoreActions);

struct WriterKeyboardSettingsCoreActions {
  Action<WriterKeyboardSettingUpdateWidgetParameters> writerKeyboardSettingUpdate;
  bool operator==(const WriterKeyboardSettingsCoreActions&) const = default;
};
VELK_CODABLE(WriterKeyboardSettingsCoreActions);

struct WriterKeyboardComposeCoreActions {
  Action<WriterKeyboardTextRegenerateWidgetParameters> writerKeyboardTextRegenerate;
  bool operator==(const WriterKeyboardComposeCoreActions&) const = default;
};
VELK_CODABLE(WriterKeyboardComposeCoreActions);

// The keyboard's widgets; none has follow-up actions.
using WriterKeyboardOnboardingWidget = Widget<WriterKeyboardOnboardingCoreActions, EmptyCodable>;
using WriterKeyboardSettingsWidget = Widget<WriterKeyboardSettingsCoreActions, EmptyCodable>;
using WriterKeyboardComposeWidget = Widget<WriterKeyboardComposeCoreActions, EmptyCodable>;

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::WriterKeyboardActionKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::WriterKeyboardWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::WriterKeyboardTextRegenerationType);
