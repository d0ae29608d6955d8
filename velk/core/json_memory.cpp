// Parser memory: what the readers and the writer buffer of a thread keep
// between decodes and encodes, and the bound that trims it.
//
// The reader reserves its buffers for the worst case of a text's length
// (about 14 bytes per byte), but a parse writes far less of them: the tape
// and the string buffer as far as the document needs, the structural index
// for the tokens the text holds, and the copy of the text. Pages that were
// never written hold no memory, so what the bound judges is what the parses
// wrote, as the reader's own accounting gives it.
//
// What the bound trims goes back to the allocator that handed it out, a
// whole block at a time (the copy of a text alone, or a reader's buffers all
// together), on every platform: a device heap may tag its blocks, and a page
// given back to the system behind the allocator's back would come back with
// its tag cleared, so that the next write through the block's pointer
// faults.

#include <velk/core/detail/json_internal.hpp>

#include <dlfcn.h>
#if defined(__APPLE__)
#include <mach-o/dyld.h>
#else
#include <link.h>
#include <sys/auxv.h>
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace velk {
namespace detail {

std::atomic<std::size_t> parserMemoryLimitBytes{kDefaultParserMemoryLimit};

std::atomic<bool> threadStateKeyMade{false};
pthread_key_t threadStateKey;

namespace {

// Guards the making of the key; a plain mutex, which neither allocates nor
// registers anything to destroy.
pthread_mutex_t threadStateKeyMutex = PTHREAD_MUTEX_INITIALIZER;

// Run for each thread that ends with a state; the key's value is null by
// then.
void freeThreadState(void* state) { delete static_cast<ThreadState*>(state); }

// Whether the library's code at `code` is the main program's, found without
// allocating: on Apple, the module that holds it is the first image; on ELF
// systems, it lies in a loaded segment of the module whose program headers
// the system handed the process (AT_PHDR), the program. That holds in a
// static program too, where dladdr knows no module.
#if !defined(__APPLE__)
struct MainProgramSearch {
  const void* headers;
  std::uintptr_t code;
  bool found;
};

int searchMainProgram(dl_phdr_info* module, std::size_t, void* data) {
  auto& search = *static_cast<MainProgramSearch*>(data);
  if (module->dlpi_phdr != search.headers) return 0;
  for (ElfW(Half) i = 0; i < module->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = module->dlpi_phdr[i];
    if (segment.p_type == PT_LOAD && search.code - (module->dlpi_addr + segment.p_vaddr) < segment.p_memsz)
      search.found = true;
  }
  return 1;
}
#endif

bool inMainProgram(const void* code) {
#if defined(__APPLE__)
  Dl_info module;
  return dladdr(code, &module) != 0 && module.dli_fbase == _dyld_get_image_header(0);
#else
  MainProgramSearch search{reinterpret_cast<const void*>(getauxval(AT_PHDR)), reinterpret_cast<std::uintptr_t>(code),
                           false};
  if (search.headers != nullptr) dl_iterate_phdr(searchMainProgram, &search);
  return search.found;
#endif
}

// The key's destructor is the library's code, which the C runtime runs at
// the end of every thread that holds a state: the module that holds it must
// then never be unmapped, or a thread that ends after the host unloaded it
// jumps into nothing (and every load would use up another key). A library
// in a shared library that the host loads opens that module once more,
// never to be unloaded; one in the main program needs nothing. False where
// the module cannot be kept (dlopen may allocate). Called with the key's
// mutex held, which guards `moduleKept`.
bool moduleKept = false;
bool keepModuleLoaded() {
  if (moduleKept) return true;
  const void* code = reinterpret_cast<const void*>(&freeThreadState);
  Dl_info self;
  if (inMainProgram(code)) {
    moduleKept = true;
  } else if (dladdr(code, &self) == 0 || self.dli_fname == nullptr) {
    return false;
  } else if (dlopen(self.dli_fname, RTLD_NOLOAD | RTLD_NODELETE | RTLD_NOW) != nullptr) {
    // The handle is never closed: its reference holds the module too.
    moduleKept = true;
  } else {
    // The failure's message is the library's, not the host's to read.
    dlerror();
  }
  return moduleKept;
}

bool makeThreadStateKey() {
  pthread_mutex_lock(&threadStateKeyMutex);
  bool made = threadStateKeyMade.load(std::memory_order_relaxed);
  if (!made && keepModuleLoaded() && pthread_key_create(&threadStateKey, freeThreadState) == 0) {
    made = true;
    threadStateKeyMade.store(true, std::memory_order_release);
  }
  pthread_mutex_unlock(&threadStateKeyMutex);
  return made;
}

constexpr std::size_t kPadding = simdjson::SIMDJSON_PADDING;

std::size_t roundUp64(std::size_t n) { return (n + 63) / 64 * 64; }

// The reader's buffer sizes for a parser of `capacity` bytes, as the reader
// allocates them.
std::size_t tapeSize(std::size_t capacity) { return roundUp64(capacity + 3) * sizeof(std::uint64_t); }
std::size_t stringSize(std::size_t capacity) { return roundUp64(5 * capacity / 3 + kPadding); }
std::size_t indexSize(std::size_t capacity) { return (roundUp64(capacity) + 9) * sizeof(std::uint32_t); }

// A stack whose first N entries live in place, so that the few a usual
// document needs cost no allocation; entries past them go to a vector.
template <class T, std::size_t N>
class PendingStack {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  void push_back(const T& value) {
    if (size_ < N) {
      inPlace_[size_] = value;
    } else {
      spilled_.push_back(value);
    }
    ++size_;
  }
  T& back() { return size_ <= N ? inPlace_[size_ - 1] : spilled_.back(); }
  void pop_back() { resize(size_ - 1); }
  // Only ever shrinks.
  void resize(std::size_t size) {
    size_ = size;
    spilled_.resize(size > N ? size - N : 0);
  }

 private:
  std::array<T, N> inPlace_{};
  std::vector<T> spilled_;
  std::size_t size_ = 0;
};

// The end of what a parse wrote into the string buffer. Strings go there in
// the order of the tape, so the last string on the tape ends it. The search
// runs from the end of the document back: the sibling values of a container
// are walked forward (containers are skipped whole), and the containers after
// the last string among them are searched in turn, the latest first.
std::size_t stringBufferEnd(const dom::document& doc) {
  const std::uint64_t* tape = doc.tape.get();
  // Tape ranges of sibling values still to search and, below the ranges
  // that follow it, the last string found among their siblings (a range
  // with `to` 0), in the order of the tape: the top is always the latest.
  struct Pending {
    std::size_t from, to;
  };
  PendingStack<Pending, 64> pending;
  pending.push_back({1, static_cast<std::uint32_t>(tape[0])});
  while (!pending.empty()) {
    const Pending top = pending.back();
    pending.pop_back();
    if (top.to == 0) {
      const std::uint8_t* p = doc.string_buf.get() + (tape[top.from] & simdjson::internal::JSON_VALUE_MASK);
      std::uint32_t length;
      std::memcpy(&length, p, sizeof length);
      // Its length, its bytes and the closing NUL.
      return static_cast<std::size_t>(p - doc.string_buf.get()) + sizeof length + length + 1;
    }
    const std::size_t mark = pending.size();
    for (std::size_t i = top.from; i < top.to; i = afterValue(tape, i)) {
      const char type = tapeType(tape[i]);
      if (type == '"') {
        pending.resize(mark);
        pending.push_back({i, 0});
      } else if (type == '{' || type == '[') {
        const std::size_t close = static_cast<std::uint32_t>(tape[i]) - 1;
        if (close > i + 1) pending.push_back({i + 1, close});
      }
    }
  }
  return 0;
}

void note(WrittenMark& mark, const void* base, std::size_t size, std::size_t written) {
  if (base == nullptr) {
    mark = {};
  } else if (mark.base != base) {
    mark = {base, size, std::min(written, size)};
  } else {
    mark.size = size;
    mark.bytes = std::max(mark.bytes, std::min(written, size));
  }
}

}  // namespace

ThreadState& newThreadState() {
  if (!threadStateKeyMade.load(std::memory_order_acquire) && !makeThreadStateKey()) throw std::bad_alloc();
  auto state = std::make_unique<ThreadState>();
  // Setting the value may need memory of its own (ENOMEM).
  if (pthread_setspecific(threadStateKey, state.get()) != 0) throw std::bad_alloc();
  return *state.release();
}

ThreadWork& threadWork() { return threadState().work; }

[[noreturn]] void failReservation(std::size_t textBytes) {
  throw EnvironmentMark::marked(
      DecodingError(DecodingError::Kind::dataCorrupted, {},
                    "Not enough memory to read a JSON text of " + std::to_string(textBytes) + " bytes"),
      EnvironmentFailure::memory);
}

simdjson::simdjson_result<dom::element> Reader::parse(std::string_view text, bool copyText) {
  for (int attempt = 0;; ++attempt) {
    simdjson::simdjson_result<dom::element> result = simdjson::MEMALLOC;
    // A new or released reader first gets its parser on the library's
    // kernel, at the size the parse asks for and the library's depth limit
    // (not the parser's own default); failing that, it is as a parse that
    // cannot get its buffers.
    const bool ready = parser->implementation || allocate(std::max(text.size(), dom::MINIMAL_DOCUMENT_CAPACITY),
                                                          kJsonNestingLimit) == simdjson::SUCCESS;
    if (ready && !copyText) {
      result = parser->parse(text.data(), text.size(), false);
    } else if (ready) {
      if (!copy || copyCapacity < text.size()) {
        // The old copy goes first, so that both are never held at once.
        copy.reset();
        copyCapacity = 0;
        copy.reset(new (std::nothrow) char[text.size() + kPadding]);
        if (copy) copyCapacity = text.size();
      }
      if (copy) {
        std::memcpy(copy.get(), text.data(), text.size());
        std::memset(copy.get() + text.size(), 0, kPadding);
        note(copyMark, copy.get(), copyCapacity + kPadding, text.size() + kPadding);
        result = parser->parse(copy.get(), text.size(), false);
      }
    }
    if (result.error() != simdjson::MEMALLOC) {
      noteParse(text.size(), !result.error());
      return result;
    }
    // The buffers the reader and the thread keep may be what stands in the
    // way (on a 32-bit device, address space for larger buffers): give them
    // all back and try once more, at the depth the parse was asked for. A
    // reader that fails is left empty.
    const std::size_t depth = parser->max_depth();
    release();
    trimKeptMemory(thread, 0);
    if (attempt == 1 || allocate(text.size(), depth) != simdjson::SUCCESS) {
      release();
      failReservation(text.size());
    }
  }
}

simdjson::error_code Reader::allocate(std::size_t capacity, std::size_t depth) {
  if (parser->implementation) return parser->implementation->allocate(capacity, depth);
  return simdjsonKernelForReading().create_dom_parser_implementation(capacity, depth, parser->implementation);
}

// What a parse of a text of `length` bytes wrote into the tape, the string
// buffer and the structural index. A parse that failed may have stopped
// anywhere: it counts as far as a text of its length can write.
void Reader::noteParse(std::size_t length, bool parsed) {
  const dom::document& doc = parser->doc;
  const std::size_t docCapacity = doc.capacity();
  std::size_t tapeBytes = tapeSize(length);
  std::size_t stringBytes = stringSize(length);
  std::size_t indexBytes = indexSize(length);
  if (parsed && doc.tape) {
    tapeBytes = (static_cast<std::uint32_t>(doc.tape[0]) + 1) * sizeof(std::uint64_t);
    // The string writer stores in blocks that may reach past a string's end.
    stringBytes = stringBufferEnd(doc) + kPadding;
    // Stage 1 writes the index in blocks, a few entries past the count, and
    // closes it with a few more.
    if (parser->implementation)
      indexBytes = (parser->implementation->n_structural_indexes + 128) * sizeof(std::uint32_t);
  }
  note(tapeMark, doc.tape.get(), tapeSize(docCapacity), tapeBytes);
  note(stringMark, doc.string_buf.get(), stringSize(docCapacity), stringBytes);
  const auto* impl = parser->implementation.get();
  note(indexMark, impl ? impl->structural_indexes.get() : nullptr, indexSize(parser->capacity()), indexBytes);
}

std::size_t Reader::keptBytes() const {
  std::size_t bytes = tapeMark.bytes + stringMark.bytes + indexMark.bytes + copyMark.bytes;
  // The parser's stacks, one entry per level of nesting.
  if (parser->capacity() != 0) bytes += parser->max_depth() * (2 * sizeof(std::uint32_t) + 1);
  return bytes;
}

bool Reader::keepAtMost(std::size_t bytes) {
  // The copy of the text is a block of the reader's own, which it can give
  // back alone; the parser's buffers go only together, with the parser.
  if (keptBytes() > bytes && copy && keptBytes() - copyMark.bytes <= bytes) {
    copy.reset();
    copyCapacity = 0;
    copyMark = {};
  }
  return keptBytes() <= bytes;
}

void Reader::release() {
  // In place: the document's address is how decoders find their reader.
  *parser = dom::parser();
  copy.reset();
  copyCapacity = 0;
  tapeMark = stringMark = indexMark = copyMark = {};
}

std::size_t keptBytes(const ThreadState& thread) {
  std::size_t total = thread.writer.keptBytes();
  for (const auto& r : thread.readers.readers) total += r->keptBytes();
  return total;
}

void trimKeptMemory(ThreadState& thread, std::size_t limit) {
  ReaderStack& stack = thread.readers;
  std::size_t total = keptBytes(thread);
  while (total > limit) {
    Reader* largest = nullptr;
    std::size_t largestBytes = thread.writer.keptBytes();
    for (std::size_t i = stack.depth; i < stack.readers.size(); ++i) {
      const std::size_t bytes = stack.readers[i]->keptBytes();
      if (bytes > largestBytes) {
        largest = stack.readers[i].get();
        largestBytes = bytes;
      }
    }
    if (largestBytes == 0) return;
    const std::size_t excess = total - limit;
    if (largest && excess < largestBytes && largest->keepAtMost(largestBytes - excess)) {
      total = total - largestBytes + largest->keptBytes();
      continue;
    }
    if (largest) {
      largest->release();
    } else {
      thread.writer.release();
    }
    total -= largestBytes;
  }
}

}  // namespace detail

std::size_t parserMemoryLimit() { return detail::parserMemoryLimitBytes.load(std::memory_order_relaxed); }
void setParserMemoryLimit(std::size_t bytes) { detail::parserMemoryLimitBytes.store(bytes, std::memory_order_relaxed); }
std::size_t keptParserMemory() {
  const detail::ThreadState* thread = detail::threadStateIfAny();
  return thread ? detail::keptBytes(*thread) : 0;
}
void releaseParserMemory() {
  if (detail::ThreadState* thread = detail::threadStateIfAny()) detail::trimKeptMemory(*thread, 0);
}

}  // namespace velk
