// The prompt bar's and the AI chat's answers, stream events and content.
#include <fuzz/driver.hpp>
#include <fuzz/targets.hpp>

VELK_FUZZ_TARGET(velk::fuzz::checkPromptBar)
