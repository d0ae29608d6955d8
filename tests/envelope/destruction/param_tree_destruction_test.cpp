// Parameter trees are destroyed without allocating, so dropping them while a
// std::bad_alloc unwinds lets the exception reach the caller. A program of
// its own: it links the allocator that counts or refuses on demand.

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include <velk/features/qr/param_nodes.hpp>

#include "support/allocation/failing_allocator.hpp"
#include "support/small_stack.hpp"

namespace velk {
namespace {

namespace allocation = testing::allocation;

FlatParamNode row(std::string id, std::optional<std::string> parent) {
  FlatParamNode n;
  n.id = id;
  n.key = "key of " + id;  // long enough to live on the heap
  n.type = "a type word that is long";
  n.parentId = std::move(parent);
  return n;
}

// Trees of every shape the destruction walk meets: a deep chain, a wide
// node whose children have children of their own, and a chain whose every
// node also has a leaf (so that lists of two alternate all the way down).
std::vector<ParameterNode> trees() {
  std::vector<FlatParamNode> rows;
  rows.push_back(row("chain0", std::nullopt));
  for (int i = 1; i < 20000; ++i) rows.push_back(row("chain" + std::to_string(i), "chain" + std::to_string(i - 1)));
  rows.push_back(row("wide", std::nullopt));
  for (int i = 0; i < 500; ++i) {
    rows.push_back(row("w" + std::to_string(i), "wide"));
    for (int j = 0; j < 3; ++j)
      rows.push_back(row("w" + std::to_string(i) + "." + std::to_string(j), "w" + std::to_string(i)));
  }
  rows.push_back(row("cat0", std::nullopt));
  for (int i = 1; i < 5000; ++i) {
    rows.push_back(row("leaf" + std::to_string(i), "cat" + std::to_string(i - 1)));
    rows.push_back(row("cat" + std::to_string(i), "cat" + std::to_string(i - 1)));
  }
  return buildQrParameterTree(rows, std::vector<ActionParamLink>{{"chain0", true}, {"wide", false}, {"cat0", false}});
}

TEST(ParameterTreeDestruction, AllocatesNothing) {
  auto built = trees();
  ASSERT_EQ(built.size(), 3u);
  ParameterNode copy = built[2];
  // On a host's small secondary stack too: the 20 000-deep chain must not
  // take a frame per level.
  std::int64_t allocations = -1;
  testing::runOnStack(testing::kSmallStack, [&] {
    allocation::stopFailing();  // counts from here
    built.clear();
    copy = ParameterNode();
    allocations = allocation::count();
  });
  EXPECT_EQ(allocations, 0);
}

TEST(ParameterTreeDestruction, ABadAllocWhileTreesUnwindReachesTheCaller) {
  bool caught = false;
  try {
    const auto built = trees();
    ParameterNode held = built[0];
    allocation::failFrom(1000);
    // Copying allocates and fails part of the way down; the partial copy,
    // the held copy and the built trees are dropped while the allocator
    // still refuses.
    ParameterNode another = built[1];
    allocation::stopFailing();
    ADD_FAILURE() << "the copy did not allocate";
  } catch (const std::bad_alloc&) {
    caught = true;
  }
  allocation::stopFailing();
  EXPECT_TRUE(caught);
}

}  // namespace
}  // namespace velk
