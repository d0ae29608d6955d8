#pragma once

// Records that hold, under one key, a list of nodes of their own kind
// (content options whose children are content options, parameter nodes
// whose Boolean and object cases hold parameter nodes). Such a tree may nest
// as deep as the reader takes JSON text, and the host may work on it from a
// thread with a small stack, so none of its operations takes a frame per
// level:
//
//   * NestedList<T>, the type of the list, is a std::vector<T> whose copy
//     and comparison work through a list on the heap (one inside a running
//     one of the same type on the thread, found through the thread's state,
//     hands its work to that one) and whose destruction keeps its pending
//     work in the tree's own lists, so that it needs no memory at all: it
//     also runs while a std::bad_alloc unwinds;
//   * NestedReader / NestedWriter read and write such records with a stack
//     of open records on the heap. Each record's other keys go through the
//     key table's own rules, in key-list order, and the list is read at its
//     place in that order, each child completely before the next, so a
//     reading fails with the same error, at the same path, as reading every
//     level in turn would: the first failing key, depth first.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/core/never_destroyed.hpp>
#include <velk/core/record.hpp>
#include <velk/core/thread_work.hpp>
#include <velk/envelope/teardown.hpp>

namespace velk {

template <class T>
class NestedList;

namespace detail {

// Where a node keeps its nested list: its member `values`, or, for a node
// that holds it elsewhere (in some of its cases only), where the node's own
// `velkNestedList(node)` points (found by argument-dependent lookup and
// declared before the node's type is defined; null for a case without one).
template <class T>
struct NestedListSlot {
  static std::optional<NestedList<T>>* of(T& node) noexcept {
    if constexpr (requires { velkNestedList(node); }) {
      return velkNestedList(node);
    } else {
      return &node.values;
    }
  }
};

// The work list of the loop of `kind` that runs on this thread nearest in,
// or null where none does.
template <class Work>
Work* runningWork(RunningLoop* loop, const void* kind) noexcept {
  for (; loop; loop = loop->outer) {
    if (loop->kind == kind) return static_cast<Work*>(loop->work);
  }
  return nullptr;
}

// A loop of `kind` with its list of work, the innermost running on this
// thread for its scope.
class RunningLoopScope {
 public:
  RunningLoopScope(RunningLoop*& innermost, const void* kind, void* work) noexcept
      : innermost_(innermost), self_{kind, work, innermost} {
    innermost = &self_;
  }
  ~RunningLoopScope() { innermost_ = self_.outer; }
  RunningLoopScope(const RunningLoopScope&) = delete;
  RunningLoopScope& operator=(const RunningLoopScope&) = delete;

 private:
  RunningLoop*& innermost_;
  RunningLoop self_;
};

}  // namespace detail

template <class T>
class NestedList : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  NestedList() = default;
  NestedList(const Base& other) : Base() { copyFrom(other); }
  NestedList(Base&& other) noexcept : Base(std::move(other)) {}
  NestedList(const NestedList& other) : Base() { copyFrom(other); }
  NestedList(NestedList&& other) noexcept = default;
  NestedList& operator=(const NestedList& other) {
    if (this != &other) {
      NestedList copy(other);
      Base::swap(copy);
    }
    return *this;
  }
  NestedList& operator=(NestedList&& other) noexcept {
    NestedList taken(std::move(other));
    Base::swap(taken);
    return *this;
  }
  ~NestedList() {
    if (!Base::empty()) detail::dismantleTree<detail::NodeListTree<T, detail::NestedListSlot<T>>>(*this);
  }

  // Element by element, without a frame per level: a comparison inside one
  // that is running (an element's own lists) hands its pair of lists to
  // that one and counts as equal for now; the running one compares every
  // pair handed over, so its result is that of comparing level by level.
  friend bool operator==(const NestedList& a, const NestedList& b) {
    if (a.size() != b.size()) return false;
    if (!nests(a)) return std::equal(a.begin(), a.end(), b.begin());
    detail::RunningLoop*& loops = detail::threadWork().loops;
    if (auto* running = detail::runningWork<std::vector<Compare>>(loops, &comparing)) {
      running->push_back({&a, &b});
      return true;
    }
    return compareAll(loops, a, b);
  }

 private:
  struct Copy {
    Base* to;
    const Base* from;
  };
  struct Compare {
    const Base* a;
    const Base* b;
  };
  // The kinds of this type's loops: objects of their own (writable, so that
  // no linker folds them into one), whose addresses tell them from the
  // loops of every other type. A copy or comparison of another type's
  // nested lists inside one of them runs a loop of its own.
  static inline char copying = 0;
  static inline char comparing = 0;

  // Whether an element holds a list of its own: where none does, copying or
  // comparing the elements goes no deeper, and needs no work list.
  static bool nests(const Base& list) noexcept {
    for (const T& element : list) {
      // The slot is found through a node that may be changed; it is only read.
      const std::optional<NestedList>* children = detail::NestedListSlot<T>::of(const_cast<T&>(element));
      if (children && *children && !(*children)->empty()) return true;
    }
    return false;
  }

  // The running comparison: every pair of lists, those handed over by the
  // comparisons of the elements included. Out of line, so that a comparison
  // handed over (one per level) takes none of the loop's frame.
  [[gnu::noinline]] static bool compareAll(detail::RunningLoop*& loops, const Base& a, const Base& b) {
    std::vector<Compare> pending;
    const detail::RunningLoopScope loop(loops, &comparing, &pending);
    pending.push_back({&a, &b});
    bool equal = true;
    while (equal && !pending.empty()) {
      const Compare next = pending.back();
      pending.pop_back();
      equal = next.a->size() == next.b->size() && std::equal(next.a->begin(), next.a->end(), next.b->begin());
    }
    return equal;
  }

  // Copies the elements into reserved storage, so that the lists inside
  // them stay where they were made until the work list fills them.
  static void fill(Base& to, const Base& from) {
    to.reserve(from.size());
    for (const T& element : from) to.push_back(element);
  }
  void copyFrom(const Base& other) {
    if (!nests(other)) {
      fill(*this, other);
      return;
    }
    detail::RunningLoop*& loops = detail::threadWork().loops;
    if (auto* running = detail::runningWork<std::vector<Copy>>(loops, &copying)) {
      running->push_back({this, &other});
      return;
    }
    copyAll(loops, *this, other);
  }
  // The running copy, out of line as the running comparison is.
  [[gnu::noinline]] static void copyAll(detail::RunningLoop*& loops, Base& to, const Base& from) {
    std::vector<Copy> pending;
    const detail::RunningLoopScope loop(loops, &copying, &pending);
    fill(to, from);
    while (!pending.empty()) {
      const Copy next = pending.back();
      pending.pop_back();
      fill(*next.to, *next.from);
    }
  }
};

template <class T>
struct Codec<NestedList<T>> {
  static void decode(const Decoder& d, NestedList<T>& out) { Codec<std::vector<T>>::decode(d, out); }
  static void encode(Encoder& e, const NestedList<T>& v) { Codec<std::vector<T>>::encode(e, v); }
};

namespace detail {

// The place of the one key of a table whose member is the nested list.
template <class Node, class... F>
constexpr std::size_t nestedKeyIndex(const std::tuple<F...>*) {
  constexpr bool nested[] = {std::is_same_v<typename F::Member, std::optional<NestedList<Node>>>...};
  std::size_t found = sizeof...(F);
  for (std::size_t i = 0; i < sizeof...(F); ++i) {
    if (nested[i]) found = i;
  }
  return found;
}

template <class Node, class Fields>
inline constexpr std::size_t kNestedKey = nestedKeyIndex<Node>(static_cast<const Fields*>(nullptr));

template <std::size_t From, std::size_t To, class G>
void forKeys(G&& g) {
  [&]<std::size_t... I>(std::index_sequence<I...>) { (g(std::integral_constant<std::size_t, From + I>{}), ...); }
  (std::make_index_sequence<To - From>{});
}

inline constexpr std::size_t kMaxNestedRecordKeys = 8;

template <class Node>
class NestedReader {
 public:
  using ReadNode = void (*)(NestedReader&, const Decoder&, Node&);

  // Reads a record's keys before its list and opens the list; a record
  // without one reads its remaining keys at once.
  template <class R, class Fields>
  void open(const Decoder& d, R& out, const Fields& fields) {
    constexpr std::size_t N = std::tuple_size_v<Fields>;
    constexpr std::size_t K = kNestedKey<Node, Fields>;
    static_assert(K < N && N <= kMaxNestedRecordKeys);
    static_assert(std::tuple_element_t<K, Fields>::presence == keys::Presence::optional);
    Frame f{d, &out, &fields, &finish<R, Fields>, {}, nullptr, 0, 0, 0};
    const std::array<std::string_view, N> names = [&]<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<std::string_view, N>{std::get<I>(fields).key...};
    }
    (std::make_index_sequence<N>{});
    d.collectMembers(names.data(), N, f.slots.data());
    forKeys<0, K>([&](auto i) { decodeField(d, out, std::get<i>(fields), f.slots[i]); });
    const auto& field = std::get<K>(fields);
    auto& target = out.*(field.member);
    const MemberSlot& slot = f.slots[K];
    if (!slot.present || d.child(slot, field.key).isNull()) {
      target.reset();
      finish<R, Fields>(f);
      return;
    }
    const Decoder list = d.child(slot, field.key);
    target.emplace();
    target->resize(list.arraySize());
    f.list = &*target;
    f.begin = f.next = elements_.size();
    list.appendElements(elements_);
    f.end = elements_.size();
    frames_.push_back(f);
  }

  // Reads the children of every open record, depth first, each record's
  // keys after its list once its children are read.
  void run(ReadNode readNode) {
    while (!frames_.empty()) {
      Frame& f = frames_.back();
      if (f.next < f.end) {
        const std::size_t i = f.next++;
        Node& child = (*f.list)[i - f.begin];
        const Decoder element = elements_[i].second;
        readNode(*this, element, child);
      } else {
        const Frame done = f;
        frames_.pop_back();
        elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(done.begin), elements_.end());
        done.finish(done);
      }
    }
  }

 private:
  struct Frame {
    Decoder record;
    void* out;
    const void* fields;
    void (*finish)(const Frame&);
    std::array<MemberSlot, kMaxNestedRecordKeys> slots;
    NestedList<Node>* list;
    std::size_t begin, next, end;  // the list's elements in elements_
  };

  template <class R, class Fields>
  static void finish(const Frame& f) {
    const auto& fields = *static_cast<const Fields*>(f.fields);
    R& out = *static_cast<R*>(f.out);
    forKeys<kNestedKey<Node, Fields> + 1, std::tuple_size_v<Fields>>(
        [&](auto i) { decodeField(f.record, out, std::get<i>(fields), f.slots[i]); });
  }

  std::vector<Frame> frames_;
  std::vector<std::pair<std::string_view, Decoder>> elements_;
};

template <class Node>
class NestedWriter {
 public:
  using WriteNode = void (*)(NestedWriter&, Encoder&, const Node&);

  // Writes a record's keys before its list and opens the list; a record
  // without one is written whole.
  template <class R, class Fields>
  void open(Encoder& e, const R& value, const Fields& fields) {
    constexpr std::size_t K = kNestedKey<Node, Fields>;
    static_assert(K < std::tuple_size_v<Fields>);
    const auto& texts = keyTexts(fields);
    e.beginObject();
    forKeys<0, K>([&](auto i) { encodeField(e, value, std::get<i>(fields), texts.at(i)); });
    const auto& field = std::get<K>(fields);
    const auto& list = value.*(field.member);
    if (!list) {
      finish<R, Fields>(e, Frame{&value, &fields, nullptr, nullptr, 0});
      return;
    }
    writeKey(e, field, texts.at(K));
    e.beginArray();
    frames_.push_back(Frame{&value, &fields, &finish<R, Fields>, &*list, 0});
  }

  void run(Encoder& e, WriteNode writeNode) {
    while (!frames_.empty()) {
      Frame& f = frames_.back();
      if (f.next < f.list->size()) {
        const Node& child = (*f.list)[f.next++];
        writeNode(*this, e, child);
      } else {
        const Frame done = f;
        frames_.pop_back();
        done.finish(e, done);
      }
    }
  }

 private:
  struct Frame {
    const void* value;
    const void* fields;
    void (*finish)(Encoder&, const Frame&);
    const NestedList<Node>* list;
    std::size_t next;
  };

  // The table's keys as prepared texts (none, so that each key is written
  // by name, should the table's names not be the ones they were made from).
  template <class Fields>
  static const auto& keyTexts(const Fields& fields) {
    using Texts = decltype(makeKeyTexts(fields));
    static const NeverDestroyed<Texts> texts(makeKeyTexts(fields));
    static const bool same = texts->describes(fields);
    static const NeverDestroyed<Texts> none;
    return same ? *texts : *none;
  }

  template <class R, class Fields>
  static void finish(Encoder& e, const Frame& f) {
    const auto& fields = *static_cast<const Fields*>(f.fields);
    const R& value = *static_cast<const R*>(f.value);
    constexpr std::size_t K = kNestedKey<Node, Fields>;
    if (f.list) e.endArray();
    const auto& texts = keyTexts(fields);
    forKeys<K + 1, std::tuple_size_v<Fields>>([&](auto i) { encodeField(e, value, std::get<i>(fields), texts.at(i)); });
    e.endObject();
  }

  std::vector<Frame> frames_;
};

// Reads (writes) a value whose first step is `start`, then every list it
// opens.
template <class Node, class Start>
void readNested(const Decoder& d, Start&& start, typename NestedReader<Node>::ReadNode readNode) {
  NestedReader<Node> reader;
  start(reader, d);
  reader.run(readNode);
}

template <class Node, class Start>
void writeNested(Encoder& e, Start&& start, typename NestedWriter<Node>::WriteNode writeNode) {
  NestedWriter<Node> writer;
  start(writer, e);
  writer.run(e, writeNode);
}

}  // namespace detail
}  // namespace velk

// Defines both codecs of a record whose key table `fields` holds a list of
// Node under one optional key; readNode / writeNode read and write one node
// (opening its list, if it has one, on the reader or writer given).
#define VELK_NESTED_RECORD_WITH_FIELDS(Type, Node, fields, readNode, writeNode)                       \
  void velkDecode(const ::velk::Decoder& d, Type& out) {                                              \
    ::velk::detail::readNested<Node>(                                                                 \
        d, [&](auto& reader, const ::velk::Decoder& at) { reader.open(at, out, fields); }, readNode); \
  }                                                                                                   \
  void velkEncode(::velk::Encoder& e, const Type& value) {                                            \
    ::velk::detail::writeNested<Node>(                                                                \
        e, [&](auto& writer, ::velk::Encoder& to) { writer.open(to, value, fields); }, writeNode);    \
  }                                                                                                   \
  VELK_KEY_REFERENCE_ENTRY(Type, "decode and encode", fields)
