// The writer keyboard's row record and mappers.
#include <fuzz/driver.hpp>
#include <fuzz/targets.hpp>

VELK_FUZZ_TARGET(velk::fuzz::checkWriterKeyboardRoad)
