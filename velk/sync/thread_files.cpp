/*
 * Maps the thread-files row and the client's upsert, deletion and table input to JSON keys. The
 * row and the upsert share the same ten keys, but the upsert requires only the id, so a partial
 * change can be sent. The tables and envelope wrappers are templates and get their keys in the
 * header.
 */
#include <velk/sync/thread_files.hpp>

namespace velk {

// All ten keys are required, so the member defaults, such as version 0 or is_active false, never
// stand in for a missing key on decoding. The id is a UUID here but a plain string in the upsert.
VELK_RECORD(ThreadFile, required("id", &ThreadFile::id), required("thread_id", &ThreadFile::threadId),
            required("file_id", &ThreadFile::fileId), required("organization_id", &ThreadFile::organizationId),
            required("user_id", &ThreadFile::userId), required("version", &ThreadFile::version),
            required("created_by", &ThreadFile::createdBy), required("is_active", &ThreadFile::isActive),
            required("created_at", &ThreadFile::createdAt), required("updated_at", &ThreadFile::updatedAt))

VELK_RECORD(ThreadFilesSyncUpsertInput, required("id", &ThreadFilesSyncUpsertInput::id),
            optional("thread_id", &ThreadFilesSyncUpsertInput::threadId),
            optional("file_id", &ThreadFilesSyncUpsertInput::fileId),
            optional("organization_id", &ThreadFilesSyncUpsertInput::organizationId),
            optional("user_id", &ThreadFilesSyncUpsertInput::userId),
            optional("version", &ThreadFilesSyncUpsertInput::version),
            optional("created_by", &ThreadFilesSyncUpsertInput::createdBy),
            optional("is_active", &ThreadFilesSyncUpsertInput::isActive),
            optional("created_at", &ThreadFilesSyncUpsertInput::createdAt),
            optional("updated_at", &ThreadFilesSyncUpsertInput::updatedAt))

VELK_RECORD(ThreadFilesSyncDeletedInput, required("id", &ThreadFilesSyncDeletedInput::id),
            optional("deleted_at", &ThreadFilesSyncDeletedInput::deletedAt))

VELK_RECORD(ThreadFilesSyncTableInput, required("local_ids", &ThreadFilesSyncTableInput::localIds),
            required("upserted", &ThreadFilesSyncTableInput::upserted),
            required("deleted", &ThreadFilesSyncTableInput::deleted))

}  // namespace velk
