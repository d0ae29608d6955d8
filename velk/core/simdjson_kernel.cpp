// The choice of simdjson's kernel. simdjson makes its own on first use, but
// inside functions that cannot throw, and it allocates there (each kernel
// keeps its name and description as strings): a refused allocation in a
// process's first parse or UTF-8 check ended the process. The library
// chooses instead, never asking simdjson for its active kernel: each kernel
// the build holds is made in a static of this file, whose construction
// passes std::bad_alloc on to the call that made it and is tried again by
// the next one. The order is simdjson's own, the best first.

#include <velk/core/detail/simdjson_kernel.hpp>

namespace velk::detail {

namespace {

// The kernel when this processor runs it.
template <class Kernel>
const simdjson::implementation* ifSupported() {
  static const Kernel kernel;
  return kernel.supported_by_runtime_system() ? &kernel : nullptr;
}

const simdjson::implementation& choose() {
#if SIMDJSON_IMPLEMENTATION_ICELAKE
  if (const auto* k = ifSupported<simdjson::icelake::implementation>()) return *k;
#endif
#if SIMDJSON_IMPLEMENTATION_HASWELL
  if (const auto* k = ifSupported<simdjson::haswell::implementation>()) return *k;
#endif
#if SIMDJSON_IMPLEMENTATION_WESTMERE
  if (const auto* k = ifSupported<simdjson::westmere::implementation>()) return *k;
#endif
#if SIMDJSON_IMPLEMENTATION_ARM64
  if (const auto* k = ifSupported<simdjson::arm64::implementation>()) return *k;
#endif
#if SIMDJSON_IMPLEMENTATION_PPC64
  if (const auto* k = ifSupported<simdjson::ppc64::implementation>()) return *k;
#endif
  // The portable kernel asks for no instruction set: every processor runs it.
  static_assert(SIMDJSON_IMPLEMENTATION_FALLBACK, "simdjson without its portable kernel");
  static const simdjson::fallback::implementation fallback;
  return fallback;
}

}  // namespace

const simdjson::implementation& simdjsonKernel() {
  static const simdjson::implementation& chosen = choose();
  return chosen;
}

}  // namespace velk::detail
