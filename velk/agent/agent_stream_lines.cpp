/*
 * Binds two kinds of stream line and the goal evaluation payload to their JSON keys. Both lines
 * share one envelope, and their data key hands over to the payload's own record, ThreadFile or
 * GoalEvaluationData. The key order is that of the lists here, so data goes second although it is
 * the last member of each struct.
 */
#include <velk/agent/agent_stream_lines.hpp>

#include <utility>

#include <velk/core/record.hpp>

namespace velk {

// The type goes through its enumeration table, which has no fallback, so a text other than
// "file_created" or "file_edited" fails to decode.
VELK_RECORD(ThreadFileEventLine, required("type", &ThreadFileEventLine::type),
            required("data", &ThreadFileEventLine::data), required("message_id", &ThreadFileEventLine::messageId),
            required("render_target", &ThreadFileEventLine::renderTarget))

// "reason" and "paused_cause" are required keys over optional values: null
// reads as none, none is written as null.
VELK_RECORD(GoalEvaluationData, required("goal_id", &GoalEvaluationData::goalId),
            required("iteration", &GoalEvaluationData::iteration), required("max_runs", &GoalEvaluationData::maxRuns),
            required("status", &GoalEvaluationData::status), required("passed", &GoalEvaluationData::passed),
            required("reason", &GoalEvaluationData::reason),
            required("active_duration_ms", &GoalEvaluationData::activeDurationMs),
            required("waiting_for_user", &GoalEvaluationData::waitingForUser),
            required("max_runs_reached", &GoalEvaluationData::maxRunsReached),
            required("paused_cause", &GoalEvaluationData::pausedCause))

GoalEvaluationLine GoalEvaluationLine::make(std::string messageId, std::string renderTarget, GoalEvaluationData data) {
  // Designated initialisers must follow the struct's member order, not the key order of the
  // record, which is why data comes last.
  return GoalEvaluationLine{.type = "goal_evaluation",
                            .messageId = std::move(messageId),
                            .renderTarget = std::move(renderTarget),
                            .data = std::move(data)};
}

// The type is a plain string here, so any text is accepted and kept for writing back.
VELK_RECORD(GoalEvaluationLine, required("type", &GoalEvaluationLine::type),
            required("data", &GoalEvaluationLine::data), required("message_id", &GoalEvaluationLine::messageId),
            required("render_target", &GoalEvaluationLine::renderTarget))

}  // namespace velk
