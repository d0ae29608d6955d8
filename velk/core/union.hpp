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
// Tagged unions read one string member of the object, pick the alternative
// whose name matches it exactly and decode the whole object again as that
// alternative (whose own fields stand beside the tag):
//
//   decodeByTag(d, out.value, "component", names, "Unknown component: ");
//
// Encoding either kind writes the held alternative as it encodes itself
// (`Encoder::value` on the variant).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <velk/core/json.hpp>

namespace velk {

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

template <std::size_t Last, class V>
void decodeAlternativesImpl(const Decoder& d, V& out) {
  decodeAlternative<Last>(d, out);  // its error is the union's error
}

template <std::size_t First, std::size_t Second, std::size_t... Rest, class V>
void decodeAlternativesImpl(const Decoder& d, V& out) {
  if (tryAlternative<First>(d, out)) return;
  decodeAlternativesImpl<Second, Rest...>(d, out);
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
  detail::decodeAlternativesImpl<Order...>(d, out);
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

}  // namespace velk

// Defines both codecs of an untagged union held in `Type::value`: decoding
// tries the given alternative indices in order, encoding writes the held one.
#define VELK_UNTAGGED_UNION(Type, ...)                                                                            \
  void velkDecode(const ::velk::Decoder& d, Type& out) { ::velk::decodeAlternatives<__VA_ARGS__>(d, out.value); } \
  void velkEncode(::velk::Encoder& e, const Type& value) { e.value(value.value); }
