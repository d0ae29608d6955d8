#pragma once

// Generated answers for the benchmarks: deterministic, with realistic ids,
// times and texts.

#include <cstddef>

#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_selection.hpp>

namespace velk::bench {

// `rows` entries spread round-robin over the three tables; every tenth entry
// is a deleted row instead of an upserted one.
ModelSelectionResponse makeModelSelectionResponse(std::size_t rows);

// `rows` entries spread round-robin over the seven tables; every tenth entry
// is a deleted row instead of an upserted one.
MetadataTables makeMetadataTables(std::size_t rows);

}  // namespace velk::bench
