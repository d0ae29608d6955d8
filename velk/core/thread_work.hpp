#pragma once

// What a thread keeps for the library's own loops, beside its readers and
// writer buffer: in the thread's state, behind the one key that holds it
// (json_memory.cpp), and never in thread-local storage, which the runtime
// makes on a thread's first touch wherever it is emulated or loaded with a
// shared library, and which ends the process where that allocation is
// refused. The state itself stays private to the core's sources.

#include <cstddef>

namespace velk::detail {

// A loop running on this thread that takes over the work of its kind which
// calls inside it hand over (the copies and comparisons of nested lists,
// velk/envelope/nested_records.hpp). The loops running form a chain on the
// stack, from the innermost out; `kind` tells the loops apart, `work` is the
// loop's own list of pending work.
struct RunningLoop {
  const void* kind;
  void* work;
  RunningLoop* outer;
};

// What this thread's parameter-tree builders have done so far, for tests and
// fuzzers: the rows indexed, the links read, the nodes built (copies
// included) and the child entries and top-level rows visited. Building is
// linear when the visits grow with the rest and no faster. `cuts` counts the
// visited child entries left out because their id was already on the path:
// only rows that close a cycle give any.
struct ParameterTreeWork {
  std::size_t rows = 0;
  std::size_t links = 0;
  std::size_t nodes = 0;
  std::size_t visits = 0;
  std::size_t cuts = 0;
};

struct ThreadWork {
  RunningLoop* loops = nullptr;  // the innermost running loop
  ParameterTreeWork parameterTrees;
};

// This thread's work, made with the thread's state where it has none:
// std::bad_alloc where that cannot be made (the next call tries again).
ThreadWork& threadWork();

}  // namespace velk::detail
