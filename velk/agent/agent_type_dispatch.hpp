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

}  // namespace velk::detail
