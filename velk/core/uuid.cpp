#include <velk/core/uuid.hpp>

#include <array>
#include <bit>
#include <cstring>

namespace velk {

namespace {

// Hexadecimal digit values, 0xFF for every other byte: parsing looks each
// character up instead of branching on its class, which random ids would
// mispredict.
constexpr std::array<std::uint8_t, 256> kHexValues = [] {
  std::array<std::uint8_t, 256> t{};
  for (auto& v : t) v = 0xFF;
  for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<std::uint8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) t[c] = static_cast<std::uint8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) t[c] = static_cast<std::uint8_t>(c - 'A' + 10);
  return t;
}();

// Offsets of the first digit of each byte in the 36-character text.
constexpr std::array<std::uint8_t, 16> kByteOffsets = {0, 2, 4, 6, 9, 11, 14, 16, 19, 21, 24, 26, 28, 30, 32, 34};

// Writes the upper-case 36-character text form into `out`.
void formatUuid(const UUID& u, char* out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < 16; ++i) {
    out[kByteOffsets[i]] = kHex[u.bytes[i] >> 4];
    out[kByteOffsets[i] + 1] = kHex[u.bytes[i] & 0xF];
  }
  out[8] = out[13] = out[18] = out[23] = '-';
}

}  // namespace

std::optional<UUID> UUID::parse(std::string_view text) {
  if (text.size() != 36) return std::nullopt;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  if ((p[8] != '-') | (p[13] != '-') | (p[18] != '-') | (p[23] != '-')) return std::nullopt;
  // The bytes are gathered in two words and stored once: sixteen byte
  // stores read back as one block would stall on store forwarding.
  std::uint64_t words[2] = {0, 0};
#pragma GCC unroll 16
  for (std::size_t i = 0; i < 16; ++i) {
    const unsigned hi = kHexValues[p[kByteOffsets[i]]];
    const unsigned lo = kHexValues[p[kByteOffsets[i] + 1]];
    // Every valid digit is below 16; an invalid one has the high bits set.
    if ((hi | lo) > 0xF) return std::nullopt;
    const unsigned shift = std::endian::native == std::endian::little ? 8 * (i % 8) : 56 - 8 * (i % 8);
    words[i / 8] |= std::uint64_t((hi << 4) | lo) << shift;
  }
  UUID u;
  std::memcpy(u.bytes.data(), words, 16);
  return u;
}

std::string UUID::uuidString() const {
  std::string s(36, '\0');
  formatUuid(*this, s.data());
  return s;
}

void velkDecode(const Decoder& d, UUID& out) {
  std::string_view text = d.decodeStringView();
  auto u = UUID::parse(text);
  if (!u) d.fail(DecodingError::Kind::dataCorrupted, "Attempted to decode UUID from invalid UUID string.");
  out = *u;
}

// The text form needs no escaping, so it is written as a finished JSON string
// without building a std::string first.
void velkEncode(Encoder& e, const UUID& value) {
  char quoted[38];
  quoted[0] = quoted[37] = '"';
  formatUuid(value, quoted + 1);
  e.raw(std::string_view(quoted, sizeof quoted));
}

}  // namespace velk

std::size_t std::hash<velk::UUID>::operator()(const velk::UUID& u) const noexcept {
  std::uint64_t a;
  std::uint64_t b;
  std::memcpy(&a, u.bytes.data(), 8);
  std::memcpy(&b, u.bytes.data() + 8, 8);
  std::uint64_t h = a ^ (b * 0x9E3779B97F4A7C15ULL);
  if constexpr (sizeof(std::size_t) < sizeof h) {
    // A 32-bit hash folds the high half in and mixes once more, so that all
    // sixteen bytes reach the bits it keeps.
    h = (h ^ (h >> 32)) * 0x9E3779B97F4A7C15ULL;
    return static_cast<std::size_t>(h >> 32);
  }
  return static_cast<std::size_t>(h);
}
