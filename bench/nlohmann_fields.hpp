#pragma once

// What the two nlohmann::json peers (the sync answers' and the AI agent V4
// answer's) share: the presence rules of an optional key. Each peer passes
// its own way of reading or writing the value.

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace velk::bench::nlohmann_fields {

// A key that may be missing or null (both read as absent).
template <class T, class Read>
void readOptional(const nlohmann::json& j, const char* key, std::optional<T>& out, Read&& read) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) {
    out.reset();
  } else {
    std::forward<Read>(read)(*it, out.emplace());
  }
}

// A key written only when its value is present.
template <class T, class Write>
void writeOptional(nlohmann::json& j, const char* key, const std::optional<T>& value, Write&& write) {
  if (value) j[key] = std::forward<Write>(write)(*value);
}

}  // namespace velk::bench::nlohmann_fields
