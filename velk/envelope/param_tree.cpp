#include <velk/envelope/param_tree.hpp>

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

ParameterNode::~ParameterNode() {
  if (!values || values->empty()) return;
  // Trees can be as deep as the rows are, and destruction must neither
  // recurse nor allocate (it runs while exceptions unwind, bad_alloc among
  // them). So the pending nodes are held in the trees' own child lists:
  // `pending` is the list being emptied. A node with children is taken out
  // of it, its children become the list, and the node keeps the rest of the
  // old list as its own children: it stands in for that list until the new
  // one is empty. The stand-in before it goes into the slot the taken node
  // left (so push_back never needs more room than the list has), at the end
  // of the list, where it is picked up again when the list comes back.
  // Every node is taken out once, so the work is linear in the nodes.
  std::vector<ParameterNode> pending = std::move(*values);
  values.reset();
  std::optional<ParameterNode> standIn;
  std::size_t standIns = 0;
  for (;;) {
    if (pending.empty()) {
      if (!standIn) return;
      pending = std::move(*standIn->values);
      standIn.reset();
      if (--standIns > 0) {
        standIn.emplace(std::move(pending.back()));
        pending.pop_back();
      }
      continue;
    }
    ParameterNode node = std::move(pending.back());
    pending.pop_back();
    if (!node.values || node.values->empty()) continue;  // a leaf, gone at the end of this pass
    std::vector<ParameterNode> children = std::move(*node.values);
    if (standIn) {
      pending.push_back(std::move(*standIn));  // fills the slot just freed: no allocation
      standIn.reset();
    }
    *node.values = std::move(pending);
    standIn.emplace(std::move(node));
    ++standIns;
    pending = std::move(children);
  }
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
  std::size_t next;  // the next entry of the row's child list to build
  std::vector<ParameterNode> built;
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

std::vector<ParameterNode> buildParameterTree(std::span<const FlatParamView> allNodes,
                                              std::span<const ParamLinkView> links) {
  if (allNodes.empty() || links.empty()) return {};
  const std::vector<FlatParamView> distinct = distinctRows(allNodes);
  const std::span<const FlatParamView> flatNodes(distinct);

  // Every distinct id gets a number once; rows that share an id share it.
  // Everything after this works on numbers, so each row costs one hash
  // lookup for its id and one for its parent id.
  std::unordered_map<std::string_view, std::size_t> idNumbers;
  idNumbers.reserve(flatNodes.size());
  Index rowId(flatNodes.size());
  for (std::size_t i = 0; i < flatNodes.size(); ++i) {
    rowId[i] = idNumbers.try_emplace(*flatNodes[i].id, idNumbers.size()).first->second;
  }
  const std::size_t idCount = idNumbers.size();
  const auto numberOf = [&](const std::string& id) -> std::optional<std::size_t> {
    auto it = idNumbers.find(id);
    if (it == idNumbers.end()) return std::nullopt;
    return it->second;
  };

  // The last link for an id decides whether that parameter is required; a
  // link to an id that no row has adds nothing.
  std::vector<char> linked(idCount, 0);
  std::vector<char> linkRequired(idCount, 0);
  for (const ParamLinkView& link : links) {
    if (auto n = numberOf(*link.parameterId)) {
      linked[*n] = 1;
      linkRequired[*n] = link.isRequired ? 1 : 0;
    }
  }

  const auto fieldOrderOf = [&](std::size_t row) -> const std::optional<std::int64_t>& {
    return *flatNodes[row].fieldOrder;
  };

  // Children by parent id, in input order, each list sorted once: the lists
  // lie end to end in `children`, the one of id n from childStart[n] to
  // childStart[n + 1]. A parent id that names no row is never looked up, so
  // its rows are left out.
  Index parentOf(flatNodes.size(), idCount);
  Index childStart(idCount + 1, 0);
  for (std::size_t i = 0; i < flatNodes.size(); ++i) {
    if (const auto& parent = *flatNodes[i].parentId) {
      if (auto n = numberOf(*parent)) {
        parentOf[i] = *n;
        ++childStart[*n + 1];
      }
    }
  }
  for (std::size_t n = 0; n < idCount; ++n) childStart[n + 1] += childStart[n];
  Index children(childStart[idCount]);
  {
    Index fill(childStart.begin(), childStart.end() - 1);
    for (std::size_t i = 0; i < flatNodes.size(); ++i) {
      if (parentOf[i] != idCount) children[fill[parentOf[i]]++] = i;
    }
  }
  for (std::size_t n = 0; n < idCount; ++n) {
    if (childStart[n + 1] - childStart[n] > 1) {
      sortSiblings(children.begin() + childStart[n], children.begin() + childStart[n + 1], fieldOrderOf);
    }
  }

  Index topLevel;
  for (std::size_t i = 0; i < flatNodes.size(); ++i) {
    if (linked[rowId[i]]) topLevel.push_back(i);
  }
  sortSiblings(topLevel.begin(), topLevel.end(), fieldOrderOf);

  std::vector<ParameterNode> result;
  result.reserve(topLevel.size());
  // Depth first with an explicit stack: a node is assembled once all its
  // children are, then handed to its parent. `onPath` marks the ids from the
  // top-level node down to the node being built; a child whose id is marked
  // would close a cycle and is left out there.
  std::vector<Frame> stack;
  std::vector<char> onPath(idCount, 0);
  for (std::size_t top : topLevel) {
    stack.push_back(Frame{top, 0, {}});
    onPath[rowId[top]] = 1;
    while (!stack.empty()) {
      Frame& frame = stack.back();
      const std::size_t id = rowId[frame.row];
      if (frame.next < childStart[id + 1] - childStart[id]) {
        std::size_t child = children[childStart[id] + frame.next++];
        if (!onPath[rowId[child]]) {
          onPath[rowId[child]] = 1;
          stack.push_back(Frame{child, 0, {}});
        }
        continue;
      }
      const bool isTop = stack.size() == 1;
      ParameterNode node = nodeOf(flatNodes[frame.row], isTop && linkRequired[rowId[frame.row]]);
      if (!frame.built.empty()) node.values = std::move(frame.built);
      onPath[rowId[frame.row]] = 0;
      stack.pop_back();
      if (isTop) {
        result.push_back(std::move(node));
      } else {
        stack.back().built.push_back(std::move(node));
      }
    }
  }
  return result;
}

}  // namespace detail

}  // namespace velk
