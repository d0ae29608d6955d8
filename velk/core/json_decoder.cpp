// Decoder: the scalar readers, the integer rule, and the walks over objects
// and arrays, all reading the reader's tape directly.

#include <velk/core/detail/json_internal.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace velk {

using detail::element;
using detail::toHandle;

namespace {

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

}  // namespace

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

}  // namespace detail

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
  // A number where no number is wanted is a number of another JSON type,
  // whatever its size: one that no double holds is refused as such only by
  // the readers of numbers.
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

}  // namespace velk
