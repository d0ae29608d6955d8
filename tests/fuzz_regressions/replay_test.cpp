// Replays the fuzz targets' seeds and every input a fuzzer found through the
// same checks the fuzzers run, in the ordinary sanitizer build: each input
// either fails with DecodingError or round-trips stably.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fuzz/targets.hpp>

namespace velk::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  bool (*check)(std::string_view);
};

const Target kTargets[] = {
    {"fuzz_envelope", checkEnvelope},
    {"fuzz_json_value", checkJsonValue},
    {"fuzz_model_selection", checkModelSelection},
    {"fuzz_metadata_tables", checkMetadataTables},
    {"fuzz_thread_files", checkThreadFiles},
    {"fuzz_prompt_bar", checkPromptBar},
    {"fuzz_catalog", checkCatalog},
};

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

TEST(FuzzReplay, SeedsAndFoundInputsDecodeOrFailCleanly) {
  for (const auto& target : kTargets) {
    SCOPED_TRACE(target.name);
    const auto seeds = filesIn(kSeeds / target.name);
    EXPECT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
    for (const auto& p : seeds) {
      SCOPED_TRACE(p.string());
      bool decoded = false;
      EXPECT_NO_THROW(decoded = target.check(readFile(p)));
      EXPECT_TRUE(decoded) << "a seed that decodes as nothing";
    }
    for (const auto& p : filesIn(kFound / target.name)) {
      SCOPED_TRACE(p.string());
      EXPECT_NO_THROW(target.check(readFile(p)));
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
