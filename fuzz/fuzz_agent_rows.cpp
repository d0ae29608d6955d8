// The agent chat's table rows, typed parts, and the goals sync exchange.
#include <fuzz/driver.hpp>
#include <fuzz/round_trip.hpp>
#include <fuzz/settled_round_trip.hpp>
#include <velk/agent/agent_ai_message_rows.hpp>
#include <velk/agent/agent_message_parts.hpp>
#include <velk/agent/agent_user_message_rows.hpp>
#include <velk/agent/goals.hpp>

namespace {

bool checkAgentRows(std::string_view input) {
  using namespace velk;
  bool any = fuzz::roundTripAll<AgentAiMessagesParts, AgentAiMessagePart, AgentUserMessageParts, AgentUserMessagePart,
                                AgentUserMessages, AgentUserMessagesV4, AgentUserMessageFiles, AgentMessageOptions,
                                AgentMessageSources, AgentAiMessagesTableV2, AgentMessageFollowupsTableV2>(input);
  // Goals settle after one writing (an unlisted paused cause).
  any = fuzz::settledRoundTrip<GoalsSyncResponse>(input) || any;
  any = fuzz::settledRoundTrip<GoalsSyncRequest>(input) || any;
  return any;
}

}  // namespace

VELK_FUZZ_TARGET(checkAgentRows)
