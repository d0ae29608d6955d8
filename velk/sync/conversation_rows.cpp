/*
 * Binds the fields of each conversation row to snake_case JSON keys and marks which keys must be
 * present. The mark follows the member's type: std::optional members are listed as optional and
 * the others as required, so the two have to change together. A project role is carried as the
 * text its enum table gives, for example "OWNER".
 */
#include <velk/sync/conversation_rows.hpp>

namespace velk {

// Both messages rows name the same local table, but their keys are not interchangeable. An object
// with only the V2 keys cannot decode as this older row, because "last_feature_action_key" is
// required here and V2 does not list it. The other way round, an older row does hold every key
// that V2 requires: the id, thread, widget state and two times.
VELK_RECORD(MessagesTable, required("id", &MessagesTable::id), required("thread_id", &MessagesTable::threadId),
            required("last_feature_action_key", &MessagesTable::lastFeatureActionKey),
            required("widget_state_key", &MessagesTable::widgetStateKey),
            required("created_at", &MessagesTable::createdAt), required("updated_at", &MessagesTable::updatedAt))

VELK_RECORD(MessagesTableV2, required("id", &MessagesTableV2::id), required("thread_id", &MessagesTableV2::threadId),
            optional("last_feature_action_id", &MessagesTableV2::lastFeatureActionId),
            optional("widget_key", &MessagesTableV2::widgetKey),
            required("widget_state_key", &MessagesTableV2::widgetStateKey),
            optional("msg_specific_id", &MessagesTableV2::msgSpecificId),
            required("created_at", &MessagesTableV2::createdAt), required("updated_at", &MessagesTableV2::updatedAt))

VELK_RECORD(ThreadsTable, required("id", &ThreadsTable::id), optional("name", &ThreadsTable::name),
            optional("project_id", &ThreadsTable::projectId), optional("image_id", &ThreadsTable::imageId),
            required("created_at", &ThreadsTable::createdAt), required("updated_at", &ThreadsTable::updatedAt),
            optional("key", &ThreadsTable::key))

VELK_RECORD(ProjectsTable, required("id", &ProjectsTable::id), optional("name", &ProjectsTable::name),
            optional("icon", &ProjectsTable::icon), optional("description", &ProjectsTable::description),
            optional("instructions", &ProjectsTable::instructions), optional("parent_id", &ProjectsTable::parentId),
            required("created_at", &ProjectsTable::createdAt), required("updated_at", &ProjectsTable::updatedAt),
            optional("key", &ProjectsTable::key))

VELK_RECORD(ProjectUsersTable, required("id", &ProjectUsersTable::id), required("user_id", &ProjectUsersTable::userId),
            required("project_id", &ProjectUsersTable::projectId), required("role", &ProjectUsersTable::role),
            optional("organization_id", &ProjectUsersTable::organizationId),
            optional("added_by_user_id", &ProjectUsersTable::addedByUserId),
            required("created_at", &ProjectUsersTable::createdAt),
            optional("updated_at", &ProjectUsersTable::updatedAt))

}  // namespace velk
