#pragma once

// Generated answers for the benchmarks: deterministic, with realistic ids,
// times and texts.

#include <cstddef>

#include <velk/agent/agent_exchange_v4.hpp>
#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_selection.hpp>

namespace velk::bench {

// `rows` entries spread round-robin over the three tables; every tenth entry
// is a deleted row instead of an upserted one.
ModelSelectionResponse makeModelSelectionResponse(std::size_t rows);

// `rows` entries spread round-robin over the seven tables; every tenth entry
// is a deleted row instead of an upserted one.
MetadataTables makeMetadataTables(std::size_t rows);

// One user message, one AI message and `parts` AI message parts, whose
// contents cycle through a text (every seventh with a single-choice answer),
// a file reference (types "file", "image" and "video" in turn) and a small
// A2UI surface (a column over two texts); every tenth part also deletes a
// part row.
AiAgentResponseV4 makeAgentResponseV4(std::size_t parts);

}  // namespace velk::bench
