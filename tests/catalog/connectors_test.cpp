/*
 * Checks the JSON form of the connector catalog, a user's installations, the per-tool modes and
 * the connect and disconnect answers. Shared sample bodies are spliced into larger requests and
 * answers, or altered in one place to produce a single fault. Two rules recur: the write lists of
 * a read-only table carry nothing but a count, and absent optionals are left out of the output.
 * The static assertions keep types with the same shape apart, so that one exchange's table can't
 * be passed to the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/catalog/connectors.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// The tool exchange's twins are types of their own; its write element and
// deleted marker are the connectors sync's own.
static_assert(!std::is_same_v<ConnectorsSyncLocalId, ConnectorToolsSyncLocalId>);
static_assert(!std::is_same_v<ConnectorsReadOnlySyncTable, ConnectorToolsReadOnlySyncTable>);
// The decltype names the member's type without needing an object, and value_type then gives the
// element type of the list.
static_assert(std::is_same_v<decltype(ConnectorToolModeSyncTable::deleted)::value_type, ConnectorsEmptyWrite>);
static_assert(std::is_same_v<decltype(ConnectorToolModeChanges::deleted)::value_type, ConnectorDeleted>);

// Used for tables of different types, since with no entries they all have the same text. It is a
// plain pointer, so one side of each concatenation below has to be a std::string.
constexpr const char* kEmptyTable = R"({"local_ids":[],"upserted":[],"deleted":[]})";

// Base text for the failure cases, which find and replace exact fragments of it, such as
// "usage_rank":3. Rewording it means updating those fragments. It has two categories so that the
// order can be swapped and the second one broken. The optional logo, app and guide keys are
// missing on purpose.
const std::string kCatalogConnector =
    R"({"id":"c1","slug":"gmail","name":"Gmail","description":"Mail","no_auth":false,"usage_rank":3,)"
    R"("categories":[{"id":"k1","name":"Mail"},{"id":"k2","name":"Google"}],"related_slugs":["calendar"],)"
    R"("created_at":"c","updated_at":"u"})";
// Has no revoked_at, and has to end with its closing brace because a test cuts off the last
// character to append a key.
const std::string kInstallation =
    R"({"id":"i1","user_id":"u","organization_id":"o","composio_connector_id":"c1","installed_at":"t",)"
    R"("created_at":"c","updated_at":"u"})";

TEST(ConnectorsSync, RequestAndAnswerRoundTrip) {
  // An unset query is left out of the encoded request altogether, not written as null.
  const ConnectorsSyncRequest empty{.query = std::nullopt,
                                    .tables = {.composioConnectors = ConnectorsReadOnlySyncTable::make({}),
                                               .userOrganizationConnectors = ConnectorsReadOnlySyncTable::make({})}};
  EXPECT_EQ(encode(empty), std::string(R"({"tables":{"composio_connectors":)") + kEmptyTable +
                               R"(,"user_organization_connectors":)" + kEmptyTable + "}}");
  // A null query reads as an absent one, so this body equals the value built above although its
  // text differs.
  EXPECT_EQ(
      decode<ConnectorsSyncRequest>(R"({"query":null,"tables":{"composio_connectors":)" + std::string(kEmptyTable) +
                                    R"(,"user_organization_connectors":)" + kEmptyTable + "}}"),
      empty);
  expectRoundTrip<ConnectorsSyncRequest>(
      R"({"query":"mail","tables":{"composio_connectors":{"local_ids":[{"id":"c1","updated_at":"t"}],)"
      R"("upserted":[],"deleted":[]},"user_organization_connectors":)" +
      std::string(kEmptyTable) + "}}");

  expectRoundTrip<ComposioConnector>(kCatalogConnector);
  // Sets the four optional keys that the shared sample omits, and shows that a negative usage rank
  // is accepted.
  expectRoundTrip<ComposioConnector>(
      R"({"id":"c1","slug":"s","name":"n","description":"d","logo_url":"l","logo_file_id":"f","app_url":"a",)"
      R"("no_auth":true,"auth_guide_url":"g","usage_rank":-1,"categories":[],"related_slugs":[],"created_at":"c",)"
      R"("updated_at":"u"})");
  // Drops the closing brace, then appends a null revoked_at and a new brace. The null must read as
  // not revoked.
  EXPECT_FALSE(
      decode<UserOrganizationConnector>(kInstallation.substr(0, kInstallation.size() - 1) + R"(,"revoked_at":null})")
          .revokedAt);
  expectRoundTrip<UserOrganizationConnector>(kInstallation);
  expectRoundTrip<ConnectorsSyncResponse>(
      R"({"has_more":true,"tables":{"composio_connectors":{"upserted":[)" + kCatalogConnector +
      R"(],"deleted":[{"id":"c0","deleted_at":"t"}]},"user_organization_connectors":{"upserted":[)" + kInstallation +
      R"(],"deleted":[]}}})");

  // Category order counts.
  auto reordered = decode<ComposioConnector>(kCatalogConnector);
  // Mail and Google trade places while both entries stay unchanged, so only their positions can
  // make the two connectors differ.
  std::swap(reordered.categories[0], reordered.categories[1]);
  EXPECT_NE(reordered, decode<ComposioConnector>(kCatalogConnector));
}

TEST(ConnectorsSync, WriteListsKeepOnlyTheirLength) {
  // The elements may be any JSON value: an object with keys, a number and a null are all accepted
  // here, and their contents are dropped.
  const auto table =
      decode<ConnectorsReadOnlySyncTable>(R"({"local_ids":[],"upserted":[{},{"a":1},3],"deleted":[null]})");
  EXPECT_EQ(table.upserted.size(), 3u);
  // Three upserts and one deletion come back as the same number of empty objects, whatever was
  // read.
  EXPECT_EQ(encode(table), R"({"local_ids":[],"upserted":[{},{},{}],"deleted":[{}]})");
  // Equality rests on the counts alone. The elements of this body are different, but it also has
  // three upserts and one deletion, so the tables are equal. The empty table on the next line has
  // other counts and differs.
  EXPECT_EQ(table, decode<ConnectorsReadOnlySyncTable>(R"({"local_ids":[],"upserted":["x",[],{}],"deleted":[1]})"));
  EXPECT_NE(table, decode<ConnectorsReadOnlySyncTable>(kEmptyTable));
}

TEST(ConnectorsSync, Failures) {
  // Replaces the first occurrence of a fragment in a copy of the sample. The fragment has to be
  // there: otherwise find returns npos and replace throws std::out_of_range before anything is
  // decoded.
  auto connector = [](const std::string& replace, const std::string& with) {
    std::string text = kCatalogConnector;
    return text.replace(text.find(replace), replace.size(), with);
  };
  // A rank of 3.5 is a number that doesn't fit, so it gives dataCorrupted, while the text "3" has
  // the wrong JSON type and gives typeMismatch. The answer without has_more also has an empty
  // tables object, so has_more must be looked up before the tables are read. In the last case row
  // 0 is the untouched sample and the fault sits in row 1.
  expectFailures({
      {"a table without upserts", testing::decoding<ConnectorsReadOnlySyncTable>(R"({"local_ids":[],"deleted":[]})"),
       Kind::keyNotFound, "upserted"},
      {"a table without deletions", testing::decoding<ConnectorsReadOnlySyncTable>(R"({"local_ids":[],"upserted":[]})"),
       Kind::keyNotFound, "deleted"},
      {"a connector without no_auth", testing::decoding<ComposioConnector>(connector(R"("no_auth":false,)", "")),
       Kind::keyNotFound, "no_auth"},
      {"a fractional usage rank",
       testing::decoding<ComposioConnector>(connector(R"("usage_rank":3)", R"("usage_rank":3.5)")), Kind::dataCorrupted,
       "usage_rank"},
      {"no related slugs", testing::decoding<ComposioConnector>(connector(R"("related_slugs":["calendar"],)", "")),
       Kind::keyNotFound, "related_slugs"},
      {"a category without a name",
       testing::decoding<ComposioConnector>(connector(R"({"id":"k2","name":"Google"})", R"({"id":"k2"})")),
       Kind::keyNotFound, "categories[1].name"},
      {"a logo url that is a number",
       testing::decoding<ComposioConnector>(connector(R"("no_auth")", R"("logo_url":1,"no_auth")")), Kind::typeMismatch,
       "logo_url"},
      {"an installation without its install time",
       testing::decoding<UserOrganizationConnector>(
           R"({"id":"i1","user_id":"u","organization_id":"o","composio_connector_id":"c1"})"),
       Kind::keyNotFound, "installed_at"},
      {"an answer without has_more", testing::decoding<ConnectorsSyncResponse>(R"({"tables":{}})"), Kind::keyNotFound,
       "has_more"},
      {"one bad row fails the answer",
       testing::decoding<ConnectorsSyncResponse>(
           R"({"has_more":false,"tables":{"composio_connectors":{"upserted":[)" + kCatalogConnector + "," +
           connector(R"("usage_rank":3)", R"("usage_rank":"3")") +
           R"(],"deleted":[]},"user_organization_connectors":{"upserted":[],"deleted":[]}}})"),
       Kind::typeMismatch, "tables.composio_connectors.upserted[1].usage_rank"},
  });
}

TEST(ConnectorToolModes, ModesAndTheManageExchange) {
  using M = ConnectorToolMode;
  // Only the first element names std::pair. The others are bare braces and take the type deduced
  // from it.
  for (auto [mode, text] : {std::pair{M::ask, "ask"}, {M::alwaysAllow, "always_allow"}, {M::block, "block"}}) {
    EXPECT_EQ(rawValue(mode), text);
    // The quotes are added because decode expects a JSON string, not the bare word.
    EXPECT_EQ(decode<M>("\"" + std::string(text) + "\""), mode);
    // The hash of a mode has to equal the hash of its raw text, so it can't be replaced by one
    // taken from the enum's number.
    EXPECT_EQ(std::hash<M>{}(mode), std::hash<std::string_view>{}(text));
  }
  // Raw texts must match exactly: other capitals, a shortened word, a trailing space and null are
  // all refused.
  for (const char* bad : {R"("Always_Allow")", R"("always")", R"("always_allow ")", "null"}) {
    EXPECT_THROW(decode<M>(bad), DecodingError) << bad;
  }

  const ManageConnectorToolsRequest empty{
      .tables = {.composioConnectorTools = ConnectorToolsReadOnlySyncTable::make({}),
                 .userOrganizationConnectorTools = ConnectorToolModeSyncTable::make({})}};
  EXPECT_EQ(encode(empty), std::string(R"({"tables":{"composio_connector_tools":)") + kEmptyTable +
                               R"(,"user_organization_connector_tools":)" + kEmptyTable + "}}");
  auto twoWrites = ConnectorToolsReadOnlySyncTable::make({});
  // Resizing adds two default writes. As they hold no data, each is encoded as an empty object.
  twoWrites.upserted.resize(2);
  EXPECT_EQ(encode(twoWrites), R"({"local_ids":[],"upserted":[{},{}],"deleted":[]})");

  // A mode is sent with just its id, tool id and mode. The row that comes back in the answer below
  // also has the user, the organization and both times.
  expectRoundTrip<ManageConnectorToolsRequest>(
      R"({"tables":{"composio_connector_tools":{"local_ids":[{"id":"t1","updated_at":"u"}],"upserted":[],)"
      R"("deleted":[]},"user_organization_connector_tools":{"local_ids":[],"upserted":[{"id":"m1",)"
      R"("connector_tool_id":"t1","mode":"always_allow"}],"deleted":[]}}})");
  // The tool's slug is empty here and must be accepted. A missing slug is an error, as the failure
  // table below shows.
  const std::string answer =
      R"({"tables":{"composio_connector_tools":{"upserted":[{"id":"t1","composio_connector_id":"c1","slug":"",)"
      R"("name":"Send","created_at":"c","updated_at":"u"}],"deleted":[]},"user_organization_connector_tools":)"
      R"({"upserted":[{"id":"m1","user_id":"u","organization_id":"o","connector_tool_id":"t1","mode":"block",)"
      R"("created_at":"c","updated_at":"u"}],"deleted":[{"id":"m0","deleted_at":"t"}]}}})";
  expectRoundTrip<ManageConnectorToolsResponse>(answer);
  // Cuts the opening brace off the answer and puts a new one with has_more in front. This answer
  // type ignores that key, so encoding gives back the text without it.
  EXPECT_EQ(encode(decode<ManageConnectorToolsResponse>(R"({"has_more":true,)" + answer.substr(1))), answer);

  expectFailures({
      {"modes without deletions",
       testing::decoding<ManageConnectorToolsResponse>(
           R"({"tables":{"composio_connector_tools":{"upserted":[],"deleted":[]},)"
           R"("user_organization_connector_tools":{"upserted":[]}}})"),
       Kind::keyNotFound, "tables.user_organization_connector_tools.deleted"},
      {"a null mode", testing::decoding<ConnectorToolModeUpsert>(R"({"id":"m","connector_tool_id":"t","mode":null})"),
       Kind::valueNotFound, "mode"},
      {"a tool without a slug",
       testing::decoding<ComposioConnectorTool>(R"({"id":"t","composio_connector_id":"c","name":"n"})"),
       Kind::keyNotFound, "slug"},
  });
}

TEST(ConnectEndpoints, SuccessAndErrorAnswers) {
  // The url is kept as plain text and not checked for being a URL.
  expectRoundTrip<ConnectConnectorResponse>(R"({"slug":"x","url":"not a url"})");
  expectRoundTrip<DisconnectConnectorResponse>(R"({"slug":"x","connection_status":"not_connected"})");
  // Only the slug is given, so the status has to come from the member's default. The error
  // answer's status below works the same way.
  EXPECT_EQ(encode(DisconnectConnectorResponse{.slug = "x"}), R"({"slug":"x","connection_status":"not_connected"})");
  // Both error types accept the same bodies, including an empty message, though they are separate
  // types.
  for (const char* body : {R"({"status":"error","message":"m"})", R"({"status":"error","message":""})"}) {
    expectRoundTrip<ConnectConnectorErrorResponse>(body);
    expectRoundTrip<DisconnectConnectorErrorResponse>(body);
  }
  EXPECT_EQ(encode(ConnectConnectorErrorResponse{.message = "m"}), R"({"status":"error","message":"m"})");
  EXPECT_NE(ConnectConnectorErrorResponse{.message = "a"}, ConnectConnectorErrorResponse{.message = "b"});
  static_assert(!std::is_same_v<ConnectConnectorErrorResponse, DisconnectConnectorErrorResponse>);
  EXPECT_EQ(fromRawValue<DisconnectConnectorConnectionStatus>("not_connected"),
            DisconnectConnectorConnectionStatus::notConnected);
  EXPECT_EQ(fromRawValue<ConnectConnectorErrorStatus>("failed"), std::nullopt);

  // The last two cases decode one kind of answer as the other. An error body has no slug and a
  // success body has no status, so each fails on a missing key instead of yielding a half-filled
  // value.
  expectFailures({
      {"no url", testing::decoding<ConnectConnectorResponse>(R"({"slug":"x"})"), Kind::keyNotFound, "url"},
      {"still connected",
       testing::decoding<DisconnectConnectorResponse>(R"({"slug":"x","connection_status":"connected"})"),
       Kind::dataCorrupted, "connection_status"},
      {"a failed status", testing::decoding<ConnectConnectorErrorResponse>(R"({"status":"failed","message":"m"})"),
       Kind::dataCorrupted, "status"},
      {"a status in capitals",
       testing::decoding<DisconnectConnectorErrorResponse>(R"({"status":"ERROR","message":"m"})"), Kind::dataCorrupted,
       "status"},
      {"an error body as success", testing::decoding<ConnectConnectorResponse>(R"({"status":"error","message":"m"})"),
       Kind::keyNotFound, "slug"},
      {"a success body as error",
       testing::decoding<DisconnectConnectorErrorResponse>(R"({"slug":"x","connection_status":"not_connected"})"),
       Kind::keyNotFound, "status"},
  });
}

}  // namespace
}  // namespace velk
