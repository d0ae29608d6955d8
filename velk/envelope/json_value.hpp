#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value_codec.hpp>

namespace velk {

// An arbitrary JSON value. Decoding tries null, Boolean, 64-bit integer,
// double, string, object and array in that order, so `true` is always a
// Boolean and an integral number within the signed 64-bit range always an
// integer. Equality is by case and payload: int 1 differs from double 1.0,
// NaN equals nothing, object member order does not matter.
struct AnyCodableValue {
  using Object = std::map<std::string, AnyCodableValue>;
  using Array = std::vector<AnyCodableValue>;

  enum class Kind { string, int_, double_, bool_, object, array, null };

  // Alternatives in the order of Kind.
  detail::JsonVariant<AnyCodableValue, std::string, std::int64_t, double, bool, Object, Array, std::nullptr_t> value{
      nullptr};

  static AnyCodableValue string(std::string v) { return AnyCodableValue{std::move(v)}; }
  static AnyCodableValue int_(std::int64_t v) { return AnyCodableValue{v}; }
  static AnyCodableValue double_(double v) { return AnyCodableValue{v}; }
  static AnyCodableValue bool_(bool v) { return AnyCodableValue{v}; }
  static AnyCodableValue object(Object v) { return AnyCodableValue{std::move(v)}; }
  static AnyCodableValue array(Array v) { return AnyCodableValue{std::move(v)}; }
  static AnyCodableValue null() { return AnyCodableValue{nullptr}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  // Written out rather than defaulted: a defaulted == is checked while the
  // class is still being completed, and comparing the map's members at that
  // point lets clang with LLVM's libc++ judge the unfinished type trivially
  // relocatable, after which a growing std::vector of values moves them
  // byte by byte and breaks the maps inside them. A body here is compiled
  // once the class is complete. The other JSON value types do the same.
  bool operator==(const AnyCodableValue& other) const { return value == other.value; }
};

VELK_CODABLE(AnyCodableValue);

}  // namespace velk
