// Every local road of the example host, and the main codecs, with each of
// their allocations refused in turn: only that one, and that one and all
// after it, as a device out of memory would. Every outcome must be the right
// answer, std::bad_alloc, or the reader's documented reservation error;
// nothing may end the process, keep memory, or change the answer of the next
// call. The allocation right after the call is granted in the "alone" pass
// and refused in the "onward" one, so that each pass refuses what it says.
// Where a call makes many allocations, a sample of them is refused: the
// first and the last ones and points evenly between.
//
// A program of its own (it replaces the global allocation functions), built
// with the example host, whose roads it runs. Destroying deep values while
// no allocation is granted is the destruction program's part
// (tests/envelope/destruction).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <velk/agent/agent_exchange_v4.hpp>
#include <velk/core/clock.hpp>
#include <velk/core/json.hpp>
#include <velk/envelope/json_value.hpp>

#include "agent/agent_samples.hpp"
#include "demo_host.hpp"
#include "support/allocation/failing_allocator.hpp"
#include "support/allocation/reservation_error.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

namespace allocation = testing::allocation;

// A call whose every outcome the sweep judges, by name.
std::map<std::string, std::function<std::string()>> calls() {
  std::map<std::string, std::function<std::string()>> all;
  for (const demo::Road& road : demo::roads()) {
    auto db = std::make_shared<demo::Database>();
    db->execFile(VELK_SCHEMA_FILE);
    db->execFile(std::string(VELK_DEMO_DATA_DIR) + "/" + road.feature + ".sql");
    all["road_" + road.feature] = [db, road] { return road.answer(*db, road.defaultArguments); };
  }
  // A text longer than the encoder's own buffer, so that the thread's
  // writer buffer takes it over.
  const std::string json = testing::readFixture("qr/expected.json");
  all["codec_json_value"] = [json] { return encode(decode<AnyCodableValue>(json)); };
  const std::string answer = testing::realisticAnswer();
  all["codec_agent_answer"] = [answer] { return encode(decode<AiAgentResponseV4>(answer)); };
  return all;
}

const std::function<std::string()>& call(const std::string& name) {
  static const auto all = calls();
  return all.at(name);
}

std::vector<std::string> callNames() {
  std::vector<std::string> names;
  for (const auto& [name, run] : calls()) names.push_back(name);
  return names;
}

// The allocations to refuse of a call that makes `n`.
std::vector<std::int64_t> points(std::int64_t n) {
  constexpr std::int64_t kEnds = 8, kBetween = 40;
  std::vector<std::int64_t> at;
  for (std::int64_t i = 0; i < n; ++i) {
    if (i < kEnds || i >= n - kEnds || n <= 2 * kEnds + kBetween || (i - kEnds) % ((n - 2 * kEnds) / kBetween) == 0)
      at.push_back(i);
  }
  return at;
}

class AllocationSweep : public ::testing::TestWithParam<std::string> {};

TEST_P(AllocationSweep, EveryRefusedAllocationIsBadAllocAndTheNextCallAnswers) {
  // Answers that give dates from the clock give the same ones every time.
  const ScopedFixedClock clock(Clock::TimePoint{} + std::chrono::hours{24 * 365 * 56});
  const auto& run = call(GetParam());
  const std::string expected = run();
  run();  // what a call builds once (texts, tables) is built
  releaseParserMemory();
  allocation::stopFailing();
  run();
  const std::int64_t n = allocation::count();
  ASSERT_GT(n, 0);

  int refused = 0;
  for (const bool onward : {false, true}) {
    for (const std::int64_t at : points(n)) {
      releaseParserMemory();
      const std::int64_t before = allocation::live();
      const char* unexpected = nullptr;
      std::string what;
      bool nextRefused = false;
      std::int64_t reached = 0;
      // Before anything else allocates: whether the allocation after the
      // call's own is refused, which tells the passes apart (the alone pass
      // grants it once the call has passed the refused one).
      auto stop = [&] {
        reached = allocation::count();
        void* next = ::operator new(1, std::nothrow);
        nextRefused = next == nullptr;
        ::operator delete(next);
        allocation::stopFailing();
      };
      {
        onward ? allocation::failFrom(at) : allocation::failOnly(at);
        try {
          const std::string answer = run();
          stop();
          if (answer != expected) unexpected = "another answer";
        } catch (const std::bad_alloc&) {
          stop();
          ++refused;
        } catch (const DecodingError& e) {
          stop();
          if (!allocation::isReservationError(e)) {
            unexpected = "DecodingError";
            what = e.what();
          }
        } catch (const std::exception& e) {
          stop();
          unexpected = "an exception that is not std::bad_alloc";
          what = e.what();
        }
      }
      releaseParserMemory();
      const std::int64_t kept = allocation::live() - before;
      ASSERT_EQ(unexpected, nullptr) << "refusing allocation " << at << (onward ? " onward" : " alone") << ": "
                                     << unexpected << " " << what;
      ASSERT_EQ(kept, 0) << "refusing allocation " << at << (onward ? " onward" : " alone") << " kept memory";
      ASSERT_EQ(nextRefused, reached == at || (onward && reached > at))
          << "refusing allocation " << at << (onward ? " onward" : " alone") << ": the call made " << reached
          << " allocations, and the next one was " << (nextRefused ? "refused" : "granted");
      ASSERT_EQ(run(), expected) << "the call after refusing allocation " << at;
    }
  }
  EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, AllocationSweep, ::testing::ValuesIn(callNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace velk
