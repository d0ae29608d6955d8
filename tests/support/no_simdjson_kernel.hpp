#pragma once

// For its scope, every read of this thread and every write of a string that
// needs the UTF-8 check (any but plain ASCII of up to 256 bytes) finds no
// simdjson kernel, as on a processor that runs none of the build's kernels.

#include <string_view>

#include <velk/core/errors.hpp>
#include <velk/core/json.hpp>

namespace velk::testing {

// The words of the failure, which the host is told.
inline constexpr std::string_view kNoSimdjsonKernelText =
    "None of the kernels of the simdjson build runs on this processor";

class NoSimdjsonKernel {
 public:
  NoSimdjsonKernel() { detail::setNoSimdjsonKernelForTesting(true); }
  ~NoSimdjsonKernel() { detail::setNoSimdjsonKernelForTesting(false); }
  NoSimdjsonKernel(const NoSimdjsonKernel&) = delete;
  NoSimdjsonKernel& operator=(const NoSimdjsonKernel&) = delete;
};

// Whether `error` (a DecodingError or an EncodingError) is the missing
// kernel's, marked so and in its words.
template <class Error>
bool isNoKernelError(const Error& error) {
  return detail::EnvironmentMark::of(error) == detail::EnvironmentFailure::noKernel &&
         error.debugDescription() == kNoSimdjsonKernelText;
}

}  // namespace velk::testing
