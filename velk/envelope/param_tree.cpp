#include <velk/envelope/param_tree.hpp>

#include <algorithm>
#include <string_view>
#include <unordered_map>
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
  // Detach every descendant into one list before any of them is destroyed,
  // so each node dies without children and destruction never recurses.
  std::vector<ParameterNode> pending = std::move(*values);
  values.reset();
  while (!pending.empty()) {
    ParameterNode node = std::move(pending.back());
    pending.pop_back();
    if (node.values) {
      for (ParameterNode& child : *node.values) pending.push_back(std::move(child));
      node.values.reset();
    }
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

ParameterNode nodeOf(const FlatParamView& row, bool required) {
  return ParameterNode(*row.key, *row.iconFileId, *row.type, *row.value, *row.displayName, required, std::nullopt);
}

}  // namespace

std::vector<ParameterNode> buildParameterTree(std::span<const FlatParamView> flatNodes,
                                              std::span<const ParamLinkView> links) {
  if (flatNodes.empty() || links.empty()) return {};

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

  const auto precedes = [&](std::size_t a, std::size_t b) {
    return fieldOrderPrecedes(*flatNodes[a].fieldOrder, *flatNodes[b].fieldOrder);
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
      std::stable_sort(children.begin() + childStart[n], children.begin() + childStart[n + 1], precedes);
    }
  }

  Index topLevel;
  for (std::size_t i = 0; i < flatNodes.size(); ++i) {
    if (linked[rowId[i]]) topLevel.push_back(i);
  }
  std::stable_sort(topLevel.begin(), topLevel.end(), precedes);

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
