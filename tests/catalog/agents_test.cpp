/*
 * Checks how the agent sync records turn into JSON and back. A value built in code is encoded and
 * compared with exact text, bodies are sent through expectRoundTrip, and faulty bodies are listed
 * with the error kind and key path they must give. The upsert and the stored row treat absent
 * optionals differently, so each has a test of its own. The request and answer tests then nest
 * those records in their tables.
 */
#include <gtest/gtest.h>

#include <concepts>
#include <string>

#include <velk/catalog/agents.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Equality is declared on the two agent records only.
static_assert(std::equality_comparable<AgentUpsert> && std::equality_comparable<AgentsTable>);
// Giving one of these types an equality operator breaks the build here. The tests below therefore
// compare requests through their encoded text instead of by value.
static_assert(!std::equality_comparable<AgentsTableInput> && !std::equality_comparable<AgentsSyncTables> &&
              !std::equality_comparable<AgentsSyncRequest> && !std::equality_comparable<AgentsSyncResponseTables> &&
              !std::equality_comparable<AgentsSyncResponse>);

// The value that kBareUpsert spells out as JSON. The first test compares the two in both
// directions, so a change to one needs the same change in the other.
AgentUpsert bareUpsert() {
  return AgentUpsert{.id = "a1",
                     .name = "Helper",
                     .description = std::nullopt,
                     .instructions = "Be brief",
                     .featureEngineId = std::nullopt,
                     .thinkingEffort = std::nullopt,
                     .skillIds = {},
                     .connectorSlugs = {},
                     .visibility = AgentVisibility::public_};
}

// Compared character for character with the output of encode, so key order, the explicit nulls and
// the lack of spaces all matter. The two raw literals join into one string, which is why the first
// ends with a comma.
constexpr const char* kBareUpsert =
    R"({"id":"a1","name":"Helper","description":null,"instructions":"Be brief","feature_engine_id":null,)"
    R"("thinking_effort":null,"skill_ids":[],"connector_slugs":[],"visibility":"public"})";

TEST(AgentsSync, UpsertWritesAbsentOptionalsAsNull) {
  EXPECT_EQ(encode(bareUpsert()), kBareUpsert);
  // Missing or null both read as absent, and are written back as null.
  for (const char* json :
       {kBareUpsert, R"({"id":"a1","name":"Helper","instructions":"Be brief","skill_ids":[],"connector_slugs":[],)"
                     R"("visibility":"public"})"}) {
    // The shorter body drops the three nullable keys but keeps skill_ids and connector_slugs,
    // because an empty list must still be present.
    EXPECT_EQ(decode<AgentUpsert>(json), bareUpsert());
  }
  // With each optional set, no null is written, which covers the other branch of the three
  // nullable fields.
  expectRoundTrip<AgentUpsert>(
      R"({"id":"a1","name":"Helper","description":"d","instructions":"i","feature_engine_id":"e",)"
      R"("thinking_effort":"high","skill_ids":["s1","s2"],"connector_slugs":["gmail"],"visibility":"private"})");

  AgentUpsert reordered = decode<AgentUpsert>(
      R"({"id":"a1","name":"Helper","instructions":"Be brief","skill_ids":["s2","s1"],"connector_slugs":[],)"
      R"("visibility":"public"})");
  // Only the order of the skill ids differs between the two values, s2 then s1 against s1 then s2,
  // so the inequality shows that the list is compared by position and not as a set.
  AgentUpsert ordered = reordered;
  ordered.skillIds = {"s1", "s2"};
  EXPECT_NE(reordered, ordered);
}

TEST(AgentsSync, RowLeavesAbsentOptionalsOut) {
  // Has no description, feature_engine_id or thinking_effort. If the row wrote them as null, as
  // the upsert does, the encoded text would no longer match this body.
  const std::string row =
      R"({"id":"a1","organization_id":"o","user_id":"u","name":"Helper","instructions":"i","skill_ids":[],)"
      R"("connector_slugs":[],"visibility":"private","is_active":true,"created_at":"c","updated_at":"u"})";
  expectRoundTrip<AgentsTable>(row);
  expectRoundTrip<AgentsTable>(
      R"({"id":"a1","organization_id":"o","user_id":"u","name":"Helper","description":"d","instructions":"i",)"
      R"("feature_engine_id":"e","thinking_effort":"t","skill_ids":["s"],"connector_slugs":["c"],)"
      R"("visibility":"public","is_active":false,"created_at":"c","updated_at":"u"})");
  AgentsTable inactive = decode<AgentsTable>(row);
  // One flipped flag is enough to make two otherwise equal rows differ.
  inactive.isActive = false;
  EXPECT_NE(inactive, decode<AgentsTable>(row));
}

TEST(AgentsSync, RequestAndAnswerRoundTrip) {
  // Empty lists are written as [] and not left out, since a missing list is an error when the body
  // is read back.
  const AgentsSyncRequest empty{.tables = {.agents = {.localIds = {}, .upserted = {}, .deleted = {}}}};
  EXPECT_EQ(encode(empty), R"({"tables":{"agents":{"local_ids":[],"upserted":[],"deleted":[]}}})");
  // The std::string around the first piece is needed because a literal and a const char pointer
  // can't be added. The upsert's nulls have to survive inside the request too. A deletion here has
  // only an id, while the answer's deletion below also has deleted_at.
  expectRoundTrip<AgentsSyncRequest>(
      std::string(R"({"tables":{"agents":{"local_ids":[{"id":"a0","updated_at":"t"}],"upserted":[)") + kBareUpsert +
      R"(],"deleted":[{"id":"a9"}]}}})");
  expectRoundTrip<AgentsSyncResponse>(
      R"({"has_more":true,"tables":{"agents":{"upserted":[],"deleted":[{"id":"a9","deleted_at":"t"}]}}})");
}

TEST(AgentsSync, Failures) {
  // Left without its closing brace so that each case can append the remaining keys and close the
  // object itself.
  const std::string upsertHead = R"({"id":"a1","name":"n","instructions":"i")";
  // Builds a complete row in which only the visibility varies, so a failure can come from nothing
  // else.
  auto row = [](const char* visibility) {
    return std::string(R"({"id":"a1","organization_id":"o","user_id":"u","name":"n","instructions":"i",)"
                       R"("skill_ids":[],"connector_slugs":[],"visibility":")") +
           visibility + R"(","is_active":true,"created_at":"c","updated_at":"u"})";
  };
  // Paths join keys with dots and put list positions in brackets, counted from zero. The numeric
  // description case also lacks skill_ids, yet description is the key expected, so it has to be
  // read before the lists. In the last case row 0 is valid and row 1 has "Public", which gives
  // upserted[1].visibility and fails the whole answer.
  expectFailures({
      {"no skill ids", testing::decoding<AgentUpsert>(upsertHead + R"(,"connector_slugs":[],"visibility":"public"})"),
       Kind::keyNotFound, "skill_ids"},
      {"null skill ids",
       testing::decoding<AgentUpsert>(upsertHead + R"(,"skill_ids":null,"connector_slugs":[],"visibility":"public"})"),
       Kind::valueNotFound, "skill_ids"},
      {"visibility in capitals",
       testing::decoding<AgentUpsert>(upsertHead + R"(,"skill_ids":[],"connector_slugs":[],"visibility":"PUBLIC"})"),
       Kind::dataCorrupted, "visibility"},
      {"another visibility",
       testing::decoding<AgentUpsert>(upsertHead + R"(,"skill_ids":[],"connector_slugs":[],"visibility":"shared"})"),
       Kind::dataCorrupted, "visibility"},
      {"a description that is a number", testing::decoding<AgentUpsert>(upsertHead + R"(,"description":1})"),
       Kind::typeMismatch, "description"},
      {"a request without deletions",
       testing::decoding<AgentsSyncRequest>(R"({"tables":{"agents":{"local_ids":[],"upserted":[]}}})"),
       Kind::keyNotFound, "tables.agents.deleted"},
      {"a deletion without an id",
       testing::decoding<AgentsSyncRequest>(R"({"tables":{"agents":{"local_ids":[],"upserted":[],"deleted":[{}]}}})"),
       Kind::keyNotFound, "tables.agents.deleted[0].id"},
      {"an answer without has_more",
       testing::decoding<AgentsSyncResponse>(R"({"tables":{"agents":{"upserted":[],"deleted":[]}}})"),
       Kind::keyNotFound, "has_more"},
      {"an answer without deletions",
       testing::decoding<AgentsSyncResponse>(R"({"has_more":false,"tables":{"agents":{"upserted":[]}}})"),
       Kind::keyNotFound, "tables.agents.deleted"},
      {"one bad row fails the answer",
       testing::decoding<AgentsSyncResponse>(R"({"has_more":false,"tables":{"agents":{"upserted":[)" + row("public") +
                                             "," + row("Public") + R"(],"deleted":[]}}})"),
       Kind::dataCorrupted, "tables.agents.upserted[1].visibility"},
  });
  EXPECT_EQ(fromRawValue<AgentVisibility>("private"), AgentVisibility::private_);
  // Matching is case sensitive, and an unknown text gives nullopt here where decoding the same
  // text throws.
  EXPECT_EQ(fromRawValue<AgentVisibility>("Private"), std::nullopt);
  EXPECT_EQ(rawValue(AgentVisibility::public_), "public");
}

}  // namespace
}  // namespace velk
