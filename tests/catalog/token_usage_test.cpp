/*
 * Checks the JSON forms of token usage records, of the summary sync with its optional lists, and
 * of the read-only syncs whose write lists carry no content. Most tests decode a literal text,
 * encode the result and compare it with the expected text, which fixes member order, number format
 * and the treatment of absent values together. The failure tables pin the error kind and the exact
 * path, and so also which fault is reported when a text has several. The tests keep no state
 * between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/catalog/token_usage.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// These pairs must stay separate types, so that a value of one cannot be passed as the other by
// way of a mere alias.
static_assert(!std::is_same_v<TokenUsageSyncLocalId, ClientLocalId>);
static_assert(!std::is_same_v<UserOrganizationTokenUsageSummaryTableChanges, UserOrganizationTokenUsageTableChanges>);

TEST(TokenUsageRecord, CountsAreIntegersAndAmountsDoubles) {
  // A negative count round-trips, so the decoder applies no lower bound to token counts.
  expectRoundTrip<TokenUsageRecordRequest>(R"({"run_id":"r","model_id":"m","input_tokens":0,"output_tokens":-5})");
  // The amounts agree with each other: 1000 tokens at 3 per million cost 0.003, 500 at 15.5 cost
  // 0.00775, and together they make 0.01075.
  const char* response =
      R"({"run_id":"r","model_id":"m","input_tokens":1000,"output_tokens":500,)"
      R"("input_price_usd_per_million_tokens":3,"output_price_usd_per_million_tokens":15.5,"input_cost_usd":0.003,)"
      R"("output_cost_usd":0.00775,"total_cost_usd":0.01075})";
  const auto decoded = decode<TokenUsageRecordResponse>(response);
  EXPECT_EQ(decoded.inputPriceUsdPerMillionTokens, 3.0);
  // A whole amount gains a decimal point when written, 3 becoming 3.0, so this response cannot be
  // tested as a plain round trip.
  EXPECT_NE(encode(decoded).find(R"("input_price_usd_per_million_tokens":3.0)"), std::string::npos);
  auto other = decoded;
  other.totalCostUsd = 0.02;
  EXPECT_NE(other, decoded);
  // An unknown member is skipped and does not fail the record.
  EXPECT_EQ(decode<TokenUsageRecordRequest>(R"({"run_id":"r","model_id":"m","input_tokens":1,"output_tokens":2,)"
                                            R"("extra":true})"),
            (TokenUsageRecordRequest{.runId = "r", .modelId = "m", .inputTokens = 1, .outputTokens = 2}));

  // Ends in a comma, so each case below must append at least one more member and the closing
  // brace.
  const std::string head = R"({"run_id":"r","model_id":"m","input_tokens":1,"output_tokens":1,)"
                           R"("input_price_usd_per_million_tokens":1,"output_price_usd_per_million_tokens":1,)";
  // A number with a fraction has the right JSON type but no integer value, hence dataCorrupted,
  // while a quoted number has the wrong type, hence typeMismatch.
  expectFailures({
      {"no total cost",
       testing::decoding<TokenUsageRecordResponse>(head + R"("input_cost_usd":1,"output_cost_usd":1})"),
       Kind::keyNotFound, "total_cost_usd"},
      {"a null input cost",
       testing::decoding<TokenUsageRecordResponse>(head + R"("input_cost_usd":null,"output_cost_usd":1,)"
                                                          R"("total_cost_usd":1})"),
       Kind::valueNotFound, "input_cost_usd"},
      {"a fractional count",
       testing::decoding<TokenUsageRecordRequest>(R"({"run_id":"r","model_id":"m","input_tokens":1.5,)"
                                                  R"("output_tokens":1})"),
       Kind::dataCorrupted, "input_tokens"},
      {"a count as text",
       testing::decoding<TokenUsageRecordRequest>(R"({"run_id":"r","model_id":"m","input_tokens":"1",)"
                                                  R"("output_tokens":1})"),
       Kind::typeMismatch, "input_tokens"},
  });
}

// The caller's userMember must bring its own trailing comma or be empty, or the text is not valid
// JSON. Whole costs are spelled 1.0 rather than 1 because that is how the encoder writes them,
// which lets the same text serve as expected output.
std::string summaryRow(const std::string& userMember) {
  return R"({"id":"s1",)" + userMember +
         R"("organization_id":"o","model_id":"m","input_tokens":10,"output_tokens":20,"input_cost_usd":1.0,)"
         R"("output_cost_usd":2.0,"total_cost_usd":3.0,"created_at":"c","updated_at":"u"})";
}

// Missing and null both decode to an empty userId, and both are written as null. The member is
// therefore present in each encoded row, unlike the optional lists of the sync request, which are
// left out when absent.
TEST(TokenUsageSummarySync, RowWritesAnAbsentUserAsNull) {
  const auto fromNull = decode<TokenModelConsumptionSummary>(summaryRow(R"("user_id":null,)"));
  const auto fromMissing = decode<TokenModelConsumptionSummary>(summaryRow(""));
  EXPECT_FALSE(fromMissing.userId);
  EXPECT_EQ(fromNull, fromMissing);
  EXPECT_EQ(encode(fromMissing), summaryRow(R"("user_id":null,)"));
  expectRoundTrip<TokenModelConsumptionSummary>(summaryRow(R"("user_id":"u1",)"));
  EXPECT_NE(decode<TokenModelConsumptionSummary>(summaryRow(R"("user_id":"u1",)")), fromMissing);
  // A key that differs from "user_id" in letter case is no user id.
  EXPECT_FALSE(decode<TokenModelConsumptionSummary>(summaryRow(R"("User_Id":"u1",)")).userId);
}

// The three lists of a request table are optionals around vectors. An empty optional drops its key
// from the output, and a present but empty vector is written as [], so the difference survives a
// round trip.
TEST(TokenUsageSummarySync, AbsentAndEmptyListsDiffer) {
  // Value initialisation leaves the lists absent, yet the table object itself is still written, as
  // {}.
  const TokenUsageSummarySyncRequest absent{};
  const TokenUsageSummarySyncRequest empty{
      .tables = {.tokenModelConsumptionSummary = {.localIds = std::vector<TokenUsageSyncLocalId>{},
                                                  .upserted = std::vector<TokenModelConsumptionSummary>{},
                                                  .deleted = std::vector<TokenUsageSyncDeletedRow>{}}}};
  EXPECT_EQ(encode(absent), R"({"tables":{"user_organization_token_model_consumption_summary":{}}})");
  EXPECT_EQ(encode(empty), R"({"tables":{"user_organization_token_model_consumption_summary":)"
                           R"({"local_ids":[],"upserted":[],"deleted":[]}}})");
  EXPECT_NE(absent, empty);
  EXPECT_EQ(decode<TokenUsageSummarySyncRequest>(encode(empty)), empty);
  // A null list reads as absent, and an empty one as present. The keys come here in another order
  // than the encoder uses, which decoding accepts.
  const auto nullDeleted = decode<TokenModelConsumptionSummaryTableState>(R"({"deleted":null,"local_ids":[]})");
  EXPECT_FALSE(nullDeleted.deleted);
  EXPECT_TRUE(nullDeleted.localIds);

  const TokenUsageSyncLocalId a{.id = "a", .updatedAt = "t"};
  const TokenUsageSyncLocalId b{.id = "b", .updatedAt = "t"};
  // Lists compare element by element, so the same two ids in another order make a different state.
  EXPECT_NE((TokenModelConsumptionSummaryTableState{.localIds = std::vector{a, b}, .upserted = {}, .deleted = {}}),
            (TokenModelConsumptionSummaryTableState{.localIds = std::vector{b, a}, .upserted = {}, .deleted = {}}));

  // Extra keys are ignored and not written back.
  const auto answer = decode<TokenUsageSummarySyncResponse>(
      R"({"has_more":true,"tables":{"other":{},"user_organization_token_model_consumption_summary":)"
      R"({"upserted":[],"deleted":[{"id":"x","deleted_at":"t"}]}}})");
  EXPECT_EQ(encode(answer), R"({"tables":{"user_organization_token_model_consumption_summary":)"
                            R"({"upserted":[],"deleted":[{"id":"x","deleted_at":"t"}]}}})");
}

// Requests and answers differ in strictness: an answer must carry both its lists, while a request
// may leave out a list but not the table object that holds them.
TEST(TokenUsageSummarySync, Failures) {
  // Opens two objects that each case has to close, which is why the texts below end in three
  // braces: one for the table state and two for this prefix.
  const std::string table = R"({"tables":{"user_organization_token_model_consumption_summary":)";
  // Decoding stops at the first fault in key order. The out-of-range row also lacks its costs and
  // times, but input_tokens is read before them and is what gets reported. Its value,
  // 9223372036854775808, is one more than a signed 64-bit integer can hold.
  expectFailures({
      {"an answer without deletions", testing::decoding<TokenUsageSummarySyncResponse>(table + R"({"upserted":[]}}})"),
       Kind::keyNotFound, "tables.user_organization_token_model_consumption_summary.deleted"},
      {"an answer with null deletions",
       testing::decoding<TokenUsageSummarySyncResponse>(table + R"({"upserted":[],"deleted":null}}})"),
       Kind::valueNotFound, "tables.user_organization_token_model_consumption_summary.deleted"},
      {"a row without its total",
       testing::decoding<TokenUsageSummarySyncResponse>(
           table + R"({"upserted":[{"id":"s","organization_id":"o","model_id":"m","input_tokens":1,)"
                   R"("output_tokens":1,"input_cost_usd":1,"output_cost_usd":1,"created_at":"c","updated_at":"u"}],)"
                   R"("deleted":[]}}})"),
       Kind::keyNotFound, "tables.user_organization_token_model_consumption_summary.upserted[0].total_cost_usd"},
      {"a count out of range",
       testing::decoding<TokenModelConsumptionSummary>(
           R"({"id":"s","organization_id":"o","model_id":"m","input_tokens":9223372036854775808})"),
       Kind::dataCorrupted, "input_tokens"},
      {"a request without its table", testing::decoding<TokenUsageSummarySyncRequest>(R"({"tables":{}})"),
       Kind::keyNotFound, "tables.user_organization_token_model_consumption_summary"},
      {"a request without tables", testing::decoding<TokenUsageSummarySyncRequest>("{}"), Kind::keyNotFound, "tables"},
      {"a client deletion without its time",
       testing::decoding<TokenUsageSummarySyncRequest>(table + R"({"deleted":[{"id":"x"}]}}})"), Kind::keyNotFound,
       "tables.user_organization_token_model_consumption_summary.deleted[0].deleted_at"},
      {"a local id without its time",
       testing::decoding<TokenUsageSummarySyncRequest>(table + R"({"local_ids":[{"id":"x"}]}}})"), Kind::keyNotFound,
       "tables.user_organization_token_model_consumption_summary.local_ids[0].updated_at"},
  });
}

// make takes only the local ids. Both write lists come out empty and are still written as [],
// since this table requires the two keys when decoding.
TEST(TokenUsageReadOnlySync, BuiltStatesHaveEmptyWriteLists) {
  const auto state = TokenUsageReadOnlySyncTable::make({});
  EXPECT_EQ(encode(state), R"({"local_ids":[],"upserted":[],"deleted":[]})");
  // org_data is written even when false, so a request states its scope explicitly.
  const TokenUsageSyncRequest request{.orgData = false, .tables = {.userOrganizationTokenUsageSummary = state}};
  EXPECT_EQ(encode(request), R"({"org_data":false,"tables":{"user_organization_token_usage_summary":)"
                             R"({"local_ids":[],"upserted":[],"deleted":[]}}})");
  // The inner braces build one local id, giving a list of a single element for make.
  const TokenUsageDetailSyncRequest detail{
      .orgData = true,
      .tables = {.userOrganizationTokenUsage = TokenUsageReadOnlySyncTable::make({{.id = "r", .updatedAt = "t"}})}};
  expectRoundTrip<TokenUsageDetailSyncRequest>(encode(detail));
  EXPECT_NE(encode(detail).find(R"("user_organization_token_usage":{"local_ids":[{"id":"r","updated_at":"t"}])"),
            std::string::npos);
}

// The elements of the write lists are accepted whatever their JSON type and their content is
// dropped. Only the number of elements remains, and each is written back as an empty object.
TEST(TokenUsageReadOnlySync, DecodedWriteListsKeepOnlyTheirLength) {
  const auto decoded =
      decode<TokenUsageReadOnlySyncTable>(R"({"local_ids":[],"upserted":[{"a":1},7],"deleted":[null]})");
  EXPECT_EQ(decoded.upserted.size(), 2u);
  EXPECT_EQ(encode(decoded), R"({"local_ids":[],"upserted":[{},{}],"deleted":[{}]})");
  // Equality sees just the lengths: two upserts and one deletion match here although the elements
  // differ, while one upsert and one deletion in the next check do not.
  EXPECT_EQ(decoded, decode<TokenUsageReadOnlySyncTable>(R"({"local_ids":[],"upserted":[{},"x"],"deleted":[[]]})"));
  EXPECT_NE(decoded, decode<TokenUsageReadOnlySyncTable>(R"({"local_ids":[],"upserted":[{}],"deleted":[{}]})"));
  // The lists themselves are still checked: both keys must exist and hold arrays. This form names
  // the decoded type once, so an entry is the JSON text, the kind and the path.
  expectFailures<TokenUsageReadOnlySyncTable>({
      {R"({"local_ids":[],"deleted":[]})", Kind::keyNotFound, "upserted"},
      {R"({"local_ids":[],"upserted":[]})", Kind::keyNotFound, "deleted"},
      {R"({"local_ids":[],"upserted":{},"deleted":[]})", Kind::typeMismatch, "upserted"},
  });
}

TEST(TokenUsageReadOnlySync, RowsAndAnswers) {
  const std::string summary =
      R"({"id":"r","user_id":null,"organization_id":"o","used":3.0,"currency":"USD","created_at":"c",)"
      R"("updated_at":"u"})";
  // The input differs from the expected text in two ways, a missing user_id and a whole number in
  // used. The encoder settles both, writing null and 3.0.
  EXPECT_EQ(encode(decode<UserOrganizationTokenUsageSummary>(
                R"({"id":"r","organization_id":"o","used":3,"currency":"USD","created_at":"c","updated_at":"u"})")),
            summary);
  expectRoundTrip<TokenUsageSyncResponse>(R"({"tables":{"user_organization_token_usage_summary":{"upserted":[)" +
                                          summary + R"(],"deleted":[{"id":"x","deleted_at":"t"}]}}})");
  const std::string usage =
      R"({"id":"r","user_id":"u1","organization_id":"o","model_id":"m","input_tokens":5,"output_tokens":6,)"
      R"("used":0.25,"currency":"EUR","created_at":"c","updated_at":"u"})";
  expectRoundTrip<TokenUsageDetailSyncResponse>(R"({"tables":{"user_organization_token_usage":{"upserted":[)" + usage +
                                                R"(],"deleted":[]}}})");
  // The detail row treats a null user the same way as the summary row does.
  EXPECT_FALSE(decode<UserOrganizationTokenUsage>(
                   R"({"id":"r","user_id":null,"organization_id":"o","model_id":"m","input_tokens":5,)"
                   R"("output_tokens":6,"used":1,"currency":"EUR","created_at":"c","updated_at":"u"})")
                   .userId);
  // An answer may carry has_more, which these types do not know and therefore ignore.
  EXPECT_NO_THROW(decode<TokenUsageSyncResponse>(
      R"({"has_more":true,"tables":{"user_organization_token_usage_summary":{"upserted":[],"deleted":[]}}})"));

  // A number does not stand in for a boolean, so org_data 1 is refused instead of read as true.
  // Several of these texts also lack later members, but the earlier fault in key order is the one
  // reported. The summary and detail answers look for different table keys, so one cannot be
  // decoded as the other.
  expectFailures({
      {"org_data as a number", testing::decoding<TokenUsageSyncRequest>(R"({"org_data":1,"tables":{}})"),
       Kind::typeMismatch, "org_data"},
      {"a request without org_data", testing::decoding<TokenUsageDetailSyncRequest>(R"({"tables":{}})"),
       Kind::keyNotFound, "org_data"},
      {"the detail table under the summary key",
       testing::decoding<TokenUsageDetailSyncResponse>(
           R"({"tables":{"user_organization_token_usage_summary":{"upserted":[],"deleted":[]}}})"),
       Kind::keyNotFound, "tables.user_organization_token_usage"},
      {"an answer without its upserts",
       testing::decoding<TokenUsageSyncResponse>(R"({"tables":{"user_organization_token_usage_summary":)"
                                                 R"({"deleted":[]}}})"),
       Kind::keyNotFound, "tables.user_organization_token_usage_summary.upserted"},
      {"used as text",
       testing::decoding<UserOrganizationTokenUsageSummary>(R"({"id":"r","organization_id":"o","used":"3"})"),
       Kind::typeMismatch, "used"},
      {"a fractional token count",
       testing::decoding<UserOrganizationTokenUsage>(
           R"({"id":"r","organization_id":"o","model_id":"m","input_tokens":0.5})"),
       Kind::dataCorrupted, "input_tokens"},
  });
}

}  // namespace
}  // namespace velk
