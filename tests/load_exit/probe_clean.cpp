// Accepted: the shapes the library keeps its process-wide objects in. A
// constant table, and an object made on first use under the function-local
// static's guard in the never-destroyed holder: nothing runs at load,
// nothing is registered for the exit.

#include <array>
#include <string>
#include <string_view>

#include <velk/core/never_destroyed.hpp>

namespace {

constexpr std::array<std::string_view, 2> kNames{"first", "second"};

}  // namespace

std::string_view probeName(std::size_t i) { return kNames.at(i); }

const std::string& probeText() {
  static const velk::detail::NeverDestroyed<std::string> text(std::string(64, 'x') + std::string(kNames[0]));
  return *text;
}
