#pragma once

// Two later shapes of a row of the local threads table. Both stand side by
// side: the AI agent exchange carries the fourth shape with its two statuses;
// the host reads and writes the second directly.

#include <optional>
#include <string>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>

namespace velk {

// What the agent is doing in a thread, or whether its answer has been read.
enum class ThreadAgentStatus { working, unread, awaiting, read };
constexpr auto velkEnumTable(ThreadAgentStatus) {
  using enum ThreadAgentStatus;
  return makeEnumTable<ThreadAgentStatus>(
      "ThreadAgentStatus", {{working, "working"}, {unread, "unread"}, {awaiting, "awaiting"}, {read, "read"}});
}

// The user's own progress mark on a thread.
enum class ThreadStatus { todo, progress, done };
constexpr auto velkEnumTable(ThreadStatus) {
  using enum ThreadStatus;
  return makeEnumTable<ThreadStatus>("ThreadStatus", {{todo, "todo"}, {progress, "progress"}, {done, "done"}});
}

// A thread row without statuses. The fields are declared in the order the
// memberwise initialiser takes them, which is also the key order: the project
// id comes before the image id and the feature id.
struct ThreadsTableV2 {
  UUID id;
  std::optional<std::string> name;
  std::optional<UUID> projectId;
  std::optional<UUID> imageId;
  std::string featureId;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ThreadsTableV2&) const = default;
};
VELK_CODABLE(ThreadsTableV2);

// A thread row with the agent's status and the thread's own status.
struct ThreadsTableV4 {
  UUID id;
  std::optional<std::string> name;
  std::optional<UUID> projectId;
  std::string featureId;
  std::string createdAt;
  std::string updatedAt;
  std::optional<UUID> imageId;
  ThreadAgentStatus agentStatus{};
  ThreadStatus threadStatus{};
  bool operator==(const ThreadsTableV4&) const = default;
};
VELK_CODABLE(ThreadsTableV4);

}  // namespace velk
