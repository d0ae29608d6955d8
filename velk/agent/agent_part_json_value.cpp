/*
 * Reads and writes the untyped JSON values of AI and user parts, handing both to one shared codec.
 */
#include <velk/agent/agent_part_json_value.hpp>

#include <velk/envelope/json_value_codec.hpp>

namespace velk {

template <class Tag>
void velkDecode(const Decoder& d, AgentPartJsonValue<Tag>& out) {
  out = detail::readJsonValue<AgentPartJsonValue<Tag>>(d, "Unsupported JSON value");
}

template <class Tag>
void velkEncode(Encoder& e, const AgentPartJsonValue<Tag>& value) {
  detail::writeJsonValue(e, value);
}

// The template bodies are visible only here, so a further tag needs its own pair of instantiations
// or its callers will not link.
template void velkDecode(const Decoder&, AgentAiMessagePartJsonValue&);
template void velkEncode(Encoder&, const AgentAiMessagePartJsonValue&);
template void velkDecode(const Decoder&, AgentUserMessagePartJsonValue&);
template void velkEncode(Encoder&, const AgentUserMessagePartJsonValue&);

}  // namespace velk
