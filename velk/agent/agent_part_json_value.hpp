#pragma once

// The JSON values of the agent chat's untyped part rows: the "content" of AI
// and user message parts and the human-in-the-loop answer of AI parts. Unlike
// AnyCodableValue they keep no integers: every JSON number is a double, so an
// integer beyond 2^53 comes back as the nearest double.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value_codec.hpp>

namespace velk {

// One JSON value. Decoding takes null, a Boolean, a number, a string, an
// object or an array, in that order; no reading converts between JSON types,
// so true stays a Boolean and "1" a string. The AI and the user part rows
// each have a value type of their own (the tag keeps them apart); both read
// and write alike.
template <class Tag>
struct AgentPartJsonValue {
  using Object = std::map<std::string, AgentPartJsonValue>;
  using Array = std::vector<AgentPartJsonValue>;

  enum class Kind { string, number, bool_, object, array, null };

  // Alternatives in the order of Kind.
  detail::JsonVariant<AgentPartJsonValue, std::string, double, bool, Object, Array, std::nullptr_t> value{nullptr};

  static AgentPartJsonValue string(std::string v) { return AgentPartJsonValue{std::move(v)}; }
  static AgentPartJsonValue number(double v) { return AgentPartJsonValue{v}; }
  static AgentPartJsonValue bool_(bool v) { return AgentPartJsonValue{v}; }
  static AgentPartJsonValue object(Object v) { return AgentPartJsonValue{std::move(v)}; }
  static AgentPartJsonValue array(Array v) { return AgentPartJsonValue{std::move(v)}; }
  static AgentPartJsonValue null() { return AgentPartJsonValue{nullptr}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  // Written out rather than defaulted, as AnyCodableValue's (see there).
  bool operator==(const AgentPartJsonValue& other) const { return value == other.value; }
};

namespace detail {
struct AgentAiPartJsonTag;
struct AgentUserPartJsonTag;
}  // namespace detail

using AgentAiMessagePartJsonValue = AgentPartJsonValue<detail::AgentAiPartJsonTag>;
using AgentUserMessagePartJsonValue = AgentPartJsonValue<detail::AgentUserPartJsonTag>;

// Defined for the two tags above.
template <class Tag>
void velkDecode(const Decoder& d, AgentPartJsonValue<Tag>& out);
template <class Tag>
void velkEncode(Encoder& e, const AgentPartJsonValue<Tag>& value);

}  // namespace velk
