#pragma once

// Control over the program's allocations, for test programs that link
// failing_allocator.cpp (it replaces the global operator new and delete, so
// a program links it once, and only programs that ask for it do). Every
// allocation through operator new, of any form, is counted; from a given
// allocation on, one or every allocation can be refused, as the allocator
// of a device out of memory would: the throwing forms throw
// std::bad_alloc, the std::nothrow forms return null.

#include <cstdint>

namespace velk::testing::allocation {

// Allocations since the last call of failFrom, failOnly or stopFailing.
std::int64_t count();
// Blocks allocated and not yet given back, over the whole program.
std::int64_t live();

// Refuses the allocation `n` places on from now (0 is the next one), and
// every one after it too.
void failFrom(std::int64_t n);
// Refuses only the allocation `n` places on from now.
void failOnly(std::int64_t n);
// Grants every allocation again.
void stopFailing();

// Refuses every allocation for its scope.
class Exhausted {
 public:
  Exhausted() { failFrom(0); }
  ~Exhausted() { stopFailing(); }
  Exhausted(const Exhausted&) = delete;
  Exhausted& operator=(const Exhausted&) = delete;
};

}  // namespace velk::testing::allocation
