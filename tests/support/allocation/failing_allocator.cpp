// The replaced global allocation functions behind failing_allocator.hpp.

#include "support/allocation/failing_allocator.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace velk::testing::allocation {
namespace {

constexpr std::int64_t kNever = -1;

std::atomic<std::int64_t> counted{0};
std::atomic<std::int64_t> blocks{0};
std::atomic<std::int64_t> firstRefused{kNever};  // by count
std::atomic<bool> onlyOne{false};

bool refuses() {
  const std::int64_t n = counted.fetch_add(1, std::memory_order_relaxed);
  const std::int64_t first = firstRefused.load(std::memory_order_relaxed);
  if (first == kNever || n < first) return false;
  return !onlyOne.load(std::memory_order_relaxed) || n == first;
}

void* take(std::size_t size, std::size_t alignment) {
  if (refuses()) return nullptr;
  void* p = nullptr;
  if (alignment <= alignof(std::max_align_t)) {
    p = std::malloc(size == 0 ? 1 : size);
  } else if (posix_memalign(&p, alignment, size == 0 ? alignment : size) != 0) {
    p = nullptr;
  }
  if (p) blocks.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void give(void* p) {
  if (!p) return;
  blocks.fetch_sub(1, std::memory_order_relaxed);
  std::free(p);
}

void* takeOrThrow(std::size_t size, std::size_t alignment) {
  if (void* p = take(size, alignment)) return p;
  throw std::bad_alloc();
}

void refuseFrom(std::int64_t n, bool one) {
  firstRefused.store(kNever);
  counted.store(0);
  onlyOne.store(one);
  firstRefused.store(n);
}

}  // namespace

std::int64_t count() { return counted.load(); }
std::int64_t live() { return blocks.load(); }
void failFrom(std::int64_t n) { refuseFrom(n, false); }
void failOnly(std::int64_t n) { refuseFrom(n, true); }
void stopFailing() { refuseFrom(kNever, false); }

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
