#pragma once

// Connectors: the sync of the outside connector catalogue and of the user's
// installed connectors (both read-only for the client), the exchange of the
// permission modes of connector tools (the client writes modes), and the
// answers of the connect and disconnect endpoints. Every record has
// equality; enumerations hash by raw value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/catalog/catalog_tables.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

namespace detail {
struct ConnectorsSyncLocalIdTag;
struct ConnectorToolsSyncLocalIdTag;
struct ConnectorsEmptyWriteTag;
struct ConnectorDeletedTag;
}  // namespace detail

// --- connectors sync ---------------------------------------------------------

// A row the client holds ("id", "updated_at").
using ConnectorsSyncLocalId = LocalIdRecord<detail::ConnectorsSyncLocalIdTag>;

// The element of a write list that carries no row: writes {}, reads any
// value, equals every other.
using ConnectorsEmptyWrite = EmptyWriteRecord<detail::ConnectorsEmptyWriteTag>;

// A row deleted on the back end ("id", "deleted_at").
using ConnectorDeleted = DeletedRowRecord<detail::ConnectorDeletedTag>;

// The client's side of a connector table: held rows, and write lists of
// placeholders.
using ConnectorsReadOnlySyncTable = ReadOnlySyncTable<ConnectorsSyncLocalId, ConnectorsEmptyWrite>;

// The two connector tables, "composio_connectors" (the catalogue) and
// "user_organization_connectors" (the installations), on either side of the
// exchange.
template <class Catalog, class Installations>
struct ConnectorTables {
  Catalog composioConnectors;
  Installations userOrganizationConnectors;
  bool operator==(const ConnectorTables&) const = default;
};

template <class Catalog, class Installations>
auto velkFieldsOf(std::type_identity<ConnectorTables<Catalog, Installations>>) {
  using R = ConnectorTables<Catalog, Installations>;
  using namespace keys;
  return std::make_tuple(required("composio_connectors", &R::composioConnectors),
                         required("user_organization_connectors", &R::userOrganizationConnectors));
}

using ConnectorsSyncTables = ConnectorTables<ConnectorsReadOnlySyncTable, ConnectorsReadOnlySyncTable>;

// The request; an absent query is left out.
struct ConnectorsSyncRequest {
  std::optional<std::string> query;
  ConnectorsSyncTables tables;
  bool operator==(const ConnectorsSyncRequest&) const = default;
};
VELK_CODABLE(ConnectorsSyncRequest);

struct ConnectorCategory {
  std::string id;
  std::string name;
  bool operator==(const ConnectorCategory&) const = default;
};
VELK_CODABLE(ConnectorCategory);

// A connector of the outside catalogue; absent optionals are left out.
struct ComposioConnector {
  std::string id;
  std::string slug;
  std::string name;
  std::string description;
  std::optional<std::string> logoUrl;
  std::optional<std::string> logoFileId;
  std::optional<std::string> appUrl;
  bool noAuth = false;
  std::optional<std::string> authGuideUrl;
  std::int64_t usageRank = 0;
  std::vector<ConnectorCategory> categories;
  std::vector<std::string> relatedSlugs;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ComposioConnector&) const = default;
};
VELK_CODABLE(ComposioConnector);

// A user's installation of a catalogue connector in an organisation.
struct UserOrganizationConnector {
  std::string id;
  std::string userId;
  std::string organizationId;
  std::string composioConnectorId;
  std::string installedAt;
  std::optional<std::string> revokedAt;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const UserOrganizationConnector&) const = default;
};
VELK_CODABLE(UserOrganizationConnector);

using ConnectorsCatalogChanges = SyncTableChanges<ComposioConnector, ConnectorDeleted>;
using ConnectorsInstallChanges = SyncTableChanges<UserOrganizationConnector, ConnectorDeleted>;

using ConnectorsSyncResponseTables = ConnectorTables<ConnectorsCatalogChanges, ConnectorsInstallChanges>;

using ConnectorsSyncResponse = SyncPageResponse<ConnectorsSyncResponseTables>;

// --- connector tool modes ----------------------------------------------------

enum class ConnectorToolMode { ask, alwaysAllow, block };
constexpr auto velkEnumTable(ConnectorToolMode) {
  using enum ConnectorToolMode;
  return makeEnumTable<ConnectorToolMode>("ConnectorToolMode",
                                          {{ask, "ask"}, {alwaysAllow, "always_allow"}, {block, "block"}});
}

// A row the client holds in either tool table; the connectors sync's shape as
// a type of its own.
using ConnectorToolsSyncLocalId = LocalIdRecord<detail::ConnectorToolsSyncLocalIdTag>;

// The client's side of "composio_connector_tools", which it only reads.
using ConnectorToolsReadOnlySyncTable = ReadOnlySyncTable<ConnectorToolsSyncLocalId, ConnectorsEmptyWrite>;

// A mode the client sets for a tool.
struct ConnectorToolModeUpsert {
  std::string id;
  std::string connectorToolId;
  ConnectorToolMode mode = ConnectorToolMode::ask;
  bool operator==(const ConnectorToolModeUpsert&) const = default;
};
VELK_CODABLE(ConnectorToolModeUpsert);

// The client's side of "user_organization_connector_tools": it writes modes
// and deletes none (placeholders only).
using ConnectorToolModeSyncTable =
    SyncTableInput<ConnectorToolsSyncLocalId, ConnectorToolModeUpsert, ConnectorsEmptyWrite>;

// The two tool tables, "composio_connector_tools" (the catalogue's tools)
// and "user_organization_connector_tools" (the chosen modes), on either side
// of the exchange.
template <class Catalog, class Modes>
struct ConnectorToolTables {
  Catalog composioConnectorTools;
  Modes userOrganizationConnectorTools;
  bool operator==(const ConnectorToolTables&) const = default;
};

template <class Catalog, class Modes>
auto velkFieldsOf(std::type_identity<ConnectorToolTables<Catalog, Modes>>) {
  using R = ConnectorToolTables<Catalog, Modes>;
  using namespace keys;
  return std::make_tuple(required("composio_connector_tools", &R::composioConnectorTools),
                         required("user_organization_connector_tools", &R::userOrganizationConnectorTools));
}

using ManageConnectorToolsRequestTables =
    ConnectorToolTables<ConnectorToolsReadOnlySyncTable, ConnectorToolModeSyncTable>;

// The request: no query.
using ManageConnectorToolsRequest = SyncTablesBody<ManageConnectorToolsRequestTables>;

// A tool that a catalogue connector offers.
struct ComposioConnectorTool {
  std::string id;
  std::string composioConnectorId;
  std::string slug;
  std::string name;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ComposioConnectorTool&) const = default;
};
VELK_CODABLE(ComposioConnectorTool);

// The mode a user chose for a tool in an organisation.
struct UserOrganizationConnectorTool {
  std::string id;
  std::string userId;
  std::string organizationId;
  std::string connectorToolId;
  ConnectorToolMode mode = ConnectorToolMode::ask;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const UserOrganizationConnectorTool&) const = default;
};
VELK_CODABLE(UserOrganizationConnectorTool);

using ConnectorToolCatalogChanges = SyncTableChanges<ComposioConnectorTool, ConnectorDeleted>;
using ConnectorToolModeChanges = SyncTableChanges<UserOrganizationConnectorTool, ConnectorDeleted>;

using ManageConnectorToolsResponseTables = ConnectorToolTables<ConnectorToolCatalogChanges, ConnectorToolModeChanges>;

// The answer: no "has_more" (one sent is ignored).
using ManageConnectorToolsResponse = SyncTablesBody<ManageConnectorToolsResponseTables>;

// --- connect and disconnect --------------------------------------------------

enum class ConnectConnectorErrorStatus { error };
constexpr auto velkEnumTable(ConnectConnectorErrorStatus) {
  return makeEnumTable<ConnectConnectorErrorStatus>("ConnectConnectorErrorStatus",
                                                    {{ConnectConnectorErrorStatus::error, "error"}});
}

enum class DisconnectConnectorErrorStatus { error };
constexpr auto velkEnumTable(DisconnectConnectorErrorStatus) {
  return makeEnumTable<DisconnectConnectorErrorStatus>("DisconnectConnectorErrorStatus",
                                                       {{DisconnectConnectorErrorStatus::error, "error"}});
}

enum class DisconnectConnectorConnectionStatus { notConnected };
constexpr auto velkEnumTable(DisconnectConnectorConnectionStatus) {
  return makeEnumTable<DisconnectConnectorConnectionStatus>(
      "DisconnectConnectorConnectionStatus", {{DisconnectConnectorConnectionStatus::notConnected, "not_connected"}});
}

struct ConnectConnectorResponse {
  std::string slug;
  std::string url;
  bool operator==(const ConnectConnectorResponse&) const = default;
};
VELK_CODABLE(ConnectConnectorResponse);

struct DisconnectConnectorResponse {
  std::string slug;
  DisconnectConnectorConnectionStatus connectionStatus = DisconnectConnectorConnectionStatus::notConnected;
  bool operator==(const DisconnectConnectorResponse&) const = default;
};
VELK_CODABLE(DisconnectConnectorResponse);

// The error answer of either endpoint, over the endpoint's one-value status.
template <class Status>
struct ConnectorEndpointErrorResponse {
  Status status{};
  std::string message;
  bool operator==(const ConnectorEndpointErrorResponse&) const = default;
};

template <class Status>
auto velkFieldsOf(std::type_identity<ConnectorEndpointErrorResponse<Status>>) {
  using R = ConnectorEndpointErrorResponse<Status>;
  using namespace keys;
  return std::make_tuple(required("status", &R::status), required("message", &R::message));
}

using ConnectConnectorErrorResponse = ConnectorEndpointErrorResponse<ConnectConnectorErrorStatus>;
using DisconnectConnectorErrorResponse = ConnectorEndpointErrorResponse<DisconnectConnectorErrorStatus>;

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ConnectorToolMode);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ConnectConnectorErrorStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::DisconnectConnectorErrorStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::DisconnectConnectorConnectionStatus);
