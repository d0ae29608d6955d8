/*
 * Checks how a query row and its widget actions are read from JSON and written back. The row is
 * strict: a null in a required column or an unknown enumeration value fails the decode, while
 * optional columns may be null. An action is strict too except for its type, which becomes absent
 * when it cannot be read. rowJson builds the row texts that the tests extend or alter.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/qr/qr_query_row.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectSameJson;
using Kind = DecodingError::Kind;

// A row with every required column and the given tail of optional ones.
std::string rowJson(const std::string& tail) {
  // The text stops after the last fixed column, so a tail has to begin with a comma. The tail also
  // has to bring thumbnail_file_id, since a row does not decode without it.
  return R"({"project_id":"p","project_created_at":"1","project_updated_at":"2","thread_id":"t",
    "thread_created_at":"3","thread_updated_at":"4","message_id":"m","message_created_at":"5",
    "message_updated_at":"6","widget_key":"qr_create_code","qr_code_message_id":"q","generation_status":"READY",
    "widget_state_key":"qr_code_result")" +
         tail + "}";
}

TEST(QrCodeQueryRow, OptionalColumnsMayBeNullAndAreNotWritten) {
  const auto row = decode<QrCodeQueryRow>(rowJson(
      R"(,"thumbnail_file_id":"th","file_id":null,"short_url_id":null,"public_url":null,"parameters_json":null,
         "param_tree_json":null,"widget_actions_json":null,"analytics_json":null)"));
  EXPECT_FALSE(row.fileId);
  EXPECT_FALSE(row.widgetActionsJson);
  EXPECT_EQ(row.generationStatus, QRGenerationStatus::ready);
  EXPECT_EQ(row.widgetStateKey, QRCodeWidgetState::qrCodeResult);
  // The thumbnail is written in its place among the columns.
  expectSameJson(encode(row), R"({"project_id":"p","project_created_at":"1","project_updated_at":"2","thread_id":"t",
    "thread_created_at":"3","thread_updated_at":"4","message_id":"m","message_created_at":"5",
    "message_updated_at":"6","widget_key":"qr_create_code","qr_code_message_id":"q","generation_status":"READY",
    "thumbnail_file_id":"th","widget_state_key":"qr_code_result"})");
}

TEST(QrCodeQueryRow, RequiredColumnsAndEnumerationsFailTheRow) {
  // The row itself has the wrong shape, so the path is empty.
  expectFailures<QrCodeQueryRow>({{"[]", Kind::typeMismatch, ""}});
  // Unlike file_id, the thumbnail is required.
  auto failure = testing::decodeFailure<QrCodeQueryRow>(rowJson(R"(,"thumbnail_file_id":null)"));
  // The column is there but null, hence valueNotFound and not keyNotFound.
  EXPECT_EQ(failure.kind(), Kind::valueNotFound);
  EXPECT_EQ(failure.pathString(), "thumbnail_file_id");

  std::string ready = rowJson(R"(,"thumbnail_file_id":"th")");
  auto status = ready;
  // The length 7 counts the five letters and both quotes, as 16 does below for the widget state.
  // If rowJson no longer held the text, find would return npos and replace would throw.
  status.replace(status.find("\"READY\""), 7, "\"ready\"");
  EXPECT_EQ(testing::decodeFailure<QrCodeQueryRow>(status).kind(), Kind::dataCorrupted);
  auto state = ready;
  state.replace(state.find("\"qr_code_result\""), 16, "\"qr_code_archived\"");
  EXPECT_EQ(testing::decodeFailure<QrCodeQueryRow>(state).pathString(), "widget_state_key");
}

TEST(RawWidgetAction, ReadsAnUnreadableActionTypeAsAbsent) {
  const std::string rest = R"("feature_key":"f","feature_action_id":"fa"})";
  // The shared rest closes the object, so each text here only opens it and adds the action type,
  // ending in a comma.
  EXPECT_EQ(decode<RawWidgetAction>(R"({"action_key":"a","action_type":"FOLLOW_UP",)" + rest).actionType,
            ActionType::followUp);
  EXPECT_EQ(decode<RawWidgetAction>(R"({"action_key":"a","action_type":"CORE",)" + rest).actionType, ActionType::core);
  // Wrong case, an unknown name, null and values that are not text end the same way, without an
  // error.
  for (const char* type : {R"("core",)", R"("follow_up",)", R"("OTHER",)", "null,", "1,", "{},"}) {
    const auto action = decode<RawWidgetAction>(std::string(R"({"action_key":"a","action_type":)") + type + rest);
    EXPECT_FALSE(action.actionType) << type;
    // An unreadable type does not cost the action its other fields.
    EXPECT_EQ(action.featureKey, "f");
  }
  const auto missing = decode<RawWidgetAction>(R"({"action_key":"a",)" + rest);
  EXPECT_FALSE(missing.actionType);
  // The absent type is left out of the written text, not written as null.
  expectSameJson(encode(missing), R"({"action_key":"a","feature_key":"f","feature_action_id":"fa"})");
}

TEST(RawWidgetAction, ParamLinksAreAnOptionalListOfStrictLinks) {
  const auto withoutLinks =
      decode<RawWidgetAction>(R"({"action_key":"a","feature_key":"f","feature_action_id":"x","param_links":null})");
  EXPECT_FALSE(withoutLinks.paramLinks);
  const auto withLinks = decode<RawWidgetAction>(
      R"({"action_key":"a","action_type":"CORE","feature_key":"f","feature_action_id":"x",
          "param_links":[{"parameter_id":"p","is_required":true}]})");
  ASSERT_TRUE(withLinks.paramLinks);
  EXPECT_EQ(withLinks.paramLinks->at(0).parameterId, "p");
  EXPECT_TRUE(withLinks.paramLinks->at(0).isRequired);
  expectSameJson(encode(withLinks), R"({"action_key":"a","action_type":"CORE","feature_key":"f",
      "feature_action_id":"x","param_links":[{"parameter_id":"p","is_required":true}]})");

  // Inside a link nothing is lenient: an is_required of 1 fails the whole action, with a path that
  // leads into the list.
  expectFailures<RawWidgetAction>({
      {R"({"action_key":"a","feature_key":"f","feature_action_id":"x",
           "param_links":[{"parameter_id":"p","is_required":1}]})",
       Kind::typeMismatch, "param_links[0].is_required"},
      {R"({"action_key":"a","feature_action_id":"x"})", Kind::keyNotFound, "feature_key"},
  });
}

TEST(ActionType, RawValuesAreExactUpperCase) {
  EXPECT_EQ(fromRawValue<ActionType>("FOLLOW_UP"), ActionType::followUp);
  EXPECT_EQ(fromRawValue<ActionType>("Follow_Up"), std::nullopt);
  EXPECT_EQ(encode(ActionType::core), R"("CORE")");
  // Decoded by itself the enumeration is strict; the same "core" inside a RawWidgetAction reads as
  // absent.
  EXPECT_EQ(testing::decodeFailure<ActionType>(R"("core")").kind(), Kind::dataCorrupted);
  // The hash equals that of the raw text, so it follows any change to the raw value.
  EXPECT_EQ(std::hash<ActionType>{}(ActionType::core), std::hash<std::string_view>{}("CORE"));
}

}  // namespace
}  // namespace velk
