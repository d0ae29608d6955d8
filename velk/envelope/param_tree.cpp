#include <velk/envelope/param_tree.hpp>

#include <velk/envelope/teardown.hpp>

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velk {

// --- ParameterNode ----------------------------------------------------------

ParameterNode::ParameterNode(std::string key, std::optional<std::string> icon, std::string type,
                             std::optional<std::string> value, std::optional<std::string> displayName, bool required,
                             std::optional<std::vector<ParameterNode>> values)
    : key(std::move(key)),
      icon(std::move(icon)),
      type(std::move(type)),
      value(std::move(value)),
      displayName(std::move(displayName)),
      required(required),
      values(std::move(values)) {}

namespace {

// A copy of a node's own fields, without its children.
ParameterNode shallowCopy(const ParameterNode& n) {
  return ParameterNode(n.key, n.icon, n.type, n.value, n.displayName, n.required, std::nullopt);
}

bool sameFields(const ParameterNode& a, const ParameterNode& b) {
  return a.key == b.key && a.icon == b.icon && a.type == b.type && a.value == b.value &&
         a.displayName == b.displayName && a.required == b.required && a.values.has_value() == b.values.has_value() &&
         (!a.values || a.values->size() == b.values->size());
}

}  // namespace

ParameterNode::ParameterNode(const ParameterNode& other)
    : key(other.key),
      icon(other.icon),
      type(other.type),
      value(other.value),
      displayName(other.displayName),
      required(other.required) {
  // Level by level: each pending pair is a source node whose children are
  // still to be copied into the matching target node. A target's child list
  // is reserved in full before its elements are referenced, so the pointers
  // stay valid.
  std::vector<std::pair<const ParameterNode*, ParameterNode*>> pending{{&other, this}};
  while (!pending.empty()) {
    auto [source, target] = pending.back();
    pending.pop_back();
    if (!source->values) continue;
    target->values.emplace();
    target->values->reserve(source->values->size());
    for (const ParameterNode& child : *source->values) target->values->push_back(shallowCopy(child));
    for (std::size_t i = 0; i < source->values->size(); ++i) {
      const ParameterNode& child = (*source->values)[i];
      if (child.values) pending.emplace_back(&child, &(*target->values)[i]);
    }
  }
}

ParameterNode& ParameterNode::operator=(const ParameterNode& other) {
  if (this != &other) {
    ParameterNode copy(other);
    *this = std::move(copy);
  }
  return *this;
}

namespace {
struct ChildList {
  static std::optional<std::vector<ParameterNode>>* of(ParameterNode& node) noexcept { return &node.values; }
};
}  // namespace

// Trees can be as deep as the rows are, and destruction must neither recurse
// nor allocate (it runs while exceptions unwind, bad_alloc among them): the
// walk keeps its pending lists in the tree's own child lists.
ParameterNode::~ParameterNode() {
  if (values && !values->empty()) detail::dismantleTree<detail::NodeListTree<ParameterNode, ChildList>>(*values);
}

bool ParameterNode::operator==(const ParameterNode& other) const {
  std::vector<std::pair<const ParameterNode*, const ParameterNode*>> pending{{this, &other}};
  while (!pending.empty()) {
    auto [a, b] = pending.back();
    pending.pop_back();
    if (!sameFields(*a, *b)) return false;
    if (!a->values) continue;
    for (std::size_t i = 0; i < a->values->size(); ++i) pending.emplace_back(&(*a->values)[i], &(*b->values)[i]);
  }
  return true;
}

// --- the builder --------------------------------------------------------------

namespace detail {

namespace {

using Index = std::vector<std::size_t>;

struct Frame {
  std::size_t row;
  std::size_t serial;    // tells this frame's siblings apart from others'
  std::size_t next = 0;  // the next entry of the row's child list to build
  std::vector<ParameterNode> built;
  std::size_t size = 1;  // the nodes of this node's tree built so far
  std::vector<std::size_t> builtSizes;
};

// Whether two views show the same stored row: equal in every field the
// builder reads.
bool sameRow(const FlatParamView& a, const FlatParamView& b) {
  return *a.id == *b.id && *a.key == *b.key && *a.displayName == *b.displayName && *a.type == *b.type &&
         *a.value == *b.value && *a.parentId == *b.parentId && *a.fieldOrder == *b.fieldOrder &&
         *a.iconFileId == *b.iconFileId;
}

std::size_t rowHash(const FlatParamView& row) {
  std::size_t h = 0;
  const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  const auto text = [&mix](const std::string& t) { mix(std::hash<std::string_view>{}(t)); };
  const auto optionalText = [&](const std::optional<std::string>& t) {
    mix(t.has_value());
    if (t) text(*t);
  };
  text(*row.id);
  text(*row.key);
  optionalText(*row.displayName);
  text(*row.type);
  optionalText(*row.value);
  optionalText(*row.parentId);
  mix(row.fieldOrder->has_value());
  if (*row.fieldOrder) mix(std::hash<std::int64_t>{}(**row.fieldOrder));
  optionalText(*row.iconFileId);
  return h;
}

// The rows with each stored row once, at its first place. A query lists a
// parameter once for every linked row above it (and for every round of a
// cycle), each time with another depth; building every copy would repeat
// the parameter in its parent's list and expand its subtree again for each
// copy, which grows without bound on a chain of linked rows.
std::vector<FlatParamView> distinctRows(std::span<const FlatParamView> rows) {
  const auto hash = [rows](std::size_t i) { return rowHash(rows[i]); };
  const auto equal = [rows](std::size_t a, std::size_t b) { return sameRow(rows[a], rows[b]); };
  std::unordered_set<std::size_t, decltype(hash), decltype(equal)> seen(rows.size(), hash, equal);
  std::vector<FlatParamView> out;
  out.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (seen.insert(i).second) out.push_back(rows[i]);
  }
  return out;
}

ParameterNode nodeOf(const FlatParamView& row, bool required) {
  return ParameterNode(*row.key, *row.iconFileId, *row.type, *row.value, *row.displayName, required, std::nullopt);
}

}  // namespace

ParameterTreeWork parameterTreeWork() { return threadWork().parameterTrees; }

struct ParameterTreeIndex::Tables {
  std::vector<FlatParamView> rows;  // each stored row once
  // Every distinct id gets a number once; rows that share an id share it.
  // Everything else works on numbers, so each row costs one hash lookup for
  // its id and one for its parent id.
  std::unordered_map<std::string_view, std::size_t> idNumbers;
  Index rowId;
  // Lists by id number, end to end: the list of id n runs from start[n] to
  // start[n + 1]. The rows of each id in input order, and the children of
  // each id sorted by field order.
  Index rowsStart, rowsOfId;
  Index childStart, children;
  // Each row's place when all rows are sorted by field order (stably), so
  // that an action's top-level rows sort by one number each.
  Index rank;
  // The ids on the path from the top-level node to the node being built;
  // all clear between builds.
  std::vector<char> onPath;
  // By id: the frame whose child of that id was built last, and where that
  // child stands in the frame's list. Rows that share an id and a parent
  // have the same children below them, so the first one's are copied to
  // the others instead of being built again.
  std::vector<std::size_t> sharedFrame, sharedAt;
  std::size_t serials = 0;
};

namespace {

// Groups `count` entries by id number (`idOf`) into lists laid end to end,
// each in entry order; entries whose id is `idCount` enter no list.
void groupById(std::size_t idCount, std::size_t count, const auto& idOf, Index& start, Index& lists) {
  start.assign(idCount + 1, 0);
  for (std::size_t i = 0; i < count; ++i) {
    if (idOf(i) != idCount) ++start[idOf(i) + 1];
  }
  for (std::size_t n = 0; n < idCount; ++n) start[n + 1] += start[n];
  lists.assign(start[idCount], 0);
  Index fill(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < count; ++i) {
    if (idOf(i) != idCount) lists[fill[idOf(i)]++] = i;
  }
}

}  // namespace

ParameterTreeIndex::ParameterTreeIndex(std::span<const FlatParamView> allNodes) : tables_(std::make_unique<Tables>()) {
  Tables& t = *tables_;
  threadWork().parameterTrees.rows += allNodes.size();
  t.rows = distinctRows(allNodes);
  const std::vector<FlatParamView>& rows = t.rows;

  t.idNumbers.reserve(rows.size());
  t.rowId.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    t.rowId[i] = t.idNumbers.try_emplace(*rows[i].id, t.idNumbers.size()).first->second;
  }
  const std::size_t idCount = t.idNumbers.size();

  // A parent id that names no row is never looked up, so its rows are left
  // out. A row that names its own id as its parent is left out of its own
  // children: its id is always on the path there.
  Index parentOf(rows.size(), idCount);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (const auto& parent = *rows[i].parentId) {
      auto it = t.idNumbers.find(*parent);
      if (it != t.idNumbers.end() && it->second != t.rowId[i]) parentOf[i] = it->second;
    }
  }
  groupById(
      idCount, rows.size(), [&](std::size_t i) { return t.rowId[i]; }, t.rowsStart, t.rowsOfId);
  groupById(
      idCount, rows.size(), [&](std::size_t i) { return parentOf[i]; }, t.childStart, t.children);

  const auto fieldOrderOf = [&rows](std::size_t row) -> const std::optional<std::int64_t>& {
    return *rows[row].fieldOrder;
  };
  for (std::size_t n = 0; n < idCount; ++n) {
    if (t.childStart[n + 1] - t.childStart[n] > 1) {
      sortSiblings(t.children.begin() + static_cast<std::ptrdiff_t>(t.childStart[n]),
                   t.children.begin() + static_cast<std::ptrdiff_t>(t.childStart[n + 1]), fieldOrderOf);
    }
  }
  Index order(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) order[i] = i;
  sortSiblings(order.begin(), order.end(), fieldOrderOf);
  t.rank.resize(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) t.rank[order[i]] = i;
  t.onPath.assign(idCount, 0);
  t.sharedFrame.assign(idCount, 0);
  t.sharedAt.assign(idCount, 0);
}

ParameterTreeIndex::ParameterTreeIndex(ParameterTreeIndex&&) noexcept = default;
ParameterTreeIndex& ParameterTreeIndex::operator=(ParameterTreeIndex&&) noexcept = default;
ParameterTreeIndex::~ParameterTreeIndex() = default;

std::vector<ParameterNode> ParameterTreeIndex::build(std::span<const ParamLinkView> links) {
  Tables& t = *tables_;
  if (t.rows.empty() || links.empty()) return {};
  ParameterTreeWork& work = threadWork().parameterTrees;
  work.links += links.size();

  // The last link for an id decides whether that parameter is required; a
  // link to an id that no row has adds nothing.
  std::unordered_map<std::size_t, bool> required;
  required.reserve(links.size());
  for (const ParamLinkView& link : links) {
    auto it = t.idNumbers.find(*link.parameterId);
    if (it != t.idNumbers.end()) required.insert_or_assign(it->second, link.isRequired);
  }

  // The rows of the linked ids, ordered by field order and then input order:
  // their ranks in the sorted list of all rows.
  Index topLevel;
  for (const auto& entry : required) {
    const std::size_t id = entry.first;
    for (std::size_t k = t.rowsStart[id]; k < t.rowsStart[id + 1]; ++k) topLevel.push_back(t.rowsOfId[k]);
  }
  work.visits += topLevel.size();
  std::sort(topLevel.begin(), topLevel.end(), [&t](std::size_t a, std::size_t b) { return t.rank[a] < t.rank[b]; });

  std::vector<ParameterNode> result;
  result.reserve(topLevel.size());
  // Depth first with an explicit stack: a node is assembled once all its
  // children are, then handed to its parent. A child whose id is on the path
  // would close a cycle and is left out there.
  std::vector<Frame> stack;
  try {
    for (std::size_t top : topLevel) {
      stack.push_back(Frame{top, ++t.serials, 0, {}, 1, {}});
      t.onPath[t.rowId[top]] = 1;
      while (!stack.empty()) {
        Frame& frame = stack.back();
        const std::size_t id = t.rowId[frame.row];
        if (frame.next < t.childStart[id + 1] - t.childStart[id]) {
          ++work.visits;
          const std::size_t child = t.children[t.childStart[id] + frame.next++];
          const std::size_t childId = t.rowId[child];
          if (t.onPath[childId]) {
            ++work.cuts;
            continue;
          }
          if (t.sharedFrame[childId] == frame.serial) {
            const std::size_t at = t.sharedAt[childId];
            ParameterNode node = nodeOf(t.rows[child], false);
            node.values = frame.built[at].values;
            frame.size += frame.builtSizes[at];
            work.nodes += frame.builtSizes[at];
            frame.built.push_back(std::move(node));
            frame.builtSizes.push_back(frame.builtSizes[at]);
            continue;
          }
          t.onPath[childId] = 1;
          stack.push_back(Frame{child, ++t.serials, 0, {}, 1, {}});
          continue;
        }
        const bool isTop = stack.size() == 1;
        ParameterNode node = nodeOf(t.rows[frame.row], isTop && required.at(id));
        if (!frame.built.empty()) node.values = std::move(frame.built);
        const std::size_t size = frame.size;
        ++work.nodes;
        t.onPath[id] = 0;
        stack.pop_back();
        if (isTop) {
          result.push_back(std::move(node));
        } else {
          Frame& parent = stack.back();
          t.sharedFrame[id] = parent.serial;
          t.sharedAt[id] = parent.built.size();
          parent.built.push_back(std::move(node));
          parent.builtSizes.push_back(size);
          parent.size += size;
        }
      }
    }
  } catch (...) {
    // The index stays usable: the path is cleared.
    for (const Frame& frame : stack) t.onPath[t.rowId[frame.row]] = 0;
    throw;
  }
  return result;
}

}  // namespace detail

}  // namespace velk
