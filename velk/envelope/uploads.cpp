/*
 * Defines the JSON codecs of the upload records and builds the table of upload limits per feature.
 * The codecs tie each JSON key to a member, so a member can be renamed without changing the JSON.
 */
#include <velk/envelope/uploads.hpp>

#include <velk/core/never_destroyed.hpp>
#include <velk/core/record.hpp>

namespace velk {

VELK_RECORD(UploadRequest, required("mime_type", &UploadRequest::mimeType), required("file", &UploadRequest::file),
            optional("original_filename", &UploadRequest::originalFilename))

VELK_RECORD(UploadResponse, required("file_id", &UploadResponse::fileId), required("path", &UploadResponse::path),
            required("size", &UploadResponse::size), required("content_type", &UploadResponse::contentType))

VELK_RECORD(FileUploadRequestFields, required("feature_key", &FileUploadRequestFields::featureKey))

VELK_RECORD(FileUploadResponse, required("file_id", &FileUploadResponse::fileId),
            optional("thumbnail_file_id", &FileUploadResponse::thumbnailFileId))

VELK_RECORD(FileUploadErrorResponse, required("status", &FileUploadErrorResponse::status),
            required("message", &FileUploadErrorResponse::message), required("code", &FileUploadErrorResponse::code))

const std::unordered_map<AllFeatureKey, FileUploadLimits>& FILE_UPLOAD_LIMITS_BY_FEATURE() {
  // The lambda runs once, on the first call. The map is never destroyed, so references to its
  // entries stay valid even while other statics are torn down at exit.
  static const detail::NeverDestroyed<std::unordered_map<AllFeatureKey, FileUploadLimits>> limits([] {
    // Taking every case of the enumeration lets a newly added type reach the limits with no change
    // here.
    constexpr auto types = allCases<FileUploadMimeType>();
    std::unordered_map<AllFeatureKey, FileUploadLimits> m;
    m.emplace(AllFeatureKey::aiWriter,
              FileUploadLimits{25 * 1024 * 1024, std::vector<FileUploadMimeType>(types.begin(), types.end())});
    return m;
  }());
  return *limits;
}

}  // namespace velk
