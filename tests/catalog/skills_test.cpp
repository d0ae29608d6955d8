/*
 * Checks the JSON of skill uploads, stored skill rows and the sync request and answer around them.
 * The upload type gets the closest look, because its constructor order differs from its key order
 * and because it writes an absent user as null while leaving other absent optionals out. The
 * stored row is stricter about its key and looser about its user. The failure table at the end
 * decodes shared samples with one part changed or removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/catalog/skills.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Both enums use the same raw texts, yet a value of one can't stand in for the other without a
// conversion.
static_assert(!std::is_same_v<SkillsSyncSkillType, SkillType>);
static_assert(!std::is_same_v<SkillLocalId, ClientLocalId> && !std::is_same_v<SkillDeleted, DeletedRow>);

TEST(SkillsSync, UpsertInitialiserOrderDiffersFromItsKeyOrder) {
  // Positional initialisation in the initialiser's order; the keys come out
  // in the table's order.
  const SkillUpsert upsert{"id1", "Name", "Desc", "Cat",  "1.0", SkillsSyncSkillType::userGenerated, "user1", "c",
                           "u",   "Body", true,   "src1", "key1"};
  // The key is the thirteenth and last argument above but the third key here, and the user moves
  // from seventh to ninth. Most arguments are strings, so two swapped ones would still compile and
  // only this comparison would show it.
  const char* full =
      R"({"id":"id1","name":"Name","key":"key1","description":"Desc","category":"Cat","version":"1.0",)"
      R"("skill_type":"user_generated","shared_in_organization":true,"user_id":"user1","created_at":"c",)"
      R"("updated_at":"u","body":"Body","source_skill_id":"src1"})";
  EXPECT_EQ(encode(upsert), full);
  EXPECT_EQ(decode<SkillUpsert>(full), upsert);
}

TEST(SkillsSync, UpsertWritesAbsentUserAsNullAndLeavesTheRestOut) {
  // The user is written as null, while key and source_skill_id don't appear at all.
  const char* bare = R"({"id":"id1","name":"Name","description":"Desc","category":"Cat","version":"1.0",)"
                     R"("skill_type":"system_public","shared_in_organization":false,"user_id":null,"created_at":"c",)"
                     R"("updated_at":"u","body":"Body"})";
  expectRoundTrip<SkillUpsert>(bare);
  // Turns the two forms round: the user is missing and the key is an explicit null. Both must read
  // as absent, so encoding yields the bare text again, with the null user and without the key.
  const auto withoutUser = decode<SkillUpsert>(
      R"({"id":"id1","name":"Name","description":"Desc","category":"Cat","version":"1.0",)"
      R"("skill_type":"system_public","shared_in_organization":false,"created_at":"c","updated_at":"u",)"
      R"("body":"Body","key":null})");
  EXPECT_EQ(encode(withoutUser), bare);
  EXPECT_EQ(decode<SkillUpsert>(encode(withoutUser)), withoutUser);
  EXPECT_FALSE(withoutUser.key);
}

// The smallest valid stored row. Unlike an upload it must have a key, and its absent user is left
// out instead of being written as null.
constexpr const char* kSkill =
    R"({"id":"s1","name":"N","key":"k","description":"D","category":"C","version":"1","skill_type":"system_public",)"
    R"("shared_in_organization":false,"created_at":"c","updated_at":"u","body":"B"})";

TEST(SkillsSync, SkillRowAndExchange) {
  expectRoundTrip<Skill>(kSkill);
  // Adds the five keys the small row omits: the organization, the user, the source skill, the
  // source and its address.
  expectRoundTrip<Skill>(
      R"({"id":"s1","name":"N","key":"k","description":"D","category":"C","version":"1",)"
      R"("skill_type":"user_generated","shared_in_organization":true,"organization_id":"o","user_id":"u1",)"
      R"("created_at":"c","updated_at":"u","body":"B","source_skill_id":"s0","source":"hub","source_url":"l"})");
  Skill shared = decode<Skill>(kSkill);
  shared.sharedInOrganization = true;
  EXPECT_NE(shared, decode<Skill>(kSkill));

  // Neither query nor skill_type is set, and neither may show up in the output. The next request
  // sets both.
  expectRoundTrip<SkillsSyncRequest>(R"({"tables":{"skills":{"local_ids":[],"upserted":[],"deleted":[]}}})");
  expectRoundTrip<SkillsSyncRequest>(
      R"({"query":"mail","skill_type":"user_generated","tables":{"skills":{"local_ids":[{"id":"s1",)"
      R"("updated_at":"t"}],"upserted":[],"deleted":[{"id":"s2","deleted_at":"t"}]}}})");
  expectRoundTrip<SkillsSyncResponse>(std::string(R"({"has_more":false,"tables":{"skills":{"upserted":[)") + kSkill +
                                      R"(],"deleted":[{"id":"s2","deleted_at":"t"}]}}})");

  const SkillLocalId a{.id = "a", .updatedAt = "t"};
  const SkillLocalId b{.id = "b", .updatedAt = "t"};
  // The same two ids in the opposite order make the inputs unequal. The extra parentheses keep the
  // macro from splitting its arguments at the commas inside the braces.
  EXPECT_NE((SkillsTableInput{.localIds = {a, b}, .upserted = {}, .deleted = {}}),
            (SkillsTableInput{.localIds = {b, a}, .upserted = {}, .deleted = {}}));
}

TEST(SkillsSync, Failures) {
  // A row without its key and without the closing brace, so a case can either close it as it is or
  // add a key first.
  const std::string skillWithout = R"({"id":"s1","name":"N","description":"D","category":"C","version":"1",)"
                                   R"("skill_type":"system_public","shared_in_organization":false,"created_at":"c",)"
                                   R"("updated_at":"u","body":"B")";
  // Builds a full row around the given kind. It also serves the upload type, which accepts the
  // same keys.
  auto withType = [](const char* type) {
    return std::string(R"({"id":"s1","name":"N","key":"k","description":"D","category":"C","version":"1",)"
                       R"("skill_type":")") +
           type + R"(","shared_in_organization":false,"created_at":"c","updated_at":"u","body":"B"})";
  };
  // Where a body has several faults, the expected path shows the reading order: the unknown kind
  // is reported before the empty tables object, and name before the other missing keys. A null key
  // in a stored row is valueNotFound, though the same null is accepted in an upload. In the last
  // case row 0 is complete and row 1 lacks its key, which gives upserted[1].key.
  expectFailures({
      {"a row without its key", testing::decoding<Skill>(skillWithout + "}"), Kind::keyNotFound, "key"},
      {"a row whose key is null", testing::decoding<Skill>(skillWithout + R"(,"key":null})"), Kind::valueNotFound,
       "key"},
      {"a kind in capitals", testing::decoding<Skill>(withType("System_public")), Kind::dataCorrupted, "skill_type"},
      {"a kind with a hyphen", testing::decoding<Skill>(withType("system-public")), Kind::dataCorrupted, "skill_type"},
      {"an empty kind", testing::decoding<SkillUpsert>(withType("")), Kind::dataCorrupted, "skill_type"},
      {"a request with an unknown kind",
       testing::decoding<SkillsSyncRequest>(R"({"skill_type":"SYSTEM_PUBLIC","tables":{}})"), Kind::dataCorrupted,
       "skill_type"},
      {"the first missing key is reported",
       testing::decoding<SkillUpsert>(R"({"id":"s1","skill_type":"system_public"})"), Kind::keyNotFound, "name"},
      {"shared flag as text",
       testing::decoding<SkillUpsert>(R"({"id":"s1","name":"N","description":"D","category":"C","version":"1",)"
                                      R"("skill_type":"system_public","shared_in_organization":"no"})"),
       Kind::typeMismatch, "shared_in_organization"},
      {"a request without deletions",
       testing::decoding<SkillsSyncRequest>(R"({"tables":{"skills":{"local_ids":[],"upserted":[]}}})"),
       Kind::keyNotFound, "tables.skills.deleted"},
      {"a local id without its time",
       testing::decoding<SkillsSyncRequest>(R"({"tables":{"skills":{"local_ids":[{"id":"s"}],"upserted":[],)"
                                            R"("deleted":[]}}})"),
       Kind::keyNotFound, "tables.skills.local_ids[0].updated_at"},
      {"an answer without has_more",
       testing::decoding<SkillsSyncResponse>(R"({"tables":{"skills":{"upserted":[],"deleted":[]}}})"),
       Kind::keyNotFound, "has_more"},
      {"an answer without deletions",
       testing::decoding<SkillsSyncResponse>(R"({"has_more":true,"tables":{"skills":{"upserted":[]}}})"),
       Kind::keyNotFound, "tables.skills.deleted"},
      {"one bad row fails the answer",
       testing::decoding<SkillsSyncResponse>(std::string(R"({"has_more":true,"tables":{"skills":{"upserted":[)") +
                                             kSkill + "," + skillWithout + R"(}],"deleted":[]}}})"),
       Kind::keyNotFound, "tables.skills.upserted[1].key"},
  });
  // Maps each raw text to its enumerator and back, so a change in only one direction is caught.
  for (auto [text, type] :
       {std::pair{"system_public", SkillType::systemPublic}, std::pair{"user_generated", SkillType::userGenerated}}) {
    EXPECT_EQ(fromRawValue<SkillType>(text), type);
    EXPECT_EQ(rawValue(type), text);
  }
  // The sync request's own enum is checked separately, since it doesn't share its type with the
  // one in the loop. Capitals give nullopt here too.
  EXPECT_EQ(fromRawValue<SkillsSyncSkillType>("user_generated"), SkillsSyncSkillType::userGenerated);
  EXPECT_EQ(fromRawValue<SkillsSyncSkillType>("USER_GENERATED"), std::nullopt);
}

}  // namespace
}  // namespace velk
