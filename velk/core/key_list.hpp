#pragma once

// The keys of a record's key table in key-list order, for the records whose
// key list is published: the header declares it with
// VELK_DECLARE_KEY_LIST(Type) beside the codec, and the .cpp defines it with
// VELK_KEY_LIST(Type) after the key table. The local roads check each SQL
// text's result columns against its row record's list.

#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <velk/core/never_destroyed.hpp>

namespace velk {

template <class R>
const std::vector<std::string_view>& keyListOf() {
  return velkKeyList(std::type_identity<R>{});
}

}  // namespace velk

#define VELK_DECLARE_KEY_LIST(Type) const std::vector<std::string_view>& velkKeyList(std::type_identity<Type>)

#define VELK_KEY_LIST(Type)                                                                          \
  const std::vector<std::string_view>& velkKeyList(std::type_identity<Type>) {                       \
    static const ::velk::detail::NeverDestroyed<std::vector<std::string_view>> keys(                 \
        std::apply([](const auto&... field) { return std::vector<std::string_view>{field.key...}; }, \
                   velkFieldsOf(std::type_identity<Type>{})));                                       \
    return *keys;                                                                                    \
  }
