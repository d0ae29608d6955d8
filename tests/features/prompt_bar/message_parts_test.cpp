// The message-parts text on a real SQLite database, its row, and the
// records of an assistant message's options and legacy media.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/features/prompt_bar/message_parts.hpp>
#include <velk/features/prompt_bar/prompt_bar_local_queries.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using testing::expectSameJson;

class MessagePartsRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    db.loadFixture("prompt_bar/widget.sql");
    db.loadFixture("prompt_bar/messages.sql");
    db.loadFixture("prompt_bar/parts.sql");
  }

  MessagePartsQueryRow row(std::string_view messageId) {
    return db.queryRow<MessagePartsQueryRow>(MessagePartsQuery::sql(), messageId);
  }

  testing::TestDatabase db;
};

TEST_F(MessagePartsRoad, TheUsersSideInPositionOrder) {
  const MessagePartsQueryRow user = row("msg-parts-user");
  EXPECT_EQ(user.role, MessagePartsRole::user);
  EXPECT_EQ(user.agentUserMessageId, "um-1");
  EXPECT_EQ(user.userPrompt, "Look at these");
  EXPECT_EQ(user.agentAiMessageId, std::nullopt);
  expectSameJson(user.userPartsJson,
                 R"([{"id":"11111111-0000-0000-0000-000000000000","agent_user_message_id":"um-1","position_index":0,)"
                 R"("type":"text","type_version":1,"content":{"text":"Look"},"file_id":null,"fallback_text":null,)"
                 R"("created_at":"c","updated_at":"u"},)"
                 R"({"id":"11111111-0000-0000-0000-000000000001","agent_user_message_id":"um-1","position_index":1,)"
                 R"("type":"image","type_version":1,"content":{},"file_id":"file-1","fallback_text":"an image",)"
                 R"("created_at":"c","updated_at":"u"},)"
                 R"({"id":"11111111-0000-0000-0000-000000000002","agent_user_message_id":"um-1","position_index":2,)"
                 R"("type":"url","type_version":1,"content":{"url":"https://example.com"},"file_id":null,)"
                 R"("fallback_text":null,"created_at":"c","updated_at":"u"}])");
  for (const std::string* column : {&user.aiPartsJson, &user.optionsJson, &user.sourcesJson, &user.followupsJson}) {
    EXPECT_EQ(*column, "[]");
  }
}

TEST_F(MessagePartsRoad, BothSidesGiveTheAssistants) {
  const MessagePartsQueryRow both = row("msg-parts-both");
  EXPECT_EQ(both.role, MessagePartsRole::assistant);
  EXPECT_EQ(both.agentUserMessageId, "um-2");
  EXPECT_EQ(both.userPrompt, "And this");
  EXPECT_EQ(both.agentAiMessageId, "ai-both");
  EXPECT_EQ(both.contentText, "legacy text");
  expectSameJson(both.aiPartsJson,
                 R"([{"id":"22222222-0000-0000-0000-000000000000","agent_ai_message_id":"ai-both",)"
                 R"("position_index":0,"part_key":"k0","type":"text","type_version":1,"status":"completed",)"
                 R"("content":{"text":"Answer"},"fallback_text":null,"hitl_status":"none","hitl_response":null,)"
                 R"("hitl_responded_by":null,"hitl_responded_at":null,"hitl_response_channel":null,)"
                 R"("created_at":"c","updated_at":"u"},)"
                 R"({"id":"22222222-0000-0000-0000-000000000001","agent_ai_message_id":"ai-both",)"
                 R"("position_index":1,"part_key":"k1","type":"source","type_version":1,"status":"completed",)"
                 R"("content":null,"fallback_text":null,"hitl_status":"none","hitl_response":null,)"
                 R"("hitl_responded_by":null,"hitl_responded_at":null,"hitl_response_channel":null,)"
                 R"("created_at":"c","updated_at":"u"}])");
  // Options by time, then id; follow-ups by ordinal, a missing icon "".
  expectSameJson(both.optionsJson, R"([{"id":"opt-0","title":"T","label":"Z","value":"z"},)"
                                   R"({"id":"opt-a","title":"T","label":"A","value":"a"},)"
                                   R"({"id":"opt-b","title":"T","label":"B","value":"b"}])");
  expectSameJson(both.sourcesJson,
                 R"([{"title":"Guide","icon":null,"description":null,"link":"https://example.com/guide"}])");
  expectSameJson(both.followupsJson, R"([{"attached_action_key":"ai_agent","label":"More","icon":""},)"
                                     R"({"attached_action_key":"ai_chat_copy","label":"Copy","icon":"icon-copy"}])");
}

TEST_F(MessagePartsRoad, NeitherSideNoMessageAndTwoAnswers) {
  const std::string none = db.queryJsonRow(MessagePartsQuery::sql(), "msg-parts-none");
  expectSameJson(none,
                 R"({"message_id":"msg-parts-none","thread_id":"thread-pb","created_at":"2026-03-06T12:00:00Z",)"
                 R"("updated_at":"2026-03-06T12:01:00Z","role":null,"agent_user_message_id":null,"user_prompt":null,)"
                 R"("user_parts_json":"[]","agent_ai_message_id":null,"content_text":null,"audio_file_id":null,)"
                 R"("image_file_id":null,"video_file_id":null,"ai_parts_json":"[]","options_json":"[]",)"
                 R"("sources_json":"[]","followups_json":"[]"})");
  EXPECT_EQ(decode<MessagePartsQueryRow>(none).role, std::nullopt);
  // Absent columns are not written back.
  EXPECT_EQ(encode(decode<MessagePartsQueryRow>(none)).find("null"), std::string::npos);

  EXPECT_TRUE(db.queryJsonRows(MessagePartsQuery::sql(), "msg-unknown").empty());
  EXPECT_EQ(db.queryRows<MessagePartsQueryRow>(MessagePartsQuery::sql(), "msg-parts-twice").size(), 2u);
}

TEST(MessagePartsRecords, RowsRolesAndErrors) {
  const std::string base =
      R"({"message_id":"m","thread_id":"t","created_at":"c","updated_at":"u","user_parts_json":"[]",)"
      R"("ai_parts_json":"[]","options_json":"[]","sources_json":"[]","followups_json":"[]")";
  testing::expectDecodeError<MessagePartsQueryRow>(base + R"(,"role":"system"})", DecodingError::Kind::dataCorrupted,
                                                   "role");
  testing::expectDecodeError<MessagePartsQueryRow>(
      R"({"message_id":"m","thread_id":"t","created_at":"c","updated_at":"u","user_parts_json":null})",
      DecodingError::Kind::valueNotFound, "user_parts_json");
  EXPECT_EQ(decode<MessagePartsQueryRow>(base + R"(,"role":"user"})").role, MessagePartsRole::user);

  EXPECT_STREQ(MessagePartsMapperError::missingRequiredField("role").what(),
               "MessagePartsMapper: missingRequiredField (role)");
  EXPECT_STREQ(MessagePartsMapperError::invalidFieldType("options_json").what(),
               "MessagePartsMapper: invalidFieldType (options_json)");
  EXPECT_EQ(MessagePartsMapperError::invalidFieldType("x").kind(), MessagePartsMapperError::Kind::invalidFieldType);

  EXPECT_EQ(encode(LegacyAssistantContent{}), "{}");
  testing::expectDecodeError<MessagePartOption>(R"({"id":"o","title":null,"label":"l","value":"v"})",
                                                DecodingError::Kind::valueNotFound, "title");
  const std::string legacy = R"({"content_text":"t","video_file_id":"v"})";
  EXPECT_EQ(encode(decode<LegacyAssistantContent>(legacy)), legacy);
}

}  // namespace
}  // namespace velk
