// The parser memory limit holds over a thread's readers and its writer
// buffer together: when a decode or an encode ends past it, the largest of
// them goes first, whichever kind it is.

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <string>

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
  // One long string: the buffer takes the text whole (the quote before it
  // and the string's bytes), then doubles for the closing quote.
  for (const std::size_t n : {std::size_t(100000), std::size_t(1) << 20}) {
    velk::releaseParserMemory();
    (void)velk::encode(std::string(n, 's'));
    EXPECT_EQ(velk::keptParserMemory(), 2 * (n + 1)) << n;
  }
  // A text just past the encoder's own few kilobytes: 16 KiB at least.
  velk::releaseParserMemory();
  (void)velk::encode(std::string(5000, 's'));
  EXPECT_EQ(velk::keptParserMemory(), 16384u);
}

}  // namespace
