#pragma once

// The work bound every fuzz target checks around its check, through the
// library's counters rather than timers, so that a path whose cost grows
// faster than what it reads shows as a finding:
//  - the bytes the reader walks to find number literals stay within the
//    texts it parsed (each text is walked at most once);
//  - the parameter-tree builders visit no more than a few times the rows
//    they index, the links they read and the nodes they build. Child
//    entries cut because they would close a cycle are left out of that
//    count: on such faulty rows a node reached along several paths checks
//    its cut children once per path, which no forest of rows can do.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk::fuzz {

// A broken property: a check did more work than its input accounts for.
class CostExceeded : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Visits per row, link and node built that the tree builders may take.
inline constexpr std::size_t kTreeVisitsPerItem = 4;

template <class Check>
bool withinCostBound(Check&& check, std::string_view input) {
  const std::size_t walkedBefore = detail::numberLiteralBytesWalked();
  const std::size_t parsedBefore = detail::parsedTextBytes();
  const detail::ParameterTreeWork treeBefore = detail::parameterTreeWork();
  const bool result = static_cast<bool>(check(input));
  const std::size_t walked = detail::numberLiteralBytesWalked() - walkedBefore;
  const std::size_t parsed = detail::parsedTextBytes() - parsedBefore;
  if (walked > parsed) {
    throw CostExceeded("the reader walked " + std::to_string(walked) + " bytes to find number literals in " +
                       std::to_string(parsed) + " bytes of text");
  }
  const detail::ParameterTreeWork tree = detail::parameterTreeWork();
  const std::size_t items =
      (tree.rows - treeBefore.rows) + (tree.links - treeBefore.links) + (tree.nodes - treeBefore.nodes);
  const std::size_t visits = (tree.visits - treeBefore.visits) - (tree.cuts - treeBefore.cuts);
  if (visits > kTreeVisitsPerItem * items) {
    throw CostExceeded("the tree builders made " + std::to_string(visits) + " visits for " + std::to_string(items) +
                       " rows, links and nodes");
  }
  return result;
}

}  // namespace velk::fuzz
