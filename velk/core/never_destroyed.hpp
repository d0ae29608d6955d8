#pragma once

// The holder of the library's process-wide objects that are made on first
// use (SQL texts built from fragments, binding tables, key sets, the
// simdjson kernels):
//
//   const std::string& text() {
//     static const detail::NeverDestroyed<std::string> text(build());
//     return *text;
//   }
//
// The function-local static's guard makes the object once, thread-safe; a
// constructor that throws (std::bad_alloc) leaves it unmade, and the next
// call tries again. The holder's destructor is trivial, so nothing is
// registered to run at exit and the object stays whole until the process
// is gone: a call from a static destructor, an atexit handler or a thread
// still running while the process ends is answered as any other. Its
// memory is never given back, which leak checkers count as reachable.

#include <new>
#include <utility>

namespace velk::detail {

template <class T>
class NeverDestroyed {
 public:
  template <class... Args>
  explicit NeverDestroyed(Args&&... args) {
    ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
  }
  NeverDestroyed(const NeverDestroyed&) = delete;
  NeverDestroyed& operator=(const NeverDestroyed&) = delete;
  ~NeverDestroyed() = default;

  T& get() noexcept { return *std::launder(reinterpret_cast<T*>(storage_)); }
  const T& get() const noexcept { return *std::launder(reinterpret_cast<const T*>(storage_)); }
  T& operator*() noexcept { return get(); }
  const T& operator*() const noexcept { return get(); }
  T* operator->() noexcept { return &get(); }
  const T* operator->() const noexcept { return &get(); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace velk::detail
