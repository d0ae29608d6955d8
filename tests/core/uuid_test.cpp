/*
 * Checks UUID as text, as a value and as JSON. Texts go in through UUID::parse, which gives an
 * empty optional for a refused form, and come out through uuidString in upper case. The value
 * tests build ids from texts and compare them by operators and std::hash; the JSON test goes
 * through decode and encode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include <velk/core/uuid.hpp>

namespace uuid_test {
namespace {

using velk::UUID;
using Kind = velk::DecodingError::Kind;

constexpr const char* kUpper = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";

TEST(UUIDText, AcceptsTheHyphenatedFormInEitherCaseAndWritesUpperCase) {
  // The same id in upper, lower and mixed case; all three must come out as kUpper.
  const char* good[] = {kUpper, "3f2504e0-4f89-11d3-9a0c-0305e82c3301", "3f2504E0-4F89-11d3-9A0c-0305e82C3301"};
  for (const char* text : good) {
    auto u = UUID::parse(text);
    ASSERT_TRUE(u) << text;
    EXPECT_EQ(u->uuidString(), kUpper);
  }
  auto u = UUID::parse(kUpper);
  // Bytes stand in the order of the text: the first two digits, "3F", are byte 0 and the last two,
  // "01", are byte 15.
  EXPECT_EQ(u->bytes[0], 0x3F);
  EXPECT_EQ(u->bytes[15], 0x01);
  // An id made without a text is all zero bytes.
  EXPECT_EQ(UUID{}.uuidString(), "00000000-0000-0000-0000-000000000000");
  EXPECT_EQ(UUID::parse("ffffffff-ffff-ffff-ffff-ffffffffffff")->uuidString(), "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF");
}

TEST(UUIDText, RefusesEveryOtherForm) {
  // The rows are std::string so that the last one keeps its NUL. With it that text has 36
  // characters, so its length alone does not give it away; the same holds for the misplaced
  // hyphens.
  const std::string bad[] = {
      "3F2504E0-4F89-11D3-9A0C-0305E82C330",     // 35 characters
      "3F2504E0-4F89-11D3-9A0C-0305E82C33011",   // 37 characters
      "{3F2504E0-4F89-11D3-9A0C-0305E82C3301}",  // braces
      "3F2504E04F8911D39A0C0305E82C3301",        // no hyphens
      "3F2504E04F89-11D3-9A0C-0305E82C3301-",    // hyphen missing, one at the end
      "3F2504E-04F89-11D3-9A0C-0305E82C3301",    // hyphen in the wrong place
      "3F2504E0-4F89-11D3-9A0C+0305E82C3301",    // another separator
      "3G2504E0-4F89-11D3-9A0C-0305E82C3301",    // not hexadecimal
      "3F2504E0-4F89-11D3-9A0C-0305E82C330Z",    // not hexadecimal at the end
      "urn:uuid:3F2504E0-4F89-11D3-9A0C-0305E82C3301",
      " 3F2504E0-4F89-11D3-9A0C-0305E82C3301",   // leading whitespace
      "3F2504E0-4F89-11D3-9A0C-0305E82C3301\n",  // trailing whitespace
      "3F2504E0-4F89-11D3-9A0C-0305E82C 301",    // inner whitespace
      "",
      "------------------------------------",  // 36 hyphens
      std::string("3F2504E0-4F89-11D3-9A0C-0305E82C330\0", 36),
  };
  for (const auto& text : bad) EXPECT_FALSE(UUID::parse(text)) << text;
}

TEST(UUIDValue, EqualityOrderAndHash) {
  auto a = *UUID::parse("00000000-0000-0000-0000-000000000001");
  auto b = *UUID::parse("00000000-0000-0000-0000-000000000002");
  auto c = *UUID::parse("10000000-0000-0000-0000-000000000000");
  EXPECT_EQ(a, *UUID::parse("00000000-0000-0000-0000-000000000001"));
  EXPECT_NE(a, b);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);  // the first byte weighs most, as in the text
  EXPECT_FALSE(c < a);

  std::hash<UUID> hash;
  // The hash must follow the bytes, not the letter case of the text, as equal ids need equal
  // hashes.
  EXPECT_EQ(hash(*UUID::parse(kUpper)), hash(*UUID::parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301")));
  std::unordered_set<UUID> set{a, b, c, *UUID::parse(kUpper), *UUID::parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301")};
  // Five ids go in, but the last two are equal, so four remain.
  EXPECT_EQ(set.size(), 4u);
  // Ids differing in one byte anywhere hash apart.
  std::unordered_set<std::size_t> hashes;
  // Each pass sets a single byte of a zero id. A hash that ignored a byte, or gave two positions
  // the same weight, would repeat a value and leave fewer than 16 in the set.
  for (std::size_t i = 0; i < 16; ++i) {
    UUID u;
    u.bytes[i] = 1;
    hashes.insert(hash(u));
  }
  EXPECT_EQ(hashes.size(), 16u);
}

TEST(UUIDValue, OrdersByteByByteTheFirstWeighingMost) {
  // {a, b, how a compares with b}: the first differing byte decides, read
  // as unsigned, wherever it lies; equal ids are equivalent.
  const struct {
    // The pair 7f and 80 tells unsigned from signed bytes: read as signed, 0x80 is -128 and would
    // sort first.
    const char* a;
    const char* b;
    std::strong_ordering order;
  } cases[] = {
      {"00000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000000", std::strong_ordering::equal},
      {"00000000-0000-0000-0000-0000000000fe", "00000000-0000-0000-0000-0000000000ff", std::strong_ordering::less},
      {"7f000000-0000-0000-0000-000000000000", "80000000-0000-0000-0000-000000000000", std::strong_ordering::less},
      {"01000000-0000-0000-0000-000000000000", "00ffffff-ffff-ffff-ffff-ffffffffffff", std::strong_ordering::greater},
      {"00000000-0000-0001-0000-000000000000", "00000000-0000-0000-ffff-ffffffffffff", std::strong_ordering::greater},
      {"ffffffff-ffff-ffff-ffff-fffffffffffe", "ffffffff-ffff-ffff-ffff-ffffffffffff", std::strong_ordering::less},
  };
  for (const auto& c : cases) {
    const UUID a = *UUID::parse(c.a);
    const UUID b = *UUID::parse(c.b);
    EXPECT_TRUE((a <=> b) == c.order) << c.a << " " << c.b;
    // Comparing 0 with an ordering reverses it: less becomes greater and equal stays equal.
    // Swapping the operands must give just that.
    EXPECT_TRUE((b <=> a) == (0 <=> (a <=> b))) << c.a << " " << c.b;
    EXPECT_EQ(a < b, c.order == std::strong_ordering::less) << c.a << " " << c.b;
    EXPECT_EQ(a >= b, c.order != std::strong_ordering::less) << c.a << " " << c.b;
  }
  // The order of the ids is the order of their texts.
  std::vector<std::string> texts = {"b0000000-0000-0000-0000-000000000000", "00000000-0000-0000-0000-000000000010",
                                    "00000000-0000-0000-0000-000000000002", "a0000000-0000-0000-0000-000000000000"};
  std::vector<UUID> ids;
  for (const auto& t : texts) ids.push_back(*UUID::parse(t));
  std::sort(ids.begin(), ids.end());
  // Plain string order fits here because the texts share one letter case and digits sort before
  // letters in ASCII.
  std::sort(texts.begin(), texts.end());
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], *UUID::parse(texts[i])) << texts[i];
}

TEST(UUIDJson, BareStringInAndUpperCaseOut) {
  auto u = velk::decode<UUID>(R"("3f2504e0-4f89-11d3-9a0c-0305e82c3301")");
  EXPECT_EQ(velk::encode(u), std::string("\"") + kUpper + "\"");
  // The zero id must survive the round trip too, next to an ordinary one.
  EXPECT_EQ(velk::decode<std::vector<UUID>>(velk::encode(std::vector<UUID>{u, UUID{}})),
            (std::vector<UUID>{u, UUID{}}));

  // A string of the wrong form is corrupted data, another JSON type is a mismatch, and null is a
  // missing value.
  const std::pair<const char*, Kind> failures[] = {
      {R"("3f2504e0-4f89-11d3-9a0c-0305e82c330")", Kind::dataCorrupted},
      {R"("not a uuid")", Kind::dataCorrupted},
      {"12", Kind::typeMismatch},
      {"{}", Kind::typeMismatch},
      {"null", Kind::valueNotFound},
  };
  for (const auto& [json, kind] : failures) {
    try {
      // A good id goes first, so the failing one is element 1 and the path must say so.
      velk::decode<std::vector<UUID>>(std::string("[\"") + kUpper + "\"," + json + "]");
      // Reached only when decode did not throw.
      ADD_FAILURE() << json;
    } catch (const velk::DecodingError& e) {
      EXPECT_EQ(e.kind(), kind) << json;
      EXPECT_EQ(e.pathString(), "[1]") << json;
    }
  }
}

}  // namespace
}  // namespace uuid_test
