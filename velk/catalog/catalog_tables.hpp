#pragma once

// The per-table building blocks that the catalogue's sync exchanges declare
// under names of their own: a placeholder write element, a deleted-row
// marker, the read-only table state a client sends, and the changes a back
// end answers with. Each exchange keeps its own types (distinct tags or
// element types) over this one implementation.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

namespace detail {
// The two kinds of provider of a skill or a workflow, shared by the
// enumerations that name them: "system_public" and "user_generated".
template <class E>
constexpr auto providerKindTable(std::string_view typeName) {
  return makeEnumTable<E>(typeName, {{E::systemPublic, "system_public"}, {E::userGenerated, "user_generated"}});
}
}  // namespace detail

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

// The client's side of one table in a request: the rows it holds, the rows
// it writes and the rows it deleted, all three lists required and always
// written. `make` gives the state of a client that holds rows and changes
// none.
template <class LocalId, class Upsert, class Deleted>
struct SyncTableInput {
  std::vector<LocalId> localIds;
  std::vector<Upsert> upserted{};
  std::vector<Deleted> deleted{};

  static SyncTableInput make(std::vector<LocalId> localIds) { return SyncTableInput{std::move(localIds), {}, {}}; }

  bool operator==(const SyncTableInput&) const = default;
};

template <class LocalId, class Upsert, class Deleted>
auto velkFieldsOf(std::type_identity<SyncTableInput<LocalId, Upsert, Deleted>>) {
  using R = SyncTableInput<LocalId, Upsert, Deleted>;
  using namespace keys;
  return std::make_tuple(required("local_ids", &R::localIds), required("upserted", &R::upserted),
                         required("deleted", &R::deleted));
}

// The client's side of a table it only reads: its write lists hold
// placeholders (empty when built with `make`).
template <class LocalId, class Write>
using ReadOnlySyncTable = SyncTableInput<LocalId, Write, Write>;

// The client's side of one table where each list may be left out: an absent
// list is not written, an empty one is written as [], and the two differ.
template <class LocalId, class Row, class Deleted>
struct OptionalSyncTableState {
  std::optional<std::vector<LocalId>> localIds;
  std::optional<std::vector<Row>> upserted;
  std::optional<std::vector<Deleted>> deleted;
  bool operator==(const OptionalSyncTableState&) const = default;
};

template <class LocalId, class Row, class Deleted>
auto velkFieldsOf(std::type_identity<OptionalSyncTableState<LocalId, Row, Deleted>>) {
  using R = OptionalSyncTableState<LocalId, Row, Deleted>;
  using namespace keys;
  return std::make_tuple(optional("local_ids", &R::localIds), optional("upserted", &R::upserted),
                         optional("deleted", &R::deleted));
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
