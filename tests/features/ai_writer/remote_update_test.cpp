/*
 * Pins the JSON form of a remote update: seq is written first, and both members must be present
 * with the right type.
 */
#include <gtest/gtest.h>

#include <velk/features/ai_writer/remote_update.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

TEST(RemoteUpdate, RoundTripsInKeyOrder) {
  const RemoteUpdate update{.seq = 7, .updateB64 = "AAEC"};
  EXPECT_EQ(encode(update), R"({"seq":7,"update_b64":"AAEC"})");
  // Input order is free, unknown members are skipped, and 7.0 counts as the integer 7.
  EXPECT_EQ(decode<RemoteUpdate>(R"({"update_b64":"AAEC","seq":7.0,"other":1})"), update);
}

TEST(RemoteUpdate, BothKeysAreRequired) {
  using K = DecodingError::Kind;
  testing::expectDecodeError<RemoteUpdate>(R"({"update_b64":"A"})", K::keyNotFound, "seq");
  testing::expectDecodeError<RemoteUpdate>(R"({"seq":1,"update_b64":null})", K::valueNotFound, "update_b64");
  testing::expectDecodeError<RemoteUpdate>(R"({"seq":"1","update_b64":"A"})", K::typeMismatch, "seq");
  // 1.5 is a number but not a whole one, hence dataCorrupted and not typeMismatch.
  testing::expectDecodeError<RemoteUpdate>(R"({"seq":1.5,"update_b64":"A"})", K::dataCorrupted, "seq");
}

}  // namespace
}  // namespace velk
