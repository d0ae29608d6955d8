/*
 * Checks the JSON form of the AI writer's widget parameter records in both directions. The first
 * test encodes records built in code and compares the exact text, so key order and left-out keys
 * both count. The second sends JSON through a codec per record type and expects either the
 * rewritten text or a decoding error with a given kind and path. The expected strings come partly
 * from shared sample builders, which stand for the same written form as the literals.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include <velk/features/ai_writer/ai_writer_options.hpp>

#include "features/ai_writer/ai_writer_samples.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace testing::ai_writer;
using testing::fails;
using testing::ok;
using testing::roundTrip;
using testing::runCases;
using Kind = DecodingError::Kind;

// Records of one shape stay types of their own.
static_assert(!std::is_same_v<GenerateTextWidgetParameters, ProofreadWidgetParameters>);
static_assert(!std::is_same_v<GenerateReplyWidgetParameters, GenerateTextWidgetParameters>);

// The comparisons are on whole strings, so moving a key in an encoder fails here even though the
// JSON would mean the same.
TEST(AiWriterWidgetParameters, WrittenKeyOrders) {
  // The designated initializers follow the order in which the members are declared, as C++20
  // requires. The written order is separate from it: displayName is set before required here, yet
  // required is written before display_name.
  const AiWriterFieldParameter prompt{
      .key = "user_prompt", .type = "string", .value = std::nullopt, .displayName = "Prompt", .required = true};
  // The empty value leaves no "value" key behind; it is not written as null.
  EXPECT_EQ(encode(prompt), R"({"key":"user_prompt","type":"string","required":true,"display_name":"Prompt"})");
  const AiWriterSelection selection{.blockId = "b", .rangeStart = 1, .rangeLength = 2, .text = "t"};
  EXPECT_EQ(encode(selection), R"({"text":"t","block_id":"b","range_start":1,"range_length":2})");
  // An empty option list is still written, as {"values":[]}, unlike an empty optional, which loses
  // its key. The selection comes first in the text although toneKey is declared first.
  EXPECT_EQ(encode(UpdateToneWidgetParameters{.toneKey = {}, .selection = selection}),
            R"({"selection":{"text":"t","block_id":"b","range_start":1,"range_length":2},"tone_key":{"values":[]}})");
  EXPECT_EQ(encode(RewriteWidgetParameters{.selection = selection, .userPrompt = std::nullopt}),
            R"({"selection":{"text":"t","block_id":"b","range_start":1,"range_length":2}})");
  // With its one optional prompt empty, the record still encodes as an object with no keys.
  EXPECT_EQ(encode(RewriteAllWidgetParameters{.userPrompt = std::nullopt}), "{}");
  const ApplySuggestionWidgetParameters apply{
      .doc = AiWriterDocParameter{.type = "object",
                                  .displayName = "CRDT payload",
                                  .required = true,
                                  .properties = {.updatesB64 = {.type = "array", .required = true}}},
      .suggestionId = {.key = "suggestion_id", .type = "string", .value = "s1", .displayName = "S", .required = true},
      .sinceSeq = {.key = "since_seq", .type = "integer", .value = std::nullopt, .displayName = "Q", .required = true},
      .action = WidgetSelectOptions{.values = {AiWriterSelectOption{.key = "apply",
                                                                    .type = AiWriterSelectOptionType::option,
                                                                    .value = "apply",
                                                                    .displayName = "Apply",
                                                                    .required = false,
                                                                    .icon = "i"}}}};
  // Declaration order is doc, suggestionId, sinceSeq, action, but action is written second. The
  // nullptr given for since_seq stands for the empty value set above.
  EXPECT_EQ(encode(apply), object({{"doc", doc()},
                                   {"action", options({option("apply", "apply", "Apply", "i")})},
                                   {"suggestion_id", field("suggestion_id", "string", "s1", "S", true)},
                                   {"since_seq", field("since_seq", "integer", nullptr, "Q", true)}}));
}

// Where an input has several faults or gaps, the expected path names the one met first, so these
// cases also fix the order in which keys are read.
TEST(AiWriterWidgetParameters, PresenceAndFailures) {
  // A null value counts as absent and is dropped on writing. The required flag must be a JSON
  // Boolean: the number 1 is a type mismatch, not true.
  const auto fieldCodec = roundTrip<AiWriterFieldParameter>();
  // The type text is matched exactly, so "OPTION" and "option " with a trailing space are
  // corrupted data rather than type mismatches, since both are still strings.
  const auto optionCodec = roundTrip<AiWriterSelectOption>();
  const auto listCodec = roundTrip<WidgetSelectOptions>();
  // The range numbers are signed 64-bit integers. 9223372036854775808 is 2^63, one more than the
  // largest such value, so it is corrupted data, as is the fraction 1.5. A string such as "0" is a
  // type mismatch instead.
  const auto selectionCodec = roundTrip<AiWriterSelection>();
  // Unknown properties such as "x" are skipped and lost on writing, while a missing updates_b64 is
  // reported with its parent in the path.
  const auto docCodec = roundTrip<AiWriterDocParameter>();
  const auto rewrite = roundTrip<RewriteWidgetParameters>();
  const auto rewriteAll = roundTrip<RewriteAllWidgetParameters>();
  // The three failing inputs grow by a step each: {} stops at doc, doc with suggestion_id stops at
  // action, and adding action moves the error on to since_seq.
  const auto apply = roundTrip<ApplySuggestionWidgetParameters>();
  // In the first tone case both keys are bad, the tone key being the number 1 and the selection
  // being {}. The error names selection.text, which shows that the selection is read first.
  const auto tone = roundTrip<UpdateToneWidgetParameters>();
  // A field without a value serves both as the expected text of the first case and as a valid
  // filler for user_prompt and suggestion_id.
  const std::string f = field("k", "string", nullptr, "K", true);
  runCases({
      ok("field value null", fieldCodec,
         R"({"key":"k","type":"string","value":null,"display_name":"K","required":true})", f),
      fails("field required flag is Boolean", fieldCodec, R"({"key":"k","type":"t","display_name":"K","required":1})",
            Kind::typeMismatch, "required"),
      ok("option icon null", optionCodec,
         R"({"key":"a","type":"option","value":"v","display_name":"A","required":true,"icon":null})",
         R"({"key":"a","type":"option","value":"v","required":true,"display_name":"A"})"),
      fails("option type letter case", optionCodec, R"({"key":"a","type":"OPTION","value":"v"})", Kind::dataCorrupted,
            "type"),
      fails("option type blank", optionCodec, R"({"key":"a","type":"option ","value":"v"})", Kind::dataCorrupted,
            "type"),
      ok("empty option list", listCodec, R"({"values":[]})", R"({"values":[]})"),
      fails("option list needs values", listCodec, "{}", Kind::keyNotFound, "values"),
      ok("empty selection", selectionCodec, kSelection, kSelection),
      fails("fractional range start", selectionCodec, R"({"text":"","block_id":"","range_start":1.5,"range_length":0})",
            Kind::dataCorrupted, "range_start"),
      fails("range length beyond 64 bits", selectionCodec,
            R"({"text":"","block_id":"","range_start":1,"range_length":9223372036854775808})", Kind::dataCorrupted,
            "range_length"),
      ok("extra document properties ignored", docCodec,
         R"({"type":"object","display_name":"CRDT payload","required":true,"properties":{"x":1,"updates_b64":{"type":"array","required":true}}})",
         doc()),
      fails("document properties need updates_b64", docCodec,
            R"({"type":"object","display_name":"D","required":true,"properties":{}})", Kind::keyNotFound,
            "properties.updates_b64"),
      ok("rewrite without prompt", rewrite, object({{"selection", kSelection}, {"user_prompt", "null"}}),
         object({{"selection", kSelection}})),
      fails("rewrite needs a selection", rewrite, object({{"user_prompt", f}}), Kind::keyNotFound, "selection"),
      ok("rewrite all from {}", rewriteAll, "{}", "{}"),
      fails("apply suggestion reads doc first", apply, "{}", Kind::keyNotFound, "doc"),
      fails("apply suggestion reads action second", apply, object({{"doc", doc()}, {"suggestion_id", f}}),
            Kind::keyNotFound, "action"),
      fails("apply suggestion needs since_seq", apply,
            object({{"doc", doc()}, {"action", options({})}, {"suggestion_id", f}}), Kind::keyNotFound, "since_seq"),
      fails("tone reads selection before tone key", tone, object({{"tone_key", "1"}, {"selection", "{}"}}),
            Kind::keyNotFound, "selection.text"),
      fails("nested selection path", tone, object({{"selection", R"({"text":"","block_id":"","range_start":"0"})"}}),
            Kind::typeMismatch, "selection.range_start"),
  });
}

}  // namespace
}  // namespace velk
