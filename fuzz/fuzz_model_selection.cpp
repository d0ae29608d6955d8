// The model selection sync.
#include <fuzz/driver.hpp>
#include <fuzz/targets.hpp>

VELK_FUZZ_TARGET(velk::fuzz::checkModelSelection)
