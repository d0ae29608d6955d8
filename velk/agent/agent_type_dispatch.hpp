#pragma once

// Decoding of the agent's values that are chosen by a "type" key read as a
// closed enumeration: the part rows and the response stream's chunks.

#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/union.hpp>

namespace velk::detail {

// The raw values of an enumeration, in its declaration order.
template <class Type>
const auto& rawValuesInOrder() {
  static const auto names = [] {
    constexpr auto cases = allCases<Type>();
    std::array<std::string_view, cases.size()> out{};
    for (std::size_t i = 0; i < cases.size(); ++i) out[i] = rawValue(cases[i]);
    return out;
  }();
  return names;
}

// Reads `typeKey` as the enumeration `Type` first, so that a missing,
// mistyped or unlisted type fails with that key's own error, then decodes
// the whole object as the alternative of `out` at the type's place in the
// enumeration (one alternative per case, in declaration order).
template <class Type, class V>
void decodeByTypeKey(const Decoder& d, V& out, std::string_view typeKey) {
  static_assert(std::variant_size_v<V> == allCases<Type>().size());
  (void)d.decode<Type>(typeKey);
  decodeByTag(d, out, typeKey, rawValuesInOrder<Type>(), "");
}

// One case of a value chosen by its type: the enumeration's case and the
// record that a value of that type decodes as.
template <auto Case, class Record>
struct TypeCase {
  static constexpr auto value = Case;
  using type = Record;
};

// The records of a value chosen by a type enumeration, one TypeCase per case.
// `Variant` holds one alternative per listed case; `listsInOrder<Type>()`
// tells whether the list names every case of `Type` once, in its declaration
// order, which decodeByTypeKey needs of that variant.
template <class... Cases>
struct TypeCases {
  using Variant = std::variant<typename Cases::type...>;

  template <class Type>
  static constexpr bool listsInOrder() {
    constexpr auto cases = allCases<Type>();
    constexpr std::array<Type, sizeof...(Cases)> listed{Cases::value...};
    if (cases.size() != listed.size()) return false;
    for (std::size_t i = 0; i < listed.size(); ++i) {
      if (cases[i] != listed[i]) return false;
    }
    return true;
  }
};

}  // namespace velk::detail
