#pragma once

// The reader's documented answer to buffers it cannot get, which a refused
// allocation may give in place of std::bad_alloc.

#include <string_view>

#include <velk/core/errors.hpp>

namespace velk::testing::allocation {

inline bool isReservationError(const DecodingError& e) {
  return e.kind() == DecodingError::Kind::dataCorrupted &&
         std::string_view(e.debugDescription()).starts_with("Not enough memory to read a JSON text of ");
}

}  // namespace velk::testing::allocation
