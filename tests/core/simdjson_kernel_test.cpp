// The library's choice of simdjson's kernel, held against simdjson's own list
// of the kernels its build holds (best first, the order simdjson itself
// chooses in). The list comes from the simdjson library, not from the
// library's choice: a kernel the choice leaves out (a misspelt macro) or
// tries in another order shows here, though it only makes the parses slower.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/core/detail/simdjson_kernel.hpp>

namespace {

std::vector<std::string> names(const std::vector<const simdjson::implementation*>& kernels) {
  std::vector<std::string> out;
  for (const auto* kernel : kernels) out.push_back(kernel->name());
  return out;
}

std::vector<const simdjson::implementation*> heldBySimdjson() {
  std::vector<const simdjson::implementation*> kernels;
  for (const auto* kernel : simdjson::get_available_implementations()) kernels.push_back(kernel);
  return kernels;
}

TEST(SimdjsonKernel, TheChoiceTriesEveryKernelOfTheBuildInSimdjsonsOrder) {
  EXPECT_EQ(names(velk::detail::simdjsonKernels()), names(heldBySimdjson()));
}

TEST(SimdjsonKernel, TheChoiceIsTheBestKernelOfTheBuildThatTheProcessorRuns) {
  std::string best;
  for (const auto* kernel : heldBySimdjson()) {
    if (kernel->supported_by_runtime_system()) {
      best = kernel->name();
      break;
    }
  }
  const simdjson::implementation* chosen = velk::detail::simdjsonKernel();
  if (best.empty()) {
    EXPECT_EQ(chosen, nullptr);
  } else {
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->name(), best);
  }
}

}  // namespace
