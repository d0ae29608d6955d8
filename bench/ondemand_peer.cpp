// A hand-written simdjson On-Demand decoder of the benchmark records, with
// the records' reading rules: required keys, absent-or-null optionals, strict
// Booleans, strings and integers, UUID texts read with UUID::parse,
// enumerations by their exact raw values, the last of duplicate keys wins,
// and the first failing key in key-list order is the error. What it skips,
// as On-Demand readers do: the values of unknown keys are not validated (the
// DOM reader validates the whole document), nor is anything after the root
// value.
//
// Values chosen by what their object holds (an AI message part by its
// "type", a human-in-the-loop answer by its keys, a surface component by its
// "component") take two passes over the object: the first compares keys and
// the choosing text as written, unescaping nothing (so that no string is
// unescaped twice into the parser's string buffer), the second reads the
// chosen record. A choosing key or text written with escapes is therefore not
// recognised.

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "agent_records.hpp"
#include "peer_codec.hpp"
#include "peer_records.hpp"

namespace velk::bench::ondemand {

namespace od = simdjson::ondemand;

namespace {

using records::refuse;

template <class T>
void read(od::value v, T& out);
template <class T>
void read(od::value v, std::optional<T>& out);
template <class T>
void read(od::value v, std::vector<T>& out);
template <class E>
requires std::is_enum_v<E>
void read(od::value v, E& out);
void read(od::value v, AgentAiMessagePart& out);
void read(od::value v, HitlResponse& out);
void read(od::value v, A2uiSurfaceComponent& out);
void read(od::value v, A2uiDynamicValue<std::string>& out);
void read(od::value v, A2uiChildren& out);

void read(od::value v, std::string& out) {
  std::string_view s;
  if (v.get_string().get(s)) refuse("expected a string");
  out.assign(s);
}

void read(od::value v, bool& out) {
  if (v.get_bool().get(out)) refuse("expected a Boolean");
}

void read(od::value v, UUID& out) {
  std::string_view s;
  if (v.get_string().get(s)) refuse("expected a UUID string");
  auto u = UUID::parse(s);
  if (!u) refuse("invalid UUID string");
  out = *u;
}

// The value of a number literal with a fraction or an exponent when it is
// exactly an integer of the signed 64-bit range ("2.0", "25e-1" is not).
std::optional<std::int64_t> exactInteger(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  std::string digits;
  long long point = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++point) digits.push_back(text[i]);
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) digits.push_back(text[i]);
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    long long exponent = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), 1LL << 40);
    }
    point += negativeExponent ? -exponent : exponent;
  }
  const std::size_t lead = std::min(digits.find_first_not_of('0'), digits.size());
  digits.erase(0, lead);
  point -= static_cast<long long>(lead);
  digits.erase(digits.find_last_not_of('0') + 1);  // npos + 1 clears an all-zero text
  if (digits.empty()) return 0;
  if (point < static_cast<long long>(digits.size()) || point > 19) return std::nullopt;
  digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
  std::uint64_t magnitude = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec != std::errc{}) return std::nullopt;
  if (magnitude > (negative ? 0x8000000000000000ULL : 0x7FFFFFFFFFFFFFFFULL)) return std::nullopt;
  return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

void read(od::value v, std::int64_t& out) {
  if (!v.get_int64().get(out)) return;
  od::json_type type;
  if (v.type().get(type) || type != od::json_type::number) refuse("expected an integer");
  std::string_view token = v.raw_json_token();
  while (!token.empty() &&
         (token.back() == ' ' || token.back() == '\t' || token.back() == '\n' || token.back() == '\r')) {
    token.remove_suffix(1);
  }
  if (token.find_first_of(".eE") == std::string_view::npos) refuse("an integer beyond the 64-bit range");
  auto n = exactInteger(token);
  if (!n) refuse("a number that is no 64-bit integer");
  out = *n;
}

void read(od::value v, double& out) {
  if (v.get_double().get(out)) refuse("expected a number");
}

template <class E>
requires std::is_enum_v<E>
void read(od::value v, E& out) {
  std::string_view s;
  if (v.get_string().get(s)) refuse("expected a string");
  auto e = fromRawValue<E>(s);
  if (!e) refuse("an unknown raw value");
  out = *e;
}

template <class T>
void read(od::value v, std::optional<T>& out) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  out.emplace();
  read(v, *out);
}

template <class T>
void read(od::value v, std::vector<T>& out) {
  od::array a;
  if (v.get_array().get(a)) refuse("expected an array");
  out.clear();
  for (auto element : a) {
    od::value e;
    if (element.get(e)) refuse("invalid array element");
    out.emplace_back();
    read(e, out.back());
  }
}

// The key list of a record, gathered once.
constexpr std::size_t kMaxKeys = 24;

template <class R>
struct KeyList {
  std::array<std::string_view, kMaxKeys> names{};
  std::array<bool, kMaxKeys> required{};
  std::size_t count = 0;
};

template <class R>
struct Names {
  KeyList<R>* list;
  template <class M>
  void required(std::string_view k, M&) {
    list->names[list->count] = k;
    list->required[list->count++] = true;
  }
  template <class M>
  void optional(std::string_view k, M&) {
    list->names[list->count] = k;
    list->required[list->count++] = false;
  }
};

template <class R>
const KeyList<R>& keyList() {
  static const KeyList<R> list = [] {
    KeyList<R> l;
    R probe{};
    Names<R> n{&l};
    records::fields(n, probe);
    return l;
  }();
  return list;
}

// Reads the value into the member at one index of the key list.
template <class R>
struct ReadOne {
  std::size_t index;
  od::value& value;
  std::size_t at = 0;
  template <class M>
  void required(std::string_view, M& m) {
    if (at++ == index) read(value, m);
  }
  template <class M>
  void optional(std::string_view, M& m) {
    if (at++ == index) read(value, m);
  }
};

template <class R>
void readRecord(od::object& obj, R& out) {
  const KeyList<R>& keys = keyList<R>();
  std::array<bool, kMaxKeys> seen{};
  std::array<bool, kMaxKeys> failed{};
  std::size_t expected = 0;
  for (auto field : obj) {
    std::string_view key;
    if (field.unescaped_key().get(key)) refuse("invalid key");
    std::size_t i = keys.count;
    if (expected < keys.count && keys.names[expected] == key) {
      i = expected;
    } else {
      for (std::size_t k = 0; k < keys.count; ++k) {
        if (keys.names[k] == key) {
          i = k;
          break;
        }
      }
    }
    if (i == keys.count) continue;  // an unknown key: skipped unread
    expected = i + 1;
    seen[i] = true;
    od::value value;
    if (field.value().get(value)) refuse("invalid value");
    try {
      ReadOne<R> one{i, value};
      records::fields(one, out);
      failed[i] = false;
    } catch (const std::runtime_error&) {
      failed[i] = true;  // a later duplicate may still read
    }
  }
  for (std::size_t k = 0; k < keys.count; ++k) {
    if (failed[k]) refuse(std::string("invalid value for key ").append(keys.names[k]));
    if (keys.required[k] && !seen[k]) refuse(std::string("missing key ").append(keys.names[k]));
  }
}

template <class T>
void read(od::value v, T& out) {
  if constexpr (records::HasKeyList<T>) {
    od::object obj;
    if (v.get_object().get(obj)) refuse("expected an object");
    readRecord(obj, out);
  } else {
    refuse("a record the peer does not read");
  }
}

// What the first pass saw of one key: whether it is there, and for the last
// of its occurrences whether the value is a string and its text as written.
struct Seen {
  bool present = false;
  bool isString = false;
  od::raw_json_string text;
};

// The first pass over an object: looks for the given keys as written, then
// rewinds the object for the second pass. Values are skipped, except the
// text of the keys whose value is wanted.
template <std::size_t N>
std::array<Seen, N> firstPass(od::object& obj, const std::array<std::string_view, N>& keys, bool wantText) {
  std::array<Seen, N> seen{};
  for (auto field : obj) {
    od::raw_json_string key;
    if (field.key().get(key)) refuse("invalid key");
    for (std::size_t i = 0; i < N; ++i) {
      if (!key.unsafe_is_equal(keys[i])) continue;
      seen[i].present = true;
      if (wantText) {
        od::value value;
        if (field.value().get(value)) refuse("invalid value");
        seen[i].isString = !value.get_raw_json_string().get(seen[i].text);
      }
      break;
    }
  }
  if (obj.reset().error()) refuse("invalid object");
  return seen;
}

// Reads the rewound object as the record a choice names (a std::type_identity
// of it) and hands the record to `keep`.
template <class Keep>
auto readChosen(od::object& obj, Keep keep) {
  return [&obj, keep]<class R>(std::type_identity<R>) {
    R record{};
    readRecord(obj, record);
    keep(std::move(record));
  };
}

void read(od::value v, AgentAiMessagePart& out) {
  od::object obj;
  if (v.get_object().get(obj)) refuse("expected an object");
  const Seen type = firstPass<1>(obj, {"type"}, true)[0];
  if (!type.present) refuse("missing key type");
  if (!type.isString) refuse("invalid value for key type");
  std::optional<AgentAiMessagesPartType> chosen;
  for (const auto c : allCases<AgentAiMessagesPartType>()) {
    if (type.text.unsafe_is_equal(rawValue(c))) chosen = c;
  }
  if (!chosen) refuse("invalid value for key type");
  records::withPartRow(*chosen, readChosen(obj, [&](auto&& row) { out.value = std::move(row); }));
}

void read(od::value v, HitlResponse& out) {
  od::object obj;
  if (v.get_object().get(obj)) refuse("expected an object");
  const auto seen = firstPass<2>(obj, {"option_names", "text"}, false);
  records::withHitlAnswer(seen[0].present, seen[1].present,
                          readChosen(obj, [&](auto&& answer) { out.value = std::move(answer); }));
}

void read(od::value v, A2uiSurfaceComponent& out) {
  od::object obj;
  if (v.get_object().get(obj)) refuse("expected an object");
  const Seen name = firstPass<1>(obj, {"component"}, true)[0];
  if (!name.present) refuse("missing key component");
  if (!name.isString) refuse("invalid value for key component");
  records::withComponent([&](std::string_view n) { return name.text.unsafe_is_equal(n); },
                         readChosen(obj, [&](auto&& c) { out.value = A2uiNativeComponent{std::move(c)}; }));
}

void read(od::value v, A2uiDynamicValue<std::string>& out) {
  std::string_view s;
  if (v.get_string().get(s)) refuse("a bound value the peer does not read");
  out.value.emplace<0>(s);
}

// Children as a list of component ids (an array of strings only).
void read(od::value v, A2uiChildren& out) {
  od::json_type type;
  if (v.type().get(type) || type != od::json_type::array) refuse("children the peer does not read");
  read(v, out.value.emplace<0>());
}

template <class T>
T decodeText(std::string_view text) {
  thread_local od::parser parser;
  thread_local std::string padded;
  padded.assign(text);
  padded.resize(text.size() + simdjson::SIMDJSON_PADDING);
  od::document doc;
  if (parser.iterate(padded.data(), text.size(), padded.size()).get(doc)) refuse("invalid JSON");
  od::value root;
  if (doc.get_value().get(root)) refuse("invalid JSON");
  T out{};
  read(root, out);
  return out;
}

}  // namespace

ModelSelectionResponse decodeModelSelectionResponse(std::string_view json) {
  return decodeText<ModelSelectionResponse>(json);
}
MetadataTables decodeMetadataTables(std::string_view json) { return decodeText<MetadataTables>(json); }
AiAgentResponseV4 decodeAiAgentResponseV4(std::string_view json) { return decodeText<AiAgentResponseV4>(json); }

}  // namespace velk::bench::ondemand
