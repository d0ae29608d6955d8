#pragma once

// Shared checks of the two A2UI component catalogues.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <variant>

#include "support/json_testing.hpp"

namespace velk::testing {

// One component object of a catalogue, the case it must decode to and the
// name its record must hold.
template <class Catalogue>
struct KindCase {
  typename Catalogue::Kind kind;
  const char* name;
  const char* json;
};

// Every case decodes to its kind, keeps its name and writes back what it read.
template <class Catalogue, std::size_t N>
void expectEveryKind(const KindCase<Catalogue> (&cases)[N]) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Catalogue component = decode<Catalogue>(c.json);
    EXPECT_EQ(component.kind(), c.kind);
    EXPECT_EQ(std::visit([](const auto& record) { return record.component; }, component.value), c.name);
    expectSameJson(encode(component), c.json);
  }
}

}  // namespace velk::testing
