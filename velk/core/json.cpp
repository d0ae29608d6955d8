#include <velk/core/json.hpp>

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace velk {

namespace dom = simdjson::dom;

static_assert(sizeof(dom::element) == sizeof(detail::ElementHandle));
static_assert(std::is_trivially_copyable_v<dom::element>);

namespace {

dom::element element(const detail::ElementHandle& h) {
  dom::element e;
  std::memcpy(static_cast<void*>(&e), h.bytes, sizeof e);
  return e;
}

detail::ElementHandle toHandle(const dom::element& e) {
  // Copied as two words: the element was usually just written by the
  // reader's iterator as two words, and one 16-byte load of it would stall
  // on store forwarding.
  static_assert(sizeof e == 2 * sizeof(std::uint64_t));
  std::uint64_t words[2];
  std::memcpy(&words[0], reinterpret_cast<const unsigned char*>(&e), 8);
  std::memcpy(&words[1], reinterpret_cast<const unsigned char*>(&e) + 8, 8);
  detail::ElementHandle h;
  std::memcpy(h.bytes, &words[0], 8);
  std::memcpy(h.bytes + 8, &words[1], 8);
  return h;
}

std::string_view typeName(dom::element_type t) {
  switch (t) {
    case dom::element_type::ARRAY: return "an array";
    case dom::element_type::OBJECT: return "an object";
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE: return "a number";
    case dom::element_type::STRING: return "a string";
    case dom::element_type::BOOL: return "a Boolean";
    case dom::element_type::NULL_VALUE: return "null";
  }
  return "a value";
}

// 2^63 as a double: the first double past the signed 64-bit range.
constexpr double kTwoPow63 = 9223372036854775808.0;

// Appends text with its control characters escaped, so that an error message
// quoting input (an unknown raw value, a map key) stays on one line.
void appendOneLine(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7F) {
      out.push_back(ch);
    } else if (c == '\n') {
      out.append("\\n");
    } else if (c == '\r') {
      out.append("\\r");
    } else if (c == '\t') {
      out.append("\\t");
    } else {
      const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      out.append(esc, 6);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Errors

std::string_view kindName(DecodingError::Kind kind) {
  switch (kind) {
    case DecodingError::Kind::typeMismatch: return "typeMismatch";
    case DecodingError::Kind::valueNotFound: return "valueNotFound";
    case DecodingError::Kind::keyNotFound: return "keyNotFound";
    case DecodingError::Kind::dataCorrupted: return "dataCorrupted";
  }
  return "unknown";
}

std::string codingPathString(const std::vector<CodingKey>& path) {
  std::string s;
  for (const auto& k : path) {
    if (k.intValue) {
      s += '[';
      s += std::to_string(*k.intValue);
      s += ']';
    } else {
      if (!s.empty()) s += '.';
      s += k.stringValue;
    }
  }
  return s;
}

DecodingError::DecodingError(Kind kind, std::vector<CodingKey> codingPath, std::string debugDescription)
    : kind_(kind), codingPath_(std::move(codingPath)), debugDescription_(std::move(debugDescription)) {
  what_ = std::string(kindName(kind_));
  std::string path = codingPathString(codingPath_);
  what_ += " at ";
  appendOneLine(what_, path.empty() ? "<root>" : path);
  what_ += ": ";
  appendOneLine(what_, debugDescription_);
}

// ---------------------------------------------------------------------------
// Decoder

std::vector<CodingKey> Decoder::codingPath() const {
  std::vector<const detail::PathLink*> links;
  for (const detail::PathLink* l = &link_; l != nullptr; l = l->parent) {
    if (l->kind != detail::PathLink::Kind::root) links.push_back(l);
  }
  std::vector<CodingKey> path;
  path.reserve(links.size());
  for (auto it = links.rbegin(); it != links.rend(); ++it) {
    const auto* l = *it;
    path.push_back(l->kind == detail::PathLink::Kind::index ? CodingKey::index(l->index) : CodingKey::key(l->key));
  }
  return path;
}

void Decoder::fail(DecodingError::Kind kind, std::string description) const {
  throw DecodingError(kind, codingPath(), std::move(description));
}

void Decoder::failMissingKey(std::string_view key) const {
  auto path = codingPath();
  path.push_back(CodingKey::key(key));
  throw DecodingError(DecodingError::Kind::keyNotFound, std::move(path),
                      "No value associated with key \"" + std::string(key) + "\".");
}

void Decoder::failType(std::string_view expected) const {
  auto t = element(element_).type();
  if (t == dom::element_type::NULL_VALUE) {
    fail(DecodingError::Kind::valueNotFound, "Expected " + std::string(expected) + " but found null instead.");
  }
  fail(DecodingError::Kind::typeMismatch,
       "Expected " + std::string(expected) + " but found " + std::string(typeName(t)) + " instead.");
}

JsonType Decoder::type() const {
  switch (element(element_).type()) {
    case dom::element_type::ARRAY: return JsonType::array;
    case dom::element_type::OBJECT: return JsonType::object;
    case dom::element_type::INT64: return JsonType::integer;
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE: return JsonType::number;
    case dom::element_type::STRING: return JsonType::string;
    case dom::element_type::BOOL: return JsonType::boolean;
    case dom::element_type::NULL_VALUE: return JsonType::null;
  }
  return JsonType::null;
}

bool Decoder::decodeBool() const {
  auto e = element(element_);
  if (e.type() != dom::element_type::BOOL) failType("a Boolean");
  return e.get_bool().value_unsafe();
}

// The integer rule. A number read as a double is an integer when it is
// integral and lies strictly between -2^63 and 2^63: the double -2^63 is also
// what integer literals just below the range round to, so it is refused
// rather than read as a value the text did not hold.
std::optional<std::int64_t> Decoder::integerValue() const {
  auto e = element(element_);
  switch (e.type()) {
    case dom::element_type::INT64: return e.get_int64().value_unsafe();
    case dom::element_type::DOUBLE: {
      double d = e.get_double().value_unsafe();
      if (std::trunc(d) == d && d > -kTwoPow63 && d < kTwoPow63) return static_cast<std::int64_t>(d);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

std::int64_t Decoder::decodeInt() const {
  if (auto v = integerValue()) return *v;
  auto e = element(element_);
  switch (e.type()) {
    case dom::element_type::UINT64:
      fail(DecodingError::Kind::dataCorrupted,
           "Parsed JSON number <" + std::to_string(e.get_uint64().value_unsafe()) + "> does not fit in Int64.");
    case dom::element_type::DOUBLE: {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, e.get_double().value_unsafe());
      fail(DecodingError::Kind::dataCorrupted,
           "Parsed JSON number <" + std::string(buf, r.ptr) + "> does not fit in Int64.");
    }
    default: failType("an integer");
  }
}

double Decoder::decodeDouble() const {
  auto e = element(element_);
  switch (e.type()) {
    case dom::element_type::INT64: return static_cast<double>(e.get_int64().value_unsafe());
    case dom::element_type::UINT64: return static_cast<double>(e.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE: return e.get_double().value_unsafe();
    default: failType("a number");
  }
}

std::string_view Decoder::decodeStringView() const {
  auto e = element(element_);
  if (e.type() != dom::element_type::STRING) failType("a string");
  return e.get_string().value_unsafe();
}

void Decoder::requireObject() const {
  if (element(element_).type() != dom::element_type::OBJECT) failType("an object");
}

void Decoder::requireArray() const {
  if (element(element_).type() != dom::element_type::ARRAY) failType("an array");
}

bool Decoder::contains(std::string_view key) const { return member(key).has_value(); }

std::optional<Decoder> Decoder::member(std::string_view key) const {
  requireObject();
  dom::object obj = element(element_).get_object().value_unsafe();
  std::optional<Decoder> found;
  for (auto field : obj) {
    if (field.key == key) found.emplace(toHandle(field.value), &link_, field.key);
  }
  return found;
}

namespace {

struct DistinctMember {
  std::string_view key;
  dom::element value;
};

// The members of an object with each key once, in the order of its first
// occurrence and with the value of its last one: a repeated key's earlier
// values are never read. Small objects are deduplicated by scanning, larger
// ones through a hash index, so no object costs quadratic time.
std::vector<DistinctMember> distinctMembers(dom::object obj) {
  constexpr std::size_t kScanLimit = 16;
  std::vector<DistinctMember> out;
  out.reserve(std::min<std::size_t>(obj.size(), 0xFFFF));
  std::unordered_map<std::string_view, std::size_t> index;
  for (auto field : obj) {
    const std::string_view k = field.key;
    if (out.size() < kScanLimit) {
      auto it = std::find_if(out.begin(), out.end(), [&](const DistinctMember& m) { return m.key == k; });
      if (it != out.end()) {
        it->value = field.value;
        continue;
      }
    } else {
      if (index.empty()) {
        for (std::size_t i = 0; i < out.size(); ++i) index.emplace(out[i].key, i);
      }
      auto [it, inserted] = index.emplace(k, out.size());
      if (!inserted) {
        out[it->second].value = field.value;
        continue;
      }
    }
    out.push_back({k, field.value});
  }
  return out;
}

}  // namespace

std::vector<std::string_view> Decoder::keys() const {
  requireObject();
  std::vector<std::string_view> out;
  for (const auto& m : distinctMembers(element(element_).get_object().value_unsafe())) out.push_back(m.key);
  return out;
}

void Decoder::forEachMemberImpl(void* ctx, void (*fn)(void*, std::string_view, const Decoder&)) const {
  requireObject();
  for (const auto& m : distinctMembers(element(element_).get_object().value_unsafe())) {
    Decoder child(toHandle(m.value), &link_, m.key);
    fn(ctx, m.key, child);
  }
}

namespace {

std::uint64_t load8(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Key comparison without a library call: keys are short, and most
// candidates differ in length or in their first eight bytes.
inline bool sameKey(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n >= 8) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      if (load8(x + i) != load8(y + i)) return false;
    }
    // The last, possibly overlapping, eight bytes.
    return i == n || load8(x + n - 8) == load8(y + n - 8);
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

}  // namespace

void Decoder::collectMembers(const std::string_view* keys, std::size_t count, detail::MemberSlot* slots) const {
  requireObject();
  dom::object obj = element(element_).get_object().value_unsafe();
  // Members usually arrive in key-list order (that is how records write
  // them), so the key after the last match is tried first; a miss falls back
  // to the scan over every key. The keys of one record are distinct, so both
  // find the same slot.
  std::size_t expected = 0;
  for (auto field : obj) {
    const std::string_view k = field.key;
    std::size_t found = count;
    if (expected < count && sameKey(keys[expected], k)) {
      found = expected;
    } else {
      for (std::size_t i = 0; i < count; ++i) {
        if (sameKey(keys[i], k)) {
          found = i;
          break;
        }
      }
    }
    if (found == count) continue;
    slots[found].element = toHandle(field.value);
    slots[found].present = true;
    expected = found + 1;
  }
}

std::size_t Decoder::arraySize() const {
  requireArray();
  dom::array arr = element(element_).get_array().value_unsafe();
  // The reader saturates its element count at 0xFFFFFF; count by hand then.
  std::size_t n = arr.size();
  if (n >= 0xFFFFFF) {
    n = 0;
    for ([[maybe_unused]] auto v : arr) ++n;
  }
  return n;
}

void Decoder::forEachElementImpl(void* ctx, void (*fn)(void*, const Decoder&)) const {
  requireArray();
  dom::array arr = element(element_).get_array().value_unsafe();
  std::size_t i = 0;
  for (auto v : arr) {
    Decoder child(toHandle(v), &link_, i++);
    fn(ctx, child);
  }
}

// ---------------------------------------------------------------------------
// Parsing

namespace detail {
namespace {

// One parser per nesting level and thread: a decode that runs inside another
// decode (a JSON text column read by a mapper) must not reuse the parser whose
// document the outer decode still reads.
struct ParserStack {
  std::vector<std::unique_ptr<dom::parser>> parsers;
  std::size_t depth = 0;
};
thread_local ParserStack tlsParsers;

// Documents larger than this do not keep their parser's buffers alive after
// the decode ends, so one huge answer does not pin its memory to the thread.
constexpr std::size_t kRetainedParserCapacity = std::size_t(8) << 20;

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Whether the reader accepts an integer literal of these digits: negative
// ones down to -2^63, positive ones up to 2^64 - 1. JSON forbids leading
// zeros, so a longer text is a larger number.
bool readerTakesInteger(std::string_view digits, bool negative) {
  const std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
  if (digits.size() != limit.size()) return digits.size() < limit.size();
  return digits <= limit;
}

// The reader refuses integers beyond 64 bits although a double holds them.
// Rewrites such integer literals (outside strings) with a ".0" so they read
// as doubles; returns false when there is none, leaving the error as it was.
bool rewriteBigIntegers(std::string_view in, std::string& out) {
  bool changed = false;
  out.clear();
  out.reserve(in.size() + 16);
  std::size_t i = 0;
  while (i < in.size()) {
    char c = in[i];
    if (c == '"') {
      std::size_t j = i + 1;
      while (j < in.size() && in[j] != '"') j += (in[j] == '\\') ? 2 : 1;
      j = std::min(j + 1, in.size());
      out.append(in.substr(i, j - i));
      i = j;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t j = i;
      while (j < in.size() && isNumberChar(in[j])) ++j;
      std::string_view token = in.substr(i, j - i);
      std::string_view digits = token.front() == '-' ? token.substr(1) : token;
      bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
      out.append(token);
      if (allDigits && !readerTakesInteger(digits, token.front() == '-')) {
        out.append(".0");
        changed = true;
      }
      i = j;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return changed;
}

[[noreturn]] void failParse(simdjson::error_code code) {
  std::string message = "The given data was not valid JSON: ";
  message += simdjson::error_message(code);
  throw DecodingError(DecodingError::Kind::dataCorrupted, {}, std::move(message));
}

}  // namespace

ParsedDocument::ParsedDocument(std::string_view json) : ParsedDocument(json, 0) {}

ParsedDocument::ParsedDocument(std::string_view json, std::size_t capacity) {
  // An empty view may carry no pointer at all; the reader copies from it.
  if (json.data() == nullptr) json = std::string_view("", 0);
  const bool copy = capacity < json.size() || capacity - json.size() < simdjson::SIMDJSON_PADDING;
  auto& stack = tlsParsers;
  if (stack.parsers.size() <= stack.depth) stack.parsers.push_back(std::make_unique<dom::parser>());
  dom::parser& parser = *stack.parsers[stack.depth];
  ++stack.depth;
  try {
    auto result = parser.parse(json.data(), json.size(), copy);
    if (result.error() == simdjson::NUMBER_ERROR) {
      std::string rewritten;
      if (rewriteBigIntegers(json, rewritten)) result = parser.parse(rewritten.data(), rewritten.size(), true);
    }
    if (result.error()) failParse(result.error());
    root_ = toHandle(result.value_unsafe());
  } catch (...) {
    --stack.depth;
    throw;
  }
}

ParsedDocument::~ParsedDocument() {
  auto& stack = tlsParsers;
  --stack.depth;
  auto& parser = stack.parsers[stack.depth];
  if (parser->capacity() > kRetainedParserCapacity) parser = std::make_unique<dom::parser>();
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Encoder

void Encoder::null() {
  separate();
  out_.append("null");
  needComma_ = true;
}

void Encoder::boolean(bool value) {
  separate();
  out_.append(value ? "true" : "false");
  needComma_ = true;
}

void Encoder::integer(std::int64_t value) {
  separate();
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, r.ptr);
  needComma_ = true;
}

void Encoder::number(double value) {
  if (!std::isfinite(value)) throw EncodingError("Unable to encode a non-finite double as JSON.");
  separate();
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
  out_.append(text);
  // An integral double keeps a fraction so that it reads back as a double.
  if (text.find_first_of(".e") == std::string_view::npos) out_.append(".0");
  needComma_ = true;
}

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// True when one of the eight bytes needs escaping (a control character, '"'
// or '\\') or lies outside ASCII (and so needs the UTF-8 check).
inline bool hasSpecialByte(std::uint64_t v) {
  const std::uint64_t control = (v - kOnes * 0x20) & ~v;
  const std::uint64_t q = v ^ (kOnes * '"');
  const std::uint64_t b = v ^ (kOnes * '\\');
  const std::uint64_t quote = (q - kOnes) & ~q;
  const std::uint64_t backslash = (b - kOnes) & ~b;
  return ((v | control | quote | backslash) & kHighs) != 0;
}

inline bool isSpecialByte(unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c >= 0x80; }

// Plain ASCII without anything to escape: most keys, ids and times.
bool isPlainAscii(std::string_view s) {
  const char* p = s.data();
  std::size_t n = s.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if (hasSpecialByte(v)) return false;
  }
  for (; n > 0; ++p, --n) {
    if (isSpecialByte(static_cast<unsigned char>(*p))) return false;
  }
  return true;
}

void appendEscaped(std::string& out, std::string_view s) {
  if (isPlainAscii(s)) {
    out.push_back('"');
    out.append(s.data(), s.size());
    out.push_back('"');
    return;
  }
  if (!simdjson::validate_utf8(s.data(), s.size())) {
    throw EncodingError("Unable to encode a string that is not valid UTF-8 as JSON.");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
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
        char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(esc, 6);
      }
    }
  }
  out.append(s.data() + run, s.size() - run);
  out.push_back('"');
}

}  // namespace

void Encoder::string(std::string_view value) {
  separate();
  appendEscaped(out_, value);
  needComma_ = true;
}

void Encoder::beginObject() {
  separate();
  out_.push_back('{');
  needComma_ = false;
}

void Encoder::key(std::string_view name) {
  separate();
  appendEscaped(out_, name);
  out_.push_back(':');
  needComma_ = false;
}

void Encoder::endObject() {
  out_.push_back('}');
  needComma_ = true;
}

void Encoder::beginArray() {
  separate();
  out_.push_back('[');
  needComma_ = false;
}

void Encoder::endArray() {
  out_.push_back(']');
  needComma_ = true;
}

void Encoder::raw(std::string_view json) {
  separate();
  out_.append(json);
  needComma_ = true;
}

}  // namespace velk
