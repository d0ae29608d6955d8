/*
 * Checks at compile time and at run time how a thinking-effort row and its mutation list are read
 * from and written to JSON. The static assertions compare the key enumerations of the two row
 * versions before a test can run. The tests then build rows through one helper and compare decoded
 * fields, re-encoded text, or the kind and path of a decoding failure. They share no mutable
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

#include <velk/catalog/thinking_efforts.hpp>
#include <velk/sync/model_catalogue.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using testing::kUuidUpper;
using testing::withUuids;
using Kind = DecodingError::Kind;
using Row = ThinkingEffortsTableV2;

// The effort keys are written once for both row versions, and stay a type
// of each version's own: the same four cases, in order, with the same texts.
static_assert(!std::is_same_v<Row::Key, ThinkingEffortsTable::Key>);
// Walks both case lists by index and compares text and number, so renaming or reordering a case in
// one version alone stops the build.
constexpr bool sameEffortKeys() {
  const auto v2 = allCases<Row::Key>();
  const auto v1 = allCases<ThinkingEffortsTable::Key>();
  // The sizes must agree before the loop, which indexes v2 by the length of v1.
  if (v1.size() != 4 || v2.size() != v1.size()) return false;
  for (std::size_t i = 0; i < v1.size(); ++i) {
    if (rawValue(v2[i]) != rawValue(v1[i]) || static_cast<int>(v2[i]) != static_cast<int>(v1[i])) return false;
  }
  return true;
}
static_assert(sameEffortKeys());
// Neither type can be compared with ==, which is why the tests below compare fields or encoded
// text.
static_assert(!std::equality_comparable<Row> && !std::equality_comparable<ThinkingEffortsTableMutationV2>);
static_assert(BaseTableProtocol<Row>);

// Lists the members in the order the encoder writes them, so one text serves as both input and
// expected output. The id goes in before withUuids runs, so that a placeholder passed as id is
// replaced too.
std::string row(const char* key, const char* id = "@U") {
  return withUuids(std::string(R"({"id":")") + id + R"(","key":")" + key +
                   R"(","display_name":"High","marketing_label":"Think harder","created_at":"c","updated_at":"u"})");
}

TEST(ThinkingEffortsTableV2, RowsRoundTripWithTheirKeys) {
  for (auto [text, key] : {std::pair{"adaptive", Row::Key::adaptive},
                           {"high", Row::Key::high},
                           {"medium", Row::Key::medium},
                           {"instant", Row::Key::instant}}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(decode<Row>(row(text)).key, key);
    EXPECT_EQ(encode(decode<Row>(row(text))), row(text));
  }
  // A lower-case id is written back in upper case.
  const auto lower = decode<Row>(row("high", "@u"));
  EXPECT_EQ(lower.id.uuidString(), kUuidUpper);
  EXPECT_EQ(encode(lower), row("high"));
}

TEST(ThinkingEffortsTableV2, KeyNamesArePublic) {
  using K = Row::CodingKeys;
  // The order is part of the check: it is the order in which the members appear in the encoded
  // row.
  EXPECT_EQ(allCases<K>(), (std::array{K::id, K::key, K::displayName, K::marketingLabel, K::createdAt, K::updatedAt}));
  EXPECT_EQ(rawValue(K::marketingLabel), "marketing_label");
  EXPECT_EQ(fromRawValue<K>("display_name"), K::displayName);
  EXPECT_EQ(fromRawValue<K>("displayName"), std::nullopt);
  EXPECT_EQ(fromRawValue<Row::Key>("instant"), Row::Key::instant);
  EXPECT_EQ(fromRawValue<Row::Key>("Instant"), std::nullopt);
}

TEST(ThinkingEffortsTableV2, MutationsListDeletionsWithTheirTime) {
  EXPECT_EQ(encode(ThinkingEffortsTableMutationV2{}), R"({"upserted":[],"deleted":[]})");
  // The deletion id "x" is no UUID and still round-trips, whereas a row's own id must be one.
  expectRoundTrip<ThinkingEffortsTableMutationV2>(R"({"upserted":[)" + row("medium") +
                                                  R"(],"deleted":[{"id":"x","deleted_at":"t"}]})");
  // Each entry gives a label, the decoding to run, the expected kind and the path to the fault.
  // Array positions count from zero, so a bad second row is reported at upserted[1].
  expectFailures({
      {"a key outside the four", testing::decoding<Row>(row("low")), Kind::dataCorrupted, "key"},
      {"a capitalised key", testing::decoding<Row>(row("High")), Kind::dataCorrupted, "key"},
      {"an id that is no UUID", testing::decoding<Row>(row("high", "row-1")), Kind::dataCorrupted, "id"},
      {"no marketing label",
       testing::decoding<Row>(withUuids(R"({"id":"@U","key":"high","display_name":"H","created_at":"c",)"
                                        R"("updated_at":"u"})")),
       Kind::keyNotFound, "marketing_label"},
      {"a null display name",
       testing::decoding<Row>(withUuids(R"({"id":"@U","key":"high","display_name":null,"marketing_label":"m",)"
                                        R"("created_at":"c","updated_at":"u"})")),
       Kind::valueNotFound, "display_name"},
      {"a mutation without deletions", testing::decoding<ThinkingEffortsTableMutationV2>(R"({"upserted":[]})"),
       Kind::keyNotFound, "deleted"},
      {"an older-shape deletion",
       testing::decoding<ThinkingEffortsTableMutationV2>(
           withUuids(R"({"upserted":[],"deleted":[{"id":"@U","updated_at":"t"}]})")),
       Kind::keyNotFound, "deleted[0].deleted_at"},
      {"one bad row fails the batch",
       testing::decoding<ThinkingEffortsTableMutationV2>(R"({"upserted":[)" + row("high") + "," + row("max") +
                                                         R"(],"deleted":[]})"),
       Kind::dataCorrupted, "upserted[1].key"},
  });
}

}  // namespace
}  // namespace velk
