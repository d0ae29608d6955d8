#pragma once

// Token usage: the record exchange that reports one run's consumption, the
// summary sync of per-model consumption (the client may push rows), and the
// two read-only syncs of the organisation's usage summary and per-model
// usage. None of the sync answers carries "has_more". Every record has
// equality; the library computes and checks no count, price or cost.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/catalog/catalog_tables.hpp>
#include <velk/core/record.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

// --- record exchange -------------------------------------------------------

struct TokenUsageRecordRequest {
  std::string runId;
  std::string modelId;
  std::int64_t inputTokens = 0;
  std::int64_t outputTokens = 0;
  bool operator==(const TokenUsageRecordRequest&) const = default;
};
VELK_CODABLE(TokenUsageRecordRequest);

// The request's four values with the model's prices (US dollars per million
// tokens) and the run's costs (US dollars).
struct TokenUsageRecordResponse {
  std::string runId;
  std::string modelId;
  std::int64_t inputTokens = 0;
  std::int64_t outputTokens = 0;
  double inputPriceUsdPerMillionTokens = 0;
  double outputPriceUsdPerMillionTokens = 0;
  double inputCostUsd = 0;
  double outputCostUsd = 0;
  double totalCostUsd = 0;
  bool operator==(const TokenUsageRecordResponse&) const = default;
};
VELK_CODABLE(TokenUsageRecordResponse);

// --- ids and deletions of the token usage syncs ----------------------------

namespace detail {
struct TokenUsageSyncLocalIdTag;
struct TokenUsageSyncDeletedRowTag;
struct TokenUsageEmptyWriteTag;
}  // namespace detail

// A row the client holds ("id", "updated_at").
using TokenUsageSyncLocalId = LocalIdRecord<detail::TokenUsageSyncLocalIdTag>;

// A deleted row ("id", "deleted_at"), in both directions.
using TokenUsageSyncDeletedRow = DeletedRowRecord<detail::TokenUsageSyncDeletedRowTag>;

// --- summary sync: "user_organization_token_model_consumption_summary" -----

// One model's consumption for an organisation (and a user, where set). An
// absent user id is written as null.
struct TokenModelConsumptionSummary {
  std::string id;
  std::optional<std::string> userId;
  std::string organizationId;
  std::string modelId;
  std::int64_t inputTokens = 0;
  std::int64_t outputTokens = 0;
  double inputCostUsd = 0;
  double outputCostUsd = 0;
  double totalCostUsd = 0;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const TokenModelConsumptionSummary&) const = default;
};
VELK_CODABLE(TokenModelConsumptionSummary);

// The client's side of the table: each list may be left out (and is then
// not written); an empty list is written as [] and differs from an absent
// one.
using TokenModelConsumptionSummaryTableState =
    OptionalSyncTableState<TokenUsageSyncLocalId, TokenModelConsumptionSummary, TokenUsageSyncDeletedRow>;

struct TokenUsageSummarySyncTables {
  TokenModelConsumptionSummaryTableState tokenModelConsumptionSummary;
  bool operator==(const TokenUsageSummarySyncTables&) const = default;
};
VELK_CODABLE(TokenUsageSummarySyncTables);

using TokenUsageSummarySyncRequest = SyncTablesBody<TokenUsageSummarySyncTables>;

using TokenModelConsumptionSummaryTableChanges =
    SyncTableChanges<TokenModelConsumptionSummary, TokenUsageSyncDeletedRow>;

struct TokenUsageSummarySyncResponseTables {
  TokenModelConsumptionSummaryTableChanges tokenModelConsumptionSummary;
  bool operator==(const TokenUsageSummarySyncResponseTables&) const = default;
};
VELK_CODABLE(TokenUsageSummarySyncResponseTables);

using TokenUsageSummarySyncResponse = SyncTablesBody<TokenUsageSummarySyncResponseTables>;

// --- read-only syncs -------------------------------------------------------

// The placeholder element of a read-only table's write lists.
using TokenUsageEmptyWrite = EmptyWriteRecord<detail::TokenUsageEmptyWriteTag>;

// The client's side of a read-only table: built with `make` from the held
// rows, its write lists empty. A decoded state keeps as many placeholders as
// its lists held.
using TokenUsageReadOnlySyncTable = ReadOnlySyncTable<TokenUsageSyncLocalId, TokenUsageEmptyWrite>;

// The organisation's (and a user's) usage: the amount used in its currency.
// An absent user id is written as null.
struct UserOrganizationTokenUsageSummary {
  std::string id;
  std::optional<std::string> userId;
  std::string organizationId;
  double used = 0;
  std::string currency;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const UserOrganizationTokenUsageSummary&) const = default;
};
VELK_CODABLE(UserOrganizationTokenUsageSummary);

// One model's usage, with its token counts. An absent user id is written as
// null.
struct UserOrganizationTokenUsage {
  std::string id;
  std::optional<std::string> userId;
  std::string organizationId;
  std::string modelId;
  std::int64_t inputTokens = 0;
  std::int64_t outputTokens = 0;
  double used = 0;
  std::string currency;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const UserOrganizationTokenUsage&) const = default;
};
VELK_CODABLE(UserOrganizationTokenUsage);

using UserOrganizationTokenUsageSummaryTableChanges =
    SyncTableChanges<UserOrganizationTokenUsageSummary, TokenUsageSyncDeletedRow>;
using UserOrganizationTokenUsageTableChanges = SyncTableChanges<UserOrganizationTokenUsage, TokenUsageSyncDeletedRow>;

// The token usage sync: table "user_organization_token_usage_summary".
struct TokenUsageSyncTables {
  TokenUsageReadOnlySyncTable userOrganizationTokenUsageSummary;
  bool operator==(const TokenUsageSyncTables&) const = default;
};
VELK_CODABLE(TokenUsageSyncTables);

using TokenUsageSyncRequest = OrgDataSyncRequest<TokenUsageSyncTables>;

struct TokenUsageSyncResponseTables {
  UserOrganizationTokenUsageSummaryTableChanges userOrganizationTokenUsageSummary;
  bool operator==(const TokenUsageSyncResponseTables&) const = default;
};
VELK_CODABLE(TokenUsageSyncResponseTables);

using TokenUsageSyncResponse = SyncTablesBody<TokenUsageSyncResponseTables>;

// The token usage detail sync: table "user_organization_token_usage".
struct TokenUsageDetailSyncTables {
  TokenUsageReadOnlySyncTable userOrganizationTokenUsage;
  bool operator==(const TokenUsageDetailSyncTables&) const = default;
};
VELK_CODABLE(TokenUsageDetailSyncTables);

using TokenUsageDetailSyncRequest = OrgDataSyncRequest<TokenUsageDetailSyncTables>;

struct TokenUsageDetailSyncResponseTables {
  UserOrganizationTokenUsageTableChanges userOrganizationTokenUsage;
  bool operator==(const TokenUsageDetailSyncResponseTables&) const = default;
};
VELK_CODABLE(TokenUsageDetailSyncResponseTables);

using TokenUsageDetailSyncResponse = SyncTablesBody<TokenUsageDetailSyncResponseTables>;

}  // namespace velk
