#pragma once

// The listing of the user's knowledge files by time range: a request of its
// own, with no action key and no widget state, and its answer. Time stamps
// and bounds are carried as text, never parsed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>

namespace velk {

// The range asked for; either bound may be left out (and is not written).
struct KnowledgeFilesRequest {
  std::optional<std::string> from;
  std::optional<std::string> to;
  bool operator==(const KnowledgeFilesRequest&) const = default;
};
VELK_CODABLE(KnowledgeFilesRequest);

// One file; an absent media type or size is written as null.
struct KnowledgeFile {
  std::string fileId;
  std::string filename;
  std::optional<std::string> mimeType;
  std::optional<std::int64_t> size;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const KnowledgeFile&) const = default;
};
VELK_CODABLE(KnowledgeFile);

// The range the back end applied.
struct KnowledgeFilesTimeRange {
  std::string from;
  std::string to;
  bool operator==(const KnowledgeFilesTimeRange&) const = default;
};
VELK_CODABLE(KnowledgeFilesTimeRange);

struct KnowledgeFilesResponse {
  KnowledgeFilesTimeRange timeRange;
  bool hasMore = false;
  std::vector<KnowledgeFile> files;
  bool operator==(const KnowledgeFilesResponse&) const = default;
};
VELK_CODABLE(KnowledgeFilesResponse);

}  // namespace velk
