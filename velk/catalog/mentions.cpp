/*
 * Gives the mention records, the search body and the mention detail their JSON keys. The detail
 * tables carry rows of the skill, connector and agent headers and of the sync rows, so a change to
 * one of those row types also changes the detail answer.
 */
#include <velk/catalog/mentions.hpp>

namespace velk {

// The two generations differ by one field: with neither description nor key set, Mention writes
// "type", "id" and "name", while MentionV2 adds "description" as null and still leaves "key" out.
VELK_RECORD(Mention, required("type", &Mention::type), required("id", &Mention::id), required("name", &Mention::name),
            optional("key", &Mention::key))

VELK_RECORD(MentionV2, required("type", &MentionV2::type), required("id", &MentionV2::id),
            required("name", &MentionV2::name), optionalOrNull("description", &MentionV2::description),
            optional("key", &MentionV2::key))

VELK_RECORD(MentionsRequest, required("q", &MentionsRequest::q))

VELK_RECORD(MentionDetailRequest, required("type", &MentionDetailRequest::type),
            required("id", &MentionDetailRequest::id))

VELK_RECORD(Tool, required("id", &Tool::id), required("key", &Tool::key), required("name", &Tool::name),
            required("description", &Tool::description), optional("icon", &Tool::icon),
            required("created_at", &Tool::createdAt), required("updated_at", &Tool::updatedAt))

VELK_RECORD(MentionDetailTables, optional("skills", &MentionDetailTables::skills),
            optional("composio_connectors", &MentionDetailTables::composioConnectors),
            optional("user_organization_connectors", &MentionDetailTables::userOrganizationConnectors),
            optional("kiv_velk_core_threads", &MentionDetailTables::kivVelkCoreThreads),
            optional("kiv_velk_core_projects", &MentionDetailTables::kivVelkCoreProjects),
            optional("kiv_velk_core_project_users", &MentionDetailTables::kivVelkCoreProjectUsers),
            optional("tools", &MentionDetailTables::tools), optional("agents", &MentionDetailTables::agents))

}  // namespace velk
