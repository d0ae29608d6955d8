/*
 * Lists the JSON keys of the agents exchange, for the agents a client pushes and the rows it gets
 * back. Only the table-level records stand here: the outer bodies, AgentsSyncRequest and
 * AgentsSyncResponse, are aliases of shared templates that supply "tables" and "has_more"
 * themselves.
 */
#include <velk/catalog/agents.hpp>

namespace velk {

// An agent without a description is written with "description": null, whereas AgentsTable below
// omits the key. Both lists of ids and slugs are required, so an agent with no skills still writes
// "skill_ids": []. Visibility is required too: the struct's default of private_ serves agents
// built in code and does not stand in for a missing key.
VELK_RECORD(AgentUpsert, required("id", &AgentUpsert::id), required("name", &AgentUpsert::name),
            optionalOrNull("description", &AgentUpsert::description),
            required("instructions", &AgentUpsert::instructions),
            optionalOrNull("feature_engine_id", &AgentUpsert::featureEngineId),
            optionalOrNull("thinking_effort", &AgentUpsert::thinkingEffort),
            required("skill_ids", &AgentUpsert::skillIds), required("connector_slugs", &AgentUpsert::connectorSlugs),
            required("visibility", &AgentUpsert::visibility))

VELK_RECORD(AgentsTableInput, required("local_ids", &AgentsTableInput::localIds),
            required("upserted", &AgentsTableInput::upserted), required("deleted", &AgentsTableInput::deleted))

VELK_RECORD(AgentsSyncTables, required("agents", &AgentsSyncTables::agents))

VELK_RECORD(AgentsTable, required("id", &AgentsTable::id), required("organization_id", &AgentsTable::organizationId),
            required("user_id", &AgentsTable::userId), required("name", &AgentsTable::name),
            optional("description", &AgentsTable::description), required("instructions", &AgentsTable::instructions),
            optional("feature_engine_id", &AgentsTable::featureEngineId),
            optional("thinking_effort", &AgentsTable::thinkingEffort), required("skill_ids", &AgentsTable::skillIds),
            required("connector_slugs", &AgentsTable::connectorSlugs), required("visibility", &AgentsTable::visibility),
            required("is_active", &AgentsTable::isActive), required("created_at", &AgentsTable::createdAt),
            required("updated_at", &AgentsTable::updatedAt))

VELK_RECORD(AgentsSyncResponseTables, required("agents", &AgentsSyncResponseTables::agents))

}  // namespace velk
