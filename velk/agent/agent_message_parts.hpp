#pragma once

// The typed reading of the agent chat's part rows: a part row whose content
// is the record its "type" selects, and the two part enumerations (AI and
// user) that choose that record by the type and write the row back flat.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include <velk/agent/agent_ai_message_rows.hpp>
#include <velk/agent/agent_user_message_rows.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>
#include <velk/parts/a2ui_part.hpp>
#include <velk/parts/hitl_response.hpp>
#include <velk/parts/part_contents.hpp>

namespace velk {

// An AI part row with a typed content and answer; keys and presence as the
// untyped row's. Nothing ties `type` to the content record: the part
// enumeration below chooses the record when decoding, and writes `type` as
// the row holds it.
template <class Content>
struct AgentAiMessagePartRow {
  UUID id;
  std::string agentAiMessageId;
  std::int64_t positionIndex = 0;
  std::string partKey;
  AgentAiMessagesPartType type{};
  std::int64_t typeVersion = 0;
  AgentAiMessagesPartStatus status{};
  Content content{};
  std::optional<std::string> fallbackText;
  AgentAiMessagesPartHitlStatus hitlStatus{};
  std::optional<HitlResponse> hitlResponse;
  std::optional<std::string> hitlRespondedBy;
  std::optional<std::string> hitlRespondedAt;
  std::optional<std::string> hitlResponseChannel;
  std::string createdAt;
  std::string updatedAt;
};

// A user part row with a typed content; keys and presence as the untyped
// row's. An attachment's content (EmptyPartContent) must be present but is
// never read.
template <class Content>
struct AgentUserMessagePartRow {
  UUID id;
  std::string agentUserMessageId;
  std::int64_t positionIndex = 0;
  AgentUserMessagePartType type{};
  std::int64_t typeVersion = 0;
  Content content{};
  std::optional<std::string> fileId;
  std::optional<std::string> fallbackText;
  std::string createdAt;
  std::string updatedAt;
};

template <class Content>
const auto& velkFieldsOf(std::type_identity<AgentAiMessagePartRow<Content>>) {
  return detail::agentAiMessagePartRowFields<AgentAiMessagePartRow<Content>>();
}

template <class Content>
const auto& velkFieldsOf(std::type_identity<AgentUserMessagePartRow<Content>>) {
  return detail::agentUserMessagePartRowFields<AgentUserMessagePartRow<Content>>();
}

// One AI message part, read by its "type": "file", "image" and "video" all
// give a file reference (its row keeps the type it was read with); "source"
// has no content record yet and fails at the part ("source parts have no
// content contract yet"), so readers of positioned parts skip it. Written as
// the row of its case, flat, "type" taken from the row.
struct AgentAiMessagePart {
  enum class Kind { text, thinkingStep, url, fileReference, a2ui };
  // The key the part's type is read under.
  enum class TypeKey { type };

  // Alternatives in the order of Kind.
  std::variant<AgentAiMessagePartRow<TextPartContent>, AgentAiMessagePartRow<ThinkingStepPartContent>,
               AgentAiMessagePartRow<UrlPartContent>, AgentAiMessagePartRow<FileReferencePartContent>,
               AgentAiMessagePartRow<A2uiPartContent>>
      value;

  static AgentAiMessagePart text(AgentAiMessagePartRow<TextPartContent> v) { return {std::move(v)}; }
  static AgentAiMessagePart thinkingStep(AgentAiMessagePartRow<ThinkingStepPartContent> v) { return {std::move(v)}; }
  static AgentAiMessagePart url(AgentAiMessagePartRow<UrlPartContent> v) { return {std::move(v)}; }
  static AgentAiMessagePart fileReference(AgentAiMessagePartRow<FileReferencePartContent> v) { return {std::move(v)}; }
  static AgentAiMessagePart a2ui(AgentAiMessagePartRow<A2uiPartContent> v) { return {std::move(v)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  // The raw types that readers of positioned parts leave out: {"source"}.
  static const std::set<std::string, std::less<>>& skippedTypes();
};
VELK_CODABLE(AgentAiMessagePart);

// One user message part, read by its "type": "image", "video" and "file" all
// give an attachment, whose content is written as {}. Written as the row of
// its case, flat, "type" taken from the row.
struct AgentUserMessagePart {
  enum class Kind { text, url, attachment };
  // The key the part's type is read under.
  enum class TypeKey { type };

  // Alternatives in the order of Kind.
  std::variant<AgentUserMessagePartRow<TextPartContent>, AgentUserMessagePartRow<UrlPartContent>,
               AgentUserMessagePartRow<EmptyPartContent>>
      value;

  static AgentUserMessagePart text(AgentUserMessagePartRow<TextPartContent> v) { return {std::move(v)}; }
  static AgentUserMessagePart url(AgentUserMessagePartRow<UrlPartContent> v) { return {std::move(v)}; }
  static AgentUserMessagePart attachment(AgentUserMessagePartRow<EmptyPartContent> v) { return {std::move(v)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  // No user part type is left out: the empty set.
  static const std::set<std::string, std::less<>>& skippedTypes();
};
VELK_CODABLE(AgentUserMessagePart);

constexpr auto velkEnumTable(AgentAiMessagePart::TypeKey) {
  return makeEnumTable<AgentAiMessagePart::TypeKey>("AgentAiMessagePart.TypeKey",
                                                    {{AgentAiMessagePart::TypeKey::type, "type"}});
}
constexpr auto velkEnumTable(AgentUserMessagePart::TypeKey) {
  return makeEnumTable<AgentUserMessagePart::TypeKey>("AgentUserMessagePart.TypeKey",
                                                      {{AgentUserMessagePart::TypeKey::type, "type"}});
}

}  // namespace velk
