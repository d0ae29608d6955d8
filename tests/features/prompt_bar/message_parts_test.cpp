// The message-parts text on a real SQLite database, its row, and the
// records of an assistant message's options and legacy media.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <velk/features/prompt_bar/message_parts.hpp>
#include <velk/features/prompt_bar/prompt_bar_local_queries.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using testing::expectSameJson;

// One side of a message has no JSON form of its own (docs/json.md says how a
// host writes the side it holds); each side has one.
static_assert(!detail::AdlEncodable<MessageParts> && !detail::AdlDecodable<MessageParts>);
// MessageParts holds one side or the other, so the tests below first take the side out with
// std::get and then encode that record.
static_assert(detail::AdlEncodable<UserMessageParts> && detail::AdlEncodable<AssistantMessageParts>);

// GoogleTest builds a new fixture object for each test, so every test loads the three scripts into
// its own db member, in the order given in SetUp.
class MessagePartsRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    db.loadFixture("prompt_bar/widget.sql");
    db.loadFixture("prompt_bar/messages.sql");
    db.loadFixture("prompt_bar/parts.sql");
  }

  // Runs the query's own SQL with the message id as its argument and decodes the result in one
  // step. A failed expectation on the returned row can therefore come from the SQL, from the
  // loaded data or from the record's decoding.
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
  // The parts travel as JSON text inside one string column. At this stage a missing file_id or
  // fallback_text is still an explicit null; the mapper test further down shows these nulls gone
  // from the encoded parts.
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
  // Lists that belong to the assistant come back as the text "[]" and not as null. The row depends
  // on this, since a null list column fails its decoding with valueNotFound.
  for (const std::string* column : {&user.aiPartsJson, &user.optionsJson, &user.sourcesJson, &user.followupsJson}) {
    EXPECT_EQ(*column, "[]");
  }
}

TEST_F(MessagePartsRoad, BothSidesGiveTheAssistants) {
  // This message has a user message and an assistant message. The role settles on assistant, yet
  // the user's id and prompt stay filled in the row, so a reader must go by the role and not by
  // which ids are present.
  const MessagePartsQueryRow both = row("msg-parts-both");
  EXPECT_EQ(both.role, MessagePartsRole::assistant);
  EXPECT_EQ(both.agentUserMessageId, "um-2");
  EXPECT_EQ(both.userPrompt, "And this");
  EXPECT_EQ(both.agentAiMessageId, "ai-both");
  EXPECT_EQ(both.contentText, "legacy text");
  // The query still returns the source part at position 1, with null content. Dropping it is the
  // mapper's work, not the SQL's.
  expectSameJson(
      both.aiPartsJson,
      R"([{"id":"22222222-0000-0000-0000-000000000000","agent_ai_message_id":"ai-both",)"
      R"("position_index":0,"part_key":"k0","type":"text","type_version":1,"status":"completed",)"
      R"("content":{"text":"Answer"},"fallback_text":null,"hitl_status":"not_applicable","hitl_response":null,)"
      R"("hitl_responded_by":null,"hitl_responded_at":null,"hitl_response_channel":null,)"
      R"("created_at":"c","updated_at":"u"},)"
      R"({"id":"22222222-0000-0000-0000-000000000001","agent_ai_message_id":"ai-both",)"
      R"("position_index":1,"part_key":"k1","type":"source","type_version":1,"status":"completed",)"
      R"("content":null,"fallback_text":null,"hitl_status":"not_applicable","hitl_response":null,)"
      R"("hitl_responded_by":null,"hitl_responded_at":null,"hitl_response_channel":null,)"
      R"("created_at":"c","updated_at":"u"}])");
  // Options by time, then id; follow-ups by ordinal, a missing icon "".
  expectSameJson(both.optionsJson, R"([{"id":"opt-0","title":"T","label":"Z","value":"z"},)"
                                   R"({"id":"opt-a","title":"T","label":"A","value":"a"},)"
                                   R"({"id":"opt-b","title":"T","label":"B","value":"b"}])");
  // Null icon and description are spelled out in the column; after mapping, the same source is
  // written with its title and link alone.
  expectSameJson(both.sourcesJson,
                 R"([{"title":"Guide","icon":null,"description":null,"link":"https://example.com/guide"}])");
  expectSameJson(both.followupsJson, R"([{"attached_action_key":"ai_agent","label":"More","icon":""},)"
                                     R"({"attached_action_key":"ai_chat_copy","label":"Copy","icon":"icon-copy"}])");
}

TEST_F(MessagePartsRoad, NeitherSideNoMessageAndTwoAnswers) {
  // Read as raw JSON and not through row(), so that the difference between null scalars and "[]"
  // lists can be seen before decoding removes it.
  const std::string none = db.queryJsonRow(MessagePartsQuery::sql(), "msg-parts-none");
  expectSameJson(none,
                 R"({"message_id":"msg-parts-none","thread_id":"thread-pb","created_at":"2026-03-06T12:00:00Z",)"
                 R"("updated_at":"2026-03-06T12:01:00Z","role":null,"agent_user_message_id":null,"user_prompt":null,)"
                 R"("user_parts_json":"[]","agent_ai_message_id":null,"content_text":null,"audio_file_id":null,)"
                 R"("image_file_id":null,"video_file_id":null,"ai_parts_json":"[]","options_json":"[]",)"
                 R"("sources_json":"[]","followups_json":"[]"})");
  // A null role is accepted by the row and becomes nullopt. It turns into an error later, when
  // mapToMessageParts reports missingRequiredField (role).
  EXPECT_EQ(decode<MessagePartsQueryRow>(none).role, std::nullopt);
  // Absent columns are not written back.
  EXPECT_EQ(encode(decode<MessagePartsQueryRow>(none)).find("null"), std::string::npos);

  // An unknown id gives no row at all, unlike a message without sides, which gives one row with a
  // null role.
  EXPECT_TRUE(db.queryJsonRows(MessagePartsQuery::sql(), "msg-unknown").empty());
  // A message id does not guarantee a single row: this one gives two, so code that uses the query
  // has to expect more than one result.
  EXPECT_EQ(db.queryRows<MessagePartsQueryRow>(MessagePartsQuery::sql(), "msg-parts-twice").size(), 2u);
}

TEST(MessagePartsRecords, RowsRolesAndErrors) {
  // The object is left open on purpose: each use appends its own role member together with the
  // closing brace.
  const std::string base =
      R"({"message_id":"m","thread_id":"t","created_at":"c","updated_at":"u","user_parts_json":"[]",)"
      R"("ai_parts_json":"[]","options_json":"[]","sources_json":"[]","followups_json":"[]")";
  // The role is a closed set. A string outside it is dataCorrupted at the path "role", not an
  // absent role.
  testing::expectDecodeError<MessagePartsQueryRow>(base + R"(,"role":"system"})", DecodingError::Kind::dataCorrupted,
                                                   "role");
  // A null list is an error and not an empty list. The other list columns are missing from this
  // input too, and the error still names user_parts_json.
  testing::expectDecodeError<MessagePartsQueryRow>(
      R"({"message_id":"m","thread_id":"t","created_at":"c","updated_at":"u","user_parts_json":null})",
      DecodingError::Kind::valueNotFound, "user_parts_json");
  EXPECT_EQ(decode<MessagePartsQueryRow>(base + R"(,"role":"user"})").role, MessagePartsRole::user);

  // The text is built from a fixed prefix, the kind's name and the column in parentheses. The
  // mapper tests compare this whole string, so changing its form breaks them as well.
  EXPECT_STREQ(MessagePartsMapperError::missingRequiredField("role").what(),
               "MessagePartsMapper: missingRequiredField (role)");
  EXPECT_STREQ(MessagePartsMapperError::invalidFieldType("options_json").what(),
               "MessagePartsMapper: invalidFieldType (options_json)");
  EXPECT_EQ(MessagePartsMapperError::invalidFieldType("x").kind(), MessagePartsMapperError::Kind::invalidFieldType);

  // With no media at all the record still encodes, as an empty object. The mapper can return such
  // a record, so it must not fail here.
  EXPECT_EQ(encode(LegacyAssistantContent{}), "{}");
  testing::expectDecodeError<MessagePartOption>(R"({"id":"o","title":null,"label":"l","value":"v"})",
                                                DecodingError::Kind::valueNotFound, "title");
  // Compared as exact text: the absent audio and image ids must not appear as nulls, and the two
  // keys must keep this order.
  const std::string legacy = R"({"content_text":"t","video_file_id":"v"})";
  EXPECT_EQ(encode(decode<LegacyAssistantContent>(legacy)), legacy);
}

// --- the mapper ---------------------------------------------------------------

std::string userPart(int position, const char* type, const char* content, const char* extra = "") {
  // The position also becomes the last digit of the id, so it must stay between 0 and 9 for the id
  // to keep its length: position 2 gives an id ending in 002. The extra text is pasted in as it is
  // after the content, so it has to begin with a comma.
  return R"({"id":"11111111-0000-0000-0000-00000000000)" + std::to_string(position) +
         R"(","agent_user_message_id":"um-1","position_index":)" + std::to_string(position) + R"(,"type":")" + type +
         R"(","type_version":1,"content":)" + content + extra + R"(,"created_at":"c","updated_at":"u"})";
}

TEST_F(MessagePartsRoad, MapsEachSideLikeTheBackEnd) {
  const MessageParts user = mapToMessageParts(row("msg-parts-user"));
  // An assertion that stops the test, because std::get on the wrong alternative below would throw
  // std::bad_variant_access and hide the real failure.
  ASSERT_EQ(user.kind(), MessageParts::Kind::user);
  // The row's user_prompt, "Look at these", does not appear in this JSON, since the message has
  // parts. The legacy prompt is checked further down on a row whose parts are empty.
  expectSameJson(encode(std::get<UserMessageParts>(user.value)),
                 R"({"message_id":"msg-parts-user","thread_id":"thread-pb","created_at":"2026-03-06T10:00:00Z",)"
                 R"("updated_at":"2026-03-06T10:01:00Z","agent_user_message_id":"um-1","parts":[)" +
                     userPart(0, "text", R"({"text":"Look"})") + "," +
                     userPart(1, "image", "{}", R"(,"file_id":"file-1","fallback_text":"an image")") + "," +
                     userPart(2, "url", R"({"url":"https://example.com"})") + "]}");

  // The source part is left out; the sources come from their own column.
  const MessageParts both = mapToMessageParts(row("msg-parts-both"));
  ASSERT_EQ(both.kind(), MessageParts::Kind::assistant);
  // Nothing of the user's side is carried over, though the row holds um-2 and its prompt. The
  // column's "legacy text" is missing as well, because one part, "Answer", is left after the
  // source is dropped.
  expectSameJson(
      encode(std::get<AssistantMessageParts>(both.value)),
      R"({"message_id":"msg-parts-both","thread_id":"thread-pb","created_at":"2026-03-06T11:00:00Z",)"
      R"("updated_at":"2026-03-06T11:01:00Z","agent_ai_message_id":"ai-both","parts":[)"
      R"({"id":"22222222-0000-0000-0000-000000000000","agent_ai_message_id":"ai-both","position_index":0,)"
      R"("part_key":"k0","type":"text","type_version":1,"status":"completed","content":{"text":"Answer"},)"
      R"("hitl_status":"not_applicable","created_at":"c","updated_at":"u"}],)"
      R"("options":[{"id":"opt-0","title":"T","label":"Z","value":"z"},{"id":"opt-a","title":"T","label":"A",)"
      R"("value":"a"},{"id":"opt-b","title":"T","label":"B","value":"b"}],)"
      R"("sources":[{"title":"Guide","link":"https://example.com/guide"}],)"
      R"("followups":[{"attached_action_key":"ai_agent","label":"More","icon":""},)"
      R"({"attached_action_key":"ai_chat_copy","label":"Copy","icon":"icon-copy"}]})");

  // Caught by hand and not with EXPECT_THROW, because the message is checked too. ADD_FAILURE
  // covers the case where the mapper returns normally.
  try {
    mapToMessageParts(row("msg-parts-none"));
    ADD_FAILURE() << "mapped";
  } catch (const MessagePartsMapperError& e) {
    EXPECT_STREQ(e.what(), "MessagePartsMapper: missingRequiredField (role)");
  }
}

// A row of the given role with its columns replaced.
MessagePartsQueryRow partsRow(const char* role, std::initializer_list<std::pair<const char*, const char*>> columns) {
  // The starting row is valid for either role: both ids are set and every list is "[]". A test
  // then replaces just the columns it is about, and the rest cannot cause the failure.
  AnyCodableValue::Object row{{"message_id", AnyCodableValue::string("m")},
                              {"thread_id", AnyCodableValue::string("t")},
                              {"created_at", AnyCodableValue::string("c")},
                              {"updated_at", AnyCodableValue::string("u")},
                              {"role", AnyCodableValue::string(role)},
                              {"agent_user_message_id", AnyCodableValue::string("um")},
                              {"agent_ai_message_id", AnyCodableValue::string("ai")}};
  for (const char* column : {"user_parts_json", "ai_parts_json", "options_json", "sources_json", "followups_json"}) {
    row.emplace(column, AnyCodableValue::string("[]"));
  }
  // A nullptr stands for a JSON null. insert_or_assign is needed because the key is often there
  // already, and emplace would keep the old value and lose the replacement.
  for (auto [name, value] : columns) {
    if (value == nullptr) {
      row.insert_or_assign(name, AnyCodableValue::null());
    } else {
      row.insert_or_assign(name, AnyCodableValue::string(value));
    }
  }
  // The row is built by encoding the object and decoding it again, so it passes through the same
  // decoder as a row from the database. A replaced column must still satisfy that decoder, or the
  // helper throws before the mapper is reached.
  return decode<MessagePartsQueryRow>(encode(AnyCodableValue::object(std::move(row))));
}

std::string aiPart(const char* id, int position, const char* type, const char* content) {
  // The id is wrapped in std::string because a literal and a const char* cannot be added. Null
  // members are left out, which the part's decoder accepts.
  return R"({"id":")" + std::string(id) + R"(","agent_ai_message_id":"ai","position_index":)" +
         std::to_string(position) + R"(,"part_key":"k","type":")" + type +
         R"(","type_version":1,"status":"completed","content":)" + content +
         R"(,"hitl_status":"not_applicable","created_at":"c","updated_at":"u"})";
}

// Two of the cases break two columns at once, and the expected text shows which step comes first:
// the parts are read before the side's own id is required, and for the assistant that id is
// required before the options are read.
TEST(MessagePartsMapper, FailuresInStepOrder) {
  struct Case {
    const char* what;
    // Built while the array is being filled, before any mapping. Text such as "[{" gets through,
    // since the row holds the lists as plain strings and the mapper is what parses them.
    MessagePartsQueryRow row;
    // Names the column, not the place inside it: an option with a null title is reported as
    // options_json, and a part without a position as its parts column.
    const char* description;
  } cases[] = {
      {"user parts before the id", partsRow("user", {{"user_parts_json", "[{"}, {"agent_user_message_id", nullptr}}),
       "MessagePartsMapper: invalidFieldType (user_parts_json)"},
      {"user without its id", partsRow("user", {{"agent_user_message_id", nullptr}}),
       "MessagePartsMapper: missingRequiredField (agent_user_message_id)"},
      {"AI parts first", partsRow("assistant", {{"ai_parts_json", "{}"}, {"agent_ai_message_id", nullptr}}),
       "MessagePartsMapper: invalidFieldType (ai_parts_json)"},
      {"the AI id before the options", partsRow("assistant", {{"agent_ai_message_id", nullptr}, {"options_json", "x"}}),
       "MessagePartsMapper: missingRequiredField (agent_ai_message_id)"},
      {"an AI part of an unknown type",
       partsRow("assistant", {{"ai_parts_json", R"([{"position_index":0,"type":"audio"}])"}}),
       "MessagePartsMapper: invalidFieldType (ai_parts_json)"},
      {"a part without a position", partsRow("user", {{"user_parts_json", R"([{"type":"text"}])"}}),
       "MessagePartsMapper: invalidFieldType (user_parts_json)"},
      {"an option with a null title",
       partsRow("assistant", {{"options_json", R"([{"id":"o","title":null,"label":"l","value":"v"}])"}}),
       "MessagePartsMapper: invalidFieldType (options_json)"},
      {"sources", partsRow("assistant", {{"sources_json", R"([{"icon":"i"}])"}}),
       "MessagePartsMapper: invalidFieldType (sources_json)"},
      {"follow-ups", partsRow("assistant", {{"followups_json", "[1]"}}),
       "MessagePartsMapper: invalidFieldType (followups_json)"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure below, since all cases share the same lines.
    SCOPED_TRACE(c.what);
    try {
      mapToMessageParts(c.row);
      ADD_FAILURE() << "mapped";
    } catch (const MessagePartsMapperError& e) {
      EXPECT_STREQ(e.what(), c.description);
    }
  }
}

TEST(MessagePartsMapper, OrderSkippedPartsAndLegacyFields) {
  // The other side's columns are never read.
  const auto user = mapToMessageParts(partsRow("user", {{"ai_parts_json", "{"}, {"user_prompt", "hi"}}));
  // With no parts, the prompt column is handed on as the legacy prompt.
  EXPECT_EQ(std::get<UserMessageParts>(user.value).legacyUserPrompt, "hi");
  EXPECT_TRUE(std::get<UserMessageParts>(user.value).parts.empty());
  // A missing prompt stays absent and does not become an empty string.
  EXPECT_EQ(std::get<UserMessageParts>(mapToMessageParts(partsRow("user", {})).value).legacyUserPrompt, std::nullopt);

  // Positions 2, 0, 1 and a tie at 1: sorted, the tie in array order; a
  // source part is skipped unread, even with content no record takes.
  const std::string parts = std::string("[") +
                            aiPart("22222222-0000-0000-0000-000000000002", 2, "text", R"({"text":"c"})") + "," +
                            aiPart("22222222-0000-0000-0000-000000000000", 0, "text", R"({"text":"a"})") + "," +
                            aiPart("22222222-0000-0000-0000-000000000011", 1, "text", R"({"text":"b1"})") + "," +
                            R"({"position_index":1,"type":"source","content":17})" + "," +
                            aiPart("22222222-0000-0000-0000-000000000012", 1, "url", R"({"url":"b2"})") + "]";
  // The unreadable user_parts_json shows that the assistant's mapping leaves that column alone.
  // The pointer from c_str() stays valid because parts is a local that outlives the call.
  const auto assistant = mapToMessageParts(
      partsRow("assistant", {{"user_parts_json", "{"}, {"ai_parts_json", parts.c_str()}, {"content_text", "t"}}));
  const auto& side = std::get<AssistantMessageParts>(assistant.value);
  std::vector<std::string> contents;
  for (const AgentAiMessagePart& part : side.parts) {
    // Reading the content back through its JSON lets one loop compare text and url parts alike.
    const auto json = decode<AnyCodableValue>(encode(part));
    contents.push_back(encode(std::get<AnyCodableValue::Object>(json.value).at("content")));
  }
  // The input order is c at 2, a at 0, b1 at 1, the source at 1 and b2 at 1. Sorting gives a, b1,
  // b2, c, and b1 stays ahead of b2 only if the sort keeps ties in place.
  EXPECT_EQ(contents,
            (std::vector<std::string>{R"({"text":"a"})", R"({"text":"b1"})", R"({"url":"b2"})", R"({"text":"c"})"}));
  // content_text is set to "t" in this row, but parts remain after the filter, so the legacy
  // record is not made and its key is not written.
  EXPECT_FALSE(side.legacyContent.has_value());
  EXPECT_EQ(encode(side).find("legacy_content"), std::string::npos);

  // Only source parts: no parts, the legacy media present, even when empty.
  const auto sourcesOnly = mapToMessageParts(
      partsRow("assistant", {{"ai_parts_json", R"([{"position_index":0,"type":"source","content":null}])"}}));
  const auto& legacy = std::get<AssistantMessageParts>(sourcesOnly.value);
  // The test for legacy content looks at the parts left after filtering: the array had one entry,
  // yet it counts as empty.
  EXPECT_TRUE(legacy.parts.empty());
  ASSERT_TRUE(legacy.legacyContent.has_value());
  EXPECT_EQ(encode(*legacy.legacyContent), "{}");
  // Here the array itself is empty. The media columns that are set go into the legacy record, and
  // the video and audio ids are left out.
  const auto withText = mapToMessageParts(partsRow("assistant", {{"content_text", "t"}, {"image_file_id", "i"}}));
  EXPECT_EQ(encode(*std::get<AssistantMessageParts>(withText.value).legacyContent),
            R"({"content_text":"t","image_file_id":"i"})");
}

}  // namespace
}  // namespace velk
