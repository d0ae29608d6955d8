#pragma once

// The plain contents of chat message parts: what a part carries under its
// "content" key when it is empty (an attachment), a file reference, a text,
// a thinking step or a URL. Which one a part carries is decided by the part's
// type, by the part records; these records check no values.
//
// Each record with fields lists its keys as a public enumeration, `CodingKeys`,
// one case per field named like the field, whose raw value is the JSON key.

#include <string>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>

namespace velk {

// An empty content: written as {}, and read from any JSON value, null
// included, without looking at it.
struct EmptyPartContent {};
VELK_CODABLE(EmptyPartContent);

// A reference to a file by its opaque id; the file itself is not carried.
struct FileReferencePartContent {
  enum class CodingKeys { fileId };
  std::string fileId;
};
VELK_CODABLE(FileReferencePartContent);

struct TextPartContent {
  enum class CodingKeys { text };
  std::string text;
};
VELK_CODABLE(TextPartContent);

struct ThinkingStepPartContent {
  enum class CodingKeys { title, description };
  std::string title;
  std::string description;
};
VELK_CODABLE(ThinkingStepPartContent);

// A link, stored as received (not parsed as a URL).
struct UrlPartContent {
  enum class CodingKeys { url };
  std::string url;
};
VELK_CODABLE(UrlPartContent);

constexpr auto velkEnumTable(FileReferencePartContent::CodingKeys) {
  using enum FileReferencePartContent::CodingKeys;
  return makeEnumTable<FileReferencePartContent::CodingKeys>("FileReferencePartContent.CodingKeys",
                                                             {{fileId, "file_id"}});
}
constexpr auto velkEnumTable(TextPartContent::CodingKeys) {
  using enum TextPartContent::CodingKeys;
  return makeEnumTable<TextPartContent::CodingKeys>("TextPartContent.CodingKeys", {{text, "text"}});
}
constexpr auto velkEnumTable(ThinkingStepPartContent::CodingKeys) {
  using enum ThinkingStepPartContent::CodingKeys;
  return makeEnumTable<ThinkingStepPartContent::CodingKeys>("ThinkingStepPartContent.CodingKeys",
                                                            {{title, "title"}, {description, "description"}});
}
constexpr auto velkEnumTable(UrlPartContent::CodingKeys) {
  using enum UrlPartContent::CodingKeys;
  return makeEnumTable<UrlPartContent::CodingKeys>("UrlPartContent.CodingKeys", {{url, "url"}});
}

}  // namespace velk
