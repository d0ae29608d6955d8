/*
 * Checks the JSON form of three widget parameter records: valid text must survive a round trip,
 * and broken text must fail with a set error kind and key path. The shared samples supply the
 * valid text, and `without` cuts members out of it to make broken variants.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/writer_keyboard/writer_keyboard_options.hpp>

#include "support/json_testing.hpp"
#include "writer_keyboard_samples.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using testing::samples::kComposeParameters;
using testing::samples::kSettingsParameters;
using Kind = DecodingError::Kind;

// `json` without its member `key`, whose value holds no nested object and
// is not the last member.
std::string without(const std::string& json, const std::string& key) {
  // The key must be present, since a failed search is not handled. The cut runs through the first
  // closing brace and the comma after it: dropping "a" from {"a":{"x":1},"b":2} leaves {"b":2}.
  const auto start = json.find("\"" + key + "\":");
  const auto close = json.find('}', start);
  return json.substr(0, start) + json.substr(close + 2);
}

TEST(WriterKeyboardWidgetParameters, RoundTripsInKeyOrder) {
  expectRoundTrip<WriterKeyboardSettingUpdateWidgetParameters>(kSettingsParameters);
  expectRoundTrip<WriterKeyboardTextRegenerateWidgetParameters>(kComposeParameters);
  expectRoundTrip<WriterKeyboardOnboardingWidgetParameters>(
      R"({"add_keyboard_video_file_id":{"key":"a","type":"string","value":"f1","required":true,"display_name":"A"},)"
      R"("select_keyboard_video_file_id":{"key":"s","type":"string","required":true,"display_name":"S"},)"
      R"("allow_full_access_image_file_id":{"key":"i","type":"string","required":false,"display_name":"I"}})");

  auto settings = decode<WriterKeyboardSettingUpdateWidgetParameters>(kSettingsParameters);
  // The sample holds backslash-escaped quotes, which decoding must turn into plain ones.
  EXPECT_EQ(settings.periodShortcut.displayName, "\".\" Shortcut");
  EXPECT_EQ(settings.language.values.at(0).value, "en-US");
}

TEST(WriterKeyboardWidgetParameters, EveryKeyIsRequired) {
  const std::string noCapslock = without(kSettingsParameters, "capslock");
  const std::string noCapslockNoLayout = without(noCapslock, "keyboard_layout");
  // With both capslock and keyboard_layout gone, capslock is named because it comes first in key
  // order. The temporary string behind the third case lives until this whole statement ends, so
  // its pointer stays valid.
  expectFailures<WriterKeyboardSettingUpdateWidgetParameters>({
      {noCapslock.c_str(), Kind::keyNotFound, "capslock"},
      {noCapslockNoLayout.c_str(), Kind::keyNotFound, "capslock"},
      {without(kSettingsParameters, "keyboard_layout").c_str(), Kind::keyNotFound, "keyboard_layout"},
      {R"({"language":null})", Kind::valueNotFound, "language"},
      {R"({"language":{"required":false,"values":{},"display_name":"L"}})", Kind::typeMismatch, "language.values"},
  });
  // The empty user_text object is never blamed, because the missing text_regeneration_type is met
  // first.
  expectFailures<WriterKeyboardTextRegenerateWidgetParameters>({
      {R"({"text_regeneration_type":{"required":true,"values":[],"display_name":"T"}})", Kind::keyNotFound,
       "user_text"},
      {R"({"user_text":{}})", Kind::keyNotFound, "text_regeneration_type"},
      {R"({"text_regeneration_type":{"required":true,"values":[],"display_name":"T"},)"
       R"("user_text":{"key":"u","type":"string","value":true,"required":true,"display_name":"U"}})",
       Kind::typeMismatch, "user_text.value"},
  });
}

}  // namespace
}  // namespace velk
