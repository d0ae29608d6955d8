#pragma once

// Private to the library's sources: the simdjson kernel every parse and
// UTF-8 check of the library runs on (simdjson_kernel.cpp).

#include <simdjson.h>

#include <vector>

namespace velk::detail {

// The best of the simdjson build's kernels that this processor runs, chosen
// on the first call. That call may throw std::bad_alloc (the kernels keep
// their names as strings); the next call chooses again. Null when the
// processor runs none of them (a simdjson built without its portable
// kernel): the call that needed one fails with kNoSimdjsonKernel, as a
// DecodingError when it reads and an EncodingError when it writes.
const simdjson::implementation* simdjsonKernel();

extern const char kNoSimdjsonKernel[];

// The kernel for a read: DecodingError (dataCorrupted, kNoSimdjsonKernel)
// where the processor runs none.
const simdjson::implementation& simdjsonKernelForReading();

// Every kernel the choice considers, in the order it tries them (for the
// tests, which hold it against simdjson's own list of the build's kernels).
std::vector<const simdjson::implementation*> simdjsonKernels();

}  // namespace velk::detail
