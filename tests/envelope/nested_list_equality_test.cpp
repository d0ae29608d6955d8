// Equality of records that nest lists of themselves: compared level by
// level without a frame per level, yet every element's own lists count,
// the last element's and those below it included.

#include <gtest/gtest.h>

#include <string>

#include <velk/features/qr/qr_options.hpp>

namespace velk {
namespace {

struct EqualityCase {
  const char* name;
  std::string a;
  std::string b;
  bool equal;
};

// A content option whose "values" are written as `children`.
std::string option(const std::string& key, const std::string& children = "") {
  return R"({"key":")" + key + R"(","type":"t","required":false,"display_name":"d")" +
         (children.empty() ? "" : R"(,"values":[)" + children + "]") + "}";
}

TEST(NestedListEquality, EveryLevelBelowEveryElementCounts) {
  const std::string x = option("x", option("x1") + "," + option("x2"));
  const std::string lastA = option("y", option("y1") + "," + option("y2", option("z")));
  const std::string lastB = option("y", option("y1") + "," + option("y2", option("w")));
  const std::string tree = option("r", x + "," + lastA);
  const EqualityCase cases[] = {
      {"the same tree", tree, tree, true},
      {"a difference below the last element of the last element", tree, option("r", x + "," + lastB), false},
      {"a difference below the first element only", tree,
       option("r", option("x", option("x1") + "," + option("x3")) + "," + lastA), false},
      {"the last element with one child fewer", tree, option("r", x + "," + option("y", option("y1"))), false},
      {"an empty list is not an absent one", option("r"),
       R"({"key":"r","type":"t","required":false,"display_name":"d","values":[]})", false},
  };
  for (const EqualityCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto a = decode<ContentTypeOption>(c.a);
    const auto b = decode<ContentTypeOption>(c.b);
    EXPECT_EQ(a == b, c.equal);
    EXPECT_EQ(b == a, c.equal);
    EXPECT_TRUE(a == ContentTypeOption(a));
  }
}

}  // namespace
}  // namespace velk
