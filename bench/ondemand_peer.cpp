// A hand-written simdjson On-Demand decoder of the benchmark records, with
// the records' reading rules: required keys, absent-or-null optionals, strict
// Booleans and strings, UUID texts read with UUID::parse, the last of
// duplicate keys wins, and the first failing key in key-list order is the
// error. What it skips, as On-Demand readers do: the values of unknown keys
// are not validated (the DOM reader validates the whole document), nor is
// anything after the root value.

#include <simdjson.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "peer_codec.hpp"
#include "peer_records.hpp"

namespace velk::bench::ondemand {

namespace od = simdjson::ondemand;

namespace {

[[noreturn]] void refuse(std::string_view what) { throw std::runtime_error(std::string(what)); }

template <class T>
void read(od::value v, T& out);
template <class T>
void read(od::value v, std::optional<T>& out);
template <class T>
void read(od::value v, std::vector<T>& out);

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
template <class R>
struct KeyList {
  std::array<std::string_view, 16> names{};
  std::array<bool, 16> required{};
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
void readRecord(od::value v, R& out) {
  od::object obj;
  if (v.get_object().get(obj)) refuse("expected an object");
  const KeyList<R>& keys = keyList<R>();
  std::array<bool, 16> seen{};
  std::array<bool, 16> failed{};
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
  readRecord(v, out);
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

}  // namespace velk::bench::ondemand
