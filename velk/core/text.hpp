#pragma once

// Text readers that turn stored parameter texts into numbers, integers and
// links, and trim white space from them. None of them throws: a text that
// does not read gives no value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// One complete floating-point number, read as POSIX strtod reads it in the
// C locale (decimal and hexadecimal forms, an optional sign, "inf" and "nan"
// spellings). The whole text must be consumed; leading or trailing white
// space, an empty text and a non-finite result (infinity, NaN, overflow)
// give no value. The process locale is never consulted.
std::optional<double> readNumber(std::string_view text);

// An optional "+" or "-" followed by one or more decimal digits and nothing
// else, within the signed 64-bit range.
std::optional<std::int64_t> readInteger(std::string_view text);

// `text` without the white space it begins and ends with: the blank, the tab
// and the other Unicode space separators (U+00A0, U+1680, U+2000 to U+200A,
// U+202F, U+205F, U+3000), read as UTF-8. Line breaks stay.
std::string_view trimWhitespace(std::string_view text);

// The same, and line breaks too: line feed, vertical tab, form feed,
// carriage return, U+0085, U+2028 and U+2029.
std::string_view trimWhitespaceAndNewlines(std::string_view text);

// One query item of a link: the name and, when the item has an "=", the
// value, both percent-decoded ("+" is kept as "+").
struct LinkQueryItem {
  std::string name;
  std::optional<std::string> value;
  bool operator==(const LinkQueryItem&) const = default;
};

// What a link reading yields: the percent-decoded path and the query items
// in order (none when the link has no query or an empty one).
struct LinkComponents {
  std::string path;
  std::vector<LinkQueryItem> queryItems;

  // The first query item with exactly this name.
  const LinkQueryItem* firstItem(std::string_view name) const;
  bool operator==(const LinkComponents&) const = default;
};

// Reads a URI reference by RFC 3986. Texts that are not valid references
// (unencoded spaces, malformed percent escapes, ...) give no value, and so do
// links whose decoded path or query items are not valid UTF-8, since those
// could not be written back as JSON text. On a processor that runs none of
// the kernels of the library's simdjson build, which checks the UTF-8, a
// valid reference throws DecodingError (dataCorrupted) instead.
std::optional<LinkComponents> readLink(std::string_view text);

}  // namespace velk
