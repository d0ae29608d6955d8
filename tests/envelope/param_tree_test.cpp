/*
 * Checks how flat parameter rows and an action's links become nested ParameterNode trees, and how
 * the feature records carry those rows as JSON. Small helpers make rows and links, a builder turns
 * them into a tree, and shape() writes the tree as short text to set against the expected one. The
 * table runs its cases through a one-shot build and through an index that is built from twice.
 * Later tests cover chains of 100000 levels, the counted work of a build, and one set of JSON and
 * build checks repeated over a list of feature types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <velk/features/ai_writer/param_nodes.hpp>
#include <velk/features/homework_helper/param_nodes.hpp>
#include <velk/features/link_shortener/param_nodes.hpp>
#include <velk/features/qr/param_nodes.hpp>
#include <velk/features/qr_analytics/param_nodes.hpp>
#include <velk/features/scan_code/param_nodes.hpp>
#include <velk/features/transcribe/param_nodes.hpp>

#include "support/param_tree_testing.hpp"

namespace velk {
namespace {

// The largest field order ranks level with an absent one, so such a row falls among the rows
// without an order, in input order; kMax - 1 still comes before them.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Key and type are derived from the id, so row("a") has the key "k_a" and the type "t_a", and a
// builder that mixed up these fields would show in a comparison. The id is copied three times and
// therefore not moved.
FlatParamNode row(std::string id, std::optional<std::string> parent = std::nullopt,
                  std::optional<std::int64_t> order = std::nullopt) {
  FlatParamNode n;
  n.id = id;
  n.key = "k_" + id;
  n.type = "t_" + id;
  n.parentId = std::move(parent);
  n.fieldOrder = order;
  return n;
}

ActionParamLink link(std::string id, bool isRequired = false) { return ActionParamLink{std::move(id), isRequired}; }

// The same stored row as a query lists it again below another linked row.
FlatParamNode deeper(FlatParamNode n, std::int64_t depth) {
  // Everything but the depth stays equal, which is what lets the builder take the result for the
  // same stored row instead of a second one.
  n.depth = depth;
  return n;
}

// A changed key is enough to make two rows with the same id and parent count as different stored
// rows, so neither is dropped as a repeat.
FlatParamNode withKey(FlatParamNode n, std::string key) {
  n.key = std::move(key);
  return n;
}

// A tree written as text, so that expected shapes read at a glance: each node
// is its key without the "k_" prefix, a "!" when required, and its children in
// parentheses ("a!(b c(d))"); an empty child list (never built) shows as "()".
std::string shape(const std::vector<ParameterNode>& nodes) {
  std::string out;
  // A pending step of the walk: a node still to be written, or, with close set and node null, the
  // ')' that ends a child list.
  struct Item {
    const ParameterNode* node;
    bool close;
  };
  // An explicit stack replaces recursion, so printing a very deep tree does not use a call frame
  // per level.
  std::vector<Item> stack;
  // Pushed in reverse, because the last item pushed is the first one taken off; the nodes then
  // come out in list order.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) stack.push_back({&*it, false});
  bool first = true;
  while (!stack.empty()) {
    Item item = stack.back();
    stack.pop_back();
    if (item.close) {
      out += ')';
      continue;
    }
    // A space separates siblings but does not follow an opening parenthesis. The first flag keeps
    // back() from being called before anything has been written.
    if (!first && out.back() != '(') out += ' ';
    first = false;
    const std::string& key = item.node->key;
    out += key.starts_with("k_") ? key.substr(2) : key;
    if (item.node->required) out += '!';
    // The test is for a list being present, not for it having entries, so an empty list still
    // prints its parentheses.
    if (item.node->values) {
      out += '(';
      // The closing marker goes below the children on the stack and so comes off after all their
      // subtrees. For "a(b c(d))" the stack above the marker of a holds c, then b; b is written, c
      // opens its own list, and the two markers close c and a in turn.
      stack.push_back({nullptr, true});
      for (auto it = item.node->values->rbegin(); it != item.node->values->rend(); ++it) stack.push_back({&*it, false});
    }
  }
  return out;
}

// Absent links and an empty list of links are separate cases, though both give an empty tree;
// expected is in the notation of shape().
struct TreeCase {
  const char* name;
  std::vector<FlatParamNode> rows;
  std::optional<std::vector<ActionParamLink>> links;
  std::string expected;
};

// Links choose which rows stand at the top level and whether they are required, while parent ids
// decide what hangs below them. Several links to one id act as one, and the last of them sets the
// required flag.
TEST(BuildParameterTree, Table) {
  // Siblings c3, n1, c1, n2, m5 with the orders 3, absent, 1, absent, -5 come out as "m5 c1 c3 n1
  // n2". A cycle is cut where an id would repeat on its own path: with b below a, c below b and a
  // below c, starting at a stops after c and gives "a(b(c))". Rows that differ in depth alone
  // merge into the first copy, so x listed both before and after y stays ahead of y.
  const TreeCase cases[] = {
      {"no rows", {}, std::vector{link("a", true)}, ""},
      {"links absent", {row("a")}, std::nullopt, ""},
      {"links empty", {row("a")}, std::vector<ActionParamLink>{}, ""},
      {"one required leaf", {row("a")}, std::vector{link("a", true)}, "a!"},
      {"last link wins", {row("a")}, std::vector{link("a", true), link("a", false)}, "a"},
      {"last link wins the other way", {row("a")}, std::vector{link("a", false), link("a", true)}, "a!"},
      {"link to a missing id adds nothing", {row("a"), row("b")}, std::vector{link("zz", true), link("b")}, "b"},
      {"top level ordered by field order, not by links",
       {row("a", std::nullopt, 2), row("b", std::nullopt, 1)},
       std::vector{link("a"), link("b")},
       "b a"},
      {"top-level ties follow the rows, not the links",
       {row("a", std::nullopt, 1), row("b", std::nullopt, 1)},
       std::vector{link("b"), link("a")},
       "a b"},
      {"siblings: negative first, absent last in input order",
       {row("p"), row("c3", "p", 3), row("n1", "p"), row("c1", "p", 1), row("n2", "p"), row("m5", "p", -5)},
       std::vector{link("p")},
       "p(m5 c1 c3 n1 n2)"},
      {"largest field order ties with absent",
       {row("p"), row("x", "p"), row("max", "p", kMax), row("y", "p")},
       std::vector{link("p")},
       "p(x max y)"},
      {"largest field order before absent when first",
       {row("p"), row("max", "p", kMax), row("x", "p")},
       std::vector{link("p")},
       "p(max x)"},
      {"smallest field order",
       {row("p"), row("x", "p", 0), row("min", "p", std::numeric_limits<std::int64_t>::min())},
       std::vector{link("p")},
       "p(min x)"},
      {"children are never required, even when linked",
       {row("p"), row("c", "p")},
       std::vector{link("p", true), link("c", true)},
       "p!(c) c!"},
      {"a linked child stands at the top and below its parent",
       {row("c", "p", 1), row("p", std::nullopt, 2), row("g", "c")},
       std::vector{link("p"), link("c")},
       "c(g) p(c(g))"},
      {"a linked row with a parent that names no row is still top level",
       {row("c", "nobody")},
       std::vector{link("c", true)},
       "c!"},
      {"an unlinked orphan and its subtree are left out",
       {row("a"), row("o", "nobody"), row("oc", "o")},
       std::vector{link("a")},
       "a"},
      {"deeper levels", {row("a"), row("b", "a"), row("c", "b"), row("d", "a")}, std::vector{link("a")}, "a(b(c) d)"},
      {"self-parented linked row is cut below itself", {row("a", "a")}, std::vector{link("a", true)}, "a!"},
      {"self-parented row keeps its other children",
       {row("a", "a"), row("c", "a")},
       std::vector{link("a", true)},
       "a!(c)"},
      {"longer cycle is cut where an id repeats",
       {row("a", "c"), row("b", "a"), row("c", "b"), row("x", "b")},
       std::vector{link("a")},
       "a(b(c x))"},
      {"cycle entered from a linked member of the cycle",
       {row("a", "c"), row("b", "a"), row("c", "b")},
       std::vector{link("b"), link("a")},
       "a(b(c)) b(c(a))"},
      {"a stored row listed again at another depth stands once",
       {row("p"), row("c", "p"), deeper(row("c", "p"), 4), row("g", "c"), deeper(row("g", "c"), 5)},
       std::vector{link("p")},
       "p(c(g))"},
      {"a linked child listed at both depths: once at the top, once below its parent",
       {row("c", "p", 1), row("p", std::nullopt, 2), deeper(row("c", "p", 1), 1)},
       std::vector{link("p"), link("c")},
       "c p(c)"},
      {"the first copy keeps its place among equal field orders",
       {row("p"), row("x", "p", 1), row("y", "p", 1), deeper(row("x", "p", 1), 2)},
       std::vector{link("p")},
       "p(x y)"},
      // The same id under another parent is another stored row.
      {"a row under each of two linked parents stands under both",
       {row("a", std::nullopt, 1), row("b", std::nullopt, 2), row("c", "a"), row("c", "b")},
       std::vector{link("a"), link("b")},
       "a(c) b(c)"},
      {"rows sharing an id but differing in a field both stand",
       {row("p"), row("c", "p", 1), withKey(row("c", "p", 2), "k_c2")},
       std::vector{link("p")},
       "p(c c2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shape(buildQrParameterTree(c.rows, c.links)), c.expected);
    // The index a feature's actions share gives the same, each time.
    detail::ParameterTrees trees(c.rows);
    EXPECT_EQ(shape(trees.build(c.links)), c.expected);
    // The second build from the same index would expose anything the first one changed or left
    // behind in it.
    EXPECT_EQ(shape(trees.build(c.links)), c.expected);
  }
}

// Follows first children and nothing else, so the result is the full depth for a chain but not for
// a tree whose longest branch lies elsewhere. A leaf counts as 1, and an empty child list ends the
// walk like an absent one. The loop copes with 100000 levels without recursion.
std::size_t depthOf(const ParameterNode& top) {
  std::size_t depth = 1;
  for (const ParameterNode* n = &top; n->values && !n->values->empty(); n = &n->values->front()) ++depth;
  return depth;
}

using testing::nodeCount;

TEST(BuildParameterTree, AChainOfLinkedRowsAsAQueryListsIt) {
  // K rows, each the child of the one before and each linked: a query lists
  // row i once for every linked row above it or itself (i + 1 times, at
  // depths 0 to i). Each stored row counts once, so each top-level node
  // holds its own chain: K(K+1)/2 nodes, however often a row is listed.
  for (std::size_t k : {1u, 2u, 12u, 150u}) {
    SCOPED_TRACE(k);
    std::vector<FlatParamNode> rows;
    std::vector<ActionParamLink> links;
    // The outer loop picks the linked row and the inner one lists everything below it, as one
    // query result after another. For k = 3 the rows are n0, n1, n2, n1, n2, n2 with the depths 0,
    // 1, 2, 0, 1, 0.
    for (std::size_t top = 0; top < k; ++top) {
      links.push_back(link(std::string("n").append(std::to_string(top))));
      for (std::size_t i = top; i < k; ++i) {
        rows.push_back(
            deeper(row(std::string("n").append(std::to_string(i)),
                       i == 0 ? std::nullopt : std::optional(std::string("n").append(std::to_string(i - 1)))),
                   static_cast<std::int64_t>(i - top)));
      }
    }
    const auto tree = buildQrParameterTree(rows, links);
    ASSERT_EQ(tree.size(), k);
    // For k = 12 that is 78 nodes. If repeated listings counted as separate children, n11 alone
    // would appear 2 * 3 * ... * 12 = 479001600 times below n0, so a builder that fails to merge
    // them would not finish in reasonable time.
    EXPECT_EQ(nodeCount(tree), k * (k + 1) / 2);
    // No row has a field order, so the top level keeps input order and its front is n0, the one
    // node whose chain holds all k rows.
    EXPECT_EQ(depthOf(tree.front()), k);
  }
}

TEST(BuildParameterTree, SharedIdsEachGetAllChildren) {
  // Two rows with the id "a", both linked; the children of "a" hang below each.
  std::vector rows{row("a", std::nullopt, 2), row("b"), row("c", "a", 2), row("d", "a", 1)};
  // Only the id changes; the key stays "k_b", which is why this row prints as "b" and is not
  // merged with the other "a".
  rows[1].id = "a";
  auto tree = buildQrParameterTree(rows, std::vector{link("a", true)});
  // The first row has order 2 and the second none, so a precedes b; below both, d with order 1
  // precedes c with order 2.
  EXPECT_EQ(shape(tree), "a!(d c) b!(d c)");
}

// The depths 7, 0 and 99 contradict the real nesting, so a builder that relied on depth would give
// another tree.
TEST(BuildParameterTree, CopiesFieldsAndIgnoresDepth) {
  FlatParamNode top = row("a");
  top.displayName = "Label";
  top.value = "v";
  top.iconFileId = "icon-1";
  top.depth = 7;
  FlatParamNode child = row("b", "a", 1);
  child.depth = 0;
  FlatParamNode sibling = row("c", "a", 2);
  sibling.depth = 99;
  // Parent and children arrive in the order sibling, parent, child: a child may come before its
  // parent, and the orders 1 and 2 still put b ahead of c.
  auto tree = buildQrParameterTree({sibling, top, child}, std::vector{link("a", true)});
  ASSERT_EQ(tree.size(), 1u);
  // The trailing {} of the two children stands for an absent child list, not an empty one; the two
  // kinds compare as different.
  const ParameterNode expected("k_a", "icon-1", "t_a", "v", "Label", true,
                               std::vector<ParameterNode>{
                                   ParameterNode("k_b", std::nullopt, "t_b", std::nullopt, std::nullopt, false, {}),
                                   ParameterNode("k_c", std::nullopt, "t_c", std::nullopt, std::nullopt, false, {}),
                               });
  EXPECT_EQ(tree[0], expected);
  EXPECT_FALSE(tree[0].values->at(0).icon);
  EXPECT_FALSE(tree[0].values->at(0).values);
}

TEST(BuildParameterTree, LeavesItsArgumentsUnchanged) {
  // The children are listed against their field order, so a sort done in place on the caller's
  // rows would show in the comparison below.
  const std::vector rows{row("b", "a", 2), row("a"), row("c", "a", 1)};
  const std::vector links{link("a", true)};
  auto rowsBefore = rows;
  auto linksBefore = links;
  auto first = buildParameterTree(rows, links);
  EXPECT_EQ(rows, rowsBefore);
  EXPECT_EQ(links, linksBefore);
  EXPECT_EQ(buildParameterTree(rows, links), first);
}

// The predicate must be a strict "comes before": equal orders give false, as a standard sort
// requires of its comparison. An absent order acts as the largest value, so kMax does not precede
// it while kMax - 1 does.
TEST(BuildParameterTree, FieldOrderPredicate) {
  struct Case {
    std::optional<std::int64_t> a, b;
    bool before;
  };
  const Case cases[] = {
      {1, 2, true},
      {2, 1, false},
      {1, 1, false},
      {-5, 0, true},
      {0, -5, false},
      {1, std::nullopt, true},
      {std::nullopt, 1, false},
      {std::nullopt, std::nullopt, false},
      {kMax, std::nullopt, false},
      {kMax - 1, std::nullopt, true},
  };
  for (const auto& c : cases) {
    // The ids are fixed as "a" and "b"; a predicate that broke ties by id would return true for
    // the orders 1 and 1 and fail that case.
    EXPECT_EQ(buildParameterTreeFieldOrderPredicate(row("a", std::nullopt, c.a), row("b", std::nullopt, c.b)), c.before)
        << (c.a ? std::to_string(*c.a) : "absent") << " vs " << (c.b ? std::to_string(*c.b) : "absent");
  }
}

// The one sibling order of every builder: by field order, ties and rows
// without one (last) in input order.
TEST(BuildParameterTree, SortSiblingsKeepsTiesInInputOrder) {
  // A type unrelated to the parameter rows: the sort learns the order through the function passed
  // to it, so a builder with other records can share it.
  struct Row {
    std::string id;
    std::optional<std::int64_t> fieldOrder;
  };
  // Order 1 gives c and g, order 2 gives a and d, and the rest, b and e without an order and f
  // with the largest one, keep their input order b, e, f.
  std::vector<Row> rows{{"a", 2}, {"b", std::nullopt}, {"c", 1}, {"d", 2}, {"e", std::nullopt}, {"f", kMax}, {"g", 1}};
  detail::sortSiblings(rows.begin(), rows.end(), [](const Row& r) { return r.fieldOrder; });
  std::string order;
  for (const Row& r : rows) order += r.id;
  EXPECT_EQ(order, "cgadbef");  // the largest order ranks with the absent ones
}

// --- deep trees ----------------------------------------------------------------

constexpr std::size_t kDeep = 100000;

// Each row after the first names its predecessor as its parent. The root n0 is added before the
// loop, so a depth of 0 would still yield one row.
std::vector<FlatParamNode> chain(std::size_t depth) {
  std::vector<FlatParamNode> rows;
  rows.reserve(depth);
  rows.push_back(row("n0"));
  for (std::size_t i = 1; i < depth; ++i)
    rows.push_back(row(std::string("n").append(std::to_string(i)), std::string("n").append(std::to_string(i - 1))));
  return rows;
}

// The chain has 100000 levels, so recursion in building, copying, comparing or destroying would
// need a call frame per level and could exhaust the stack.
TEST(BuildParameterTree, DeepChainBuildsCopiesComparesAndDestroys) {
  auto rows = chain(kDeep);
  auto tree = buildQrParameterTree(rows, std::vector{link("n0", true)});
  ASSERT_EQ(tree.size(), 1u);
  EXPECT_EQ(depthOf(tree[0]), kDeep);
  EXPECT_TRUE(tree[0].required);

  ParameterNode copy = tree[0];
  EXPECT_EQ(depthOf(copy), kDeep);
  EXPECT_TRUE(copy == tree[0]);

  // A difference at the very bottom is seen.
  ParameterNode* bottom = &copy;
  while (bottom->values) bottom = &bottom->values->front();
  // bottom points into copy, so this changes the copy's last node and leaves tree[0] as built; the
  // comparison has to walk down the whole chain to notice.
  bottom->value = "changed";
  EXPECT_FALSE(copy == tree[0]);

  // Assignment over a deep tree, and destruction of both.
  ParameterNode assigned("x", std::nullopt, "t", std::nullopt, std::nullopt, false, std::nullopt);
  assigned = copy;
  EXPECT_EQ(assigned, copy);
  // Replacing the value destroys a deep tree during assignment, while assigned keeps a deep tree
  // of its own.
  copy = ParameterNode();
  EXPECT_FALSE(copy.values);
  // The move lands on a node that already holds a deep tree, so the old chain has to be released
  // as the new one is taken over.
  assigned = std::move(tree[0]);
  EXPECT_EQ(depthOf(assigned), kDeep);
}

TEST(BuildParameterTree, DeepCycleEnds) {
  auto rows = chain(kDeep);
  rows[0].parentId = rows.back().id;  // the last row is the parent of the first
  auto tree = buildQrParameterTree(rows, std::vector{link("n50000")});
  ASSERT_EQ(tree.size(), 1u);
  EXPECT_EQ(tree[0].key, "k_n50000");
  // The walk goes from n50000 down to n99999, on to its child n0, and down to n49999. The next
  // child would be n50000 again, so the tree ends there with 50000 + 50000 levels.
  EXPECT_EQ(depthOf(tree[0]), kDeep);
}

// The work of building from one index: the rows are indexed once, and
// every action's trees cost in proportion to its links and the nodes built,
// also where rows share ids (even in a cycle).
TEST(BuildParameterTree, WorkGrowsWithRowsLinksAndNodes) {
  // An input for the work counts: one set of rows, and a list of links for each action that builds
  // from them.
  struct Shape {
    const char* name;
    std::vector<FlatParamNode> rows;
    std::vector<std::vector<ActionParamLink>> actions;
  };
  const auto shapes = [](std::size_t n) {
    std::vector<Shape> out;
    const auto id = [](const char* prefix, std::size_t i) { return prefix + std::to_string(i); };
    Shape many{"an action per top-level row", {}, {}};
    for (std::size_t i = 0; i < n; ++i) {
      // Field orders fall as i rises (n for p0, 1 for the last row), so input order and sibling
      // order are opposite. Each action links one such row and gets two nodes, the row and its
      // child.
      many.rows.push_back(row(id("p", i), std::nullopt, static_cast<std::int64_t>(n - i)));
      many.rows.push_back(row(id("c", i), id("p", i)));
      many.actions.push_back({link(id("p", i), true)});
    }
    out.push_back(std::move(many));
    // n rows "a" below "b" and n rows "b" below "a", differing in their keys.
    Shape cycle{"rows sharing two ids in a cycle", {}, {{link("a")}}};
    // Each of the n rows "a" holds all n rows "b", and the cut comes below those: 50 + 50 * 50 =
    // 2550 nodes for n = 50. Looking at the 50 repeating children under every "b" one by one would
    // add 125000 visits, far above the limit of about 5300.
    for (std::size_t i = 0; i < n; ++i) {
      cycle.rows.push_back(withKey(row("a", "b"), id("a", i)));
      cycle.rows.push_back(withKey(row("b", "a"), id("b", i)));
    }
    out.push_back(std::move(cycle));
    Shape self{"rows sharing a self-parented id", {}, {{link("s")}}};
    // The keys differ, so the n rows stay separate and stand as n top-level nodes without
    // children. Going through the n cut children of each would take 2500 visits for n = 50,
    // against a limit of about 200.
    for (std::size_t i = 0; i < n; ++i) self.rows.push_back(withKey(row("s", "s"), id("s", i)));
    out.push_back(std::move(self));
    // The action list starts with one entry without links, which builds nothing. The action for
    // row i then builds the rest of the chain, n - i nodes, so all of them together make 1275
    // nodes for n = 50.
    Shape chain{"one chain, linked at every row", {}, {{}}};
    for (std::size_t i = 0; i < n; ++i) {
      chain.rows.push_back(row(id("n", i), i == 0 ? std::nullopt : std::optional(id("n", i - 1))));
      chain.actions.push_back({link(id("n", i))});
    }
    out.push_back(std::move(chain));
    return out;
  };
  // With two sizes, a cost that grows faster than the output can pass the small one and still
  // break the limit at four times the rows.
  for (std::size_t n : {50u, 200u}) {
    for (const Shape& s : shapes(n)) {
      SCOPED_TRACE(s.name);
      SCOPED_TRACE(n);
      // The counters are read before the index is made and compared as differences, so indexing is
      // included and work from earlier tests is not.
      const auto before = detail::parameterTreeWork();
      detail::ParameterTrees trees(s.rows);
      std::size_t built = 0;
      for (const auto& links : s.actions) built += nodeCount(trees.build(std::optional(links)));
      const auto after = detail::parameterTreeWork();
      // This count must not depend on the number of actions: 50 actions sharing an index of 100
      // rows still add 100.
      EXPECT_EQ(after.rows - before.rows, s.rows.size());
      EXPECT_EQ(after.nodes - before.nodes, built);
      const std::size_t items = (after.rows - before.rows) + (after.links - before.links) + built;
      // The factor 2 leaves a fixed allowance per row, link and node; visits to children that are
      // cut have to fit into it as well.
      EXPECT_LE(after.visits - before.visits, 2 * items);
    }
  }
}

TEST(ParameterNode, CopyKeepsAnEmptyChildListAndIsIndependent) {
  ParameterNode a("k", "i", "t", "v", "d", true, std::vector<ParameterNode>{});
  ParameterNode b = a;
  ASSERT_TRUE(b.values);
  EXPECT_TRUE(b.values->empty());
  EXPECT_EQ(a, b);
  // Growing the list of b must leave a's list empty, which would fail if the copy shared its
  // children with the source.
  b.values->push_back(ParameterNode());
  EXPECT_TRUE(a.values->empty());
  EXPECT_NE(a, b);
  ParameterNode noValues("k", "i", "t", "v", "d", true, std::nullopt);
  EXPECT_NE(a, noValues);  // an empty child list differs from none
}

// --- every feature's records ---------------------------------------------------

template <class Node, class Link, auto Builder>
struct Feature {
  using NodeType = Node;
  using LinkType = Link;
  // The builder function is itself a template argument, so the typed test can call the differently
  // named feature builders through one name and signature.
  static std::vector<ParameterNode> build(const std::vector<Node>& n, const std::optional<std::vector<Link>>& l) {
    return Builder(n, l);
  }
};

// The fixture has no state; it exists so that the test body can be instantiated for each entry of
// Features.
template <class F>
class FeatureParamRecords : public ::testing::Test {};

using Features = ::testing::Types<
    Feature<FlatParamNode, ActionParamLink, buildQrParameterTree>,
    Feature<HomeworkHelperFlatParamNode, HomeworkHelperActionParamLink, buildHomeworkHelperParameterTree>,
    Feature<AiWriterFlatParamNode, AiWriterActionParamLink, buildAiWriterParameterTree>,
    Feature<TranscribeFlatParamNode, TranscribeActionParamLink, buildTranscribeParameterTree>,
    Feature<LinkShortenerFlatParamNode, LinkShortenerActionParamLink, buildLinkShortenerParameterTree>,
    Feature<AnalyticsFlatParamNode, AnalyticsActionParamLink, buildAnalyticsParameterTree>,
    Feature<ScanCodeFlatParamNode, ScanCodeActionParamLink, buildScanCodeParameterTree>>;
// Names are looked up by position, so this array must keep the order and length of Features; a
// type added there without a name here would read past the end.
struct FeatureNames {
  template <class T>
  static std::string GetName(int i) {
    static const char* const names[] = {"Qr",        "HomeworkHelper", "AiWriter", "Transcribe", "LinkShortener",
                                        "Analytics", "ScanCode"};
    return names[i];
  }
};
TYPED_TEST_SUITE(FeatureParamRecords, Features, FeatureNames);

TYPED_TEST(FeatureParamRecords, JsonFormAndBuilder) {
  using Node = typename TypeParam::NodeType;
  using Link = typename TypeParam::LinkType;
  // Checked at compile time, so a feature record that loses a member the builder needs stops the
  // build instead of failing a test.
  static_assert(FlatParamNodeProtocol<Node> && ActionParamLinkProtocol<Link>);

  // Keys are written in key-list order, not field order; absent optionals are
  // left out.
  auto full = decode<Node>(
      R"({"icon_file_id":"f","field_order":-2,"parent_id":"p","display_name":"D","depth":1,"value":"v","type":"t","key":"k","id":"i","extra":0})");
  EXPECT_EQ(
      encode(full),
      R"({"id":"i","key":"k","type":"t","value":"v","depth":1,"display_name":"D","parent_id":"p","field_order":-2,"icon_file_id":"f"})");
  auto bare = decode<Node>(
      R"({"id":"i","key":"k","type":"t","depth":0,"value":null,"display_name":null,"parent_id":null,"field_order":null,"icon_file_id":null})");
  // A null for an optional key reads the same as a missing key, so just the four required keys
  // come back.
  EXPECT_EQ(encode(bare), R"({"id":"i","key":"k","type":"t","depth":0})");
  EXPECT_EQ(encode(decode<Link>(R"({"is_required":true,"parameter_id":"p"})")),
            R"({"parameter_id":"p","is_required":true})");

  // Both the kind and the path are compared, since the right kind of error reported at the wrong
  // key would mislead a caller.
  struct Bad {
    const char* json;
    DecodingError::Kind kind;
    const char* path;
  };
  // A missing key, a null in a required field and a value of the wrong JSON type are three
  // different kinds. The 1.5 is a fourth: it is a number, but not one that fits an integer field.
  const Bad nodes[] = {
      // "depth" is read before "display_name": the missing depth is the error.
      {R"({"id":"i","key":"k","type":"t","display_name":5})", DecodingError::Kind::keyNotFound, "depth"},
      {R"({"id":"i","key":"k","type":"t","depth":0,"display_name":5})", DecodingError::Kind::typeMismatch,
       "display_name"},
      {R"({"id":"i","key":"k","type":null,"depth":0})", DecodingError::Kind::valueNotFound, "type"},
      {R"({"id":"i","key":"k","type":"t","depth":0,"field_order":1.5})", DecodingError::Kind::dataCorrupted,
       "field_order"},
      {R"({"id":"i","key":"k","type":"t","depth":0,"field_order":"1"})", DecodingError::Kind::typeMismatch,
       "field_order"},
  };
  for (const auto& b : nodes) {
    SCOPED_TRACE(b.json);
    try {
      decode<Node>(b.json);
      // Reached when no error was thrown; without it, a text that decodes would pass silently.
      ADD_FAILURE() << "decoded";
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.kind(), b.kind);
      EXPECT_EQ(e.pathString(), b.path);
    }
  }
  // The flag must be a JSON boolean: the number 1 is not converted, and a missing flag is an
  // error, not false.
  EXPECT_THROW(decode<Link>(R"({"parameter_id":"p","is_required":1})"), DecodingError);
  EXPECT_THROW(decode<Link>(R"({"parameter_id":"p"})"), DecodingError);

  // The child stands before its parent in the array, so decoding must keep both rows and building
  // must not depend on their order.
  auto rows = decode<std::vector<Node>>(
      R"([{"id":"c","key":"kc","type":"t","depth":1,"parent_id":"a"},{"id":"a","key":"ka","type":"t","depth":0,"icon_file_id":"ic"}])");
  auto tree = TypeParam::build(rows, std::vector<Link>{Link{"a", true}});
  const ParameterNode expected(
      "ka", "ic", "t", std::nullopt, std::nullopt, true,
      std::vector{ParameterNode("kc", std::nullopt, "t", std::nullopt, std::nullopt, false, std::nullopt)});
  ASSERT_EQ(tree.size(), 1u);
  EXPECT_EQ(tree[0], expected);
  EXPECT_TRUE(TypeParam::build(rows, std::nullopt).empty());
}

// A record of its own that has the eight members adopts the protocol too.
struct OtherNode {
  std::string id;
  std::string key;
  std::optional<std::string> displayName;
  std::string type;
  std::optional<std::string> value;
  std::optional<std::string> parentId;
  std::optional<std::int64_t> fieldOrder;
  std::optional<std::string> iconFileId;
  // Members beyond the eight do no harm. There is also no depth member here, so the protocol does
  // not ask for one.
  int unrelated = 0;
};
struct OtherLink {
  std::string parameterId;
  bool isRequired = false;
};
// The redeclared fieldOrder hides the inherited one, so the record offers an optional int where
// the protocol wants 64 bits; this is what makes it fail the check.
struct NarrowOrderNode : OtherNode {
  std::optional<int> fieldOrder;
};
static_assert(FlatParamNodeProtocol<OtherNode> && ActionParamLinkProtocol<OtherLink>);
static_assert(!FlatParamNodeProtocol<NarrowOrderNode> && !ActionParamLinkProtocol<OtherNode>);

TEST(BuildParameterTree, AnyRecordsOfTheProtocols) {
  std::vector<OtherNode> rows(2);
  rows[0].id = "a";
  rows[0].key = "k_a";
  rows[1].id = "b";
  rows[1].key = "k_b";
  rows[1].parentId = "a";
  EXPECT_EQ(shape(buildParameterTree(rows, std::vector{OtherLink{"a", true}})), "a!(b)");
  // The empty optional spells out its link type, which a bare std::nullopt would not carry.
  EXPECT_EQ(buildParameterTree(rows, std::optional<std::vector<OtherLink>>{}).size(), 0u);
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParameterNode and outside the unnamed one. Failed comparisons then print trees in the notation
// of shape(), which leaves out type, value, label and icon: two nodes that differ in those alone
// print alike.
void PrintTo(const ParameterNode& node, std::ostream* os) { *os << shape({node}); }

}  // namespace velk
