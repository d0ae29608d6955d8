// Decoding and encoding throughput of two sync answers (model selection and
// metadata tables) at 10, 1 000, 10 000 and 100 000 rows and of the AI agent
// V4 answer at as many AI message parts, against simdjson's DOM parse of
// the same text (the floor) and peer codecs of the same records
// (nlohmann::json, a hand-written On-Demand decoder, Boost.JSON, a hand
// appender), each alone and each in turns with velk (paired runs); at the
// two largest sizes also velk at the library's default bound on parser memory, in
// turns with the On-Demand decoder and with velk keeping its reader. After the
// runs it prints the time ratios peer/velk of both.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <algorithm>
#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/parts/a2ui_part.hpp>

#include "payloads.hpp"
#include "peer_codec.hpp"

namespace {

using velk::AiAgentResponseV4;
using velk::MetadataTables;
using velk::ModelSelectionResponse;

constexpr std::size_t kSizes[] = {10, 1000, 10000, 100000};
// From this size on, velk also runs at the library's default bound on parser
// memory (the paired/bound cells).
constexpr std::size_t kBoundFrom = 10000;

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
    } else if constexpr (std::is_same_v<T, MetadataTables>) {
      value = velk::bench::makeMetadataTables(rows);
    } else {
      value = velk::bench::makeAgentResponseV4(rows);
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
template <>
struct PeerCodecs<AiAgentResponseV4> {
  static AiAgentResponseV4 nlohmannDecode(std::string_view t) { return velk::bench::peer::decodeAiAgentResponseV4(t); }
  static AiAgentResponseV4 ondemandDecode(std::string_view t) {
    return velk::bench::ondemand::decodeAiAgentResponseV4(t);
  }
  static AiAgentResponseV4 boostDecode(std::string_view t) {
    return velk::bench::boostjson::decodeAiAgentResponseV4(t);
  }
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

// One timed call of a codec (0 is velk) on an answer.
template <class T>
void decodeOnce(int peer, const Payload<T>& p) {
  T value = decodeWith<T>(peer, p.text);
  benchmark::DoNotOptimize(value);
}
template <class T>
void encodeOnce(int peer, const Payload<T>& p) {
  std::string text = encodeWith<T>(peer, p.value);
  benchmark::DoNotOptimize(text);
}

// The CPU time this thread has used, in nanoseconds.
double threadCpuNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

template <class F>
double timeCalls(F& call, std::size_t times) {
  const double start = threadCpuNanoseconds();
  for (std::size_t i = 0; i < times; ++i) call();
  return threadCpuNanoseconds() - start;
}

// A paired run times velk and one other codec in turns: each iteration is a
// batch of velk's calls and a batch of the other's (in alternating order),
// each batch about a millisecond of velk's time, so that both see the same
// moments of a shared machine. Runs of one codec after another, seconds
// apart, see different loads and, for the large answers, what the runs
// before left in the allocator. The ratio is the other codec's CPU time over
// velk's.
//
// `enterVelk` and `enterOther` run, untimed, before each batch of their
// codec: a pair of two velk settings switches there.
void nothing() {}
template <class Velk, class Other, class EnterVelk = void (*)(), class EnterOther = void (*)()>
void runPaired(benchmark::State& state, Velk velkCall, Other otherCall, EnterVelk enterVelk = nothing,
               EnterOther enterOther = nothing) {
  enterVelk();
  velkCall();
  enterOther();
  otherCall();
  enterVelk();
  const double once = timeCalls(velkCall, 1);
  const auto batch = static_cast<std::size_t>(std::clamp(1e6 / std::max(once, 1.0), 1.0, 100000.0));
  double velkNs = 0;
  double otherNs = 0;
  std::size_t turns = 0;
  auto velkBatch = [&] {
    enterVelk();
    velkNs += timeCalls(velkCall, batch);
  };
  auto otherBatch = [&] {
    enterOther();
    otherNs += timeCalls(otherCall, batch);
  };
  for (auto _ : state) {
    if (turns++ % 2 == 0) {
      velkBatch();
      otherBatch();
    } else {
      otherBatch();
      velkBatch();
    }
  }
  const double calls = static_cast<double>(turns * batch);
  state.counters["velk_ns"] = velkNs / calls;
  state.counters["other_ns"] = otherNs / calls;
  state.counters["ratio"] = otherNs / velkNs;
}

// The parser memory velk keeps per thread in the benchmark's runs
// (--velk_parser_memory_mib), and the switch to another setting that starts
// with nothing kept (nor the writer buffer left by generating the answers).
std::size_t keptParserMemoryBytes = std::size_t(1) << 30;
void switchParserMemory(std::size_t limit) {
  velk::setParserMemoryLimit(limit);
  velk::releaseParserMemory();
}

// One DataTable component whose single row holds `cells` cells under
// cells / 2 keys, each key twice (the last one wins): the second time in the
// same order or in reverse. Cells are strings or Booleans.
std::string dataTableRow(std::size_t cells, bool strings, bool reversed) {
  const std::size_t keys = cells / 2;
  std::string text = R"({"id":"t","component":"DataTable","columns":[],"rows":[{)";
  auto cell = [&](std::size_t k) {
    text += "\"k" + std::to_string(k) + "\":";
    text += strings ? "\"v" + std::to_string(k) + "\"," : (k % 2 ? "true," : "false,");
  };
  for (std::size_t k = 0; k < keys; ++k) cell(k);
  for (std::size_t i = 0; i < keys; ++i) cell(reversed ? keys - 1 - i : i);
  text.back() = '}';
  text += "]}";
  return text;
}

// The untagged cell union picks its alternative by the value's kind, and a
// dropped try costs no coding path: string cells cost about what Boolean
// cells cost, and repeated keys in reverse order what they cost in order
// (the ratio is the second table's time over the first's).
void registerDataTableCells() {
  constexpr std::size_t kCells = 80000;
  struct Pair {
    const char* name;
    bool firstStrings, firstReversed, secondStrings, secondReversed;
  };
  for (const Pair& pair :
       {Pair{"strings_vs_booleans", false, true, true, true}, Pair{"reversed_vs_in_order", true, false, true, true}}) {
    benchmark::RegisterBenchmark(
        (std::string("DataTableRow/paired/") + pair.name + "/" + std::to_string(kCells)).c_str(),
        [pair](benchmark::State& state) {
          const std::string first = dataTableRow(kCells, pair.firstStrings, pair.firstReversed);
          const std::string second = dataTableRow(kCells, pair.secondStrings, pair.secondReversed);
          auto decodeFirst = [&] { benchmark::DoNotOptimize(velk::decode<velk::A2uiSurfaceComponent>(first)); };
          auto decodeSecond = [&] { benchmark::DoNotOptimize(velk::decode<velk::A2uiSurfaceComponent>(second)); };
          runPaired(state, decodeFirst, decodeSecond);
        })
        ->Unit(benchmark::kMillisecond);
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
    for (const Decoding& d : kDecoders) {
      benchmark::RegisterBenchmark((std::string(name) + "/decode/" + d.name + suffix).c_str(),
                                   [rows, bytes, peer = d.peer](benchmark::State& state) {
                                     const auto& p = payload<T>(rows);
                                     for (auto _ : state) decodeOnce(peer, p);
                                     bytes(state);
                                   });
    }
    for (const Decoding& e : kEncoders) {
      benchmark::RegisterBenchmark((std::string(name) + "/encode/" + e.name + suffix).c_str(),
                                   [rows, bytes, peer = e.peer](benchmark::State& state) {
                                     const auto& p = payload<T>(rows);
                                     for (auto _ : state) encodeOnce(peer, p);
                                     bytes(state);
                                   });
    }
    // Paired runs: velk and each other codec in turns, on the same text.
    for (const Decoding& d : kDecoders) {
      if (d.peer == 0) continue;
      benchmark::RegisterBenchmark((std::string(name) + "/paired/decode/" + d.name + suffix).c_str(),
                                   [rows, peer = d.peer](benchmark::State& state) {
                                     const auto& p = payload<T>(rows);
                                     runPaired(
                                         state, [&] { decodeOnce(0, p); }, [&] { decodeOnce(peer, p); });
                                   });
    }
    benchmark::RegisterBenchmark((std::string(name) + "/paired/decode/floor" + suffix).c_str(),
                                 [rows](benchmark::State& state) {
                                   const auto& p = payload<T>(rows);
                                   simdjson::dom::parser parser;
                                   runPaired(
                                       state, [&] { decodeOnce(0, p); },
                                       [&] {
                                         auto doc = parser.parse(p.text);
                                         benchmark::DoNotOptimize(doc);
                                       });
                                 });
    // At the two largest sizes, velk also at the library's default bound on
    // parser memory, where a decode whose parse writes more than the bound
    // pays for fresh pages: against the On-Demand decoder, and against velk
    // itself with its reader kept (the benchmark's setting), switching the
    // setting between batches.
    if (rows >= kBoundFrom) {
      benchmark::RegisterBenchmark((std::string(name) + "/paired/bound/ondemand" + suffix).c_str(),
                                   [rows](benchmark::State& state) {
                                     const auto& p = payload<T>(rows);
                                     switchParserMemory(velk::kDefaultParserMemoryLimit);
                                     runPaired(
                                         state, [&] { decodeOnce(0, p); }, [&] { decodeOnce(2, p); });
                                     velk::setParserMemoryLimit(keptParserMemoryBytes);
                                   });
      benchmark::RegisterBenchmark((std::string(name) + "/paired/bound/kept" + suffix).c_str(),
                                   [rows](benchmark::State& state) {
                                     const auto& p = payload<T>(rows);
                                     auto decode = [&] { decodeOnce(0, p); };
                                     // Each setting is entered untimed: from nothing kept, a
                                     // decode that leaves what that setting keeps.
                                     auto enter = [&](std::size_t limit) {
                                       switchParserMemory(limit);
                                       decode();
                                     };
                                     runPaired(
                                         state, decode, decode, [&] { enter(velk::kDefaultParserMemoryLimit); },
                                         [&] { enter(keptParserMemoryBytes); });
                                     velk::setParserMemoryLimit(keptParserMemoryBytes);
                                   });
    }
    for (const Decoding& e : kEncoders) {
      if (e.peer == 0) continue;
      benchmark::RegisterBenchmark((std::string(name) + "/paired/encode/" + e.name + suffix).c_str(),
                                   [rows, peer = e.peer](benchmark::State& state) {
                                     const auto& p = payload<T>(rows);
                                     runPaired(
                                         state, [&] { encodeOnce(0, p); }, [&] { encodeOnce(peer, p); });
                                   });
    }
  }
}

// Whether two values are the same: by their equality, or by velk's encoding
// for the records that declare none (the agent answer's).
template <class T>
bool same(const T& a, const T& b) {
  if constexpr (std::equality_comparable<T>) {
    return a == b;
  } else {
    return velk::encode(a) == velk::encode(b);
  }
}

// Changes to texts that only the agent answer holds, each made at the first
// place the text appears: its choices (part type, answer case, component),
// integers, raw values, and what the peers skip.
template <class T>
std::vector<std::pair<const char*, std::pair<std::string_view, std::string_view>>> answerEdits() {
  if constexpr (!std::is_same_v<T, AiAgentResponseV4>) {
    return {};
  } else {
    return {
        {"a part of type source", {R"("type":"text")", R"("type":"source")"}},
        {"a part type given twice, the last one read", {R"("type":"text")", R"("type":"a2ui","type":"text")"}},
        {"a part type written with escapes", {R"("type":"text")", R"("type":"t\u0065xt")"}},
        {"an unknown raw value", {R"("status":"completed")", R"("status":"complete")"}},
        {"a fraction for an integer", {R"("position_index":0)", R"("position_index":0.5)"}},
        {"an integral fraction for an integer", {R"("type_version":1)", R"("type_version":10e-1)"}},
        {"an integer beyond the 64-bit range", {R"("type_version":1)", R"("type_version":9223372036854775808)"}},
        {"a multi-select answer", {R"("option_name":)", R"("option_names":["book"],"option_labels":[],"x":)"}},
        {"an empty table of another kind",
         {R"("agent_ai_messages":)", R"("kiv_velk_core_projects":{"upserted":[],"deleted":[]},"agent_ai_messages":)"}},
        {"an unknown component", {R"("component":"Text")", R"("component":"Texts")"}},
        {"a custom component without its keys", {R"("component":"Text")", R"("component":"Badge")"}},
        {"a component name given twice", {R"("component":"Column",)", R"("component":"Text","component":"Column",)"}},
        {"a text with a weight and a variant",
         {R"("component":"Text",)", R"("component":"Text","weight":2,"variant":"body",)"}},
        {"a Row component", {R"("component":"Column",)", R"("component":"Row",)"}},
        {"children as a template", {R"("children":[)", R"("children":{"componentId":"a","path":"/p"},"x":[)"}},
        {"a data-bound text", {R"("text":"Flight)", R"("text":{"@path":"/title"},"x":"Flight)"}},
    };
  }
}

// Every codec must agree with the generated value before it is timed, and
// refuse what velk refuses. Texts that velk refuses and a peer reads (or the
// reverse) are printed, so what a peer skips is on record beside its figures.
template <class T>
void checkAgreement(const char* name) {
  const auto& p = payload<T>(1000);
  for (const Decoding& d : kDecoders) {
    if (!same(decodeWith<T>(d.peer, p.text), p.value)) {
      std::fprintf(stderr, "%s: %s decodes the generated text to another value\n", name, d.name);
      std::exit(1);
    }
  }
  for (const Decoding& e : kEncoders) {
    if (!same(velk::decode<T>(encodeWith<T>(e.peer, p.value)), p.value)) {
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
  std::vector<std::pair<const char*, std::string>> edited = {
      {"a UUID that is no UUID", replaced(R"("id":")", R"("id":"x)")},
      {"a number for a string", replaced(R"("created_at":")", R"("created_at":1,"x":")")},
      {"null in a required key", replaced(R"("updated_at":")", R"("updated_at":null,"x":")")},
      {"a missing required key", replaced(R"("updated_at":)", R"("updated_at_":)")},
      {"an invalid value under an unknown key", replaced(R"("id":)", R"("unknown":[1,,2],"id":)")},
      {"a number no double holds under an unknown key", replaced(R"("id":)", R"("unknown":[1e999],"id":)")},
  };
  for (const auto& [what, edit] : answerEdits<T>()) {
    if (small.find(edit.first) == std::string::npos) {
      std::fprintf(stderr, "%s: the generated text holds no %.*s\n", name, static_cast<int>(edit.first.size()),
                   edit.first.data());
      std::exit(1);
    }
    edited.emplace_back(what, replaced(edit.first, edit.second));
  }
  for (const auto& [what, text] : edited) {
    std::optional<T> byVelk;
    try {
      byVelk = velk::decode<T>(text);
    } catch (const velk::DecodingError&) {
    }
    for (const Decoding& d : kDecoders) {
      if (d.peer == 0) continue;
      std::optional<T> byPeer;
      try {
        byPeer = decodeWith<T>(d.peer, text);
      } catch (const std::exception&) {
      }
      if (byPeer.has_value() != byVelk.has_value()) {
        std::printf("%s: %s %s %s, velk %s it\n", name, d.name, byPeer ? "reads" : "refuses", what,
                    byVelk ? "reads" : "refuses");
      } else if (byPeer && !same(*byPeer, *byVelk)) {
        std::printf("%s: %s reads %s to another value than velk\n", name, d.name, what);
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
      if (auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) {
        paired_[run.run_name.function_name] = ratio->second.value;
        continue;
      }
      // CPU time: on a shared machine it leaves out the time the run waited
      // for a processor.
      seconds_[run.run_name.function_name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
    }
  }

  void printRatios(const std::vector<const char*>& answers) const {
    std::printf(
        "\nCPU time ratios peer/velk of separate runs (higher is better for velk; -1 where a run was "
        "filtered out):\n");
    printTable(answers, [&](const char* name, const std::string& peer, const std::string& rows) {
      auto ia = seconds_.find(std::string(name).append(peer).append(rows));
      auto ib = seconds_.find(std::string(name).append(peer.substr(0, peer.rfind('/'))).append("/velk").append(rows));
      return (ia == seconds_.end() || ib == seconds_.end()) ? -1.0 : ia->second / ib->second;
    });
    std::printf("\nCPU time ratios peer/velk of paired runs (the summary; higher is better for velk):\n");
    auto pairedRatio = [&](const char* name, const std::string& peer, const std::string& rows) {
      auto it = paired_.find(std::string(name).append("/paired").append(peer).append(rows));
      return it == paired_.end() ? -1.0 : it->second;
    };
    printTable(answers, pairedRatio, true);
    std::printf(
        "(at bound: velk at the library's default bound on parser memory, %zu MiB, where a decode whose parse\n"
        "writes more than the bound pays for fresh pages; ondemand is the On-Demand decoder over it, kept is velk\n"
        "with its reader kept over it: 1.0 is as fast, 0.91 is within 1.1x)\n",
        velk::kDefaultParserMemoryLimit >> 20);
  }

 private:
  template <class Ratio>
  // With `atBound`, two more columns: velk at the default bound on parser
  // memory, at the largest size.
  static void printTable(const std::vector<const char*>& answers, Ratio ratio, bool atBound = false) {
    std::printf("%-16s %8s %10s %10s %10s %10s | %10s %10s %10s", "answer", "rows", "floor", "nlohmann", "ondemand",
                "boost", "nlohmann", "boost", "appender");
    if (atBound) std::printf(" | %10s %10s", "ondemand", "kept");
    std::printf("\n%-16s %8s %10s %10s %10s %10s | %10s %10s %10s", "", "", "decode", "decode", "decode", "decode",
                "encode", "encode", "encode");
    if (atBound) std::printf(" | %10s %10s", "at bound", "at bound");
    std::printf("\n");
    for (const char* name : answers) {
      for (std::size_t rows : kSizes) {
        const std::string n = std::string("/").append(std::to_string(rows));
        std::printf("%-16s %8zu %10.2f %10.2f %10.2f %10.2f | %10.2f %10.2f %10.2f", name, rows,
                    ratio(name, "/decode/floor", n), ratio(name, "/decode/nlohmann", n),
                    ratio(name, "/decode/ondemand", n), ratio(name, "/decode/boost", n),
                    ratio(name, "/encode/nlohmann", n), ratio(name, "/encode/boost", n),
                    ratio(name, "/encode/appender", n));
        if (atBound && rows >= kBoundFrom) {
          std::printf(" | %10.2f %10.2f", ratio(name, "/bound/ondemand", n), ratio(name, "/bound/kept", n));
        } else if (atBound) {
          std::printf(" | %10s %10s", "-", "-");
        }
        std::printf("\n");
      }
    }
  }

  std::map<std::string, double> seconds_;
  std::map<std::string, double> paired_;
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
  keptParserMemoryBytes = mib << 20;
  velk::setParserMemoryLimit(keptParserMemoryBytes);
  std::printf("velk keeps up to %zu MiB of parser memory per thread (default %zu MiB)\n", mib,
              velk::kDefaultParserMemoryLimit >> 20);
  checkAgreement<ModelSelectionResponse>("ModelSelection");
  checkAgreement<MetadataTables>("MetadataTables");
  checkAgreement<AiAgentResponseV4>("AgentResponseV4");
  registerFamily<ModelSelectionResponse>("ModelSelection");
  registerFamily<MetadataTables>("MetadataTables");
  registerFamily<AiAgentResponseV4>("AgentResponseV4");
  registerDataTableCells();
  const std::vector<const char*> answers = {"ModelSelection", "MetadataTables", "AgentResponseV4"};
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios(answers);
  benchmark::Shutdown();
  return 0;
}
