#pragma once

// Typed single widget parameters: an option list, and parameters holding an
// optional Boolean or string value. The action parameters of several
// features hold these as their fields.

#include <optional>
#include <string>
#include <vector>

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

// A parameter with an optional value of type V; the Boolean and string
// parameters share this shape and differ only in V.
template <class V>
struct BasicWidgetValueParam {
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
const auto& valueParamFields() {
  using namespace keys;
  static const auto fields =
      std::make_tuple(required("key", &P::key), required("type", &P::type), optional("value", &P::value),
                      required("required", &P::required), required("display_name", &P::displayName));
  return fields;
}
}  // namespace detail

}  // namespace velk
