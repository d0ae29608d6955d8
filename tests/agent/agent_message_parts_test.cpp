/*
 * Checks how a message part's type string selects the case that holds its content, for AI parts
 * and for user parts, and what is written back. Small helpers build a complete part around a given
 * type and content, once as input and once in written form, so a test spells out only what it
 * varies. Decoding looks at the type first and then reads the row with the content belonging to
 * it; the tests inspect the chosen case, the error path or the re-encoded text. Encoding goes by
 * the row's own type field, so the case and that field have to agree for a part to survive a round
 * trip.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <velk/agent/agent_message_parts.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// An AI part object of the given type and content, with `extra` members.
std::string aiPart(const std::string& type, const std::string& content, const std::string& extra = "") {
  // The content is a bare JSON value, whereas extra is spliced in after the last member and
  // therefore has to begin with its own comma, as in ,"not_a_column":1.
  return withUuids(R"({"id":"@u","agent_ai_message_id":"m1","position_index":2,"part_key":"k","type":")" + type +
                   R"(","type_version":1,"status":"completed","content":)" + content +
                   R"(,"hitl_status":"not_applicable","created_at":"c","updated_at":"u")" + extra + "}");
}

// The same object as it is written back (upper-case id, no extra members).
std::string aiPartWritten(const std::string& type, const std::string& content, const std::string& extra = "") {
  // Here extra sits between hitl_status and created_at, because that is where the optional answer
  // keys are written. Input order is free, but written order is compared, so the two helpers
  // cannot be merged.
  return withUuids(R"({"id":"@U","agent_ai_message_id":"m1","position_index":2,"part_key":"k","type":")" + type +
                   R"(","type_version":1,"status":"completed","content":)" + content +
                   R"(,"hitl_status":"not_applicable")" + extra + R"(,"created_at":"c","updated_at":"u"})");
}

std::string userPart(const std::string& type, const std::string& content) {
  // Unlike in aiPart, content is the whole member with its trailing comma. That lets a case pass
  // an empty string to leave the key out, or add a file_id after it.
  return withUuids(R"({"id":"@u","agent_user_message_id":"um","position_index":0,"type":")" + type +
                   R"(","type_version":1,)" + content + R"("created_at":"c","updated_at":"u"})");
}

TEST(AgentAiMessagePart, EveryTypeToItsCaseAndBackWithItsOwnType) {
  using K = AgentAiMessagePart::Kind;
  // Seven types map to five cases: file, image and video all land in fileReference and can be told
  // apart only by the row's type field.
  const struct {
    const char* type;
    const char* content;
    K kind;
  } cases[] = {
      {"text", R"({"text":"hello"})", K::text},
      {"thinking_step", R"({"title":"T","description":"D"})", K::thinkingStep},
      {"url", R"({"url":"https://x"})", K::url},
      {"file", R"({"file_id":"f1"})", K::fileReference},
      {"image", R"({"file_id":"f2"})", K::fileReference},
      {"video", R"({"file_id":"f3"})", K::fileReference},
      {"a2ui",
       R"({"version":"1.0","catalogId":"kivora.a2ui.v1","surfaceId":"s","rootComponentId":"r",)"
       R"("components":[{"id":"r","component":"Text","text":"Hi"}]})",
       K::a2ui},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The additional member must not disturb decoding and must be gone from the text written back.
    const auto part = decode<AgentAiMessagePart>(aiPart(c.type, c.content, R"(,"not_a_column":1)"));
    EXPECT_EQ(part.kind(), c.kind);
    expectSameJson(encode(part), aiPartWritten(c.type, c.content));
  }
  const auto image = decode<AgentAiMessagePart>(aiPart("image", R"({"file_id":"f2"})"));
  // std::get throws if the variant holds another alternative, so this line also checks that an
  // image uses the file reference row.
  const auto& row = std::get<AgentAiMessagePartRow<FileReferencePartContent>>(image.value);
  EXPECT_EQ(row.type, AgentAiMessagesPartType::image);
  EXPECT_EQ(row.content.fileId, "f2");
  EXPECT_EQ(row.positionIndex, 2);
}

TEST(AgentAiMessagePart, FailuresAtTheirPaths) {
  const auto part = roundTrip<AgentAiMessagePart>();
  // The path tells what was refused. A source part has a known type but cannot be held, so the
  // part itself fails and the path is empty; audio is no type at all, so the error is at type.
  // {"type":1} has no id and still fails at type, which shows that the type is read before the
  // other keys. With catalog_id the version is accepted and the next key, catalogId, is the one
  // reported missing.
  runCases({
      fails("a source part", part, aiPart("source", R"({"title":"x"})"), Kind::dataCorrupted, ""),
      fails("no type", part, R"({"id":"@u"})", Kind::keyNotFound, "type"),
      fails("an unlisted type", part, aiPart("audio", "{}"), Kind::dataCorrupted, "type"),
      fails("a type that is no string", part, R"({"type":1})", Kind::typeMismatch, "type"),
      fails("not an object", part, "[]", Kind::typeMismatch, ""),
      fails("an image without its file id", part, aiPart("image", R"({"id":"f"})"), Kind::keyNotFound,
            "content.file_id"),
      fails("an a2ui part without its components", part,
            aiPart("a2ui", R"({"version":"1.0","catalogId":"c","surfaceId":"s","rootComponentId":"r"})"),
            Kind::keyNotFound, "content.components"),
      fails("an a2ui part with snake_case content keys", part, aiPart("a2ui", R"({"version":"1.0","catalog_id":"c"})"),
            Kind::keyNotFound, "content.catalogId"),
      fails("a null status", part,
            R"({"id":"@u","agent_ai_message_id":"m","position_index":0,"part_key":"k","type":"text",)"
            R"("type_version":1,"status":null})",
            Kind::valueNotFound, "status"),
      fails("a single-choice answer without its label", part,
            aiPart("text", R"({"text":"t"})", R"(,"hitl_response":{"option_name":"a"})"), Kind::keyNotFound,
            "hitl_response.option_label"),
  });
  const DecodingError e = decodeFailure<AgentAiMessagePart>(aiPart("source", "{}"));
  EXPECT_EQ(e.debugDescription(), "source parts have no content contract yet");
  // A source part's own path is empty, so within a list only the index remains: the second element
  // gives [1]. One such part fails the entire list.
  const auto nested = decodeFailure<std::vector<AgentAiMessagePart>>("[" + aiPart("text", R"({"text":"a"})") + "," +
                                                                     aiPart("source", "{}") + "]");
  EXPECT_EQ(nested.pathString(), "[1]");
  EXPECT_EQ(AgentAiMessagePart::skippedTypes(), (std::set<std::string, std::less<>>{"source"}));
  EXPECT_EQ(rawValue(AgentAiMessagePart::TypeKey::type), "type");
}

TEST(AgentAiMessagePart, AnswersChooseTheirCaseAndOptionalKeysStayOut) {
  using HK = HitlResponse::Kind;
  // The first answer carries both option lists and a text and still becomes a multi-select, so the
  // option names take precedence over the text.
  const struct {
    const char* answer;
    HK kind;
  } answers[] = {
      {R"({"option_names":["a"],"option_labels":["A"],"text":"t"})", HK::multiSelect},
      {R"({"text":"t"})", HK::text},
      {R"({"option_name":"a","option_label":"A"})", HK::singleChoice},
  };
  for (const auto& a : answers) {
    SCOPED_TRACE(a.answer);
    const auto part =
        decode<AgentAiMessagePart>(aiPart("text", R"({"text":"q"})", std::string(R"(,"hitl_response":)") + a.answer));
    const auto& row = std::get<AgentAiMessagePartRow<TextPartContent>>(part.value);
    // The optional is dereferenced on the next line, so the test has to stop here if the answer
    // was lost.
    ASSERT_TRUE(row.hitlResponse.has_value());
    EXPECT_EQ(row.hitlResponse->kind(), a.kind);
  }
  // An explicit null counts the same as a missing key for these five, and none of them is written
  // back as null.
  const auto nulls = decode<AgentAiMessagePart>(
      aiPart("text", R"({"text":"q"})",
             R"(,"fallback_text":null,"hitl_response":null,"hitl_responded_by":null,"hitl_responded_at":null,)"
             R"("hitl_response_channel":null)"));
  expectSameJson(encode(nulls), aiPartWritten("text", R"({"text":"q"})"));
  // Built in written form, upper-case id included, so that it can serve as both input and expected
  // text.
  const auto full = aiPartWritten("url", R"({"url":"u"})",
                                  R"(,"hitl_response":{"text":"ok"},"hitl_responded_by":"b","hitl_responded_at":"t",)"
                                  R"("hitl_response_channel":"slack")");
  EXPECT_EQ(encode(decode<AgentAiMessagePart>(full)), full);
}

// Nothing ties a built case to its row's type: the written type decides
// what is read back.
TEST(AgentAiMessagePart, TheRowsTypeIsWhatIsWritten) {
  // A text content is put under the type url. The encoder writes "type":"url" beside {"text":"not
  // a url"}; the decoder then follows the type, looks for content.url and fails. Code that builds
  // a part has to set the row's type to match.
  AgentAiMessagePartRow<TextPartContent> row{};
  row.id = *UUID::parse(kUuidLower);
  row.type = AgentAiMessagesPartType::url;
  row.content.text = "not a url";
  const std::string written = encode(AgentAiMessagePart::text(row));
  const auto e = decodeFailure<AgentAiMessagePart>(written);
  EXPECT_EQ(e.kind(), Kind::keyNotFound);
  EXPECT_EQ(e.pathString(), "content.url");
}

TEST(AgentUserMessagePart, TypesToCasesAttachmentsWriteAnEmptyContent) {
  using K = AgentUserMessagePart::Kind;
  // For attachments the content is required but its value is ignored: an object, null and a string
  // are all accepted and come back as {}. Text and url parts keep theirs. The file_id stands
  // beside the content, not in it, and is kept.
  const struct {
    const char* type;
    const char* content;
    K kind;
    const char* written;
  } cases[] = {
      {"text", R"("content":{"text":"hi"},)", K::text, R"("content":{"text":"hi"},)"},
      {"url", R"("content":{"url":"u"},)", K::url, R"("content":{"url":"u"},)"},
      {"image", R"("content":{"file_id":"f","x":[1]},"file_id":"f",)", K::attachment, R"("content":{},"file_id":"f",)"},
      {"video", R"("content":null,)", K::attachment, R"("content":{},)"},
      {"file", R"("content":"anything",)", K::attachment, R"("content":{},)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const auto part = decode<AgentUserMessagePart>(userPart(c.type, c.content));
    EXPECT_EQ(part.kind(), c.kind);
    std::string expected = userPart(c.type, c.written);
    // 36 is the length of a UUID in text form. The input has the id in lower case and the encoder
    // writes it in upper case, so the expected text is the input form with that one id exchanged.
    expected.replace(expected.find(kUuidLower), 36, kUuidUpper);
    EXPECT_EQ(encode(part), expected);
  }
  const auto part = roundTrip<AgentUserMessagePart>();
  // A null content passes for an attachment above but fails for a text part, where the value is
  // really read. Leaving the key out fails for attachments as well.
  runCases({
      fails("an attachment without content", part, userPart("image", ""), Kind::keyNotFound, "content"),
      fails("a url part without its url", part, userPart("url", R"("content":{},)"), Kind::keyNotFound, "content.url"),
      fails("a text part with a null content", part, userPart("text", R"("content":null,)"), Kind::valueNotFound,
            "content"),
      fails("an AI-only type", part, userPart("a2ui", R"("content":{},)"), Kind::dataCorrupted, "type"),
      fails("no type", part, R"({"id":"@u"})", Kind::keyNotFound, "type"),
      fails("a string", part, R"("text")", Kind::typeMismatch, ""),
  });
  // User parts skip nothing, in contrast to the AI parts, which list source.
  EXPECT_TRUE(AgentUserMessagePart::skippedTypes().empty());
  // The attachment case covers three types, so the row has to remember which one it was.
  const auto image = decode<AgentUserMessagePart>(userPart("image", R"("content":{},)"));
  EXPECT_EQ(std::get<AgentUserMessagePartRow<EmptyPartContent>>(image.value).type, AgentUserMessagePartType::image);
}

}  // namespace
}  // namespace velk
