// The feature response envelope and its widget records.
#include <fuzz/driver.hpp>
#include <fuzz/targets.hpp>

VELK_FUZZ_TARGET(velk::fuzz::checkEnvelope)
