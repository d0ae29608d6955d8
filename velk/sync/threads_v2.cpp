/*
 * Maps two thread row shapes to JSON keys. They share seven keys; the fourth shape also requires
 * agent_status and thread_status, so a row written in the second shape does not decode as the
 * fourth.
 */
#include <velk/sync/threads_v2.hpp>

namespace velk {

// Here image_id precedes feature_id, while in the fourth shape it follows updated_at; each list
// keeps its struct's member order.
VELK_RECORD(ThreadsTableV2, required("id", &ThreadsTableV2::id), optional("name", &ThreadsTableV2::name),
            optional("project_id", &ThreadsTableV2::projectId), optional("image_id", &ThreadsTableV2::imageId),
            required("feature_id", &ThreadsTableV2::featureId), required("created_at", &ThreadsTableV2::createdAt),
            required("updated_at", &ThreadsTableV2::updatedAt))

VELK_RECORD(ThreadsTableV4, required("id", &ThreadsTableV4::id), optional("name", &ThreadsTableV4::name),
            optional("project_id", &ThreadsTableV4::projectId), required("feature_id", &ThreadsTableV4::featureId),
            required("created_at", &ThreadsTableV4::createdAt), required("updated_at", &ThreadsTableV4::updatedAt),
            optional("image_id", &ThreadsTableV4::imageId), required("agent_status", &ThreadsTableV4::agentStatus),
            required("thread_status", &ThreadsTableV4::threadStatus))

}  // namespace velk
