#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <velk/core/json.hpp>

namespace velk {

// A 128-bit identifier. Its text form is the 36-character hyphenated form
// (8-4-4-4-12 hexadecimal digits); parsing accepts either letter case and
// nothing else, writing uses upper case.
struct UUID {
  std::array<std::uint8_t, 16> bytes{};

  static std::optional<UUID> parse(std::string_view text);
  std::string uuidString() const;

  bool operator==(const UUID&) const = default;
  // Byte by byte, the first weighing most, as the text reads. Written out
  // because some standard libraries still in use cannot compare std::array
  // with <=>, and a defaulted operator would be deleted there.
  std::strong_ordering operator<=>(const UUID& other) const {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] != other.bytes[i]) return bytes[i] <=> other.bytes[i];
    }
    return std::strong_ordering::equal;
  }
};

VELK_CODABLE(UUID);

}  // namespace velk

template <>
struct std::hash<velk::UUID> {
  std::size_t operator()(const velk::UUID& u) const noexcept;
};
