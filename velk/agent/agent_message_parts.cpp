/*
 * Turns the "type" of an AI or user message part into the right typed row, and writes the row
 * back. Both decoders go through one helper, which reads the row as the record its case list gives
 * for that type, then moves it into the part's smaller variant, where several types may share an
 * alternative. Encoding needs no case list, since the row held already carries its type.
 */
#include <velk/agent/agent_message_parts.hpp>

#include <string_view>
#include <type_traits>

#include <velk/agent/agent_type_dispatch.hpp>
#include <velk/core/never_destroyed.hpp>

namespace velk {

namespace {

// Stands for the "source" type, which has no content record: decoding it
// fails at the part object itself.
struct SourcePartWithoutContent {};
// Gives "source" an entry in the case list, which must cover the whole enumeration, while still
// refusing to decode it.
[[maybe_unused]] void velkDecode(const Decoder& d, SourcePartWithoutContent&) {
  d.fail(DecodingError::Kind::dataCorrupted, "source parts have no content contract yet");
}

// Reads a part by its type (see decodeByTypeKey) as the record that `Cases`
// names for that type, and moves the row read into the part's case.
template <class Type, class Cases, class Part>
void decodePartByType(const Decoder& d, Part& out, std::string_view typeKey) {
  // Stops the build if a type is added or moved in the enumeration without the same change in its
  // case list.
  static_assert(Cases::template listsInOrder<Type>(), "one record per type, in the enumeration's order");
  typename Cases::Variant byType;
  detail::decodeByTypeKey<Type>(d, byType, typeKey);
  // Assignment picks the alternative by the row's C++ type, not by its position. An AI "image" and
  // an AI "video" are both file reference rows, so both land in the same alternative and differ
  // only in the row's own type field.
  std::visit(
      [&](auto& row) {
        // The part's variant has no alternative for the source placeholder, so the assignment
        // would not compile for it.
        if constexpr (!std::is_same_v<std::decay_t<decltype(row)>, SourcePartWithoutContent>) {
          out.value = std::move(row);
        }
      },
      byType);
}

// The list below follows AgentAiMessagesPartType, not Kind: "url" is sixth here but third in Kind,
// so a position in one must not be used as the other.
template <AgentAiMessagesPartType Case, class Content>
using AiCase = detail::TypeCase<Case, AgentAiMessagePartRow<Content>>;

using AiPartRecords = detail::TypeCases<AiCase<AgentAiMessagesPartType::text, TextPartContent>,
                                        AiCase<AgentAiMessagesPartType::thinkingStep, ThinkingStepPartContent>,
                                        AiCase<AgentAiMessagesPartType::a2ui, A2uiPartContent>,
                                        AiCase<AgentAiMessagesPartType::file, FileReferencePartContent>,
                                        detail::TypeCase<AgentAiMessagesPartType::source, SourcePartWithoutContent>,
                                        AiCase<AgentAiMessagesPartType::url, UrlPartContent>,
                                        AiCase<AgentAiMessagesPartType::image, FileReferencePartContent>,
                                        AiCase<AgentAiMessagesPartType::video, FileReferencePartContent>>;

template <AgentUserMessagePartType Case, class Content>
using UserCase = detail::TypeCase<Case, AgentUserMessagePartRow<Content>>;

using UserPartRecords = detail::TypeCases<UserCase<AgentUserMessagePartType::text, TextPartContent>,
                                          UserCase<AgentUserMessagePartType::image, EmptyPartContent>,
                                          UserCase<AgentUserMessagePartType::video, EmptyPartContent>,
                                          UserCase<AgentUserMessagePartType::file, EmptyPartContent>,
                                          UserCase<AgentUserMessagePartType::url, UrlPartContent>>;

}  // namespace

const std::set<std::string, std::less<>>& AgentAiMessagePart::skippedTypes() {
  using Types = std::set<std::string, std::less<>>;
  // The name comes from the enumeration's table, so it stays the same text that decoding matches.
  static const detail::NeverDestroyed<Types> types(Types{std::string(rawValue(AgentAiMessagesPartType::source))});
  return *types;
}

// Empty because each type in UserPartRecords has a content record to decode into.
const std::set<std::string, std::less<>>& AgentUserMessagePart::skippedTypes() {
  static const detail::NeverDestroyed<std::set<std::string, std::less<>>> types;
  return *types;
}

void velkDecode(const Decoder& d, AgentAiMessagePart& out) {
  decodePartByType<AgentAiMessagesPartType, AiPartRecords>(d, out, rawValue(AgentAiMessagePart::TypeKey::type));
}
// The type is written as the row holds it, so code that changes a row's type must keep it fitting
// the content.
void velkEncode(Encoder& e, const AgentAiMessagePart& value) { e.value(value.value); }

void velkDecode(const Decoder& d, AgentUserMessagePart& out) {
  decodePartByType<AgentUserMessagePartType, UserPartRecords>(d, out, rawValue(AgentUserMessagePart::TypeKey::type));
}
void velkEncode(Encoder& e, const AgentUserMessagePart& value) { e.value(value.value); }

}  // namespace velk
