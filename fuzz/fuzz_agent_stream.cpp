// The agent response stream: its chunks (a "message" chunk is a whole
// answer) and the lines and events beside them.
#include <fuzz/driver.hpp>
#include <fuzz/round_trip.hpp>
#include <fuzz/settled_round_trip.hpp>
#include <velk/agent/agent_stream.hpp>
#include <velk/agent/agent_stream_lines.hpp>

namespace {

bool checkAgentStream(std::string_view input) {
  using namespace velk;
  bool any = fuzz::roundTripAll<StreamingChunkV4, ContentTextStreamEvent, ThinkingStep, ThreadFileEventLine>(input);
  // A goal evaluation settles after one writing (an unlisted paused cause).
  any = fuzz::settledRoundTrip<GoalEvaluationLine>(input) || any;
  return any;
}

}  // namespace

VELK_FUZZ_TARGET(checkAgentStream)
