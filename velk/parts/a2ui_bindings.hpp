#pragma once

// Bindable values of the A2UI model: a property given literally, read from a
// place in the surface's data model, or computed by a catalogue function.
// The library carries these values as they arrive; it resolves no path and
// calls no function.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/core/union.hpp>
#include <velk/envelope/json_value.hpp>

namespace velk {

// A place in the surface's data model, under "@path"; stored as received.
struct A2uiDataPath {
  std::string path;
};
VELK_CODABLE(A2uiDataPath);
VELK_JSON_OBJECT_KIND(A2uiDataPath);

// A call of a named catalogue function. An absent `args` and an empty one
// differ; an argument keeps its JSON form (a "@path" object stays an object).
struct A2uiFunctionCall {
  std::string call;
  std::optional<std::map<std::string, AnyCodableValue>> args;
  std::optional<std::string> catalogId;
};
VELK_CODABLE(A2uiFunctionCall);
VELK_JSON_OBJECT_KIND(A2uiFunctionCall);

// A bindable value over T. Decoding tries the literal, then the data path,
// then the function call on the same value; when all fail, the function
// call's error is reported. So a value of T's JSON form is always a literal,
// and an object holding both "@path" and "@call" is a data path.
template <class T>
struct A2uiDynamicValue {
  enum class Kind { literal, dataPath, functionCall };

  // Alternatives in the order of Kind.
  std::variant<T, A2uiDataPath, A2uiFunctionCall> value;

  static A2uiDynamicValue literal(T v) {
    return A2uiDynamicValue{decltype(value)(std::in_place_index<0>, std::move(v))};
  }
  static A2uiDynamicValue dataPath(A2uiDataPath v) {
    return A2uiDynamicValue{decltype(value)(std::in_place_index<1>, std::move(v))};
  }
  static A2uiDynamicValue functionCall(A2uiFunctionCall v) {
    return A2uiDynamicValue{decltype(value)(std::in_place_index<2>, std::move(v))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};

template <class T>
void velkDecode(const Decoder& d, A2uiDynamicValue<T>& out) {
  decodeAlternatives<0, 1, 2>(d, out.value);
}

template <class T>
void velkEncode(Encoder& e, const A2uiDynamicValue<T>& v) {
  e.value(v.value);
}

// The instances the catalogues use are compiled once, in the library.
extern template void velkDecode(const Decoder&, A2uiDynamicValue<std::string>&);
extern template void velkDecode(const Decoder&, A2uiDynamicValue<double>&);
extern template void velkDecode(const Decoder&, A2uiDynamicValue<bool>&);
extern template void velkDecode(const Decoder&, A2uiDynamicValue<std::vector<std::string>>&);
extern template void velkEncode(Encoder&, const A2uiDynamicValue<std::string>&);
extern template void velkEncode(Encoder&, const A2uiDynamicValue<double>&);
extern template void velkEncode(Encoder&, const A2uiDynamicValue<bool>&);
extern template void velkEncode(Encoder&, const A2uiDynamicValue<std::vector<std::string>>&);

}  // namespace velk
