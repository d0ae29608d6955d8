// The choice of simdjson's kernel. simdjson makes its own on first use, but
// inside functions that cannot throw, and it allocates there (each kernel
// keeps its name and description as strings): a refused allocation in a
// process's first parse or UTF-8 check ended the process. The library
// chooses instead, never asking simdjson for its active kernel: each kernel
// the build holds is made in a static of this file, whose construction
// passes std::bad_alloc on to the call that made it and is tried again by
// the next one. The kernels are never destroyed: the chosen one's pointer
// outlives every static, so a call during the process's exit still reads.
// The order is simdjson's own, the best first. A simdjson built without its
// portable kernel may hold none that the processor runs: the choice is then
// no kernel, and the calls that need one fail with errors marked as the
// environment's (a test makes them find none so too).

#include <velk/core/detail/simdjson_kernel.hpp>

#include <atomic>

#include <velk/core/errors.hpp>
#include <velk/core/json.hpp>
#include <velk/core/never_destroyed.hpp>

namespace velk::detail {

namespace {

using Kernel = const simdjson::implementation& (*)();

template <class Implementation>
const simdjson::implementation& made() {
  static const NeverDestroyed<Implementation> kernel;
  return *kernel;
}

// The kernels the build holds, the best first, and a null at the end.
constexpr Kernel kKernels[] = {
#if SIMDJSON_IMPLEMENTATION_ICELAKE
    made<simdjson::icelake::implementation>,
#endif
#if SIMDJSON_IMPLEMENTATION_HASWELL
    made<simdjson::haswell::implementation>,
#endif
#if SIMDJSON_IMPLEMENTATION_WESTMERE
    made<simdjson::westmere::implementation>,
#endif
#if SIMDJSON_IMPLEMENTATION_ARM64
    made<simdjson::arm64::implementation>,
#endif
#if SIMDJSON_IMPLEMENTATION_PPC64
    made<simdjson::ppc64::implementation>,
#endif
// The portable kernel asks for no instruction set: every processor runs it.
#if SIMDJSON_IMPLEMENTATION_FALLBACK
    made<simdjson::fallback::implementation>,
#endif
    nullptr,
};

const simdjson::implementation* choose() {
  for (const Kernel* kernel = kKernels; *kernel != nullptr; ++kernel) {
    const simdjson::implementation& k = (*kernel)();
    if (k.supported_by_runtime_system()) return &k;
  }
  return nullptr;
}

// The kernel chosen on the first call, and the one the calls get: the
// same, except while a test has them find none.
struct Choice {
  explicit Choice(const simdjson::implementation* kernel) : chosen(kernel), given(kernel) {}
  const simdjson::implementation* const chosen;
  std::atomic<const simdjson::implementation*> given;
};

Choice& choice() {
  static Choice made(choose());
  return made;
}

}  // namespace

const char kNoSimdjsonKernel[] = "None of the kernels of the simdjson build runs on this processor";

const simdjson::implementation* simdjsonKernel() { return choice().given.load(std::memory_order_relaxed); }

void setNoSimdjsonKernelForTesting(bool none) {
  Choice& c = choice();
  c.given.store(none ? nullptr : c.chosen, std::memory_order_relaxed);
  // Readers keep the kernel they were made on; given back, they ask again.
  releaseParserMemory();
}

const simdjson::implementation& simdjsonKernelForReading() {
  const simdjson::implementation* kernel = simdjsonKernel();
  if (kernel == nullptr) {
    throw EnvironmentMark::marked(DecodingError(DecodingError::Kind::dataCorrupted, {}, kNoSimdjsonKernel),
                                  EnvironmentFailure::noKernel);
  }
  return *kernel;
}

std::vector<const simdjson::implementation*> simdjsonKernels() {
  std::vector<const simdjson::implementation*> kernels;
  for (const Kernel* kernel = kKernels; *kernel != nullptr; ++kernel) kernels.push_back(&(*kernel)());
  return kernels;
}

}  // namespace velk::detail
