#pragma once

// Control over the program's allocations, for test programs that link
// failing_allocator.cpp (it replaces the global operator new and delete and,
// with the GNU C library, interposes the C allocator, so a program links it
// once, and only programs that ask for it do). Every allocation through
// operator new, of any form, is counted, and so is every one through
// malloc, calloc, realloc, aligned_alloc and posix_memalign where the C
// allocator is interposed; from a given allocation of one of the two on, one
// or every allocation of it can be refused, as the allocator of a device out
// of memory would: the throwing forms of operator new throw std::bad_alloc,
// its std::nothrow forms and the C functions return null (posix_memalign
// ENOMEM).

#include <cstdint>

namespace velk::testing::allocation {

// The allocator the settings below count and refuse.
enum class Allocator {
  operatorNew,  // every form of operator new
  c,            // malloc, calloc, realloc, aligned_alloc, posix_memalign
};

// Whether this program's C allocator passes through here. Where it does
// not, the settings for Allocator::c count and refuse nothing.
bool interposesCAllocator();

// Allocations of the allocator last named, since the last call of failFrom,
// failOnly or stopFailing.
std::int64_t count();
// Blocks of an allocator allocated and not yet given back, over the whole
// program (for the C allocator: since it was first reached here).
std::int64_t live(Allocator allocator = Allocator::operatorNew);

// Refuses the allocation `n` places on from now (0 is the next one) of the
// allocator, and every one after it too.
void failFrom(std::int64_t n, Allocator allocator = Allocator::operatorNew);
// Refuses only the allocation `n` places on from now of the allocator.
void failOnly(std::int64_t n, Allocator allocator = Allocator::operatorNew);
// Grants every allocation again, counting those of the allocator.
void stopFailing(Allocator allocator = Allocator::operatorNew);

// Refuses every allocation of operator new for its scope.
class Exhausted {
 public:
  Exhausted() { failFrom(0); }
  ~Exhausted() { stopFailing(); }
  Exhausted(const Exhausted&) = delete;
  Exhausted& operator=(const Exhausted&) = delete;
};

}  // namespace velk::testing::allocation
