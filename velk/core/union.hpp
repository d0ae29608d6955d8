#pragma once

// Decoding helpers for values held as a std::variant (usually the `value` of
// a struct with a Kind, kind() and one factory per case).
//
// Untagged unions try their alternatives on the same JSON value, in an order
// the union fixes; the errors of failed tries are dropped and, when every try
// fails, the last try's error is raised unchanged:
//
//   decodeAlternatives<0, 1, 2>(d, out.value);   // literal, path, call
//   decodeAlternatives<2, 1, 0>(d, out.value);   // the reverse order
//
// A try that could only fail is not made: each alternative says which JSON
// kinds it may read (jsonKindsOf<T>; records read objects only), and a type
// may narrow that further with velkMayDecode (a tagged union whose tag names
// none of its cases). So an alternative chosen by the value's kind decodes
// without raising anything, and the errors reported are the same: the last
// alternative is still decoded for its error when no earlier one fits.
//
// Tagged unions read one string member of the object, pick the alternative
// whose name matches it exactly and decode the whole object again as that
// alternative (whose own fields stand beside the tag):
//
//   decodeByTag(d, out.value, "component", names, "Unknown component: ");
//
// Encoding either kind writes the held alternative as it encodes itself
// (`Encoder::value` on the variant).

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>

namespace velk {

// The JSON kinds a type may decode from, as a set of jsonKindBit values.
constexpr unsigned jsonKindBit(JsonType type) { return 1u << static_cast<unsigned>(type); }
inline constexpr unsigned kJsonNumberKinds = jsonKindBit(JsonType::integer) | jsonKindBit(JsonType::number);
inline constexpr unsigned kJsonAnyKind = ~0u;

// Any kind unless known otherwise. A record that an untagged union holds
// says it reads objects only by specialising this beside its declaration.
template <class T>
inline constexpr unsigned jsonKindsOf = kJsonAnyKind;
template <>
inline constexpr unsigned jsonKindsOf<bool> = jsonKindBit(JsonType::boolean);
template <>
inline constexpr unsigned jsonKindsOf<std::int64_t> = kJsonNumberKinds;
template <>
inline constexpr unsigned jsonKindsOf<double> = kJsonNumberKinds;
template <>
inline constexpr unsigned jsonKindsOf<std::string> = jsonKindBit(JsonType::string);
template <class T, class A>
inline constexpr unsigned jsonKindsOf<std::vector<T, A>> = jsonKindBit(JsonType::array);
template <class T, class C, class A>
inline constexpr unsigned jsonKindsOf<std::map<std::string, T, C, A>> = jsonKindBit(JsonType::object);

#define VELK_JSON_OBJECT_KIND(Type) \
  template <>                       \
  inline constexpr unsigned jsonKindsOf<Type> = jsonKindBit(JsonType::object)

namespace detail {

template <std::size_t I, class V>
void decodeAlternative(const Decoder& d, V& out) {
  std::variant_alternative_t<I, V> value{};
  Codec<std::variant_alternative_t<I, V>>::decode(d, value);
  out.template emplace<I>(std::move(value));
}

// One try of an untagged union: true when alternative I decoded.
template <std::size_t I, class V>
bool tryAlternative(const Decoder& d, V& out) {
  try {
    decodeAlternative<I>(d, out);
    return true;
  } catch (const DecodingError&) {
    return false;
  }
}

template <class T>
concept NarrowsCandidates = requires(const Decoder& d) {
  { velkMayDecode(d, std::type_identity<T>{}) } -> std::same_as<bool>;
};

// Whether a T may decode from `d`: false only where its decoding certainly
// fails.
template <class T>
bool mayDecodeAs(const Decoder& d, JsonType type) {
  if (!(jsonKindsOf<T> & jsonKindBit(type))) return false;
  if constexpr (NarrowsCandidates<T>) {
    return velkMayDecode(d, std::type_identity<T>{});
  } else {
    return true;
  }
}

template <std::size_t Last, class V>
void decodeAlternativesImpl(const Decoder& d, JsonType, V& out) {
  decodeAlternative<Last>(d, out);  // its error is the union's error
}

template <std::size_t First, std::size_t Second, std::size_t... Rest, class V>
void decodeAlternativesImpl(const Decoder& d, JsonType type, V& out) {
  if (mayDecodeAs<std::variant_alternative_t<First, V>>(d, type) && tryAlternative<First>(d, out)) return;
  decodeAlternativesImpl<Second, Rest...>(d, type, out);
}

template <class V, std::size_t... I>
constexpr auto alternativeDecoders(std::index_sequence<I...>) {
  return std::array<void (*)(const Decoder&, V&), sizeof...(I)>{&decodeAlternative<I, V>...};
}

}  // namespace detail

// Decodes `d` as the alternatives of `out` with the given indices, in that
// order, each try starting again from the same value. The first that decodes
// is held; when none does, the error of the last one is raised.
template <std::size_t... Order, class V>
requires(sizeof...(Order) > 0) void decodeAlternatives(const Decoder& d, V& out) {
  detail::decodeAlternativesImpl<Order...>(d, d.type(), out);
}

// Decodes a tagged union: reads `tagKey` as a required string (the reader's
// own errors for a non-object, a missing key, null or a non-string), finds
// the name equal to it (`names[i]` names alternative i of V) and decodes the
// whole object as that alternative; that alternative's error is raised
// unchanged and no other is tried. A name that matches none is dataCorrupted
// at the object, described as `unknownPrefix` followed by the tag as read.
template <class V, class Name, std::size_t N>
requires(N == std::variant_size_v<V>) void decodeByTag(const Decoder& d, V& out, std::string_view tagKey,
                                                       const std::array<Name, N>& names,
                                                       std::string_view unknownPrefix) {
  static constexpr auto decoders = detail::alternativeDecoders<V>(std::make_index_sequence<N>{});
  auto tag = d.member(tagKey);
  if (!tag) d.failMissingKey(tagKey);
  const std::string_view text = tag->decodeStringView();
  for (std::size_t i = 0; i < N; ++i) {
    if (std::string_view(names[i]) == text) return decoders[i](d, out);
  }
  d.fail(DecodingError::Kind::dataCorrupted, std::string(unknownPrefix) + std::string(text));
}

// For velkMayDecode of a tagged union: false only for an object whose tag is
// a string that names none of `names` (anything else fails, if it fails, the
// same way whatever the names).
template <class Name, std::size_t N>
bool mayDecodeByTag(const Decoder& d, std::string_view tagKey, const std::array<Name, N>& names) {
  if (d.type() != JsonType::object) return true;
  const auto tag = d.member(tagKey);
  if (!tag || tag->type() != JsonType::string) return true;
  const std::string_view text = tag->decodeStringView();
  for (const auto& name : names) {
    if (std::string_view(name) == text) return true;
  }
  return false;
}

}  // namespace velk

// Defines both codecs of an untagged union held in `Type::value`: decoding
// tries the given alternative indices in order, encoding writes the held one.
#define VELK_UNTAGGED_UNION(Type, ...)                                                                            \
  void velkDecode(const ::velk::Decoder& d, Type& out) { ::velk::decodeAlternatives<__VA_ARGS__>(d, out.value); } \
  void velkEncode(::velk::Encoder& e, const Type& value) { e.value(value.value); }
