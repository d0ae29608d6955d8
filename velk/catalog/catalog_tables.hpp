#pragma once

// The per-table building blocks that the catalogue's sync exchanges declare
// under names of their own: a placeholder write element, a deleted-row
// marker, the read-only table state a client sends, and the changes a back
// end answers with. Each exchange keeps its own types (distinct tags or
// element types) over this one implementation.

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <velk/core/record.hpp>

namespace velk {

// The element of a write list that carries no row: it writes {}, reads any
// JSON value (null included) without looking at it, and equals every other
// element of its type, so two write lists are equal exactly when their
// lengths are.
template <class Tag>
struct EmptyWriteRecord {
  bool operator==(const EmptyWriteRecord&) const = default;
};

template <class Tag>
void velkDecode(const Decoder&, EmptyWriteRecord<Tag>&) {}

template <class Tag>
void velkEncode(Encoder& e, const EmptyWriteRecord<Tag>&) {
  e.beginObject();
  e.endObject();
}

// A row deleted on the back end: id and deletion time, both texts.
template <class Tag>
struct DeletedRowRecord {
  std::string id;
  std::string deletedAt;
  bool operator==(const DeletedRowRecord&) const = default;
};

template <class Tag>
auto velkFieldsOf(std::type_identity<DeletedRowRecord<Tag>>) {
  using R = DeletedRowRecord<Tag>;
  using namespace keys;
  return std::make_tuple(required("id", &R::id), required("deleted_at", &R::deletedAt));
}

// The client's side of a table it only reads: the rows it holds, and two
// write lists of placeholders (empty when the client builds the state with
// `make`). All three lists are required and always written.
template <class LocalId, class Write>
struct ReadOnlySyncTable {
  std::vector<LocalId> localIds;
  std::vector<Write> upserted{};
  std::vector<Write> deleted{};

  static ReadOnlySyncTable make(std::vector<LocalId> localIds) {
    return ReadOnlySyncTable{std::move(localIds), {}, {}};
  }

  bool operator==(const ReadOnlySyncTable&) const = default;
};

template <class LocalId, class Write>
auto velkFieldsOf(std::type_identity<ReadOnlySyncTable<LocalId, Write>>) {
  using R = ReadOnlySyncTable<LocalId, Write>;
  using namespace keys;
  return std::make_tuple(required("local_ids", &R::localIds), required("upserted", &R::upserted),
                         required("deleted", &R::deleted));
}

// The back end's side of one table: the rows to store and the rows it
// deleted, both lists required and always written.
template <class Row, class Deleted>
struct SyncTableChanges {
  std::vector<Row> upserted;
  std::vector<Deleted> deleted;
  bool operator==(const SyncTableChanges&) const = default;
};

template <class Row, class Deleted>
auto velkFieldsOf(std::type_identity<SyncTableChanges<Row, Deleted>>) {
  using R = SyncTableChanges<Row, Deleted>;
  using namespace keys;
  return std::make_tuple(required("upserted", &R::upserted), required("deleted", &R::deleted));
}

// A sync body holding only its "tables" (a request, or an answer without
// "has_more"). Equality where the tables have it.
template <class Tables>
struct SyncTablesBody {
  Tables tables;
  bool operator==(const SyncTablesBody&) const = default;
};

template <class Tables>
auto velkFieldsOf(std::type_identity<SyncTablesBody<Tables>>) {
  return std::make_tuple(keys::required("tables", &SyncTablesBody<Tables>::tables));
}

// A sync answer: whether more changes follow, and the tables. Equality where
// the tables have it.
template <class Tables>
struct SyncPageResponse {
  bool hasMore = false;
  Tables tables;
  bool operator==(const SyncPageResponse&) const = default;
};

template <class Tables>
auto velkFieldsOf(std::type_identity<SyncPageResponse<Tables>>) {
  using R = SyncPageResponse<Tables>;
  using namespace keys;
  return std::make_tuple(required("has_more", &R::hasMore), required("tables", &R::tables));
}

// A read-only sync request: the organisation-data flag (always written) and
// the tables.
template <class Tables>
struct OrgDataSyncRequest {
  bool orgData = false;
  Tables tables;
  bool operator==(const OrgDataSyncRequest&) const = default;
};

template <class Tables>
auto velkFieldsOf(std::type_identity<OrgDataSyncRequest<Tables>>) {
  using R = OrgDataSyncRequest<Tables>;
  using namespace keys;
  return std::make_tuple(required("org_data", &R::orgData), required("tables", &R::tables));
}

}  // namespace velk
