/*
 * Checks how the records of an agent stream are read from JSON and written back: chunks, content
 * text, thinking steps, thread file events and goal evaluations. Small builders and constants
 * supply the JSON, and tables of cases pass it to a roundTrip function through runCases. An ok
 * case gives the exact text expected back, so key order counts; a fails case gives the error kind
 * and the path of the key at fault. Many failing inputs also lack later keys on purpose, which
 * fixes the order in which keys are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <velk/agent/agent_stream.hpp>
#include <velk/agent/agent_stream_lines.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// A chunk object: "type", "data", then the five keys every chunk carries.
std::string chunk(const std::string& type, const std::string& data, const std::string& position = "0",
                  const std::string& renderTarget = R"("timeline")") {
  // The type is put between quotes here, but data, position and renderTarget are raw JSON, so a
  // caller who wants a string must bring the quotes: 0 gives a number and "0" with its quotes
  // gives a string. The keys stand in the order the encoder writes them, because tests compare
  // this text with encoded output.
  return withUuids(R"({"type":")" + type + R"(","data":)" + data +
                   R"(,"message_id":"m1","agent_ai_message_id":"am1","agent_ai_message_part_id":"@U",)"
                   R"("position_index":)" +
                   position + R"(,"render_target":)" + renderTarget + "}");
}

// A part row of type "video" whose content is a file_id; decoded inside a chunk, it is expected to
// be of kind fileReference.
const std::string kTextPart =
    withUuids(R"({"id":"@U","agent_ai_message_id":"am1","position_index":0,"part_key":"k","type":"video",)"
              R"("type_version":1,"status":"in_progress","content":{"file_id":"v1"},"hitl_status":"not_applicable",)"
              R"("created_at":"c","updated_at":"u"})");

// The "type" key selects which alternative of the variant is filled, and encoding must return the
// input character for character.
TEST(StreamingChunkV4, EveryChunkTypeToItsCaseAndBack) {
  using K = StreamingChunkV4::Kind;
  // Written out by hand because a message chunk has none of the part id, position and render
  // target keys that chunk() adds.
  const std::string message = R"({"type":"message","message_id":"m1","data":{"tables":{}}})";
  // The positions cover more than ordinary indexes: -5 shows that negative values are accepted,
  // and 9223372036854775807, the largest signed 64-bit number, would not survive a narrower
  // integer or a trip through a double.
  const struct {
    std::string json;
    K kind;
  } cases[] = {
      {chunk("part", kTextPart), K::part},
      {chunk("text_delta", R"({"delta":"Hel"})"), K::textDelta},
      {chunk("text_delta", R"({"delta":""})", "-5"), K::textDelta},
      {chunk("part_status", R"({"status":"cancelled"})", "9223372036854775807", R"("hud")"), K::partStatus},
      {message, K::message},
  };
  for (const auto& c : cases) {
    // Adds the JSON of the current case to a failure message, since all cases share the same two
    // checks.
    SCOPED_TRACE(c.json);
    const auto decoded = decode<StreamingChunkV4>(c.json);
    EXPECT_EQ(decoded.kind(), c.kind);
    EXPECT_EQ(encode(decoded), c.json);
  }
  // The added space shows that white space after the closing brace is no error.
  const auto delta = decode<StreamingChunkV4>(chunk("text_delta", R"({"delta":"Hel"})") + " ");
  const auto& d = std::get<TextDeltaChunk>(delta.value);
  EXPECT_EQ(d.data.delta, "Hel");
  EXPECT_EQ(d.positionIndex, 0);
  EXPECT_EQ(d.renderTarget, RenderTarget::timeline);
  EXPECT_EQ(d.type, StreamingTypeV4::textDelta);
  // The row's own type is decoded too, so the chunk type "part" and the part type "video" each
  // make a choice, one inside the other.
  const auto part = decode<StreamingChunkV4>(chunk("part", kTextPart));
  EXPECT_EQ(std::get<PartChunk>(part.value).data.kind(), AgentAiMessagePart::Kind::fileReference);
  const auto status = decode<StreamingChunkV4>(chunk("part_status", R"({"status":"cancelled"})"));
  EXPECT_EQ(std::get<PartStatusChunk>(status.value).data.status, PartStatusChunkStatus::cancelled);
  // Extra keys are ignored and not written.
  EXPECT_EQ(encode(decode<StreamingChunkV4>(R"({"extra":1,)" + chunk("text_delta", R"({"delta":"x"})").substr(1))),
            chunk("text_delta", R"({"delta":"x"})"));
}

// Each row gives the name of the case, the function to run, the input, the error kind and the key
// path. Nested keys are joined with dots, as in "data.status".
TEST(StreamingChunkV4, Failures) {
  const auto c = roundTrip<StreamingChunkV4>();
  // The reading order shows in the incomplete inputs. With only type and message_id present, data
  // and several later keys are missing, yet the error names "data", so data is read straight after
  // the type. The status "in_progress" is valid in a part row such as kTextPart but not in a
  // part_status chunk. A source part is refused at "data" itself, before the absence of its other
  // row keys can be reported.
  runCases({
      fails("no type", c, R"({"data":{"delta":"x"},"message_id":"m"})", Kind::keyNotFound, "type"),
      fails("a null type", c, R"({"type":null})", Kind::valueNotFound, "type"),
      fails("a type that is no string", c, R"({"type":3})", Kind::typeMismatch, "type"),
      fails("another stream record's type", c, chunk("content_text", R"({"delta":"x"})"), Kind::dataCorrupted, "type"),
      fails("a part status still in progress", c, chunk("part_status", R"({"status":"in_progress"})"),
            Kind::dataCorrupted, "data.status"),
      fails("a source part", c, chunk("part", R"({"type":"source"})"), Kind::dataCorrupted, "data"),
      fails("a position given as a string", c, chunk("text_delta", R"({"delta":"x"})", R"("0")"), Kind::typeMismatch,
            "position_index"),
      fails("a render target of the free-text lines", c, chunk("text_delta", R"({"delta":"x"})", "0", R"("panel")"),
            Kind::dataCorrupted, "render_target"),
      fails("a part id that is no UUID", c,
            R"({"type":"text_delta","data":{"delta":""},"message_id":"m","agent_ai_message_id":"a",)"
            R"("agent_ai_message_part_id":"p1"})",
            Kind::dataCorrupted, "agent_ai_message_part_id"),
      fails("data is read right after the type", c, R"({"type":"text_delta","message_id":"m"})", Kind::keyNotFound,
            "data"),
      fails("a message chunk without its data", c, R"({"type":"message","message_id":"m"})", Kind::keyNotFound, "data"),
  });
  // Other bad values give dataCorrupted as well, so the description is compared to prove that this
  // failure comes from the source part rule.
  EXPECT_EQ(decodeFailure<StreamingChunkV4>(chunk("part", R"({"type":"source"})")).debugDescription(),
            "source parts have no content contract yet");
}

// Decoded on its own, a chunk keeps whatever type it reads.
TEST(StreamingChunkV4, AChunkRecordAloneDoesNotCheckItsType) {
  // The chunk says "text_delta" but carries a part row, which PartChunk needs as its data.
  // Matching the type to the data is the work of StreamingChunkV4, so code that decodes a
  // PartChunk directly can get a type that differs from the record.
  const auto p = decode<PartChunk>(chunk("text_delta", kTextPart));
  EXPECT_EQ(p.type, StreamingTypeV4::textDelta);
  // Raw values match exactly, including letter case, and anything else gives an empty optional
  // instead of a fallback value.
  EXPECT_EQ(fromRawValue<StreamingTypeV4>("part_status"), StreamingTypeV4::partStatus);
  EXPECT_EQ(fromRawValue<StreamingTypeV4>("Part"), std::nullopt);
  EXPECT_EQ(fromRawValue<PartStatusChunkStatus>("in_progress"), std::nullopt);
  EXPECT_EQ(rawValue(StreamingChunkV4::TypeKey::type), "type");
}

// Unlike a chunk record decoded alone, these two records refuse any type but their own.
TEST(StreamEvents, ContentTextAndThinkingStepPinTheirType) {
  const auto text = roundTrip<ContentTextStreamEvent>();
  const auto step = roundTrip<ThinkingStep>();
  // A render target that is null or absent is left out when written, as is a null summary. The
  // output order does not depend on the input: a content text that starts with render_target is
  // written as type, text, status, render_target. A step puts its status and render target before
  // its title, and reads the status first too: with status "done" and no title, the error names
  // "status".
  runCases({
      ok("an empty text without a render target", text, R"({"type":"content_text","text":"","status":"in_progress"})",
         R"({"type":"content_text","text":"","status":"in_progress"})"),
      ok("a null render target, other keys dropped", text,
         R"({"type":"content_text","text":"a","status":"completed","render_target":null,"message_id":"m"})",
         R"({"type":"content_text","text":"a","status":"completed"})"),
      ok("a render target", text, R"({"render_target":"timeline","type":"content_text","text":"a","status":"failed"})",
         R"({"type":"content_text","text":"a","status":"failed","render_target":"timeline"})"),
      fails("a render target in capitals", text,
            R"({"type":"content_text","text":"a","status":"completed","render_target":"HUD"})", Kind::dataCorrupted,
            "render_target"),
      fails("a thinking step given as text", text, R"({"type":"thinking_steps","text":"a"})", Kind::dataCorrupted,
            "type"),
      fails("no type", text, R"({"text":"a","status":"completed"})", Kind::keyNotFound, "type"),
      fails("an unlisted status", text, R"({"type":"content_text","text":"a","status":"done"})", Kind::dataCorrupted,
            "status"),
      fails("a text that is a number", text, R"({"type":"content_text","text":1})", Kind::typeMismatch, "text"),
      ok("a step with a null summary", step,
         R"({"type":"thinking_steps","display_title":"Search","display_summary":null,"status":"completed"})",
         R"({"type":"thinking_steps","status":"completed","display_title":"Search"})"),
      ok("a full step", step,
         R"({"type":"thinking_steps","display_title":"T","display_summary":"S","status":"in_progress",)"
         R"("render_target":"hud"})",
         R"({"type":"thinking_steps","status":"in_progress","render_target":"hud","display_title":"T",)"
         R"("display_summary":"S"})"),
      fails("a content text given as a step", step, R"({"type":"content_text","status":"completed"})",
            Kind::dataCorrupted, "type"),
      fails("a step without its title", step, R"({"type":"thinking_steps","status":"completed"})", Kind::keyNotFound,
            "display_title"),
      fails("a step reads its status before its title", step, R"({"type":"thinking_steps","status":"done"})",
            Kind::dataCorrupted, "status"),
  });
  // The make functions take no type argument and set the right one themselves; an empty optional
  // leaves its key out of the text.
  EXPECT_EQ(encode(ContentTextStreamEvent::make("hi", ContentTextStatus::completed, RenderTarget::hud)),
            R"({"type":"content_text","text":"hi","status":"completed","render_target":"hud"})");
  EXPECT_EQ(encode(ThinkingStep::make("T", std::nullopt, ThinkingStepStatus::failed, std::nullopt)),
            R"({"type":"thinking_steps","status":"failed","display_title":"T"})");
  // The two enumerations share words such as "completed" and "failed", but they must stay separate
  // types so that one cannot be passed where the other is expected.
  static_assert(!std::is_same_v<ContentTextStatus, ThinkingStepStatus>);
  EXPECT_EQ(decode<ThinkingStep>(R"({"type":"thinking_steps","status":"completed","display_title":"t"})").status,
            ThinkingStepStatus::completed);
}

// A complete file row, used as both input and expected output, so its keys must stay in the order
// the encoder writes.
const std::string kThreadFile =
    withUuids(R"({"id":"@U","thread_id":"t","file_id":"f","organization_id":"o","user_id":"u","version":3,)"
              R"("created_by":"agent","is_active":true,"created_at":"c","updated_at":"u"})");

// The render target is free text here: "side panel" and even an empty string are kept, while a
// chunk refuses a word outside its list, such as "panel".
TEST(ThreadFileEventLine, CarriesTheWholeFileRow) {
  const auto line = roundTrip<ThreadFileEventLine>();
  // A key that is present but empty is still written, so "render_target":"" comes back unchanged.
  // The row made by "system" also lacks is_active and its times, yet the error names created_by,
  // which is therefore read before them.
  runCases({
      ok("an edited file, render target kept as text", line,
         R"({"render_target":"side panel","message_id":"m","type":"file_edited","x":1,"data":)" + kThreadFile + "}",
         R"({"type":"file_edited","data":)" + kThreadFile + R"(,"message_id":"m","render_target":"side panel"})"),
      ok("an empty render target", line,
         R"({"type":"file_created","data":)" + kThreadFile + R"(,"message_id":"m","render_target":""})",
         R"({"type":"file_created","data":)" + kThreadFile + R"(,"message_id":"m","render_target":""})"),
      fails("a type in other letter case", line, R"({"type":"File_created"})", Kind::dataCorrupted, "type"),
      fails("no data and no message id", line, R"({"type":"file_created","render_target":"hud"})", Kind::keyNotFound,
            "data"),
      fails("a file created by someone else", line,
            R"({"type":"file_created","data":{"id":"@u","thread_id":"t","file_id":"f","organization_id":"o",)"
            R"("user_id":"u","version":1,"created_by":"system"}})",
            Kind::dataCorrupted, "data.created_by"),
      fails("a null message id", line, R"({"type":"file_created","data":)" + kThreadFile + R"(,"message_id":null})",
            Kind::valueNotFound, "message_id"),
  });
  const auto decoded = decode<ThreadFileEventLine>(R"({"type":"file_edited","data":)" + kThreadFile +
                                                   R"(,"message_id":"m","render_target":"timeline"})");
  EXPECT_EQ(decoded.type, ThreadFileEventType::fileEdited);
  EXPECT_EQ(decoded.data.version, 3);
  EXPECT_TRUE(decoded.data.isActive);
  // The members are initialised as type, message id, render target and data, whereas the JSON has
  // data second. The check compares values after a round trip, so it holds for any key order.
  const ThreadFileEventLine built{ThreadFileEventType::fileCreated, "m", "hud", decoded.data};
  EXPECT_EQ(decode<ThreadFileEventLine>(encode(built)), built);
}

// A goal evaluation payload with the given "reason" and "paused_cause" texts.
std::string evaluation(const std::string& reason, const std::string& pausedCause,
                       const std::string& status = R"("waiting_user")") {
  // All three arguments are raw JSON: pass null as a bare word, or a text with its own quotes.
  return R"({"goal_id":"g","iteration":2,"max_runs":5,"status":)" + status + R"(,"passed":false,"reason":)" + reason +
         R"(,"active_duration_ms":1200,"waiting_for_user":true,"max_runs_reached":false,"paused_cause":)" +
         pausedCause + "}";
}

// The type of this line is kept as plain text, so "interaction" survives a round trip; only make
// fills in "goal_evaluation".
TEST(GoalEvaluationLine, KeysAlwaysWrittenTypeNeverChecked) {
  const auto line = roundTrip<GoalEvaluationLine>();
  const auto data = roundTrip<GoalEvaluationData>();
  // The reason and paused_cause keys must be present, though their value may be null; leaving
  // either out is keyNotFound. Unlisted words are not errors but fall back to unknown, and the two
  // fields then differ in writing: the status "Active" becomes "unknown", while the cause
  // "weather" becomes null. Values of the wrong JSON type still fail, so "2" is no iteration and 1
  // is no boolean.
  runCases({
      ok("another type is kept", line,
         R"({"type":"interaction","data":)" + evaluation("null", "null") + R"(,"message_id":"m","render_target":"x"})",
         R"({"type":"interaction","data":)" + evaluation("null", "null") + R"(,"message_id":"m","render_target":"x"})"),
      ok("a named cause and a reason", data, evaluation(R"("ok")", R"("budget")"),
         evaluation(R"("ok")", R"("budget")")),
      ok("an unlisted cause is written as null", data, evaluation("null", R"("weather")"), evaluation("null", "null")),
      ok("a capitalised status reads as unknown", data, evaluation("null", "null", R"("Active")"),
         evaluation("null", "null", R"("unknown")")),
      fails("no reason key", data,
            R"({"goal_id":"g","iteration":2,"max_runs":5,"status":"done","passed":true,"active_duration_ms":1})",
            Kind::keyNotFound, "reason"),
      fails("no paused_cause key", data,
            R"({"goal_id":"g","iteration":2,"max_runs":5,"status":"done","passed":true,"reason":null,)"
            R"("active_duration_ms":1,"waiting_for_user":false,"max_runs_reached":true})",
            Kind::keyNotFound, "paused_cause"),
      fails("an iteration made of digits", data, R"({"goal_id":"g","iteration":"2"})", Kind::typeMismatch, "iteration"),
      fails("a reason that is an object", data,
            R"({"goal_id":"g","iteration":2,"max_runs":5,"status":"done","passed":true,"reason":{}})",
            Kind::typeMismatch, "reason"),
      fails("a number for passed", data, R"({"goal_id":"g","iteration":2,"max_runs":5,"status":"done","passed":1})",
            Kind::typeMismatch, "passed"),
      fails("a line reads its data second", line, R"({"type":"goal_evaluation","message_id":"m"})", Kind::keyNotFound,
            "data"),
  });
  // In memory the unlisted cause is unknown, which differs from no cause. That difference is lost
  // in writing: "weather" is read as unknown, written as null and then read as an empty optional,
  // so the decoded value does not equal the first.
  const auto parsed = decode<GoalEvaluationData>(evaluation(R"("why")", R"("weather")"));
  EXPECT_EQ(parsed.status, GoalStatus::waitingUser);
  EXPECT_EQ(parsed.pausedCause, GoalPausedCause::unknown);
  EXPECT_EQ(parsed.reason, "why");
  // The unknown cause, written as null, reads back as no cause.
  EXPECT_EQ(decode<GoalEvaluationData>(encode(parsed)).pausedCause, std::nullopt);
  const auto made = GoalEvaluationLine::make("m", "hud", parsed);
  EXPECT_EQ(made.type, "goal_evaluation");
  // The first 32 characters end just after the "data" key, which proves that the type comes first
  // and data second without repeating the whole payload.
  EXPECT_EQ(encode(made).substr(0, 32), R"({"type":"goal_evaluation","data")");
}

}  // namespace
}  // namespace velk
