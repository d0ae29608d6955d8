/*
 * Checks a wrapper that reads a message part together with its position and can leave the part
 * itself unread. Position and type are read first; a type on the part's skip list ends the reading
 * with an empty part, and other types have the same object decoded as a full part. The tests cover
 * a part with skipped types, one without, and the errors of both stages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/agent/agent_message_parts.hpp>
#include <velk/features/prompt_bar/prompt_bar_positioned_part.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// Both part types meet the concept, including the user part, whose skip list is empty. Plain text
// content does not, so it cannot pass for a positioned part by accident.
static_assert(PartWithSkippedTypes<AgentAiMessagePart>);
static_assert(PartWithSkippedTypes<AgentUserMessagePart>);
static_assert(!PartWithSkippedTypes<TextPartContent>);

const std::string kTextPart =
    withUuids(R"({"id":"@u","agent_ai_message_id":"m","position_index":1,"part_key":"k","type":"text",)"
              R"("type_version":1,"status":"completed","content":{"text":"a"},"hitl_status":"not_applicable",)"
              R"("created_at":"c","updated_at":"u"})");

TEST(PositionedPart, SkippedTypesAreLeftOutUnread) {
  // The source part's content is never read, so even a broken one is skipped.
  const auto parts = decode<std::vector<PositionedPart<AgentAiMessagePart>>>(
      "[" + kTextPart + R"(,{"position_index":0,"type":"source","content":"broken"}])");
  // The skipped entry still takes its place in the list, so the size is 2 and not 1.
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].positionIndex, 1);
  ASSERT_TRUE(parts[0].part.has_value());
  EXPECT_EQ(parts[0].part->kind(), AgentAiMessagePart::Kind::text);
  // Entries stay in input order: position 1 comes before position 0, so a caller that needs them
  // by position has to sort them.
  EXPECT_EQ(parts[1].positionIndex, 0);
  EXPECT_FALSE(parts[1].part.has_value());

  // With no skipped types every user part is decoded.
  const auto user = decode<PositionedPart<AgentUserMessagePart>>(
      withUuids(R"({"id":"@u","agent_user_message_id":"um","position_index":4,"type":"file","type_version":1,)"
                R"("content":null,"created_at":"c","updated_at":"u"})"));
  ASSERT_TRUE(user.part.has_value());
  // The stored type "file" is read as the attachment kind, and its null content is accepted.
  EXPECT_EQ(user.part->kind(), AgentUserMessagePart::Kind::attachment);
}

TEST(PositionedPart, Failures) {
  using AiPositioned = PositionedPart<AgentAiMessagePart>;
  // The last row passes the position and type stage and then fails in the part; the path is just
  // "id" because both stages read the same object. "Source" with a capital is an unknown type, not
  // a skipped one.
  expectFailures<AiPositioned>({
      {R"({"type":"source"})", Kind::keyNotFound, "position_index"},
      {R"({"position_index":"1","type":"source"})", Kind::typeMismatch, "position_index"},
      {R"({"position_index":1})", Kind::keyNotFound, "type"},
      {R"({"position_index":1,"type":null})", Kind::valueNotFound, "type"},
      {R"({"position_index":1,"type":"Source"})", Kind::dataCorrupted, "type"},
      {R"({"position_index":1,"type":"text","content":{}})", Kind::keyNotFound, "id"},
  });
  // The joined string is a temporary that lives until this whole call ends, so the pointer from
  // c_str() must not be kept beyond it.
  expectFailures<std::vector<AiPositioned>>({
      {("[" + kTextPart + R"(,{"position_index":2,"type":"image"}])").c_str(), Kind::keyNotFound, "[1].id"},
  });
}

}  // namespace
}  // namespace velk
