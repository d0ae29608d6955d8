// The benchmark records on Boost.JSON: parse into boost::json::value, then
// value_to through tag_invoke; value_from plus serialize for writing. The
// readers keep the records' rules (required keys, absent-or-null optionals,
// strict Booleans, strings and integers, UUID texts, enumerations by their
// exact raw values); Boost's parser keeps the last of duplicate keys. A number
// with a fraction or an exponent reads as an integer when the double it
// parses to is integral (velk judges the literal's text instead).

#include <boost/json.hpp>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "agent_records.hpp"
#include "peer_codec.hpp"
#include "peer_records.hpp"

namespace velk::bench::boostjson {

namespace json = boost::json;

namespace {

using records::refuse;

// Declared ahead of the templates that recurse through them: the records live in namespace velk,
// so argument-dependent lookup does not reach this namespace, and an overload declared later would
// be passed over for the generic template.
template <class T>
void read(const json::value& v, T& out);
template <class T>
void read(const json::value& v, std::optional<T>& out);
template <class T>
void read(const json::value& v, std::vector<T>& out);
template <class E>
requires std::is_enum_v<E>
void read(const json::value& v, E& out);
void read(const json::value& v, AgentAiMessagePart& out);
void read(const json::value& v, HitlResponse& out);
void read(const json::value& v, A2uiSurfaceComponent& out);
void read(const json::value& v, A2uiDynamicValue<std::string>& out);
void read(const json::value& v, A2uiChildren& out);

// as_string and as_bool throw on a value of another kind, which is what makes these reads strict.
void read(const json::value& v, std::string& out) { out.assign(v.as_string().data(), v.as_string().size()); }
void read(const json::value& v, bool& out) { out = v.as_bool(); }
void read(const json::value& v, UUID& out) {
  const json::string& s = v.as_string();
  auto u = UUID::parse(std::string_view(s.data(), s.size()));
  if (!u) refuse("invalid UUID string");
  out = *u;
}
// The parser stores an integer above the signed range as uint64, which matches neither branch:
// 9223372036854775808 is refused, while 2.0 arrives as a double and reads as 2, and 2.5 fails the
// trunc test.
void read(const json::value& v, std::int64_t& out) {
  if (v.is_int64()) {
    // The upper bound is strict because 2^63 is a double but one past the largest int64, so
    // casting it would be undefined; -2^63 itself fits.
    out = v.get_int64();
  } else if (v.is_double() && std::trunc(v.get_double()) == v.get_double() && v.get_double() >= -0x1p63 &&
             v.get_double() < 0x1p63) {
    out = static_cast<std::int64_t>(v.get_double());
  } else {
    refuse("expected a 64-bit integer");
  }
}
// Takes a number of whichever kind the parser chose, so 5 reads as 5.0.
void read(const json::value& v, double& out) { out = v.to_number<double>(); }
template <class E>
requires std::is_enum_v<E>
void read(const json::value& v, E& out) {
  const json::string& s = v.as_string();
  auto e = fromRawValue<E>(std::string_view(s.data(), s.size()));
  if (!e) refuse("an unknown raw value");
  out = *e;
}
// Serves optionals that are themselves the value, such as vector elements or the member of a
// required key; Reader::optional does its own null check and passes the inner type on.
template <class T>
void read(const json::value& v, std::optional<T>& out) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  out.emplace();
  read(v, *out);
}
template <class T>
void read(const json::value& v, std::vector<T>& out) {
  const json::array& a = v.as_array();
  out.clear();
  out.reserve(a.size());
  for (const auto& e : a) {
    // Each element is default-constructed in place and then filled, so a throw midway leaves the
    // elements read so far in out.
    out.emplace_back();
    read(e, out.back());
  }
}

// The visitor that records::fields drives, one call per key of the record. Members are looked up
// by name, so the order of keys in the document does not matter and unknown keys are ignored.
struct Reader {
  const json::object& obj;
  template <class M>
  void required(std::string_view k, M& m) {
    const json::value* v = obj.if_contains(k);
    if (!v) refuse(std::string("missing key ").append(k));
    read(*v, m);
  }
  template <class M>
  void optional(std::string_view k, std::optional<M>& m) {
    const json::value* v = obj.if_contains(k);
    if (!v || v->is_null()) {
      m.reset();
      return;
    }
    m.emplace();
    read(*v, *m);
  }
};

// The fallback for types without an overload of their own. The refusal happens at run time, so a
// record containing an unsupported type still compiles and throws only when such a value is
// reached.
template <class T>
void read(const json::value& v, T& out) {
  if constexpr (records::HasKeyList<T>) {
    Reader r{v.as_object()};
    records::fields(r, out);
  } else {
    refuse("a record the peer does not read");
  }
}

// Reads the value as the record a choice names (a std::type_identity of it)
// and hands the record to `keep`.
template <class Keep>
auto readChosen(const json::value& v, Keep keep) {
  // Holds v by reference, so the callable must not outlive it. The record is complete before keep
  // runs, so a failed read leaves the target's old value in place.
  return [&v, keep]<class R>(std::type_identity<R>) {
    R record{};
    read(v, record);
    keep(std::move(record));
  };
}

// Takes two steps over the same parsed object: "type" is read through the enumeration overload,
// which refuses unknown texts, and the row picked for it is then read from the whole object.
void read(const json::value& v, AgentAiMessagePart& out) {
  const json::value* type = v.as_object().if_contains("type");
  if (!type) refuse("missing key type");
  AgentAiMessagesPartType chosen{};
  read(*type, chosen);
  records::withPartRow(chosen, readChosen(v, [&](auto&& row) { out.value = std::move(row); }));
}

void read(const json::value& v, HitlResponse& out) {
  const json::object& obj = v.as_object();
  // Only the presence of the keys decides, not their values: {"text": null} passes false and true.
  records::withHitlAnswer(obj.contains("option_names"), obj.contains("text"),
                          readChosen(v, [&](auto&& answer) { out.value = std::move(answer); }));
}

void read(const json::value& v, A2uiSurfaceComponent& out) {
  const json::value* name = v.as_object().if_contains("component");
  if (!name) refuse("missing key component");
  // A view into v, not a copy; it stays valid through the comparisons because v outlives the call.
  const std::string_view text(name->as_string().data(), name->as_string().size());
  records::withComponent([&](std::string_view n) { return n == text; },
                         readChosen(v, [&](auto&& c) { out.value = A2uiNativeComponent{std::move(c)}; }));
}

void read(const json::value& v, A2uiDynamicValue<std::string>& out) {
  if (!v.is_string()) refuse("a bound value the peer does not read");
  // emplace returns a reference to the new first alternative, which the string overload then
  // fills.
  read(v, out.value.emplace<0>());
}

// Children as a list of component ids (an array of strings only).
void read(const json::value& v, A2uiChildren& out) {
  if (!v.is_array()) refuse("children the peer does not read");
  read(v, out.value.emplace<0>());
}

// Declared first for the same reason as the readers: vectors and records recurse into overloads
// defined further down.
template <class T>
void write(json::value& jv, const T& v);
template <class T>
void write(json::value& jv, const std::vector<T>& v);
void write(json::value& jv, const std::string& v) { jv = json::string(v); }
void write(json::value& jv, bool v) { jv = v; }
// The scalar overloads match exact types. An int member would prefer the generic template to a
// conversion and be refused at run time.
void write(json::value& jv, std::int64_t v) { jv = v; }
void write(json::value& jv, double v) { jv = v; }
void write(json::value& jv, const UUID& v) { jv = json::string(v.uuidString()); }
template <class T>
void write(json::value& jv, const std::vector<T>& v) {
  json::array a;
  a.reserve(v.size());
  // Appends a null placeholder and fills it through the returned reference, which is used up
  // before the next append.
  for (const auto& e : v) write(a.emplace_back(nullptr), e);
  jv = std::move(a);
}

struct Writer {
  json::object& obj;
  template <class M>
  void required(std::string_view k, const M& m) {
    // obj[k] inserts a null member if the key is new and returns it for filling. Objects keep
    // insertion order, so the output follows the key list.
    write(obj[k], m);
  }
  template <class M>
  void optional(std::string_view k, const std::optional<M>& m) {
    // The test must come before obj[k], since merely indexing would leave a null member for an
    // absent optional.
    if (m) write(obj[k], *m);
  }
};

// Records by their key lists, cases as the value they hold, enumerations as
// their raw values; anything else is refused.
template <class T>
void write(json::value& jv, const T& v) {
  if constexpr (records::HasKeyList<T>) {
    json::object obj;
    Writer w{obj};
    records::fields(w, v);
    jv = std::move(obj);
  } else if constexpr (records::HoldsVariant<T>) {
    // The held case is written straight into jv, with no wrapper object or tag around it.
    std::visit([&](const auto& held) { write(jv, held); }, v.value);
  } else if constexpr (std::is_enum_v<T>) {
    jv = json::string(rawValue(v));
  } else {
    refuse("a record the peer does not write");
  }
}

}  // namespace

}  // namespace velk::bench::boostjson

// value_to and value_from find these by argument-dependent lookup.
namespace velk {

// Limited to the three root records, so Boost's conversion is entered once per document and nested
// values go through read. The qualified call finds only overloads declared above this point.
template <class T>
requires std::is_same_v<T, ModelSelectionResponse> || std::is_same_v<T, MetadataTables> ||
    std::is_same_v<T, AiAgentResponseV4>
        T tag_invoke(boost::json::value_to_tag<T>, const boost::json::value& jv) {
  T out{};
  bench::boostjson::read(jv, out);
  return out;
}

template <class T>
requires std::is_same_v<T, ModelSelectionResponse> || std::is_same_v<T, MetadataTables> ||
    std::is_same_v<T, AiAgentResponseV4>
void tag_invoke(boost::json::value_from_tag, boost::json::value& jv, const T& v) { bench::boostjson::write(jv, v); }

}  // namespace velk

namespace velk::bench::boostjson {

// parse throws on malformed text and on anything but whitespace after the root value. The parsed
// tree is a temporary, gone when the statement ends, so the readers copy strings out of it.
ModelSelectionResponse decodeModelSelectionResponse(std::string_view text) {
  return json::value_to<ModelSelectionResponse>(json::parse(text));
}
// Builds the whole value tree before any text is produced, so a refused member yields an exception
// and no partial output.
std::string encode(const ModelSelectionResponse& value) { return json::serialize(json::value_from(value)); }

MetadataTables decodeMetadataTables(std::string_view text) { return json::value_to<MetadataTables>(json::parse(text)); }
std::string encode(const MetadataTables& value) { return json::serialize(json::value_from(value)); }

AiAgentResponseV4 decodeAiAgentResponseV4(std::string_view text) {
  return json::value_to<AiAgentResponseV4>(json::parse(text));
}
std::string encode(const AiAgentResponseV4& value) { return json::serialize(json::value_from(value)); }

}  // namespace velk::bench::boostjson
