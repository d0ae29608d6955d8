#pragma once

// Lines of the agent response stream that report on the thread rather than
// on a message's parts: a thread file created or edited, and a goal's
// evaluation. Their render target is free text, unlike the chunks'.

#include <cstdint>
#include <optional>
#include <string>

#include <velk/agent/goals.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/sync/thread_files.hpp>

namespace velk {

enum class ThreadFileEventType { fileCreated, fileEdited };
constexpr auto velkEnumTable(ThreadFileEventType) {
  using enum ThreadFileEventType;
  return makeEnumTable<ThreadFileEventType>("ThreadFileEventType",
                                            {{fileCreated, "file_created"}, {fileEdited, "file_edited"}});
}

// A thread file as it now stands. Keys in the order "type", "data",
// "message_id", "render_target", all required.
struct ThreadFileEventLine {
  ThreadFileEventType type{};
  std::string messageId;
  std::string renderTarget;
  ThreadFile data;
  bool operator==(const ThreadFileEventLine&) const = default;
};
VELK_CODABLE(ThreadFileEventLine);

// One evaluation of a goal. Every key is required; "reason" and
// "paused_cause" may be null (and are written as null when absent, the
// cause also when `unknown`). Obtained by decoding.
struct GoalEvaluationData {
  std::string goalId;
  std::int64_t iteration = 0;
  std::int64_t maxRuns = 0;
  GoalStatus status{};
  bool passed = false;
  std::optional<std::string> reason;
  std::int64_t activeDurationMs = 0;
  bool waitingForUser = false;
  bool maxRunsReached = false;
  std::optional<GoalPausedCause> pausedCause;
  bool operator==(const GoalEvaluationData&) const = default;
};
VELK_CODABLE(GoalEvaluationData);

// Keys in the order "type", "data", "message_id", "render_target". `type` is
// "goal_evaluation" for a line made here and the text read for a decoded
// line; decoding does not check it.
struct GoalEvaluationLine {
  std::string type = "goal_evaluation";
  std::string messageId;
  std::string renderTarget;
  GoalEvaluationData data;

  static GoalEvaluationLine make(std::string messageId, std::string renderTarget, GoalEvaluationData data);

  bool operator==(const GoalEvaluationLine&) const = default;
};
VELK_CODABLE(GoalEvaluationLine);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ThreadFileEventType);
