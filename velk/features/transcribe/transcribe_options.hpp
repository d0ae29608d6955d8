#pragma once

// Descriptors of the parameters that the transcribe actions offer: a text
// or integer parameter, a choice among items, and the per-action records
// that gather them under fixed keys. They describe an action; the values a
// request sends travel in the request parameter records, under other keys.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>

namespace velk {

// A text parameter; keys "key", "type", "value" (only when present),
// "required", "display_name".
struct TranscribeStringParam {
  std::string key;
  std::string type;
  std::string displayName;
  bool required = false;
  std::optional<std::string> value;
  bool operator==(const TranscribeStringParam&) const = default;
};
VELK_CODABLE(TranscribeStringParam);

// An integer parameter: the same keys, "value" a JSON integer.
struct TranscribeNumberParam {
  std::string key;
  std::string type;
  std::string displayName;
  bool required = false;
  std::optional<std::int64_t> value;
  bool operator==(const TranscribeNumberParam&) const = default;
};
VELK_CODABLE(TranscribeNumberParam);

// One item a choice offers; unlike a parameter's, its "value" is required.
struct TranscribeArrayItem {
  std::string key;
  std::string type;
  std::string value;
  std::string displayName;
  bool required = false;
  bool operator==(const TranscribeArrayItem&) const = default;
};
VELK_CODABLE(TranscribeArrayItem);

// A choice among items; "values" is required and may be empty.
struct TranscribeArrayParam {
  std::string key;
  std::string type;
  std::string displayName;
  bool required = false;
  std::optional<std::string> value;
  std::vector<TranscribeArrayItem> values;
  bool operator==(const TranscribeArrayParam&) const = default;
};
VELK_CODABLE(TranscribeArrayParam);

struct TranscribeUploadUrlParameters {
  TranscribeStringParam url;
  bool operator==(const TranscribeUploadUrlParameters&) const = default;
};
VELK_CODABLE(TranscribeUploadUrlParameters);

struct TranscribeUploadFileParameters {
  TranscribeStringParam fileId;
  bool operator==(const TranscribeUploadFileParameters&) const = default;
};
VELK_CODABLE(TranscribeUploadFileParameters);

// Read and written "text" first, then "timestamp_ms".
struct TranscribeTakeNoteParameters {
  TranscribeNumberParam timestampMs;
  TranscribeStringParam text;
  bool operator==(const TranscribeTakeNoteParameters&) const = default;
};
VELK_CODABLE(TranscribeTakeNoteParameters);

struct TranscribeBookmarkParameters {
  TranscribeNumberParam timestampMs;
  bool operator==(const TranscribeBookmarkParameters&) const = default;
};
VELK_CODABLE(TranscribeBookmarkParameters);

struct TranscribeEditSummaryParameters {
  TranscribeStringParam doc;
  TranscribeNumberParam sinceSeq;
  bool operator==(const TranscribeEditSummaryParameters&) const = default;
};
VELK_CODABLE(TranscribeEditSummaryParameters);

// The export's target and format, each offered as a choice of items.
struct TranscribeExportTextParameters {
  TranscribeArrayParam target;
  TranscribeArrayParam format;
  bool operator==(const TranscribeExportTextParameters&) const = default;
};
VELK_CODABLE(TranscribeExportTextParameters);

}  // namespace velk
