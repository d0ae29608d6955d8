// Parameter trees are destroyed without allocating, so dropping them while a
// std::bad_alloc unwinds lets the exception reach the caller. A program of
// its own: it replaces the global allocation functions with ones that count
// or refuse on demand.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <velk/features/qr/param_nodes.hpp>

namespace {

enum class Mode { normal, counting, failing };
std::atomic<Mode> mode{Mode::normal};
std::atomic<long> calls{0};
std::atomic<long> allowance{0};  // allocations still granted in failing mode

void* allocate(std::size_t size) {
  const Mode m = mode.load(std::memory_order_relaxed);
  if (m != Mode::normal) {
    calls.fetch_add(1, std::memory_order_relaxed);
    if (m == Mode::failing && allowance.fetch_sub(1, std::memory_order_relaxed) <= 0) throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace velk {
namespace {

// Sets the allocation mode for its scope.
class AllocationMode {
 public:
  explicit AllocationMode(Mode m) {
    calls = 0;
    mode = m;
  }
  ~AllocationMode() { mode = Mode::normal; }
  AllocationMode(const AllocationMode&) = delete;
  AllocationMode& operator=(const AllocationMode&) = delete;
};

FlatParamNode row(std::string id, std::optional<std::string> parent) {
  FlatParamNode n;
  n.id = id;
  n.key = "key of " + id;  // long enough to live on the heap
  n.type = "a type word that is long";
  n.parentId = std::move(parent);
  return n;
}

// Trees of every shape the destruction walk meets: a deep chain, a wide
// node whose children have children of their own, and a chain whose every
// node also has a leaf (so that lists of two alternate all the way down).
std::vector<ParameterNode> trees() {
  std::vector<FlatParamNode> rows;
  rows.push_back(row("chain0", std::nullopt));
  for (int i = 1; i < 20000; ++i) rows.push_back(row("chain" + std::to_string(i), "chain" + std::to_string(i - 1)));
  rows.push_back(row("wide", std::nullopt));
  for (int i = 0; i < 500; ++i) {
    rows.push_back(row("w" + std::to_string(i), "wide"));
    for (int j = 0; j < 3; ++j)
      rows.push_back(row("w" + std::to_string(i) + "." + std::to_string(j), "w" + std::to_string(i)));
  }
  rows.push_back(row("cat0", std::nullopt));
  for (int i = 1; i < 5000; ++i) {
    rows.push_back(row("leaf" + std::to_string(i), "cat" + std::to_string(i - 1)));
    rows.push_back(row("cat" + std::to_string(i), "cat" + std::to_string(i - 1)));
  }
  return buildQrParameterTree(rows, std::vector<ActionParamLink>{{"chain0", true}, {"wide", false}, {"cat0", false}});
}

TEST(ParameterTreeDestruction, AllocatesNothing) {
  auto built = trees();
  ASSERT_EQ(built.size(), 3u);
  ParameterNode copy = built[2];
  long allocations = -1;
  {
    AllocationMode counting(Mode::counting);
    built.clear();
    copy = ParameterNode();
    allocations = calls.load();
  }
  EXPECT_EQ(allocations, 0);
}

TEST(ParameterTreeDestruction, ABadAllocWhileTreesUnwindReachesTheCaller) {
  bool caught = false;
  try {
    const auto built = trees();
    ParameterNode held = built[0];
    allowance = 1000;
    mode = Mode::failing;
    // Copying allocates and fails part of the way down; the partial copy,
    // the held copy and the built trees are dropped while the allocator
    // still refuses.
    ParameterNode another = built[1];
    mode = Mode::normal;
    ADD_FAILURE() << "the copy did not allocate";
  } catch (const std::bad_alloc&) {
    caught = true;
  }
  mode = Mode::normal;
  EXPECT_TRUE(caught);
}

}  // namespace
}  // namespace velk
