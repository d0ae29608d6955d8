#pragma once

// The parameter tree of a widget action.
//
// A feature's query returns all parameter rows of a message as one flat list,
// each row naming its parent row, and each widget action links to its
// top-level rows. buildParameterTree turns those rows and one action's links
// into the action's ParameterNode trees, ordered by field order.
//
// Every feature keeps its own flat node and link records; they share one
// implementation, BasicFlatParamNode and BasicActionParamLink over a tag type,
// with the shared, unprefixed names in <velk/envelope/shared_rows.hpp> and
// each feature's own names as aliases in its directory
// (<velk/features/homework_helper/param_nodes.hpp> and its kin).

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <velk/core/thread_work.hpp>

namespace velk {

// The read-only shape of one flat parameter row: the eight members below, of
// exactly these types.
template <class N>
concept FlatParamNodeProtocol = requires(const N& n) {
  { n.id } -> std::same_as<const std::string&>;
  { n.key } -> std::same_as<const std::string&>;
  { n.displayName } -> std::same_as<const std::optional<std::string>&>;
  { n.type } -> std::same_as<const std::string&>;
  { n.value } -> std::same_as<const std::optional<std::string>&>;
  { n.parentId } -> std::same_as<const std::optional<std::string>&>;
  { n.fieldOrder } -> std::same_as<const std::optional<std::int64_t>&>;
  { n.iconFileId } -> std::same_as<const std::optional<std::string>&>;
};

// The read-only shape of a link from a widget action to a top-level row.
template <class L>
concept ActionParamLinkProtocol = requires(const L& l) {
  { l.parameterId } -> std::same_as<const std::string&>;
  { l.isRequired } -> std::same_as<const bool&>;
};

// One flat parameter row, shared by every feature's flat node record. `depth`
// travels with the row but plays no part in building trees: a row's place
// follows from `parentId` alone.
template <class Tag>
struct BasicFlatParamNode {
  std::string id;
  std::string key;
  std::optional<std::string> displayName;
  std::string type;
  std::optional<std::string> value;
  std::optional<std::string> parentId;
  std::optional<std::int64_t> fieldOrder;
  std::optional<std::string> iconFileId;
  std::int64_t depth = 0;
  bool operator==(const BasicFlatParamNode&) const = default;
};

// The link from a widget action to one of its top-level parameter rows,
// shared by every feature's link record.
template <class Tag>
struct BasicActionParamLink {
  std::string parameterId;
  bool isRequired = false;
  bool operator==(const BasicActionParamLink&) const = default;
};

// One widget action as a row's widget-actions JSON column lists it, shared
// by every feature's raw action record over the feature's action-type
// enumeration (cases `core` and `followUp`) and link record. An action type
// that does not read is absent, and the builders drop such an action.
template <class ActionTypeT, class Link>
struct BasicRawWidgetAction {
  std::string actionKey;
  std::optional<ActionTypeT> actionType;
  std::string featureKey;
  std::string featureActionId;
  std::optional<std::vector<Link>> paramLinks;
  bool operator==(const BasicRawWidgetAction&) const = default;
};

// One node of a built parameter tree. Children are held by value, so every
// tree is an independent value.
//
// Trees can be as deep as the rows are, so destruction, copying and
// comparison walk the tree without recursing; destruction allocates
// nothing, so a tree can be dropped while a std::bad_alloc unwinds; moving
// is constant-time.
class ParameterNode {
 public:
  std::string key;
  std::optional<std::string> icon;
  std::string type;
  std::optional<std::string> value;
  std::optional<std::string> displayName;
  bool required = false;
  // The child nodes in order; absent (never empty) on a node the builder made
  // without children.
  std::optional<std::vector<ParameterNode>> values;

  ParameterNode() = default;
  ParameterNode(std::string key, std::optional<std::string> icon, std::string type, std::optional<std::string> value,
                std::optional<std::string> displayName, bool required,
                std::optional<std::vector<ParameterNode>> values);

  ParameterNode(const ParameterNode& other);
  ParameterNode(ParameterNode&& other) noexcept = default;
  ParameterNode& operator=(const ParameterNode& other);
  ParameterNode& operator=(ParameterNode&& other) noexcept = default;
  ~ParameterNode();

  bool operator==(const ParameterNode& other) const;
};

namespace detail {

// Sorts [first, last) by `less`, the elements of which neither precedes the
// other kept in their input order: what std::stable_sort gives. Not
// std::stable_sort itself, whose buffer libstdc++ 12 takes from
// std::get_temporary_buffer, deprecated since C++17, which clang reports in
// every source that sorts so. Each element goes with its place into a list
// that std::sort orders, ties by place, and comes back in that order.
template <class Iterator, class Less>
void stableSort(Iterator first, Iterator last, Less&& less) {
  if (last - first < 2) return;
  std::vector<std::pair<std::iter_value_t<Iterator>, std::size_t>> placed;
  placed.reserve(static_cast<std::size_t>(last - first));
  for (Iterator it = first; it != last; ++it) placed.emplace_back(std::move(*it), placed.size());
  std::sort(placed.begin(), placed.end(), [&less](const auto& a, const auto& b) {
    if (less(a.first, b.first)) return true;
    return !less(b.first, a.first) && a.second < b.second;
  });
  for (auto& entry : placed) *first++ = std::move(entry.first);
}

// Whether a row with field order `a` comes before one with field order `b`:
// only when `a` is present and less than `b`, an absent `b` counting as the
// largest 64-bit integer.
constexpr bool fieldOrderPrecedes(const std::optional<std::int64_t>& a, const std::optional<std::int64_t>& b) {
  return a.has_value() && *a < b.value_or(std::numeric_limits<std::int64_t>::max());
}

// The one order of siblings of every builder, the shared tree builder's and
// each feature's own: by field order as fieldOrderPrecedes compares them,
// ties (and rows without a field order, which come last) in input order.
// `fieldOrderOf(element)` gives an element's field order. This is where the
// order is stated: the SQL texts list the parameter rows of each depth in
// the same order of field orders, rows without one last (`ORDER BY ...
// CASE WHEN field_order IS NULL THEN 1 ELSE 0 END, field_order`, in
// WIDGET_STATE_AND_JSON_COLUMNS of velk/envelope/local_road_sql.hpp and the
// prompt bar's and speech compose's own steps), which point here.
template <class Iterator, class FieldOrderOf>
void sortSiblings(Iterator first, Iterator last, FieldOrderOf&& fieldOrderOf) {
  stableSort(first, last, [&fieldOrderOf](const auto& a, const auto& b) {
    return fieldOrderPrecedes(fieldOrderOf(a), fieldOrderOf(b));
  });
}

// The builder works on views of the caller's records, so one compiled
// implementation serves every feature's record types.
struct FlatParamView {
  const std::string* id;
  const std::string* key;
  const std::optional<std::string>* displayName;
  const std::string* type;
  const std::optional<std::string>* value;
  const std::optional<std::string>* parentId;
  const std::optional<std::int64_t>* fieldOrder;
  const std::optional<std::string>* iconFileId;
};

struct ParamLinkView {
  const std::string* parameterId;
  bool isRequired;
};

// What building takes from the flat rows alone, made once per list: the
// rows with each stored row once, their ids numbered, the rows of each id,
// the sorted children of each id and every row's place in the field order.
// Each action's trees are then built from its links, with work in
// proportion to the links and the nodes built. The views (and the records
// they show) must outlive the index; one index serves one thread at a time.
class ParameterTreeIndex {
 public:
  explicit ParameterTreeIndex(std::span<const FlatParamView> rows);
  ParameterTreeIndex(ParameterTreeIndex&&) noexcept;
  ParameterTreeIndex& operator=(ParameterTreeIndex&&) noexcept;
  ~ParameterTreeIndex();

  std::vector<ParameterNode> build(std::span<const ParamLinkView> links);

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
};

// What this thread's builders have done so far (ParameterTreeWork, in
// velk/core/thread_work.hpp), for tests and fuzzers.
ParameterTreeWork parameterTreeWork();

std::vector<FlatParamView> flatParamViews(const auto& flatNodes) {
  std::vector<FlatParamView> views;
  views.reserve(flatNodes.size());
  for (const auto& n : flatNodes) {
    views.push_back(
        FlatParamView{&n.id, &n.key, &n.displayName, &n.type, &n.value, &n.parentId, &n.fieldOrder, &n.iconFileId});
  }
  return views;
}

template <ActionParamLinkProtocol L>
std::vector<ParamLinkView> paramLinkViews(const std::vector<L>& links) {
  std::vector<ParamLinkView> views;
  views.reserve(links.size());
  for (const L& l : links) views.push_back(ParamLinkView{&l.parameterId, l.isRequired});
  return views;
}

// The trees of every action of one flat-row list: the list is indexed once,
// and each action's trees are built from its links. Gives for every action
// what buildParameterTree gives for the list and that action's links.
template <FlatParamNodeProtocol N>
class ParameterTrees {
 public:
  explicit ParameterTrees(const std::vector<N>& flatNodes)
      : views_(flatParamViews(flatNodes)), index_(std::span<const FlatParamView>(views_)) {}

  template <ActionParamLinkProtocol L>
  std::vector<ParameterNode> build(const std::optional<std::vector<L>>& actionParamLinks) {
    if (!actionParamLinks || actionParamLinks->empty() || views_.empty()) return {};
    return index_.build(paramLinkViews(*actionParamLinks));
  }

 private:
  std::vector<FlatParamView> views_;
  ParameterTreeIndex index_;
};

template <FlatParamNodeProtocol N, ActionParamLinkProtocol L>
std::vector<ParameterNode> buildParameterTreeFromLinks(const std::vector<N>& flatNodes, const std::vector<L>* links) {
  if (flatNodes.empty() || links == nullptr || links->empty()) return {};
  const std::vector<FlatParamView> nodes = flatParamViews(flatNodes);
  return ParameterTreeIndex(nodes).build(paramLinkViews(*links));
}

}  // namespace detail

// The ordering of siblings in every builder (detail::sortSiblings): true
// exactly when `a` has a field order less than `b`'s, an absent field order
// of `b` counting as 9223372036854775807. Used with a stable sort, rows
// without a field order come last and ties keep their input order.
template <FlatParamNodeProtocol N>
bool buildParameterTreeFieldOrderPredicate(const N& a, const N& b) {
  return detail::fieldOrderPrecedes(a.fieldOrder, b.fieldOrder);
}

// Builds the parameter trees of one action: the rows whose id some link names
// become the top-level nodes (required as the last link for their id says),
// each with its descendants below it (required false), every list of
// siblings ordered by field order. Never fails and always ends: rows that
// are the same stored row (equal in every field above; `depth` does not
// count) are taken once, at the first one's place, and a row whose id
// already stands on its own path from the top (a cycle in the parent ids)
// is left out there. Rows that share an id but differ in another field are
// rows of their own, each with all the children of that id.
template <FlatParamNodeProtocol N, ActionParamLinkProtocol L>
std::vector<ParameterNode> buildParameterTree(const std::vector<N>& flatNodes,
                                              const std::optional<std::vector<L>>& actionParamLinks) {
  return detail::buildParameterTreeFromLinks(flatNodes, actionParamLinks ? &*actionParamLinks : nullptr);
}

template <FlatParamNodeProtocol N, ActionParamLinkProtocol L>
std::vector<ParameterNode> buildParameterTree(const std::vector<N>& flatNodes, const std::vector<L>& actionParamLinks) {
  return detail::buildParameterTreeFromLinks(flatNodes, &actionParamLinks);
}

}  // namespace velk
