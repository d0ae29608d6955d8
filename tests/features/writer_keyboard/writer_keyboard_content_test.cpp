/*
 * Pins the JSON coding of the writer keyboard's content records: the exact text they encode to and
 * the way decoding fails. Good texts go through a round trip, while each bad text is listed with
 * the error kind and the path of the value at fault. Several bad texts hold more than one fault,
 * so they also fix which one is reported first.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/writer_keyboard/writer_keyboard_content.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Serves as input and as expected output, so it must stay without spaces and in coding order. The
// unknown-key check appends kSettings + 1, which skips the opening brace, to an opening of its
// own, and the two parts join into one whole object.
constexpr const char* kSettings =
    R"({"language":"en-US","capslock":false,"autocorrection":true,"emoji":false,"keyboard_layout":"qwerty",)"
    R"("period_key":true,"auto_capitalization":false,"sound_feedback":false,"haptic_feedback":true,)"
    R"("period_shortcut":false})";

TEST(WriterKeyboardContent, SettingsWriteAllTenKeysInKeyOrder) {
  expectRoundTrip<WriterKeyboardSettingsContent>(kSettings);
  // Only the two texts are set, so the eight switches show their initial value, which must be
  // written out as false and not left out.
  WriterKeyboardSettingsContent content;
  content.language = "de";
  content.keyboardLayout = "qwertz";
  EXPECT_EQ(encode(content),
            R"({"language":"de","capslock":false,"autocorrection":false,"emoji":false,"keyboard_layout":"qwertz",)"
            R"("period_key":false,"auto_capitalization":false,"sound_feedback":false,"haptic_feedback":false,)"
            R"("period_shortcut":false})");
  // Unknown keys are read past.
  EXPECT_EQ(encode(decode<WriterKeyboardSettingsContent>(R"({"feature_key":"writer_keyboard",)" +
                                                         std::string(kSettings + 1))),
            kSettings);
}

TEST(WriterKeyboardContent, SettingsRequireEveryKeyNamingTheFirstMissingInKeyOrder) {
  // Decoding stops at the first bad key: {"language":7} also lacks nine keys, yet the type of
  // language is what gets reported. A null is valueNotFound, not a missing key, and neither "true"
  // nor 1 passes for a switch.
  expectFailures<WriterKeyboardSettingsContent>({
      // No default switch value.
      {R"({"language":"en","autocorrection":true,"emoji":false,"keyboard_layout":"q","period_key":true,)"
       R"("auto_capitalization":false,"sound_feedback":false,"haptic_feedback":true,"period_shortcut":false})",
       Kind::keyNotFound, "capslock"},
      // "capslock" is listed before "keyboard_layout".
      {R"({"language":"en"})", Kind::keyNotFound, "capslock"},
      {R"({"language":"en","capslock":true,"autocorrection":true,"emoji":false})", Kind::keyNotFound,
       "keyboard_layout"},
      {"{}", Kind::keyNotFound, "language"},
      {R"({"language":null})", Kind::valueNotFound, "language"},
      {R"({"language":"en","capslock":"true"})", Kind::typeMismatch, "capslock"},
      {R"({"language":"en","capslock":1})", Kind::typeMismatch, "capslock"},
      {R"({"language":7})", Kind::typeMismatch, "language"},
      {"null", Kind::valueNotFound, ""},
      {"[]", Kind::typeMismatch, ""},
  });
}

TEST(WriterKeyboardContent, OnboardingAndRegenerationContents) {
  expectRoundTrip<WriterKeyboardOnboardingContent>(
      R"({"add_keyboard_video_file_id":"f1","select_keyboard_video_file_id":"f2",)"
      R"("allow_full_access_image_file_id":"f3"})");
  // Empty ids are the mapper's concern, not the content's.
  expectRoundTrip<WriterKeyboardOnboardingContent>(
      R"({"add_keyboard_video_file_id":"","select_keyboard_video_file_id":"","allow_full_access_image_file_id":""})");
  expectRoundTrip<WriterKeyboardTextRegenerateContent>(
      R"({"text_regeneration_type":"reply","regenerated_text_options":[]})");
  // The options stand as b, a, so sorting them would break the round trip.
  expectRoundTrip<WriterKeyboardTextRegenerateContent>(
      R"({"text_regeneration_type":"proofread","regenerated_text_options":["b","a"]})");
  WriterKeyboardTextRegenerateContent rewrite;
  rewrite.textRegenerationType = WriterKeyboardTextRegenerationType::rewrite;
  EXPECT_EQ(encode(rewrite), R"({"text_regeneration_type":"rewrite","regenerated_text_options":[]})");

  expectFailures<WriterKeyboardOnboardingContent>({
      {R"({"add_keyboard_video_file_id":"f1","allow_full_access_image_file_id":"f3"})", Kind::keyNotFound,
       "select_keyboard_video_file_id"},
      {R"({"add_keyboard_video_file_id":1})", Kind::typeMismatch, "add_keyboard_video_file_id"},
  });
  // "summary" has the right type but is no known value, hence dataCorrupted and not typeMismatch.
  // List elements are named by zero-based index, so the null after "a" is reported at [1].
  expectFailures<WriterKeyboardTextRegenerateContent>({
      {R"({"text_regeneration_type":"summary","regenerated_text_options":[]})", Kind::dataCorrupted,
       "text_regeneration_type"},
      {R"({"text_regeneration_type":"reply","regenerated_text_options":"one"})", Kind::typeMismatch,
       "regenerated_text_options"},
      {R"({"text_regeneration_type":"reply","regenerated_text_options":["a",null]})", Kind::valueNotFound,
       "regenerated_text_options[1]"},
      {R"({"text_regeneration_type":"reply"})", Kind::keyNotFound, "regenerated_text_options"},
  });
}

}  // namespace
}  // namespace velk
