/*
 * Checks how the conversation records (messages, threads, projects and project members) are read
 * from JSON and written back. The decoding table sends each input through roundTrip for one record
 * type and lets runCases compare either the re-encoded JSON or the kind and path of the error. The
 * tests after it cover what the table does not show: the order of members in a thread, the raw
 * texts of the enumerations, the table names, the compile-time protocol and a member row inside a
 * generic sync record.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include <velk/sync/conversation_rows.hpp>
#include <velk/sync/sync_envelope.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

TEST(ConversationRows, DecodingTable) {
  const auto messages = roundTrip<MessagesTable>();
  const auto messagesV2 = roundTrip<MessagesTableV2>();
  const auto threads = roundTrip<ThreadsTable>();
  const auto projects = roundTrip<ProjectsTable>();
  const auto members = roundTrip<ProjectUsersTable>();
  // The fields shared by the message cases, without braces, so that each case can append its own
  // columns and close the object. The "@u" mark becomes a UUID later, when ok() or fails() passes
  // the input through withUuids.
  const std::string msg = R"("id":"@u","thread_id":"abc","created_at":"c","updated_at":"u")";
  // As written: the times come last.
  auto msgOut = [](const std::string& fields) {
    // `fields` goes between two commas, so it must hold at least one key and neither start nor end
    // with a comma.
    return R"({"id":"@U","thread_id":"abc",)" + fields + R"(,"created_at":"c","updated_at":"u"})";
  };
  // The failures keep three kinds apart. A required key that is absent is keyNotFound, a value of
  // the wrong JSON type is typeMismatch (0 for widget_state_key), and a string with an
  // unacceptable value is dataCorrupted ("Default" for the same key). Optional columns given as
  // null are left out on writing, not written as null. The last case has two errors, a missing
  // user_id and the role "owner", and must report user_id because that key is read first.
  runCases({
      ok("older message keeps a non-UUID thread id and drops the newer columns", messages,
         "{" + msg +
             R"(,"last_feature_action_key":"default","widget_state_key":"default","widget_key":"w",
                "msg_specific_id":"m","last_feature_action_id":"a","widget_id":"x"})",
         msgOut(R"("last_feature_action_key":"default","widget_state_key":"default")")),
      fails("older message needs last_feature_action_key", messages, "{" + msg + R"(,"widget_state_key":"default"})",
            Kind::keyNotFound, "last_feature_action_key"),
      fails("the one action key is default", messages,
            "{" + msg + R"(,"last_feature_action_key":"update_qr_content","widget_state_key":"default"})",
            Kind::dataCorrupted, "last_feature_action_key"),
      fails("a widget's own state key is no WidgetStateKey", messages,
            "{" + msg + R"(,"last_feature_action_key":"default","widget_state_key":"qr_code_preview_no_content"})",
            Kind::dataCorrupted, "widget_state_key"),
      fails("WidgetStateKey is case-sensitive", messagesV2, "{" + msg + R"(,"widget_state_key":"Default"})",
            Kind::dataCorrupted, "widget_state_key"),
      fails("WidgetStateKey from a number", messagesV2, "{" + msg + R"(,"widget_state_key":0})", Kind::typeMismatch,
            "widget_state_key"),
      ok("newer message with its optional columns missing or null", messagesV2,
         "{" + msg +
             R"(,"widget_state_key":"default","last_feature_action_id":null,"widget_key":null,
                "last_feature_action_key":"ignored"})",
         msgOut(R"("widget_state_key":"default")")),
      ok("newer message with every column", messagesV2,
         "{" + msg +
             R"(,"last_feature_action_id":"a","widget_key":"w","widget_state_key":"default","msg_specific_id":"m"})",
         msgOut(R"("last_feature_action_id":"a","widget_key":"w","widget_state_key":"default","msg_specific_id":"m")")),
      fails("a message id must be a UUID", messagesV2,
            R"({"id":"abc","thread_id":"t","widget_state_key":"default","created_at":"c","updated_at":"u"})",
            Kind::dataCorrupted, "id"),
      fails("thread project id must be a UUID", threads,
            R"({"id":"@u","project_id":"abc","created_at":"c","updated_at":"u"})", Kind::dataCorrupted, "project_id"),
      ok("thread with only its required keys", threads, R"({"id":"@u","created_at":"c","updated_at":"u"})",
         R"({"id":"@U","created_at":"c","updated_at":"u"})"),
      fails("thread name must be a string", threads, R"({"id":"@u","name":1,"created_at":"c","updated_at":"u"})",
            Kind::typeMismatch, "name"),
      ok("project with only its required keys", projects,
         R"({"id":"@u","created_at":"c","updated_at":"u","name":null,"parent_id":null})",
         R"({"id":"@U","created_at":"c","updated_at":"u"})"),
      fails("project parent must be a UUID", projects,
            R"({"id":"@u","parent_id":"","created_at":"c","updated_at":"u"})", Kind::dataCorrupted, "parent_id"),
      ok("project member without update time and optional ids", members,
         R"({"id":"@u","user_id":"@u","project_id":"@u","role":"VIEWER","created_at":"c"})",
         R"({"id":"@U","user_id":"@U","project_id":"@U","role":"VIEWER","created_at":"c"})"),
      fails("roles are upper case", members,
            R"({"id":"@u","user_id":"@u","project_id":"@u","role":"viewer","created_at":"c"})", Kind::dataCorrupted,
            "role"),
      fails("member project id must be a UUID", members,
            R"({"id":"@u","user_id":"@u","project_id":"abc","role":"OWNER","created_at":"c"})", Kind::dataCorrupted,
            "project_id"),
      fails("member keys are read in order: user_id before role", members,
            R"({"id":"@u","project_id":"@u","role":"owner","created_at":"c"})", Kind::keyNotFound, "user_id"),
  });
}

// The project and image ids are given by position and have the same type, so swapping the two
// members would still compile. Two different ids, ending in 0a and 0b, make such a swap visible.
TEST(ConversationRows, ThreadsKeepProjectBeforeImage) {
  const auto project = *UUID::parse("00000000-0000-0000-0000-00000000000a");
  const auto image = *UUID::parse("00000000-0000-0000-0000-00000000000b");
  ThreadsTable thread{*UUID::parse(kUuidLower), "n", project, image, "c", "u", "k"};
  EXPECT_EQ(thread.projectId, project);
  EXPECT_EQ(thread.imageId, image);
  // Compares the exact text, so the order of the keys counts here. The ids also come back in upper
  // case: ...0a is written as ...0A.
  EXPECT_EQ(encode(thread), withUuids(R"({"id":"@U","name":"n","project_id":"00000000-0000-0000-0000-00000000000A",)"
                                      R"("image_id":"00000000-0000-0000-0000-00000000000B",)"
                                      R"("created_at":"c","updated_at":"u","key":"k"})"));
}

// The table only sees text going in and out; this looks at the decoded members themselves,
// including an updated_at that is present.
TEST(ConversationRows, MemberRoleDecodesToItsCase) {
  auto member = decode<ProjectUsersTable>(
      withUuids(R"({"id":"@u","user_id":"@u","project_id":"@u","role":"VIEWER","created_at":"c","updated_at":"u"})"));
  EXPECT_EQ(member.role, ProjectRole::viewer);
  EXPECT_EQ(member.updatedAt, "u");
}

TEST(ConversationRows, Enumerations) {
  // A raw value must match in full and in case. "Agent" and "kiv_velk_core_", with its trailing
  // underscore, give no value from fromRawValue, and decoding the latter throws.
  EXPECT_EQ(fromRawValue<ModuleSchema>("agent"), ModuleSchema::agent);
  EXPECT_EQ(fromRawValue<ModuleSchema>("Agent"), std::nullopt);
  EXPECT_EQ(fromRawValue<ModuleSchema>("kiv_velk_core_"), std::nullopt);
  EXPECT_EQ(encode(ModuleSchema::kivVelkCore), R"("kiv_velk_core")");
  EXPECT_THROW(decode<ModuleSchema>(R"("kiv_velk_core_")"), DecodingError);
  // Being constexpr, this also requires that the list of cases can be built at compile time. The
  // checks below fix its size, its first case and its last, so adding or reordering cases there
  // means changing this test.
  constexpr auto all = allCases<ModuleSchema>();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all.back(), ModuleSchema::kivVelkCore);
  EXPECT_EQ(all.front(), ModuleSchema::education);
  // The hash of a case is the hash of its raw text, not of its numeric value.
  EXPECT_EQ(std::hash<ModuleSchema>{}(ModuleSchema::tools), std::hash<std::string_view>{}("tools"));

  EXPECT_EQ(fromRawValue<WidgetStateKey>("default"), WidgetStateKey::defaultDoNotUse);
  EXPECT_EQ(fromRawValue<WidgetStateKey>("DEFAULT"), std::nullopt);
  EXPECT_EQ(std::hash<WidgetStateKey>{}(WidgetStateKey::defaultDoNotUse), std::hash<std::string_view>{}("default"));

  EXPECT_EQ(fromRawValue<ProjectRole>("owner"), std::nullopt);
  EXPECT_EQ(encode(ProjectRole::admin), R"("ADMIN")");
  constexpr auto allRoles = allCases<ProjectRole>();
  // Equal roles would collapse in the set, so a size of 4 shows four distinct cases; it also uses
  // the hash of ProjectRole.
  std::unordered_set<ProjectRole> roles(allRoles.begin(), allRoles.end());
  EXPECT_EQ(roles.size(), 4u);
}

TEST(ConversationRows, TableNamesAndProtocol) {
  EXPECT_EQ(MessagesTable::tableName, "kiv_velk_core_messages");
  EXPECT_EQ(MessagesTableV2::tableName, "kiv_velk_core_messages");
  EXPECT_EQ(ThreadsTable::tableName, "kiv_velk_core_threads");
  EXPECT_EQ(ProjectsTable::tableName, "kiv_velk_core_projects");
  EXPECT_EQ(ProjectUsersTable::tableName, "kiv_velk_core_project_users");
  // Ties the module's raw value to the table prefix: "kiv_velk_core" plus "_messages" must give
  // the messages table's name.
  EXPECT_EQ(std::string(rawValue(ModuleSchema::kivVelkCore)) + "_messages", MessagesTable::tableName);
  // Checked at compile time: a record that stops meeting the protocol breaks the build of this
  // test instead of failing when it runs.
  static_assert(BaseTableProtocol<MessagesTable> && BaseTableProtocol<MessagesTableV2> &&
                BaseTableProtocol<ThreadsTable> && BaseTableProtocol<ProjectsTable>);
  // Member rows must stay outside the protocol; a change that makes them meet it stops the build
  // here.
  static_assert(!BaseTableProtocol<ProjectUsersTable>);
}

TEST(ConversationRows, ProjectUsersTravelInTheGenericRecords) {
  auto out = decode<TableSyncOutput<ProjectUsersTable>>(withUuids(
      R"({"upserted":[{"id":"@u","user_id":"@u","project_id":"@u","role":"EDITOR","created_at":"c"}],"deleted":[]})"));
  // An assertion that ends the test, since the next line indexes the first row. That row has no
  // updated_at, which must decode to an empty optional and not to an error.
  ASSERT_EQ(out.upserted.size(), 1u);
  EXPECT_FALSE(out.upserted[0].updatedAt);
}

}  // namespace
}  // namespace velk
