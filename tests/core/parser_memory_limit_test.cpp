// The parser memory limit holds over a thread's readers and its writer
// buffer together: when a decode, or an encode through the writer buffer,
// ends past it, the largest of them goes first, whichever kind it is.

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <velk/core.hpp>

namespace {

class LimitRestored {
 public:
  LimitRestored() : saved_(velk::parserMemoryLimit()) {}
  ~LimitRestored() {
    velk::setParserMemoryLimit(saved_);
    velk::releaseParserMemory();
  }
  LimitRestored(const LimitRestored&) = delete;
  LimitRestored& operator=(const LimitRestored&) = delete;

 private:
  std::size_t saved_;
};

// What the thread keeps after reading `json` and writing `text`, each part
// measured alone, starting from nothing kept.
struct Kept {
  std::size_t readers = 0;
  std::size_t writer = 0;
};
Kept keepBoth(const std::string& json, const std::string& text) {
  velk::setParserMemoryLimit(std::numeric_limits<std::size_t>::max());
  velk::releaseParserMemory();
  (void)velk::decode<std::string>(json);
  Kept kept;
  kept.readers = velk::keptParserMemory();
  (void)velk::encode(text);
  kept.writer = velk::keptParserMemory() - kept.readers;
  return kept;
}

TEST(ParserMemoryLimit, AnEncodeGivesBackTheReadersWhenTheyAreTheLargest) {
  const LimitRestored restored;
  const std::string json = velk::encode(std::string(std::size_t(1) << 20, 'r'));
  const std::string text(100000, 'w');
  const Kept kept = keepBoth(json, text);
  ASSERT_GT(kept.readers, kept.writer);
  ASSERT_GT(kept.writer, text.size());

  // One byte too many: the encode ends by giving back the readers' buffers,
  // and its own buffer stays.
  velk::setParserMemoryLimit(kept.readers + kept.writer - 1);
  EXPECT_EQ(velk::encode(text), "\"" + text + "\"");
  EXPECT_EQ(velk::keptParserMemory(), kept.writer);
  // The next decode reads on fresh buffers.
  EXPECT_EQ(velk::decode<std::string>(json).size(), std::size_t(1) << 20);
}

TEST(ParserMemoryLimit, ADecodeGivesBackTheWriterBufferWhenItIsTheLargest) {
  const LimitRestored restored;
  const std::string json = velk::encode(std::string(100000, 'r'));
  const std::string text(std::size_t(1) << 20, 'w');
  const Kept kept = keepBoth(json, text);
  ASSERT_GT(kept.writer, kept.readers);

  velk::setParserMemoryLimit(kept.readers + kept.writer - 1);
  EXPECT_EQ(velk::decode<std::string>(json).size(), 100000u);
  EXPECT_EQ(velk::keptParserMemory(), kept.readers);
}

TEST(ParserMemoryLimit, TheWriterBufferGrowsToTwiceItsSizeOrToWhatTheWriteNeeds) {
  const LimitRestored restored;
  velk::setParserMemoryLimit(std::numeric_limits<std::size_t>::max());
  // One string of n characters written alone. Its text stays in the
  // encoder's own 4 KiB up to n = 4093; past that the buffer is 16 KiB at
  // least; from n = 16383 on it takes the text whole (the quote before it
  // and the string's bytes), then doubles for the closing quote: 2n + 2.
  const struct {
    std::size_t n;
    std::size_t kept;
  } cases[] = {
      {4093, 0},
      {4094, 16384},
      {5000, 16384},
      {16381, 16384},
      {16382, 32768},
      {16383, 2 * 16384},
      {100000, 2 * 100001},
      {std::size_t(1) << 20, 2 * ((std::size_t(1) << 20) + 1)},
  };
  for (const auto& c : cases) {
    velk::releaseParserMemory();
    (void)velk::encode(std::string(c.n, 's'));
    EXPECT_EQ(velk::keptParserMemory(), c.kept) << c.n;
  }
}

// An encode whose text stays in the encoder's own buffer touches nothing the
// thread keeps: past a limit lowered since, the thread keeps what it kept
// until a decode or an encode through the writer buffer returns.
TEST(ParserMemoryLimit, AShortEncodeLeavesWhatTheThreadKeeps) {
  const LimitRestored restored;
  const std::string json = velk::encode(std::vector<std::int64_t>(400000, 7));
  const auto keepReaders = [&] {
    velk::setParserMemoryLimit(std::numeric_limits<std::size_t>::max());
    velk::releaseParserMemory();
    (void)velk::decode<std::vector<std::int64_t>>(json);
    velk::setParserMemoryLimit(std::size_t(1) << 20);
    return velk::keptParserMemory();
  };
  const std::size_t kept = keepReaders();
  ASSERT_GT(kept, std::size_t(4) << 20);
  // An 11-byte text, and one of 3 804 bytes, the longest that always stays
  // in the encoder's own buffer.
  for (const std::size_t n : {std::size_t(9), std::size_t(3802)}) {
    EXPECT_EQ(velk::encode(std::string(n, 's')).size(), n + 2);
    EXPECT_EQ(velk::keptParserMemory(), kept) << n;
  }
  // A text of 4 096 bytes goes through the writer buffer: the readers go,
  // the writer buffer of 16 KiB stays.
  EXPECT_EQ(velk::encode(std::string(4094, 's')).size(), 4096u);
  EXPECT_EQ(velk::keptParserMemory(), 16384u);
  // A decode brings it within the limit too.
  ASSERT_EQ(keepReaders(), kept);
  (void)velk::encode(std::string(9, 's'));
  EXPECT_EQ(velk::decode<std::int64_t>("1"), 1);
  EXPECT_LE(velk::keptParserMemory(), std::size_t(1) << 20);
}

}  // namespace
