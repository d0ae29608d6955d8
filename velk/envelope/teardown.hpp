#pragma once

// Destroying a tree of lists (nodes whose children are a list of nodes) with
// neither a frame per level nor any memory of its own: it runs in
// destructors, while a std::bad_alloc unwinds too, so it may neither recurse
// without bound nor allocate. The pending work is kept in the tree's own
// lists.
//
// The walk empties one list at a time from its end. A last element with no
// children (or an empty list of them) is dropped: destroying it goes no
// deeper. A last element with children gives them up; they become the list
// being emptied, and the list they came from waits with, in that element's
// emptied child slot, the list that was waiting before it. So the waiting
// lists form a chain through the lists themselves. When the list being
// emptied is done, the list waiting last comes back, hands over the one that
// waited before it (from its last element's slot) and drops that element.
// Each list is taken up once and each element dropped once: the work is
// linear in the tree.
//
// A Tree describes the lists (every operation must not throw):
//   using List = ...;                           made empty and moved without
//                                               throwing
//   static bool empty(const List&);
//   static List* filledChildren(List& list);    the last element's children
//                                               when it has any, else null
//   static List& childSlot(List& list);         the last element's child slot
//                                               (one that filledChildren found)
//   static void dropLast(List& list);           destroys the last element

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace velk::detail {

template <class Tree>
void dismantleTree(typename Tree::List& root) noexcept {
  using List = typename Tree::List;
  static_assert(std::is_nothrow_default_constructible_v<List> && std::is_nothrow_move_constructible_v<List> &&
                std::is_nothrow_move_assignable_v<List>);
  List pending = std::move(root);
  List waiting{};
  std::size_t waits = 0;  // lists in the chain from `waiting`
  for (;;) {
    if (Tree::empty(pending)) {
      if (waits == 0) return;
      pending = std::move(waiting);
      if (--waits > 0) waiting = std::move(Tree::childSlot(pending));
      Tree::dropLast(pending);
      continue;
    }
    List* children = Tree::filledChildren(pending);
    if (!children) {
      Tree::dropLast(pending);
      continue;
    }
    List taken = std::move(*children);
    if (waits > 0) *children = std::move(waiting);
    waiting = std::move(pending);
    ++waits;
    pending = std::move(taken);
  }
}

// The Tree of a std::vector<Node> whose nodes hold their children as an
// optional list (a std::vector<Node> or a type derived from one):
// Slot::of(node) is a pointer to that optional, or null for a node that has
// no place for children.
template <class Node, class Slot>
struct NodeListTree {
  using List = std::vector<Node>;
  static bool empty(const List& list) noexcept { return list.empty(); }
  static List* filledChildren(List& list) noexcept {
    auto* slot = Slot::of(list.back());
    if (!slot || !*slot || (*slot)->empty()) return nullptr;
    return &static_cast<List&>(**slot);
  }
  static List& childSlot(List& list) noexcept { return static_cast<List&>(**Slot::of(list.back())); }
  static void dropLast(List& list) noexcept { list.pop_back(); }
};

}  // namespace velk::detail
