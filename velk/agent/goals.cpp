/*
 * Gives goals their JSON form: a hand-written codec for the paused cause, then the key lists of
 * the goal row and of the sync bodies. A request nests thread_id and tables, then goals, then the
 * three lists; the answer nests the same way beside has_more. The codec serves every paused_cause
 * field, those of Goal, GoalsSyncUpsertInput and the stream's GoalEvaluationData.
 */
#include <velk/agent/goals.hpp>

#include <velk/core/record.hpp>

namespace velk {

void Codec<GoalPausedCause>::decode(const Decoder& d, GoalPausedCause& out) {
  // The fallback below covers unlisted text only: a number, or a null that reaches this codec, is
  // a type error and not `unknown`.
  if (d.type() != JsonType::string) d.failType("a string");
  // For example, "judge_failed" gives judgeFailed, while an unlisted "quota" gives `unknown` and
  // its text is lost.
  out = fromRawValue<GoalPausedCause>(d.decodeStringView()).value_or(GoalPausedCause::unknown);
}

void Codec<GoalPausedCause>::encode(Encoder& e, GoalPausedCause value) {
  // Without this branch the raw value "unknown" would be written. A goal read with the cause
  // "quota" is written with null and then reads back with no cause, so the two goals do not
  // compare equal.
  if (value == GoalPausedCause::unknown) {
    e.null();
  } else {
    e.string(rawValue(value));
  }
}

// Here a missing cause or judge reason is written as null, but the upsert record below leaves
// absent fields out: one holding only an id and maxRuns = 5 writes just "id" and "max_runs".
VELK_RECORD(Goal, required("id", &Goal::id), required("thread_id", &Goal::threadId),
            required("objective", &Goal::objective), required("max_runs", &Goal::maxRuns),
            required("status", &Goal::status), required("is_active", &Goal::isActive),
            required("runs_used", &Goal::runsUsed), optionalOrNull("paused_cause", &Goal::pausedCause),
            optionalOrNull("last_judge_reason", &Goal::lastJudgeReason),
            required("active_duration_ms", &Goal::activeDurationMs), required("created_at", &Goal::createdAt),
            required("updated_at", &Goal::updatedAt))

VELK_RECORD(GoalsSyncUpsertInput, required("id", &GoalsSyncUpsertInput::id),
            optional("thread_id", &GoalsSyncUpsertInput::threadId),
            optional("objective", &GoalsSyncUpsertInput::objective),
            optional("max_runs", &GoalsSyncUpsertInput::maxRuns), optional("status", &GoalsSyncUpsertInput::status),
            optional("is_active", &GoalsSyncUpsertInput::isActive),
            optional("runs_used", &GoalsSyncUpsertInput::runsUsed),
            optional("paused_cause", &GoalsSyncUpsertInput::pausedCause),
            optional("last_judge_reason", &GoalsSyncUpsertInput::lastJudgeReason),
            optional("active_duration_ms", &GoalsSyncUpsertInput::activeDurationMs),
            optional("created_at", &GoalsSyncUpsertInput::createdAt),
            optional("updated_at", &GoalsSyncUpsertInput::updatedAt))

VELK_RECORD(GoalsSyncTableInput, required("local_ids", &GoalsSyncTableInput::localIds),
            required("upserted", &GoalsSyncTableInput::upserted), required("deleted", &GoalsSyncTableInput::deleted))

VELK_RECORD(GoalsSyncRequestTables, required("goals", &GoalsSyncRequestTables::goals))

VELK_RECORD(GoalsSyncRequest, required("thread_id", &GoalsSyncRequest::threadId),
            required("tables", &GoalsSyncRequest::tables))

VELK_RECORD(GoalsSyncTableOutput, required("upserted", &GoalsSyncTableOutput::upserted),
            required("deleted", &GoalsSyncTableOutput::deleted))

VELK_RECORD(GoalsSyncResponseTables, required("goals", &GoalsSyncResponseTables::goals))

VELK_RECORD(GoalsSyncResponse, required("has_more", &GoalsSyncResponse::hasMore),
            required("tables", &GoalsSyncResponse::tables))

}  // namespace velk
