/*
 * Binds the scan-code payload and content to their JSON keys, the payload nested under
 * "code_payload". An empty object decodes as content, but not as a payload, which needs "type" and
 * "generation_status".
 */
#include <velk/features/scan_code/scan_code_content.hpp>

namespace velk {

VELK_RECORD(ScanCodePayload, required("type", &ScanCodePayload::type),
            required("generation_status", &ScanCodePayload::generationStatus),
            optional("thumbnail_file_id", &ScanCodePayload::thumbnailFileId),
            optional("short_url_id", &ScanCodePayload::shortUrlId), optional("short_url", &ScanCodePayload::shortUrl),
            optional("file_id", &ScanCodePayload::fileId), optional("content_type", &ScanCodePayload::contentType),
            optional("filename", &ScanCodePayload::filename))

VELK_RECORD(ScanCodeContent, optional("id", &ScanCodeContent::id),
            optional("code_payload", &ScanCodeContent::codePayload))

}  // namespace velk
