/*
 * Lists the JSON keys of the workflow row, the step row and the sync request and response around
 * them. The wrapper holding the two tables has its field list in the header, because it is a
 * template. Keys follow the order written here, not the order in which the structs declare their
 * members.
 */
#include <velk/catalog/workflows.hpp>

namespace velk {

namespace {
using W = KivoraMastraWorkflow;
using S = KivoraMastraWorkflowStep;
}  // namespace

// Each schedule key is optional by itself, and no rule ties one to another: a row with
// "schedule_repeat" set to "weekly" and a null "schedule_weekday" is accepted. Code that runs a
// schedule has to check such combinations. Several neighbours share a type, so a key paired with
// the wrong member would still compile.
VELK_RECORD(KivoraMastraWorkflow, required("id", &W::id), required("workflow_type", &W::workflowType),
            optionalOrNull("title", &W::title), required("description", &W::description),
            optionalOrNull("schedule_repeat", &W::scheduleRepeat), optionalOrNull("schedule_time", &W::scheduleTime),
            optionalOrNull("schedule_minute", &W::scheduleMinute),
            optionalOrNull("schedule_weekday", &W::scheduleWeekday),
            optionalOrNull("schedule_day_of_month", &W::scheduleDayOfMonth),
            required("new_thread_per_run", &W::newThreadPerRun),
            optionalOrNull("creation_thread_id", &W::creationThreadId),
            optionalOrNull("feature_engine_id", &W::featureEngineId),
            optionalOrNull("thinking_effort", &W::thinkingEffort), optional("web_search", &W::webSearch),
            optionalOrNull("instructions", &W::instructions), required("status", &W::status),
            optionalOrNull("last_run_at", &W::lastRunAt), required("created_at", &W::createdAt),
            required("updated_at", &W::updatedAt), optional("key", &W::key))

VELK_RECORD(KivoraMastraWorkflowStep, required("id", &S::id), required("workflow_id", &S::workflowId),
            required("step_key", &S::stepKey), required("display_order", &S::displayOrder),
            optionalOrNull("title", &S::title), required("description", &S::description),
            required("created_at", &S::createdAt), required("updated_at", &S::updatedAt))

VELK_RECORD(KivoraMastraWorkflowsRequest, optional("query", &KivoraMastraWorkflowsRequest::query),
            optional("workflow_type", &KivoraMastraWorkflowsRequest::workflowType),
            required("tables", &KivoraMastraWorkflowsRequest::tables))

VELK_RECORD(KivoraMastraWorkflowsResponse, required("has_more", &KivoraMastraWorkflowsResponse::hasMore),
            required("tables", &KivoraMastraWorkflowsResponse::tables))

}  // namespace velk
