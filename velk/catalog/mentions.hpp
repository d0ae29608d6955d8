#pragma once

// Mentions: typed references to an item of the assistant (the search body,
// the mention records in two generations and the constants the host uses to
// offer and build mentions), and the detail of one mentioned item as table
// rows in the sync form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <velk/catalog/agents.hpp>
#include <velk/catalog/catalog_tables.hpp>
#include <velk/catalog/connectors.hpp>
#include <velk/catalog/skills.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/sync/conversation_rows.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

// --- mentions ------------------------------------------------------------------

enum class MentionType { skill, connector, workflow, tool, project, thread, agent };
constexpr auto velkEnumTable(MentionType) {
  using enum MentionType;
  return makeEnumTable<MentionType>("MentionType", {{skill, "skill"},
                                                    {connector, "connector"},
                                                    {workflow, "workflow"},
                                                    {tool, "tool"},
                                                    {project, "project"},
                                                    {thread, "thread"},
                                                    {agent, "agent"}});
}

// A mention; an absent key is left out.
struct Mention {
  MentionType type = MentionType::skill;
  std::string id;
  std::string name;
  std::optional<std::string> key;
  bool operator==(const Mention&) const = default;
};
VELK_CODABLE(Mention);

// The second generation: with a description, written as null when absent;
// an absent key is left out.
struct MentionV2 {
  MentionType type = MentionType::skill;
  std::string id;
  std::string name;
  std::optional<std::string> description;
  std::optional<std::string> key;
  bool operator==(const MentionV2&) const = default;
};
VELK_CODABLE(MentionV2);

// The mention search: "q" is always written, the empty text included.
struct MentionsRequest {
  std::string q;
  bool operator==(const MentionsRequest&) const = default;
};
VELK_CODABLE(MentionsRequest);

// The entry that stands for creating an agent; its name is its id.
struct CreateAgentMention {
  static constexpr std::string_view id = "create-agent";
  static constexpr std::string_view name = "create-agent";
};

// The entry that stands for creating a workflow; its name is its id.
struct CreateWorkflowMention {
  static constexpr std::string_view id = "create-workflow";
  static constexpr std::string_view name = "create-workflow";
};

// The rules of mention keys, for the code that makes and checks them: the
// library applies none of them.
struct MentionKeyRules {
  static constexpr std::int64_t maxLength = 64;
  static constexpr std::int64_t conflictSuffixDigits = 4;
  static constexpr std::string_view pattern = "^[a-z0-9]+(-[a-z0-9]+)*$";
  static constexpr std::string_view tagKeyAttribute = "key";
};

// The settings a workflow mention carries.
enum class WorkflowMentionSettingKey { workflowId };
constexpr auto velkEnumTable(WorkflowMentionSettingKey) {
  return makeEnumTable<WorkflowMentionSettingKey>("WorkflowMentionSettingKey",
                                                  {{WorkflowMentionSettingKey::workflowId, "workflow_id"}});
}

// --- mention detail ----------------------------------------------------------

// The kinds whose detail can be asked: the mention kinds without "workflow",
// in an order of their own.
enum class MentionDetailType { skill, connector, thread, project, tool, agent };
constexpr auto velkEnumTable(MentionDetailType) {
  using enum MentionDetailType;
  return makeEnumTable<MentionDetailType>("MentionDetailType", {{skill, "skill"},
                                                                {connector, "connector"},
                                                                {thread, "thread"},
                                                                {project, "project"},
                                                                {tool, "tool"},
                                                                {agent, "agent"}});
}

// The four detail records have no equality.
struct MentionDetailRequest {
  MentionDetailType type = MentionDetailType::skill;
  std::string id;
};
VELK_CODABLE(MentionDetailRequest);

// A tool that can be mentioned; an absent icon is left out.
struct Tool {
  std::string id;
  std::string key;
  std::string name;
  std::string description;
  std::optional<std::string> icon;
  std::string createdAt;
  std::string updatedAt;
};
VELK_CODABLE(Tool);

// The detail's tables: each member optional (absent is not written); a
// present member needs both its lists.
struct MentionDetailTables {
  std::optional<TableSyncOutput<Skill>> skills;
  std::optional<TableSyncOutput<ComposioConnector>> composioConnectors;
  std::optional<TableSyncOutput<UserOrganizationConnector>> userOrganizationConnectors;
  std::optional<TableSyncOutput<ThreadsTable>> kivVelkCoreThreads;
  std::optional<TableSyncOutput<ProjectsTable>> kivVelkCoreProjects;
  std::optional<TableSyncOutput<ProjectUsersTable>> kivVelkCoreProjectUsers;
  std::optional<TableSyncOutput<Tool>> tools;
  std::optional<TableSyncOutput<AgentsTable>> agents;
};
VELK_CODABLE(MentionDetailTables);

// "tables" is always written, as {} when every member is absent.
using MentionDetailResponse = SyncTablesBody<MentionDetailTables>;

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::MentionType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::WorkflowMentionSettingKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::MentionDetailType);
