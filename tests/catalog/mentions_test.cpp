/*
 * Checks the JSON of mentions, the rules for their keys, and the detail lookup that returns the
 * rows behind a mention. The same body is decoded as both record generations to show where their
 * output differs. The detail answer holds a set of optional tables, and the tests separate a table
 * that was not sent from one that was sent empty. Rows from the skills, connectors and agents
 * exchanges appear again inside those tables.
 */
#include <gtest/gtest.h>

#include <concepts>
#include <regex>
#include <string>

#include <velk/catalog/mentions.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using testing::withUuids;
using Kind = DecodingError::Kind;

// None of these can be compared by value, so the tests below look at single fields or at the
// encoded text.
static_assert(!std::equality_comparable<MentionDetailRequest> && !std::equality_comparable<MentionDetailResponse> &&
              !std::equality_comparable<MentionDetailTables> && !std::equality_comparable<Tool>);

TEST(Mentions, TwoGenerationsOfTheRecord) {
  // Has neither description nor key, the two fields in which the generations' output is compared.
  const char* tool = R"({"type":"tool","id":"t1","name":"Search"})";
  const auto first = decode<Mention>(tool);
  EXPECT_FALSE(first.key);
  EXPECT_EQ(encode(first), tool);
  const auto second = decode<MentionV2>(tool);
  EXPECT_FALSE(second.description);
  // The second generation writes an absent description as null but still leaves an absent key out.
  EXPECT_EQ(encode(second), R"({"type":"tool","id":"t1","name":"Search","description":null})");
  // Explicit nulls for both fields decode to the same value as leaving them out.
  EXPECT_EQ(decode<MentionV2>(R"({"type":"tool","id":"t1","name":"Search","description":null,"key":null})"), second);
  expectRoundTrip<MentionV2>(R"({"type":"agent","id":"a","name":"A","description":"d","key":"my-agent"})");
  expectRoundTrip<Mention>(R"({"type":"workflow","id":"w","name":"W","key":""})");
  // An empty key is a value of its own and doesn't equal an absent one. It is also written back,
  // as the round trip above shows.
  EXPECT_NE(decode<Mention>(R"({"type":"tool","id":"t1","name":"Search","key":""})"), first);

  EXPECT_EQ(encode(MentionsRequest{.q = ""}), R"({"q":""})");
  // A null in a required field gives valueNotFound, while leaving the field out gives keyNotFound.
  // An empty search text is fine, but a missing one is not.
  expectFailures({
      {"a kind in capitals", testing::decoding<Mention>(R"({"type":"Workflow","id":"w","name":"W"})"),
       Kind::dataCorrupted, "type"},
      {"an unknown kind", testing::decoding<MentionV2>(R"({"type":"space","id":"s","name":"S"})"), Kind::dataCorrupted,
       "type"},
      {"no name", testing::decoding<MentionV2>(R"({"type":"skill","id":"s"})"), Kind::keyNotFound, "name"},
      {"a null id", testing::decoding<Mention>(R"({"type":"skill","id":null,"name":"n"})"), Kind::valueNotFound, "id"},
      {"a search text that is a number", testing::decoding<MentionsRequest>(R"({"q":1})"), Kind::typeMismatch, "q"},
      {"no search text", testing::decoding<MentionsRequest>("{}"), Kind::keyNotFound, "q"},
  });
}

TEST(Mentions, Constants) {
  EXPECT_EQ(CreateAgentMention::id, "create-agent");
  // The name is the same text as the id, so changing one constant means changing the other.
  EXPECT_EQ(CreateAgentMention::name, CreateAgentMention::id);
  EXPECT_EQ(CreateWorkflowMention::id, "create-workflow");
  EXPECT_EQ(CreateWorkflowMention::name, CreateWorkflowMention::id);
  EXPECT_EQ(MentionKeyRules::maxLength, 64);
  EXPECT_EQ(MentionKeyRules::conflictSuffixDigits, 4);
  EXPECT_EQ(MentionKeyRules::tagKeyAttribute, "key");
  // The pattern means what it says, for the code that applies it.
  const std::regex pattern{std::string(MentionKeyRules::pattern)};
  // regex_match has to consume the whole key, so a valid part inside a longer bad key isn't
  // enough. A single letter is already valid.
  for (const char* key : {"abc", "a1-b2-c3", "x"}) EXPECT_TRUE(std::regex_match(key, pattern)) << key;
  // In turn: nothing at all, a capital, an underscore, a leading hyphen, a trailing hyphen and two
  // hyphens in a row. A hyphen may only stand between two other characters.
  for (const char* key : {"", "Abc", "a_b", "-a", "a-", "a--b"}) EXPECT_FALSE(std::regex_match(key, pattern)) << key;

  EXPECT_EQ(allCases<WorkflowMentionSettingKey>(), (std::array{WorkflowMentionSettingKey::workflowId}));
  EXPECT_EQ(rawValue(WorkflowMentionSettingKey::workflowId), "workflow_id");
  // The JSON text is workflow_id. The enumerator's C++ spelling is not accepted in its place.
  EXPECT_THROW(decode<WorkflowMentionSettingKey>(R"("workflowId")"), DecodingError);
  EXPECT_EQ(allCases<MentionType>().size(), 7u);
}

TEST(MentionDetail, RequestKindsWithoutWorkflow) {
  using T = MentionDetailType;
  // Compares the order as well as the members. These are six kinds against the seven of
  // MentionType, and workflow is the one that can't be looked up.
  EXPECT_EQ(allCases<T>(), (std::array{T::skill, T::connector, T::thread, T::project, T::tool, T::agent}));
  // The id of a thread request is not checked for being a UUID, so "abc" passes here, whereas a
  // thread row in the answer is refused for such an id.
  EXPECT_EQ(decode<MentionDetailRequest>(R"({"type":"thread","id":"abc"})").type, T::thread);
  expectRoundTrip<MentionDetailRequest>(R"({"type":"agent","id":"a1"})");
  // This form names the type once, so each entry is just a body, an error kind and a path.
  expectFailures<MentionDetailRequest>({
      {R"({"type":"workflow","id":"abc"})", Kind::dataCorrupted, "type"},
      {R"({"type":"thread"})", Kind::keyNotFound, "id"},
  });
}

TEST(MentionDetail, TablesArePresentOnlyWhenSent) {
  // The workflows table has no deleted list, which would be an error in a known table. It doesn't
  // fail because the unknown key is skipped unread, and nothing of it is written back.
  const auto none = decode<MentionDetailResponse>(R"({"tables":{"workflows":{"upserted":[]}}})");
  EXPECT_FALSE(none.tables.skills || none.tables.tools || none.tables.agents || none.tables.kivVelkCoreThreads);
  EXPECT_EQ(encode(none), R"({"tables":{}})");
  EXPECT_EQ(encode(MentionDetailResponse{}), R"({"tables":{}})");

  const auto emptyTools = decode<MentionDetailResponse>(R"({"tables":{"tools":{"upserted":[],"deleted":[]}}})");
  // A table that was sent empty must stay present and be encoded again with its two empty lists,
  // unlike one that was not sent.
  ASSERT_TRUE(emptyTools.tables.tools);
  EXPECT_EQ(encode(emptyTools), R"({"tables":{"tools":{"upserted":[],"deleted":[]}}})");

  const std::string tool = R"({"id":"t1","key":"search","name":"Search","description":"d","created_at":"c",)"
                           R"("updated_at":"u"})";
  // Fills all eight tables with one row each. The rows that need UUIDs have @U in those places,
  // and the text goes through withUuids before it is decoded.
  const std::string all = withUuids(
      R"({"tables":{"skills":{"upserted":[{"id":"s1","name":"N","key":"k","description":"D","category":"C",)"
      R"("version":"1","skill_type":"system_public","shared_in_organization":false,"created_at":"c",)"
      R"("updated_at":"u","body":"B"}],"deleted":[]},"composio_connectors":{"upserted":[{"id":"c1","slug":"s",)"
      R"("name":"n","description":"d","no_auth":true,"usage_rank":1,"categories":[],"related_slugs":[],)"
      R"("created_at":"c","updated_at":"u"}],"deleted":[]},"user_organization_connectors":{"upserted":[{"id":"i1",)"
      R"("user_id":"u","organization_id":"o","composio_connector_id":"c1","installed_at":"t","created_at":"c",)"
      R"("updated_at":"u"}],"deleted":[{"id":"i0","deleted_at":"t"}]},"kiv_velk_core_threads":{"upserted":[)"
      R"({"id":"@U","created_at":"c","updated_at":"u"}],"deleted":[]},"kiv_velk_core_projects":{"upserted":[)"
      R"({"id":"@U","created_at":"c","updated_at":"u"}],"deleted":[]},"kiv_velk_core_project_users":{"upserted":[)"
      R"({"id":"@U","user_id":"@U","project_id":"@U","role":"OWNER","created_at":"c"}],"deleted":[]},)"
      R"("tools":{"upserted":[)" +
      tool +
      R"(],"deleted":[]},"agents":{"upserted":[{"id":"a1","organization_id":"o","user_id":"u","name":"n",)"
      R"("instructions":"i","skill_ids":[],"connector_slugs":[],"visibility":"public","is_active":true,)"
      R"("created_at":"c","updated_at":"u"}],"deleted":[]}}})");
  expectRoundTrip<MentionDetailResponse>(all);
  const auto decoded = decode<MentionDetailResponse>(all);
  // Reads through the optionals directly, which is valid only because the body above contains both
  // tables.
  EXPECT_EQ(decoded.tables.composioConnectors->upserted.at(0).slug, "s");
  EXPECT_EQ(decoded.tables.userOrganizationConnectors->deleted.at(0).id, "i0");

  std::string iconless = tool;
  expectRoundTrip<Tool>(tool);
  // Inserts a null icon just before the closing brace. The insert changes the string in place,
  // hence the copy of the sample, and the null must read as no icon.
  EXPECT_FALSE(decode<Tool>(iconless.insert(iconless.size() - 1, R"(,"icon":null)")).icon);
  expectRoundTrip<Tool>(R"({"id":"t1","key":"k","name":"n","description":"d","icon":"i","created_at":"c",)"
                        R"("updated_at":"u"})");

  // The path leads through the optional table to the row and key at fault, so one bad row fails
  // the whole answer. Missing tables and null tables are told apart by their error kind, although
  // an empty tables object is accepted.
  expectFailures({
      {"a member without deletions",
       testing::decoding<MentionDetailResponse>(R"({"tables":{"tools":{"upserted":[]}}})"), Kind::keyNotFound,
       "tables.tools.deleted"},
      {"a tool without its creation time",
       testing::decoding<MentionDetailResponse>(
           R"({"tables":{"tools":{"upserted":[{"id":"t","key":"k","name":"n","description":"d",)"
           R"("updated_at":"u"}],"deleted":[]}}})"),
       Kind::keyNotFound, "tables.tools.upserted[0].created_at"},
      {"a thread whose id is no UUID",
       testing::decoding<MentionDetailResponse>(
           R"({"tables":{"kiv_velk_core_threads":{"upserted":[{"id":"t1","created_at":"c","updated_at":"u"}],)"
           R"("deleted":[]}}})"),
       Kind::dataCorrupted, "tables.kiv_velk_core_threads.upserted[0].id"},
      {"no tables", testing::decoding<MentionDetailResponse>("{}"), Kind::keyNotFound, "tables"},
      {"null tables", testing::decoding<MentionDetailResponse>(R"({"tables":null})"), Kind::valueNotFound, "tables"},
  });
}

}  // namespace
}  // namespace velk
