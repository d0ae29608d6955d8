/*
 * Checks the fixed texts of the writer keyboard and the widget structures keyed by them.
 * Enumerations are tested first, as raw values, as JSON and as hashes, then the feature and widget
 * keys, and last the core action sets and widgets that use those texts as member names. The
 * samples provide full parameter objects, which `action` wraps with the feature key to form the
 * actions placed in the sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <velk/features/writer_keyboard/writer_keyboard_constants.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_vocabulary.hpp>

#include "support/json_testing.hpp"
#include "writer_keyboard_samples.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using Kind = DecodingError::Kind;

// Runs each pair through both directions, raw and JSON, so a value mapped to a wrong text fails
// even if the reverse lookup has the same mistake.
template <class E>
void expectRawValues(std::initializer_list<std::pair<E, const char*>> cases) {
  for (auto [value, raw] : cases) {
    SCOPED_TRACE(raw);
    EXPECT_EQ(rawValue(value), raw);
    EXPECT_EQ(fromRawValue<E>(raw), value);
    // Plain quotes around the text are enough for valid JSON, because these raw values hold no
    // character that needs escaping.
    EXPECT_EQ(encode(value), std::string("\"").append(raw) + "\"");
    EXPECT_EQ(decode<E>(std::string("\"").append(raw) + "\""), value);
    // The hash must be that of the raw text, not of the enumerator's number.
    EXPECT_EQ(std::hash<E>{}(value), std::hash<std::string_view>{}(raw));
  }
}

TEST(WriterKeyboardVocabulary, EnumerationsReadTheirExactRawValues) {
  using A = WriterKeyboardActionKey;
  using S = WriterKeyboardWidgetState;
  using T = WriterKeyboardTextRegenerationType;
  expectRawValues<A>({{A::writerKeyboardOnboarding, "writer_keyboard_onboarding"},
                      {A::writerKeyboardLoadSettings, "writer_keyboard_load_settings"},
                      {A::writerKeyboardSettingUpdate, "writer_keyboard_setting_update"},
                      {A::writerKeyboardInitiate, "writer_keyboard_initiate"},
                      {A::writerKeyboardTextRegenerate, "writer_keyboard_text_regenerate"}});
  expectRawValues<S>({{S::writerKeyboardOnboarding, "writer_keyboard_onboarding"},
                      {S::writerKeyboardSettings, "writer_keyboard_settings"},
                      {S::writerKeyboardCompose, "writer_keyboard_compose"}});
  expectRawValues<T>({{T::proofread, "proofread"}, {T::reply, "reply"}, {T::rewrite, "rewrite"}});
  // The size counts characters without a terminator: writer_keyboard_ is 16, text_ is 5 and
  // regenerate is 10, which makes 31.
  EXPECT_EQ(rawValue(A::writerKeyboardTextRegenerate).size(), 31u);
}

// Matching is exact: no case folding and no trimming. writer_keyboard_onboarding appears in
// neither of the first two lists because it is both an action key and a widget state.
TEST(WriterKeyboardVocabulary, OtherTextsAreNoValue) {
  // Each enumeration's foreign texts, case variants, blanks and the empty text.
  for (const char* text : {"writer_keyboard_settings", "writer_keyboard_compose", "writer_keyboard",
                           "Writer_keyboard_initiate", " writer_keyboard_initiate", "proofread", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(fromRawValue<WriterKeyboardActionKey>(text), std::nullopt);
  }
  for (const char* text : {"writer_keyboard_initiate", "writer_keyboard_load_settings", "writer_keyboard",
                           "writer_keyboard_Compose", "WRITER_KEYBOARD_COMPOSE", "writer_keyboard_compose ", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(fromRawValue<WriterKeyboardWidgetState>(text), std::nullopt);
  }
  for (const char* text : {"Proofread", " reply", "rewrite ", "REPLY", "writer_keyboard_compose", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(fromRawValue<WriterKeyboardTextRegenerationType>(text), std::nullopt);
  }
  // Only the first case also pins the message, which names the enumeration and the refused text.
  // The paths are empty because the value is the whole document.
  expectFailures<WriterKeyboardWidgetState>({
      {R"("writer_keyboard_initiate")", Kind::dataCorrupted, "",
       "Cannot initialize WriterKeyboardWidgetState from invalid String value writer_keyboard_initiate"},
      {R"("")", Kind::dataCorrupted, ""},
      {"1", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  });
  expectFailures<WriterKeyboardActionKey>(
      {{R"("writer_keyboard_settings")", Kind::dataCorrupted, ""}, {"true", Kind::typeMismatch, ""}});
  // An array holding a valid text is still a typeMismatch; it is not unwrapped.
  expectFailures<WriterKeyboardTextRegenerationType>(
      {{R"("Rewrite")", Kind::dataCorrupted, ""}, {R"(["reply"])", Kind::typeMismatch, ""}});
}

TEST(WriterKeyboardVocabulary, FeatureAndWidgetKeysAreOneText) {
  // Naming string_view as the loop type brings the four constants to one type, so the check
  // compares characters.
  for (std::string_view key : {WRITER_KEYBOARD_FEATURE_KEY, WRITER_KEYBOARD_WIDGET_KEY,
                               WriterKeyboardConstants::featureKey, WriterKeyboardConstants::widgetKey}) {
    EXPECT_EQ(key, "writer_keyboard");
  }
  EXPECT_EQ(AllFeatureKey::writerKeyboard.rawValue, WRITER_KEYBOARD_FEATURE_KEY);
}

using testing::samples::action;
using testing::samples::kComposeParameters;
using testing::samples::kSettingsParameters;

TEST(WriterKeyboardVocabulary, EachCoreSetHoldsItsOneAction) {
  const std::string settingsAction = action(kSettingsParameters);
  const std::string composeAction = action(kComposeParameters);

  // The onboarding set's action loads settings, yet it carries the same parameters as a setting
  // update. Only the member name tells the two sets apart.
  testing::expectRoundTrip<WriterKeyboardOnboardingCoreActions>(R"({"writer_keyboard_load_settings":)" +
                                                                settingsAction + "}");
  testing::expectRoundTrip<WriterKeyboardComposeCoreActions>(R"({"writer_keyboard_text_regenerate":)" + composeAction +
                                                             "}");
  // A member of another set is read past and not written back.
  EXPECT_EQ(
      encode(decode<WriterKeyboardSettingsCoreActions>(R"({"writer_keyboard_setting_update":)" + settingsAction +
                                                       R"(,"writer_keyboard_load_settings":)" + settingsAction + "}")),
      R"({"writer_keyboard_setting_update":)" + settingsAction + "}");

  using testing::decoding;
  // Paths grow with nesting. In the compose-in-settings case the outer key and parameters are
  // found, and language, the first settings member, is the one missing, which gives
  // writer_keyboard_setting_update.parameters.language. In the case without a feature key the
  // parameters are complete, so nothing else can be reported.
  testing::expectFailures({
      // The onboarding set wants its own key, although the parameters are alike.
      {"onboarding with the settings key",
       decoding<WriterKeyboardOnboardingCoreActions>(R"({"writer_keyboard_setting_update":)" + settingsAction + "}"),
       Kind::keyNotFound, "writer_keyboard_load_settings"},
      {"null action", decoding<WriterKeyboardSettingsCoreActions>(R"({"writer_keyboard_setting_update":null})"),
       Kind::valueNotFound, "writer_keyboard_setting_update"},
      {"action without feature key",
       decoding<WriterKeyboardComposeCoreActions>(R"({"writer_keyboard_text_regenerate":{"parameters":)" +
                                                  std::string(kComposeParameters) + "}}"),
       Kind::keyNotFound, "writer_keyboard_text_regenerate.feature_key"},
      {"compose parameters in a settings set",
       decoding<WriterKeyboardSettingsCoreActions>(R"({"writer_keyboard_setting_update":)" + composeAction + "}"),
       Kind::keyNotFound, "writer_keyboard_setting_update.parameters.language"},
      {"not an object", decoding<WriterKeyboardComposeCoreActions>("[]"), Kind::typeMismatch, ""},
  });
}

TEST(WriterKeyboardVocabulary, WidgetsTakeAnyFollowUpAsEmpty) {
  const std::string core = R"({"writer_keyboard_text_regenerate":)" + action(kComposeParameters) + "}";
  // The round trip has no follow_up, so the widget must not add an empty one when written.
  const std::string bare = R"({"state":"writer_keyboard_compose","actions":{"core":)" + core + "}}";
  testing::expectRoundTrip<WriterKeyboardComposeWidget>(bare);
  // An object with an ill-typed member, an array and null are all accepted, so the content of
  // follow_up cannot make a widget fail.
  for (const char* followUp : {"{}", R"({"writer_keyboard_initiate":1})", "[]", "null"}) {
    SCOPED_TRACE(followUp);
    auto widget = decode<WriterKeyboardComposeWidget>(R"({"state":"writer_keyboard_compose","actions":{"core":)" +
                                                      core + R"(,"follow_up":)" + followUp + "}}");
    // Core is optional, so a successful decode alone would not show that it survived next to the
    // odd follow_up.
    EXPECT_TRUE(widget.actions.core.has_value());
  }
  // An optional core that is present but holds another set's action is an error, not an empty
  // core. The state matches the widget here, so the failure can come only from the action key
  // inside core.
  testing::expectDecodeError<WriterKeyboardSettingsWidget>(
      R"({"state":"writer_keyboard_settings","actions":{"core":)" + core + "}}", Kind::keyNotFound,
      "actions.core.writer_keyboard_setting_update");
}

}  // namespace
}  // namespace velk
