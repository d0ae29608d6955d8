#pragma once

// Comparing two JSON texts as values, member order included or not.

#include <string>
#include <string_view>

namespace velk::testing {

// How objects compare: `exact` wants the same members in the same order
// (records, whose key lists fix the order they are written in) and numbers
// written as the same kind; `unordered` only the same members and the same
// numbers, as JSON values compare (for JSON maps that declare no order among
// their members).
enum class JsonOrder { exact, unordered };

// Where the two texts first differ as JSON values (white space aside), or
// the empty text when they hold the same value.
std::string jsonDifference(std::string_view actual, std::string_view expected, JsonOrder order);

}  // namespace velk::testing
