// Replays the fuzz targets' seeds and every input a fuzzer found through the
// same checks the fuzzers run, in the ordinary sanitizer build and on the
// same small stack: each input either fails with DecodingError or
// round-trips stably.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fuzz/driver.hpp>
#include <fuzz/targets.hpp>

namespace velk::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
  std::string name;
  bool (*check)(std::string_view);
};

// Every fuzz target's source is built into this program; each registers
// its check here under its file's name.
std::vector<Target>& targets() {
  static std::vector<Target> all;
  return all;
}

}  // namespace

bool registerReplayTarget(std::string_view file, bool (*check)(std::string_view)) {
  targets().push_back(Target{fs::path(file).stem().string(), check});
  return true;
}

namespace {

const fs::path kFixtures{VELK_FIXTURES_DIR};
const fs::path kSeeds = kFixtures.parent_path().parent_path() / "fuzz" / "corpus";
const fs::path kFound = kFixtures / "fuzz_regressions";

std::vector<fs::path> filesIn(const fs::path& dir) {
  std::vector<fs::path> out;
  if (!fs::is_directory(dir)) return out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) out.push_back(entry.path());
  }
  return out;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FuzzReplay, EveryTargetIsReplayed) {
  std::vector<std::string> names;
  for (const auto& target : targets()) names.push_back(target.name);
  for (const auto& entry : fs::directory_iterator(kSeeds)) {
    if (entry.is_directory()) {
      EXPECT_NE(std::find(names.begin(), names.end(), entry.path().filename().string()), names.end())
          << "seeds without a target: " << entry.path();
    }
  }
  EXPECT_GE(names.size(), 5u);
}

TEST(FuzzReplay, SeedsAndFoundInputsDecodeOrFailCleanly) {
  for (const auto& target : targets()) {
    SCOPED_TRACE(target.name);
    const auto seeds = filesIn(kSeeds / target.name);
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
    for (const auto& p : seeds) {
      SCOPED_TRACE(p.string());
      bool decoded = false;
      EXPECT_NO_THROW(testing::runOnStack(testing::kSmallStack, [&] { decoded = target.check(readFile(p)); }));
      EXPECT_TRUE(decoded) << "a seed that decodes as nothing";
    }
    for (const auto& p : filesIn(kFound / target.name)) {
      SCOPED_TRACE(p.string());
      EXPECT_NO_THROW(testing::runOnStack(testing::kSmallStack, [&] { target.check(readFile(p)); }));
    }
  }
}

// Codecs that break the property on purpose, to show the check catches it.
struct Drifting {  // writes one more than it read
  std::int64_t n = 0;
  bool operator==(const Drifting&) const = default;
};
void velkDecode(const Decoder& d, Drifting& out) { out.n = d.decodeInt(); }
void velkEncode(Encoder& e, const Drifting& v) { e.integer(v.n + 1); }

struct Unreadable {  // writes what it cannot read
  std::int64_t n = 0;
};
void velkDecode(const Decoder& d, Unreadable& out) { out.n = d.decodeInt(); }
void velkEncode(Encoder& e, const Unreadable&) { e.string("x"); }

TEST(FuzzReplay, RoundTripCheckCatchesUnstableCodecs) {
  EXPECT_TRUE(roundTrip<AnyCodableValue>(R"({"a":[1.0,2.5]})"));
  EXPECT_FALSE(roundTrip<AnyCodableValue>("{"));
  EXPECT_THROW(roundTrip<Drifting>("1"), RoundTripMismatch);
  EXPECT_THROW(roundTrip<Unreadable>("1"), RoundTripMismatch);
  EXPECT_FALSE(roundTrip<Drifting>("\"1\""));
}

}  // namespace
}  // namespace velk::fuzz
