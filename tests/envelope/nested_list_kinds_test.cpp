// Nested lists of two types, one inside the other: a copy or comparison of
// the inner type's lists that runs inside the outer type's running one works
// through a list of its own, never the outer one's, and neither takes a
// frame per level of the outer type.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include <velk/envelope/nested_records.hpp>

#include "support/small_stack.hpp"

namespace velk {
namespace {

// A tree of its own below every node of the outer tree, laid out unlike the
// outer nodes.
struct Inner {
  std::string name;
  std::optional<NestedList<Inner>> values;
  bool operator==(const Inner&) const = default;
};

struct Outer {
  int id = 0;
  std::optional<NestedList<Outer>> values;
  Inner inner;
  bool operator==(const Outer&) const = default;
};

// Two children below a root, the second with one of its own, `leaf`.
Inner innerTree(const char* leaf) {
  NestedList<Inner> deepest;
  deepest.push_back(Inner{leaf, std::nullopt});
  NestedList<Inner> children;
  children.push_back(Inner{"first", std::nullopt});
  children.push_back(Inner{"second", std::move(deepest)});
  return Inner{"root", std::move(children)};
}

// A chain of `levels` outer nodes, each the only child of the one before and
// each with an inner tree; the deepest node's inner leaf is `leaf`.
Outer chain(int levels, const char* leaf) {
  std::optional<NestedList<Outer>> below;
  for (int i = levels - 1; i > 0; --i) {
    NestedList<Outer> list;
    list.push_back(Outer{i, std::move(below), innerTree(i == levels - 1 ? leaf : "leaf")});
    below = std::move(list);
  }
  return Outer{0, std::move(below), innerTree("leaf")};
}

TEST(NestedListKinds, AnInnerTypesWorkKeepsItsOwnListOnASmallStack) {
  constexpr int kLevels = 20000;
  testing::runOnStack(testing::kSmallStack, [&] {
    const Outer a = chain(kLevels, "deepest");
    const Outer copy = a;
    EXPECT_TRUE(copy == a);
    EXPECT_TRUE(a == chain(kLevels, "deepest"));
    EXPECT_FALSE(a == chain(kLevels, "other"));
    EXPECT_FALSE(copy == chain(kLevels, "other"));
    EXPECT_FALSE(a == chain(kLevels - 1, "deepest"));
    // The deepest inner leaf was copied, not only compared.
    const Outer* deepest = &copy;
    while (deepest->values) deepest = &deepest->values->front();
    EXPECT_EQ(deepest->inner.values->back().values->front().name, "deepest");
  });
}

}  // namespace
}  // namespace velk
