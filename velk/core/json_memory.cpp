// Parser memory: what the readers and the writer buffer of a thread keep
// between decodes and encodes, and the bound that trims it.

#include <velk/core/detail/json_internal.hpp>

namespace velk {
namespace detail {

std::atomic<std::size_t> parserMemoryLimitBytes{kDefaultParserMemoryLimit};

thread_local WriterBuffer tlsWriter;

std::size_t Reader::keptBytes() const {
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

void Reader::release() {
  parser = std::make_unique<dom::parser>();
  copyCapacity = 0;
}

std::size_t keptBytes(const ReaderStack& stack) {
  std::size_t total = tlsWriter.keptBytes();
  for (const auto& r : stack.readers) total += r->keptBytes();
  return total;
}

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

}  // namespace detail

std::size_t parserMemoryLimit() { return detail::parserMemoryLimitBytes.load(std::memory_order_relaxed); }
void setParserMemoryLimit(std::size_t bytes) { detail::parserMemoryLimitBytes.store(bytes, std::memory_order_relaxed); }
std::size_t keptParserMemory() { return detail::keptBytes(detail::tlsReaders); }
void releaseParserMemory() { detail::trimKeptMemory(detail::tlsReaders, 0); }

}  // namespace velk
