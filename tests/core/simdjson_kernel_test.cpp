// The library's choice of simdjson's kernel, held against simdjson's own list
// of the kernels its build holds (best first, the order simdjson itself
// chooses in). The list comes from the simdjson library, not from the
// library's choice: a kernel the choice leaves out (a misspelt macro) or
// tries in another order shows here, though it only makes the parses slower.
// And what still works where no kernel runs.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <velk/core/detail/simdjson_kernel.hpp>
#include <velk/core/json.hpp>

#include "support/no_simdjson_kernel.hpp"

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

// Without a kernel every read fails, and so does every string write that
// needs the UTF-8 check; a text of up to 256 bytes of ASCII with nothing to
// escape, value or key, is written without one.
TEST(SimdjsonKernel, WithoutAKernelOnlyShortPlainAsciiTextsAreWritten) {
  using Map = std::map<std::string, std::int64_t>;
  const velk::testing::NoSimdjsonKernel none;
  const std::string plain[] = {"", "a", std::string(255, 'a'), std::string(256, '~'), "\x7f"};
  for (const auto& text : plain) {
    SCOPED_TRACE(text.size());
    EXPECT_EQ(velk::encode(text), "\"" + text + "\"");
    EXPECT_EQ(velk::encode(Map{{text, 1}}), "{\"" + text + "\":1}");
  }
  const std::string needsTheKernel[] = {std::string(257, 'a'), "a\"b", "a\\b", "a\nb", "\x1f", "caf\xc3\xa9"};
  for (const auto& text : needsTheKernel) {
    SCOPED_TRACE(text);
    try {
      (void)velk::encode(text);
      ADD_FAILURE() << "written without a kernel";
    } catch (const velk::EncodingError& e) {
      EXPECT_TRUE(velk::testing::isNoKernelError(e)) << e.what();
    }
    EXPECT_THROW((void)velk::encode(Map{{text, 1}}), velk::EncodingError);
  }
  EXPECT_EQ(velk::encode(std::vector<double>{1.5}), "[1.5]");
  try {
    (void)velk::decode<std::int64_t>("1");
    ADD_FAILURE() << "read without a kernel";
  } catch (const velk::DecodingError& e) {
    EXPECT_TRUE(velk::testing::isNoKernelError(e)) << e.what();
  }
}

}  // namespace
