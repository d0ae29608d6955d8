#pragma once

// The check of a feature's local road: the input is a row object as a host
// hands it over; it goes through the row record and then through every
// mapper of the feature, which read the row's JSON text columns themselves.
// Only DecodingError and the feature's own mapper error may come out of a
// mapper, and every response it returns must encode; anything else escapes
// to the driver as a finding.

#include <string_view>

#include <velk/core/errors.hpp>
#include <velk/core/json.hpp>

namespace velk::fuzz {

// Returns whether the input decoded as the row record.
template <class Row, class MapperError, class... Mappers>
bool checkRoad(std::string_view input, const Mappers&... mappers) {
  Row row;
  try {
    row = decode<Row>(input);
  } catch (const DecodingError&) {
    return false;
  }
  auto run = [&row](const auto& mapper) {
    try {
      (void)encode(mapper(row));
    } catch (const DecodingError&) {
    } catch (const MapperError&) {
    }
  };
  (run(mappers), ...);
  return true;
}

}  // namespace velk::fuzz
