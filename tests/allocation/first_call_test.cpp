// The first JSON call of a process sets up what the reader and the writer
// need once (the choice of simdjson's kernel among them). Each of its
// allocations is refused in turn, alone and with every one after it, each in
// a process of its own that has made no JSON call before: the outcome must be
// the answer, std::bad_alloc or the reader's documented reservation error,
// never the end of the process, and the next call must answer rightly and
// leave no more memory held than a process whose calls all succeeded.
//
// The test program's own process makes no JSON call: each case runs in a
// child forked from it, which reports through a pipe.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/core/text.hpp>
#include <velk/envelope/json_value.hpp>

#include "support/allocation/failing_allocator.hpp"
#include "support/allocation/reservation_error.hpp"

namespace velk {
namespace {

namespace allocation = testing::allocation;

AnyCodableValue sample(const char* text) {
  return AnyCodableValue::array({AnyCodableValue::int_(1), AnyCodableValue::string(text)});
}

// A first call, and whether what it gave back is the right answer.
struct FirstCall {
  const char* name;
  std::function<bool()> run;
};

void PrintTo(const FirstCall& call, std::ostream* os) { *os << call.name; }

// Each call reaches simdjson: the reader's parse; the writer's and the link
// reader's UTF-8 check, which a text that is not plain ASCII takes.
const FirstCall kCalls[] = {
    {"decode", [] { return decode<AnyCodableValue>(R"([1,"a"])") == sample("a"); }},
    {"encode", [] { return encode(sample("\u00e9")) == "[1,\"\u00e9\"]"; }},
    {"read_link",
     [] {
       return readLink("https://example.com/%C3%A9?q=1") == LinkComponents{"/\u00e9", {{"q", "1"}}};
     }},
};

// What a child reports.
struct Report {
  enum Outcome : int { answered, badAlloc, reservationError, wrongAnswer, otherError, nextCallWrong } outcome;
  std::int64_t allocations;  // of the first call, when nothing was refused
  std::int64_t live;         // blocks the calls left held, after releaseParserMemory()
};

const char* describe(Report::Outcome o) {
  switch (o) {
    case Report::answered: return "the answer";
    case Report::badAlloc: return "std::bad_alloc";
    case Report::reservationError: return "the reservation error";
    case Report::wrongAnswer: return "a wrong answer";
    case Report::otherError: return "another error";
    case Report::nextCallWrong: return "a wrong answer on the next call";
  }
  return "?";
}

// In the child: the first call with allocation `at` refused (alone or
// onward; -1 refuses nothing), then the next call.
Report firstCall(const FirstCall& call, std::int64_t at, bool onward) {
  Report report{Report::answered, 0, 0};
  const std::int64_t before = allocation::live();
  if (at < 0) {
    allocation::stopFailing();
  } else {
    onward ? allocation::failFrom(at) : allocation::failOnly(at);
  }
  try {
    const bool right = call.run();
    report.allocations = allocation::count();
    allocation::stopFailing();
    if (!right) report.outcome = Report::wrongAnswer;
  } catch (const std::bad_alloc&) {
    report.outcome = Report::badAlloc;
  } catch (const DecodingError& e) {
    allocation::stopFailing();
    report.outcome = allocation::isReservationError(e) ? Report::reservationError : Report::otherError;
  } catch (...) {
    report.outcome = Report::otherError;
  }
  allocation::stopFailing();
  if (report.outcome == Report::answered || report.outcome == Report::badAlloc ||
      report.outcome == Report::reservationError) {
    bool right = false;
    try {
      right = call.run();
    } catch (...) {
    }
    if (!right) report.outcome = Report::nextCallWrong;
  }
  releaseParserMemory();
  report.live = allocation::live() - before;
  return report;
}

// Runs firstCall in a child process; false with a message where the child
// did not report (it ended otherwise).
bool inChild(const FirstCall& call, std::int64_t at, bool onward, Report& report, std::string& ended) {
  int fds[2];
  if (pipe(fds) != 0) {
    ended = "no pipe";
    return false;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    ended = "no fork";
    return false;
  }
  if (pid == 0) {
    close(fds[0]);
    const Report r = firstCall(call, at, onward);
    const bool written = write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    _exit(written ? 0 : 1);
  }
  close(fds[1]);
  const bool read = ::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (read && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  ended = WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                              : "exited with " + std::to_string(WEXITSTATUS(status));
  return false;
}

class FirstCallOfAProcess : public ::testing::TestWithParam<FirstCall> {};

TEST_P(FirstCallOfAProcess, SurvivesEachRefusedAllocation) {
  const FirstCall& call = GetParam();
  Report clean{};
  std::string ended;
  ASSERT_TRUE(inChild(call, -1, false, clean, ended)) << ended;
  ASSERT_EQ(clean.outcome, Report::answered) << describe(clean.outcome);
  ASSERT_GT(clean.allocations, 0);

  int refused = 0;
  for (const bool onward : {false, true}) {
    for (std::int64_t at = 0; at < clean.allocations; ++at) {
      SCOPED_TRACE("refusing allocation " + std::to_string(at) + (onward ? " onward" : " alone"));
      Report r{};
      if (!inChild(call, at, onward, r, ended)) {
        ADD_FAILURE() << ended;
        continue;
      }
      EXPECT_TRUE(r.outcome == Report::badAlloc || r.outcome == Report::reservationError ||
                  r.outcome == Report::answered)
          << describe(r.outcome);
      EXPECT_EQ(r.live, clean.live) << "blocks held after the next call";
      refused += r.outcome != Report::answered;
    }
  }
  EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, FirstCallOfAProcess, ::testing::ValuesIn(kCalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velk
