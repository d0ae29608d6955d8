/*
 * Checks the JSON form of the client migration request and its responses in both directions.
 * Requests are built in code and encoded, to show which fields appear; responses are decoded,
 * compared with built values and encoded again. The last test lists malformed inputs with the
 * error kind and key path each must produce.
 */
#include <gtest/gtest.h>

#include <velk/envelope/migration.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::decoding;
using Kind = DecodingError::Kind;

TEST(ClientMigrationIngestRequest, WritesOnlyPresentFields) {
  // With no field set, the result is an empty object and not a row of nulls.
  EXPECT_EQ(encode(ClientMigrationIngestRequest{}), "{}");
  ClientMigrationIngestRequest onlyDevice;
  onlyDevice.deviceType = DeviceType::iPad;
  EXPECT_EQ(encode(onlyDevice), R"({"device_type":"iPad"})");

  // Null inside the free-form object is written; absent request fields are not.
  ClientMigrationIngestRequest withObject;
  withObject.appId = "app";
  // The map keeps its keys sorted, which fixes the order of "gone" and "list" in the expected
  // text.
  withObject.object = std::map<std::string, AnyCodableValue>{
      {"gone", AnyCodableValue::null()},
      {"list", AnyCodableValue::array({AnyCodableValue::int_(1), AnyCodableValue::string("s")})}};
  EXPECT_EQ(encode(withObject), R"({"app_id":"app","object":{"gone":null,"list":[1,"s"]}})");

  // Aggregate initialization goes by position, so reordering the struct's members would change
  // what these values mean. The empty map at the end is present, hence "object":{} in the output,
  // unlike an unset object.
  const ClientMigrationIngestRequest full{
      "a", "u", "o", "d", DeviceType::iPhone, "17.2", "3.1", std::map<std::string, AnyCodableValue>{}};
  EXPECT_EQ(
      encode(full),
      R"({"app_id":"a","user_id":"u","organization_id":"o","device_id":"d","device_type":"iPhone","os_version":"17.2","app_version":"3.1","object":{}})");
}

// Two requests are equal only if their free-form values hold the same case: integer 1 and double
// 1.0 differ although the numbers match.
TEST(ClientMigrationIngestRequest, EqualityComparesObjectValuesByCase) {
  auto withValue = [](AnyCodableValue v) {
    ClientMigrationIngestRequest r;
    r.object = std::map<std::string, AnyCodableValue>{{"n", std::move(v)}};
    return r;
  };
  EXPECT_NE(withValue(AnyCodableValue::int_(1)), withValue(AnyCodableValue::double_(1.0)));
  EXPECT_EQ(withValue(AnyCodableValue::int_(1)), withValue(AnyCodableValue::int_(1)));
  // An object holding one null member is still a present object, so it differs from a request
  // without any.
  EXPECT_NE(withValue(AnyCodableValue::null()), ClientMigrationIngestRequest{});
}

TEST(ClientMigrationResponses, DecodeAndEncode) {
  auto error =
      decode<ClientMigrationErrorResponse>(R"({"success":false,"error":{"code":"BAD_REQUEST","message":"m"}})");
  // The caller passes just the detail to make; the encoding below shows that success comes out as
  // false.
  EXPECT_EQ(error, ClientMigrationErrorResponse::make({ClientMigrationErrorCode::badRequest, "m"}));
  EXPECT_EQ(encode(ClientMigrationErrorResponse::make({ClientMigrationErrorCode::pubsubError, "x"})),
            R"({"success":false,"error":{"code":"PUBSUB_ERROR","message":"x"}})");
  // Read as sent, even where the library would write false.
  EXPECT_TRUE(decode<ClientMigrationErrorResponse>(R"({"success":true,"error":{"code":"INTERNAL_ERROR","message":""}})")
                  .success);

  auto ingest = decode<ClientMigrationIngestResponse>(R"({"success":true,"message":"ok"})");
  EXPECT_FALSE(ingest.migrationId);
  EXPECT_FALSE(ingest.duplicate);
  EXPECT_EQ(encode(ingest), R"({"success":true,"message":"ok"})");
  // A duplicate flag of false is a present value and is written; only an unset one is left out.
  EXPECT_EQ(encode(ClientMigrationIngestResponse{true, "ok", "mig-1", false}),
            R"({"success":true,"message":"ok","migration_id":"mig-1","duplicate":false})");
  // Explicit nulls for the optional keys read the same as missing keys, so this equals the earlier
  // response.
  EXPECT_EQ(
      decode<ClientMigrationIngestResponse>(R"({"success":true,"message":"ok","migration_id":null,"duplicate":null})"),
      ingest);

  EXPECT_EQ(decode<DeviceType>(R"("iPhone")"), DeviceType::iPhone);
  // Raw values match by exact case. This lookup answers an unknown spelling with nullopt, whereas
  // decoding one fails with dataCorrupted, as the failure table shows.
  EXPECT_EQ(fromRawValue<DeviceType>("iphone"), std::nullopt);
  EXPECT_EQ(fromRawValue<ClientMigrationErrorCode>("BAD_REQUEST"), ClientMigrationErrorCode::badRequest);
}

// Each row gives a name, the decoding to attempt, the error kind and the key path; an empty path
// means the root value itself. The "success":"yes" row also lacks "message", so its typeMismatch
// proves that success is read first.
TEST(ClientMigrationResponses, DecodingFailures) {
  testing::expectFailures({
      {"unknown error code",
       decoding<ClientMigrationErrorResponse>(R"({"success":false,"error":{"code":"NOT_FOUND","message":"m"}})"),
       Kind::dataCorrupted, "error.code"},
      {"success missing", decoding<ClientMigrationErrorResponse>(R"({"error":{"code":"BAD_REQUEST","message":"m"}})"),
       Kind::keyNotFound, "success"},
      {"detail without message",
       decoding<ClientMigrationErrorResponse>(R"({"success":false,"error":{"code":"BAD_REQUEST"}})"), Kind::keyNotFound,
       "error.message"},
      {"error null", decoding<ClientMigrationErrorResponse>(R"({"success":false,"error":null})"), Kind::valueNotFound,
       "error"},
      {"success read before message", decoding<ClientMigrationIngestResponse>(R"({"success":"yes"})"),
       Kind::typeMismatch, "success"},
      {"duplicate of the wrong type",
       decoding<ClientMigrationIngestResponse>(R"({"success":true,"message":"m","duplicate":"no"})"),
       Kind::typeMismatch, "duplicate"},
      {"lower-case device type", decoding<DeviceType>(R"("iphone")"), Kind::dataCorrupted, ""},
  });
}

}  // namespace
}  // namespace velk
