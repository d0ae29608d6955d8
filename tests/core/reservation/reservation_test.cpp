// A reader that cannot reserve the memory for a text fails with a
// DecodingError, not a crash, and its thread decodes again afterwards. A
// program of its own: each case runs in a child process whose address space
// is limited (RLIMIT_AS) to what it maps already and a little more, and
// under AddressSanitizer, whose allocator would stop the program on a
// refused reservation, the allocator returns null as the system's does.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/response.hpp>

#include "support/allocation/address_space.hpp"
#include "support/sanitizers.hpp"

#if VELK_TESTING_ASAN
// Freed blocks go back to the system at once rather than waiting in the
// quarantine, as they do without the sanitizer.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:quarantine_size_mb=0"; }
#endif

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

// An array of short strings of about `bytes` bytes.
std::string arrayText(std::size_t bytes) {
  std::string text = "[";
  while (text.size() < bytes) text += "\"abcdefgh\",";
  text.back() = ']';
  return text;
}

using velk::testing::allocation::likeADevice;
using velk::testing::allocation::limitAddressSpace;

// A child process runs likeADevice() first; its exit code is the number of
// the first check that failed, 0 when none did.

// A decode that must fail for want of memory, with the reader's text.
int refused(const std::string& text, int code) {
  try {
    (void)velk::decode<velk::EmptyCodable>(text);
    std::fprintf(stderr, "decoded %zu bytes under the limit\n", text.size());
  } catch (const velk::DecodingError& e) {
    if (e.kind() == velk::DecodingError::Kind::dataCorrupted && e.pathString().empty() &&
        e.debugDescription() == "Not enough memory to read a JSON text of " + std::to_string(text.size()) + " bytes")
      return 0;
    std::fprintf(stderr, "another error: %s\n", e.what());
  }
  return code;
}

// A small decode that must work.
int decodes(int code) {
  try {
    if (velk::decode<std::vector<std::string>>(R"(["a","b"])") == std::vector<std::string>{"a", "b"}) return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "small decode failed: %s\n", e.what());
  }
  return code;
}

TEST(Reservation, AFailedReservationIsADecodingErrorAndTheThreadDecodesAgain) {
  // Under a user-mode emulator the limit bounds the emulator's process,
  // whose own mappings for the emulated program then fail first; the
  // cross builds' test runs name the emulator in VELK_TEST_EMULATOR.
  if (std::getenv("VELK_TEST_EMULATOR")) GTEST_SKIP() << "an address-space limit does not reach through an emulator";
  // The reader would reserve about 14 bytes per byte of this 16 MB text:
  // far past the 96 MiB the child may still map.
  const std::string huge = arrayText(16 * kMiB);
  auto child = [&] {
    likeADevice();
    if (!limitAddressSpace(96 * kMiB)) return 100;
    if (int failed = refused(huge, 1)) return failed;
    if (int failed = decodes(2)) return failed;
    // Again, now that the thread has a reader.
    if (int failed = refused(huge, 3)) return failed;
    return decodes(4);
  };
  EXPECT_EXIT(std::_Exit(child()), testing::ExitedWithCode(0), "");
}

// A value whose codec decodes a text of its own, so that the thread keeps a
// second reader, one nesting level down.
struct Nested {};
const std::string* nestedText = nullptr;
void velkDecode(const velk::Decoder&, Nested&) { (void)velk::decode<velk::EmptyCodable>(*nestedText); }

// In a child: `keep` leaves the thread holding the buffers of a 6 MB text
// (about 85 MB of address space, the tape 48 MB of it). A slightly larger
// text needs a larger tape, which does not fit beside the kept buffers in
// the 32 MiB left, and all its buffers fit once the kept ones are given back.
void expectTheLargerTextFits(void (*keep)(const std::string& text)) {
  const std::string first = arrayText(6 * kMiB);
  const std::string second = arrayText(6 * kMiB + 512 * 1024);
  auto child = [&] {
    likeADevice();
    keep(first);
    if (velk::keptParserMemory() < first.size()) return 1;
    if (!limitAddressSpace(32 * kMiB)) return 100;
    try {
      (void)velk::decode<velk::EmptyCodable>(second);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "the larger text failed: %s\n", e.what());
      return 2;
    }
    return decodes(3);
  };
  EXPECT_EXIT(std::_Exit(child()), testing::ExitedWithCode(0), "");
}

TEST(Reservation, TheKeptReaderMakesRoomForALargerText) {
  expectTheLargerTextFits([](const std::string& text) { (void)velk::decode<velk::EmptyCodable>(text); });
}

TEST(Reservation, ARefusedReservationFirstTakesBackWhatTheOtherReadersKeep) {
  // The buffers are kept by the reader of a decode nested in another: the
  // top-level reader is small, and the text fits only once the nested
  // reader has given its buffers back too.
  expectTheLargerTextFits([](const std::string& text) {
    nestedText = &text;
    (void)velk::decode<Nested>("{}");
  });
}

}  // namespace
