// The first call of a process sets up what the library needs once (the
// choice of simdjson's kernel among them), and the first call of every
// thread sets up what the thread keeps between calls. Each allocation of a
// first call of each kind (first_calls.cpp) is refused in turn, through
// operator new and through the C allocator (malloc and its kin, which the C
// runtime itself calls), alone and with every one after it, each in a
// process of its own that has made no call before, on its first thread or
// on a thread made after a first call succeeded: the outcome must be the
// answer, std::bad_alloc or the reader's documented reservation error, never
// the end of the process, and the next call must answer rightly and leave no
// more memory held than where every call succeeded, both once the thread
// gave back its parser memory and once it ended.
//
// Built twice: linked with the library, and (with VELK_FIRST_CALLS_MODULE,
// the path of a shared library holding the calls and the library) loading
// the calls with dlopen, where the C runtime makes what a shared library
// keeps per thread on the thread's first touch.
//
// The test program's own process makes no call: each case runs in a child
// forked from it, which reports through a pipe.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#if defined(VELK_FIRST_CALLS_MODULE)
#include <dlfcn.h>
#endif

#include "allocation/first_calls.hpp"
#include "support/allocation/failing_allocator.hpp"

namespace velk::testing::first_calls {
void PrintTo(const FirstCall& call, std::ostream* os) { *os << call.name; }
}  // namespace velk::testing::first_calls

namespace velk::testing::allocation {
void PrintTo(Allocator allocator, std::ostream* os) { *os << (allocator == Allocator::c ? "malloc" : "new"); }
}  // namespace velk::testing::allocation

namespace velk {
namespace {

namespace allocation = testing::allocation;
using allocation::Allocator;
using testing::first_calls::FirstCall;
using testing::first_calls::FirstCalls;

#if defined(VELK_FIRST_CALLS_MODULE)
// The calls with the library inside a shared library, loaded once by the
// test program's own process when the tests are listed, before any child is
// forked; it is never unloaded.
const FirstCalls& firstCalls() {
  static const FirstCalls* const calls = [] {
    void* module = dlopen(VELK_FIRST_CALLS_MODULE, RTLD_NOW | RTLD_LOCAL);
    void* find = module ? dlsym(module, "velkFirstCalls") : nullptr;
    if (!find) {
      std::fprintf(stderr, "cannot load the first calls from %s: %s\n", VELK_FIRST_CALLS_MODULE, dlerror());
      std::abort();
    }
    return reinterpret_cast<const FirstCalls* (*)()>(find)();
  }();
  return *calls;
}
#else
const FirstCalls& firstCalls() { return *velkFirstCalls(); }
#endif

// What a child reports.
struct Report {
  enum Outcome : int { answered, badAlloc, reservationError, wrongAnswer, otherError, nextCallWrong } outcome;
  std::int64_t allocations;  // of the first call, when nothing was refused
  // Blocks of operator new and of the C allocator the calls left held, after
  // releaseParserMemory() on their thread, and after their thread ended.
  std::int64_t live[2];
  std::int64_t ended[2];
};

struct Blocks {
  std::int64_t of[2];
};
Blocks liveBlocks() { return {{allocation::live(Allocator::operatorNew), allocation::live(Allocator::c)}}; }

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
Report firstCall(const FirstCall& call, Allocator allocator, std::int64_t at, bool onward) {
  Report report{Report::answered, 0, {}, {}};
  // Some C++ runtimes (libc++abi 16 among them) allocate their own state for
  // exceptions on a thread's first throw and keep it until the thread ends.
  // It is made here, before anything is counted, so that a call that ends in
  // std::bad_alloc is judged by what the library keeps, as one that answered
  // is, and not by what the runtime keeps for having thrown.
  try {
    throw std::bad_alloc();
  } catch (const std::bad_alloc&) {
  }
  const Blocks before = liveBlocks();
  if (at < 0) {
    allocation::stopFailing(allocator);
  } else {
    onward ? allocation::failFrom(at, allocator) : allocation::failOnly(at, allocator);
  }
  try {
    const bool right = call.run();
    report.allocations = allocation::count();
    allocation::stopFailing();
    if (!right) report.outcome = Report::wrongAnswer;
  } catch (const std::bad_alloc&) {
    report.outcome = Report::badAlloc;
  } catch (const std::exception& e) {
    allocation::stopFailing();
    report.outcome = firstCalls().isReservationError(e) ? Report::reservationError : Report::otherError;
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
  firstCalls().releaseParserMemory();
  const Blocks after = liveBlocks();
  for (int i : {0, 1}) report.live[i] = report.ended[i] = after.of[i] - before.of[i];
  return report;
}

// The same on the process's first thread, or on a thread made after a first
// call there succeeded, whose own first call it then is.
Report firstCallOn(bool laterThread, const FirstCall& call, Allocator allocator, std::int64_t at, bool onward) {
  if (!laterThread) return firstCall(call, allocator, at, onward);
  if (!call.run()) return Report{Report::wrongAnswer, 0, {}, {}};
  firstCalls().releaseParserMemory();
  const Blocks before = liveBlocks();
  Report report{};
  std::thread([&] { report = firstCall(call, allocator, at, onward); }).join();
  const Blocks after = liveBlocks();
  for (int i : {0, 1}) report.ended[i] = after.of[i] - before.of[i];
  return report;
}

// Runs firstCall in a child process; false with a message where the child
// did not report (it ended otherwise).
template <class Run>
bool inChild(Run run, Report& report, std::string& ended) {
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
    const Report r = run();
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

class FirstCallOfAThread : public ::testing::TestWithParam<std::tuple<FirstCall, Allocator, bool>> {};

TEST_P(FirstCallOfAThread, SurvivesEachRefusedAllocation) {
  // Named one by one: the lambdas below capture them, which clang before 16
  // does not allow of structured bindings.
  const FirstCall& call = std::get<0>(GetParam());
  const Allocator allocator = std::get<1>(GetParam());
  const bool laterThread = std::get<2>(GetParam());
  if (allocator == Allocator::c && !allocation::interposesCAllocator()) {
    GTEST_SKIP() << "the test program cannot interpose this C library's malloc";
  }
  const auto run = [&](std::int64_t at, bool onward) {
    return [&, at, onward] { return firstCallOn(laterThread, call, allocator, at, onward); };
  };
  Report clean{};
  std::string ended;
  ASSERT_TRUE(inChild(run(-1, false), clean, ended)) << ended;
  ASSERT_EQ(clean.outcome, Report::answered) << describe(clean.outcome);
  // Every call allocates through operator new; what it takes from the C
  // allocator directly is the writer buffer of a long text at most.
  if (allocator == Allocator::operatorNew) {
    ASSERT_GT(clean.allocations, 0);
  }

  int refused = 0;
  for (const bool onward : {false, true}) {
    // One point past the call's allocations too: refusing there refuses none
    // of the call's, whatever the count.
    for (std::int64_t at = 0; at <= clean.allocations; ++at) {
      SCOPED_TRACE("refusing allocation " + std::to_string(at) + (onward ? " onward" : " alone"));
      Report r{};
      if (!inChild(run(at, onward), r, ended)) {
        ADD_FAILURE() << ended;
        continue;
      }
      EXPECT_TRUE(r.outcome == Report::badAlloc || r.outcome == Report::reservationError ||
                  r.outcome == Report::answered)
          << describe(r.outcome);
      for (int i : {0, 1}) {
        const char* of = i == 0 ? "operator new" : "the C allocator";
        EXPECT_EQ(r.live[i], clean.live[i]) << "blocks of " << of << " held after the next call";
        EXPECT_EQ(r.ended[i], clean.ended[i]) << "blocks of " << of << " held after the thread ended";
      }
      refused += r.outcome != Report::answered;
    }
  }
  if (clean.allocations > 0) {
    EXPECT_GT(refused, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, FirstCallOfAThread,
                         ::testing::Combine(::testing::ValuesIn(firstCalls().calls,
                                                                firstCalls().calls + firstCalls().count),
                                            ::testing::Values(Allocator::operatorNew, Allocator::c), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Allocator::c ? "_malloc" : "_new") +
                                  (std::get<2>(info.param) ? "_laterThread" : "_firstThread");
                         });

}  // namespace
}  // namespace velk
