#include <velk/agent/agent_message_parts.hpp>

#include <string_view>
#include <type_traits>

#include <velk/agent/agent_type_dispatch.hpp>

namespace velk {

namespace {

// Stands for the "source" type, which has no content record: decoding it
// fails at the part object itself.
struct SourcePartWithoutContent {};
[[maybe_unused]] void velkDecode(const Decoder& d, SourcePartWithoutContent&) {
  d.fail(DecodingError::Kind::dataCorrupted, "source parts have no content contract yet");
}

// Reads a part by its type (see decodeByTypeKey), one alternative of
// `ByType` per raw type in the enumeration's order, and moves the row read
// into the part's case.
template <class Type, class ByType, class Part>
void decodePartByType(const Decoder& d, Part& out, std::string_view typeKey) {
  ByType byType;
  detail::decodeByTypeKey<Type>(d, byType, typeKey);
  std::visit(
      [&](auto& row) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(row)>, SourcePartWithoutContent>) {
          out.value = std::move(row);
        }
      },
      byType);
}

// One alternative per AgentAiMessagesPartType, in its order.
using AiPartByType =
    std::variant<AgentAiMessagePartRow<TextPartContent>, AgentAiMessagePartRow<ThinkingStepPartContent>,
                 AgentAiMessagePartRow<A2uiPartContent>, AgentAiMessagePartRow<FileReferencePartContent>,
                 SourcePartWithoutContent, AgentAiMessagePartRow<UrlPartContent>,
                 AgentAiMessagePartRow<FileReferencePartContent>, AgentAiMessagePartRow<FileReferencePartContent>>;

// One alternative per AgentUserMessagePartType, in its order.
using UserPartByType = std::variant<AgentUserMessagePartRow<TextPartContent>, AgentUserMessagePartRow<EmptyPartContent>,
                                    AgentUserMessagePartRow<EmptyPartContent>,
                                    AgentUserMessagePartRow<EmptyPartContent>, AgentUserMessagePartRow<UrlPartContent>>;

}  // namespace

const std::set<std::string, std::less<>>& AgentAiMessagePart::skippedTypes() {
  static const std::set<std::string, std::less<>> types{std::string(rawValue(AgentAiMessagesPartType::source))};
  return types;
}

const std::set<std::string, std::less<>>& AgentUserMessagePart::skippedTypes() {
  static const std::set<std::string, std::less<>> types;
  return types;
}

void velkDecode(const Decoder& d, AgentAiMessagePart& out) {
  decodePartByType<AgentAiMessagesPartType, AiPartByType>(d, out, rawValue(AgentAiMessagePart::TypeKey::type));
}
void velkEncode(Encoder& e, const AgentAiMessagePart& value) { e.value(value.value); }

void velkDecode(const Decoder& d, AgentUserMessagePart& out) {
  decodePartByType<AgentUserMessagePartType, UserPartByType>(d, out, rawValue(AgentUserMessagePart::TypeKey::type));
}
void velkEncode(Encoder& e, const AgentUserMessagePart& value) { e.value(value.value); }

}  // namespace velk
