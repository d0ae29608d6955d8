#pragma once

// File uploads: the upload exchange (UploadRequest / UploadResponse), the
// file-upload exchange (FileUploadRequestFields / FileUploadResponse or
// FileUploadErrorResponse), the accepted file types and the published upload
// limits per feature. The library only publishes the limits; applying them
// is the host's.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/envelope/response.hpp>

namespace velk {

struct UploadRequest {
  std::string mimeType;
  std::string file;
  std::optional<std::string> originalFilename;
  bool operator==(const UploadRequest&) const = default;
};
VELK_CODABLE(UploadRequest);

struct UploadResponse {
  std::string fileId;
  std::string path;
  std::int64_t size = 0;
  std::string contentType;
  bool operator==(const UploadResponse&) const = default;
};
VELK_CODABLE(UploadResponse);

enum class FileUploadMimeType { pdf, gif, tiff, jpeg, png, bmp, webp, html, docx, pptx, xlsx };
constexpr auto velkEnumTable(FileUploadMimeType) {
  using enum FileUploadMimeType;
  return makeEnumTable<FileUploadMimeType>(
      "FileUploadMimeType", {{pdf, "application/pdf"},
                             {gif, "image/gif"},
                             {tiff, "image/tiff"},
                             {jpeg, "image/jpeg"},
                             {png, "image/png"},
                             {bmp, "image/bmp"},
                             {webp, "image/webp"},
                             {html, "text/html"},
                             {docx, "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
                             {pptx, "application/vnd.openxmlformats-officedocument.presentationml.presentation"},
                             {xlsx, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}});
}

// The upload limits of one feature.
struct FileUploadLimits {
  std::int64_t maxBytes = 0;
  std::vector<FileUploadMimeType> allowedMimeTypes;
  bool operator==(const FileUploadLimits&) const = default;
};

// The published limits, built once on first use. Only "ai_writer" has an
// entry (25 MiB, every accepted type); a feature without an entry has no
// published limits.
const std::unordered_map<AllFeatureKey, FileUploadLimits>& FILE_UPLOAD_LIMITS_BY_FEATURE();

struct FileUploadRequestFields {
  AllFeatureKey featureKey;
  bool operator==(const FileUploadRequestFields&) const = default;
};
VELK_CODABLE(FileUploadRequestFields);

struct FileUploadResponse {
  std::string fileId;
  std::optional<std::string> thumbnailFileId;
  bool operator==(const FileUploadResponse&) const = default;
};
VELK_CODABLE(FileUploadResponse);

// A failed file upload; `status` and `code` are strings, not numbers.
struct FileUploadErrorResponse {
  std::string status;
  std::string message;
  std::string code;
  bool operator==(const FileUploadErrorResponse&) const = default;
};
VELK_CODABLE(FileUploadErrorResponse);

}  // namespace velk
