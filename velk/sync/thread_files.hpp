#pragma once

// Files of a thread: the row, who created it, and the thread-files sync
// request keyed by "thread_files", with its published list limits.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

enum class ThreadFileCreatedBy { agent, user };
constexpr auto velkEnumTable(ThreadFileCreatedBy) {
  using enum ThreadFileCreatedBy;
  return makeEnumTable<ThreadFileCreatedBy>("ThreadFileCreatedBy", {{agent, "agent"}, {user, "user"}});
}

// One file of a thread, in a numbered version. Equal when all ten fields are.
struct ThreadFile {
  UUID id;
  std::string threadId;
  std::string fileId;
  std::string organizationId;
  std::string userId;
  std::int64_t version = 0;
  ThreadFileCreatedBy createdBy{};
  bool isActive = false;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ThreadFile&) const = default;
};
VELK_CODABLE(ThreadFile);

// A thread file the client created or changed: a partial record under the
// keys of ThreadFile, every identifier a string. Build it with the id
// (`ThreadFilesSyncUpsertInput{.id = "..."}`; the other fields start absent)
// and set what is sent; absent fields are not written.
struct ThreadFilesSyncUpsertInput {
  std::string id;
  std::optional<std::string> threadId{};
  std::optional<std::string> fileId{};
  std::optional<std::string> organizationId{};
  std::optional<std::string> userId{};
  std::optional<std::int64_t> version{};
  std::optional<ThreadFileCreatedBy> createdBy{};
  std::optional<bool> isActive{};
  std::optional<std::string> createdAt{};
  std::optional<std::string> updatedAt{};
  bool operator==(const ThreadFilesSyncUpsertInput&) const = default;
};
VELK_CODABLE(ThreadFilesSyncUpsertInput);

// A thread file the client deleted, with the deletion time when known; made
// with its id alone (`ThreadFilesSyncDeletedInput{.id = "..."}`).
struct ThreadFilesSyncDeletedInput {
  std::string id;
  std::optional<std::string> deletedAt{};
  bool operator==(const ThreadFilesSyncDeletedInput&) const = default;
};
VELK_CODABLE(ThreadFilesSyncDeletedInput);

// The client's side of the thread-files table: three lists, all required on
// decoding and always written.
struct ThreadFilesSyncTableInput {
  std::vector<ClientLocalId> localIds;
  std::vector<ThreadFilesSyncUpsertInput> upserted;
  std::vector<ThreadFilesSyncDeletedInput> deleted;
  bool operator==(const ThreadFilesSyncTableInput&) const = default;
};
VELK_CODABLE(ThreadFilesSyncTableInput);

// {"thread_files": payload}
template <class Payload>
struct ThreadFilesSyncTables {
  Payload threadFiles;
  bool operator==(const ThreadFilesSyncTables&) const = default;
};

// {"tables": {"thread_files": payload}}
template <class Payload>
struct ThreadFilesSyncEnvelope {
  ThreadFilesSyncTables<Payload> tables;
  bool operator==(const ThreadFilesSyncEnvelope&) const = default;
};

// The limits on the list lengths of one ThreadFilesSyncTableInput. Published
// for the host; nothing in the library checks them.
struct ThreadFilesSyncLimits {
  ThreadFilesSyncLimits() = delete;
  static constexpr std::int64_t maxLocalIds = 10000;
  static constexpr std::int64_t maxUpserted = 500;
  static constexpr std::int64_t maxDeleted = 500;
};

template <class Payload>
auto velkFieldsOf(std::type_identity<ThreadFilesSyncTables<Payload>>) {
  using R = ThreadFilesSyncTables<Payload>;
  using namespace keys;
  return std::make_tuple(required("thread_files", &R::threadFiles));
}

template <class Payload>
auto velkFieldsOf(std::type_identity<ThreadFilesSyncEnvelope<Payload>>) {
  using R = ThreadFilesSyncEnvelope<Payload>;
  using namespace keys;
  return std::make_tuple(required("tables", &R::tables));
}

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ThreadFileCreatedBy);
