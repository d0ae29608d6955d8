#pragma once

// Helpers for tests that look at built parameter trees.

#include <cstddef>
#include <vector>

#include <velk/envelope/param_tree.hpp>

namespace velk::testing {

// All nodes of the trees, at every level.
inline std::size_t nodeCount(const std::vector<ParameterNode>& nodes) {
  std::size_t count = 0;
  std::vector<const ParameterNode*> pending;
  for (const auto& n : nodes) pending.push_back(&n);
  while (!pending.empty()) {
    const ParameterNode* n = pending.back();
    pending.pop_back();
    ++count;
    if (n->values) {
      for (const auto& child : *n->values) pending.push_back(&child);
    }
  }
  return count;
}

}  // namespace velk::testing
