// The thread-files sync and the thread-file row.
#include <fuzz/driver.hpp>
#include <fuzz/targets.hpp>

VELK_FUZZ_TARGET(velk::fuzz::checkThreadFiles)
