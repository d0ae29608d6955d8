#pragma once

// The peer of the agent benchmark: the AI agent V4 answer coded with
// nlohmann::json (parse plus hand-written reading; hand-written writing plus
// dump), with the records' presence rules. It reads and writes the tables
// and part contents that the generated answer holds (user messages, AI
// messages, AI message parts with text, file-reference and A2UI contents of
// columns and texts) and fails on anything else.

#include <string>
#include <string_view>

#include <velk/agent/agent_exchange_v4.hpp>

namespace velk::bench::agent_peer {

AiAgentResponseV4 decodeAgentResponseV4(std::string_view json);
std::string encode(const AiAgentResponseV4& value);

}  // namespace velk::bench::agent_peer
