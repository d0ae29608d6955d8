/*
 * Builds a repeatable agent answer of a chosen size from one seeded generator. makeAgentResponseV4
 * draws the ids that link the records, puts one row in each of the two message tables, then loops
 * over the parts and picks the kind of content from the index. Every id and time comes from the
 * same AgentRows object, so adding, dropping or moving a uuid() or time() call changes all values
 * drawn after it. Texts and surfaces depend on the index alone.
 */
#include "agent_payloads.hpp"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

namespace velk::bench {

namespace {

// Deterministic ids and times from a fixed seed.
struct AgentRows {
  // The standard fixes this engine's sequence and no library distribution is applied to it, so the
  // values do not vary between standard libraries.
  std::mt19937_64 random{0xA6E47ULL};

  UUID uuid() {
    UUID u;
    for (auto& b : u.bytes) b = static_cast<std::uint8_t>(random());
    // Sets the version nibble to 4 and, in byte 8, the top two bits to binary 10, as a random UUID
    // has them: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF there.
    u.bytes[6] = static_cast<std::uint8_t>((u.bytes[6] & 0x0F) | 0x40);
    u.bytes[8] = static_cast<std::uint8_t>((u.bytes[8] & 0x3F) | 0x80);
    return u;
  }

  std::string time() {
    // One draw is split like a mixed-radix number, each divisor being the product of the ranges
    // before it: 12 * 28 = 336, * 24 = 8064, * 60 = 483840. For r = 8064 only the minute is
    // non-zero, giving 2025-01-01T00:01:00.000Z. Days stop at 28, so the date exists in any month.
    const std::uint64_t r = random();
    char text[32];
    std::snprintf(text, sizeof text, "2025-%02u-%02uT%02u:%02u:%02u.%03uZ", unsigned(r % 12 + 1),
                  unsigned(r / 12 % 28 + 1), unsigned(r / 336 % 24), unsigned(r / 8064 % 60), unsigned(r / 483840 % 60),
                  unsigned(r / 29030400 % 1000));
    return text;
  }

  template <class Content>
  AgentAiMessagePartRow<Content> row(std::size_t i, const std::string& messageId, AgentAiMessagesPartType type,
                                     Content content) {
    AgentAiMessagePartRow<Content> r{};
    r.id = uuid();
    r.agentAiMessageId = messageId;
    r.positionIndex = static_cast<std::int64_t>(i);
    r.partKey = "part_" + std::to_string(i);
    r.type = type;
    r.typeVersion = 1;
    r.status = AgentAiMessagesPartStatus::completed;
    r.content = std::move(content);
    r.hitlStatus = AgentAiMessagesPartHitlStatus::notApplicable;
    r.createdAt = time();
    r.updatedAt = time();
    return r;
  }
};

A2uiSurfaceComponent textComponent(std::string id, std::string text) {
  A2uiTextComponent t{};
  t.id = std::move(id);
  t.text = A2uiDynamicValue<std::string>::literal(std::move(text));
  return A2uiSurfaceComponent::native(A2uiNativeComponent::text(std::move(t)));
}

A2uiPartContent surface(std::size_t i) {
  A2uiColumnComponent column{};
  column.id = "root";
  // These ids must match those of the two text components below, as "root" must match
  // rootComponentId.
  column.children = A2uiChildren::componentIds({"title", "body"});
  A2uiPartContent c{};
  c.version = "1.0";
  c.catalogId = "kivora.a2ui.v1";
  c.surfaceId = "surface_" + std::to_string(i);
  c.rootComponentId = "root";
  c.components = {A2uiSurfaceComponent::native(A2uiNativeComponent::column(std::move(column))),
                  textComponent("title", "Flight options " + std::to_string(i)),
                  textComponent("body", "Three direct flights leave before noon; the second is the cheapest.")};
  return c;
}

}  // namespace

AiAgentResponseV4 makeAgentResponseV4(std::size_t parts) {
  static constexpr AgentAiMessagesPartType kFileTypes[] = {
      AgentAiMessagesPartType::file, AgentAiMessagesPartType::image, AgentAiMessagesPartType::video};
  AgentRows g;
  AiAgentResponseV4 r{};
  r.type = AiAgentResponseType::message;
  r.messageId = g.uuid().uuidString();
  const std::string aiMessageId = g.uuid().uuidString();
  const std::string userMessageId = g.uuid().uuidString();
  auto& tables = r.data.tables;

  AgentUserMessagesV4 user{};
  // The same id is stored here as a UUID and in the AI message as the string agentUserMessageId,
  // which ties the two rows together.
  user.id = *UUID::parse(userMessageId);
  user.messageId = g.uuid().uuidString();
  user.userPrompt = "Find me a morning flight to Lisbon next Friday";
  user.channel = AgentMessageChannel::ios;
  user.createdAt = g.time();
  user.updatedAt = g.time();
  tables.agentUserMessages = TableSyncOutput<AgentUserMessagesV4>{{std::move(user)}, {}};

  AgentAiMessagesTableV2 ai{};
  ai.id = *UUID::parse(aiMessageId);
  ai.messageId = r.messageId;
  ai.agentUserMessageId = userMessageId;
  ai.contentText = "Here are the morning flights I found.";
  ai.createdAt = g.time();
  ai.updatedAt = g.time();
  tables.agentAiMessages = TableSyncOutput<AgentAiMessagesTableV2>{{std::move(ai)}, {}};

  TableSyncOutput<AgentAiMessagePart> rows{};
  rows.upserted.reserve(parts);
  for (std::size_t i = 0; i < parts; ++i) {
    switch (i % 3) {
      case 0: {
        auto row = g.row(i, aiMessageId, AgentAiMessagesPartType::text,
                         TextPartContent{"The " + std::to_string(i) +
                                         "th leg departs at 08:40 and lands at 11:05 local time, with a "
                                         "checked bag included in the fare."});
        // Only multiples of 3 reach this case, so the answered parts are i = 0, 21, 42 and so on.
        // Each takes one more time from the generator than other text parts.
        if (i % 7 == 0) {
          row.hitlStatus = AgentAiMessagesPartHitlStatus::completed;
          row.hitlResponse = HitlResponse::singleChoice({"book", "Book this flight", std::nullopt});
          row.hitlRespondedBy = userMessageId;
          row.hitlRespondedAt = g.time();
          row.hitlResponseChannel = "iOS";
        }
        rows.upserted.push_back(AgentAiMessagePart::text(std::move(row)));
        break;
      }
      case 1: {
        // Here i is 1, 4, 7, 10, so i / 3 % 3 gives 0, 1, 2, 0: file, image, video, file. The file
        // id is drawn before the row's own id, because arguments are evaluated before the call's
        // body.
        auto row = g.row(i, aiMessageId, kFileTypes[i / 3 % 3], FileReferencePartContent{g.uuid().uuidString()});
        row.fallbackText = "Boarding pass";
        rows.upserted.push_back(AgentAiMessagePart::fileReference(std::move(row)));
        break;
      }
      default:
        rows.upserted.push_back(
            AgentAiMessagePart::a2ui(g.row(i, aiMessageId, AgentAiMessagesPartType::a2ui, surface(i))));
        break;
    }
  }
  tables.agentAiMessagesParts = std::move(rows);
  return r;
}

}  // namespace velk::bench
