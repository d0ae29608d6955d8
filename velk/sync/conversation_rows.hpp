#pragma once

// Rows of the local conversation tables (messages, threads, projects, project
// users), the one-value widget state key of the messages rows, the roles of
// project members, and the module prefixes that form every local table name.

#include <optional>
#include <string>
#include <string_view>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>
#include <velk/envelope/response.hpp>

namespace velk {

// The table-name prefixes of the local database's modules. A table's name is
// the prefix, an underscore and the table's own name ("kiv_velk_core_messages").
enum class ModuleSchema { education, translation, tools, agent, kivVelkCore };
constexpr auto velkEnumTable(ModuleSchema) {
  using enum ModuleSchema;
  return makeEnumTable<ModuleSchema>("ModuleSchema", {{education, "education"},
                                                      {translation, "translation"},
                                                      {tools, "tools"},
                                                      {agent, "agent"},
                                                      {kivVelkCore, "kiv_velk_core"}});
}

// The widget state of a messages row; only "default" exists.
enum class WidgetStateKey { defaultDoNotUse };
constexpr auto velkEnumTable(WidgetStateKey) {
  return makeEnumTable<WidgetStateKey>("WidgetStateKey", {{WidgetStateKey::defaultDoNotUse, "default"}});
}

// The role of a user in a project.
enum class ProjectRole { owner, admin, editor, viewer };
constexpr auto velkEnumTable(ProjectRole) {
  using enum ProjectRole;
  return makeEnumTable<ProjectRole>("ProjectRole",
                                    {{owner, "OWNER"}, {admin, "ADMIN"}, {editor, "EDITOR"}, {viewer, "VIEWER"}});
}

// The older messages row.
struct MessagesTable {
  static constexpr std::string_view tableName = "kiv_velk_core_messages";
  UUID id;
  std::string threadId;
  ActionPerformedKey lastFeatureActionKey{};
  WidgetStateKey widgetStateKey{};
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const MessagesTable&) const = default;
};
VELK_CODABLE(MessagesTable);

// The newer messages row: the last action by id, the widget key and the id
// of the row in the feature's own messages table.
struct MessagesTableV2 {
  static constexpr std::string_view tableName = "kiv_velk_core_messages";
  UUID id;
  std::string threadId;
  std::optional<std::string> lastFeatureActionId;
  std::optional<std::string> widgetKey;
  WidgetStateKey widgetStateKey{};
  std::optional<std::string> msgSpecificId;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const MessagesTableV2&) const = default;
};
VELK_CODABLE(MessagesTableV2);

// One thread. Declared in the order of its initialiser and key list
// (project before image).
struct ThreadsTable {
  static constexpr std::string_view tableName = "kiv_velk_core_threads";
  UUID id;
  std::optional<std::string> name;
  std::optional<UUID> projectId;
  std::optional<UUID> imageId;
  std::string createdAt;
  std::string updatedAt;
  std::optional<std::string> key;
  bool operator==(const ThreadsTable&) const = default;
};
VELK_CODABLE(ThreadsTable);

// One project.
struct ProjectsTable {
  static constexpr std::string_view tableName = "kiv_velk_core_projects";
  UUID id;
  std::optional<std::string> name;
  std::optional<std::string> icon;
  std::optional<std::string> description;
  std::optional<std::string> instructions;
  std::optional<UUID> parentId;
  std::string createdAt;
  std::string updatedAt;
  std::optional<std::string> key;
  bool operator==(const ProjectsTable&) const = default;
};
VELK_CODABLE(ProjectsTable);

// One member of a project. Its update time is optional, so it does not
// satisfy BaseTableProtocol.
struct ProjectUsersTable {
  static constexpr std::string_view tableName = "kiv_velk_core_project_users";
  UUID id;
  UUID userId;
  UUID projectId;
  ProjectRole role{};
  std::optional<UUID> organizationId;
  std::optional<UUID> addedByUserId;
  std::string createdAt;
  std::optional<std::string> updatedAt;
  bool operator==(const ProjectUsersTable&) const = default;
};
VELK_CODABLE(ProjectUsersTable);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ModuleSchema);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::WidgetStateKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ProjectRole);
