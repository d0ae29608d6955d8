/*
 * Checks the single table rows behind agent messages: their required and optional keys, closed
 * enumerations, free JSON content, table names and field order. Most of it runs through case
 * tables in which a row is decoded from JSON and encoded again, with either the expected text or
 * the expected error kind and path. Key order matters in the written text but not in the input.
 * The rows differ in how they treat missing values, as some leave the key out and one writes null,
 * so each form has cases of its own. The last test builds rows positionally and ties that order to
 * the written keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/agent/agent_ai_message_rows.hpp>
#include <velk/agent/agent_user_message_rows.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/sync/sync_envelope.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// These checks run at compile time: if one of the nine row types stops meeting the table
// requirements, this file no longer builds, whatever the tests below would say.
static_assert(BaseTableProtocol<AgentAiMessagesParts>);
static_assert(BaseTableProtocol<AgentUserMessages>);
static_assert(BaseTableProtocol<AgentUserMessagesV4>);
static_assert(BaseTableProtocol<AgentUserMessageParts>);
static_assert(BaseTableProtocol<AgentUserMessageFiles>);
static_assert(BaseTableProtocol<AgentMessageOptions>);
static_assert(BaseTableProtocol<AgentMessageSources>);
static_assert(BaseTableProtocol<AgentAiMessagesTableV2>);
static_assert(BaseTableProtocol<AgentMessageFollowupsTableV2>);

// An AI part row with every required key; `extra` goes after "content".
std::string aiPart(const std::string& content = "{}", const std::string& extra = "") {
  // extra has to start with a comma, since it follows the content value directly. The default
  // arguments give a valid row with an empty content object.
  return withUuids(R"({"id":"@u","agent_ai_message_id":"m1","position_index":0,"part_key":"p","type":"text",)"
                   R"("type_version":1,"status":"completed","content":)" +
                   content + extra + R"(,"hitl_status":"not_applicable","created_at":"c","updated_at":"u"})");
}

// The written form of aiPart() with default arguments. It differs only in the upper-case id, so a
// case that expects this text proves that everything it added was dropped.
const std::string kAiPartWritten =
    withUuids(R"({"id":"@U","agent_ai_message_id":"m1","position_index":0,"part_key":"p","type":"text",)"
              R"("type_version":1,"status":"completed","content":{},"hitl_status":"not_applicable",)"
              R"("created_at":"c","updated_at":"u"})");

TEST(AgentAiMessagesParts, RequiredKeysOptionalKeysAndEnumerations) {
  const auto row = roundTrip<AgentAiMessagesParts>();
  // Has every key, optional ones included, in written order. The content number is given as 1.0
  // because numbers in content are written as doubles; a plain 1 would not come back as the same
  // text.
  const std::string full =
      withUuids(R"({"id":"@U","agent_ai_message_id":"m1","position_index":3,"part_key":"p","type":"thinking_step",)"
                R"("type_version":2,"status":"in_progress","content":{"a":1.0},"fallback_text":"f",)"
                R"("hitl_status":"pending","hitl_response":{"text":"yes"},"hitl_responded_by":"me",)"
                R"("hitl_responded_at":"t","hitl_response_channel":"iOS","created_at":"c","updated_at":"u"})");
  expectRoundTrip<AgentAiMessagesParts>(full);
  // Several failing rows stop right after the key under test. This works because keys are read in
  // a fixed order and the first problem is the one reported: a row ending at "type":"audio" fails
  // at type, not at the type_version that is missing too. A null where a value is needed gives
  // valueNotFound, a missing key keyNotFound and a wrong JSON kind typeMismatch. A fractional
  // position is a number of the right kind with an unusable value, hence dataCorrupted.
  runCases({
      ok("a lower-case id is written upper case, unknown keys dropped", row, aiPart("{}", R"(,"extra":1)"),
         kAiPartWritten),
      ok("null optional keys are left out", row,
         aiPart("{}", R"(,"fallback_text":null,"hitl_response":null,"hitl_responded_by":null,)"
                      R"("hitl_responded_at":null,"hitl_response_channel":null)"),
         kAiPartWritten),
      fails("no type_version", row,
            R"({"id":"@u","agent_ai_message_id":"m","position_index":0,"part_key":"p",)"
            R"("type":"text","status":"completed","content":{}})",
            Kind::keyNotFound, "type_version"),
      fails("no hitl_status", row,
            R"({"id":"@u","agent_ai_message_id":"m","position_index":0,"part_key":"p","type":"text",)"
            R"("type_version":1,"status":"completed","content":{},"created_at":"c","updated_at":"u"})",
            Kind::keyNotFound, "hitl_status"),
      fails("an unlisted type", row,
            R"({"id":"@u","agent_ai_message_id":"m","position_index":0,"part_key":"p",)"
            R"("type":"audio"})",
            Kind::dataCorrupted, "type"),
      fails("a type in other letter case", row,
            R"({"id":"@u","agent_ai_message_id":"m","position_index":0,"part_key":"p","type":"Text"})",
            Kind::dataCorrupted, "type"),
      fails("an id that is no UUID", row, R"({"id":"not-a-uuid"})", Kind::dataCorrupted, "id"),
      fails("a null content", row, aiPart("null"), Kind::valueNotFound, "content"),
      fails("an array content", row, aiPart("[]"), Kind::typeMismatch, "content"),
      fails("an answer that is no object", row, aiPart("{}", R"(,"hitl_response":"yes")"), Kind::typeMismatch,
            "hitl_response"),
      fails("a position that is no integer", row, R"({"id":"@u","agent_ai_message_id":"m","position_index":1.5})",
            Kind::dataCorrupted, "position_index"),
  });
  // The round trip alone would also pass if two enumerators had their strings exchanged, so the
  // decoded values are compared by name as well.
  const auto parsed = decode<AgentAiMessagesParts>(full);
  EXPECT_EQ(parsed.type, AgentAiMessagesPartType::thinkingStep);
  EXPECT_EQ(parsed.status, AgentAiMessagesPartStatus::inProgress);
  EXPECT_EQ(parsed.hitlStatus, AgentAiMessagesPartHitlStatus::pending);
  EXPECT_EQ(AgentAiMessagesParts::tableName, "agent_ai_messages_parts");
}

TEST(AgentAiMessagesParts, ClosedEnumerationsMatchExactly) {
  // The eight cases include source, which this plain row accepts as a type. Adding a case to the
  // enumeration means raising this number.
  EXPECT_EQ(allCases<AgentAiMessagesPartType>().size(), 8u);
  EXPECT_EQ(fromRawValue<AgentAiMessagesPartType>("thinking_step"), AgentAiMessagesPartType::thinkingStep);
  // A differing letter case gives nullopt and no nearest match, which is what turns such a row
  // into a dataCorrupted error at type.
  EXPECT_EQ(fromRawValue<AgentAiMessagesPartType>("Thinking_step"), std::nullopt);
  EXPECT_EQ(rawValue(AgentAiMessagesPartStatus::inProgress), "in_progress");
  EXPECT_EQ(fromRawValue<AgentAiMessagesPartHitlStatus>("not_applicable"),
            AgentAiMessagesPartHitlStatus::notApplicable);
  // User parts have their own, smaller enumeration; thinking_step exists only on the AI side.
  EXPECT_EQ(fromRawValue<AgentUserMessagePartType>("thinking_step"), std::nullopt);
  // The hash of an enumerator equals the hash of its raw string, so both name the same bucket
  // value in hashed containers.
  EXPECT_EQ(std::hash<AgentAiMessagesPartType>{}(AgentAiMessagesPartType::a2ui), std::hash<std::string_view>{}("a2ui"));
}

// The content values keep JSON's kinds apart, read every number as a double
// and write each kind back as itself.
TEST(AgentPartJsonValue, EachJsonKindToItsCase) {
  using V = AgentAiMessagePartJsonValue;
  // One object with each JSON kind, nested and empty ones included. The string "1" stands beside
  // the number 1 to show that neither is turned into the other.
  const auto row = decode<AgentAiMessagesParts>(
      aiPart(R"({"n":1,"b":true,"s":"1","z":null,"a":[1,"x"],"o":{"f":false},"e":[],"m":{}})"));
  const auto& c = row.content;
  EXPECT_EQ(c.at("n"), V::number(1.0));
  EXPECT_EQ(c.at("b"), V::bool_(true));
  EXPECT_EQ(c.at("s"), V::string("1"));
  EXPECT_EQ(c.at("z").kind(), V::Kind::null);
  // The integers 1 and the double 1.0 are the same number value here, as there is no integer case
  // for them to fall into.
  EXPECT_EQ(c.at("a"), V::array({V::number(1), V::string("x")}));
  EXPECT_EQ(c.at("o"), V::object({{"f", V::bool_(false)}}));
  // An empty array and an empty object are distinct values and have to stay so, or writing the
  // content back would change its kind.
  EXPECT_EQ(c.at("e"), V::array({}));
  EXPECT_EQ(c.at("m"), V::object({}));
  // The content is a free JSON value: its members have no order.
  expectSameJson(encode(row.content),
                 R"({"n":1.0,"b":true,"s":"1","z":null,"a":[1.0,"x"],"o":{"f":false},"e":[],"m":{}})",
                 JsonOrder::unordered);
  EXPECT_EQ(encode(V::number(1)), "1.0");
  // Unlike the JSON value types with an integer case, which read `1.0` as
  // 1 and `-0.0` as 0, every number stays a double, its sign and `.0` kept.
  EXPECT_EQ(encode(decode<V>("[1.0,-0.0,1]")), "[1.0,-0.0,1.0]");
  // The user side's value type follows the same rule as the AI side's. The line after it shows the
  // contrast: AnyCodableValue turns the same input into [1,0,1], losing the sign of zero and the
  // fraction.
  EXPECT_EQ(encode(decode<AgentUserMessagePartJsonValue>("[1.0,-0.0,1]")), "[1.0,-0.0,1.0]");
  EXPECT_EQ(encode(decode<AnyCodableValue>("[1.0,-0.0,1]")), "[1,0,1]");

  // Beyond 2^53 an integer comes back as the nearest double.
  EXPECT_EQ(decode<V>("9007199254740993"), V::number(9007199254740992.0));
  // Exponent notation is only a spelling: 1e2 reads as 100.
  EXPECT_EQ(decode<V>("1e2"), V::number(100.0));

  // The user rows' value type reads alike but is a type of its own.
  static_assert(!std::is_same_v<AgentUserMessagePartJsonValue, AgentAiMessagePartJsonValue>);
  using U = AgentUserMessagePartJsonValue;
  // Nested values are of the same type as their parent, so an array in an object is built and
  // compared with the factories of that one type.
  EXPECT_EQ(decode<U>(R"({"x":[true,1]})"), U::object({{"x", U::array({U::bool_(true), U::number(1)})}}));
  // Text that ends in the middle of an array is no JSON document, so the error belongs to the
  // whole input and its path is empty.
  expectDecodeError<V>("[1,", Kind::dataCorrupted, "");

  // A number no double holds is no value of any kind, at any depth: the
  // member of "content" that holds it fails as a whole.
  const DecodingError huge = decodeFailure<AgentAiMessagesParts>(aiPart(R"({"a":[true,{"n":1e400}]})"));
  EXPECT_EQ(huge.kind(), Kind::dataCorrupted);
  EXPECT_EQ(huge.pathString(), "content.a");
  EXPECT_EQ(huge.debugDescription(), "Unsupported JSON value");
  EXPECT_EQ(decodeFailure<U>("-1e999").debugDescription(), "Unsupported JSON value");
}

TEST(AgentUserMessageRows, NullWritingDiffersBetweenTheTwoMessageForms) {
  const auto message = roundTrip<AgentUserMessages>();
  const auto v4 = roundTrip<AgentUserMessagesV4>();
  const auto part = roundTrip<AgentUserMessageParts>();
  const auto file = roundTrip<AgentUserMessageFiles>();
  // Leaves out the three attached_action keys, so each form shows by itself what it does with
  // absent values.
  const std::string bare = R"({"id":"@u","message_id":"m","user_prompt":"hi","created_at":"c","updated_at":"u"})";
  // What the plain message form writes for the row above. It is also used as input below, to show
  // that null and absent read alike.
  const std::string nulls =
      R"({"id":"@U","message_id":"m","user_prompt":"hi","attached_action_key":null,"attached_action_text":null,)"
      R"("attached_action_parameter":null,"created_at":"c","updated_at":"u"})";
  // Ends in a comma and leaves the object open; each case adds its own content and the closing
  // brace. The content thus comes after the timestamps in the input, while the expected texts have
  // it before them.
  const std::string partBase =
      R"({"id":"@u","agent_user_message_id":"um","position_index":0,"type":"url","type_version":1,)"
      R"("created_at":"c","updated_at":"u",)";
  // The same input, nulls, goes through both message forms: the plain one gives the three nulls
  // back, the V4 one drops the keys. Swapping the forms would still carry the same data but change
  // the text sent. The channel is matched exactly, so ios and ms-teams fail where iOS and ms_teams
  // are listed values, while a null channel simply counts as none. A file row has nothing
  // optional: a missing file_id and a null one both fail, with different kinds.
  runCases({
      ok("a message without an action writes three nulls", message, bare, nulls),
      ok("the nulls read back as no action", message, nulls, nulls),
      ok("an attached action", message,
         R"({"id":"@u","message_id":"m","user_prompt":"hi","attached_action_key":"k","attached_action_text":"t",)"
         R"("attached_action_parameter":"p","created_at":"c","updated_at":"u","x":1})",
         R"({"id":"@U","message_id":"m","user_prompt":"hi","attached_action_key":"k","attached_action_text":"t",)"
         R"("attached_action_parameter":"p","created_at":"c","updated_at":"u"})"),
      ok("the answer's form leaves absent values out", v4, nulls,
         R"({"id":"@U","message_id":"m","user_prompt":"hi","created_at":"c","updated_at":"u"})"),
      ok("the answer's form with a channel", v4,
         R"({"id":"@u","message_id":"m","user_prompt":"hi","channel":"ms_teams","created_at":"c","updated_at":"u"})",
         R"({"id":"@U","message_id":"m","user_prompt":"hi","channel":"ms_teams","created_at":"c","updated_at":"u"})"),
      ok("a null channel", v4,
         R"({"id":"@u","message_id":"m","user_prompt":"hi","channel":null,"created_at":"c","updated_at":"u"})",
         R"({"id":"@U","message_id":"m","user_prompt":"hi","created_at":"c","updated_at":"u"})"),
      fails("a channel in other letter case", v4,
            R"({"id":"@u","message_id":"m","user_prompt":"hi","channel":"ios","created_at":"c","updated_at":"u"})",
            Kind::dataCorrupted, "channel"),
      fails("a channel with a hyphen", v4,
            R"({"id":"@u","message_id":"m","user_prompt":"hi","channel":"ms-teams","created_at":"c",)"
            R"("updated_at":"u"})",
            Kind::dataCorrupted, "channel"),
      fails("no prompt", message, R"({"id":"@u","message_id":"m"})", Kind::keyNotFound, "user_prompt"),
      ok("a part without a file leaves file_id out", part, partBase + R"("content":{"url":"x"},"file_id":null})",
         R"({"id":"@U","agent_user_message_id":"um","position_index":0,"type":"url","type_version":1,)"
         R"("content":{"url":"x"},"created_at":"c","updated_at":"u"})"),
      ok("a part with its file and fallback", part, partBase + R"("content":{},"file_id":"f","fallback_text":"t"})",
         R"({"id":"@U","agent_user_message_id":"um","position_index":0,"type":"url","type_version":1,)"
         R"("content":{},"file_id":"f","fallback_text":"t","created_at":"c","updated_at":"u"})"),
      fails("an AI-only part type", part,
            R"({"id":"@u","agent_user_message_id":"um","position_index":0,"type":"thinking_step"})",
            Kind::dataCorrupted, "type"),
      fails("no type_version", part,
            R"({"id":"@u","agent_user_message_id":"um","position_index":0,"type":"url","content":{}})",
            Kind::keyNotFound, "type_version"),
      fails("an array content", part, partBase + R"("content":[]})", Kind::typeMismatch, "content"),
      ok("a file row", file,
         R"({"id":"@u","agent_user_message_id":"um","file_id":"f","created_at":"c","updated_at":"u"})",
         R"({"id":"@U","agent_user_message_id":"um","file_id":"f","created_at":"c","updated_at":"u"})"),
      fails("a file row without its file", file, R"({"id":"@u","agent_user_message_id":"um"})", Kind::keyNotFound,
            "file_id"),
      fails("a file row with a null file", file, R"({"id":"@u","agent_user_message_id":"um","file_id":null})",
            Kind::valueNotFound, "file_id"),
  });
  // The case table takes its @u and @U placeholders as they are, but a direct decode needs
  // withUuids first, because @u itself is no UUID.
  const auto parsed = decode<AgentUserMessagesV4>(
      withUuids(R"({"id":"@u","message_id":"m","user_prompt":"hi","channel":"iOS","created_at":"c",)"
                R"("updated_at":"u"})"));
  // The enumerator is named ios while its string is iOS, so the name cannot be used to guess the
  // text on the wire.
  EXPECT_EQ(parsed.channel, AgentMessageChannel::ios);
  // Web is written with a capital letter, unlike slack and ms_teams; the spelling is not uniform
  // and has to be taken from the enumeration.
  EXPECT_EQ(fromRawValue<AgentMessageChannel>("Web"), AgentMessageChannel::web);
  EXPECT_EQ(fromRawValue<AgentMessageChannel>("web"), std::nullopt);
  // Both message forms describe rows of one table and differ only in shape, so the table name
  // cannot tell which form a row has.
  EXPECT_EQ(AgentUserMessagesV4::tableName, AgentUserMessages::tableName);
  EXPECT_EQ(AgentUserMessageParts::tableName, "agent_user_message_parts");
  EXPECT_EQ(AgentUserMessageFiles::tableName, "agent_user_message_files");
}

TEST(AgentAnswerRows, OptionsSourcesMessagesAndFollowups) {
  const auto option = roundTrip<AgentMessageOptions>();
  const auto source = roundTrip<AgentMessageSources>();
  const auto message = roundTrip<AgentAiMessagesTableV2>();
  const auto followup = roundTrip<AgentMessageFollowupsTableV2>();
  // The written form of a message row without text or files. The case using it sends content_text
  // as null, so a null is shown to be dropped as well.
  const std::string bareMessage =
      R"({"id":"@U","message_id":"m","agent_user_message_id":"um","created_at":"c","updated_at":"u"})";
  // The link of a source is kept as plain text, so "not a link" passes unchanged. An icon is
  // optional on a source but required on a follow-up, where null and a missing key fail and an
  // empty string is accepted and written back. A message may hold audio, image and video ids at
  // once, next to its text; none of them excludes another. An ordinal of "2" is refused, as text
  // is not converted to a number.
  runCases({
      ok("an option", option,
         R"({"id":"@u","agent_ai_message_id":"a","title":"T","label":"L","value":"V","created_at":"c",)"
         R"("updated_at":"u","is_selected":1})",
         R"({"id":"@U","agent_ai_message_id":"a","title":"T","label":"L","value":"V","created_at":"c",)"
         R"("updated_at":"u"})"),
      fails("an option without its value", option,
            R"({"id":"@u","agent_ai_message_id":"a","title":"T","label":"L","created_at":"c","updated_at":"u"})",
            Kind::keyNotFound, "value"),
      fails("an option with a null label", option,
            R"({"id":"@u","agent_ai_message_id":"a","title":"T","label":null,"value":"V"})", Kind::valueNotFound,
            "label"),
      ok("a bare source writes none of its optional keys", source,
         R"({"id":"@u","agent_ai_message_id":"a","title":"T","description":null,"link":"not a link",)"
         R"("created_at":"c","updated_at":"u"})",
         R"({"id":"@U","agent_ai_message_id":"a","title":"T","link":"not a link","created_at":"c",)"
         R"("updated_at":"u"})"),
      ok("a full source", source,
         R"({"id":"@u","agent_ai_message_id":"a","agent_ai_message_part_id":"p","title":"T","icon":"i",)"
         R"("description":"d","link":"l","created_at":"c","updated_at":"u"})",
         R"({"id":"@U","agent_ai_message_id":"a","agent_ai_message_part_id":"p","title":"T","icon":"i",)"
         R"("description":"d","link":"l","created_at":"c","updated_at":"u"})"),
      fails("a source without its link", source,
            R"({"id":"@u","agent_ai_message_id":"a","title":"T","created_at":"c","updated_at":"u"})", Kind::keyNotFound,
            "link"),
      ok("a message with only its required keys", message,
         R"({"id":"@u","message_id":"m","agent_user_message_id":"um","content_text":null,"created_at":"c",)"
         R"("updated_at":"u"})",
         bareMessage),
      ok("a message with text and several files", message,
         R"({"id":"@u","message_id":"m","agent_user_message_id":"um","content_text":"t","audio_file_id":"a",)"
         R"("image_file_id":"i","video_file_id":"v","created_at":"c","updated_at":"u"})",
         R"({"id":"@U","message_id":"m","agent_user_message_id":"um","content_text":"t","audio_file_id":"a",)"
         R"("image_file_id":"i","video_file_id":"v","created_at":"c","updated_at":"u"})"),
      fails("a message whose id is no UUID", message, R"({"id":"m-1"})", Kind::dataCorrupted, "id"),
      ok("a follow-up", followup,
         R"({"id":"@u","agent_ai_message_id":"a","ordinal":2,"attached_action_key":"k","label":"L","icon":"",)"
         R"("created_at":"c","updated_at":"u"})",
         R"({"id":"@U","agent_ai_message_id":"a","ordinal":2,"attached_action_key":"k","label":"L","icon":"",)"
         R"("created_at":"c","updated_at":"u"})"),
      fails("a follow-up with a null icon", followup,
            R"({"id":"@u","agent_ai_message_id":"a","ordinal":2,"attached_action_key":"k","label":"L","icon":null})",
            Kind::valueNotFound, "icon"),
      fails("a follow-up without its icon", followup,
            R"({"id":"@u","agent_ai_message_id":"a","ordinal":2,"attached_action_key":"k","label":"L",)"
            R"("created_at":"c","updated_at":"u"})",
            Kind::keyNotFound, "icon"),
      fails("an ordinal given as text", followup, R"({"id":"@u","agent_ai_message_id":"a","ordinal":"2"})",
            Kind::typeMismatch, "ordinal"),
  });
  EXPECT_EQ(AgentMessageOptions::tableName, "agent_message_options");
  EXPECT_EQ(AgentMessageSources::tableName, "agent_message_sources");
  // The V2 in the type names does not appear in the table names, which are the strings that match
  // a row to its table.
  EXPECT_EQ(AgentAiMessagesTableV2::tableName, "agent_ai_messages");
  EXPECT_EQ(AgentMessageFollowupsTableV2::tableName, "agent_message_followups");
}

// The initialisers take the fields in the order of the rows' key lists.
TEST(AgentRows, InitialiserOrder) {
  const auto id = *UUID::parse(kUuidUpper);
  // Most neighbouring fields are strings, so the compiler would accept two of them in the wrong
  // order. Distinct short values make such a swap visible: if audio and image changed places, the
  // text would have "audio_file_id":"i".
  const AgentAiMessagesTableV2 message{id, "m", "um", "t", "a", "i", "v", "c", "u"};
  EXPECT_EQ(encode(message),
            withUuids(R"({"id":"@U","message_id":"m","agent_user_message_id":"um","content_text":"t",)"
                      R"("audio_file_id":"a","image_file_id":"i","video_file_id":"v","created_at":"c",)"
                      R"("updated_at":"u"})"));
  // Checked by field name, not by encoding: the part id comes third, before the title, and the
  // link comes after the icon and the description.
  const AgentMessageSources source{id, "a", "p", "T", "i", "d", "l", "c", "u"};
  EXPECT_EQ(source.agentAiMessagePartId, "p");
  EXPECT_EQ(source.link, "l");
  // The answer is given as an empty map, which is still a value: it is written as
  // "hitl_response":{} and not left out like an unset one. The response channel is plain text in
  // this row, so "ch" is accepted although it is no listed channel.
  const AgentAiMessagesParts part{id,
                                  "am",
                                  4,
                                  "pk",
                                  AgentAiMessagesPartType::url,
                                  2,
                                  AgentAiMessagesPartStatus::failed,
                                  {{"url", AgentAiMessagePartJsonValue::string("x")}},
                                  "fb",
                                  AgentAiMessagesPartHitlStatus::expired,
                                  std::map<std::string, AgentAiMessagePartJsonValue>{},
                                  "by",
                                  "at",
                                  "ch",
                                  "c",
                                  "u"};
  EXPECT_EQ(encode(part),
            withUuids(R"({"id":"@U","agent_ai_message_id":"am","position_index":4,"part_key":"pk","type":"url",)"
                      R"("type_version":2,"status":"failed","content":{"url":"x"},"fallback_text":"fb",)"
                      R"("hitl_status":"expired","hitl_response":{},"hitl_responded_by":"by","hitl_responded_at":"at",)"
                      R"("hitl_response_channel":"ch","created_at":"c","updated_at":"u"})"));
  // The empty braces stand for an empty content map, which is required and therefore written as
  // {}. The file id follows the content and comes before the fallback text.
  const AgentUserMessageParts userPart{id, "um", 1, AgentUserMessagePartType::video, 3, {}, "f", "fb", "c", "u"};
  EXPECT_EQ(encode(userPart),
            withUuids(R"({"id":"@U","agent_user_message_id":"um","position_index":1,"type":"video",)"
                      R"("type_version":3,"content":{},"file_id":"f","fallback_text":"fb","created_at":"c",)"
                      R"("updated_at":"u"})"));
  // The ordinal is the only number in the row; key, label and icon after it are all text and
  // depend on their position alone.
  const AgentMessageFollowupsTableV2 followup{id, "am", 7, "k", "L", "i", "c", "u"};
  EXPECT_EQ(encode(followup),
            withUuids(R"({"id":"@U","agent_ai_message_id":"am","ordinal":7,"attached_action_key":"k","label":"L",)"
                      R"("icon":"i","created_at":"c","updated_at":"u"})"));
  // Title, label and value are three strings in a row, and a mix-up would compile, so label and
  // value are checked one by one.
  const AgentMessageOptions option{id, "am", "T", "L", "V", "c", "u"};
  EXPECT_EQ(option.label, "L");
  EXPECT_EQ(option.value, "V");
  // The message id comes before the file id; both are text, so only their position keeps them
  // apart.
  const AgentUserMessageFiles file{id, "um", "f", "c", "u"};
  EXPECT_EQ(file.fileId, "f");
  // The channel follows the three action fields and precedes the timestamps. It is an enumerator
  // here, so a plain string in its place would not compile, while the action fields before it
  // could still be exchanged unnoticed.
  const AgentUserMessagesV4 v4{id, "m", "p", "k", "t", "x", AgentMessageChannel::slack, "c", "u"};
  EXPECT_EQ(v4.attachedActionParameter, "x");
  EXPECT_EQ(v4.channel, AgentMessageChannel::slack);
}

}  // namespace
}  // namespace velk
