// The agent chat's table rows, typed parts, and the goals sync exchange.
#include <fuzz/driver.hpp>
#include <fuzz/round_trip.hpp>
#include <velk/agent/agent_ai_message_rows.hpp>
#include <velk/agent/agent_message_parts.hpp>
#include <velk/agent/agent_user_message_rows.hpp>
#include <velk/agent/goals.hpp>

namespace {

// A goal's unlisted paused cause reads as `unknown` and is written as null,
// which reads back as no cause: the goals records settle after one writing,
// so their round trip starts from the first encoding.
template <class T>
bool settledRoundTrip(std::string_view input) {
  std::string first;
  try {
    first = velk::encode(velk::decode<T>(input));
  } catch (const velk::DecodingError&) {
    return false;
  }
  if (!velk::fuzz::roundTrip<T>(first)) {
    throw velk::fuzz::RoundTripMismatch("the encoding of a decoded goals record does not decode: " + first);
  }
  return true;
}

bool checkAgentRows(std::string_view input) {
  using namespace velk;
  bool any = fuzz::roundTripAll<AgentAiMessagesParts, AgentAiMessagePart, AgentUserMessageParts, AgentUserMessagePart,
                                AgentUserMessages, AgentUserMessagesV4, AgentUserMessageFiles, AgentMessageOptions,
                                AgentMessageSources, AgentAiMessagesTableV2, AgentMessageFollowupsTableV2>(input);
  any = settledRoundTrip<GoalsSyncResponse>(input) || any;
  any = settledRoundTrip<GoalsSyncRequest>(input) || any;
  return any;
}

}  // namespace

VELK_FUZZ_TARGET(checkAgentRows)
