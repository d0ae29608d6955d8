#include <velk/core/json.hpp>

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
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

namespace {

std::string describeError(DecodingError::Kind kind, const std::vector<CodingKey>& codingPath,
                          const std::string& description) {
  std::string what(kindName(kind));
  std::string path = codingPathString(codingPath);
  what += " at ";
  appendOneLine(what, path.empty() ? "<root>" : path);
  what += ": ";
  appendOneLine(what, description);
  return what;
}

}  // namespace

DecodingError::DecodingError(Kind kind, std::vector<CodingKey> codingPath, std::string debugDescription)
    : kind_(kind), codingPath_(std::move(codingPath)), debugDescription_(std::move(debugDescription)) {
  what_ = describeError(kind_, codingPath_, debugDescription_);
}

DecodingError::DecodingError(Kind kind, const void* document, std::size_t index, std::vector<CodingKey> pathTail,
                             std::string debugDescription)
    : kind_(kind),
      codingPath_(std::move(pathTail)),
      debugDescription_(std::move(debugDescription)),
      document_(document),
      index_(index) {}

const char* DecodingError::what() const noexcept {
  try {
    resolvePath();
  } catch (...) {
    // Out of memory while working out the path: the text keeps what it has.
  }
  return what_.c_str();
}

// ---------------------------------------------------------------------------
// Readers: one per nesting level and thread, with what the decoders of its
// document need besides the tape

namespace detail {
namespace {

// The reader's reference to a tape entry, as an element handle holds it.
struct TapeRef {
  const dom::document* doc;
  std::size_t index;
};
static_assert(sizeof(TapeRef) == sizeof(ElementHandle));

TapeRef tapeRef(const ElementHandle& h) {
  TapeRef t;
  std::memcpy(static_cast<void*>(&t), h.bytes, sizeof t);
  return t;
}

char tapeType(std::uint64_t word) { return static_cast<char>(word >> 56); }

// The tape index after the value that starts at `i`.
std::size_t afterValue(const std::uint64_t* tape, std::size_t i) {
  switch (tapeType(tape[i])) {
    case '{':
    case '[': return static_cast<std::uint32_t>(tape[i]);
    case 'l':
    case 'u':
    case 'd': return i + 2;
    default: return i + 1;
  }
}

std::string_view tapeString(const dom::document& doc, std::size_t i) {
  const std::uint8_t* p = doc.string_buf.get() + (doc.tape[i] & simdjson::internal::JSON_VALUE_MASK);
  std::uint32_t length;
  std::memcpy(&length, p, sizeof length);
  return {reinterpret_cast<const char*>(p + sizeof length), length};
}

// The handle of the value at a tape index: the same bytes as the reader's
// element for it.
ElementHandle handleAt(const dom::document* doc, std::size_t index) {
  const TapeRef ref{doc, index};
  ElementHandle h;
  std::memcpy(h.bytes, &ref, sizeof ref);
  return h;
}

// A number literal as its significant digits, without leading or trailing
// zeros, and the power of ten at which they start: the value is
// 0.DIGITS x 10^point (DIGITS empty for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  long long point = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

Decimal decimalOf(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  long long integerDigits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i, ++integerDigits) d.digits.push_back(text[i]);
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) d.digits.push_back(text[i]);
  }
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    // Saturates far beyond any digit count a text can hold.
    for (; i < text.size() && isDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1LL << 40);
    if (negativeExponent) exponent = -exponent;
  }
  const std::size_t lead = std::min(d.digits.find_first_not_of('0'), d.digits.size());
  d.digits.erase(0, lead);
  d.point = integerDigits - static_cast<long long>(lead) + exponent;
  const std::size_t last = d.digits.find_last_not_of('0');
  d.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) d.point = 0;
  return d;
}

// The exact value of a number literal when it is an integer in the signed
// 64-bit range.
std::optional<std::int64_t> exactInteger(std::string_view literal) {
  const Decimal d = decimalOf(literal);
  if (d.digits.empty()) return 0;
  const auto n = static_cast<long long>(d.digits.size());
  if (d.point < n || d.point > 19) return std::nullopt;
  std::string text = d.digits;
  text.append(static_cast<std::size_t>(d.point - n), '0');
  const std::string_view limit = d.negative ? "9223372036854775808" : "9223372036854775807";
  if (text.size() == limit.size() && std::string_view(text) > limit) return std::nullopt;
  std::uint64_t magnitude = 0;
  std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (!d.negative) return static_cast<std::int64_t>(magnitude);
  return static_cast<std::int64_t>(0 - magnitude);
}

// Whether no double holds the literal (its magnitude overflows).
bool overflowsDouble(std::string_view literal) {
  double value;
  const auto r = std::from_chars(literal.data(), literal.data() + literal.size(), value);
  return r.ec == std::errc::result_out_of_range && decimalOf(literal).point > 0;
}

// What an unreadable literal (one that no double holds) reads as on the
// tape; the reader's table tells it apart from the same value written out.
constexpr std::string_view kUnreadableStandIn = "5e-324";
const double kUnreadableValue = std::numeric_limits<double>::denorm_min();

// A number literal the reader could not take, and what replaced it.
struct NumberRewrite {
  std::size_t offset;  // of the replacement in the rewritten text
  std::string original;
  bool unreadable;
};

// The coding paths worked out on this thread (a test hook).
thread_local std::size_t tlsPathComputations = 0;

struct PathStep {
  std::size_t container;
  std::size_t child;
  std::size_t ordinal;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Reader {
  std::unique_ptr<dom::parser> parser = std::make_unique<dom::parser>();
  // The padded copy of a text that the parser keeps once it made one.
  std::size_t copyCapacity = 0;

  // The document being read: the text its tape was built from, the number
  // literals rewritten on the way, and cursors that let errors and number
  // texts be found in one pass over a document read in order.
  std::string_view source;
  std::string rewritten;
  std::vector<NumberRewrite> rewrites;
  std::size_t cursorTape = 0;
  std::size_t cursorPos = 0;
  std::vector<PathStep> pathCache;

  void begin(std::string_view text) {
    source = text;
    rewrites.clear();
    cursorTape = 0;
    pathCache.clear();
  }
  void end() {
    source = {};
    std::string().swap(rewritten);
    std::vector<NumberRewrite>().swap(rewrites);
    cursorTape = 0;
    std::vector<PathStep>().swap(pathCache);
  }

  std::size_t keptBytes() const {
    auto round = [](std::size_t n) { return (n + 63) / 64 * 64; };
    std::size_t bytes = 0;
    if (const std::size_t doc = parser->doc.capacity(); doc != 0) {
      bytes += round(doc + 3) * sizeof(std::uint64_t) + round(5 * doc / 3 + simdjson::SIMDJSON_PADDING);
    }
    if (const std::size_t cap = parser->capacity(); cap != 0) {
      bytes += (round(cap) + 9) * sizeof(std::uint32_t) + parser->max_depth() * (2 * sizeof(std::uint32_t) + 1);
    }
    if (copyCapacity != 0) bytes += copyCapacity + simdjson::SIMDJSON_PADDING;
    return bytes;
  }
  void release() {
    parser = std::make_unique<dom::parser>();
    copyCapacity = 0;
  }

  std::size_t skipToToken(std::size_t pos) const {
    while (pos < source.size() && (isSpace(source[pos]) || source[pos] == ':' || source[pos] == ',')) ++pos;
    return pos;
  }
  std::size_t tokenEnd(std::size_t pos) const {
    const char c = source[pos];
    std::size_t j = pos + 1;
    if (c == '"') {
      while (j < source.size() && source[j] != '"') j += source[j] == '\\' ? 2 : 1;
      return std::min(j + 1, source.size());
    }
    if (c == '{' || c == '}' || c == '[' || c == ']') return j;
    while (j < source.size() && !isSpace(source[j]) && std::strchr(",:]}", source[j]) == nullptr) ++j;
    return j;
  }

  // The literal of the number at a tape index, as the text wrote it.
  struct Literal {
    std::string_view text;
    bool unreadable = false;
  };
  std::optional<Literal> numberLiteral(std::size_t tapeIndex) {
    if (cursorTape == 0 || tapeIndex < cursorTape) {
      cursorTape = 1;
      cursorPos = skipToToken(0);
      // A byte order mark the reader skipped.
      if (source.substr(cursorPos, 3) == "\xEF\xBB\xBF") cursorPos = skipToToken(cursorPos + 3);
    }
    while (cursorTape < tapeIndex && cursorPos < source.size()) {
      const char c = source[cursorPos];
      cursorTape += (c == '-' || isDigit(c)) ? 2 : 1;
      cursorPos = skipToToken(tokenEnd(cursorPos));
    }
    if (cursorTape != tapeIndex || cursorPos >= source.size()) {
      cursorTape = 0;
      return std::nullopt;
    }
    Literal literal{source.substr(cursorPos, tokenEnd(cursorPos) - cursorPos)};
    auto it = std::lower_bound(rewrites.begin(), rewrites.end(), cursorPos,
                               [](const NumberRewrite& r, std::size_t at) { return r.offset < at; });
    if (it != rewrites.end() && it->offset == cursorPos) literal = Literal{it->original, it->unreadable};
    return literal;
  }

  // The coding path from the root to the value at a tape index. Containers
  // are searched from the child that the previous search found in them, so
  // paths asked for in document order cost one pass over the document.
  std::vector<CodingKey> pathTo(const dom::document& doc, std::size_t target) {
    ++tlsPathComputations;
    const std::uint64_t* tape = doc.tape.get();
    std::vector<CodingKey> path;
    std::size_t node = 1;
    for (std::size_t depth = 0; node != target; ++depth) {
      const char type = tapeType(tape[node]);
      if (type != '{' && type != '[') break;
      const bool object = type == '{';
      const std::size_t close = static_cast<std::uint32_t>(tape[node]) - 1;
      std::size_t child = node + 1;
      std::size_t ordinal = 0;
      if (depth < pathCache.size() && pathCache[depth].container == node && pathCache[depth].child <= target) {
        child = pathCache[depth].child;
        ordinal = pathCache[depth].ordinal;
      }
      while (child < close) {
        const std::size_t next = afterValue(tape, object ? child + 1 : child);
        if (target < next) break;
        child = next;
        ++ordinal;
      }
      if (child >= close) break;
      if (pathCache.size() <= depth) pathCache.resize(depth + 1);
      pathCache[depth] = PathStep{node, child, ordinal};
      path.push_back(object ? CodingKey::key(tapeString(doc, child)) : CodingKey::index(ordinal));
      node = object ? child + 1 : child;
    }
    return path;
  }
};

struct ReaderStack {
  std::vector<std::unique_ptr<Reader>> readers;
  std::size_t depth = 0;
};
thread_local ReaderStack tlsReaders;

std::atomic<std::size_t> parserMemoryLimitBytes{kDefaultParserMemoryLimit};

// The reader of a document in use on this thread.
Reader* readerOf(const dom::document* doc) {
  auto& stack = tlsReaders;
  for (std::size_t i = stack.depth; i-- > 0;) {
    if (&stack.readers[i]->parser->doc == doc) return stack.readers[i].get();
  }
  return nullptr;
}

// The thread's writer buffer: the encoders of a thread share it, one at a
// time, for texts past their inline buffer.
struct WriterBuffer {
  char* data = nullptr;
  std::size_t capacity = 0;
  bool inUse = false;
  WriterBuffer() = default;
  WriterBuffer(const WriterBuffer&) = delete;
  WriterBuffer& operator=(const WriterBuffer&) = delete;
  ~WriterBuffer() { std::free(data); }
  std::size_t keptBytes() const { return inUse ? 0 : capacity; }
  void release() {
    std::free(data);
    data = nullptr;
    capacity = 0;
  }
};
thread_local WriterBuffer tlsWriter;

std::size_t keptBytes(const ReaderStack& stack) {
  std::size_t total = tlsWriter.keptBytes();
  for (const auto& r : stack.readers) total += r->keptBytes();
  return total;
}

// Gives back the largest buffers of readers not in use, and the writer
// buffer when no encoder holds it, until the thread keeps no more than
// `limit`.
void trimKeptMemory(ReaderStack& stack, std::size_t limit) {
  std::size_t total = keptBytes(stack);
  while (total > limit) {
    Reader* largest = nullptr;
    std::size_t largestBytes = tlsWriter.keptBytes();
    for (std::size_t i = stack.depth; i < stack.readers.size(); ++i) {
      const std::size_t bytes = stack.readers[i]->keptBytes();
      if (bytes > largestBytes) {
        largest = stack.readers[i].get();
        largestBytes = bytes;
      }
    }
    if (largestBytes == 0) return;
    if (largest) {
      largest->release();
    } else {
      tlsWriter.release();
    }
    total -= largestBytes;
  }
}

}  // namespace
}  // namespace detail

std::size_t parserMemoryLimit() { return detail::parserMemoryLimitBytes.load(std::memory_order_relaxed); }
void setParserMemoryLimit(std::size_t bytes) { detail::parserMemoryLimitBytes.store(bytes, std::memory_order_relaxed); }
std::size_t keptParserMemory() { return detail::keptBytes(detail::tlsReaders); }
void releaseParserMemory() { detail::trimKeptMemory(detail::tlsReaders, 0); }

// ---------------------------------------------------------------------------
// Decoder

namespace detail {

// Raises the errors of decoders: each knows its value's place and leaves
// the path to DecodingError::resolvePath.
struct ErrorPlace {
  [[noreturn]] static void raise(DecodingError::Kind kind, const ElementHandle& element,
                                 std::vector<CodingKey> pathTail, std::string description) {
    const auto ref = tapeRef(element);
    throw DecodingError(kind, ref.doc, ref.index, std::move(pathTail), std::move(description));
  }
};

std::size_t codingPathComputations() { return tlsPathComputations; }

}  // namespace detail

void DecodingError::resolvePath() const {
  if (document_ == nullptr) return;
  const auto* doc = static_cast<const dom::document*>(document_);
  std::vector<CodingKey> path;
  if (detail::Reader* reader = detail::readerOf(doc)) path = reader->pathTo(*doc, index_);
  path.insert(path.end(), std::make_move_iterator(codingPath_.begin()), std::make_move_iterator(codingPath_.end()));
  std::string what = describeError(kind_, path, debugDescription_);
  codingPath_ = std::move(path);
  what_ = std::move(what);
  document_ = nullptr;
}

std::vector<CodingKey> Decoder::codingPath() const {
  const auto ref = detail::tapeRef(element_);
  if (detail::Reader* reader = detail::readerOf(ref.doc)) return reader->pathTo(*ref.doc, ref.index);
  return {};
}

void Decoder::fail(DecodingError::Kind kind, std::string description) const {
  detail::ErrorPlace::raise(kind, element_, {}, std::move(description));
}

void Decoder::failMissingKey(std::string_view key) const {
  detail::ErrorPlace::raise(DecodingError::Kind::keyNotFound, element_, {CodingKey::key(key)},
                            "No value associated with key \"" + std::string(key) + "\".");
}

void Decoder::failType(std::string_view expected) const {
  auto t = element(element_).type();
  // A number no double holds is refused as such by every reader of it.
  if (t == dom::element_type::DOUBLE) (void)decodeDouble();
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
  const auto ref = detail::tapeRef(element_);
  const char type = detail::tapeType(ref.doc->tape[ref.index]);
  if (type != 't' && type != 'f') failType("a Boolean");
  return type == 't';
}

namespace {

// The literal of a number read as a double, as the text wrote it.
std::optional<detail::Reader::Literal> literalOf(const detail::ElementHandle& h) {
  const auto ref = detail::tapeRef(h);
  detail::Reader* reader = detail::readerOf(ref.doc);
  if (reader == nullptr) return std::nullopt;
  return reader->numberLiteral(ref.index);
}

}  // namespace

// The integer rule. Literals with a fraction or an exponent are judged on
// their text, since the double they read as may round to a nearby integer.
// A double that is not integral comes from a literal that is not an integer
// either, and one beyond 2^63 from a literal out of range.
std::optional<std::int64_t> Decoder::integerValue() const {
  auto e = element(element_);
  switch (e.type()) {
    case dom::element_type::INT64: return e.get_int64().value_unsafe();
    case dom::element_type::DOUBLE: {
      const double d = e.get_double().value_unsafe();
      if (std::trunc(d) != d || d < -kTwoPow63 || d > kTwoPow63) return std::nullopt;
      if (auto literal = literalOf(element_)) return detail::exactInteger(literal->text);
      // Not reachable through velk::decode; without the text, the double's
      // own value decides.
      if (d > -kTwoPow63 && d < kTwoPow63) return static_cast<std::int64_t>(d);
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
      std::string text;
      if (auto literal = literalOf(element_)) {
        text = std::string(literal->text);
      } else {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, e.get_double().value_unsafe());
        text = std::string(buf, r.ptr);
      }
      fail(DecodingError::Kind::dataCorrupted, "Parsed JSON number <" + text + "> does not fit in Int64.");
    }
    default: failType("an integer");
  }
}

double Decoder::decodeDouble() const {
  auto e = element(element_);
  switch (e.type()) {
    case dom::element_type::INT64: return static_cast<double>(e.get_int64().value_unsafe());
    case dom::element_type::UINT64: return static_cast<double>(e.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE: {
      const double d = e.get_double().value_unsafe();
      if (d == detail::kUnreadableValue) {
        auto literal = literalOf(element_);
        if (literal && literal->unreadable) {
          fail(DecodingError::Kind::dataCorrupted,
               "Parsed JSON number <" + std::string(literal->text) + "> does not fit in Double.");
        }
      }
      return d;
    }
    default: failType("a number");
  }
}

// The scalar readers and the walks below read the tape directly: one load of
// the value's word decides its type and locates its payload.
std::string_view Decoder::decodeStringView() const {
  const auto ref = detail::tapeRef(element_);
  if (detail::tapeType(ref.doc->tape[ref.index]) != '"') failType("a string");
  return detail::tapeString(*ref.doc, ref.index);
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
    if (field.key == key) found.emplace(toHandle(field.value));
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
    Decoder child(toHandle(m.value));
    fn(ctx, m.key, child);
  }
}

void Decoder::appendMembers(std::vector<std::pair<std::string_view, Decoder>>& out) const {
  requireObject();
  for (const auto& m : distinctMembers(element(element_).get_object().value_unsafe())) {
    out.emplace_back(m.key, Decoder(toHandle(m.value)));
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
  const auto ref = detail::tapeRef(element_);
  const std::uint64_t* tape = ref.doc->tape.get();
  if (detail::tapeType(tape[ref.index]) != '{') failType("an object");
  // Members usually arrive in key-list order (that is how records write
  // them), so the key after the last match is tried first; a miss falls back
  // to the scan over every key. The keys of one record are distinct, so both
  // find the same slot.
  const std::size_t close = static_cast<std::uint32_t>(tape[ref.index]) - 1;
  std::size_t expected = 0;
  for (std::size_t at = ref.index + 1; at < close;) {
    const std::string_view k = detail::tapeString(*ref.doc, at);
    const std::size_t value = at + 1;
    at = detail::afterValue(tape, value);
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
    slots[found].element = detail::handleAt(ref.doc, value);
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
  const auto ref = detail::tapeRef(element_);
  const std::uint64_t* tape = ref.doc->tape.get();
  if (detail::tapeType(tape[ref.index]) != '[') failType("an array");
  const std::size_t close = static_cast<std::uint32_t>(tape[ref.index]) - 1;
  for (std::size_t at = ref.index + 1; at < close; at = detail::afterValue(tape, at)) {
    const Decoder child(detail::handleAt(ref.doc, at));
    fn(ctx, child);
  }
}

void Decoder::appendElements(std::vector<std::pair<std::string_view, Decoder>>& out) const {
  const auto ref = detail::tapeRef(element_);
  const std::uint64_t* tape = ref.doc->tape.get();
  if (detail::tapeType(tape[ref.index]) != '[') failType("an array");
  const std::size_t close = static_cast<std::uint32_t>(tape[ref.index]) - 1;
  for (std::size_t at = ref.index + 1; at < close; at = detail::afterValue(tape, at)) {
    out.emplace_back(std::string_view{}, Decoder(detail::handleAt(ref.doc, at)));
  }
}

// ---------------------------------------------------------------------------
// Parsing

namespace detail {
namespace {

// The nesting the reader accepts: 1024 levels of arrays and objects, whatever
// the innermost value. The reader counts a scalar as a level of its own, so a
// document it refuses at this depth is read again one level deeper and
// checked by hand.
constexpr std::size_t kMaxNesting = 1024;

bool nestsDeeperThan(const dom::document& doc, std::size_t limit) {
  const std::uint64_t* tape = doc.tape.get();
  const std::size_t end = static_cast<std::uint32_t>(tape[0]);
  std::size_t depth = 0;
  for (std::size_t i = 1; i < end;) {
    switch (tapeType(tape[i])) {
      case '{':
      case '[':
        if (++depth > limit) return true;
        ++i;
        break;
      case '}':
      case ']':
        --depth;
        ++i;
        break;
      case 'l':
      case 'u':
      case 'd': i += 2; break;
      default: ++i;
    }
  }
  return false;
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Whether the reader accepts an integer literal of these digits: negative
// ones down to -2^63, positive ones up to 2^64 - 1. JSON forbids leading
// zeros, so a longer text is a larger number.
bool readerTakesInteger(std::string_view digits, bool negative) {
  const std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
  if (digits.size() != limit.size()) return digits.size() < limit.size();
  return digits <= limit;
}

// The reader refuses the whole document over one number it cannot hold: an
// integer beyond 64 bits (which a double holds) or a number beyond the range
// of doubles. Rewrites such literals (outside strings) into ones it takes,
// the first kind with ".0" so they read as doubles, the second as a stand-in
// that the decoders refuse where a field reads it, and records each one;
// returns false when there is none, leaving the error as it was.
bool rewriteNumbers(std::string_view in, std::string& out, std::vector<NumberRewrite>& rewrites) {
  out.clear();
  rewrites.clear();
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
      const std::size_t at = out.size();
      if (overflowsDouble(token)) {
        rewrites.push_back({at, std::string(token), true});
        out.append(kUnreadableStandIn);
      } else if (allDigits && !readerTakesInteger(digits, token.front() == '-')) {
        rewrites.push_back({at, std::string(token), false});
        out.append(token);
        out.append(".0");
      } else {
        out.append(token);
      }
      i = j;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return !rewrites.empty();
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
  auto& stack = tlsReaders;
  if (stack.readers.size() <= stack.depth) stack.readers.push_back(std::make_unique<Reader>());
  Reader& reader = *stack.readers[stack.depth];
  ++stack.depth;
  try {
    reader.begin(json);
    dom::parser& parser = *reader.parser;
    auto parse = [&](std::string_view text, bool copyText) {
      if (copyText) reader.copyCapacity = std::max(reader.copyCapacity, text.size());
      return parser.parse(text.data(), text.size(), copyText);
    };
    auto result = parse(json, copy);
    bool rewritten = false;
    bool deep = false;
    while (result.error()) {
      if (result.error() == simdjson::NUMBER_ERROR && !rewritten) {
        rewritten = true;
        if (!rewriteNumbers(json, reader.rewritten, reader.rewrites)) break;
        reader.source = reader.rewritten;
        result = parse(reader.source, true);
      } else if (result.error() == simdjson::DEPTH_ERROR && !deep) {
        deep = true;
        if (parser.allocate(parser.capacity(), kMaxNesting + 1)) break;
        // A rewritten text has no padding of its own.
        result = parse(reader.source, copy || !reader.rewrites.empty());
      } else {
        break;
      }
    }
    if (deep) {
      const bool tooDeep = !result.error() && nestsDeeperThan(parser.doc, kMaxNesting);
      // Back to the usual depth; the document stays as it is.
      if (parser.allocate(parser.capacity(), kMaxNesting)) {
        reader.release();
        throw std::bad_alloc();
      }
      if (tooDeep) failParse(simdjson::DEPTH_ERROR);
    }
    if (result.error()) failParse(result.error());
    root_ = toHandle(result.value_unsafe());
  } catch (...) {
    --stack.depth;
    reader.end();
    trimKeptMemory(stack, parserMemoryLimitBytes.load(std::memory_order_relaxed));
    throw;
  }
}

ParsedDocument::~ParsedDocument() {
  auto& stack = tlsReaders;
  --stack.depth;
  stack.readers[stack.depth]->end();
  trimKeptMemory(stack, parserMemoryLimitBytes.load(std::memory_order_relaxed));
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Encoder

Encoder::Encoder(std::string& out) : out_(out), base_(buffer_), pos_(buffer_), end_(buffer_ + kBufferSize) {
#ifndef NDEBUG
  checks_ = true;
#endif
}

Encoder::~Encoder() {
  // A text left unfinished (a call threw, or the caller stopped inside a
  // container) still reaches `out`; if it cannot, nothing more is lost than
  // the encoding that was abandoned.
  try {
    flush();
  } catch (...) {
  }
  if (keptBuffer_) {
    detail::tlsWriter.inUse = false;
    detail::trimKeptMemory(detail::tlsReaders, detail::parserMemoryLimitBytes.load(std::memory_order_relaxed));
  }
}

void Encoder::makeRoom(std::size_t n) {
  auto& kept = detail::tlsWriter;
  const std::size_t used = static_cast<std::size_t>(pos_ - base_);
  if (!keptBuffer_ && kept.inUse) {
    flush();
    return;
  }
  if (kept.capacity < used + n) {
    const std::size_t want = std::max({used + n, 2 * kept.capacity, 4 * kBufferSize});
    // The kept buffer is taken over empty, so its old text need not move.
    char* grown = static_cast<char*>(keptBuffer_ ? std::realloc(kept.data, want) : std::malloc(want));
    if (!grown) throw std::bad_alloc();
    if (!keptBuffer_) std::free(kept.data);
    kept.data = grown;
    kept.capacity = want;
  }
  if (!keptBuffer_) {
    std::memcpy(kept.data, buffer_, used);
    kept.inUse = true;
    keptBuffer_ = true;
  }
  base_ = kept.data;
  pos_ = base_ + used;
  end_ = base_ + kept.capacity;
}

void Encoder::finishText() {
  // Room for the reader's padding past the text: decoding a text this
  // encoder wrote then reads it in place instead of copying it first.
  const std::size_t want = out_.size() + static_cast<std::size_t>(pos_ - base_) + simdjson::SIMDJSON_PADDING;
  if (out_.capacity() < want) out_.reserve(want);
  flush();
}

void Encoder::flush() {
  out_.append(base_, static_cast<std::size_t>(pos_ - base_));
  pos_ = base_;
}

void Encoder::append(const char* text, std::size_t n) {
  while (n > 0) {
    if (pos_ == end_) makeRoom(n);
    const std::size_t piece = std::min(n, static_cast<std::size_t>(end_ - pos_));
    std::memcpy(pos_, text, piece);
    pos_ += piece;
    text += piece;
    n -= piece;
  }
}

// The structure check of builds without NDEBUG. A refused call leaves `out`
// holding the text written before it.
void Encoder::failOrder(const char* message) {
  flush();
  throw std::logic_error(message);
}

void Encoder::checkValueOrder() {
  if (open_.empty()) {
    if (topLevelWritten_) failOrder("Encoder: a second value at the top level");
    topLevelWritten_ = true;
  } else if (open_.back() == 'k') {
    failOrder("Encoder: a value where an object expects a key");
  } else if (open_.back() == 'v') {
    open_.back() = 'k';
  }
}

void Encoder::checkKeyOrder() {
  if (open_.empty() || open_.back() != 'k') {
    failOrder(open_.empty() || open_.back() == 'a' ? "Encoder: a key outside an object"
                                                   : "Encoder: a key where a member value belongs");
  }
  open_.back() = 'v';
}

void Encoder::pushContainer(char container) { open_.push_back(container == 'a' ? 'a' : 'k'); }

void Encoder::checkEnd(char container) {
  const bool matches = !open_.empty() && (container == 'a' ? open_.back() == 'a' : open_.back() == 'k');
  if (!matches) {
    failOrder(!open_.empty() && open_.back() == 'v' ? "Encoder: an object closed after a key"
                                                    : "Encoder: a closing call that matches no open container");
  }
  open_.pop_back();
}

void Encoder::integer(std::int64_t value) {
  checkValue();
  char* p = room(22);
  *p = ',';
  p += needComma_;
  pos_ = std::to_chars(p, p + 21, value).ptr;
  endValue();
}

void Encoder::number(double value) {
  if (!std::isfinite(value)) {
    flush();
    throw EncodingError("Unable to encode a non-finite double as JSON.");
  }
  checkValue();
  char* p = room(40);
  *p = ',';
  p += needComma_;
  char* end = std::to_chars(p, p + 32, value).ptr;
  // An integral double keeps a fraction so that it reads back as a double.
  if (std::string_view(p, static_cast<std::size_t>(end - p)).find_first_of(".e") == std::string_view::npos) {
    *end++ = '.';
    *end++ = '0';
  }
  pos_ = end;
  endValue();
}

void Encoder::writeEscapedString(std::string_view s, char last) {
  if (!simdjson::validate_utf8(s.data(), s.size())) {
    flush();
    throw EncodingError("Unable to encode a string that is not valid UTF-8 as JSON.");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  char* p = room(2);
  *p = ',';
  p += needComma_;
  *p++ = '"';
  pos_ = p;
  // Plain runs are copied whole, each escape written in place.
  std::size_t run = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    append(s.data() + run, i - run);
    run = i + 1;
    char* q = room(6);
    *q++ = '\\';
    switch (c) {
      case '"': *q++ = '"'; break;
      case '\\': *q++ = '\\'; break;
      case '\n': *q++ = 'n'; break;
      case '\r': *q++ = 'r'; break;
      case '\t': *q++ = 't'; break;
      case '\b': *q++ = 'b'; break;
      case '\f': *q++ = 'f'; break;
      default:
        *q++ = 'u';
        *q++ = '0';
        *q++ = '0';
        *q++ = kHex[c >> 4];
        *q++ = kHex[c & 0xF];
    }
    pos_ = q;
  }
  append(s.data() + run, s.size() - run);
  p = room(2);
  *p++ = '"';
  if (last != '"') *p++ = last;
  pos_ = p;
}

void detail::appendKeyText(std::string& out, std::string_view name) {
  std::string object;
  {
    Encoder e(object);
    e.beginObject();
    e.key(name);
    e.null();
    e.endObject();
  }
  // `{"name":null}` less its brace, null and closing brace.
  out.append(object, 1, object.size() - 6);
}

}  // namespace velk
