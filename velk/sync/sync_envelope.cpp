/*
 * Gives the plain sync records their JSON keys; the templated ones get theirs in the header, where
 * every instantiation can see them.
 */
#include <velk/sync/sync_envelope.hpp>

namespace velk {

VELK_RECORD(DeletedRow, required("id", &DeletedRow::id), required("deleted_at", &DeletedRow::deletedAt))

VELK_RECORD(DeletedInput, required("id", &DeletedInput::id))

VELK_RECORD(ClientLocalIdsState, optional("local_ids", &ClientLocalIdsState::localIds))

VELK_RECORD(ClientLocalIdsMutation, required("localIDs", &ClientLocalIdsMutation::localIDs))

VELK_RECORD(BaseTable, required("id", &BaseTable::id), required("updated_at", &BaseTable::updatedAt))

}  // namespace velk
