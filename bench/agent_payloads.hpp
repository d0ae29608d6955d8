#pragma once

// A generated AI agent V4 answer for the benchmarks: deterministic, with
// random UUIDs, ISO 8601 times and realistic texts.

#include <cstddef>

#include <velk/agent/agent_exchange_v4.hpp>

namespace velk::bench {

// One user message, one AI message and `parts` AI message parts, whose
// contents cycle through a text (every seventh with a single-choice answer),
// a file reference (types "file", "image" and "video" in turn) and a small
// A2UI surface (a column over two texts).
AiAgentResponseV4 makeAgentResponseV4(std::size_t parts);

}  // namespace velk::bench
