#pragma once
// The calling thread's CPU time, for tests that compare the cost of two
// sizes of work: unlike the wall clock it leaves out the time the thread
// waits for a processor, which a suite run in parallel on a loaded machine
// (or under an emulator) hands out unevenly between the two.

#include <time.h>

#include <chrono>

namespace velk::testing {

inline std::chrono::duration<double> threadCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace velk::testing
