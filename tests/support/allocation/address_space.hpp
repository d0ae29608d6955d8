#pragma once

// A child process with little memory left: its address space limited to
// what it maps already and a little more (RLIMIT_AS), its large blocks
// mapped of their own and unmapped when freed, as device allocators do. A
// program that uses it under AddressSanitizer defines
// __asan_default_options with allocator_may_return_null=1, so that a
// refused reservation returns null as the system's allocator does, and
// quarantine_size_mb=0.

#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velk::testing::allocation {

// Limits the process to the address space it maps now and `more` bytes.
inline bool limitAddressSpace(std::size_t more) {
  unsigned long pages = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return false;
  const bool read = std::fscanf(statm, "%lu", &pages) == 1;
  std::fclose(statm);
  if (!read) return false;
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = pages * static_cast<unsigned long>(sysconf(_SC_PAGESIZE)) + more;
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

// Large blocks mapped of their own and unmapped when freed, rather than by
// glibc's adaptive threshold.
inline void likeADevice() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace velk::testing::allocation
