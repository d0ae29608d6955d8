#pragma once

// The prompt bar's own untyped JSON value, which its answers use for widgets
// they leave untyped. It is a type of its own beside AnyCodableValue: it
// reads any JSON value without failing, so a widget under an unknown key can
// never fail an answer.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value_codec.hpp>

namespace velk {

// One JSON value: a Boolean, a signed 64-bit integer, a double, a string, a
// list or a map of such values, or the null marker. Decoding tries Boolean,
// integer, double, string, list and map in that order and reads anything
// else as the null marker, so it never fails on a parsed value; a number that
// the reader takes as an integer is an integer, any other number a double.
struct PromptBarAnyCodable {
  using List = std::vector<PromptBarAnyCodable>;
  using Map = std::map<std::string, PromptBarAnyCodable>;

  enum class Kind { bool_, int_, double_, string, list, map, null };

  // Alternatives in the order of Kind; std::nullptr_t is the null marker.
  detail::JsonVariant<PromptBarAnyCodable, bool, std::int64_t, double, std::string, List, Map, std::nullptr_t> value{
      nullptr};

  static PromptBarAnyCodable bool_(bool v) { return PromptBarAnyCodable{v}; }
  static PromptBarAnyCodable int_(std::int64_t v) { return PromptBarAnyCodable{v}; }
  static PromptBarAnyCodable double_(double v) { return PromptBarAnyCodable{v}; }
  static PromptBarAnyCodable string(std::string v) { return PromptBarAnyCodable{std::move(v)}; }
  static PromptBarAnyCodable list(List v) { return PromptBarAnyCodable{std::move(v)}; }
  static PromptBarAnyCodable map(Map v) { return PromptBarAnyCodable{std::move(v)}; }
  static PromptBarAnyCodable null() { return PromptBarAnyCodable{nullptr}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  // Written out rather than defaulted, as AnyCodableValue's (see there).
  bool operator==(const PromptBarAnyCodable& other) const { return value == other.value; }
};
VELK_CODABLE(PromptBarAnyCodable);

}  // namespace velk
