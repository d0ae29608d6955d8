/*
 * Runs the text readers over tables of inputs, then checks the process clock and its UTC
 * formatting. The number, integer and link tables pair a text with an optional result, where
 * nullopt means that the reader must refuse the whole text rather than read a prefix of it. A
 * parameterized fixture carries one row at a time into a single test body. The clock tests change
 * state that outlives a call, so they set it through scoped objects and check after the scope that
 * the system time is back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <velk/core/clock.hpp>
#include <velk/core/text.hpp>

#include "support/clock_testing.hpp"

namespace {

using velk::LinkQueryItem;

// One text and the double it must read as. The text is a std::string, not a char pointer, so that
// a row can hold a NUL and still keep its full length.
struct NumberCase {
  std::string text;
  std::optional<double> expected;
};

class ReadNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, ReadsTheWholeTextAsStrtodInTheCLocale) {
  const auto& c = GetParam();
  auto got = velk::readNumber(c.text);
  // Presence is asserted first, with the text quoted so that blanks show in the message. When both
  // sides are empty the test is done; the value is compared only when both hold one.
  ASSERT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "'";
  if (c.expected) {
    // The comparison is exact, with no tolerance, so a result that is off in the last bit fails.
    // It uses ==, under which -0.0 equals 0.0.
    EXPECT_EQ(*got, *c.expected) << "'" << c.text << "'";
  }
}

// Overflow and underflow differ: "1e999" is refused, while "1e-400" reads as 0. In the hexadecimal
// forms the exponent after p is a power of two, so "0x1p-2" is 1 * 2^-2 = 0.25. The last literal
// is split after \0 because "\02" would be one octal escape; the length 3 then keeps '1', NUL and
// '2', which a reader stopping at the NUL would wrongly take for 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    ::testing::Values(NumberCase{"52.5", 52.5}, NumberCase{"-13.25", -13.25}, NumberCase{"+1.5", 1.5},
                      NumberCase{"1e3", 1000.0}, NumberCase{".5", 0.5}, NumberCase{"5.", 5.0}, NumberCase{"0x10", 16.0},
                      NumberCase{"0x1p-2", 0.25}, NumberCase{"-0", -0.0},
                      NumberCase{"1e-400", 0.0},  // underflow still reads, as strtod gives it
                      NumberCase{"", std::nullopt}, NumberCase{" 1", std::nullopt}, NumberCase{"1 ", std::nullopt},
                      NumberCase{"\t1", std::nullopt}, NumberCase{"1\n", std::nullopt}, NumberCase{"1,5", std::nullopt},
                      NumberCase{"12abc", std::nullopt}, NumberCase{"abc", std::nullopt}, NumberCase{"+", std::nullopt},
                      NumberCase{"nan", std::nullopt}, NumberCase{"NaN", std::nullopt}, NumberCase{"inf", std::nullopt},
                      NumberCase{"-Infinity", std::nullopt}, NumberCase{"1e999", std::nullopt},
                      NumberCase{"-1e999", std::nullopt},
                      NumberCase{std::string("1\0"
                                             "2",
                                             3),
                                 std::nullopt}));

// The edges of the reading, pinned: hexadecimal forms, the limits of the
// exponent, subnormals, the spellings of infinity and NaN, signs and NUL.
INSTANTIATE_TEST_SUITE_P(
    Edges, ReadNumberTest,
    ::testing::Values(
        NumberCase{"0X1P+3", 8.0}, NumberCase{"-0x1.8p1", -3.0}, NumberCase{"0x.8", 0.5}, NumberCase{"0xAbC", 2748.0},
        NumberCase{"0x1.fffffffffffffp1023", std::numeric_limits<double>::max()},
        NumberCase{"0x1p-1022", std::numeric_limits<double>::min()},
        NumberCase{"0x1p-1074", std::numeric_limits<double>::denorm_min()}, NumberCase{"0x1p-1075", 0.0},
        NumberCase{"0x1p1024", std::nullopt}, NumberCase{"0x", std::nullopt}, NumberCase{"0x1p", std::nullopt},
        NumberCase{"0xg", std::nullopt}, NumberCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
        NumberCase{"1.7976931348623159e308", std::nullopt},
        NumberCase{"2.2250738585072014E-308", 2.2250738585072014e-308},
        NumberCase{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        NumberCase{"2.4703282292062327e-324", 0.0}, NumberCase{"1e+5", 1e5}, NumberCase{"1E-2", 0.01},
        NumberCase{"1.e2", 100.0}, NumberCase{"1e", std::nullopt}, NumberCase{"1e+", std::nullopt},
        NumberCase{".", std::nullopt}, NumberCase{"e5", std::nullopt}, NumberCase{"-.5", -0.5},
        NumberCase{"+-1", std::nullopt}, NumberCase{"--1", std::nullopt}, NumberCase{"-", std::nullopt},
        NumberCase{"1_000", std::nullopt}, NumberCase{"infinity", std::nullopt}, NumberCase{"+INF", std::nullopt},
        NumberCase{"-nan", std::nullopt}, NumberCase{"nan(123)", std::nullopt}, NumberCase{"nan(", std::nullopt},
        NumberCase{std::string("1\0", 2), std::nullopt}, NumberCase{std::string("\0", 1), std::nullopt},
        NumberCase{"\xD9\xA1", std::nullopt}, NumberCase{"1\xC2\xA0", std::nullopt}));

// One text and the integer it must read as, or nullopt where it must be refused.
struct IntegerCase {
  std::string text;
  std::optional<std::int64_t> expected;
};

class ReadIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTest, ReadsASignedDecimalInteger) {
  const auto& c = GetParam();
  // The optionals are compared whole, so a missing value, an unwanted one and a wrong one all fail
  // here without a dereference.
  EXPECT_EQ(velk::readInteger(c.text), c.expected) << "'" << c.text << "'";
}

// Both limits of int64 read, and one past the maximum is refused rather than wrapped or clamped.
// Leading zeros stay decimal, so "007" is 7. Forms that readNumber takes, such as "1e3" and
// "0x10", are refused here.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadIntegerTest,
    ::testing::Values(IntegerCase{"2048", 2048}, IntegerCase{"+12", 12}, IntegerCase{"-7", -7}, IntegerCase{"007", 7},
                      IntegerCase{"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
                      IntegerCase{"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
                      IntegerCase{"9223372036854775808", std::nullopt},
                      IntegerCase{"12345678901234567890", std::nullopt}, IntegerCase{"", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"-", std::nullopt}, IntegerCase{"+-1", std::nullopt},
                      IntegerCase{"--1", std::nullopt}, IntegerCase{" 1", std::nullopt},
                      IntegerCase{"1 ", std::nullopt}, IntegerCase{"12a", std::nullopt},
                      IntegerCase{"1.0", std::nullopt}, IntegerCase{"1e3", std::nullopt},
                      IntegerCase{"0x10", std::nullopt}));

// One link text and the path and query items it must split into; nullopt stands for a text that is
// no valid link.
struct LinkCase {
  std::string text;
  std::optional<velk::LinkComponents> expected;
};

class ReadLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(ReadLinkTest, ReadsPathAndQueryItems) {
  const auto& c = GetParam();
  EXPECT_EQ(velk::readLink(c.text), c.expected) << "'" << c.text << "'";
}

// Builds an expected result for the table below. Leaving out the items means an empty list, which
// is what "x:p?" must give too: a bare question mark adds no item.
velk::LinkComponents link(std::string path, std::vector<LinkQueryItem> items = {}) {
  return velk::LinkComponents{std::move(path), std::move(items)};
}

// Scheme and host do not show in the result: the first row keeps only "/maps" and its items. An
// item splits at its first '=' and escapes count as text, so "a=b=c" is "a" with "b=c", and
// "a%3Db=%26" is "a=b" with "&". A name without '=' has no value (nullopt), while "body=" has an
// empty one. A plus sign stays a plus; only "%20" becomes a space. A broken escape or a raw space
// refuses the whole link.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadLinkTest,
    ::testing::Values(LinkCase{"https://maps.example.com/maps?q=52.52,13.40&z=10",
                               link("/maps", {{"q", "52.52,13.40"}, {"z", "10"}})},
                      LinkCase{"mailto:ann%40example.com?subject=Hi&body=See%20you+soon",
                               link("ann@example.com", {{"subject", "Hi"}, {"body", "See you+soon"}})},
                      LinkCase{"MAILTO:ann@example.com?body=x", link("ann@example.com", {{"body", "x"}})},
                      LinkCase{"sms:+15550100", link("+15550100")},
                      LinkCase{"sms:+15550100?body=", link("+15550100", {{"body", ""}})},
                      LinkCase{"geo:?q=", link("", {{"q", ""}})}, LinkCase{"x:?a=b=c", link("", {{"a", "b=c"}})},
                      LinkCase{"x:?flag&k=v", link("", {{"flag", std::nullopt}, {"k", "v"}})},
                      LinkCase{"x:?a%3Db=%26", link("", {{"a=b", "&"}})}, LinkCase{"x:p?", link("p")},
                      LinkCase{"relative/path?q=1", link("relative/path", {{"q", "1"}})}, LinkCase{"", link("")},
                      LinkCase{"%zz", std::nullopt}, LinkCase{"x:?q=%zz", std::nullopt},
                      LinkCase{"x:?q=%4", std::nullopt}, LinkCase{"https://example.com/a b", std::nullopt},
                      LinkCase{"mailto:a@b.com?body=two words", std::nullopt},
                      LinkCase{"x:?q=%FF", std::nullopt},  // decodes to bytes that are not UTF-8
                      LinkCase{"ht tp://example.com", std::nullopt}));

TEST(Link, FirstItemFindsTheFirstOfRepeatedNames) {
  auto parsed = velk::readLink("x:?q=1&q=2");
  ASSERT_TRUE(parsed);
  // firstItem gives a pointer that is null when no item has the name, so this must stop the test
  // before the next line reads through it.
  ASSERT_NE(parsed->firstItem("q"), nullptr);
  EXPECT_EQ(parsed->firstItem("q")->value, "1");
  // Names are matched with their case: "Q" does not find "q".
  EXPECT_EQ(parsed->firstItem("Q"), nullptr);
}

// One text with the result wanted from each of the two trims, which differ in whether line breaks
// count as blanks.
struct TrimCase {
  std::string text;
  std::string whitespace;             // trimWhitespace
  std::string whitespaceAndNewlines;  // trimWhitespaceAndNewlines
};

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, TakesOffLeadingAndTrailingBlanksOnly) {
  // Both trims run on each row, and blanks between other characters must stay: " \t a b \t "
  // becomes "a b".
  EXPECT_EQ(velk::trimWhitespace(GetParam().text), GetParam().whitespace);
  EXPECT_EQ(velk::trimWhitespaceAndNewlines(GetParam().text), GetParam().whitespaceAndNewlines);
}

// The rows with line breaks tell the two trims apart. In "\n a \r\n" the outermost characters are
// line breaks, so trimWhitespace stops at once and leaves even the inner spaces, while the other
// trim goes on down to "a". Characters beyond ASCII must be matched as whole UTF-8 sequences, at
// the end of the text as well as at its start.
INSTANTIATE_TEST_SUITE_P(Text, TrimTest,
                         ::testing::Values(TrimCase{"", "", ""}, TrimCase{" \t a b \t ", "a b", "a b"},
                                           TrimCase{"\n a \r\n", "\n a \r\n", "a"},
                                           // no-break space, ideographic space and line separator
                                           TrimCase{"\xC2\xA0x\xE3\x80\x80", "x", "x"},
                                           TrimCase{"\xE2\x80\xA8x\xE2\x80\xA8", "\xE2\x80\xA8x\xE2\x80\xA8", "x"},
                                           // a lone lead byte of a space is not a space
                                           TrimCase{"\xE2\x80", "\xE2\x80", "\xE2\x80"},
                                           // zero-width space is not white space
                                           TrimCase{"\xE2\x80\x8B", "\xE2\x80\x8B", "\xE2\x80\x8B"}));

// The fraction of a second is dropped toward the past, before 1970 too.
TEST(Clock, FormatsInternetDateTimeInUtcToTheSecond) {
  using namespace std::chrono;
  // The last row lies 500 ms before the epoch. Rounding down gives -1 s, hence 23:59:59 of the day
  // before; cutting toward zero would give 1970-01-01T00:00:00Z instead.
  const struct {
    velk::Clock::TimePoint time;
    const char* text;
  } cases[] = {
      {sys_days{year{2026} / 3 / 1} + hours{7} + minutes{5} + seconds{9} + milliseconds{999}, "2026-03-01T07:05:09Z"},
      {sys_days{year{1970} / 1 / 1}, "1970-01-01T00:00:00Z"},
      {sys_days{year{1970} / 1 / 1} - milliseconds{500}, "1969-12-31T23:59:59Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(velk::internetDateTime(c.time), c.text);
}

// A year below 1000 keeps four digits. Only a clock that reaches it can be
// given one: libc++'s system clock counts microseconds (some 292 000 years
// either side of 1970) and does; libstdc++'s counts nanoseconds (1677 to
// 2262) and does not.
TEST(Clock, WritesAYearBelow1000WithFourDigits) {
  using namespace std::chrono;
  constexpr sys_days first = year{1} / 1 / 1;
  // The comparison is made in whole days because the year 1 may not fit the clock's own unit. It
  // lies 719 162 days before 1970, while 64 bits of nanoseconds reach back only about 106 751
  // days, so converting it to that unit would overflow.
  const bool reached = duration_cast<days>(velk::Clock::TimePoint::duration::min()) < first.time_since_epoch();
#if defined(_LIBCPP_VERSION)
  // With libc++ a clock that falls short is a failure, not a skip, so the cases below cannot drop
  // out there unnoticed.
  ASSERT_TRUE(reached) << "libc++'s system clock no longer reaches the year 1";
#endif
  if (!reached) GTEST_SKIP() << "the system clock does not reach the year 1";
  // The table must stay below the skip: building these time points on a clock that does not reach
  // them would overflow.
  const struct {
    velk::Clock::TimePoint time;
    const char* text;
  } cases[] = {
      {sys_days{year{999} / 12 / 31} + hours{23} + minutes{59} + seconds{59} + milliseconds{500},
       "0999-12-31T23:59:59Z"},
      {sys_days{year{1} / 1 / 1}, "0001-01-01T00:00:00Z"},
  };
  for (const auto& c : cases) EXPECT_EQ(velk::internetDateTime(c.time), c.text);
}

TEST(Clock, CanBeFixedAndReleased) {
  using namespace std::chrono;
  const velk::Clock::TimePoint fixed = sys_days{year{2030} / 12 / 31} + hours{23} + minutes{59} + seconds{59};
  {
    // The time is fixed for the life of this object, and the end of the block gives the clock
    // back.
    velk::ScopedFixedClock clock(fixed);
    EXPECT_EQ(velk::Clock::now(), fixed);
    EXPECT_EQ(velk::internetDateTime(velk::Clock::now()), "2030-12-31T23:59:59Z");
  }
  const auto now = velk::Clock::now();
  // The two clocks are read one after the other, so they are compared within a minute rather than
  // for equality.
  EXPECT_LT(std::chrono::abs(now - system_clock::now()), minutes{1});
}

// A time 14 600 days after the epoch, which falls in December 2009. It differs from the fixed
// times and from the present, so the value that now() gives tells which setting is in force.
velk::Clock::TimePoint sourceTime() { return velk::Clock::TimePoint(std::chrono::hours(24 * 365 * 40)); }

// A source wins over a fixed time, whichever was set first; reset() clears
// both, and the system time is back.
TEST(Clock, SourceTakesPrecedenceAndResetClearsIt) {
  using namespace std::chrono;
  const velk::Clock::TimePoint fixed = sys_days{year{2030} / 1 / 1};
  {
    velk::ScopedFixedClock clock(fixed);
    // Here the source comes second, over a time already fixed. The setFixed call below covers the
    // opposite order.
    velk::testing::ScopedClockSource source(sourceTime);
    EXPECT_EQ(velk::Clock::now(), sourceTime());
    velk::Clock::setFixed(fixed + hours{1});
    EXPECT_EQ(velk::Clock::now(), sourceTime());
    // This runs while both scoped objects are still alive, so their destructors come after it. The
    // checks at the end of the test show that they bring neither setting back.
    velk::Clock::reset();
    EXPECT_FALSE(velk::Clock::fixedTime());
    EXPECT_LT(abs(velk::Clock::now() - system_clock::now()), minutes{1});
  }
  { velk::testing::ScopedClockSource source(sourceTime); }
  EXPECT_FALSE(velk::Clock::fixedTime());
  EXPECT_LT(abs(velk::Clock::now() - system_clock::now()), minutes{1});
}

// Each scope must give back the time that held when it began, not just clear the clock.
TEST(Clock, ScopesNestAndRestoreTheOuterTime) {
  using namespace std::chrono;
  const velk::Clock::TimePoint outer = sys_days{year{2030} / 1 / 1};
  const velk::Clock::TimePoint inner = sys_days{year{2031} / 6 / 1};
  {
    velk::ScopedFixedClock a(outer);
    {
      velk::ScopedFixedClock b(inner);
      EXPECT_EQ(velk::Clock::now(), inner);
      {
        // The innermost scope fixes the same time as the outermost. Returning to inner at its end
        // shows that a scope restores its direct neighbour and not the first time set.
        velk::ScopedFixedClock c(outer);
        EXPECT_EQ(velk::Clock::now(), outer);
      }
      EXPECT_EQ(velk::Clock::now(), inner);
    }
    EXPECT_EQ(velk::Clock::now(), outer);
    // The outer time must be back as a fixed time, not only as what now() happens to give.
    EXPECT_EQ(velk::Clock::fixedTime(), outer);
  }
  EXPECT_FALSE(velk::Clock::fixedTime());
  EXPECT_LT(std::chrono::abs(velk::Clock::now() - system_clock::now()), minutes{1});
}

}  // namespace
