/*
 * Decodes one record and encodes it back, expecting the identical JSON text.
 */
#include <gtest/gtest.h>
#include <velk/velk.hpp>
TEST(Smoke, Decodes) {
  auto v = velk::decode<velk::ActionPerformed>(R"({"key":"a","feature_key":"b"})");
  EXPECT_EQ(v.featureKey, "b");
  EXPECT_EQ(velk::encode(v), R"({"key":"a","feature_key":"b"})");
}
