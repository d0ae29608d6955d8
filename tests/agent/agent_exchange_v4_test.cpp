/*
 * Decodes and encodes the V4 agent answer, request and resume request as whole JSON documents, and
 * checks which tables have to be there, which lists may be left out and where a failure is
 * reported. The case tables pair a round-trip function for one message type with inputs: ok gives
 * the text expected back, fails gives the error kind and its path. Long inputs are made by editing
 * one good text, so that a case differs from it in one place. The tests share no mutable state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include <velk/agent/agent_exchange_v4.hpp>

#include "agent/agent_samples.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

TEST(AiAgentResponseV4, ARealisticAnswerDecodesAndWritesBackTheSame) {
  const std::string text = realisticAnswer();
  const auto answer = decode<AiAgentResponseV4>(text);
  // The whole text is compared, so the sample has to be in written form already, with its keys in
  // the encoder's order. A key that is dropped, added or moved on the way through shows here.
  EXPECT_EQ(encode(answer), text);
  const auto& tables = answer.data.tables;
  // ASSERT ends the test here because the next line dereferences the optional; the size check
  // below guards the four indexed reads in the same way.
  ASSERT_TRUE(tables.agentAiMessagesParts.has_value());
  const auto& parts = tables.agentAiMessagesParts->upserted;
  ASSERT_EQ(parts.size(), 4u);
  // The order of the parts matters beyond this test: the failure cases further down break the text
  // part and expect its index, 3, in the error path.
  EXPECT_EQ(parts[0].kind(), AgentAiMessagePart::Kind::thinkingStep);
  EXPECT_EQ(parts[1].kind(), AgentAiMessagePart::Kind::fileReference);
  EXPECT_EQ(parts[2].kind(), AgentAiMessagePart::Kind::a2ui);
  EXPECT_EQ(parts[3].kind(), AgentAiMessagePart::Kind::text);
  ASSERT_TRUE(tables.agentUserMessageParts.has_value());
  // at(0) throws on an empty list and gtest reports that as a failure, where operator[] would be
  // undefined behaviour.
  EXPECT_EQ(tables.agentUserMessageParts->upserted.at(0).kind(), AgentUserMessagePart::Kind::attachment);
  EXPECT_EQ(tables.agentUserMessages->upserted.at(0).channel, AgentMessageChannel::ios);
  EXPECT_EQ(tables.kivVelkCoreMessages->deleted.at(0).deletedAt, "d");
  // A table can be present without any upserted row, which is a different state from a table that
  // was not sent. Both have to survive decoding, or the comparison of the written text above could
  // not hold.
  EXPECT_TRUE(tables.agentMessageOptions.has_value());
  EXPECT_TRUE(tables.agentMessageOptions->upserted.empty());
  EXPECT_FALSE(tables.kivVelkCoreProjects.has_value());
  EXPECT_FALSE(tables.kivVelkCoreWidgets.has_value());
}

TEST(AiAgentResponseV4, OneBadRowFailsTheWholeAnswerAtItsPath) {
  const auto answer = roundTrip<AiAgentResponseV4>();
  // The smallest answer that decodes: type, message_id and data.tables are each required, as the
  // failing cases show by leaving out one at a time, while no single table is.
  const std::string empty = R"({"type":"message","message_id":"m","data":{"tables":{}}})";
  runCases({
      fails("a text part whose text is a number", answer, realisticAnswer(R"({"text":7})"), Kind::typeMismatch,
            "data.tables.agent_ai_messages_parts.upserted[3].content.text"),
      fails(
          "a source part", answer,
          [] {
            // rfind picks the last text type in the sample, which belongs to the part at index 3,
            // and 13 is the length of "type":"text" with its quotes (6 + 1 + 6). A text type added
            // later in the sample would move the edit and so the expected path.
            std::string t = realisticAnswer();
            t.replace(t.rfind(R"("type":"text")"), 13, R"("type":"source")");
            return t;
          }(),
          Kind::dataCorrupted, "data.tables.agent_ai_messages_parts.upserted[3]"),
      ok("no table", answer, empty, empty),
      ok("null tables are absent, other keys dropped", answer,
         R"({"type":"message","message_id":"m","has_more":true,"data":{"tables":{"kiv_velk_core_projects":null,)"
         R"("agent_user_message_files":{"upserted":[],"deleted":[]}}}})",
         empty),
      ok("a present table with empty lists stays present", answer,
         R"({"type":"message","message_id":"m","data":{"tables":{"kiv_velk_core_widgets":{"upserted":[],)"
         R"("deleted":[]}}}})",
         R"({"type":"message","message_id":"m","data":{"tables":{"kiv_velk_core_widgets":{"upserted":[],)"
         R"("deleted":[]}}}})"),
      fails("a table without deletions", answer,
            R"({"type":"message","message_id":"m","data":{"tables":{"agent_ai_messages":{"upserted":[]}}}})",
            Kind::keyNotFound, "data.tables.agent_ai_messages.deleted"),
      fails("another type", answer, R"({"type":"Message","message_id":"m","data":{"tables":{}}})", Kind::dataCorrupted,
            "type"),
      fails("no type", answer, R"({"message_id":"m"})", Kind::keyNotFound, "type"),
      fails("no message id", answer, R"({"type":"message","data":{"tables":{}}})", Kind::keyNotFound, "message_id"),
      fails("no tables", answer, R"({"type":"message","message_id":"m","data":{}})", Kind::keyNotFound, "data.tables"),
  });
  // The case above states only a kind and a path, so the same input is decoded once more to read
  // the description.
  const DecodingError source = decodeFailure<AiAgentResponseV4>([] {
    std::string t = realisticAnswer();
    t.replace(t.rfind(R"("type":"text")"), 13, R"("type":"source")");
    return t;
  }());
  EXPECT_EQ(source.debugDescription(), "source parts have no content contract yet");
}

// Fourteen table states, every one written; only the AI parts are ids alone.
TEST(AiAgentRequestV4, EveryTableIsWrittenAndRequired) {
  // Listed in the order in which the request writes its tables; the exact comparison below fails
  // if two of them change places.
  const char* keys[] = {"kiv_velk_core_projects",        "kiv_velk_core_threads",
                        "kiv_velk_core_messages",        "agent_user_messages",
                        "agent_user_message_files",      "agent_user_message_parts",
                        "agent_ai_messages_parts",       "kiv_velk_core_widgets",
                        "kiv_velk_core_widget_states",   "kiv_velk_core_widget_state_transitions",
                        "kiv_velk_core_widget_actions",  "kiv_velk_core_parameters",
                        "kiv_velk_core_feature_actions", "kiv_velk_core_action_parameters"};
  std::string emptyTables;
  // Puts a comma before each entry but the first: for keys a and b the result is "a":{},"b":{}.
  for (const char* key : keys) emptyTables += std::string(emptyTables.empty() ? "" : ",") + "\"" + key + "\":{}";
  EXPECT_EQ(encode(AiAgentRequestV4{}), R"({"tables":{)" + emptyTables + "}}");

  // Fills one table for each kind of list: rows to upsert, held ids and deletions.
  AiAgentRequestV4 request{};
  request.tables.agentUserMessages.upserted = {AgentUserMessages{.id = *UUID::parse(kUuidLower),
                                                                 .messageId = "m",
                                                                 .userPrompt = "hi",
                                                                 .attachedActionKey = std::nullopt,
                                                                 .attachedActionText = std::nullopt,
                                                                 .attachedActionParameter = std::nullopt,
                                                                 .createdAt = "c",
                                                                 .updatedAt = "u"}};
  // A list that is set but empty differs from an unset one: this table is written as
  // {"local_ids":[]}, while the default request above writes it as {}.
  request.tables.agentAiMessagesParts.localIds = std::vector<ClientLocalId>{};
  request.tables.kivVelkCoreWidgets.deleted = {DeletedRow{"w", "d"}};
  const std::string written = encode(request);
  // Each fragment runs up to the closing brace of its table, so it also proves that the lists left
  // unset are not written as null or as an empty array.
  for (const std::string& fragment : {
           withUuids(R"("agent_user_messages":{"upserted":[{"id":"@U","message_id":"m","user_prompt":"hi",)"
                     R"("attached_action_key":null,"attached_action_text":null,"attached_action_parameter":null,)"
                     R"("created_at":"c","updated_at":"u"}]})"),
           std::string(R"("agent_ai_messages_parts":{"local_ids":[]})"),
           std::string(R"("kiv_velk_core_widgets":{"deleted":[{"id":"w","deleted_at":"d"}]})"),
       }) {
    EXPECT_NE(written.find(fragment), std::string::npos) << fragment << "\nin " << written;
  }
  // Reading the text and writing it again must change nothing, which also covers the eleven tables
  // that no fragment looks at.
  EXPECT_EQ(encode(decode<AiAgentRequestV4>(written)), written);

  // Decoding: each table is required, in order; within a state every list is optional.
  auto without = [&](const std::string& key) {
    std::string t = R"({"tables":{)" + emptyTables + "}}";
    const std::string member = "\"" + key + "\":{}";
    const auto at = t.find(member);
    // For a key after the first, the erased range starts one character early to take the comma
    // along: with a six-character member "k":{} seven characters go, and the rest is still valid
    // JSON.
    t.erase(at == 0 ? at : at - 1, member.size() + 1);
    return t;
  };
  auto withState = [&](const std::string& key, const std::string& state) {
    std::string t = R"({"tables":{)" + emptyTables + "}}";
    const std::string member = "\"" + key + "\":{}";
    // The other thirteen tables keep their empty state, so the outcome of a case depends on the
    // given state alone.
    t.replace(t.find(member), member.size(), "\"" + key + "\":" + state);
    return t;
  };
  const auto req = roundTrip<AiAgentRequestV4>();
  // The AI part table reads held ids only: the row {"x":1} would fail if it were decoded as a
  // part, yet here it just disappears. The key localIDs is treated as unknown, and as each list is
  // optional, that table comes out empty and no error is raised.
  runCases({
      fails("no widget actions table", req, without("kiv_velk_core_widget_actions"), Kind::keyNotFound,
            "tables.kiv_velk_core_widget_actions"),
      fails("no tables", req, "{}", Kind::keyNotFound, "tables"),
      ok("rows sent for AI parts are ignored", req,
         withState("agent_ai_messages_parts", R"({"upserted":[{"x":1}],"local_ids":[{"id":"a","updated_at":"u"}]})"),
         withState("agent_ai_messages_parts", R"({"local_ids":[{"id":"a","updated_at":"u"}]})")),
      fails("a deletion without its time", req, withState("kiv_velk_core_threads", R"({"deleted":[{"id":"t"}]})"),
            Kind::keyNotFound, "tables.kiv_velk_core_threads.deleted[0].deleted_at"),
      ok("a camelCase local-id list is not read", req,
         withState("kiv_velk_core_projects", R"({"localIDs":[{"id":"p","updated_at":"u"}]})"),
         withState("kiv_velk_core_projects", "{}")),
      fails("a user part of an AI-only type", req,
            withState("agent_user_message_parts",
                      R"({"upserted":[{"id":"@u","agent_user_message_id":"um","position_index":0,"type":"a2ui"}]})"),
            Kind::dataCorrupted, "tables.agent_user_message_parts.upserted[0].type"),
  });
}

TEST(AiAgentResumeRequestV4, CarriesAnswersAndHeldIds) {
  // The resume request has one required table with two optional lists. A deleted list is not among
  // them and vanishes. The second case sends local_ids first and gets it back last, so the written
  // order is fixed whatever the input order. Row ids are plain text here, which is why not-a-uuid
  // passes.
  const auto resume = roundTrip<AiAgentResumeRequestV4>();
  runCases({
      ok("nothing to say", resume, R"({"tables":{"agent_ai_messages_parts":{"deleted":[{"id":"x"}]}}})",
         R"({"tables":{"agent_ai_messages_parts":{}}})"),
      ok("answers first, then held ids; ids kept as text", resume,
         R"({"tables":{"agent_ai_messages_parts":{"local_ids":[{"id":"a","updated_at":"u"}],"upserted":[)"
         R"({"id":"not-a-uuid","hitl_response":{"option_names":["a"],"option_labels":["A"]}},)"
         R"({"id":"p2","hitl_response":{"text":"later"}},)"
         R"({"id":"p3","hitl_response":{"option_name":"a","option_label":"A"}}]}}})",
         R"({"tables":{"agent_ai_messages_parts":{"upserted":[)"
         R"({"id":"not-a-uuid","hitl_response":{"option_names":["a"],"option_labels":["A"]}},)"
         R"({"id":"p2","hitl_response":{"text":"later"}},)"
         R"({"id":"p3","hitl_response":{"option_name":"a","option_label":"A"}}],)"
         R"("local_ids":[{"id":"a","updated_at":"u"}]}}})"),
      fails("no parts table", resume, R"({"tables":{}})", Kind::keyNotFound, "tables.agent_ai_messages_parts"),
      fails("an answer row without its answer", resume,
            R"({"tables":{"agent_ai_messages_parts":{"upserted":[{"id":"p"}]}}})", Kind::keyNotFound,
            "tables.agent_ai_messages_parts.upserted[0].hitl_response"),
      fails("a single choice without its label", resume,
            R"({"tables":{"agent_ai_messages_parts":{"upserted":[{"id":"p","hitl_response":{"option_name":"a"}}]}}})",
            Kind::keyNotFound, "tables.agent_ai_messages_parts.upserted[0].hitl_response.option_label"),
      fails("a held id without its time", resume,
            R"({"tables":{"agent_ai_messages_parts":{"local_ids":[{"id":"p"}]}}})", Kind::keyNotFound,
            "tables.agent_ai_messages_parts.local_ids[0].updated_at"),
  });
  const auto decoded = decode<AiAgentResumeRequestV4>(
      R"({"tables":{"agent_ai_messages_parts":{"upserted":[{"id":"p","hitl_response":{"text":"t"}}]}}})");
  // The reference points into decoded, so that has to be a named local; a reference taken through
  // a temporary would dangle on the next line.
  const auto& rows = *decoded.tables.agentAiMessagesParts.upserted;
  EXPECT_EQ(rows.at(0).hitlResponse.kind(), HitlResponse::Kind::text);
  EXPECT_FALSE(decoded.tables.agentAiMessagesParts.localIds.has_value());
  // The table is written even when both lists are unset, which keeps a default request decodable:
  // a body without it fails, as shown above.
  EXPECT_EQ(encode(AiAgentResumeRequestV4{}), R"({"tables":{"agent_ai_messages_parts":{}}})");
}

}  // namespace
}  // namespace velk
