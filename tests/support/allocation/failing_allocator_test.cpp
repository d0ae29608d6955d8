// The failing allocator itself: which allocation it refuses, and whether
// only that one or every one from it on, in each form of operator new. The
// tests that lean on it (the allocation sweep, the destruction programs)
// would pass unseen if it refused another allocation than the one they
// name.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "support/allocation/failing_allocator.hpp"

namespace velk {
namespace {

namespace allocation = testing::allocation;

constexpr int kAttempts = 8;

// Which of the next kAttempts allocations are refused, as a pattern ('x'
// refused, '.' granted), and how many allocations the allocator counted
// meanwhile. Nothing else allocates between the setting and the last
// attempt: the results go to an array, the text is made after.
struct Seen {
  std::string pattern;
  std::int64_t counted;
  std::int64_t kept;
};

template <class Set>
Seen attempts(Set set) {
  const std::int64_t before = allocation::live();
  std::array<bool, kAttempts> refused{};
  set();
  for (bool& r : refused) {
    void* p = ::operator new(16, std::nothrow);
    r = p == nullptr;
    ::operator delete(p);
  }
  const std::int64_t counted = allocation::count();
  allocation::stopFailing();
  Seen seen{std::string(), counted, allocation::live() - before};
  for (const bool r : refused) seen.pattern += r ? 'x' : '.';
  return seen;
}

TEST(FailingAllocator, RefusesTheAllocationItNamesOnceOrFromThenOn) {
  struct Case {
    const char* name;
    void (*set)();
    const char* pattern;
  };
  const Case cases[] = {
      {"failOnly(0)", [] { allocation::failOnly(0); }, "x......."},
      {"failOnly(1)", [] { allocation::failOnly(1); }, ".x......"},
      {"failOnly(5)", [] { allocation::failOnly(5); }, ".....x.."},
      {"failOnly(7)", [] { allocation::failOnly(7); }, ".......x"},
      {"failOnly(8)", [] { allocation::failOnly(8); }, "........"},
      {"failFrom(0)", [] { allocation::failFrom(0); }, "xxxxxxxx"},
      {"failFrom(3)", [] { allocation::failFrom(3); }, "...xxxxx"},
      {"failFrom(7)", [] { allocation::failFrom(7); }, ".......x"},
      {"stopFailing()", [] { allocation::stopFailing(); }, "........"},
      // A new setting replaces the last one, and counts from itself.
      {"failFrom(0), then failOnly(2)",
       [] {
         allocation::failFrom(0);
         allocation::failOnly(2);
       },
       "..x....."},
      {"Exhausted, then stopFailing()",
       [] {
         { const allocation::Exhausted exhausted; }
       },
       "........"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Seen seen = attempts(c.set);
    EXPECT_EQ(seen.pattern, c.pattern);
    EXPECT_EQ(seen.counted, kAttempts) << "every attempt is counted, refused or granted";
    EXPECT_EQ(seen.kept, 0) << "every granted block is given back";
  }
}

// Every form of operator new: a refusal of the throwing forms is
// std::bad_alloc, of the std::nothrow forms a null pointer; the next
// allocation is granted again.
TEST(FailingAllocator, EveryFormIsRefusedAsItsKindReportsIt) {
  constexpr std::size_t kWide = 64;  // beyond alignof(std::max_align_t)
  constexpr std::align_val_t kAlign{kWide};
  struct Form {
    const char* name;
    bool (*refused)();  // true when the allocation was refused; gives back what it got
  };
  const Form forms[] = {
      {"new",
       [] {
         try {
           ::operator delete(::operator new(16));
           return false;
         } catch (const std::bad_alloc&) {
           return true;
         }
       }},
      {"new[]",
       [] {
         try {
           ::operator delete[](::operator new[](16));
           return false;
         } catch (const std::bad_alloc&) {
           return true;
         }
       }},
      {"aligned new",
       [] {
         try {
           void* p = ::operator new(kWide, kAlign);
           const bool aligned = reinterpret_cast<std::uintptr_t>(p) % kWide == 0;
           ::operator delete(p, kAlign);
           return !aligned;
         } catch (const std::bad_alloc&) {
           return true;
         }
       }},
      {"aligned new[]",
       [] {
         try {
           ::operator delete[](::operator new[](kWide, kAlign), kAlign);
           return false;
         } catch (const std::bad_alloc&) {
           return true;
         }
       }},
      {"nothrow new",
       [] {
         void* p = ::operator new(16, std::nothrow);
         ::operator delete(p);
         return p == nullptr;
       }},
      {"nothrow new[]",
       [] {
         void* p = ::operator new[](16, std::nothrow);
         ::operator delete[](p);
         return p == nullptr;
       }},
      {"aligned nothrow new",
       [] {
         void* p = ::operator new(kWide, kAlign, std::nothrow);
         ::operator delete(p, kAlign);
         return p == nullptr;
       }},
      {"aligned nothrow new[]",
       [] {
         void* p = ::operator new[](kWide, kAlign, std::nothrow);
         ::operator delete[](p, kAlign);
         return p == nullptr;
       }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    const std::int64_t before = allocation::live();
    allocation::failOnly(1);
    const bool first = form.refused();
    const bool second = form.refused();
    const bool third = form.refused();
    allocation::stopFailing();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(third);
    EXPECT_EQ(allocation::live(), before);
  }
}

// Where a block the C allocator granted is kept, so that no call is left out
// as unused.
void* volatile cBlock = nullptr;

// Every function of the C allocator, where it is interposed: a refusal is
// null (posix_memalign's ENOMEM, a realloc's block left as it was), the next
// call is granted again; the settings for one allocator count and refuse
// none of the other's.
TEST(FailingAllocator, RefusesEachFunctionOfTheCAllocatorApartFromOperatorNew) {
  if (!allocation::interposesCAllocator()) GTEST_SKIP() << "the test program cannot interpose this C library's malloc";
  using allocation::Allocator;
  struct Form {
    const char* name;
    bool (*refused)();  // true when the allocation was refused; gives back what it got
  };
  const Form forms[] = {
      {"malloc",
       [] {
         cBlock = std::malloc(16);
         std::free(cBlock);
         return cBlock == nullptr;
       }},
      {"calloc",
       [] {
         cBlock = std::calloc(4, 4);
         std::free(cBlock);
         return cBlock == nullptr;
       }},
      {"realloc of null",
       [] {
         cBlock = std::realloc(nullptr, 16);
         std::free(cBlock);
         return cBlock == nullptr;
       }},
      {"aligned_alloc",
       [] {
         cBlock = std::aligned_alloc(64, 64);
         std::free(cBlock);
         return cBlock == nullptr;
       }},
      {"posix_memalign",
       [] {
         void* p = nullptr;
         const int error = posix_memalign(&p, 64, 64);
         cBlock = p;
         std::free(p);
         return error != 0;
       }},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    const std::int64_t before = allocation::live(Allocator::c);
    allocation::failOnly(1, Allocator::c);
    const bool first = form.refused();
    const bool second = form.refused();
    const bool third = form.refused();
    const std::int64_t counted = allocation::count();
    allocation::stopFailing();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(third);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(allocation::live(Allocator::c), before);
  }

  // A refused realloc leaves the block as it was. (Called through a pointer
  // the compiler cannot see through, which would take the block for freed.)
  void* (*volatile reallocate)(void*, std::size_t) = std::realloc;
  const std::int64_t before = allocation::live(Allocator::c);
  auto* block = static_cast<char*>(std::malloc(16));
  ASSERT_NE(block, nullptr);
  block[15] = 'x';
  allocation::failOnly(0, Allocator::c);
  cBlock = reallocate(block, 1 << 20);
  allocation::stopFailing();
  EXPECT_EQ(cBlock, nullptr);
  EXPECT_EQ(block[15], 'x');
  cBlock = reallocate(block, 1 << 20);
  ASSERT_NE(cBlock, nullptr);
  EXPECT_EQ(static_cast<char*>(cBlock)[15], 'x');
  std::free(cBlock);
  EXPECT_EQ(allocation::live(Allocator::c), before);

  // Each allocator's settings leave the other alone.
  allocation::failFrom(0, Allocator::c);
  void* fromNew = ::operator new(16, std::nothrow);
  const std::int64_t countedNew = allocation::count();
  allocation::failFrom(0, Allocator::operatorNew);
  cBlock = std::malloc(16);
  const std::int64_t countedC = allocation::count();
  allocation::stopFailing();
  EXPECT_NE(fromNew, nullptr);
  EXPECT_NE(cBlock, nullptr);
  EXPECT_EQ(countedNew, 0);
  EXPECT_EQ(countedC, 0);
  ::operator delete(fromNew);
  std::free(cBlock);
}

}  // namespace
}  // namespace velk
