#pragma once

// Private to the library's sources: the simdjson kernel every parse and
// UTF-8 check of the library runs on (simdjson_kernel.cpp).

#include <simdjson.h>

namespace velk::detail {

// The best of the simdjson build's kernels that this processor runs, chosen
// on the first call. That call may throw std::bad_alloc (the kernels keep
// their names as strings); the next call chooses again.
const simdjson::implementation& simdjsonKernel();

}  // namespace velk::detail
