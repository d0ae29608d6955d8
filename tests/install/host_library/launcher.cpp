// Loads the host's shared library with dlopen and unloads it, as a plugin
// host or a test harness does:
//   launcher LIBRARY [unused|threads|cycles]...    (default: all three)
// unused:  loaded and unloaded without a call, the library is unmapped
//          (nothing keeps it loaded by accident, so the checks after it
//          mean what they say; it must come before any call);
// threads: four threads call it, the launcher unloads it while they live,
//          they end, and it is loaded again and answers;
// cycles:  1 100 loads, each with a call and an unload, all answer (a
//          process has 1 024 thread keys or fewer).
// Prints what failed and exits 1; exits 0 when every check held.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

using Answer = int (*)(char*, std::size_t);
const char* const kExpected = R"({"error":"E1","message":"no"})";

const char* library = nullptr;

void* load(Answer& answer) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::printf("cannot load %s: %s\n", library, dlerror());
    return nullptr;
  }
  answer = reinterpret_cast<Answer>(dlsym(handle, "hostAnswer"));
  if (answer == nullptr) std::printf("no hostAnswer in %s\n", library);
  return handle;
}

bool answers(Answer answer, const char* what) {
  char out[256];
  if (answer(out, sizeof out) == 0 && std::strcmp(out, kExpected) == 0) return true;
  std::printf("%s: answered \"%s\", not %s\n", what, out, kExpected);
  return false;
}

bool loaded() {
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

bool unused() {
  Answer answer;
  void* handle = load(answer);
  if (handle == nullptr) return false;
  dlclose(handle);
  if (loaded()) {
    std::printf("unused: the library stays loaded without a call (something else holds it)\n");
    return false;
  }
  return true;
}

bool threads() {
  Answer answer;
  void* handle = load(answer);
  if (handle == nullptr || answer == nullptr) return false;
  constexpr int kThreads = 4;
  std::latch called(kThreads), unloaded(1);
  std::vector<char> ok(kThreads, 0);
  std::vector<std::thread> pool;
  for (int i = 0; i < kThreads; ++i) {
    pool.emplace_back([&, i] {
      ok[i] = answers(answer, "threads, a thread's call");
      called.count_down();
      // Ends only once the library is unloaded: its key's destructor runs
      // for this thread after that.
      unloaded.wait();
    });
  }
  called.wait();
  dlclose(handle);
  unloaded.count_down();
  for (auto& t : pool) t.join();
  bool all = true;
  for (char c : ok) all = all && c;
  handle = load(answer);
  if (handle == nullptr || answer == nullptr) return false;
  all = answers(answer, "threads, the library loaded again") && all;
  dlclose(handle);
  return all;
}

bool cycles() {
  constexpr int kCycles = 1100;
  for (int i = 1; i <= kCycles; ++i) {
    Answer answer;
    void* handle = load(answer);
    if (handle == nullptr || answer == nullptr) return false;
    const bool ok = answers(answer, ("cycles, cycle " + std::to_string(i)).c_str());
    dlclose(handle);
    if (!ok) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: launcher LIBRARY [unused|threads|cycles]...\n");
    return 2;
  }
  // Each line is out before a crash would lose it.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  library = argv[1];
  std::vector<std::string> checks(argv + 2, argv + argc);
  if (checks.empty()) checks = {"unused", "threads", "cycles"};
  bool all = true;
  for (const std::string& check : checks) {
    bool ok = false;
    if (check == "unused") {
      ok = unused();
    } else if (check == "threads") {
      ok = threads();
    } else if (check == "cycles") {
      ok = cycles();
    } else {
      std::fprintf(stderr, "no check %s\n", check.c_str());
      return 2;
    }
    std::printf("%s: %s\n", check.c_str(), ok ? "held" : "FAILED");
    all = all && ok;
  }
  std::printf("still loaded at the end: %s\n", loaded() ? "yes" : "no");
  return all ? 0 : 1;
}
