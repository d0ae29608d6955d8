// The benchmark records on Boost.JSON: parse into boost::json::value, then
// value_to through tag_invoke; value_from plus serialize for writing. The
// readers keep the records' rules (required keys, absent-or-null optionals,
// strict Booleans and strings, UUID texts); Boost's parser keeps the last of
// duplicate keys.

#include <boost/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "peer_codec.hpp"
#include "peer_records.hpp"

namespace velk::bench::boostjson {

namespace json = boost::json;

namespace {

[[noreturn]] void refuse(std::string_view what) { throw std::runtime_error(std::string(what)); }

template <class T>
void read(const json::value& v, T& out);
template <class T>
void read(const json::value& v, std::optional<T>& out);
template <class T>
void read(const json::value& v, std::vector<T>& out);

void read(const json::value& v, std::string& out) { out.assign(v.as_string().data(), v.as_string().size()); }
void read(const json::value& v, bool& out) { out = v.as_bool(); }
void read(const json::value& v, UUID& out) {
  const json::string& s = v.as_string();
  auto u = UUID::parse(std::string_view(s.data(), s.size()));
  if (!u) refuse("invalid UUID string");
  out = *u;
}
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
    out.emplace_back();
    read(e, out.back());
  }
}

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

template <class T>
void read(const json::value& v, T& out) {
  Reader r{v.as_object()};
  records::fields(r, out);
}

template <class T>
void write(json::value& jv, const T& v);
template <class T>
void write(json::value& jv, const std::vector<T>& v);
void write(json::value& jv, const std::string& v) { jv = json::string(v); }
void write(json::value& jv, bool v) { jv = v; }
void write(json::value& jv, const UUID& v) { jv = json::string(v.uuidString()); }
template <class T>
void write(json::value& jv, const std::vector<T>& v) {
  json::array a;
  a.reserve(v.size());
  for (const auto& e : v) write(a.emplace_back(nullptr), e);
  jv = std::move(a);
}

struct Writer {
  json::object& obj;
  template <class M>
  void required(std::string_view k, const M& m) {
    write(obj[k], m);
  }
  template <class M>
  void optional(std::string_view k, const std::optional<M>& m) {
    if (m) write(obj[k], *m);
  }
};

template <class T>
void write(json::value& jv, const T& v) {
  json::object obj;
  Writer w{obj};
  records::fields(w, v);
  jv = std::move(obj);
}

}  // namespace

}  // namespace velk::bench::boostjson

// value_to and value_from find these by argument-dependent lookup.
namespace velk {

template <class T>
requires std::is_same_v<T, ModelSelectionResponse> || std::is_same_v<T, MetadataTables> T
tag_invoke(boost::json::value_to_tag<T>, const boost::json::value& jv) {
  T out{};
  bench::boostjson::read(jv, out);
  return out;
}

template <class T>
requires std::is_same_v<T, ModelSelectionResponse> || std::is_same_v<T, MetadataTables>
void tag_invoke(boost::json::value_from_tag, boost::json::value& jv, const T& v) { bench::boostjson::write(jv, v); }

}  // namespace velk

namespace velk::bench::boostjson {

ModelSelectionResponse decodeModelSelectionResponse(std::string_view text) {
  return json::value_to<ModelSelectionResponse>(json::parse(text));
}
std::string encode(const ModelSelectionResponse& value) { return json::serialize(json::value_from(value)); }

MetadataTables decodeMetadataTables(std::string_view text) { return json::value_to<MetadataTables>(json::parse(text)); }
std::string encode(const MetadataTables& value) { return json::serialize(json::value_from(value)); }

}  // namespace velk::bench::boostjson
