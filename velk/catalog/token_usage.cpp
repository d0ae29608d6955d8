/*
 * Binds the token usage structs to their JSON keys, so that one list per record serves both
 * reading and writing. The two records of the record exchange share a common run of fields built
 * by a template, and the answer appends its prices and costs to it. The sync rows and their table
 * wrappers are listed separately, with each table name held in one constant that the request and
 * response wrappers share. Nothing here computes or compares values: counts, prices and costs pass
 * through as given.
 */
#include <velk/catalog/token_usage.hpp>

namespace velk {

namespace {

// The run and its token counts, the first four keys of both records of the
// record exchange.
template <class R>
auto runFields() {
  using namespace keys;
  // The member pointers are taken from R, so any record passed here must have members with these
  // four names. A key renamed or moved here changes the request and the response together.
  return std::make_tuple(required("run_id", &R::runId), required("model_id", &R::modelId),
                         required("input_tokens", &R::inputTokens), required("output_tokens", &R::outputTokens));
}

const auto& recordResponseFields() {
  using R = TokenUsageRecordResponse;
  using namespace keys;
  // Joins the four shared fields and the five price and cost fields into one flat tuple of nine,
  // so the run's keys stay at the top level of the object instead of nesting. The tuple is built
  // on the first call, which the language makes thread-safe, and later calls return the same one
  // by reference.
  static const auto fields = std::tuple_cat(
      runFields<R>(),
      std::make_tuple(required("input_price_usd_per_million_tokens", &R::inputPriceUsdPerMillionTokens),
                      required("output_price_usd_per_million_tokens", &R::outputPriceUsdPerMillionTokens),
                      required("input_cost_usd", &R::inputCostUsd), required("output_cost_usd", &R::outputCostUsd),
                      required("total_cost_usd", &R::totalCostUsd)));
  return fields;
}

// Used by both sides of the summary sync, so the key a request is written under and the key its
// answer is read from cannot drift apart.
constexpr std::string_view kSummaryTable = "user_organization_token_model_consumption_summary";
// The next name is a prefix of this one, and the two belong to different syncs. Swapping them
// would still compile, because a key is plain text with no tie to its member's type, but each sync
// would then look for the other's table.
constexpr std::string_view kUsageSummaryTable = "user_organization_token_usage_summary";
constexpr std::string_view kUsageTable = "user_organization_token_usage";

}  // namespace

// The request takes the shared fields alone, while the response takes the extended list.
VELK_RECORD_WITH_FIELDS(TokenUsageRecordRequest, runFields<TokenUsageRecordRequest>())
VELK_RECORD_WITH_FIELDS(TokenUsageRecordResponse, recordResponseFields())

VELK_RECORD(TokenModelConsumptionSummary, required("id", &TokenModelConsumptionSummary::id),
            optionalOrNull("user_id", &TokenModelConsumptionSummary::userId),
            required("organization_id", &TokenModelConsumptionSummary::organizationId),
            required("model_id", &TokenModelConsumptionSummary::modelId),
            required("input_tokens", &TokenModelConsumptionSummary::inputTokens),
            required("output_tokens", &TokenModelConsumptionSummary::outputTokens),
            required("input_cost_usd", &TokenModelConsumptionSummary::inputCostUsd),
            required("output_cost_usd", &TokenModelConsumptionSummary::outputCostUsd),
            required("total_cost_usd", &TokenModelConsumptionSummary::totalCostUsd),
            required("created_at", &TokenModelConsumptionSummary::createdAt),
            required("updated_at", &TokenModelConsumptionSummary::updatedAt))

VELK_RECORD(TokenUsageSummarySyncTables,
            required(kSummaryTable, &TokenUsageSummarySyncTables::tokenModelConsumptionSummary))
VELK_RECORD(TokenUsageSummarySyncResponseTables,
            required(kSummaryTable, &TokenUsageSummarySyncResponseTables::tokenModelConsumptionSummary))

VELK_RECORD(UserOrganizationTokenUsageSummary, required("id", &UserOrganizationTokenUsageSummary::id),
            optionalOrNull("user_id", &UserOrganizationTokenUsageSummary::userId),
            required("organization_id", &UserOrganizationTokenUsageSummary::organizationId),
            required("used", &UserOrganizationTokenUsageSummary::used),
            required("currency", &UserOrganizationTokenUsageSummary::currency),
            required("created_at", &UserOrganizationTokenUsageSummary::createdAt),
            required("updated_at", &UserOrganizationTokenUsageSummary::updatedAt))

VELK_RECORD(UserOrganizationTokenUsage, required("id", &UserOrganizationTokenUsage::id),
            optionalOrNull("user_id", &UserOrganizationTokenUsage::userId),
            required("organization_id", &UserOrganizationTokenUsage::organizationId),
            required("model_id", &UserOrganizationTokenUsage::modelId),
            required("input_tokens", &UserOrganizationTokenUsage::inputTokens),
            required("output_tokens", &UserOrganizationTokenUsage::outputTokens),
            required("used", &UserOrganizationTokenUsage::used),
            required("currency", &UserOrganizationTokenUsage::currency),
            required("created_at", &UserOrganizationTokenUsage::createdAt),
            required("updated_at", &UserOrganizationTokenUsage::updatedAt))

VELK_RECORD(TokenUsageSyncTables,
            required(kUsageSummaryTable, &TokenUsageSyncTables::userOrganizationTokenUsageSummary))
VELK_RECORD(TokenUsageSyncResponseTables,
            required(kUsageSummaryTable, &TokenUsageSyncResponseTables::userOrganizationTokenUsageSummary))

VELK_RECORD(TokenUsageDetailSyncTables, required(kUsageTable, &TokenUsageDetailSyncTables::userOrganizationTokenUsage))
VELK_RECORD(TokenUsageDetailSyncResponseTables,
            required(kUsageTable, &TokenUsageDetailSyncResponseTables::userOrganizationTokenUsage))

}  // namespace velk
