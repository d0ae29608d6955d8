#pragma once

// The library's untyped JSON values, generic over the value type V: a struct
// whose `value` is a JsonVariant<V, ...> holding bool, std::int64_t (or not),
// double, std::string, std::vector<V>, std::map<std::string, V> and
// std::nullptr_t for null. AnyCodableValue, A2UIJSON, the prompt bar's own
// JSON value and the agent part rows' values share this code; a value type
// without the std::int64_t alternative reads every number as a double.
//
// Such values nest as deep as the reader allows (kJsonNestingLimit) and deeper
// where a builder makes them, so nothing here recurses per level: reading,
// writing, copying and comparing keep their own stacks on the heap,
// destroying keeps its work in the value's own containers (it needs no
// memory), and a value takes the stack of a few frames whatever its depth.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/teardown.hpp>

namespace velk::detail {

// The `value` of a JSON value type V: a std::variant (std::get, std::visit,
// index() and == work on it as on its base) whose copy and destruction walk
// nested containers with a list instead of the call stack.
template <class V, class... Ts>
class JsonVariant : public std::variant<Ts...> {
 public:
  using Base = std::variant<Ts...>;
  using Object = std::map<std::string, V>;
  using Array = std::vector<V>;

  using Base::Base;
  using Base::operator=;

  JsonVariant() = default;
  JsonVariant(const JsonVariant& other) : JsonVariant(other, holdsNested(other)) {}
  JsonVariant(JsonVariant&&) noexcept = default;
  JsonVariant& operator=(const JsonVariant& other) {
    if (this != &other) base() = JsonVariant(other).takeBase();
    return *this;
  }
  JsonVariant& operator=(JsonVariant&&) noexcept = default;
  ~JsonVariant() {
    if (holdsNested(*this)) dismantle();
  }

  Base& base() { return *this; }
  const Base& base() const { return *this; }

  // Equal when of the same case with equal payloads, compared through a
  // list of pairs still to compare rather than level by level on the call
  // stack: doubles by ==, objects member by member (both maps are in key
  // order), arrays element by element.
  friend bool operator==(const JsonVariant& a, const JsonVariant& b) {
    std::vector<std::pair<const Base*, const Base*>> pending{{&a.base(), &b.base()}};
    while (!pending.empty()) {
      auto [x, y] = pending.back();
      pending.pop_back();
      if (x->index() != y->index()) return false;
      if (const auto* object = std::get_if<Object>(x)) {
        const Object& other = std::get<Object>(*y);
        if (object->size() != other.size()) return false;
        for (auto i = object->begin(), j = other.begin(); i != object->end(); ++i, ++j) {
          if (i->first != j->first) return false;
          pending.emplace_back(&i->second.value.base(), &j->second.value.base());
        }
      } else if (const auto* array = std::get_if<Array>(x)) {
        const Array& other = std::get<Array>(*y);
        if (array->size() != other.size()) return false;
        for (std::size_t i = 0; i < array->size(); ++i)
          pending.emplace_back(&(*array)[i].value.base(), &other[i].value.base());
      } else if (!(*x == *y)) {
        return false;  // a scalar, by the variant's own ==
      }
    }
    return true;
  }

  // Whether some element of this value is itself a non-empty container:
  // only then can copying or destroying it go more than one level down.
  static bool holdsNested(const Base& v) {
    if (const auto* object = std::get_if<Object>(&v)) {
      for (const auto& member : *object) {
        if (isFilledContainer(member.second.value)) return true;
      }
    } else if (const auto* array = std::get_if<Array>(&v)) {
      for (const auto& element : *array) {
        if (isFilledContainer(element.value)) return true;
      }
    }
    return false;
  }

 private:
  static bool isFilledContainer(const Base& v) {
    if (const auto* object = std::get_if<Object>(&v)) return !object->empty();
    if (const auto* array = std::get_if<Array>(&v)) return !array->empty();
    return false;
  }

  Base takeBase() { return std::move(base()); }

  // A scalar or an empty container as itself; a container as an empty one
  // of its kind, to be filled by copyNested.
  static Base shell(const Base& v) {
    if (std::holds_alternative<Object>(v)) return Base(std::in_place_type<Object>);
    if (std::holds_alternative<Array>(v)) return Base(std::in_place_type<Array>);
    return v;
  }

  JsonVariant(const JsonVariant& other, bool nested) : Base(nested ? shell(other) : Base(other.base())) {
    if (nested) copyNested(other);
  }

  // Copies the elements of `source` into this value (an empty container of
  // the same kind), level by level through a list of containers to fill.
  void copyNested(const Base& source) {
    std::vector<std::pair<const Base*, Base*>> pending{{&source, &base()}};
    while (!pending.empty()) {
      auto [from, to] = pending.back();
      pending.pop_back();
      auto copyElement = [&](const V& element, V& target) {
        target.value.base() = shell(element.value);
        if (isFilledContainer(element.value)) pending.emplace_back(&element.value.base(), &target.value.base());
      };
      if (const auto* object = std::get_if<Object>(from)) {
        auto& targetObject = std::get<Object>(*to);
        for (const auto& [key, member] : *object) {
          copyElement(member, targetObject.try_emplace(targetObject.end(), key)->second);
        }
      } else if (const auto* array = std::get_if<Array>(from)) {
        auto& targetArray = std::get<Array>(*to);
        targetArray.reserve(array->size());  // the targets below stay in place
        for (const auto& element : *array) copyElement(element, targetArray.emplace_back());
      }
    }
  }

  // The walk of teardown.hpp over the containers: the list is a value, its
  // elements a container's members (by key order) or elements, the child
  // slot of an element its own value.
  struct Containers {
    using List = Base;
    static bool empty(const Base& v) noexcept { return !isFilledContainer(v); }
    static Base& childSlot(Base& v) noexcept {
      if (auto* object = std::get_if<Object>(&v)) return std::prev(object->end())->second.value.base();
      return std::get_if<Array>(&v)->back().value.base();
    }
    static Base* filledChildren(Base& v) noexcept {
      Base& last = childSlot(v);
      return isFilledContainer(last) ? &last : nullptr;
    }
    static void dropLast(Base& v) noexcept {
      if (auto* object = std::get_if<Object>(&v)) {
        object->erase(std::prev(object->end()));
      } else {
        std::get_if<Array>(&v)->pop_back();
      }
    }
  };

  // Destroys a value whose elements hold containers without a frame per
  // level and without memory of its own: it runs in destructors, also while
  // a std::bad_alloc unwinds.
  void dismantle() noexcept { dismantleTree<Containers>(base()); }
};

// A stack whose first N entries stay in place: most values nest a few
// levels, and their walks then allocate nothing for it.
template <class T, std::size_t N>
class ShallowStack {
 public:
  bool empty() const { return size_ == 0; }
  T& top() { return size_ <= N ? inPlace_[size_ - 1] : spilled_.back(); }
  void push(T entry) {
    if (size_ < N) {
      inPlace_[size_] = std::move(entry);
    } else {
      spilled_.push_back(std::move(entry));
    }
    ++size_;
  }
  void pop() {
    if (size_ > N) spilled_.pop_back();
    --size_;
  }

 private:
  std::array<T, N> inPlace_{};
  std::vector<T> spilled_;
  std::size_t size_ = 0;
};

template <class Variant>
struct HoldsInteger : std::false_type {};
template <class V, class... Ts>
struct HoldsInteger<JsonVariant<V, Ts...>> : std::bool_constant<(std::is_same_v<Ts, std::int64_t> || ...)> {};

// Reads any parsed JSON value. The JSON kinds are disjoint, so the order in
// which a value type lists its readings does not change the result; numbers
// follow the reader's integer rule (an integer where it reads one, else a
// double).
//
// A number no double can hold is the one value such a type may not read.
// With `unsupported` null it reads as null (a value type that never fails);
// otherwise the whole value fails, dataCorrupted at `d` (the value whose
// reading was asked for, not the number inside it), described as
// `unsupported`.
template <class V>
V readJsonValue(const Decoder& d, const char* unsupported) {
  using Object = typename decltype(V::value)::Object;
  using Array = typename decltype(V::value)::Array;
  using Item = std::pair<std::string_view, Decoder>;
  struct Frame {
    V* target;
    std::size_t begin;  // its members or elements in `items`
    std::size_t next;
    std::size_t end;
  };
  std::vector<Item> items;  // the members or elements of the open frames
  ShallowStack<Frame, 16> frames;

  auto read = [&](const Decoder& source, V& target) {
    switch (source.type()) {
      case JsonType::boolean: target.value = source.decodeBool(); return;
      case JsonType::integer:
      case JsonType::number:
        if constexpr (HoldsInteger<decltype(V::value)>::value) {
          if (auto i = source.integerValue()) {
            target.value = *i;
            return;
          }
        }
        try {
          target.value = source.decodeDouble();
        } catch (const DecodingError&) {
          if (unsupported == nullptr) {
            target.value = nullptr;
            return;
          }
          d.fail(DecodingError::Kind::dataCorrupted, unsupported);
        }
        return;
      case JsonType::string: target.value = std::string(source.decodeStringView()); return;
      case JsonType::object: {
        target.value.template emplace<Object>();
        const std::size_t begin = items.size();
        source.appendMembers(items);
        frames.push({&target, begin, begin, items.size()});
        return;
      }
      case JsonType::array: {
        target.value.template emplace<Array>().reserve(source.arraySize());  // elements stay in place
        const std::size_t begin = items.size();
        source.appendElements(items);
        frames.push({&target, begin, begin, items.size()});
        return;
      }
      case JsonType::null: target.value = nullptr; return;
    }
  };

  V out;
  read(d, out);
  while (!frames.empty()) {
    Frame& frame = frames.top();
    if (frame.next == frame.end) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(frame.begin), items.end());
      frames.pop();
      continue;
    }
    const Item item = items[frame.next++];
    V* element;
    if (auto* object = std::get_if<Object>(&frame.target->value)) {
      // Keys arrive once each (a repeated key with its last value).
      element = &object->try_emplace(object->end(), std::string(item.first))->second;
    } else {
      element = &std::get<Array>(frame.target->value).emplace_back();
    }
    read(item.second, *element);  // may open a frame of its own
  }
  return out;
}

// Writes a value: scalars as themselves, null as null, lists as arrays and
// maps as objects in ascending key order. A non-finite double or a string
// that is not UTF-8 raises EncodingError.
template <class V>
void writeJsonValue(Encoder& e, const V& root) {
  using Object = typename decltype(V::value)::Object;
  using Array = typename decltype(V::value)::Array;
  struct Frame {
    const Object* object;
    typename Object::const_iterator member;
    const Array* array;
    std::size_t element;
  };
  ShallowStack<Frame, 16> frames;

  auto write = [&](const V& value) {
    if (const auto* object = std::get_if<Object>(&value.value)) {
      e.beginObject();
      frames.push({object, object->begin(), nullptr, 0});
    } else if (const auto* array = std::get_if<Array>(&value.value)) {
      e.beginArray();
      frames.push({nullptr, {}, array, 0});
    } else {
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
              e.null();
            } else if constexpr (!std::is_same_v<T, Object> && !std::is_same_v<T, Array>) {
              e.value(v);
            }
          },
          value.value.base());
    }
  };

  write(root);
  while (!frames.empty()) {
    Frame& frame = frames.top();
    if (frame.object) {
      if (frame.member == frame.object->end()) {
        e.endObject();
        frames.pop();
        continue;
      }
      const auto& [key, member] = *frame.member++;
      e.key(key);
      write(member);
    } else {
      if (frame.element == frame.array->size()) {
        e.endArray();
        frames.pop();
        continue;
      }
      write((*frame.array)[frame.element++]);
    }
  }
}

}  // namespace velk::detail
