// An object that asks the C++ runtime for std::pmr, which Apple's system
// library lacks at the library's deployment targets: the runtime symbol
// check must refuse it, or it would pass anything.

#include <memory_resource>
#include <vector>

int velkRuntimeProbe() {
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::vector<int> values(&arena);
  values.push_back(1);
  return values.front();
}
