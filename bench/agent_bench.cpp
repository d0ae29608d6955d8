// Decoding and encoding throughput of the AI agent V4 answer (the largest
// body the library reads) with 100 and 10 000 AI message parts of mixed
// contents, against simdjson's DOM parse of the same text (the floor) and a
// peer codec on nlohmann::json. After the runs it prints the time ratios
// velk/floor and velk/peer.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <velk/agent/agent_exchange_v4.hpp>
#include <velk/core/json.hpp>

#include "agent_payloads.hpp"
#include "agent_peer_codec.hpp"

namespace {

using velk::AiAgentResponseV4;

constexpr std::size_t kParts[] = {100, 10000};
constexpr const char* kName = "AgentResponseV4";

struct Payload {
  AiAgentResponseV4 value;
  std::string text;
};

const Payload& payload(std::size_t parts) {
  static std::map<std::size_t, std::unique_ptr<Payload>> cache;
  auto& slot = cache[parts];
  if (!slot) {
    AiAgentResponseV4 value = velk::bench::makeAgentResponseV4(parts);
    std::string text = velk::encode(value);
    slot = std::make_unique<Payload>(Payload{std::move(value), std::move(text)});
  }
  return *slot;
}

// Registers "<answer>/<what>/<parts>".
template <class F>
void registerRun(const char* what, std::size_t parts, F body) {
  std::string name = kName;
  name.append("/").append(what).append("/").append(std::to_string(parts));
  benchmark::RegisterBenchmark(name.c_str(), [parts, body](benchmark::State& state) {
    const Payload& p = payload(parts);
    for (auto _ : state) body(p);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(p.text.size()));
  });
}

void registerAll() {
  for (std::size_t parts : kParts) {
    static simdjson::dom::parser parser;
    registerRun("decode/floor", parts, [](const Payload& p) {
      auto doc = parser.parse(p.text);
      benchmark::DoNotOptimize(doc);
    });
    // Copying the decoded value: the cost of building the result's strings
    // and lists, which any decoder into these records pays on top of the parse.
    registerRun("decode/copy", parts, [](const Payload& p) {
      AiAgentResponseV4 value = p.value;
      benchmark::DoNotOptimize(value);
    });
    registerRun("decode/velk", parts, [](const Payload& p) {
      AiAgentResponseV4 value = velk::decode<AiAgentResponseV4>(p.text);
      benchmark::DoNotOptimize(value);
    });
    registerRun("decode/peer", parts, [](const Payload& p) {
      AiAgentResponseV4 value = velk::bench::agent_peer::decodeAgentResponseV4(p.text);
      benchmark::DoNotOptimize(value);
    });
    registerRun("encode/velk", parts, [](const Payload& p) {
      std::string text = velk::encode(p.value);
      benchmark::DoNotOptimize(text);
    });
    registerRun("encode/peer", parts, [](const Payload& p) {
      std::string text = velk::bench::agent_peer::encode(p.value);
      benchmark::DoNotOptimize(text);
    });
  }
}

// Both codecs must read the generated text as the generated value (the
// records declare no equality, so their encodings are compared), and what
// the peer writes must read back to it.
void checkAgreement() {
  const Payload& p = payload(1000);
  const bool ok = velk::encode(velk::decode<AiAgentResponseV4>(p.text)) == p.text &&
                  velk::encode(velk::bench::agent_peer::decodeAgentResponseV4(p.text)) == p.text &&
                  velk::encode(velk::decode<AiAgentResponseV4>(velk::bench::agent_peer::encode(p.value))) == p.text;
  if (!ok) {
    std::fprintf(stderr, "%s: the codecs disagree on the generated payload\n", kName);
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
    std::printf("%-16s %8s %18s %18s %18s %18s\n", "answer", "parts", "decode velk/floor", "(floor+copy)/floor",
                "decode velk/peer", "encode velk/peer");
    for (std::size_t parts : kParts) {
      auto key = [parts](const char* what) {
        std::string name = kName;
        return name.append("/").append(what).append("/").append(std::to_string(parts));
      };
      auto ratio = [&](const char* a, const char* b) {
        auto ia = seconds_.find(key(a));
        auto ib = seconds_.find(key(b));
        return (ia == seconds_.end() || ib == seconds_.end()) ? -1.0 : ia->second / ib->second;
      };
      const double copyOverFloor = ratio("decode/copy", "decode/floor");
      std::printf("%-16s %8zu %18.2f %18.2f %18.3f %18.3f\n", kName, parts, ratio("decode/velk", "decode/floor"),
                  copyOverFloor < 0 ? -1.0 : 1.0 + copyOverFloor, ratio("decode/velk", "decode/peer"),
                  ratio("encode/velk", "encode/peer"));
    }
    std::printf("(-1 where a run was filtered out)\n");
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  checkAgreement();
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
