#pragma once

// What the two A2UI component catalogues share in their sources: the key
// table of a component record and the dispatch on the "component" name.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include <velk/core/never_destroyed.hpp>
#include <velk/core/record.hpp>
#include <velk/core/union.hpp>

// Defines the codecs of a component record: "id" and "component" (both
// required) first, the record's own keys in order, then the optional "weight".
#define VELK_A2UI_COMPONENT(Type, ...)                                               \
  [[maybe_unused]] static const auto& velkFieldsOf(std::type_identity<Type>) {       \
    using namespace ::velk::keys;                                                    \
    static const auto fields = ::velk::detail::a2uiComponentKeys<Type>(__VA_ARGS__); \
    return fields;                                                                   \
  }                                                                                  \
  VELK_RECORD_WITH_FIELDS(Type, velkFieldsOf(std::type_identity<Type>{}))

namespace velk::detail {

// The key table of a component record R: "id", "component", R's own keys
// (`own`, in order), "weight". Components that share their own keys (Row
// and Column) build their tables from one list of them.
template <class R, class... Own>
auto a2uiComponentKeys(Own... own) {
  using namespace keys;
  return std::make_tuple(required("id", &R::id), required("component", &R::component), own...,
                         optional("weight", &R::weight));
}

template <class V, std::size_t... I>
std::array<std::string, sizeof...(I)> componentNamesOf(std::index_sequence<I...>) {
  return {std::variant_alternative_t<I, V>{}.component...};
}

// The names of a catalogue's alternatives, in alternative order: each
// record's default "component" text, so a record and the dispatch cannot
// disagree on a kind's name.
template <class V>
const auto& componentNames() {
  static const NeverDestroyed<std::array<std::string, std::variant_size_v<V>>> names(
      componentNamesOf<V>(std::make_index_sequence<std::variant_size_v<V>>{}));
  return *names;
}

// Picks the record of a catalogue by the object's name under `nameKey`
// ("component") and decodes the whole object as that record.
template <class V>
void decodeComponent(const Decoder& d, V& out, std::string_view nameKey, std::string_view unknownPrefix) {
  decodeByTag(d, out, nameKey, componentNames<V>(), unknownPrefix);
}

}  // namespace velk::detail
