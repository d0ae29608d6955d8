#pragma once

// The first calls of a thread that first_call_test.cpp refuses allocations
// in, one kind of call each. They are compiled into the test program that
// links the library, and into a shared library of their own with the
// library inside, which the other test program loads with dlopen, as apps
// load native code; the failing allocator stays in the test programs.

#include <cstddef>
#include <exception>

namespace velk::testing::first_calls {

// A first call, and whether what it gave back is the right answer.
struct FirstCall {
  const char* name;
  bool (*run)();
};

// The calls, and what the test asks of the library beside them.
struct FirstCalls {
  const FirstCall* calls;
  std::size_t count;
  void (*releaseParserMemory)();
  // Whether an exception is the reader's documented answer to buffers it
  // cannot get.
  bool (*isReservationError)(const std::exception& e);
};

}  // namespace velk::testing::first_calls

// The calls, by a name the loading program finds with dlsym.
extern "C" const velk::testing::first_calls::FirstCalls* velkFirstCalls();
