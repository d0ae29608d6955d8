// The AI agent exchange, fourth version: the answer (the largest body the
// library reads), the request and the resume request.
#include <fuzz/driver.hpp>
#include <fuzz/round_trip.hpp>
#include <velk/agent/agent_exchange_v4.hpp>

namespace {

bool checkAgentV4(std::string_view input) {
  using namespace velk;
  return fuzz::roundTripAll<AiAgentResponseV4, AiAgentRequestV4, AiAgentResumeRequestV4>(input);
}

}  // namespace

VELK_FUZZ_TARGET(checkAgentV4)
