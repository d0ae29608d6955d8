/*
 * Checks two ways of decoding JSON into a std::variant: trying alternatives in order, and choosing
 * one by a tag in the object. Each union is a struct around a variant, with a velkDecode overload
 * that passes the variant on. The tests check the index chosen, or the kind, path and description
 * of the error.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <velk/core/record.hpp>
#include <velk/core/union.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using Kind = DecodingError::Kind;

struct Scalar {
  std::variant<std::string, std::int64_t, double, bool> value;
};
// The template arguments are variant indices in the order of trying. Index 2, the double, is left
// out and so is not tried.
void velkDecode(const Decoder& d, Scalar& out) { decodeAlternatives<0, 1, 3>(d, out.value); }

struct NumberFirst {
  std::variant<std::string, std::int64_t, double, bool> value;
};
// The double comes before the integer, so "5" gives index 2 here but index 1 in Scalar.
void velkDecode(const Decoder& d, NumberFirst& out) { decodeAlternatives<2, 1>(d, out.value); }

TEST(UntaggedUnion, TriesAlternativesInTheGivenOrderOnTheSameValue) {
  EXPECT_EQ(decode<Scalar>(R"("x")").value.index(), 0u);
  EXPECT_EQ(decode<Scalar>("5").value.index(), 1u);
  EXPECT_EQ(decode<Scalar>("true").value.index(), 3u);
  // The order decides between two readings of one value.
  EXPECT_EQ(decode<NumberFirst>("5").value.index(), 2u);
  EXPECT_EQ(std::get<2>(decode<NumberFirst>("5").value), 5.0);
}

TEST(UntaggedUnion, ReportsOnlyTheLastTrysError) {
  // No alternative takes null. The bool is tried last, so its error is the one reported.
  DecodingError e = testing::decodeFailure<Scalar>("null");
  EXPECT_EQ(e.kind(), Kind::valueNotFound);
  EXPECT_NE(e.debugDescription().find("Boolean"), std::string::npos) << e.what();
  // The first element decodes, so the path must name the second; the last try is the integer.
  e = testing::decodeFailure<std::vector<NumberFirst>>(R"([1, "x"])");
  EXPECT_EQ(e.kind(), Kind::typeMismatch);
  EXPECT_EQ(e.pathString(), "[1]");
  EXPECT_NE(e.debugDescription().find("integer"), std::string::npos) << e.what();
}

struct Circle {
  std::string shape;
  double radius = 0;
};
VELK_DECODABLE_RECORD(Circle, required("shape", &Circle::shape), required("radius", &Circle::radius))
struct Square {
  std::string shape;
  double side = 0;
};
VELK_DECODABLE_RECORD(Square, required("shape", &Square::shape), required("side", &Square::side))

struct Shape {
  std::variant<Circle, Square> value;
};
void velkDecode(const Decoder& d, Shape& out) {
  // The names follow the order of the variant's alternatives: "square" at 1 selects Square.
  static constexpr std::array<std::string_view, 2> names{"circle", "square"};
  decodeByTag(d, out.value, "shape", names, "Unknown shape: ");
}

TEST(TaggedUnion, PicksTheAlternativeByItsNameAndReadsTheWholeObject) {
  // The tag stands last, so "side" must still be readable after the tag is found.
  Shape s = decode<Shape>(R"({"side":2,"shape":"square"})");
  ASSERT_EQ(s.value.index(), 1u);
  EXPECT_EQ(std::get<Square>(s.value).side, 2.0);
  EXPECT_EQ(std::get<Square>(s.value).shape, "square");

  testing::expectFailures<std::vector<Shape>>({
      {R"([{"shape":"Circle","radius":1}])", Kind::dataCorrupted, "[0]", "Unknown shape: Circle"},
      {R"([{"shape":""}])", Kind::dataCorrupted, "[0]", "Unknown shape: "},
      {R"([{"radius":1}])", Kind::keyNotFound, "[0].shape"},
      {R"([{"shape":null}])", Kind::valueNotFound, "[0].shape"},
      {R"([{"shape":1}])", Kind::typeMismatch, "[0].shape"},
      {R"([[]])", Kind::typeMismatch, "[0]"},
      // The chosen alternative's error, with no other alternative tried.
      {R"([{"shape":"circle","side":1}])", Kind::keyNotFound, "[0].radius"},
  });
}

}  // namespace
}  // namespace velk
