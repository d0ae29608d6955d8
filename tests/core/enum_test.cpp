/*
 * Checks enums that are read and written as text, where a table supplied by a velkEnumTable
 * overload pairs each enumerator with its string. The same table serves raw value lookup, the list
 * of cases and JSON in both directions. Level has no fallback and rejects unknown text, while
 * Shape turns it into one of its own cases. Expected failures sit in tables beside their JSON, and
 * failureKind turns the thrown error into a value to compare with them.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/envelope/response.hpp>

namespace enum_test {

enum class Level { low, midHigh, top };
// The unnamed parameter only selects the overload by type. It has to be constexpr because a
// static_assert below looks up a raw value at compile time.
constexpr auto velkEnumTable(Level) {
  using enum Level;
  return velk::makeEnumTable<Level>("Level", {{low, "low"}, {midHigh, "mid_high"}, {top, "TOP"}});
}

enum class Shape { circle, square, unknown };
constexpr auto velkEnumTable(Shape) {
  using enum Shape;
  return velk::makeEnumTable<Shape>("Shape", {{circle, "circle"}, {square, "square"}, {unknown, "unknown"}})
      .withFallback(unknown);
}

namespace {

using Kind = velk::DecodingError::Kind;

// An empty result means the decode succeeded, so comparing it with an expected kind fails the
// test. Exceptions of other types pass through.
template <class T>
std::optional<Kind> failureKind(std::string_view json) {
  try {
    velk::decode<T>(json);
  } catch (const velk::DecodingError& e) {
    return e.kind();
  }
  return std::nullopt;
}

TEST(StringEnum, RawValuesBothWays) {
  EXPECT_EQ(velk::rawValue(Level::midHigh), "mid_high");
  EXPECT_EQ(velk::rawValue(Level::top), "TOP");
  static_assert(velk::fromRawValue<Level>("low") == Level::low);
  // Matching is exact: letter case and a trailing space count, and the enumerator's own name
  // "midHigh" is no substitute for "mid_high".
  const std::pair<const char*, std::optional<Level>> cases[] = {
      {"low", Level::low},   {"mid_high", Level::midHigh}, {"TOP", Level::top}, {"Low", std::nullopt},
      {"top", std::nullopt}, {"low ", std::nullopt},       {"", std::nullopt},  {"midHigh", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(velk::fromRawValue<Level>(text), expected) << text;
  EXPECT_EQ(velk::allCases<Level>(), (std::array<Level, 3>{Level::low, Level::midHigh, Level::top}));
}

TEST(StringEnum, JsonForm) {
  EXPECT_EQ(velk::encode(Level::midHigh), R"("mid_high")");
  EXPECT_EQ(velk::decode<Level>(R"("TOP")"), Level::top);
  const std::pair<const char*, Kind> failures[] = {
      {R"("top")", Kind::dataCorrupted}, {R"("")", Kind::dataCorrupted}, {"1", Kind::typeMismatch},
      {"true", Kind::typeMismatch},      {"[]", Kind::typeMismatch},     {"null", Kind::valueNotFound},
  };
  for (const auto& [json, kind] : failures) EXPECT_EQ(failureKind<Level>(json), kind) << json;
  try {
    velk::decode<std::vector<Level>>(R"(["low","high"])");
    // Reached only if nothing was thrown; without it the checks in the handler would be skipped
    // silently.
    ADD_FAILURE();
  } catch (const velk::DecodingError& e) {
    // Indexes start at 0: "low" decodes, then "high" fails as element 1.
    EXPECT_EQ(e.pathString(), "[1]");
    EXPECT_EQ(e.debugDescription(), "Cannot initialize Level from invalid String value high");
  }
}

TEST(StringEnum, FallbackCaseTakesUnknownTextOnly) {
  const std::pair<const char*, std::optional<Shape>> decoded[] = {
      {R"("circle")", Shape::circle},    {R"("square")", Shape::square},  {R"("unknown")", Shape::unknown},
      {R"("triangle")", Shape::unknown}, {R"("Circle")", Shape::unknown}, {R"("")", Shape::unknown},
  };
  for (const auto& [json, expected] : decoded) EXPECT_EQ(velk::decode<Shape>(json), expected) << json;
  // The fallback covers strings only, so a number or null still fails as it does for Level.
  EXPECT_EQ(failureKind<Shape>("1"), Kind::typeMismatch);
  EXPECT_EQ(failureKind<Shape>("null"), Kind::valueNotFound);
  // Construction from a raw value stays exact.
  EXPECT_EQ(velk::fromRawValue<Shape>("triangle"), std::nullopt);
  // The original text is lost: "triangle" decodes to unknown, which encodes as "unknown".
  EXPECT_EQ(velk::encode(velk::decode<Shape>(R"("triangle")")), R"("unknown")");
}

TEST(ActionPerformedKey, OnlyTheExactWordDecodes) {
  using velk::ActionPerformedKey;
  EXPECT_EQ(velk::decode<ActionPerformedKey>(R"("default")"), ActionPerformedKey::defaultDoNotUse);
  EXPECT_EQ(velk::encode(ActionPerformedKey::defaultDoNotUse), R"("default")");
  EXPECT_EQ(velk::rawValue(ActionPerformedKey::defaultDoNotUse), "default");
  EXPECT_EQ(velk::fromRawValue<ActionPerformedKey>("default"), ActionPerformedKey::defaultDoNotUse);
  EXPECT_EQ(velk::fromRawValue<ActionPerformedKey>("Default"), std::nullopt);
  // Any other text and any value that is not a string are dataCorrupted.
  const char* failures[] = {R"("Default")", R"("DEFAULT")", R"("")", R"("default ")", "1", "true", "{}", "[]", "null"};
  // Unlike Level, where 1 is a typeMismatch and null a valueNotFound, this type reports one kind
  // for every bad input.
  for (const char* json : failures) EXPECT_EQ(failureKind<ActionPerformedKey>(json), Kind::dataCorrupted) << json;
  // The hash must equal that of the raw text.
  EXPECT_EQ(std::hash<ActionPerformedKey>{}(ActionPerformedKey::defaultDoNotUse),
            std::hash<std::string_view>{}("default"));
}

}  // namespace
}  // namespace enum_test
