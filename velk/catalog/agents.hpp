#pragma once

// The agents sync: the client pushes the agents it holds, created, changed
// and deleted in its one table "agents"; the back end answers with the agent
// rows to store, the rows it deleted and whether more changes follow.

#include <optional>
#include <string>
#include <vector>

#include <velk/catalog/catalog_tables.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

enum class AgentVisibility { private_, public_ };
constexpr auto velkEnumTable(AgentVisibility) {
  using enum AgentVisibility;
  return makeEnumTable<AgentVisibility>("AgentVisibility", {{private_, "private"}, {public_, "public"}});
}

// An agent the client created or changed. An absent description, engine or
// thinking effort is written as null (the back end reads null as "none");
// decoding takes a missing key or null as absent.
struct AgentUpsert {
  std::string id;
  std::string name;
  std::optional<std::string> description;
  std::string instructions;
  std::optional<std::string> featureEngineId;
  std::optional<std::string> thinkingEffort;
  std::vector<std::string> skillIds;
  std::vector<std::string> connectorSlugs;
  AgentVisibility visibility = AgentVisibility::private_;
  bool operator==(const AgentUpsert&) const = default;
};
VELK_CODABLE(AgentUpsert);

// The client's side of "agents": all three lists required and always
// written; deletions name only the id.
struct AgentsTableInput {
  std::vector<ClientLocalId> localIds;
  std::vector<AgentUpsert> upserted;
  std::vector<DeletedInput> deleted;
};
VELK_CODABLE(AgentsTableInput);

struct AgentsSyncTables {
  AgentsTableInput agents;
};
VELK_CODABLE(AgentsSyncTables);

using AgentsSyncRequest = SyncTablesBody<AgentsSyncTables>;

// An agent row as the back end sends it; absent optionals are left out.
struct AgentsTable {
  std::string id;
  std::string organizationId;
  std::string userId;
  std::string name;
  std::optional<std::string> description;
  std::string instructions;
  std::optional<std::string> featureEngineId;
  std::optional<std::string> thinkingEffort;
  std::vector<std::string> skillIds;
  std::vector<std::string> connectorSlugs;
  AgentVisibility visibility = AgentVisibility::private_;
  bool isActive = false;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const AgentsTable&) const = default;
};
VELK_CODABLE(AgentsTable);

struct AgentsSyncResponseTables {
  TableSyncOutput<AgentsTable> agents;
};
VELK_CODABLE(AgentsSyncResponseTables);

using AgentsSyncResponse = SyncPageResponse<AgentsSyncResponseTables>;

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AgentVisibility);
