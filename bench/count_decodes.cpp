// Decodes one generated answer a given number of times with velk or with the
// hand-written On-Demand decoder, for counting instructions under valgrind's
// callgrind, which other work on the machine cannot move:
//
//   velk_count_decodes velk|ondemand ModelSelection|MetadataTables|AgentResponseV4 ROWS TIMES [MIB]
//
// The instructions of one decode are the difference between two runs of
// different TIMES, divided by the difference (generation and set-up cancel);
// so are its page faults under `perf stat -e page-faults`. MIB is the parser
// memory velk keeps per thread, 1024 by default as in the benchmark.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <velk/core/json.hpp>

#include "payloads.hpp"
#include "peer_codec.hpp"

namespace {

template <class T, class OnDemand>
int run(std::string_view decoder, const T& value, long times, std::size_t mib, OnDemand ondemand) {
  const std::string text = velk::encode(value);
  // As the benchmark: by default the reader of a large answer is kept
  // between decodes.
  velk::setParserMemoryLimit(mib << 20);
  const bool useVelk = decoder == "velk";
  if (!useVelk && decoder != "ondemand") return 2;
  for (long i = 0; i < times; ++i) {
    if (useVelk) {
      (void)velk::decode<T>(text);
    } else {
      (void)ondemand(text);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::fprintf(stderr, "usage: %s velk|ondemand ANSWER ROWS TIMES [MIB]\n", argv[0]);
    return 2;
  }
  const std::string_view decoder = argv[1];
  const std::string_view answer = argv[2];
  const auto rows = static_cast<std::size_t>(std::strtoul(argv[3], nullptr, 10));
  const long times = std::strtol(argv[4], nullptr, 10);
  const std::size_t mib = argc == 6 ? std::strtoull(argv[5], nullptr, 10) : 1024;
  namespace od = velk::bench::ondemand;
  int status = 2;
  if (answer == "ModelSelection") {
    status = run(decoder, velk::bench::makeModelSelectionResponse(rows), times, mib, od::decodeModelSelectionResponse);
  } else if (answer == "MetadataTables") {
    status = run(decoder, velk::bench::makeMetadataTables(rows), times, mib, od::decodeMetadataTables);
  } else if (answer == "AgentResponseV4") {
    status = run(decoder, velk::bench::makeAgentResponseV4(rows), times, mib, od::decodeAiAgentResponseV4);
  }
  if (status == 2) std::fprintf(stderr, "usage: %s velk|ondemand ANSWER ROWS TIMES [MIB]\n", argv[0]);
  return status;
}
