// The floor for writing the benchmark records: a hand-written appender with
// the keys as literals and the library's string rule (quotes, backslashes
// and control characters escaped, '/' as it is, text outside ASCII checked
// as UTF-8), UUIDs in upper case, absent optionals left out, integers in
// decimal, doubles in their shortest form with ".0" after an integral one,
// enumerations as their raw values, and the records that hold one of several
// cases as the case they hold.

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "agent_records.hpp"
#include "peer_codec.hpp"
#include "peer_records.hpp"

namespace velk::bench::appender {

namespace {

void appendString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t run = 0;
  bool ascii = true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) ascii = false;
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(s.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      case '\b': out.append("\\b"); break;
      case '\f': out.append("\\f"); break;
      default: {
        const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(esc, 6);
      }
    }
  }
  if (!ascii && !simdjson::validate_utf8(s.data(), s.size())) throw std::runtime_error("invalid UTF-8");
  out.append(s.data() + run, s.size() - run);
  out.push_back('"');
}

void appendUuid(std::string& out, const UUID& u) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  char text[38];
  text[0] = text[37] = '"';
  char* p = text + 1;
  for (std::size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) *p++ = '-';
    *p++ = kHex[u.bytes[i] >> 4];
    *p++ = kHex[u.bytes[i] & 0xF];
  }
  out.append(text, sizeof text);
}

template <class T>
void append(std::string& out, const T& v);
template <class T>
void append(std::string& out, const std::vector<T>& v);
void append(std::string& out, const std::string& v) { appendString(out, v); }
void append(std::string& out, bool v) { out.append(v ? "true" : "false"); }
void append(std::string& out, const UUID& v) { appendUuid(out, v); }
void append(std::string& out, std::int64_t v) {
  char text[24];
  out.append(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, v).ptr - text));
}
void append(std::string& out, double v) {
  if (!std::isfinite(v)) throw std::runtime_error("a non-finite double");
  char text[40];
  const std::string_view written(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, v).ptr - text));
  out.append(written);
  if (written.find_first_of(".e") == std::string_view::npos) out.append(".0");
}
template <class T>
void append(std::string& out, const std::vector<T>& v) {
  out.push_back('[');
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i) out.push_back(',');
    append(out, v[i]);
  }
  out.push_back(']');
}

// Keys arrive as literals: each member is its quoted key, a colon and the
// value, with a comma before all but the first.
struct Members {
  std::string& out;
  bool first = true;
  void key(std::string_view k) {
    char head[64];
    std::size_t n = 0;
    if (!first) head[n++] = ',';
    first = false;
    head[n++] = '"';
    std::memcpy(head + n, k.data(), k.size());
    n += k.size();
    head[n++] = '"';
    head[n++] = ':';
    out.append(head, n);
  }
  template <class M>
  void required(std::string_view k, const M& m) {
    key(k);
    append(out, m);
  }
  template <class M>
  void optional(std::string_view k, const std::optional<M>& m) {
    if (!m) return;
    key(k);
    append(out, *m);
  }
};

// Records by their key lists, cases as the value they hold, enumerations as
// their raw values; anything else is refused.
template <class T>
void append(std::string& out, const T& v) {
  if constexpr (records::HasKeyList<T>) {
    out.push_back('{');
    Members m{out};
    records::fields(m, v);
    out.push_back('}');
  } else if constexpr (records::HoldsVariant<T>) {
    std::visit([&](const auto& held) { append(out, held); }, v.value);
  } else if constexpr (std::is_enum_v<T>) {
    appendString(out, rawValue(v));
  } else {
    records::refuse("a record the peer does not write");
  }
}

template <class T>
std::string encodeValue(const T& v) {
  std::string out;
  append(out, v);
  return out;
}

}  // namespace

std::string encode(const ModelSelectionResponse& value) { return encodeValue(value); }
std::string encode(const MetadataTables& value) { return encodeValue(value); }
std::string encode(const AiAgentResponseV4& value) { return encodeValue(value); }

}  // namespace velk::bench::appender
