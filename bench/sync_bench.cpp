// Decoding and encoding throughput of two sync answers (model selection and
// metadata tables) at 10, 1 000 and 100 000 rows, against simdjson's DOM parse
// of the same text (the floor) and peer codecs of the same records
// (nlohmann::json, a hand-written On-Demand decoder, Boost.JSON, a hand
// appender). After the runs it prints the time ratios peer/velk.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <velk/core/json.hpp>

#include "payloads.hpp"
#include "peer_codec.hpp"

namespace {

using velk::MetadataTables;
using velk::ModelSelectionResponse;

constexpr std::size_t kSizes[] = {10, 1000, 100000};

template <class T>
struct Payload {
  T value;
  std::string text;
};

template <class T>
const Payload<T>& payload(std::size_t rows) {
  static std::map<std::size_t, std::unique_ptr<Payload<T>>> cache;
  auto& slot = cache[rows];
  if (!slot) {
    T value;
    if constexpr (std::is_same_v<T, ModelSelectionResponse>) {
      value = velk::bench::makeModelSelectionResponse(rows);
    } else {
      value = velk::bench::makeMetadataTables(rows);
    }
    std::string text = velk::encode(value);
    slot = std::make_unique<Payload<T>>(Payload<T>{std::move(value), std::move(text)});
  }
  return *slot;
}

// The peer decoders of each answer type.
template <class T>
struct PeerCodecs;

template <>
struct PeerCodecs<ModelSelectionResponse> {
  static ModelSelectionResponse nlohmannDecode(std::string_view t) {
    return velk::bench::peer::decodeModelSelectionResponse(t);
  }
  static ModelSelectionResponse ondemandDecode(std::string_view t) {
    return velk::bench::ondemand::decodeModelSelectionResponse(t);
  }
  static ModelSelectionResponse boostDecode(std::string_view t) {
    return velk::bench::boostjson::decodeModelSelectionResponse(t);
  }
};
template <>
struct PeerCodecs<MetadataTables> {
  static MetadataTables nlohmannDecode(std::string_view t) { return velk::bench::peer::decodeMetadataTables(t); }
  static MetadataTables ondemandDecode(std::string_view t) { return velk::bench::ondemand::decodeMetadataTables(t); }
  static MetadataTables boostDecode(std::string_view t) { return velk::bench::boostjson::decodeMetadataTables(t); }
};

struct Decoding {
  const char* name;
  int peer;  // 0 velk, 1 nlohmann, 2 On-Demand, 3 Boost.JSON
};

template <class T>
T decodeWith(int peer, std::string_view text) {
  switch (peer) {
    case 1: return PeerCodecs<T>::nlohmannDecode(text);
    case 2: return PeerCodecs<T>::ondemandDecode(text);
    case 3: return PeerCodecs<T>::boostDecode(text);
    default: return velk::decode<T>(text);
  }
}

template <class T>
std::string encodeWith(int peer, const T& value) {
  switch (peer) {
    case 1: return velk::bench::peer::encode(value);
    case 3: return velk::bench::boostjson::encode(value);
    case 4: return velk::bench::appender::encode(value);
    default: return velk::encode(value);
  }
}

constexpr Decoding kDecoders[] = {{"velk", 0}, {"nlohmann", 1}, {"ondemand", 2}, {"boost", 3}};
constexpr Decoding kEncoders[] = {{"velk", 0}, {"nlohmann", 1}, {"boost", 3}, {"appender", 4}};

template <class T>
void registerFamily(const char* name) {
  for (std::size_t rows : kSizes) {
    const std::string suffix = std::string("/").append(std::to_string(rows));
    auto bytes = [rows](benchmark::State& state) {
      state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                              static_cast<std::int64_t>(payload<T>(rows).text.size()));
    };
    benchmark::RegisterBenchmark((std::string(name) + "/decode/floor" + suffix).c_str(),
                                 [rows, bytes](benchmark::State& state) {
                                   const auto& p = payload<T>(rows);
                                   simdjson::dom::parser parser;
                                   for (auto _ : state) {
                                     auto doc = parser.parse(p.text);
                                     if (doc.error()) state.SkipWithError("parse failed");
                                     benchmark::DoNotOptimize(doc);
                                   }
                                   bytes(state);
                                 });
    // Copying the decoded value: the cost of building the result's strings and
    // lists, which any decoder into these records pays on top of the parse.
    benchmark::RegisterBenchmark((std::string(name) + "/decode/copy" + suffix).c_str(),
                                 [rows, bytes](benchmark::State& state) {
                                   const auto& p = payload<T>(rows);
                                   for (auto _ : state) {
                                     T value = p.value;
                                     benchmark::DoNotOptimize(value);
                                   }
                                   bytes(state);
                                 });
    for (const Decoding& d : kDecoders) {
      benchmark::RegisterBenchmark((std::string(name) + "/decode/" + d.name + suffix).c_str(),
                                   [rows, bytes, peer = d.peer](benchmark::State& state) {
                                     const auto& p = payload<T>(rows);
                                     for (auto _ : state) {
                                       T value = decodeWith<T>(peer, p.text);
                                       benchmark::DoNotOptimize(value);
                                     }
                                     bytes(state);
                                   });
    }
    for (const Decoding& e : kEncoders) {
      benchmark::RegisterBenchmark((std::string(name) + "/encode/" + e.name + suffix).c_str(),
                                   [rows, bytes, peer = e.peer](benchmark::State& state) {
                                     const auto& p = payload<T>(rows);
                                     for (auto _ : state) {
                                       std::string text = encodeWith<T>(peer, p.value);
                                       benchmark::DoNotOptimize(text);
                                     }
                                     bytes(state);
                                   });
    }
  }
}

// Every codec must agree with the generated value before it is timed, and
// refuse what velk refuses. Texts that velk refuses and a peer reads are
// printed, so what a peer skips is on record beside its figures.
template <class T>
void checkAgreement(const char* name) {
  const auto& p = payload<T>(1000);
  for (const Decoding& d : kDecoders) {
    if (!(decodeWith<T>(d.peer, p.text) == p.value)) {
      std::fprintf(stderr, "%s: %s decodes the generated text to another value\n", name, d.name);
      std::exit(1);
    }
  }
  for (const Decoding& e : kEncoders) {
    if (!(velk::decode<T>(encodeWith<T>(e.peer, p.value)) == p.value)) {
      std::fprintf(stderr, "%s: %s writes a text that decodes to another value\n", name, e.name);
      std::exit(1);
    }
  }
  const std::string& small = payload<T>(10).text;
  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string t = small;
    const auto at = t.find(from);
    if (at != std::string::npos) t.replace(at, from.size(), to);
    return t;
  };
  const std::pair<const char*, std::string> refused[] = {
      {"a UUID that is no UUID", replaced(R"("id":")", R"("id":"x)")},
      {"a number for a string", replaced(R"("created_at":")", R"("created_at":1,"x":")")},
      {"null in a required key", replaced(R"("updated_at":")", R"("updated_at":null,"x":")")},
      {"a missing required key", replaced(R"("updated_at":)", R"("updated_at_":)")},
      {"an invalid value under an unknown key", replaced(R"("id":)", R"("unknown":[1,,2],"id":)")},
      {"a number no double holds under an unknown key", replaced(R"("id":)", R"("unknown":[1e999],"id":)")},
  };
  for (const auto& [what, text] : refused) {
    bool velkRefuses = false;
    try {
      (void)velk::decode<T>(text);
    } catch (const velk::DecodingError&) {
      velkRefuses = true;
    }
    for (const Decoding& d : kDecoders) {
      if (d.peer == 0) continue;
      bool refuses = false;
      try {
        (void)decodeWith<T>(d.peer, text);
      } catch (const std::exception&) {
        refuses = true;
      }
      if (refuses != velkRefuses) {
        std::printf("%s: %s %s %s, velk %s it\n", name, d.name, refuses ? "refuses" : "reads", what,
                    velkRefuses ? "refuses" : "reads");
      }
    }
  }
}

// Keeps the time per iteration of every run next to printing it.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // CPU time: on a shared machine it leaves out the time the run waited
      // for a processor.
      seconds_[run.run_name.function_name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }
  }

  void printRatios(const std::vector<const char*>& answers) const {
    std::printf("\nCPU time ratios peer/velk (higher is better for velk; -1 where a run was filtered out):\n");
    std::printf("%-16s %8s %10s %10s %10s %10s | %10s %10s %10s\n", "answer", "rows", "floor", "nlohmann", "ondemand",
                "boost", "nlohmann", "boost", "appender");
    std::printf("%-16s %8s %10s %10s %10s %10s | %10s %10s %10s\n", "", "", "decode", "decode", "decode", "decode",
                "encode", "encode", "encode");
    for (const char* name : answers) {
      for (std::size_t rows : kSizes) {
        const std::string n = std::string("/").append(std::to_string(rows));
        auto ratio = [&](const std::string& peer, const std::string& velk) {
          auto ia = seconds_.find(std::string(name).append(peer).append(n));
          auto ib = seconds_.find(std::string(name).append(velk).append(n));
          return (ia == seconds_.end() || ib == seconds_.end()) ? -1.0 : ia->second / ib->second;
        };
        std::printf("%-16s %8zu %10.2f %10.2f %10.2f %10.2f | %10.2f %10.2f %10.2f\n", name, rows,
                    ratio("/decode/floor", "/decode/velk"), ratio("/decode/nlohmann", "/decode/velk"),
                    ratio("/decode/ondemand", "/decode/velk"), ratio("/decode/boost", "/decode/velk"),
                    ratio("/encode/nlohmann", "/encode/velk"), ratio("/encode/boost", "/encode/velk"),
                    ratio("/encode/appender", "/encode/velk"));
      }
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

// --velk_parser_memory_mib=N sets the parser memory each thread keeps
// between decodes (velk::setParserMemoryLimit); by default the benchmark
// keeps 1 GiB, as a host that reads answers of 100 000 rows repeatedly
// would, so that their reader is reused.
std::size_t takeParserMemoryFlag(int& argc, char** argv) {
  std::size_t mib = 1024;
  const std::string_view flag = "--velk_parser_memory_mib=";
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with(flag)) {
      mib = static_cast<std::size_t>(std::strtoull(argv[i] + flag.size(), nullptr, 10));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return mib;
}

int main(int argc, char** argv) {
  const std::size_t mib = takeParserMemoryFlag(argc, argv);
  velk::setParserMemoryLimit(mib << 20);
  std::printf("velk keeps up to %zu MiB of parser memory per thread (default %zu MiB)\n", mib,
              velk::kDefaultParserMemoryLimit >> 20);
  checkAgreement<ModelSelectionResponse>("ModelSelection");
  checkAgreement<MetadataTables>("MetadataTables");
  registerFamily<ModelSelectionResponse>("ModelSelection");
  registerFamily<MetadataTables>("MetadataTables");
  // The V4 agent answer joins the sync answers here, once its records exist:
  // a payload generator in payloads.cpp, its key lists in peer_records.hpp,
  // the PeerCodecs and encodeWith cases above, then
  //   checkAgreement<AgentV4Answer>("AgentV4"); registerFamily<AgentV4Answer>("AgentV4");
  // and "AgentV4" in the list of answers below.
  const std::vector<const char*> answers = {"ModelSelection", "MetadataTables"};
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios(answers);
  benchmark::Shutdown();
  return 0;
}
