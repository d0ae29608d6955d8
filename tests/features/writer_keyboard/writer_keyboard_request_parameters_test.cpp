/*
 * Checks the parameter records sent with requests, in both directions between JSON and struct.
 * Setting updates and onboarding ids are wholly optional, so an unset member leaves no trace in
 * the output, while text regeneration needs both of its members. Failures are matched by kind and
 * key, which tells a missing key, a null, a wrong JSON type and an unknown text apart.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/writer_keyboard/writer_keyboard_request_parameters.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

TEST(WriterKeyboardRequestParameters, SettingUpdateSendsOnlyWhatIsSet) {
  WriterKeyboardSettingUpdateRequestParameters onlyEmoji;
  onlyEmoji.emoji = false;
  // False counts as set and is written; only a member without a value is left out. An update can
  // therefore switch one setting off and leave the other nine unmentioned.
  EXPECT_EQ(encode(onlyEmoji), R"({"emoji":false})");
  EXPECT_EQ(decode<WriterKeyboardSettingUpdateRequestParameters>(R"({"emoji":false})"), onlyEmoji);
  EXPECT_EQ(encode(WriterKeyboardSettingUpdateRequestParameters{}), "{}");
  EXPECT_EQ(decode<WriterKeyboardSettingUpdateRequestParameters>("{}"), WriterKeyboardSettingUpdateRequestParameters{});
  // Null reads as absent and is not written back; unknown keys are read past.
  EXPECT_EQ(encode(decode<WriterKeyboardSettingUpdateRequestParameters>(
                R"({"language":null,"feature_key":"writer_keyboard","capslock":true})")),
            R"({"capslock":true})");
  // All ten, in key order.
  expectRoundTrip<WriterKeyboardSettingUpdateRequestParameters>(
      R"({"language":"en","capslock":true,"autocorrection":false,"emoji":true,"keyboard_layout":"azerty",)"
      R"("period_key":false,"auto_capitalization":true,"sound_feedback":false,"haptic_feedback":true,)"
      R"("period_shortcut":false})");

  // A present value of the wrong kind fails the whole record.
  expectFailures<WriterKeyboardSettingUpdateRequestParameters>({
      {R"({"emoji":"true"})", Kind::typeMismatch, "emoji"},
      {R"({"language":5})", Kind::typeMismatch, "language"},
      {R"({"capslock":1})", Kind::typeMismatch, "capslock"},
      {"[]", Kind::typeMismatch, ""},
  });
}

TEST(WriterKeyboardRequestParameters, OnboardingIdsAreOptional) {
  EXPECT_EQ(encode(decode<WriterKeyboardOnboardingRequestParameters>("{}")), "{}");
  // An empty id is a present value and is written back as "", unlike null, which disappears.
  expectRoundTrip<WriterKeyboardOnboardingRequestParameters>(
      R"({"add_keyboard_video_file_id":"a","select_keyboard_video_file_id":"","allow_full_access_image_file_id":"i"})");
  EXPECT_EQ(encode(decode<WriterKeyboardOnboardingRequestParameters>(
                R"({"add_keyboard_video_file_id":null,"select_keyboard_video_file_id":"s"})")),
            R"({"select_keyboard_video_file_id":"s"})");
  expectFailures<WriterKeyboardOnboardingRequestParameters>(
      {{R"({"allow_full_access_image_file_id":false})", Kind::typeMismatch, "allow_full_access_image_file_id"}});
}

TEST(WriterKeyboardRequestParameters, TextRegenerateRequiresBoth) {
  // user_text must be present but may be empty.
  expectRoundTrip<WriterKeyboardTextRegenerateRequestParameters>(
      R"({"text_regeneration_type":"reply","user_text":""})");
  // "Reply" is a string, so its type is right, but its capital makes it no known value: that is
  // dataCorrupted, not typeMismatch. With both keys missing, text_regeneration_type is reported
  // because it is read first.
  expectFailures<WriterKeyboardTextRegenerateRequestParameters>({
      {"{}", Kind::keyNotFound, "text_regeneration_type"},
      {R"({"text_regeneration_type":"reply"})", Kind::keyNotFound, "user_text"},
      {R"({"text_regeneration_type":"Reply","user_text":"x"})", Kind::dataCorrupted, "text_regeneration_type"},
      {R"({"text_regeneration_type":null,"user_text":"x"})", Kind::valueNotFound, "text_regeneration_type"},
      {R"({"text_regeneration_type":"rewrite","user_text":3})", Kind::typeMismatch, "user_text"},
  });
}

}  // namespace
}  // namespace velk
