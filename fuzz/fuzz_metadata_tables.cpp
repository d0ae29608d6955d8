// The metadata tables exchange.
#include <fuzz/driver.hpp>
#include <fuzz/targets.hpp>

VELK_FUZZ_TARGET(velk::fuzz::checkMetadataTables)
