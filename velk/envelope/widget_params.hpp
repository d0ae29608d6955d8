#pragma once

// Typed single widget parameters: an option list, and parameters holding an
// optional Boolean or string value. The action parameters of several
// features hold these as their fields.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/record.hpp>

namespace velk {

// One option of an options parameter.
struct WidgetOptionValue {
  std::string key;
  std::string type;
  std::string value;
  std::string displayName;
  bool required = false;
  std::optional<std::string> icon;
  bool operator==(const WidgetOptionValue&) const = default;
};
VELK_CODABLE(WidgetOptionValue);

// A parameter chosen among options; it has no key, type or value of its own.
struct WidgetOptionsParam {
  std::string displayName;
  bool required = false;
  std::vector<WidgetOptionValue> values;
  bool operator==(const WidgetOptionsParam&) const = default;
};
VELK_CODABLE(WidgetOptionsParam);

namespace detail {
// The keys of a parameter with an optional value, in key order.
enum class WidgetValueParamKeys { key, type, value, required, displayName };
constexpr auto velkEnumTable(WidgetValueParamKeys) {
  using enum WidgetValueParamKeys;
  return makeEnumTable<WidgetValueParamKeys>(
      "CodingKeys",
      {{key, "key"}, {type, "type"}, {value, "value"}, {required, "required"}, {displayName, "display_name"}});
}
}  // namespace detail

// A parameter with an optional value of type V; the Boolean and string
// parameters share this shape and differ only in V. Its keys are the public
// enumeration `CodingKeys`, in key order.
template <class V>
struct BasicWidgetValueParam {
  using CodingKeys = detail::WidgetValueParamKeys;
  std::string key;
  std::string type;
  std::optional<V> value;
  std::string displayName;
  bool required = false;
  bool operator==(const BasicWidgetValueParam&) const = default;
};

using WidgetBooleanParam = BasicWidgetValueParam<bool>;
using WidgetStringParam = BasicWidgetValueParam<std::string>;
VELK_CODABLE(WidgetBooleanParam);
VELK_CODABLE(WidgetStringParam);

namespace detail {
// The key table of a parameter with an optional value: "key", "type",
// "value" (only when present), "required", "display_name". Any record with
// those five members can define its codec from it.
template <class P>
constexpr auto valueParamKeyTable() {
  using namespace keys;
  using Key = WidgetValueParamKeys;
  return std::make_tuple(required(rawValue(Key::key), &P::key), required(rawValue(Key::type), &P::type),
                         optional(rawValue(Key::value), &P::value), required(rawValue(Key::required), &P::required),
                         required(rawValue(Key::displayName), &P::displayName));
}

template <class P>
const auto& valueParamFields() {
  static_assert(listsCodingKeys<WidgetValueParamKeys>(valueParamKeyTable<P>()));
  static const auto fields = valueParamKeyTable<P>();
  return fields;
}
}  // namespace detail

}  // namespace velk
