#pragma once

// The reader of one positioned part of a message-parts column: its place in
// the message and the part itself, or nothing for a part whose type the part
// enumeration asks readers to leave out.

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <velk/core/json.hpp>

namespace velk {

// A part enumeration that positioned-part readers can read: it decodes, and
// it names the raw "type" values whose parts are left out undecoded.
template <class P>
concept PartWithSkippedTypes = detail::AdlDecodable<P> && requires {
  { P::skippedTypes() } -> std::convertible_to<const std::set<std::string, std::less<>>&>;
};

// Decode-only. Reads "position_index" (an integer) and "type" (a string),
// both required; for a skipped type `part` stays absent and no other key is
// read, otherwise the whole object is decoded as the part enumeration and
// its error is the reader's error.
template <PartWithSkippedTypes Part>
struct PositionedPart {
  std::int64_t positionIndex = 0;
  std::optional<Part> part;
};

template <PartWithSkippedTypes Part>
void velkDecode(const Decoder& d, PositionedPart<Part>& out) {
  out.positionIndex = d.decode<std::int64_t>("position_index");
  const auto type = d.member("type");
  if (!type) d.failMissingKey("type");
  if (Part::skippedTypes().contains(type->decodeStringView())) {
    out.part.reset();
    return;
  }
  out.part = d.as<Part>();
}

}  // namespace velk
