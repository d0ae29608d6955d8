/*
 * Ties each plain connector record to its JSON form by pairing key texts with member pointers, one
 * field list per record that the header marks with VELK_CODABLE. The table pairs and the endpoint
 * error answer are templates, so their lists are velkFieldsOf overloads in the header instead.
 * Lists nest through member types: a sync request reaches its two tables through "tables", and a
 * catalogue row reaches its category records through "categories". Enumeration members such as
 * "mode" take their texts from velkEnumTable, so alwaysAllow travels as "always_allow".
 */
#include <velk/catalog/connectors.hpp>

namespace velk {

// The wrapper has to agree with the member: in these lists optional goes with std::optional
// members and required with plain ones. A request without a query therefore has "tables" as its
// sole key, not a null "query". A default initialiser in the header, such as noAuth = false or
// mode = ask, only fills a record built in C++; the key stays required. Renaming a member leaves
// the JSON alone, while editing a key text changes the format.
VELK_RECORD(ConnectorsSyncRequest, optional("query", &ConnectorsSyncRequest::query),
            required("tables", &ConnectorsSyncRequest::tables))

VELK_RECORD(ConnectorCategory, required("id", &ConnectorCategory::id), required("name", &ConnectorCategory::name))

VELK_RECORD(ComposioConnector, required("id", &ComposioConnector::id), required("slug", &ComposioConnector::slug),
            required("name", &ComposioConnector::name), required("description", &ComposioConnector::description),
            optional("logo_url", &ComposioConnector::logoUrl), optional("logo_file_id", &ComposioConnector::logoFileId),
            optional("app_url", &ComposioConnector::appUrl), required("no_auth", &ComposioConnector::noAuth),
            optional("auth_guide_url", &ComposioConnector::authGuideUrl),
            required("usage_rank", &ComposioConnector::usageRank),
            required("categories", &ComposioConnector::categories),
            required("related_slugs", &ComposioConnector::relatedSlugs),
            required("created_at", &ComposioConnector::createdAt),
            required("updated_at", &ComposioConnector::updatedAt))

VELK_RECORD(UserOrganizationConnector, required("id", &UserOrganizationConnector::id),
            required("user_id", &UserOrganizationConnector::userId),
            required("organization_id", &UserOrganizationConnector::organizationId),
            required("composio_connector_id", &UserOrganizationConnector::composioConnectorId),
            required("installed_at", &UserOrganizationConnector::installedAt),
            optional("revoked_at", &UserOrganizationConnector::revokedAt),
            required("created_at", &UserOrganizationConnector::createdAt),
            required("updated_at", &UserOrganizationConnector::updatedAt))

VELK_RECORD(ConnectorToolModeUpsert, required("id", &ConnectorToolModeUpsert::id),
            required("connector_tool_id", &ConnectorToolModeUpsert::connectorToolId),
            required("mode", &ConnectorToolModeUpsert::mode))

VELK_RECORD(ComposioConnectorTool, required("id", &ComposioConnectorTool::id),
            required("composio_connector_id", &ComposioConnectorTool::composioConnectorId),
            required("slug", &ComposioConnectorTool::slug), required("name", &ComposioConnectorTool::name),
            required("created_at", &ComposioConnectorTool::createdAt),
            required("updated_at", &ComposioConnectorTool::updatedAt))

VELK_RECORD(UserOrganizationConnectorTool, required("id", &UserOrganizationConnectorTool::id),
            required("user_id", &UserOrganizationConnectorTool::userId),
            required("organization_id", &UserOrganizationConnectorTool::organizationId),
            required("connector_tool_id", &UserOrganizationConnectorTool::connectorToolId),
            required("mode", &UserOrganizationConnectorTool::mode),
            required("created_at", &UserOrganizationConnectorTool::createdAt),
            required("updated_at", &UserOrganizationConnectorTool::updatedAt))

VELK_RECORD(ConnectConnectorResponse, required("slug", &ConnectConnectorResponse::slug),
            required("url", &ConnectConnectorResponse::url))

VELK_RECORD(DisconnectConnectorResponse, required("slug", &DisconnectConnectorResponse::slug),
            required("connection_status", &DisconnectConnectorResponse::connectionStatus))

}  // namespace velk
