#pragma once

// Goals: objectives the agent pursues in one thread over a limited number of
// runs, the goal row as the back end sends it, and the goals table's own
// sync exchange, scoped to one thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/uuid.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

// Where a goal stands. Decoding reads any unlisted text as `unknown`, which
// is written back as "unknown"; fromRawValue stays exact.
enum class GoalStatus { active, paused, done, waitingUser, cleared, unknown };
constexpr auto velkEnumTable(GoalStatus) {
  using enum GoalStatus;
  return makeEnumTable<GoalStatus>("GoalStatus", {{active, "active"},
                                                  {paused, "paused"},
                                                  {done, "done"},
                                                  {waitingUser, "waiting_user"},
                                                  {cleared, "cleared"},
                                                  {unknown, "unknown"}})
      .withFallback(unknown);
}

// Why a goal is paused. Decoding reads any unlisted text as `unknown`;
// unlike GoalStatus, `unknown` is written as JSON null (see its Codec below),
// so it reads back as no cause. Its raw value is still "unknown".
enum class GoalPausedCause { budget, judgeFailed, user, system, unknown };
constexpr auto velkEnumTable(GoalPausedCause) {
  using enum GoalPausedCause;
  return makeEnumTable<GoalPausedCause>("GoalPausedCause", {{budget, "budget"},
                                                            {judgeFailed, "judge_failed"},
                                                            {user, "user"},
                                                            {system, "system"},
                                                            {unknown, "unknown"}})
      .withFallback(unknown);
}

template <>
struct Codec<GoalPausedCause> {
  static void decode(const Decoder& d, GoalPausedCause& out);
  static void encode(Encoder& e, GoalPausedCause value);
};

// The statuses a client may set; "done" and "waiting_user" are the back
// end's alone and fail here.
enum class GoalClientStatus { active, paused, cleared };
constexpr auto velkEnumTable(GoalClientStatus) {
  using enum GoalClientStatus;
  return makeEnumTable<GoalClientStatus>("GoalClientStatus",
                                         {{active, "active"}, {paused, "paused"}, {cleared, "cleared"}});
}

// One goal row. Every key is written: no paused cause (or `unknown`) and no
// judge reason as null.
struct Goal {
  UUID id;
  std::string threadId;
  std::string objective;
  std::int64_t maxRuns = 0;
  GoalStatus status{};
  bool isActive = false;
  std::int64_t runsUsed = 0;
  std::optional<GoalPausedCause> pausedCause;
  std::optional<std::string> lastJudgeReason;
  std::int64_t activeDurationMs = 0;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const Goal&) const = default;
};
VELK_CODABLE(Goal);

// One goal created or changed on the client: only what it sets is written
// (a present `unknown` cause as null). Build it with the id
// (`GoalsSyncUpsertInput{.id = "..."}`; the other fields start absent).
struct GoalsSyncUpsertInput {
  std::string id;
  std::optional<std::string> threadId{};
  std::optional<std::string> objective{};
  std::optional<std::int64_t> maxRuns{};
  std::optional<GoalClientStatus> status{};
  std::optional<bool> isActive{};
  std::optional<std::int64_t> runsUsed{};
  std::optional<GoalPausedCause> pausedCause{};
  std::optional<std::string> lastJudgeReason{};
  std::optional<std::int64_t> activeDurationMs{};
  std::optional<std::string> createdAt{};
  std::optional<std::string> updatedAt{};
  bool operator==(const GoalsSyncUpsertInput&) const = default;
};
VELK_CODABLE(GoalsSyncUpsertInput);

// The client's side of the goals table; the three lists are always written.
struct GoalsSyncTableInput {
  std::vector<ClientLocalId> localIds;
  std::vector<GoalsSyncUpsertInput> upserted;
  std::vector<DeletedInput> deleted;
  bool operator==(const GoalsSyncTableInput&) const = default;
};
VELK_CODABLE(GoalsSyncTableInput);

struct GoalsSyncRequestTables {
  GoalsSyncTableInput goals;
  bool operator==(const GoalsSyncRequestTables&) const = default;
};
VELK_CODABLE(GoalsSyncRequestTables);

// The request body for the goals of one thread.
struct GoalsSyncRequest {
  std::string threadId;
  GoalsSyncRequestTables tables;
  bool operator==(const GoalsSyncRequest&) const = default;
};
VELK_CODABLE(GoalsSyncRequest);

// The back end's side of the goals table: full rows to store, rows to drop.
struct GoalsSyncTableOutput {
  std::vector<Goal> upserted;
  std::vector<DeletedRow> deleted;
  bool operator==(const GoalsSyncTableOutput&) const = default;
};
VELK_CODABLE(GoalsSyncTableOutput);

struct GoalsSyncResponseTables {
  GoalsSyncTableOutput goals;
  bool operator==(const GoalsSyncResponseTables&) const = default;
};
VELK_CODABLE(GoalsSyncResponseTables);

// The answer body; while `hasMore` is true the host asks again.
struct GoalsSyncResponse {
  bool hasMore = false;
  GoalsSyncResponseTables tables;
  bool operator==(const GoalsSyncResponse&) const = default;
};
VELK_CODABLE(GoalsSyncResponse);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::GoalStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::GoalPausedCause);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::GoalClientStatus);
