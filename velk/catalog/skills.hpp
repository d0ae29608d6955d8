#pragma once

// The skills sync: the client pushes the skills it holds, created, changed
// and deleted in its one table "skills", optionally with a query and a skill
// kind; the back end answers with the skill rows to store, the rows it
// deleted and whether more changes follow. Every record has equality.

#include <optional>
#include <string>
#include <vector>

#include <velk/catalog/catalog_tables.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

// The kind of a skill on the push side (the request and its upserts).
enum class SkillsSyncSkillType { systemPublic, userGenerated };
constexpr auto velkEnumTable(SkillsSyncSkillType) {
  return detail::providerKindTable<SkillsSyncSkillType>("SkillsSyncSkillType");
}

// The kind of a skill on the pull side (the back end's rows); the same texts
// as SkillsSyncSkillType, as a type of its own.
enum class SkillType { systemPublic, userGenerated };
constexpr auto velkEnumTable(SkillType) { return detail::providerKindTable<SkillType>("SkillType"); }

namespace detail {
struct SkillLocalIdTag;
struct SkillDeletedTag;
}  // namespace detail

// A skill row the client holds ("id", "updated_at").
using SkillLocalId = LocalIdRecord<detail::SkillLocalIdTag>;

// A deleted skill ("id", "deleted_at"), in both directions.
using SkillDeleted = DeletedRowRecord<detail::SkillDeletedTag>;

// A skill the client created or changed. Its members are declared in the
// order its initialiser takes them; its keys are read and written in another
// order ("id", "name", "key", "description", ...). An absent user id is
// written as null; an absent key or source skill id is left out.
struct SkillUpsert {
  std::string id;
  std::string name;
  std::string description;
  std::string category;
  std::string version;
  SkillsSyncSkillType skillType = SkillsSyncSkillType::systemPublic;
  std::optional<std::string> userId;
  std::string createdAt;
  std::string updatedAt;
  std::string body;
  bool sharedInOrganization = false;
  std::optional<std::string> sourceSkillId;
  std::optional<std::string> key;
  bool operator==(const SkillUpsert&) const = default;
};
VELK_CODABLE(SkillUpsert);

// The client's side of "skills": all three lists required and always
// written.
using SkillsTableInput = SyncTableInput<SkillLocalId, SkillUpsert, SkillDeleted>;

struct SkillsSyncTables {
  SkillsTableInput skills;
  bool operator==(const SkillsSyncTables&) const = default;
};
VELK_CODABLE(SkillsSyncTables);

// The request; an absent query or skill kind is left out.
struct SkillsSyncRequest {
  std::optional<std::string> query;
  std::optional<SkillsSyncSkillType> skillType;
  SkillsSyncTables tables;
  bool operator==(const SkillsSyncRequest&) const = default;
};
VELK_CODABLE(SkillsSyncRequest);

// A skill row as the back end sends it; "key" is required here, and absent
// optionals are left out.
struct Skill {
  std::string id;
  std::string name;
  std::string key;
  std::string description;
  std::string category;
  std::string version;
  SkillType skillType = SkillType::systemPublic;
  bool sharedInOrganization = false;
  std::optional<std::string> organizationId;
  std::optional<std::string> userId;
  std::string createdAt;
  std::string updatedAt;
  std::string body;
  std::optional<std::string> sourceSkillId;
  std::optional<std::string> source;
  std::optional<std::string> sourceUrl;
  bool operator==(const Skill&) const = default;
};
VELK_CODABLE(Skill);

using SkillsTableChanges = SyncTableChanges<Skill, SkillDeleted>;

struct SkillsSyncResponseTables {
  SkillsTableChanges skills;
  bool operator==(const SkillsSyncResponseTables&) const = default;
};
VELK_CODABLE(SkillsSyncResponseTables);

using SkillsSyncResponse = SyncPageResponse<SkillsSyncResponseTables>;

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::SkillsSyncSkillType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SkillType);
