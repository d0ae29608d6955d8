#pragma once

// The reader's documented answer to buffers it cannot get, which a refused
// allocation may give in place of std::bad_alloc: a DecodingError marked as
// the environment's want of memory.

#include <velk/core/errors.hpp>

namespace velk::testing::allocation {

inline bool isReservationError(const DecodingError& e) {
  return e.kind() == DecodingError::Kind::dataCorrupted &&
         detail::EnvironmentMark::of(e) == detail::EnvironmentFailure::memory;
}

}  // namespace velk::testing::allocation
