/*
 * Maps each level of the threads sync exchange to JSON keys. A request nests tables, then
 * kiv_velk_core_threads, then the lists local_ids, upserted and deleted; an answer nests the same
 * way but has has_more in place of the optional query, and no local_ids. The thread and
 * deleted-row records serve both directions, so changing one of their keys alters request and
 * answer alike.
 */
#include <velk/sync/threads_sync.hpp>

namespace velk {

// The deletion time is required here, unlike in the thread-files deletion input, where it may be
// absent.
VELK_RECORD(ThreadsSyncDeletedRow, required("id", &ThreadsSyncDeletedRow::id),
            required("deleted_at", &ThreadsSyncDeletedRow::deletedAt))

VELK_RECORD(ThreadsSyncThread, required("id", &ThreadsSyncThread::id), optional("name", &ThreadsSyncThread::name),
            optional("project_id", &ThreadsSyncThread::projectId),
            required("created_at", &ThreadsSyncThread::createdAt),
            optional("feature_id", &ThreadsSyncThread::featureId),
            optional("updated_at", &ThreadsSyncThread::updatedAt), required("is_open", &ThreadsSyncThread::isOpen),
            optional("image_id", &ThreadsSyncThread::imageId))

VELK_RECORD(ThreadsSyncTableInput, required("local_ids", &ThreadsSyncTableInput::localIds),
            required("upserted", &ThreadsSyncTableInput::upserted),
            required("deleted", &ThreadsSyncTableInput::deleted))

VELK_RECORD(ThreadsSyncRequestTables, required("kiv_velk_core_threads", &ThreadsSyncRequestTables::kivVelkCoreThreads))

VELK_RECORD(ThreadsSyncRequestV2, optional("query", &ThreadsSyncRequestV2::query),
            required("tables", &ThreadsSyncRequestV2::tables))

VELK_RECORD(ThreadsSyncTableChanges, required("upserted", &ThreadsSyncTableChanges::upserted),
            required("deleted", &ThreadsSyncTableChanges::deleted))

VELK_RECORD(ThreadsSyncResponseTables,
            required("kiv_velk_core_threads", &ThreadsSyncResponseTables::kivVelkCoreThreads))

VELK_RECORD(ThreadsSyncResponseV2, required("has_more", &ThreadsSyncResponseV2::hasMore),
            required("tables", &ThreadsSyncResponseV2::tables))

}  // namespace velk
