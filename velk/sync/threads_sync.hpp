#pragma once

// The threads sync exchange: the client sends the threads it holds, changed
// and deleted, with an optional query text; the back end answers with the
// threads it upserted and deleted and whether more changes remain. Ids and
// times are plain text throughout. Every level has a type of its own, even
// where its shape matches a shared sync record: the table input here requires
// all three of its lists.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

namespace detail {
struct ThreadsSyncLocalIdTag;
}

// A thread the client holds, with the update time of its copy.
using ThreadsSyncLocalId = LocalIdRecord<detail::ThreadsSyncLocalIdTag>;

// A deleted thread with its deletion time, in either direction.
struct ThreadsSyncDeletedRow {
  std::string id;
  std::string deletedAt;
  bool operator==(const ThreadsSyncDeletedRow&) const = default;
};
VELK_CODABLE(ThreadsSyncDeletedRow);

// One thread, pushed by the client or returned by the back end.
struct ThreadsSyncThread {
  std::string id;
  std::optional<std::string> name;
  std::optional<std::string> projectId;
  std::string createdAt;
  std::optional<std::string> featureId;
  std::optional<std::string> updatedAt;
  bool isOpen = false;
  std::optional<std::string> imageId;
  bool operator==(const ThreadsSyncThread&) const = default;
};
VELK_CODABLE(ThreadsSyncThread);

// The client's side of the threads table.
struct ThreadsSyncTableInput {
  std::vector<ThreadsSyncLocalId> localIds;
  std::vector<ThreadsSyncThread> upserted;
  std::vector<ThreadsSyncDeletedRow> deleted;
  bool operator==(const ThreadsSyncTableInput&) const = default;
};
VELK_CODABLE(ThreadsSyncTableInput);

struct ThreadsSyncRequestTables {
  ThreadsSyncTableInput kivVelkCoreThreads;
  bool operator==(const ThreadsSyncRequestTables&) const = default;
};
VELK_CODABLE(ThreadsSyncRequestTables);

struct ThreadsSyncRequestV2 {
  std::optional<std::string> query;
  ThreadsSyncRequestTables tables;
  bool operator==(const ThreadsSyncRequestV2&) const = default;
};
VELK_CODABLE(ThreadsSyncRequestV2);

// The back end's side of the threads table.
struct ThreadsSyncTableChanges {
  std::vector<ThreadsSyncThread> upserted;
  std::vector<ThreadsSyncDeletedRow> deleted;
  bool operator==(const ThreadsSyncTableChanges&) const = default;
};
VELK_CODABLE(ThreadsSyncTableChanges);

struct ThreadsSyncResponseTables {
  ThreadsSyncTableChanges kivVelkCoreThreads;
  bool operator==(const ThreadsSyncResponseTables&) const = default;
};
VELK_CODABLE(ThreadsSyncResponseTables);

struct ThreadsSyncResponseV2 {
  bool hasMore = false;
  ThreadsSyncResponseTables tables;
  bool operator==(const ThreadsSyncResponseV2&) const = default;
};
VELK_CODABLE(ThreadsSyncResponseV2);

}  // namespace velk
