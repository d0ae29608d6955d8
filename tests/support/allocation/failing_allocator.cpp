// The replaced global allocation functions behind failing_allocator.hpp, and
// with the GNU C library the interposed C allocator: the program's own
// malloc, calloc, realloc, aligned_alloc, posix_memalign and free come
// before the C library's (and a sanitizer's) in the dynamic linker's order,
// so the C library's own calls reach them too, and they pass what they grant
// on to the next ones, found with dlsym(RTLD_NEXT).

#include "support/allocation/failing_allocator.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__GLIBC__)
#include <dlfcn.h>
#include <unistd.h>
#define VELK_INTERPOSE_C_ALLOCATOR 1
#else
#define VELK_INTERPOSE_C_ALLOCATOR 0
#endif

// The interposed C allocator runs before a sanitizer's runtime has set
// itself up (its start-up allocates), so what it runs is not instrumented,
// and its state is plain words under atomic builtins.
#if defined(__clang__) || defined(__GNUC__)
#define VELK_UNINSTRUMENTED __attribute__((no_sanitize("address", "undefined")))
#else
#define VELK_UNINSTRUMENTED
#endif

namespace velk::testing::allocation {
namespace {

constexpr std::int64_t kNever = -1;

std::int64_t counted = 0;
std::int64_t newBlocks = 0;
std::int64_t cBlocks = 0;
std::int64_t firstRefused = kNever;  // by count
bool onlyOne = false;
int counting = static_cast<int>(Allocator::operatorNew);

template <class T>
VELK_UNINSTRUMENTED T load(const T& word) {
  return __atomic_load_n(&word, __ATOMIC_SEQ_CST);
}
template <class T>
VELK_UNINSTRUMENTED void store(T& word, T value) {
  __atomic_store_n(&word, value, __ATOMIC_SEQ_CST);
}
VELK_UNINSTRUMENTED std::int64_t add(std::int64_t& word, std::int64_t n) {
  return __atomic_fetch_add(&word, n, __ATOMIC_RELAXED);
}

VELK_UNINSTRUMENTED bool refuses(Allocator allocator) {
  if (load(counting) != static_cast<int>(allocator)) return false;
  const std::int64_t n = add(counted, 1);
  const std::int64_t first = load(firstRefused);
  if (first == kNever || n < first) return false;
  return !load(onlyOne) || n == first;
}

void refuseFrom(std::int64_t n, bool one, Allocator allocator) {
  store(firstRefused, kNever);
  store(counting, static_cast<int>(allocator));
  store(counted, std::int64_t{0});
  store(onlyOne, one);
  store(firstRefused, n);
}

#if VELK_INTERPOSE_C_ALLOCATOR

// The next C allocator, looked up on the first call.
struct CFunctions {
  void* (*malloc)(std::size_t);
  void* (*calloc)(std::size_t, std::size_t);
  void* (*realloc)(void*, std::size_t);
  void (*free)(void*);
  void* (*alignedAlloc)(std::size_t, std::size_t);
  int (*posixMemalign)(void**, std::size_t, std::size_t);
};
CFunctions next{};
int lookup = 0;  // 0 not yet, 1 under way, 2 done

// What is asked for while the lookup is under way (dlsym may allocate) comes
// from here, a block at a time behind its size, and is never given back.
constexpr std::size_t kHeader = alignof(std::max_align_t);
alignas(std::max_align_t) unsigned char early[1 << 16];
std::size_t earlyUsed = 0;

VELK_UNINSTRUMENTED void copyBytes(void* to, const void* from, std::size_t n) {
  auto* t = static_cast<unsigned char*>(to);
  const auto* f = static_cast<const unsigned char*>(from);
  for (std::size_t i = 0; i < n; ++i) t[i] = f[i];
}

VELK_UNINSTRUMENTED bool isEarly(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return b >= early && b < early + sizeof early;
}

VELK_UNINSTRUMENTED void* earlyBlock(std::size_t size) {
  if (size > sizeof early) return nullptr;
  const std::size_t need = kHeader + (size + kHeader - 1) / kHeader * kHeader;
  const std::size_t at = __atomic_fetch_add(&earlyUsed, need, __ATOMIC_RELAXED);
  if (at + need > sizeof early) return nullptr;
  copyBytes(early + at, &size, sizeof size);
  return early + at + kHeader;  // zeroed: the block is used once
}

VELK_UNINSTRUMENTED std::size_t earlySize(const void* p) {
  std::size_t size;
  copyBytes(&size, static_cast<const unsigned char*>(p) - kHeader, sizeof size);
  return size;
}

template <class F>
VELK_UNINSTRUMENTED void find(F& function, const char* name) {
  void* symbol = dlsym(RTLD_NEXT, name);
  if (!symbol) {
    static const char message[] = "failing_allocator: no C allocator after the program's own\n";
    (void)!write(2, message, sizeof message - 1);
    std::abort();
  }
  copyBytes(&function, &symbol, sizeof symbol);
}

// Whether the next C allocator is known; false while it is being looked up.
VELK_UNINSTRUMENTED bool ready() {
  if (__atomic_load_n(&lookup, __ATOMIC_ACQUIRE) == 2) return true;
  int expected = 0;
  if (!__atomic_compare_exchange_n(&lookup, &expected, 1, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE)) return false;
  find(next.malloc, "malloc");
  find(next.calloc, "calloc");
  find(next.realloc, "realloc");
  find(next.free, "free");
  find(next.alignedAlloc, "aligned_alloc");
  find(next.posixMemalign, "posix_memalign");
  __atomic_store_n(&lookup, 2, __ATOMIC_RELEASE);
  return true;
}

void* plainMalloc(std::size_t size) { return ready() ? next.malloc(size) : earlyBlock(size); }
int plainPosixMemalign(void** p, std::size_t alignment, std::size_t size) {
  return ready() ? next.posixMemalign(p, alignment, size) : ENOMEM;
}
void plainFree(void* p) {
  if (p && !isEarly(p) && ready()) next.free(p);
}

#else

void* plainMalloc(std::size_t size) { return std::malloc(size); }
int plainPosixMemalign(void** p, std::size_t alignment, std::size_t size) { return posix_memalign(p, alignment, size); }
void plainFree(void* p) { std::free(p); }

#endif

void* take(std::size_t size, std::size_t alignment) {
  if (refuses(Allocator::operatorNew)) return nullptr;
  void* p = nullptr;
  if (alignment <= alignof(std::max_align_t)) {
    p = plainMalloc(size == 0 ? 1 : size);
  } else if (plainPosixMemalign(&p, alignment, size == 0 ? alignment : size) != 0) {
    p = nullptr;
  }
  if (p) add(newBlocks, 1);
  return p;
}

void give(void* p) {
  if (!p) return;
  add(newBlocks, -1);
  plainFree(p);
}

void* takeOrThrow(std::size_t size, std::size_t alignment) {
  if (void* p = take(size, alignment)) return p;
  throw std::bad_alloc();
}

}  // namespace

bool interposesCAllocator() { return VELK_INTERPOSE_C_ALLOCATOR != 0; }
std::int64_t count() { return load(counted); }
std::int64_t live(Allocator allocator) { return load(allocator == Allocator::operatorNew ? newBlocks : cBlocks); }
void failFrom(std::int64_t n, Allocator allocator) { refuseFrom(n, false, allocator); }
void failOnly(std::int64_t n, Allocator allocator) { refuseFrom(n, true, allocator); }
void stopFailing(Allocator allocator) { refuseFrom(kNever, false, allocator); }

}  // namespace velk::testing::allocation

namespace {
using velk::testing::allocation::give;
using velk::testing::allocation::take;
using velk::testing::allocation::takeOrThrow;
constexpr std::size_t kPlain = alignof(std::max_align_t);
std::size_t alignment(std::align_val_t a) { return static_cast<std::size_t>(a); }
}  // namespace

void* operator new(std::size_t size) { return takeOrThrow(size, kPlain); }
void* operator new[](std::size_t size) { return takeOrThrow(size, kPlain); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return take(size, kPlain); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return take(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t a) { return takeOrThrow(size, alignment(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return takeOrThrow(size, alignment(a)); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return take(size, alignment(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  return take(size, alignment(a));
}
void operator delete(void* p) noexcept { give(p); }
void operator delete[](void* p) noexcept { give(p); }
void operator delete(void* p, std::size_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t) noexcept { give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { give(p); }
void operator delete(void* p, std::align_val_t) noexcept { give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { give(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { give(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { give(p); }

#if VELK_INTERPOSE_C_ALLOCATOR

namespace {
namespace allocation = velk::testing::allocation;
using allocation::Allocator;

// A refused C allocation, as the C library reports one.
VELK_UNINSTRUMENTED void* refused() {
  errno = ENOMEM;
  return nullptr;
}

VELK_UNINSTRUMENTED void* counted(void* p) {
  if (p) allocation::add(allocation::cBlocks, 1);
  return p;
}
}  // namespace

extern "C" {

VELK_UNINSTRUMENTED void* malloc(std::size_t size) noexcept {
  if (allocation::refuses(Allocator::c)) return refused();
  if (!allocation::ready()) return allocation::earlyBlock(size);
  return counted(allocation::next.malloc(size));
}

VELK_UNINSTRUMENTED void* calloc(std::size_t count, std::size_t size) noexcept {
  if (allocation::refuses(Allocator::c)) return refused();
  if (!allocation::ready())
    return size != 0 && count > SIZE_MAX / size ? nullptr : allocation::earlyBlock(count * size);
  return counted(allocation::next.calloc(count, size));
}

VELK_UNINSTRUMENTED void* realloc(void* p, std::size_t size) noexcept {
  if (p && allocation::isEarly(p)) {
    // A block from the lookup moves to the C allocator.
    void* moved = malloc(size);
    if (moved) allocation::copyBytes(moved, p, std::min(size, allocation::earlySize(p)));
    return moved;
  }
  if (allocation::refuses(Allocator::c)) return refused();
  if (!allocation::ready()) return allocation::earlyBlock(size);
  void* q = allocation::next.realloc(p, size);
  if (!p) return counted(q);
  // A size of 0 may give the block back and answer null.
  if (!q && size == 0) allocation::add(allocation::cBlocks, -1);
  return q;
}

VELK_UNINSTRUMENTED void free(void* p) noexcept {
  if (!p || allocation::isEarly(p) || !allocation::ready()) return;
  allocation::add(allocation::cBlocks, -1);
  allocation::next.free(p);
}

VELK_UNINSTRUMENTED void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  if (allocation::refuses(Allocator::c) || !allocation::ready()) return refused();
  return counted(allocation::next.alignedAlloc(alignment, size));
}

VELK_UNINSTRUMENTED int posix_memalign(void** p, std::size_t alignment, std::size_t size) noexcept {
  if (allocation::refuses(Allocator::c) || !allocation::ready()) return ENOMEM;
  const int error = allocation::next.posixMemalign(p, alignment, size);
  if (error == 0) counted(*p);
  return error;
}

}  // extern "C"

#endif
