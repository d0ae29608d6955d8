/*
 * Builds three kinds of benchmark answer in memory from a pseudo-random generator with a fixed
 * seed. Each make function starts its own generator and walks an index: the index picks the table,
 * decides which entries are deletions and numbers the texts, while the generator supplies ids,
 * times and the coin tosses for optional fields. The same size therefore gives the same answer on
 * each call. Values depend on the order of draws, so adding, dropping or moving one draw changes
 * what follows it.
 */
#include "payloads.hpp"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

namespace velk::bench {

namespace {

// SplitMix64 plus helpers that shape its output into ids, times and yes/no choices. The helpers
// share one state, so a call to any of them shifts the results of the later ones.
class Generator {
 public:
  std::uint64_t next() {
    // The step is odd, so the counter runs through all 2^64 states before it repeats; the shifts
    // and multiplications below only scramble a copy and never feed back into the state.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  UUID uuid() {
    UUID u;
    // Two separate declarators, so the first draw is sure to come before the second; as two
    // arguments of one function call their order would be open.
    std::uint64_t a = next(), b = next();
    for (int i = 0; i < 8; ++i) {
      u.bytes[i] = static_cast<std::uint8_t>(a >> (8 * i));
      u.bytes[8 + i] = static_cast<std::uint8_t>(b >> (8 * i));
    }
    // Byte 6 carries the version in its high nibble and byte 8 the variant in its top two bits,
    // which makes this a well-formed version 4 UUID. For example 0xAB in byte 6 becomes 0x4B, and
    // 0xFF in byte 8 becomes 0xBF.
    u.bytes[6] = static_cast<std::uint8_t>((u.bytes[6] & 0x0F) | 0x40);
    u.bytes[8] = static_cast<std::uint8_t>((u.bytes[8] & 0x3F) | 0x80);
    return u;
  }
  // A lower-case id text, as back ends send them in deleted rows.
  std::string idText() {
    std::string s = uuid().uuidString();
    // Only A to F change; digits and hyphens pass through as they are.
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    return s;
  }
  // Cuts all fields from one draw, so a timestamp costs a single step of the generator. Days stop
  // at 28 to be valid in every month, February included. A draw of 0 gives
  // 2025-01-01T00:00:00.000Z, 24 characters, which fits the buffer with its terminator. Two calls
  // are unrelated, so a row's update time may lie before its creation time.
  std::string timestamp() {
    std::uint64_t r = next();
    char buf[40];
    std::snprintf(buf, sizeof buf, "2025-%02u-%02uT%02u:%02u:%02u.%03uZ", unsigned(r % 12 + 1),
                  unsigned((r >> 8) % 28 + 1), unsigned((r >> 16) % 24), unsigned((r >> 24) % 60),
                  unsigned((r >> 32) % 60), unsigned((r >> 40) % 1000));
    return buf;
  }
  // The remainder is 0 to 99, so chance(66) holds for 0 to 65. One draw is used up whatever the
  // result.
  bool chance(unsigned inPercent) { return next() % 100 < inPercent; }

 private:
  // Each generator starts here, so the first id drawn is the same in all three kinds of answer;
  // ids are distinct within an answer, not between answers.
  std::uint64_t state_ = 0x5EEDULL;
};

// True for 9, 19, 29 and so on, so fewer than ten entries hold no deletion. Ten shares no factor
// with 3 or 7, so the deletions reach each table in turn: with three tables, 9, 19 and 29 fall on
// remainders 0, 1 and 2.
bool isDeletion(std::size_t i) { return i % 10 == 9; }

// Fills what the part rows have in common and leaves the other fields at their defaults for the
// caller to set. The caller must pass a type that fits the content, since nothing here compares
// them.
template <class Content>
AgentAiMessagePartRow<Content> partRow(Generator& g, std::size_t i, const std::string& messageId,
                                       AgentAiMessagesPartType type, Content content) {
  AgentAiMessagePartRow<Content> r{};
  r.id = g.uuid();
  r.agentAiMessageId = messageId;
  r.positionIndex = static_cast<std::int64_t>(i);
  r.partKey = "part_" + std::to_string(i);
  r.type = type;
  r.typeVersion = 1;
  r.status = AgentAiMessagesPartStatus::completed;
  r.content = std::move(content);
  r.hitlStatus = AgentAiMessagesPartHitlStatus::notApplicable;
  r.createdAt = g.timestamp();
  r.updatedAt = g.timestamp();
  return r;
}

A2uiSurfaceComponent textComponent(std::string id, std::string text) {
  A2uiTextComponent t{};
  t.id = std::move(id);
  t.text = A2uiDynamicValue<std::string>::literal(std::move(text));
  return A2uiSurfaceComponent::native(A2uiNativeComponent::text(std::move(t)));
}

// Uses no random draws, so a surface depends on its index alone. The components refer to each
// other by id: the root id must name the column, and the column's child ids must match the two
// texts below.
A2uiPartContent surface(std::size_t i) {
  A2uiColumnComponent column{};
  column.id = "root";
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

ModelSelectionResponse makeModelSelectionResponse(std::size_t rows) {
  static const char* kEfforts[] = {"adaptive", "high", "medium", "instant"};
  Generator g;
  ModelSelectionResponse r{};
  // Depends on the requested size alone: 999 entries give false, 1000 give true.
  r.hasMore = rows >= 1000;
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i);
    if (isDeletion(i)) {
      DeletedRow gone{g.idText(), g.timestamp()};
      switch (i % 3) {
        case 0: r.tables.userEngines.deleted.push_back(gone); break;
        case 1: r.tables.modelProviders.deleted.push_back(gone); break;
        default: r.tables.featureEngine.deleted.push_back(gone); break;
      }
      continue;
    }
    switch (i % 3) {
      case 0: {
        UserEnginesTableV2 row{g.uuid(), g.uuid(), kEfforts[i % 4], std::nullopt, g.timestamp(), g.timestamp()};
        // Three outcomes: about a third of the rows leave the field unset, and the rest split
        // evenly between true and false. The second draw happens only when the first succeeds.
        if (g.chance(66)) row.webSearch = g.chance(50);
        r.tables.userEngines.upserted.push_back(std::move(row));
        break;
      }
      case 1: {
        ModelProvidersTableV2 row{g.uuid(),     "provider_" + n, "Provider " + n,
                                  std::nullopt, g.timestamp(),   g.timestamp()};
        if (g.chance(66)) row.iconFileId = g.uuid();
        r.tables.modelProviders.upserted.push_back(std::move(row));
        break;
      }
      default: {
        FeatureEngineTableV2 row{};
        row.id = g.uuid();
        row.providerId = g.uuid();
        row.name = "engine-" + n + "-large";
        row.displayName = "Engine " + n + " Large";
        if (g.chance(50)) row.description = "A general-purpose model tuned for long conversations and tool use.";
        row.isRecommended = g.chance(20);
        row.marketingLabel = "Fast and capable";
        row.inputCapabilities = std::vector<std::string>{"text", "image", "audio"};
        if (g.chance(50)) row.outputCapabilities = std::vector<std::string>{"text"};
        row.supportsWebSearch = g.chance(50);
        row.reasoningOptions.push_back({"effort", {"low", "medium", "high"}});
        row.createdAt = g.timestamp();
        row.updatedAt = g.timestamp();
        r.tables.featureEngine.upserted.push_back(std::move(row));
      }
    }
  }
  return r;
}

MetadataTables makeMetadataTables(std::size_t rows) {
  Generator g;
  MetadataTables t{};
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string n = std::to_string(i);
    if (isDeletion(i)) {
      // Deletions here carry a UUID and an update time, unlike the model selection ones, which
      // carry the id as text.
      BaseTable gone{g.uuid(), g.timestamp()};
      switch (i % 7) {
        case 0: t.widgets.deleted.push_back(gone); break;
        case 1: t.widgetStates.deleted.push_back(gone); break;
        case 2: t.widgetActions.deleted.push_back(gone); break;
        case 3: t.widgetStateTransitions.deleted.push_back(gone); break;
        case 4: t.parameters.deleted.push_back(gone); break;
        case 5: t.featureActions.deleted.push_back(gone); break;
        default: t.actionParameters.deleted.push_back(gone); break;
      }
      continue;
    }
    switch (i % 7) {
      case 0: t.widgets.upserted.push_back({g.uuid(), "qr_create_code_" + n, g.timestamp(), g.timestamp()}); break;
      case 1:
        t.widgetStates.upserted.push_back({g.uuid(), "qr_code_preview_with_content", g.timestamp(), g.timestamp()});
        break;
      case 2:
        t.widgetActions.upserted.push_back(
            {g.uuid(), g.uuid(), g.chance(70) ? "CORE" : "FOLLOW_UP", g.timestamp(), g.timestamp()});
        break;
      case 3: {
        WidgetStateTransitionsTable row{
            g.uuid(), std::nullopt, "update_qr_content", "qr_code_preview_with_content", g.timestamp(), g.timestamp()};
        // About one row in ten keeps no current state, which exercises the optional key.
        if (g.chance(90)) row.currentStateKey = "qr_code_preview_no_content";
        t.widgetStateTransitions.upserted.push_back(std::move(row));
        break;
      }
      case 4:
        t.parameters.upserted.push_back({g.uuid(), "content_url_" + n, "string", "https://example.com/" + n,
                                         g.chance(50), "Link address", g.timestamp(), g.timestamp()});
        break;
      case 5: t.featureActions.upserted.push_back({g.uuid(), "update_qr_content", g.timestamp(), g.timestamp()}); break;
      default: t.actionParameters.upserted.push_back({g.uuid(), g.uuid(), g.uuid(), g.timestamp(), g.timestamp()});
    }
  }
  return t;
}

AiAgentResponseV4 makeAgentResponseV4(std::size_t parts) {
  static constexpr AgentAiMessagesPartType kFileTypes[] = {
      AgentAiMessagesPartType::file, AgentAiMessagesPartType::image, AgentAiMessagesPartType::video};
  Generator g;
  AiAgentResponseV4 r{};
  r.type = AiAgentResponseType::message;
  // The ids that link rows are made first, as text, because several rows repeat them: the AI
  // message shares this message id and points at the user message, and each part points at the AI
  // message.
  r.messageId = g.uuid().uuidString();
  const std::string aiMessageId = g.uuid().uuidString();
  const std::string userMessageId = g.uuid().uuidString();
  auto& tables = r.data.tables;

  AgentUserMessagesV4 user{};
  // The row needs the binary form of the same id. The result is dereferenced unchecked, so parse
  // has to accept what uuidString writes.
  user.id = *UUID::parse(userMessageId);
  user.messageId = g.uuid().uuidString();
  user.userPrompt = "Find me a morning flight to Lisbon next Friday";
  user.channel = AgentMessageChannel::ios;
  user.createdAt = g.timestamp();
  user.updatedAt = g.timestamp();
  tables.agentUserMessages = TableSyncOutput<AgentUserMessagesV4>{{std::move(user)}, {}};

  AgentAiMessagesTableV2 ai{};
  ai.id = *UUID::parse(aiMessageId);
  ai.messageId = r.messageId;
  ai.agentUserMessageId = userMessageId;
  ai.contentText = "Here are the morning flights I found.";
  ai.createdAt = g.timestamp();
  ai.updatedAt = g.timestamp();
  tables.agentAiMessages = TableSyncOutput<AgentAiMessagesTableV2>{{std::move(ai)}, {}};

  TableSyncOutput<AgentAiMessagePart> rows{};
  rows.upserted.reserve(parts);
  for (std::size_t i = 0; i < parts; ++i) {
    // Every tenth part also drops a part of an earlier run.
    if (isDeletion(i)) rows.deleted.push_back({g.idText(), g.timestamp()});
    switch (i % 3) {
      case 0: {
        auto row = partRow(g, i, aiMessageId, AgentAiMessagesPartType::text,
                           TextPartContent{"The " + std::to_string(i) +
                                           "th leg departs at 08:40 and lands at 11:05 local time, with a "
                                           "checked bag included in the fare."});
        // Text parts sit at multiples of 3, so this picks every 21st part: 0, 21, 42. It replaces
        // the status that partRow set.
        if (i % 7 == 0) {
          row.hitlStatus = AgentAiMessagesPartHitlStatus::completed;
          row.hitlResponse = HitlResponse::singleChoice({"book", "Book this flight", std::nullopt});
          row.hitlRespondedBy = userMessageId;
          row.hitlRespondedAt = g.timestamp();
          row.hitlResponseChannel = "iOS";
        }
        rows.upserted.push_back(AgentAiMessagePart::text(std::move(row)));
        break;
      }
      case 1: {
        // Dividing by 3 first counts the file parts, so the types take turns: parts 1, 4 and 7 get
        // file, image and video, and part 10 starts again. Taking i % 3 alone would give the same
        // type each time.
        auto row = partRow(g, i, aiMessageId, kFileTypes[i / 3 % 3], FileReferencePartContent{g.uuid().uuidString()});
        row.fallbackText = "Boarding pass";
        rows.upserted.push_back(AgentAiMessagePart::fileReference(std::move(row)));
        break;
      }
      default:
        rows.upserted.push_back(
            AgentAiMessagePart::a2ui(partRow(g, i, aiMessageId, AgentAiMessagesPartType::a2ui, surface(i))));
        break;
    }
  }
  tables.agentAiMessagesParts = std::move(rows);
  return r;
}

}  // namespace velk::bench
