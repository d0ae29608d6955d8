#pragma once

// Reading and writing of the library's untyped JSON values, generic over the
// value type: a struct whose `value` is a std::variant holding bool,
// std::int64_t, double, std::string, std::vector of the type, std::map from
// std::string to the type, and std::nullptr_t for null. AnyCodableValue,
// the prompt bar's own JSON value and the agent part rows' values share this
// code; a value type without the std::int64_t alternative (the agent's)
// reads every number as a double.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>

namespace velk::detail {

template <class Variant>
struct HoldsInteger : std::false_type {};
template <class... Ts>
struct HoldsInteger<std::variant<Ts...>> : std::bool_constant<(std::is_same_v<Ts, std::int64_t> || ...)> {};

// Reads any parsed JSON value. The JSON kinds are disjoint, so the order in
// which a value type lists its readings does not change the result; numbers
// follow the reader's integer rule (an integer where it reads one, else a
// double).
//
// A number no double can hold is the one value such a type may not read:
// by default its DecodingError stands (at the number's own path); a value
// type that never fails reads it as null instead; the agent's values, whose
// readings all fail on it, report it as "Unsupported JSON value" there.
enum class UnreadableNumber { fails, readsAsNull, isUnsupported };

template <class V, UnreadableNumber Rule = UnreadableNumber::fails>
V readJsonValue(const Decoder& d) {
  switch (d.type()) {
    case JsonType::boolean: return V{d.decodeBool()};
    case JsonType::integer:
    case JsonType::number:
      if constexpr (HoldsInteger<decltype(V::value)>::value) {
        if (auto i = d.integerValue()) return V{*i};
      }
      if constexpr (Rule == UnreadableNumber::readsAsNull) {
        try {
          return V{d.decodeDouble()};
        } catch (const DecodingError&) {
          return V{nullptr};
        }
      } else if constexpr (Rule == UnreadableNumber::isUnsupported) {
        try {
          return V{d.decodeDouble()};
        } catch (const DecodingError&) {
          d.fail(DecodingError::Kind::dataCorrupted, "Unsupported JSON value");
        }
      } else {
        return V{d.decodeDouble()};
      }
    case JsonType::string: return V{d.decodeString()};
    case JsonType::object: {
      std::map<std::string, V> members;
      d.forEachMember([&](std::string_view key, const Decoder& member) {
        members.insert_or_assign(std::string(key), readJsonValue<V, Rule>(member));
      });
      return V{std::move(members)};
    }
    case JsonType::array: {
      std::vector<V> elements;
      elements.reserve(d.arraySize());
      d.forEachElement([&](const Decoder& element) { elements.push_back(readJsonValue<V, Rule>(element)); });
      return V{std::move(elements)};
    }
    case JsonType::null: break;
  }
  return V{nullptr};
}

// Writes a value: scalars as themselves, null as null, lists as arrays and
// maps as objects in ascending key order. A non-finite double or a string
// that is not UTF-8 raises EncodingError.
template <class V>
void writeJsonValue(Encoder& e, const V& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          e.null();
        } else if constexpr (std::is_same_v<T, std::map<std::string, V>>) {
          e.beginObject();
          for (const auto& [key, member] : v) {
            e.key(key);
            writeJsonValue(e, member);
          }
          e.endObject();
        } else if constexpr (std::is_same_v<T, std::vector<V>>) {
          e.beginArray();
          for (const auto& element : v) writeJsonValue(e, element);
          e.endArray();
        } else {
          e.value(v);
        }
      },
      value.value);
}

}  // namespace velk::detail
