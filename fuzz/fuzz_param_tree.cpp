// The parameter tree builder over generated rows and links. The input is
// read as bytes: the first gives the number of links (up to 7), each link a
// byte (its id and whether it is required), then every three bytes a row
// (its id, its parent id or none, its field order or none, and one of two
// keys). Ids come from a small alphabet, so repeated rows, rows that share
// an id but differ, self-parented rows and longer cycles all occur.
//
// The builder must end and give the same trees twice; below the top level
// nothing is required; and where no two different rows share an id, a top
// node's tree holds each row at most once, so the trees hold no more nodes
// than rows times top-level nodes. The index that a feature's actions share
// gives the same trees. Trees are copied and destroyed too.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fuzz/driver.hpp>
#include <velk/features/qr/param_nodes.hpp>

namespace {

constexpr int kIds = 6;
constexpr std::size_t kMaxRows = 40;

std::string idOf(unsigned byte) { return std::string(1, static_cast<char>('a' + byte % kIds)); }

struct Count {
  std::size_t nodes = 0;
  bool requiredBelowTop = false;
};

Count count(const std::vector<velk::ParameterNode>& tops) {
  Count c;
  struct Item {
    const velk::ParameterNode* node;
    bool top;
  };
  std::vector<Item> pending;
  for (const auto& t : tops) pending.push_back({&t, true});
  while (!pending.empty()) {
    const Item item = pending.back();
    pending.pop_back();
    ++c.nodes;
    if (!item.top && item.node->required) c.requiredBelowTop = true;
    if (item.node->values) {
      for (const auto& child : *item.node->values) pending.push_back({&child, false});
    }
  }
  return c;
}

bool checkParamTree(std::string_view input) {
  using namespace velk;
  if (input.empty()) return false;
  const auto byte = [&input](std::size_t i) { return static_cast<unsigned char>(input[i]); };
  const std::size_t linkCount = byte(0) % 8;
  if (input.size() < 1 + linkCount) return false;
  std::vector<ActionParamLink> links;
  for (std::size_t i = 0; i < linkCount; ++i)
    links.push_back(ActionParamLink{idOf(byte(1 + i)), (byte(1 + i) & 0x80) != 0});

  std::vector<FlatParamNode> rows;
  for (std::size_t at = 1 + linkCount; at + 3 <= input.size() && rows.size() < kMaxRows; at += 3) {
    FlatParamNode row;
    row.id = idOf(byte(at));
    row.key = std::string((byte(at) & 0x80) ? "other" : "key");
    row.type = std::string("t");
    if (byte(at + 1) % (kIds + 1) != kIds) row.parentId = idOf(byte(at + 1));
    if (byte(at + 2) % 4 != 3) row.fieldOrder = byte(at + 2) % 4;
    row.depth = byte(at + 2) >> 4;  // read by no one
    rows.push_back(std::move(row));
  }
  if (rows.empty() || links.empty()) return false;

  const auto trees = buildQrParameterTree(rows, links);
  if (!(buildQrParameterTree(rows, links) == trees)) throw std::logic_error("the builder gave two answers");
  const Count c = count(trees);
  if (c.requiredBelowTop) throw std::logic_error("a node below the top level is required");

  // Rows equal in every field but depth are one row; do different rows
  // share an id?
  std::set<std::tuple<std::string, std::string, std::optional<std::string>, std::optional<std::int64_t>>> distinct;
  std::set<std::string> ids;
  for (const auto& r : rows) {
    distinct.emplace(r.id, r.key, r.parentId, r.fieldOrder);
    ids.insert(r.id);
  }
  if (distinct.size() == ids.size() && c.nodes > distinct.size() * trees.size()) {
    throw std::logic_error("more nodes than rows times top-level nodes: " + std::to_string(c.nodes));
  }

  // The index a feature's widget actions share gives the same trees, again
  // when it is used once more.
  detail::ParameterTrees index(rows);
  const std::optional<std::vector<ActionParamLink>> optionalLinks = links;
  for (int i = 0; i < 2; ++i) {
    if (!(index.build(optionalLinks) == trees)) throw std::logic_error("the shared index gave other trees");
  }

  std::vector<ParameterNode> copy = trees;
  if (!(copy == trees)) throw std::logic_error("a copy differs");
  return true;
}

}  // namespace

VELK_FUZZ_TARGET(checkParamTree)
