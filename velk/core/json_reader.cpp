// Parsing: the per-thread readers (one per nesting level of decodes), the
// parse of a document with its retries for numbers and depth the reader
// refuses at first, and what the decoders ask of a document's reader besides
// the tape (number literals as written, coding paths).

#include <velk/core/detail/json_internal.hpp>

#include <algorithm>
#include <new>

namespace velk::detail {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::size_t codingPathComputations() {
  const ThreadState* thread = threadStateIfAny();
  return thread ? thread->pathComputations : 0;
}
std::size_t numberLiteralBytesWalked() {
  const ThreadState* thread = threadStateIfAny();
  return thread ? thread->bytesWalked : 0;
}
std::size_t parsedTextBytes() {
  const ThreadState* thread = threadStateIfAny();
  return thread ? thread->bytesParsed : 0;
}

Reader* readerOf(const dom::document* doc) {
  ThreadState* thread = threadStateIfAny();
  if (!thread) return nullptr;
  auto& stack = thread->readers;
  for (std::size_t i = stack.depth; i-- > 0;) {
    if (&stack.readers[i]->parser->doc == doc) return stack.readers[i].get();
  }
  return nullptr;
}

std::size_t Reader::skipToToken(std::size_t pos) const {
  while (pos < source.size() && (isSpace(source[pos]) || source[pos] == ':' || source[pos] == ',')) ++pos;
  return pos;
}

std::size_t Reader::tokenEnd(std::size_t pos) const {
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

// Walks the text token by token from the furthest literal reached so far
// (or the start) to the one at the tape index. The number literals passed on
// the way are marked, so a literal that lies before the cursor (a record
// reads its keys in its own order, not the text's) is found by a binary
// search among them: the whole text is walked at most once per document.
std::optional<Reader::Literal> Reader::numberLiteral(std::size_t tapeIndex) {
  if (cursorTape == 0) {
    cursorTape = 1;
    cursorPos = skipToToken(0);
    // A byte order mark the reader skipped.
    if (source.substr(cursorPos, 3) == "\xEF\xBB\xBF") cursorPos = skipToToken(cursorPos + 3);
    thread.bytesWalked += cursorPos;
  }
  std::size_t at = cursorPos;
  if (tapeIndex < cursorTape) {
    auto mark = std::lower_bound(numberMarks.begin(), numberMarks.end(), tapeIndex,
                                 [](const NumberMark& m, std::size_t index) { return m.tape < index; });
    if (mark == numberMarks.end() || mark->tape != tapeIndex) return std::nullopt;
    at = mark->pos;
  } else {
    const std::size_t walkFrom = cursorPos;
    while (cursorTape < tapeIndex && cursorPos < source.size()) {
      const char c = source[cursorPos];
      const bool number = c == '-' || isDigit(c);
      if (number) numberMarks.push_back(NumberMark{cursorTape, cursorPos});
      cursorTape += number ? 2 : 1;
      cursorPos = skipToToken(tokenEnd(cursorPos));
    }
    thread.bytesWalked += cursorPos - walkFrom;
    if (cursorTape != tapeIndex || cursorPos >= source.size()) return std::nullopt;
    at = cursorPos;
  }
  Literal literal{source.substr(at, tokenEnd(at) - at)};
  auto it = std::lower_bound(rewrites.begin(), rewrites.end(), at,
                             [](const NumberRewrite& r, std::size_t offset) { return r.offset < offset; });
  if (it != rewrites.end() && it->offset == at) literal = Literal{it->original, it->unreadable};
  return literal;
}

// The coding path from the root to the value at a tape index. Containers
// are searched from the child that the previous search found in them, so
// paths asked for in document order cost one pass over the document.
std::vector<CodingKey> Reader::pathTo(const dom::document& doc, std::size_t target) {
  ++thread.pathComputations;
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

namespace {

// The reader takes kJsonNestingLimit levels of arrays and objects, whatever
// the innermost value. It counts a scalar as a level of its own, so a
// document it refuses at that depth is read again one level deeper and
// checked by hand.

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
  ThreadState& thread = threadState();
  thread_ = &thread;
  auto& stack = thread.readers;
  if (stack.readers.size() <= stack.depth) stack.readers.push_back(std::make_unique<Reader>(thread));
  Reader& reader = *stack.readers[stack.depth];
  ++stack.depth;
  try {
    reader.begin(json);
    dom::parser& parser = *reader.parser;
    auto parse = [&](std::string_view text, bool copyText) { return reader.parse(text, copyText); };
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
        if (reader.allocate(parser.capacity(), kJsonNestingLimit + 1)) {
          reader.release();
          failReservation(json.size());
        }
        // A rewritten text has no padding of its own.
        result = parse(reader.source, copy || !reader.rewrites.empty());
      } else {
        break;
      }
    }
    if (deep) {
      const bool tooDeep = !result.error() && nestsDeeperThan(parser.doc, kJsonNestingLimit);
      // Back to the usual depth; the document stays as it is.
      if (reader.allocate(parser.capacity(), kJsonNestingLimit)) {
        reader.release();
        failReservation(json.size());
      }
      if (tooDeep) failParse(simdjson::DEPTH_ERROR);
    }
    if (result.error()) failParse(result.error());
    thread.bytesParsed += reader.source.size();
    root_ = toHandle(result.value_unsafe());
  } catch (...) {
    --stack.depth;
    reader.end();
    trimKeptMemory(thread, parserMemoryLimitBytes.load(std::memory_order_relaxed));
    throw;
  }
}

ParsedDocument::~ParsedDocument() {
  // The state lasts as long as the thread, and a document does not leave it.
  ThreadState& thread = *thread_;
  auto& stack = thread.readers;
  --stack.depth;
  stack.readers[stack.depth]->end();
  trimKeptMemory(thread, parserMemoryLimitBytes.load(std::memory_order_relaxed));
}

}  // namespace velk::detail
