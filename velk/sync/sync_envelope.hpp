#pragma once

// Per-table building blocks of the table-synchronisation exchanges: what the
// client holds and changed, and what the back end upserted and deleted.

#include <concepts>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>

namespace velk {

// A held row version: id and update time, both strings. Several endpoints
// declare a record of this shape under a name of their own; the tag keeps
// those names distinct types while they share one key table. (The template
// lives in `velk` itself so that argument-dependent lookup finds its codec.)
template <class Tag>
struct LocalIdRecord {
  std::string id;
  std::string updatedAt;
  bool operator==(const LocalIdRecord&) const = default;
};
namespace detail {
struct ClientLocalIdTag;
}

// A row the client holds, with the update time of its copy.
using ClientLocalId = LocalIdRecord<detail::ClientLocalIdTag>;

// A row deleted on the back end, with its deletion time (the newer shape).
struct DeletedRow {
  std::string id;
  std::string deletedAt;
  bool operator==(const DeletedRow&) const = default;
};
VELK_CODABLE(DeletedRow);

// A row the client deleted, without a time.
struct DeletedInput {
  std::string id;
  bool operator==(const DeletedInput&) const = default;
};
VELK_CODABLE(DeletedInput);

// Held rows only, under "local_ids".
struct ClientLocalIdsState {
  std::optional<std::vector<ClientLocalId>> localIds;
  bool operator==(const ClientLocalIdsState&) const = default;
};
VELK_CODABLE(ClientLocalIdsState);

// Held rows only, under "localIDs" (the model selection sync's spelling).
struct ClientLocalIdsMutation {
  std::vector<ClientLocalId> localIDs;
  bool operator==(const ClientLocalIdsMutation&) const = default;
};
VELK_CODABLE(ClientLocalIdsMutation);

// The identity of a row in local-table form (the older shape's deleted row).
struct BaseTable {
  UUID id;
  std::string updatedAt;
  bool operator==(const BaseTable&) const = default;
};
VELK_CODABLE(BaseTable);

// The older per-table mutation shape, shared by every record of that shape:
// whole rows upserted, and deleted rows given as `BaseTable` (UUID id and
// last update time). The newer shape is `TableSyncOutput`, whose deleted rows
// are `DeletedRow`; a decoder of one shape fails on the deleted rows of the
// other.
template <class Row>
struct OlderTableMutation {
  std::vector<Row> upserted;
  std::vector<BaseTable> deleted;
  bool operator==(const OlderTableMutation&) const = default;
};

// A mutation whose two lists hold row identities only.
using ClientLocalIdsUpsertMutation = OlderTableMutation<BaseTable>;

// The client's side of one table in a request.
template <class Row>
struct ClientTableState {
  std::optional<std::vector<ClientLocalId>> localIds;
  std::optional<std::vector<Row>> upserted;
  std::optional<std::vector<DeletedRow>> deleted;
  bool operator==(const ClientTableState&) const = default;
};

// The back end's side of one table in an answer.
template <class Row>
struct TableSyncOutput {
  std::vector<Row> upserted;
  std::vector<DeletedRow> deleted;
  bool operator==(const TableSyncOutput&) const = default;
};

// The interface of the local table rows: a JSON form, a UUID `id` and a
// string `updatedAt`. Offered to hosts; the library constrains nothing to it.
template <class T>
concept BaseTableProtocol = detail::AdlDecodable<T> && detail::AdlEncodable<T> && requires(const T& row) {
  { row.id } -> std::convertible_to<UUID>;
  { row.updatedAt } -> std::convertible_to<std::string>;
};

template <class Tag>
auto velkFieldsOf(std::type_identity<LocalIdRecord<Tag>>) {
  using R = LocalIdRecord<Tag>;
  using namespace keys;
  return std::make_tuple(required("id", &R::id), required("updated_at", &R::updatedAt));
}

template <class Row>
auto velkFieldsOf(std::type_identity<OlderTableMutation<Row>>) {
  using R = OlderTableMutation<Row>;
  using namespace keys;
  return std::make_tuple(required("upserted", &R::upserted), required("deleted", &R::deleted));
}

template <class Row>
auto velkFieldsOf(std::type_identity<ClientTableState<Row>>) {
  using R = ClientTableState<Row>;
  using namespace keys;
  return std::make_tuple(optional("local_ids", &R::localIds), optional("upserted", &R::upserted),
                         optional("deleted", &R::deleted));
}

template <class Row>
auto velkFieldsOf(std::type_identity<TableSyncOutput<Row>>) {
  using R = TableSyncOutput<Row>;
  using namespace keys;
  return std::make_tuple(required("upserted", &R::upserted), required("deleted", &R::deleted));
}

}  // namespace velk
