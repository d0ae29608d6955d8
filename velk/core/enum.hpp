#pragma once

// Enumerations with string raw values, and open string types.
//
// An enumeration declares its raw values once, beside the enum, with a
// constexpr function found by argument-dependent lookup:
//
//   enum class ProjectRole { owner, admin, editor, viewer };
//   constexpr auto velkEnumTable(ProjectRole) {
//     using enum ProjectRole;
//     return velk::makeEnumTable<ProjectRole>(
//         "ProjectRole", {{owner, "OWNER"}, {admin, "ADMIN"}, {editor, "EDITOR"}, {viewer, "VIEWER"}});
//   }
//
// That gives rawValue(e), fromRawValue<E>(text) (exact, case-sensitive),
// allCases<E>() in table order, and a JSON form as the bare raw value:
// an unknown text is dataCorrupted (or the fallback case, where the table
// names one with .withFallback(case)), a non-string typeMismatch (or
// dataCorrupted with .nonStringIsDataCorrupted()).
//
// An open string type is a struct over `std::string rawValue` that declares
// `static constexpr bool isOpenStringType = true;`: any string is a value,
// and its JSON form is the bare string.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <velk/core/json.hpp>

namespace velk {

template <class E>
struct EnumCase {
  E value;
  std::string_view raw;
};

template <class E, std::size_t N>
struct EnumTable {
  std::string_view typeName;
  std::array<EnumCase<E>, N> cases;
  std::optional<E> fallback = std::nullopt;
  bool nonStringCorrupted = false;

  constexpr EnumTable withFallback(E value) const {
    EnumTable t = *this;
    t.fallback = value;
    return t;
  }
  constexpr EnumTable nonStringIsDataCorrupted() const {
    EnumTable t = *this;
    t.nonStringCorrupted = true;
    return t;
  }
};

template <class E, std::size_t N>
constexpr EnumTable<E, N> makeEnumTable(std::string_view typeName, const EnumCase<E> (&cases)[N]) {
  EnumTable<E, N> t{typeName, {}};
  for (std::size_t i = 0; i < N; ++i) t.cases[i] = cases[i];
  return t;
}

namespace detail {
template <class E>
concept StringEnum = std::is_enum_v<E> && requires(E e) {
  velkEnumTable(e);
};

template <class T>
concept OpenStringType = requires(const T& t) {
  { T::isOpenStringType } -> std::convertible_to<bool>;
  { t.rawValue } -> std::convertible_to<std::string_view>;
};

template <StringEnum E>
inline constexpr auto enumTableOf = velkEnumTable(E{});

[[noreturn]] void failUnknownRawValue(const Decoder& d, std::string_view typeName, std::string_view text);
[[noreturn]] void failNonStringEnum(const Decoder& d, std::string_view typeName);
}  // namespace detail

template <detail::StringEnum E>
constexpr std::string_view rawValue(E value) {
  for (const auto& c : detail::enumTableOf<E>.cases) {
    if (c.value == value) return c.raw;
  }
  return {};
}

template <detail::StringEnum E>
constexpr std::optional<E> fromRawValue(std::string_view text) {
  for (const auto& c : detail::enumTableOf<E>.cases) {
    if (c.raw == text) return c.value;
  }
  return std::nullopt;
}

template <detail::StringEnum E>
constexpr auto allCases() {
  constexpr auto& table = detail::enumTableOf<E>;
  std::array<E, table.cases.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = table.cases[i].value;
  return out;
}

template <detail::StringEnum E>
struct Codec<E> {
  static void decode(const Decoder& d, E& out) {
    constexpr auto& table = detail::enumTableOf<E>;
    if (d.type() != JsonType::string) {
      if (table.nonStringCorrupted) detail::failNonStringEnum(d, table.typeName);
      d.failType("a string");
    }
    std::string_view text = d.decodeStringView();
    if (auto v = fromRawValue<E>(text)) {
      out = *v;
    } else if (table.fallback) {
      out = *table.fallback;
    } else {
      detail::failUnknownRawValue(d, table.typeName, text);
    }
  }
  static void encode(Encoder& e, E value) { e.string(rawValue(value)); }
};

template <detail::OpenStringType T>
struct Codec<T> {
  static void decode(const Decoder& d, T& out) { out.rawValue.assign(d.decodeStringView()); }
  static void encode(Encoder& e, const T& value) { e.string(value.rawValue); }
};

}  // namespace velk

// std::hash for an open string type: hashes as its raw string.
#define VELK_HASH_BY_RAW_VALUE(Type)                                      \
  template <>                                                             \
  struct std::hash<Type> {                                                \
    std::size_t operator()(const Type& v) const noexcept {                \
      return std::hash<std::string_view>{}(std::string_view(v.rawValue)); \
    }                                                                     \
  }

// std::hash for a string enumeration that hashes as its raw value.
#define VELK_HASH_ENUM_BY_RAW_VALUE(Type)                                                                        \
  template <>                                                                                                    \
  struct std::hash<Type> {                                                                                       \
    std::size_t operator()(Type v) const noexcept { return std::hash<std::string_view>{}(::velk::rawValue(v)); } \
  }
