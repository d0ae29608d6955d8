#pragma once

// Private to the JSON codec's sources (velk/core/json_*.cpp): the reader's
// tape, the per-thread readers and writer buffer, and the parser memory they
// keep. Not part of the public headers; it is neither installed nor listed in
// the area headers.

#include <velk/core/detail/simdjson_kernel.hpp>
#include <velk/core/json.hpp>
#include <velk/core/thread_work.hpp>

#include <simdjson.h>

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace velk {

namespace dom = simdjson::dom;

namespace detail {

static_assert(sizeof(dom::element) == sizeof(ElementHandle));
static_assert(std::is_trivially_copyable_v<dom::element>);

// ---------------------------------------------------------------------------
// The tape: element handles and the tape entries they refer to. These are on
// every decoder's path, so they stay inline.

inline dom::element element(const ElementHandle& h) {
  dom::element e;
  std::memcpy(static_cast<void*>(&e), h.bytes, sizeof e);
  return e;
}

inline ElementHandle toHandle(const dom::element& e) {
  // Copied as two words: the element was usually just written by the
  // reader's iterator as two words, and one load of both would stall on
  // store forwarding.
  static_assert(sizeof e == 2 * sizeof(std::size_t));
  constexpr std::size_t w = sizeof(std::size_t);
  std::size_t words[2];
  std::memcpy(&words[0], reinterpret_cast<const unsigned char*>(&e), w);
  std::memcpy(&words[1], reinterpret_cast<const unsigned char*>(&e) + w, w);
  ElementHandle h;
  std::memcpy(h.bytes, &words[0], w);
  std::memcpy(h.bytes + w, &words[1], w);
  return h;
}

// The reader's reference to a tape entry, as an element handle holds it.
struct TapeRef {
  const dom::document* doc;
  std::size_t index;
};
static_assert(sizeof(TapeRef) == sizeof(ElementHandle));

inline TapeRef tapeRef(const ElementHandle& h) {
  TapeRef t;
  std::memcpy(static_cast<void*>(&t), h.bytes, sizeof t);
  return t;
}

inline char tapeType(std::uint64_t word) { return static_cast<char>(word >> 56); }

// The tape index after the value that starts at `i`.
inline std::size_t afterValue(const std::uint64_t* tape, std::size_t i) {
  switch (tapeType(tape[i])) {
    case '{':
    case '[': return static_cast<std::uint32_t>(tape[i]);
    case 'l':
    case 'u':
    case 'd': return i + 2;
    default: return i + 1;
  }
}

inline std::string_view tapeString(const dom::document& doc, std::size_t i) {
  const std::uint8_t* p = doc.string_buf.get() + (doc.tape[i] & simdjson::internal::JSON_VALUE_MASK);
  std::uint32_t length;
  std::memcpy(&length, p, sizeof length);
  return {reinterpret_cast<const char*>(p + sizeof length), length};
}

// The handle of the value at a tape index: the same bytes as the reader's
// element for it.
inline ElementHandle handleAt(const dom::document* doc, std::size_t index) {
  const TapeRef ref{doc, index};
  ElementHandle h;
  std::memcpy(h.bytes, &ref, sizeof ref);
  return h;
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ---------------------------------------------------------------------------
// Number literals the reader cannot take (json_numbers.cpp)

// What an unreadable literal (one that no double holds) reads as on the
// tape; the reader's table tells it apart from the same value written out.
inline constexpr std::string_view kUnreadableStandIn = "5e-324";
inline constexpr double kUnreadableValue = std::numeric_limits<double>::denorm_min();

// A number literal the reader could not take, and what replaced it.
struct NumberRewrite {
  std::size_t offset;  // of the replacement in the rewritten text
  std::string original;
  bool unreadable;
};

// The exact value of a number literal when it is an integer in the signed
// 64-bit range.
std::optional<std::int64_t> exactInteger(std::string_view literal);

// Rewrites the literals of `in` that the reader refuses into ones it takes,
// recording each; false when there is none.
bool rewriteNumbers(std::string_view in, std::string& out, std::vector<NumberRewrite>& rewrites);

// ---------------------------------------------------------------------------
// Readers: one per nesting level and thread, with what the decoders of its
// document need besides the tape (json_reader.cpp)

struct PathStep {
  std::size_t container;
  std::size_t child;
  std::size_t ordinal;
};

// A number literal the reader walked past: its tape index and its place in
// the text.
struct NumberMark {
  std::size_t tape;
  std::size_t pos;
};

// How much of one of a reader's buffers its parses may have written since
// the buffer was allocated: the part the buffer keeps committed, as against
// the address space it merely reserves.
struct WrittenMark {
  const void* base = nullptr;
  std::size_t size = 0;   // of the buffer
  std::size_t bytes = 0;  // from its start
};

struct ThreadState;

struct Reader {
  explicit Reader(ThreadState& thread) : thread(thread) {}
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  ThreadState& thread;  // whose reader it is
  std::unique_ptr<dom::parser> parser = std::make_unique<dom::parser>();
  // The padded copy of a text that has no padding of its own. The reader
  // makes it itself, rather than letting the parser copy, so that the
  // copy's pages are known and can be given back.
  std::unique_ptr<char[]> copy;
  std::size_t copyCapacity = 0;  // text bytes it holds, padding not counted
  WrittenMark tapeMark, stringMark, indexMark, copyMark;

  // The document being read: the text its tape was built from, the number
  // literals rewritten on the way, and cursors that let errors and number
  // texts be found in one pass over a document read in order.
  std::string_view source;
  std::string rewritten;
  std::vector<NumberRewrite> rewrites;
  std::size_t cursorTape = 0;
  std::size_t cursorPos = 0;
  std::vector<NumberMark> numberMarks;
  std::vector<PathStep> pathCache;

  void begin(std::string_view text) {
    source = text;
    rewrites.clear();
    cursorTape = 0;
    numberMarks.clear();
    pathCache.clear();
  }
  void end() {
    source = {};
    std::string().swap(rewritten);
    std::vector<NumberRewrite>().swap(rewrites);
    cursorTape = 0;
    std::vector<NumberMark>().swap(numberMarks);
    std::vector<PathStep>().swap(pathCache);
  }

  // Parses `text`, from the reader's copy of it when `copyText`, and notes
  // what the parse wrote. A parse that cannot get the memory for its
  // buffers gives back what the thread keeps and tries once more; failing
  // again, it is a DecodingError (json_memory.cpp).
  simdjson::simdjson_result<dom::element> parse(std::string_view text, bool copyText);
  void noteParse(std::size_t length, bool parsed);
  // Sizes the parser's own buffers for texts of `capacity` bytes nested to
  // `depth`, on the library's kernel when the parser has none yet (a new or
  // released reader): simdjson would otherwise make its own choice of
  // kernel, which cannot report a failed allocation.
  simdjson::error_code allocate(std::size_t capacity, std::size_t depth);

  // The parser memory the reader keeps: what its parses wrote, not what its
  // buffers reserve; and giving it back (json_memory.cpp). `keepAtMost`
  // gives back the copy of the text when that leaves the reader within
  // `bytes`; false where the reader keeps more.
  std::size_t keptBytes() const;
  bool keepAtMost(std::size_t bytes);
  void release();

  std::size_t skipToToken(std::size_t pos) const;
  std::size_t tokenEnd(std::size_t pos) const;

  // The literal of the number at a tape index, as the text wrote it.
  struct Literal {
    std::string_view text;
    bool unreadable = false;
  };
  std::optional<Literal> numberLiteral(std::size_t tapeIndex);

  // The coding path from the root to the value at a tape index.
  std::vector<CodingKey> pathTo(const dom::document& doc, std::size_t target);
};

struct ReaderStack {
  std::vector<std::unique_ptr<Reader>> readers;
  std::size_t depth = 0;
};

// The reader of a document in use on this thread.
Reader* readerOf(const dom::document* doc);

// ---------------------------------------------------------------------------
// Parser memory (json_memory.cpp)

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
// ---------------------------------------------------------------------------
// What a thread keeps between calls (json_memory.cpp)

struct ThreadState {
  ReaderStack readers;
  WriterBuffer writer;
  ThreadWork work;
  // Test hooks: the coding paths worked out, the bytes of text walked to find
  // number literals, the bytes of the texts parsed.
  std::size_t pathComputations = 0;
  std::size_t bytesWalked = 0;
  std::size_t bytesParsed = 0;
};

// Each thread's state is made on its first call and lives behind one
// process-wide key, made once, whose destructor frees it when the thread
// ends. No thread_local object holds it: the C runtime registers the
// destructor of one on a thread's first touch, and that registration
// allocates behind the library's back (glibc ends the process where it is
// refused), while reaching a key's value never allocates, and setting it
// reports a failure. Nothing else refers to the state, so it does not matter
// whether the key's destructor runs before or after the thread's
// thread_local destructors: a call after it makes a new state, which the
// next round of key destructors frees.
extern std::atomic<bool> threadStateKeyMade;
extern pthread_key_t threadStateKey;

// This thread's state, or null where it has none yet; never allocates.
inline ThreadState* threadStateIfAny() noexcept {
  if (!threadStateKeyMade.load(std::memory_order_acquire)) return nullptr;
  return static_cast<ThreadState*>(pthread_getspecific(threadStateKey));
}

// This thread's state, made where it has none: std::bad_alloc where the
// state, or the key on the process's first call, cannot be made (the next
// call tries again).
ThreadState& newThreadState();
inline ThreadState& threadState() {
  if (ThreadState* state = threadStateIfAny()) return *state;
  return newThreadState();
}

extern std::atomic<std::size_t> parserMemoryLimitBytes;

std::size_t keptBytes(const ThreadState& thread);

// The failure of a parse that cannot get the memory its buffers need.
[[noreturn]] void failReservation(std::size_t textBytes);

// Gives back the parser memory of readers not in use, the largest first,
// and the writer buffer when no encoder holds it, until the thread keeps no
// more than `limit`. A reader that keeps more than its share gives back its
// copy of the text where that is enough, and otherwise all its buffers.
void trimKeptMemory(ThreadState& thread, std::size_t limit);

}  // namespace detail
}  // namespace velk
