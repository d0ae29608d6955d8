// The reader at its edges: numbers no double holds, decoders kept past the
// step that produced them, and the parser memory a thread keeps.

#include <gtest/gtest.h>
#include <algorithm>

#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>

#include "support/json_testing.hpp"
#include "support/thread_cpu_time.hpp"

namespace reader_edges_test {
namespace {

using velk::Decoder;
using velk::DecodingError;
using Kind = velk::DecodingError::Kind;

// A parser memory limit that keeps everything, on every word size.
constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

struct Numbers {
  std::optional<double> ratio;
  double fallback = 0;
  std::optional<std::int64_t> count;
};
VELK_DECODABLE_RECORD(Numbers, lenient("ratio", &Numbers::ratio), lenient("fallback", &Numbers::fallback, -1.0),
                      optional("count", &Numbers::count))

struct Keyed {
  std::string key;
  double value = 0;
  bool operator==(const Keyed&) const = default;
};
VELK_DECODABLE_RECORD(Keyed, required("key", &Keyed::key), required("value", &Keyed::value))

// --- numbers no double holds --------------------------------------------------

TEST(UnreadableNumbers, FailOnlyWhereAFieldReadsThem) {
  // Ignored under unknown keys, absorbed by lenient fields, refused at their
  // full path by the fields that read numbers; a field of another type finds
  // a number there, as it would a small one.
  EXPECT_EQ(velk::decode<velk::ActionPerformed>(R"({"key":"k","feature_key":"f","unknown":1e400})"),
            (velk::ActionPerformed{"k", "f"}));
  EXPECT_EQ(velk::decode<velk::ActionPerformed>(R"({"key":"k","unknown":[-1e400,{"x":2e308}],"feature_key":"f"})"),
            (velk::ActionPerformed{"k", "f"}));
  const Numbers lenient = velk::decode<Numbers>(R"({"ratio":1e400,"fallback":-1e400,"count":3})");
  EXPECT_FALSE(lenient.ratio);
  EXPECT_EQ(lenient.fallback, -1.0);
  EXPECT_EQ(lenient.count, 3);

  const DecodingError notAString = velk::testing::decodeFailure<std::vector<velk::ActionPerformed>>(
      R"([{"key":"k","feature_key":"f"},{"key":1e400}])");
  EXPECT_EQ(notAString.kind(), Kind::typeMismatch);
  EXPECT_EQ(notAString.pathString(), "[1].key");
  EXPECT_EQ(notAString.debugDescription(), "Expected a string but found a number instead.");

  const std::pair<const char*, const char*> refused[] = {
      {R"([{"key":"a","value":1},{"key":"b","value":1e400}])", "[1].value"},
      {R"({"a":[{"key":"a","value":-17e99999}]})", "a[0].value"},
  };
  for (const auto& [json, path] : refused) {
    SCOPED_TRACE(json);
    const DecodingError e = std::string_view(path).starts_with("a")
                                ? velk::testing::decodeFailure<std::map<std::string, std::vector<Keyed>>>(json)
                                : velk::testing::decodeFailure<std::vector<Keyed>>(json);
    EXPECT_EQ(e.kind(), Kind::dataCorrupted);
    EXPECT_EQ(e.pathString(), path);
  }
  EXPECT_EQ(velk::testing::decodeFailure<std::vector<double>>("[1,2e308]").debugDescription(),
            "Parsed JSON number <2e308> does not fit in Double.");
  // The value the reader holds in its place reads as itself where written.
  EXPECT_EQ(velk::decode<std::vector<double>>("[5e-324,12345678901234567890123]"),
            (std::vector<double>{5e-324, 12345678901234567890123.0}));
  EXPECT_EQ(velk::testing::decodeFailure<std::vector<double>>("[5e-324,1e400]").pathString(), "[1]");
}

// --- decoders kept past the step that produced them ---------------------------

struct Probe {};
thread_local void (*probeBody)(const Decoder&) = nullptr;
void velkDecode(const Decoder& d, Probe&) { probeBody(d); }

std::optional<Decoder> grandchild(const Decoder& d) {
  // Each step's decoder is a temporary that ends here.
  return *d.member("a")->member("b");
}

TEST(DecoderChildren, OutliveTheDecodersThatProducedThem) {
  probeBody = [](const Decoder& d) {
    const Decoder deep = *d.member("a")->member("b")->member("c");
    const std::optional<Decoder> kept = grandchild(d);
    std::vector<Decoder> elements;
    d.member("list")->forEachElement([&](const Decoder& e) { elements.push_back(e); });
    auto child = d.member("a");
    EXPECT_TRUE(child->contains("b"));
    EXPECT_EQ(child->keys(), (std::vector<std::string_view>{"b"}));

    for (const auto& [decoder, path] :
         std::vector<std::pair<Decoder, std::string>>{{deep, "a.b.c"},
                                                      {*kept, "a.b"},
                                                      {elements.at(2), "list[2]"},
                                                      {*elements.at(1).member("x"), "list[1].x"}}) {
      SCOPED_TRACE(path);
      try {
        (void)decoder.decodeBool();
        ADD_FAILURE();
      } catch (const DecodingError& e) {
        EXPECT_EQ(e.pathString(), path);
      }
    }
    EXPECT_EQ(deep.decodeInt(), 7);
    EXPECT_EQ(kept->decode<std::int64_t>("c"), 7);
    using Map = std::map<std::string, std::int64_t>;
    EXPECT_EQ(kept->as<Map>(), (Map{{"c", 7}}));
  };
  velk::decode<Probe>(R"({"list":[0,{"x":"s"},"t"],"a":{"b":{"c":7}}})");
}

TEST(DecoderChildren, PathsOfManyLenientFailuresStayCheap) {
  // Every element's lenient field fails; the paths are found without
  // walking the document from its start for each one, so four times the
  // elements cost about four times the time (a walk from the start would
  // cost sixteen). The ratio, not a duration, keeps the check steady on a
  // loaded machine.
  auto secondsFor = [](int count) {
    std::string json = "[";
    for (int i = 0; i < count; ++i) json += i ? R"(,{"ratio":"x"})" : R"({"ratio":"x"})";
    json += "]";
    const auto start = velk::testing::threadCpuTime();
    EXPECT_EQ(velk::decode<std::vector<Numbers>>(json).size(), static_cast<std::size_t>(count));
    return (velk::testing::threadCpuTime() - start).count();
  };
  // The quickest of five runs of each size: other work on the machine only
  // ever adds time, and a suite run in parallel on a loaded machine can
  // slow three runs in a row.
  auto quickest = [&](int count) {
    double best = secondsFor(count);
    for (int run = 1; run < 5; ++run) best = std::min(best, secondsFor(count));
    return best;
  };
  (void)secondsFor(2000);  // warm the reader
  const double small = quickest(10000);
  const double large = quickest(40000);
  EXPECT_LT(large, 10 * small) << small << " s for 10 000, " << large << " s for 40 000";
}

// --- parser memory ------------------------------------------------------------

TEST(ParserMemory, AThreadKeepsAtMostTheLimitAndGivesItBack) {
  // About 5.5 MB of JSON: the reader reserves far more than the limit for it
  // (about 14 bytes per byte), while its parse writes about half the limit,
  // which the thread keeps.
  std::string big = "[";
  for (int i = 0; i < 120000; ++i)
    big += i ? R"(,{"key":"a fairly long key text","value":12.5})" : R"({"key":"k","value":1})";
  big += "]";
  ASSERT_GT(big.size(), std::size_t(5) << 20);
  const std::string small = R"([{"key":"k","value":1}])";

  struct Seen {
    std::size_t afterBig = 0, afterSmall = 0, afterRelease = 0;
  };
  std::vector<Seen> seen(4);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] {
      (void)velk::decode<std::vector<Keyed>>(big);
      seen[t].afterBig = velk::keptParserMemory();
      (void)velk::decode<std::vector<Keyed>>(small);
      seen[t].afterSmall = velk::keptParserMemory();
      velk::releaseParserMemory();
      seen[t].afterRelease = velk::keptParserMemory();
    });
  }
  for (auto& th : threads) th.join();
  for (const Seen& s : seen) {
    EXPECT_LE(s.afterBig, velk::parserMemoryLimit());
    EXPECT_GT(s.afterBig, 2 * big.size());
    // The small text is read with the same buffers.
    EXPECT_GE(s.afterSmall, s.afterBig);
    EXPECT_LE(s.afterSmall, velk::parserMemoryLimit());
    EXPECT_EQ(s.afterRelease, 0u);
  }
}

// The limit in force before, restored however a test ends, so that no later
// test reads under a limit this one set.
class SavedParserMemoryLimit {
 public:
  SavedParserMemoryLimit() : saved_(velk::parserMemoryLimit()) {}
  ~SavedParserMemoryLimit() { velk::setParserMemoryLimit(saved_); }
  SavedParserMemoryLimit(const SavedParserMemoryLimit&) = delete;
  SavedParserMemoryLimit& operator=(const SavedParserMemoryLimit&) = delete;

 private:
  std::size_t saved_;
};

TEST(ParserMemory, CountsWhatTheParsesWroteAcrossNestingLevels) {
  const SavedParserMemoryLimit saved;
  velk::setParserMemoryLimit(kNoLimit);
  const std::string text = velk::encode(std::string(1u << 20, 'x'));
  velk::releaseParserMemory();  // the writer buffer that encode kept
  // The parse writes the string into the string buffer, and little else: a
  // few tape and index entries. The reader reserves over 13 bytes per byte
  // of text, which is not counted.
  (void)velk::decode<std::string>(text);
  EXPECT_GT(velk::keptParserMemory(), text.size());
  EXPECT_LT(velk::keptParserMemory(), text.size() + text.size() / 8);
  // A text without the reader's padding is copied first; the copy counts.
  (void)velk::decode<std::string>(std::string_view(text));
  EXPECT_GT(velk::keptParserMemory(), 2 * text.size());
  EXPECT_LT(velk::keptParserMemory(), 2 * text.size() + text.size() / 8);

  // A document read while another is open gets a reader of its own.
  probeBody = [](const Decoder& d) { (void)velk::decode<std::string>(d.decodeString()); };
  const std::string outer = velk::encode(text);
  velk::releaseParserMemory();
  velk::decode<Probe>(outer);
  const std::size_t bothLevels = velk::keptParserMemory();
  EXPECT_GT(bothLevels, 2 * text.size());

  // Under a limit the readers not in use give back their memory, the
  // largest first, when a decode ends: here the nested reader, when the
  // nested decode ends; the outer one, then in use, keeps its own.
  velk::setParserMemoryLimit(text.size() + text.size() / 2);
  velk::decode<Probe>(outer);
  EXPECT_LE(velk::keptParserMemory(), velk::parserMemoryLimit());
  EXPECT_GT(velk::keptParserMemory(), text.size());
  velk::releaseParserMemory();
  EXPECT_EQ(velk::keptParserMemory(), 0u);
}

TEST(ParserMemory, FindsTheLastStringAmongManyContainers) {
  // The last string of the text sits in the middle of hundreds of
  // containers that hold none: the search for where the string buffer ends
  // walks past them all and must still find the string.
  const SavedParserMemoryLimit saved;
  velk::setParserMemoryLimit(kNoLimit);
  const std::string big(1u << 20, 's');
  std::string text = "[";
  for (int i = 0; i < 300; ++i) text += "[1],";
  text += "[\"" + big + "\"]";
  for (int i = 0; i < 300; ++i) text += ",[[2]]";
  text += "]";
  velk::releaseParserMemory();
  (void)velk::decode<velk::AnyCodableValue>(text);
  EXPECT_GT(velk::keptParserMemory(), big.size());
  EXPECT_LT(velk::keptParserMemory(), big.size() + big.size() / 8);
  velk::releaseParserMemory();
}

TEST(ParserMemory, ReadsAlikeOnceItsMemoryWasGivenBack) {
  // Texts of about 1 MB under a limit of a quarter of what their parses
  // write: each decode ends by giving back the buffers, and the next one
  // takes new ones. A text the reader refuses, and one of another shape,
  // come in between.
  const SavedParserMemoryLimit saved;
  auto rows = [](const std::string& key, int count) {
    std::vector<Keyed> out;
    for (int i = 0; i < count; ++i) out.push_back({key + std::to_string(i), i + 0.5});
    return out;
  };
  auto text = [](const std::vector<Keyed>& values) {
    std::string json = "[";
    for (const Keyed& k : values) json += R"({"key":")" + k.key + R"(","value":)" + std::to_string(k.value) + "},";
    json.back() = ']';
    return json;
  };
  const auto first = rows("first key ", 30000);
  const auto second = rows("second, longer key ", 25000);
  const std::string firstText = text(first);
  const std::string secondText = text(second);
  velk::setParserMemoryLimit(firstText.size());
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(velk::decode<std::vector<Keyed>>(firstText), first);
    EXPECT_LE(velk::keptParserMemory(), velk::parserMemoryLimit());
    EXPECT_THROW((void)velk::decode<std::vector<Keyed>>(secondText.substr(0, secondText.size() - 1)), DecodingError);
    EXPECT_EQ(velk::decode<std::vector<std::string>>(R"(["a","b"])"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(velk::decode<std::vector<Keyed>>(secondText), second);
    EXPECT_LE(velk::keptParserMemory(), velk::parserMemoryLimit());
  }
  velk::releaseParserMemory();
}

// A value written through an encoder of its own, as a codec that embeds
// another JSON text does.
struct Embedded {
  std::string text;
};
void velkEncode(velk::Encoder& e, const Embedded& value) { e.raw(velk::encode(value.text)); }

TEST(ParserMemory, TheWriterBufferCountsTowardTheLimit) {
  const SavedParserMemoryLimit saved;
  velk::releaseParserMemory();
  velk::setParserMemoryLimit(kNoLimit);
  const std::string text(std::size_t(1) << 20, 'w');
  const std::string json = velk::encode(text);
  EXPECT_EQ(json, "\"" + text + "\"");
  // A long text leaves its writer buffer with the thread, to be used again.
  const std::size_t kept = velk::keptParserMemory();
  EXPECT_GE(kept, json.size());
  EXPECT_EQ(velk::encode(text), json);
  EXPECT_EQ(velk::keptParserMemory(), kept);

  // Encoders inside an encode share the thread's buffer one at a time; the
  // others gather their text in their own.
  const std::string part(10000, 'p');
  const std::string quoted = "\"" + part + "\"";
  EXPECT_EQ(velk::encode(std::vector<Embedded>{{part}, {part}, {part}}),
            "[" + quoted + "," + quoted + "," + quoted + "]");

  // Under the limit the buffer is given back when the encode ends, and the
  // release call gives it back too.
  velk::setParserMemoryLimit(text.size() / 2);
  EXPECT_EQ(velk::encode(text), json);
  EXPECT_LE(velk::keptParserMemory(), text.size() / 2);
  velk::setParserMemoryLimit(kNoLimit);
  (void)velk::encode(text);
  velk::releaseParserMemory();
  EXPECT_EQ(velk::keptParserMemory(), 0u);
}

// A JSON list of `count` Keyed rows, and the rows.
std::vector<Keyed> keyedRows(int count) {
  std::vector<Keyed> out;
  for (int i = 0; i < count; ++i) out.push_back({"row key " + std::to_string(i), i + 0.25});
  return out;
}
std::string keyedText(const std::vector<Keyed>& rows) {
  std::string json = "[";
  for (const Keyed& k : rows) json += R"({"key":")" + k.key + R"(","value":)" + velk::encode(k.value) + "},";
  json.back() = ']';
  return json;
}

// A reader keeps the parser's stacks, an entry of 9 bytes (two 32-bit
// indexes and a flag) for each level of nesting it takes, whatever the
// document: for a small document they are most of what it keeps, and a limit
// below them leaves it nothing.
TEST(ParserMemory, TheParsersStacksCountTowardTheLimit) {
  const SavedParserMemoryLimit saved;
  const std::vector<Keyed> rows = keyedRows(2);
  const std::string small = keyedText(rows);
  const std::size_t stacks = velk::kJsonNestingLimit * (2 * sizeof(std::uint32_t) + 1);
  velk::releaseParserMemory();
  velk::setParserMemoryLimit(kNoLimit);
  EXPECT_EQ(velk::decode<std::vector<Keyed>>(small), rows);
  const std::size_t kept = velk::keptParserMemory();
  ASSERT_GT(kept, stacks);
  ASSERT_LT(kept - stacks, stacks / 2) << "the parse itself writes far less than the stacks";

  velk::setParserMemoryLimit(stacks / 2);
  EXPECT_EQ(velk::decode<std::vector<Keyed>>(small), rows);
  EXPECT_EQ(velk::keptParserMemory(), 0u);
  // And the next decode reads alike, on fresh buffers.
  EXPECT_EQ(velk::decode<std::vector<Keyed>>(small), rows);
  EXPECT_EQ(velk::keptParserMemory(), 0u);
}

TEST(ParserMemory, TheCountFollowsWhatTheReaderHoldsWritten) {
  const SavedParserMemoryLimit saved;
  const std::string large = keyedText(keyedRows(40000));  // about 1.3 MB
  const std::string small = keyedText(keyedRows(2));
  // The same text with the reader's padding after it, so that it is read in
  // place; a view of it has none, so that the reader copies it.
  std::string padded = large;
  padded.reserve(large.size() + 64);
  velk::releaseParserMemory();

  // Without a limit a small parse leaves the pages of the large one written
  // beyond its own: the count does not drop to what the small one wrote.
  velk::setParserMemoryLimit(kNoLimit);
  (void)velk::decode<std::vector<Keyed>>(padded);
  const std::size_t parsed = velk::keptParserMemory();
  EXPECT_GT(parsed, large.size());
  (void)velk::decode<std::vector<Keyed>>(small);
  EXPECT_GE(velk::keptParserMemory(), parsed);
  velk::releaseParserMemory();
  (void)velk::decode<std::vector<Keyed>>(std::string_view(large));
  const std::size_t copied = velk::keptParserMemory();
  EXPECT_GT(copied, parsed + large.size());

  // One reader past the limit, which a small parse leaves there: it gives
  // back its copy of the text where that is enough, and otherwise all it
  // keeps. The count depends on nothing but the limit and the parses, not
  // on where the buffers lie.
  const struct {
    const char* name;
    std::size_t limit;
    std::size_t kept;
  } cases[] = {
      {"a little under the parse and its copy: the copy goes", copied - 1, parsed},
      {"just the parse: the copy goes", parsed, parsed},
      {"a little under the parse: everything goes", parsed - 1, 0},
      {"a third of the parse: everything goes", parsed / 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    velk::setParserMemoryLimit(kNoLimit);
    velk::releaseParserMemory();
    (void)velk::decode<std::vector<Keyed>>(std::string_view(large));
    ASSERT_EQ(velk::keptParserMemory(), copied);
    velk::setParserMemoryLimit(c.limit);
    (void)velk::decode<std::vector<Keyed>>(small);
    EXPECT_EQ(velk::keptParserMemory(), c.kept);
    // And it reads alike afterwards.
    EXPECT_EQ(velk::decode<std::vector<Keyed>>(std::string_view(large)), keyedRows(40000));
    EXPECT_LE(velk::keptParserMemory(), c.limit);
  }
  velk::releaseParserMemory();
}

// A record whose codec decodes a JSON text member of its own between two
// members of the outer document, as a mapper reads a JSON text column.
struct Column {
  std::vector<Keyed> before;
  std::vector<Keyed> inner;
  std::vector<Keyed> after;
};
void velkDecode(const Decoder& d, Column& out) {
  out.before = d.decode<std::vector<Keyed>>("before");
  out.inner = velk::decode<std::vector<Keyed>>(d.decode<std::string>("inner"));
  out.after = d.decode<std::vector<Keyed>>("after");
}

TEST(ParserMemory, TrimmingLeavesTheDocumentsStillBeingRead) {
  // Under a limit far below what either parse writes, the inner decode's
  // end trims the readers not in use; the outer document, read on after
  // it, keeps its pages.
  const SavedParserMemoryLimit saved;
  const std::vector<Keyed> rows = keyedRows(20000);
  const std::string list = keyedText(rows);
  const std::string outer = R"({"before":)" + list + R"(,"inner":)" + velk::encode(list) + R"(,"after":)" + list + "}";
  velk::setParserMemoryLimit(4096);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const Column column = velk::decode<Column>(outer);
    EXPECT_EQ(column.before, rows);
    EXPECT_EQ(column.inner, rows);
    EXPECT_EQ(column.after, rows);
    EXPECT_LE(velk::keptParserMemory(), velk::parserMemoryLimit());
  }
  velk::releaseParserMemory();
}

}  // namespace
}  // namespace reader_edges_test
