// Decoding and encoding throughput of two sync answers (model selection and
// metadata tables) at 10, 1 000 and 100 000 rows, against simdjson's DOM parse
// of the same text (the floor) and a peer codec on nlohmann::json. After the
// runs it prints the time ratios velk/floor and velk/peer.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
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

template <class T>
T peerDecode(std::string_view text) {
  if constexpr (std::is_same_v<T, ModelSelectionResponse>) {
    return velk::bench::peer::decodeModelSelectionResponse(text);
  } else {
    return velk::bench::peer::decodeMetadataTables(text);
  }
}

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
    benchmark::RegisterBenchmark((std::string(name) + "/decode/velk" + suffix).c_str(),
                                 [rows, bytes](benchmark::State& state) {
                                   const auto& p = payload<T>(rows);
                                   for (auto _ : state) {
                                     T value = velk::decode<T>(p.text);
                                     benchmark::DoNotOptimize(value);
                                   }
                                   bytes(state);
                                 });
    benchmark::RegisterBenchmark((std::string(name) + "/decode/peer" + suffix).c_str(),
                                 [rows, bytes](benchmark::State& state) {
                                   const auto& p = payload<T>(rows);
                                   for (auto _ : state) {
                                     T value = peerDecode<T>(p.text);
                                     benchmark::DoNotOptimize(value);
                                   }
                                   bytes(state);
                                 });
    benchmark::RegisterBenchmark((std::string(name) + "/encode/velk" + suffix).c_str(),
                                 [rows, bytes](benchmark::State& state) {
                                   const auto& p = payload<T>(rows);
                                   for (auto _ : state) {
                                     std::string text = velk::encode(p.value);
                                     benchmark::DoNotOptimize(text);
                                   }
                                   bytes(state);
                                 });
    benchmark::RegisterBenchmark((std::string(name) + "/encode/peer" + suffix).c_str(),
                                 [rows, bytes](benchmark::State& state) {
                                   const auto& p = payload<T>(rows);
                                   for (auto _ : state) {
                                     std::string text = velk::bench::peer::encode(p.value);
                                     benchmark::DoNotOptimize(text);
                                   }
                                   bytes(state);
                                 });
  }
}

// Both codecs must agree with the generated value before they are timed.
template <class T>
void checkAgreement(const char* name) {
  const auto& p = payload<T>(1000);
  bool ok = velk::decode<T>(p.text) == p.value && peerDecode<T>(p.text) == p.value &&
            velk::decode<T>(velk::bench::peer::encode(p.value)) == p.value;
  if (!ok) {
    std::fprintf(stderr, "%s: the codecs disagree on the generated payload\n", name);
    std::exit(1);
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
      seconds_[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }
  }

  void printRatios() const {
    std::printf("\nTime ratios (lower is better): velk/floor for decoding, velk/peer for both directions;\n");
    std::printf("(floor+copy)/floor is what parsing and building the result alone would take.\n");
    std::printf("%-16s %8s %18s %18s %18s %18s\n", "answer", "rows", "decode velk/floor", "(floor+copy)/floor",
                "decode velk/peer", "encode velk/peer");
    for (const char* name : {"ModelSelection", "MetadataTables"}) {
      for (std::size_t rows : kSizes) {
        const std::string n = std::string("/").append(std::to_string(rows));
        auto ratio = [&](const std::string& a, const std::string& b) {
          auto ia = seconds_.find(std::string(name).append(a).append(n));
          auto ib = seconds_.find(std::string(name).append(b).append(n));
          return (ia == seconds_.end() || ib == seconds_.end()) ? -1.0 : ia->second / ib->second;
        };
        const double copyOverFloor = ratio("/decode/copy", "/decode/floor");
        std::printf("%-16s %8zu %18.2f %18.2f %18.3f %18.3f\n", name, rows, ratio("/decode/velk", "/decode/floor"),
                    copyOverFloor < 0 ? -1.0 : 1.0 + copyOverFloor, ratio("/decode/velk", "/decode/peer"),
                    ratio("/encode/velk", "/encode/peer"));
      }
    }
    std::printf("(-1 where a run was filtered out)\n");
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  checkAgreement<ModelSelectionResponse>("ModelSelection");
  checkAgreement<MetadataTables>("MetadataTables");
  registerFamily<ModelSelectionResponse>("ModelSelection");
  registerFamily<MetadataTables>("MetadataTables");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
