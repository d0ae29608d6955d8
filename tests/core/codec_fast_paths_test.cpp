// The codec's fast paths (UUID text, plain-ASCII strings, key matching in
// document order) must behave exactly like the general paths they skip.

#include <gtest/gtest.h>

#include <string>

#include <velk/core/json.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>

namespace velk {
namespace {

// Accepts either letter case, even mixed within one text, and compares by value. The refused texts
// cover a digit too few or too many, braces, underscores, a trailing newline and hyphens that are
// missing while the length stays at 36.
TEST(UuidText, ParsesOnlyTheHyphenatedForm) {
  const std::string valid = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
  ASSERT_TRUE(UUID::parse(valid));
  EXPECT_EQ(UUID::parse(valid)->uuidString(), "3F2504E0-4F89-11D3-9A0C-0305E82C3301");
  EXPECT_EQ(UUID::parse("3F2504E0-4f89-11D3-9a0C-0305E82C3301"), UUID::parse(valid));
  // The all-zero text is a valid UUID equal to the default one, so a caller has to test the
  // optional, not the value, to notice a failed parse.
  EXPECT_EQ(UUID::parse("00000000-0000-0000-0000-000000000000"), UUID{});
  EXPECT_EQ(UUID::parse("ffffffff-ffff-ffff-ffff-ffffffffffff")->uuidString(), "FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF");
  for (const char* bad : {"", "3f2504e0-4f89-11d3-9a0c-0305e82c330", "3f2504e0-4f89-11d3-9a0c-0305e82c33011",
                          "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}", "3f2504e04f89-11d3-9a0c-0305e82c3301a",
                          "3f2504e0-4f8911d3-9a0c-0305e82c3301a", "3f2504e0_4f89_11d3_9a0c_0305e82c3301",
                          "3f2504e0-4f89-11d3-9a0c-0305e82c3301\n"}) {
    EXPECT_FALSE(UUID::parse(bad)) << bad;
  }
  // Every digit position refuses every byte that is not a hexadecimal digit.
  for (std::size_t pos = 0; pos < valid.size(); ++pos) {
    // Hyphens are skipped because a hexadecimal digit would be wrong there, the reverse of the
    // rule being checked.
    if (valid[pos] == '-') continue;
    // Counts in int because a char counter could not reach 256 and the loop would not end.
    for (int c = 0; c < 256; ++c) {
      const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
      std::string text = valid;
      text[pos] = static_cast<char>(c);
      ASSERT_EQ(UUID::parse(text).has_value(), hex) << "position " << pos << " byte " << c;
    }
  }
}

// Lower-case input comes out in upper case, so text is not preserved but the value is, as the last
// check shows.
TEST(UuidText, EncodesAsAQuotedUpperCaseString) {
  auto u = *UUID::parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
  EXPECT_EQ(encode(u), "\"3F2504E0-4F89-11D3-9A0C-0305E82C3301\"");
  EXPECT_EQ(encode(std::vector<UUID>{u, UUID{}}),
            R"(["3F2504E0-4F89-11D3-9A0C-0305E82C3301","00000000-0000-0000-0000-000000000000"])");
  EXPECT_EQ(decode<UUID>(encode(u)), u);
}

TEST(StringWriting, EscapesEveryPositionAlike) {
  struct Case {
    std::string raw;
    std::string json;
  };
  // Only quotes, backslashes and control bytes below 0x20 are escaped. The slash, 0x7f and valid
  // UTF-8 go through unchanged. The text with a zero byte needs an explicit length, since a plain
  // literal would end at that byte.
  const Case cases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"a\"b", R"("a\"b")"},
      {"a\\b", R"("a\\b")"},
      {"a/b", R"("a/b")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"\x7f", "\"\x7f\""},
      {" ~", R"(" ~")"},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
  };
  for (const auto& c : cases) EXPECT_EQ(encode(c.raw), c.json) << c.json;
  // Each special byte at every offset of a longer text, so that both the
  // eight-byte steps and the tail see it.
  for (const auto& [special, escaped] : {std::pair<std::string, std::string>{"\"", "\\\""},
                                         {"\\", "\\\\"},
                                         {std::string(1, '\x1f'), "\\u001f"},
                                         {"\xc3\xa9", "\xc3\xa9"}}) {
    // A one-byte special makes a text of 21 bytes, two eight-byte stretches and five left over.
    // Offset 0 puts it first and offset 20 last.
    for (std::size_t pos = 0; pos <= 20; ++pos) {
      const std::string raw = std::string(pos, 'x') + special + std::string(20 - pos, 'y');
      std::string expected = "\"";
      expected.append(pos, 'x').append(escaped).append(20 - pos, 'y').append("\"");
      EXPECT_EQ(encode(raw), expected) << "offset " << pos;
    }
  }
}

TEST(StringWriting, RefusesInvalidUtf8AnywhereAndInKeys) {
  // Byte 0xff cannot occur in UTF-8. Inserting it at 0 to 17 covers both ends and each gap of the
  // 17 letters.
  for (std::size_t pos = 0; pos <= 17; ++pos) {
    std::string raw = std::string(17, 'a');
    raw.insert(pos, "\xff");
    EXPECT_THROW(encode(raw), EncodingError) << "offset " << pos;
  }
  // 0xc3 opens a two-byte sequence that the end of the text cuts short.
  EXPECT_THROW(encode(std::string("\xc3")), EncodingError);
  std::string out;
  Encoder e(out);
  // A key belongs inside an object, so one is opened first and the bad byte is the only fault.
  e.beginObject();
  EXPECT_THROW(e.key("bad\xfe"), EncodingError);
}

// Has two required members and one optional one, and compares as a whole, so a test can state the
// complete expected result.
struct Trio {
  std::string first;
  std::string second;
  std::optional<std::string> third;
  bool operator==(const Trio&) const = default;
};
VELK_DECODABLE_RECORD(Trio, required("first", &Trio::first), required("second", &Trio::second),
                      optional("third", &Trio::third))

TEST(KeyMatching, FindsKeysInAnyOrder) {
  struct Case {
    const char* json;
    Trio expected;
  };
  // The near misses "firs", "firstt" and "First" must count as unknown keys and not as matches. A
  // repeated key takes its last value: "a" then "z" gives "z".
  const Case cases[] = {
      {R"({"first":"a","second":"b","third":"c"})", {"a", "b", "c"}},
      {R"({"third":"c","second":"b","first":"a"})", {"a", "b", "c"}},
      {R"({"second":"b","x":1,"first":"a","firs":0,"firstt":0})", {"a", "b", std::nullopt}},
      {R"({"first":"a","first":"z","second":"b","second":"y"})", {"z", "y", std::nullopt}},
      {R"({"First":"no","first":"a","SECOND":"no","second":"b","third":null})", {"a", "b", std::nullopt}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode<Trio>(c.json), c.expected) << c.json;
  }
  // Caught by hand because both the kind and the path are checked. The key "firsT" differs only in
  // its last letter, so a match that skipped the end of the key would wrongly succeed.
  try {
    decode<Trio>(R"({"second":"b","third":"c","firsT":"a"})");
    ADD_FAILURE() << "decoded without its first key";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
    EXPECT_EQ(e.pathString(), "first");
  }
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// A std::string body may be read in place when its spare capacity covers the
// reader's padding; what lies in that spare room must never be read as text.
TEST(StringBodies, DecodeLikeTheirViews) {
  // Returns a string whose size covers text alone while the bytes of spare lie in the buffer
  // behind it.
  auto body = [](std::string text, std::string spare) {
    std::string s = text + spare;
    // Must come before the resize: growing the buffer copies only the live characters, so
    // reserving afterwards would lose the spare ones.
    s.reserve(s.size() + 256);
    s.resize(text.size());
    return s;
  };
  const std::string roomy = body(R"({"first":"a","second":"b"})", R"(,"third":"c"})");
  // Confirms that the string really has spare room, since the next check would otherwise not cover
  // reading in place.
  ASSERT_GE(roomy.capacity() - roomy.size(), 64u);
  EXPECT_EQ(decode<Trio>(roomy), (Trio{"a", "b", std::nullopt}));
  std::string tight = R"({"first":"a","second":"b"})";
  // A request the library may ignore, but the result must match that of the view, which has no
  // capacity to offer, either way.
  tight.shrink_to_fit();
  EXPECT_EQ(decode<Trio>(tight), decode<Trio>(std::string_view(tight)));
  // Spare bytes that would complete the text do not.
  EXPECT_THROW(decode<std::vector<std::int64_t>>(body("[1,", "2]")), DecodingError);
  EXPECT_THROW(decode<Trio>(body(R"({"first":"a","second")", R"(:"b"})")), DecodingError);
  EXPECT_THROW(decode<Trio>(std::string()), DecodingError);
  // Integers beyond 64 bits still take the rewriting path.
  EXPECT_EQ(decode<double>(body("123456789012345678901234", "")), 123456789012345678901234.0);
}

}  // namespace
}  // namespace velk
