// Encoder: the writer of compact JSON text, its buffers, its refusal of a
// second top-level value and, in builds without NDEBUG, its check of the
// order of calls.

#include <velk/core/detail/json_internal.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace velk {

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
    // The buffer is the thread's, whose state makeRoom made.
    detail::ThreadState& thread = *detail::threadStateIfAny();
    thread.writer.inUse = false;
    detail::trimKeptMemory(thread, detail::parserMemoryLimitBytes.load(std::memory_order_relaxed));
  }
}

namespace {
constexpr const char* kSecondValue = "Encoder: a second value at the top level";
}  // namespace

void Encoder::makeRoom(std::size_t n) {
  // Every write after the complete top-level value comes here (finishText
  // leaves no room), in every build.
  if (finished_) failOrder(kSecondValue);
  auto& kept = detail::threadState().writer;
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
  // No room from here on, even if the reserve below throws.
  finished_ = true;
  end_ = pos_;
  // Room for the reader's padding past the text: decoding a text this
  // encoder wrote then reads it in place instead of copying it first.
  const std::size_t want = out_.size() + static_cast<std::size_t>(pos_ - base_) + simdjson::SIMDJSON_PADDING;
  if (out_.capacity() < want) out_.reserve(want);
  flush();
  end_ = pos_;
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

// A refused call leaves `out` holding the text written before it.
void Encoder::failOrder(const char* message) {
  flush();
  throw std::logic_error(message);
}

// The structure check of builds without NDEBUG. A call after the complete
// top-level value is refused as every build refuses it, before the other
// checks, so that both kinds of build say the same.
void Encoder::checkValueOrder() {
  if (finished_) failOrder(kSecondValue);
  if (open_.empty()) return;
  if (open_.back() == 'k') {
    failOrder("Encoder: a value where an object expects a key");
  } else if (open_.back() == 'v') {
    open_.back() = 'k';
  }
}

void Encoder::checkKeyOrder() {
  if (finished_) failOrder(kSecondValue);
  if (open_.empty() || open_.back() != 'k') {
    failOrder(open_.empty() || open_.back() == 'a' ? "Encoder: a key outside an object"
                                                   : "Encoder: a key where a member value belongs");
  }
  open_.back() = 'v';
}

void Encoder::pushContainer(char container) { open_.push_back(container == 'a' ? 'a' : 'k'); }

void Encoder::checkEnd(char container) {
  if (finished_) failOrder(kSecondValue);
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
  // Taken first, so that a text after the complete top-level value is
  // refused as such whatever it holds.
  char* p = room(2);
  const simdjson::implementation* kernel = detail::simdjsonKernel();
  if (kernel == nullptr) {
    flush();
    throw detail::EnvironmentMark::marked(EncodingError(detail::kNoSimdjsonKernel),
                                          detail::EnvironmentFailure::noKernel);
  }
  if (!kernel->validate_utf8(s.data(), s.size())) {
    flush();
    throw EncodingError("Unable to encode a string that is not valid UTF-8 as JSON.");
  }
  static constexpr char kHex[] = "0123456789abcdef";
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
