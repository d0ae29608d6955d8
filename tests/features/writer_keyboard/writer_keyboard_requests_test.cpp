/*
 * Checks the request bodies of the writer keyboard, built by `make` factories and read back by
 * decoding. A factory fills in the action key, and for updates and regeneration the widget state
 * too, so callers give only ids and parameters. Decoding is looser on one side and strict on the
 * other: a known action key is accepted even when it belongs to another request, but the widget
 * state must be one the request type allows. `withState` builds the bodies that differ only in
 * state and parameters.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/writer_keyboard/writer_keyboard_requests.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectSameJson;
using Kind = DecodingError::Kind;

TEST(WriterKeyboardRequests, FactoriesFixTheActionAndState) {
  EXPECT_EQ(encode(WriterKeyboardInitiateRequest::make("t1", "p1")),
            R"({"feature_action_key":"writer_keyboard_initiate","thread_id":"t1","project_id":"p1"})");

  using LoadState = WriterKeyboardLoadSettingsRequest::ValidWidgetState;
  // The state is an argument here because this request can start from two states, onboarding or
  // settings. The setting update and text regeneration factories below take none, having one state
  // each.
  const std::string load =
      encode(WriterKeyboardLoadSettingsRequest::make(LoadState::writerKeyboardOnboarding, "t1", "m1", "p1"));
  EXPECT_EQ(load,
            R"({"feature_action_key":"writer_keyboard_load_settings","widget_state":"writer_keyboard_onboarding",)"
            R"("thread_id":"t1","message_id":"m1","project_id":"p1"})");
  EXPECT_EQ(decode<WriterKeyboardLoadSettingsRequest>(load).widgetState, LoadState::writerKeyboardOnboarding);

  WriterKeyboardSettingUpdateRequestParameters emoji;
  emoji.emoji = true;
  // The parameters are written ahead of the action key and the ids, and the comparison is on exact
  // text, so a change in member order fails here.
  EXPECT_EQ(encode(WriterKeyboardSettingUpdateRequest::make("t1", "m1", "p1", emoji)),
            R"({"parameters":{"emoji":true},"feature_action_key":"writer_keyboard_setting_update",)"
            R"("widget_state":"writer_keyboard_settings","thread_id":"t1","message_id":"m1","project_id":"p1"})");
  EXPECT_EQ(
      encode(WriterKeyboardTextRegenerateRequest::make(
          "t1", "m1", "p1", {.textRegenerationType = WriterKeyboardTextRegenerationType::reply, .userText = "hi"})),
      R"({"parameters":{"text_regeneration_type":"reply","user_text":"hi"},)"
      R"("feature_action_key":"writer_keyboard_text_regenerate","widget_state":"writer_keyboard_compose",)"
      R"("thread_id":"t1","message_id":"m1","project_id":"p1"})");

  // Without parameters the key is left out altogether, not written as null.
  EXPECT_EQ(encode(WriterKeyboardOnboardingRequest::make(std::nullopt)), R"({"feature_key":"writer_keyboard"})");
  WriterKeyboardOnboardingRequestParameters assets;
  assets.addKeyboardVideoFileId = "a";
  EXPECT_EQ(encode(WriterKeyboardOnboardingRequest::make(assets)),
            R"({"feature_key":"writer_keyboard","parameters":{"add_keyboard_video_file_id":"a"}})");
}

TEST(WriterKeyboardRequests, DecodingKeepsAnyActionKey) {
  // One body serves two request types. Its action key belongs to neither of them, while its state,
  // writer_keyboard_settings, is allowed by both, so only the handling of the action key is put to
  // the test.
  const char* body =
      R"({"feature_action_key":"writer_keyboard_text_regenerate","widget_state":"writer_keyboard_settings",)"
      R"("thread_id":"t","message_id":"m","project_id":"p","parameters":{"language":"x"}})";
  auto load = decode<WriterKeyboardLoadSettingsRequest>(body);
  EXPECT_EQ(load.featureActionKey, WriterKeyboardActionKey::writerKeyboardTextRegenerate);
  // "parameters" is not a member of a load-settings request.
  expectSameJson(encode(load),
                 R"({"feature_action_key":"writer_keyboard_text_regenerate","widget_state":"writer_keyboard_settings",)"
                 R"("thread_id":"t","message_id":"m","project_id":"p"})");
  // The same body read as an update does pick up the parameters that the load request passed over.
  auto update = decode<WriterKeyboardSettingUpdateRequest>(body);
  EXPECT_EQ(update.featureActionKey, WriterKeyboardActionKey::writerKeyboardTextRegenerate);
  EXPECT_EQ(update.parameters.language, "x");
  auto initiate = decode<WriterKeyboardInitiateRequest>(
      R"({"feature_action_key":"writer_keyboard_onboarding","thread_id":"t","project_id":"p"})");
  EXPECT_EQ(initiate.featureActionKey, WriterKeyboardActionKey::writerKeyboardOnboarding);
  // The parameters key is required, but an empty object satisfies it, since each setting inside is
  // optional.
  EXPECT_EQ(decode<WriterKeyboardSettingUpdateRequest>(
                R"({"parameters":{},"feature_action_key":"writer_keyboard_setting_update",)"
                R"("widget_state":"writer_keyboard_settings","thread_id":"t","message_id":"m","project_id":"p"})")
                .parameters,
            WriterKeyboardSettingUpdateRequestParameters{});
}

// The body of a request with "parameters" and the five other keys.
std::string withState(const char* state, const char* parameters = R"({})") {
  // The state goes between quotes and the parameters go in as raw JSON, both unescaped, so callers
  // must pass text that is already valid there. The default {} suits an update, is ignored by a
  // load request and fails a text regeneration. The action key is always the setting update's,
  // which the other types accept as well.
  return std::string(R"({"parameters":)") + parameters +
         R"(,"feature_action_key":"writer_keyboard_setting_update","widget_state":")" + state +
         R"(","thread_id":"t","message_id":"m","project_id":"p"})";
}

TEST(WriterKeyboardRequests, NestedEnumerationsNarrowTheStates) {
  // These calls have no assertion: they pass by not throwing, which proves that the listed states
  // are accepted before the refusals below.
  decode<WriterKeyboardLoadSettingsRequest>(withState("writer_keyboard_settings"));
  decode<WriterKeyboardLoadSettingsRequest>(withState("writer_keyboard_onboarding"));
  decode<WriterKeyboardSettingUpdateRequest>(withState("writer_keyboard_settings"));
  // Regeneration requires both members, so the default empty parameters would fail before the
  // state is looked at.
  const std::string regen = R"({"text_regeneration_type":"proofread","user_text":"u"})";
  decode<WriterKeyboardTextRegenerateRequest>(withState("writer_keyboard_compose", regen.c_str()));

  using testing::decoding;
  // Each body has to be good up to the member under test, because the first failure in reading
  // order is the one reported. "regenerate from settings" therefore passes full parameters to
  // reach widget_state, whereas the case with the default {} stops at
  // parameters.text_regeneration_type. "numeric message id" can omit project_id, which is read
  // later.
  expectFailures({
      {"load from compose", decoding<WriterKeyboardLoadSettingsRequest>(withState("writer_keyboard_compose")),
       Kind::dataCorrupted, "widget_state"},
      {"update from onboarding", decoding<WriterKeyboardSettingUpdateRequest>(withState("writer_keyboard_onboarding")),
       Kind::dataCorrupted, "widget_state"},
      {"regenerate from settings",
       decoding<WriterKeyboardTextRegenerateRequest>(withState("writer_keyboard_settings", regen.c_str())),
       Kind::dataCorrupted, "widget_state"},
      {"state in capitals", decoding<WriterKeyboardLoadSettingsRequest>(withState("WRITER_KEYBOARD_SETTINGS")),
       Kind::dataCorrupted, "widget_state"},
      {"unknown action key",
       decoding<WriterKeyboardInitiateRequest>(R"({"feature_action_key":"writer_keyboard","thread_id":"t",)"
                                               R"("project_id":"p"})"),
       Kind::dataCorrupted, "feature_action_key"},
      // "parameters" is read first, so it is named even when all else is missing.
      {"update without anything", decoding<WriterKeyboardSettingUpdateRequest>("{}"), Kind::keyNotFound, "parameters"},
      {"regenerate with bad parameters",
       decoding<WriterKeyboardTextRegenerateRequest>(withState("writer_keyboard_compose")), Kind::keyNotFound,
       "parameters.text_regeneration_type"},
      {"load without project",
       decoding<WriterKeyboardLoadSettingsRequest>(
           R"({"feature_action_key":"writer_keyboard_load_settings","widget_state":"writer_keyboard_settings",)"
           R"("thread_id":"t","message_id":"m"})"),
       Kind::keyNotFound, "project_id"},
      {"initiate with a null thread",
       decoding<WriterKeyboardInitiateRequest>(
           R"({"feature_action_key":"writer_keyboard_initiate","thread_id":null,"project_id":"p"})"),
       Kind::valueNotFound, "thread_id"},
      {"numeric message id",
       decoding<WriterKeyboardSettingUpdateRequest>(
           R"({"parameters":{},"feature_action_key":"writer_keyboard_setting_update",)"
           R"("widget_state":"writer_keyboard_settings","thread_id":"t","message_id":1})"),
       Kind::typeMismatch, "message_id"},
  });
}

TEST(WriterKeyboardRequests, OnboardingCarriesOnlyTheFeatureKey) {
  // A null parameters member reads as absent, so encoding the request again drops it.
  auto request = decode<WriterKeyboardOnboardingRequest>(R"({"feature_key":"writer_keyboard","parameters":null})");
  EXPECT_FALSE(request.parameters.has_value());
  EXPECT_EQ(encode(request), R"({"feature_key":"writer_keyboard"})");
  const char* withParameters =
      R"({"feature_key":"writer_keyboard","parameters":{"allow_full_access_image_file_id":"i"}})";
  EXPECT_EQ(encode(decode<WriterKeyboardOnboardingRequest>(withParameters)), withParameters);
  // The feature key admits a single text; even writer_keyboard_onboarding, a valid action key, is
  // refused. Optional parameters are still checked when present, and a fault inside them is
  // reported with the outer key in front of the path.
  expectFailures<WriterKeyboardOnboardingRequest>({
      {R"({"feature_key":"writer_keyboard_onboarding"})", Kind::dataCorrupted, "feature_key"},
      {R"({"feature_key":"Writer_keyboard"})", Kind::dataCorrupted, "feature_key"},
      {R"({"parameters":{}})", Kind::keyNotFound, "feature_key"},
      {R"({"feature_key":"writer_keyboard","parameters":{"add_keyboard_video_file_id":1}})", Kind::typeMismatch,
       "parameters.add_keyboard_video_file_id"},
  });
}

}  // namespace
}  // namespace velk
