/*
 * Ties the JSON keys of the knowledge file listing to the fields of its request and answer. The
 * helper named for a field settles how absence is treated: optional drops the key on writing,
 * optionalOrNull keeps it with null, and required expects it to be there.
 */
#include <velk/features/prompt_bar/prompt_bar_knowledge_files.hpp>

namespace velk {

VELK_RECORD(KnowledgeFilesRequest, optional("from", &KnowledgeFilesRequest::from),
            optional("to", &KnowledgeFilesRequest::to))

VELK_RECORD(KnowledgeFile, required("file_id", &KnowledgeFile::fileId), required("filename", &KnowledgeFile::filename),
            optionalOrNull("mime_type", &KnowledgeFile::mimeType), optionalOrNull("size", &KnowledgeFile::size),
            required("created_at", &KnowledgeFile::createdAt), required("updated_at", &KnowledgeFile::updatedAt))

VELK_RECORD(KnowledgeFilesTimeRange, required("from", &KnowledgeFilesTimeRange::from),
            required("to", &KnowledgeFilesTimeRange::to))

VELK_RECORD(KnowledgeFilesResponse, required("time_range", &KnowledgeFilesResponse::timeRange),
            required("has_more", &KnowledgeFilesResponse::hasMore), required("files", &KnowledgeFilesResponse::files))

}  // namespace velk
