/*
 * Checks the request records that speech compose actions send. Each make factory fixes the action
 * key, and most also fix the widget state; the rest take the state from the caller. Decoding is
 * looser than making: it accepts any known action key and state and keeps them, and fails only on
 * values outside the enumerations, wrong types or missing members. The body helper builds the
 * expected text by hand and expectMade compares it with the encoded request, so the tests pin the
 * key order too: parameters, action key, widget state, thread, message.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/speech_compose/speech_compose_requests.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// The two requests of each pair take the same arguments and write the same state, so only the
// action key sets them apart. Were they one type, a single make could not fix both keys.
static_assert(!std::is_same_v<SpeechComposeListenRequest, SpeechExitEditModeRequest>);
static_assert(!std::is_same_v<WriterEditTextRequest, WriterCreateNewTextRequest>);

// The states are spelled out as text, not taken from the enumeration, so that a wrong raw value
// there shows up as a difference.
const char* kNoContent = "speech_preview_no_content";
const char* kWithContent = "speech_preview_with_content";
const char* kResult = "speech_result";

// Null parameters leave the key out altogether, while "{}" writes an empty object; the two are
// different requests. The parameters go in unquoted and must be valid JSON. The ids are always t1
// and m1, so a request compared with this text has to be made with the same two.
std::string body(const char* parameters, const char* key, const char* state) {
  std::string out = "{";
  if (parameters) out += std::string(R"("parameters":)") + parameters + ",";
  return out + R"("feature_action_key":")" + key + R"(","widget_state":")" + state +
         R"(","thread_id":"t1","message_id":"m1"})";
}

// A request made with `make` writes exactly the listed members and reads
// back the same.
template <class Request>
void expectMade(const Request& made, const char* key, const char* state, const char* parameters) {
  // Many request types pass through here, and the key shows which one failed.
  SCOPED_TRACE(key);
  const std::string written = body(parameters, key, state);
  EXPECT_EQ(encode(made), written);
  expectRoundTrip<Request>(written);
}

TEST(SpeechComposeRequests, SpeechActionsFixKeyAndState) {
  expectMade(SpeechComposeListenRequest::make("t1", "m1"), "speech_compose_listen", kWithContent, nullptr);
  expectMade(SpeechExitEditModeRequest::make("t1", "m1"), "speech_exit_edit_mode", kWithContent, nullptr);
  expectMade(SpeechExportAudioRequest::make("t1", "m1", {SpeechAudioFormat::wav}), "speech_export_audio", kResult,
             R"({"audio_format":"wav"})");
  expectMade(SpeechGetVoiceFilterValuesRequest::make("t1", "m1", {SpeechFilterKey::country}),
             "speech_get_voice_filter_values", kResult, R"({"filter_key":"country"})");
  expectMade(SpeechPlayerUpdateRequest::make("t1", "m1", {SpeechPlayerActionKey::play, std::nullopt, std::nullopt}),
             "speech_player_update", kResult, R"({"player_action":"play"})");
  // Voice options without any value still write "parameters".
  expectMade(SpeechUpdateVoiceRequest::make("t1", "m1", SpeechOptions{}), "speech_update_voice", kResult, "{}");

  // This request takes no ids and writes no widget state, so it does not go through body, which
  // would add them.
  const SpeechInitiateComposeRequest initiate = SpeechInitiateComposeRequest::make();
  EXPECT_EQ(encode(initiate), R"({"feature_action_key":"speech_initiate_compose","feature_key":"speech_compose"})");
  // Neither key is compared on decoding.
  const auto other =
      decode<SpeechInitiateComposeRequest>(R"({"feature_key":"x","feature_action_key":"writer_rewrite"})");
  // Decoding stores the foreign feature key "x" as it is. The action key must still be one of the
  // enumeration's values, which writer_rewrite is.
  EXPECT_EQ(other.featureKey, "x");
  EXPECT_EQ(other.featureActionKey, SpeechComposeActionKey::writerRewrite);
  expectFailures<SpeechInitiateComposeRequest>({
      {R"({"feature_key":"speech_compose"})", Kind::keyNotFound, "feature_action_key"},
      {R"({"feature_action_key":"speech_initiate_compose"})", Kind::keyNotFound, "feature_key"},
  });
}

TEST(SpeechComposeRequests, WriterActionsFixKeyAndTheirState) {
  // The selection is declared with blockId first, but its JSON begins with text, as the next line
  // spells out.
  const AiWriterSelection sel{.blockId = "b", .rangeStart = 1, .rangeLength = 2, .text = "x"};
  const char* selJson = R"({"text":"x","block_id":"b","range_start":1,"range_length":2})";
  const std::string rewrite = std::string(R"({"selection":)") + selJson + R"(,"user_prompt":"p"})";
  // In the JSON the selection precedes tone_key, though the parameters are initialized the other
  // way round, as {"k", sel}. The structure text below follows the same pattern.
  const std::string tone = std::string(R"({"selection":)") + selJson + R"(,"tone_key":"k"})";
  const std::string structure = std::string(R"({"selection":)") + selJson + R"(,"structure_key":"k"})";

  // The braces nest from the outside in: the parameters, their doc, its list of updates. So
  // {{{"A"}}, 4} is a doc with the one update "A" and since_seq 4.
  expectMade(WriterUpdateTextRequest::make("t1", "m1", SpeechComposeWidgetState::previewWithContent, {{{"A"}}, 4}),
             "writer_update_text", kWithContent, R"({"doc":{"updates_b64":["A"]},"since_seq":4})");
  expectMade(WriterUploadFileRequest::make("t1", "m1", SpeechComposeWidgetState::previewNoContent, {"f"}),
             "writer_upload_file", kNoContent, R"({"file_id":"f"})");
  expectMade(WriterUploadUrlRequest::make("t1", "m1", SpeechComposeWidgetState::previewNoContent, {"u"}),
             "writer_upload_url", kNoContent, R"({"url":"u"})");
  expectMade(WriterGenerateTextRequest::make("t1", "m1", SpeechComposeWidgetState::previewNoContent, {"p"}),
             "writer_generate_text", kNoContent, R"({"user_prompt":"p"})");
  expectMade(WriterGenerateReplyRequest::make("t1", "m1", SpeechComposeWidgetState::previewNoContent, {"p"}),
             "writer_generate_reply", kNoContent, R"({"user_prompt":"p"})");
  // The six that take a state store any of the three.
  expectMade(WriterProofreadRequest::make("t1", "m1", SpeechComposeWidgetState::result, {"p"}), "writer_proofread",
             kResult, R"({"user_prompt":"p"})");

  // The strings behind c_str() are locals of this test and outlive the call, which keeps the
  // pointers valid.
  expectMade(WriterRewriteRequest::make("t1", "m1", {sel, "p"}), "writer_rewrite", kWithContent, rewrite.c_str());
  // Without a prompt the parameters are still written, as an empty object. The apply-all request
  // below has no parameters at all, so there the key is missing.
  expectMade(WriterRewriteAllRequest::make("t1", "m1", {std::nullopt}), "writer_rewrite_all", kWithContent, "{}");
  expectMade(WriterUpdateToneRequest::make("t1", "m1", {"k", sel}), "writer_update_tone", kWithContent, tone.c_str());
  expectMade(WriterUpdateToneAllRequest::make("t1", "m1", {"k"}), "writer_update_tone_all", kWithContent,
             R"({"tone_key":"k"})");
  expectMade(WriterUpdateStructureRequest::make("t1", "m1", {"k", sel}), "writer_update_structure", kWithContent,
             structure.c_str());
  expectMade(WriterUpdateStructureAllRequest::make("t1", "m1", {"k"}), "writer_update_structure_all", kWithContent,
             R"({"structure_key":"k"})");
  expectMade(WriterUpdateModelRequest::make("t1", "m1", {"m"}), "writer_update_model", kWithContent,
             R"({"model_key":"m"})");
  // Initialized as doc, sequence, suggestion id, action, but written as doc, action, since_seq,
  // suggestion_id.
  expectMade(WriterApplySuggestionRequest::make("t1", "m1", {{{"A"}}, 3, "s", AiWriterSuggestionAction::undo}),
             "writer_apply_suggestion", kWithContent,
             R"({"doc":{"updates_b64":["A"]},"action":"undo","since_seq":3,"suggestion_id":"s"})");
  expectMade(WriterApplyAllSuggestionsRequest::make("t1", "m1"), "writer_apply_all_suggestions", kWithContent, nullptr);
  expectMade(WriterExportTextRequest::make("t1", "m1", {AiWriterExportFormat::md}), "writer_export_text", kResult,
             R"({"writer_export_format":"md"})");
  expectMade(WriterEditTextRequest::make("t1", "m1"), "writer_edit_text", kResult, nullptr);
  expectMade(WriterCreateNewTextRequest::make("t1", "m1"), "writer_create_new_text", kResult, nullptr);

  // Empty ids are kept.
  EXPECT_EQ(
      encode(WriterEditTextRequest::make("", "")),
      R"({"feature_action_key":"writer_edit_text","widget_state":"speech_result","thread_id":"","message_id":""})");
}

TEST(SpeechComposeRequests, OptionalEmptyParametersReadAnyNonNullValue) {
  // The members after "parameters", without the outer braces, so that each check can put its own
  // parameters in front. The action key is that of the apply-all request, yet the text also serves
  // SpeechExitEditModeRequest, since decoding does not compare the key with the request type.
  const std::string head = R"("feature_action_key":"writer_apply_all_suggestions","widget_state":")" +
                           std::string(kWithContent) + R"(","thread_id":"t","message_id":"m")";
  EXPECT_FALSE(decode<WriterApplyAllSuggestionsRequest>("{" + head + "}").parameters.has_value());
  EXPECT_FALSE(decode<SpeechExitEditModeRequest>(R"({"parameters":null,)" + head + "}").parameters.has_value());
  // For these requests only the presence of parameters counts. A list, a number or a string is
  // accepted like an object, and its content is lost: {"a":1} and 3 both come back as {}.
  for (const char* value : {"{}", R"({"a":1})", "[]", "3", R"("x")", "false"}) {
    SCOPED_TRACE(value);
    const auto request = decode<SpeechExitEditModeRequest>(R"({"parameters":)" + std::string(value) + "," + head + "}");
    EXPECT_TRUE(request.parameters.has_value());
    EXPECT_EQ(encode(request), R"({"parameters":{},)" + head + "}");
  }
}

TEST(SpeechComposeRequests, DecodingKeepsWhatItReadsAndFailsInKeyOrder) {
  // A foreign but known action key and another state are kept.
  const auto listen = decode<SpeechComposeListenRequest>(body(nullptr, "speech_export_audio", kResult));
  EXPECT_EQ(listen.featureActionKey, SpeechComposeActionKey::speechExportAudio);
  EXPECT_EQ(listen.widgetState, SpeechComposeWidgetState::result);
  // The foreign key and state survive a second writing, so decoding and encoding again does not
  // turn the text into what make would have produced.
  EXPECT_EQ(encode(listen), body(nullptr, "speech_export_audio", kResult));
  const auto edit = decode<WriterEditTextRequest>(body(nullptr, "speech_export_audio", kNoContent));
  EXPECT_EQ(edit.featureActionKey, SpeechComposeActionKey::speechExportAudio);

  // Keeping foreign values stops at the enumerations: writer_exit_edit_mode and writer_result are
  // no known values here, so they fail, whereas speech_export_audio above was accepted.
  expectFailures<WriterEditTextRequest>({
      {R"({"feature_action_key":"writer_exit_edit_mode","widget_state":"speech_result","thread_id":"t","message_id":"m"})",
       Kind::dataCorrupted, "feature_action_key"},
      {R"({"feature_action_key":"writer_edit_text","widget_state":"writer_result","thread_id":"t","message_id":"m"})",
       Kind::dataCorrupted, "widget_state"},
      {R"({"feature_action_key":"writer_edit_text","widget_state":"speech_result","message_id":"m"})",
       Kind::keyNotFound, "thread_id"},
  });
  // Parameters are required here, so null is an error and not the empty optional seen above. That
  // second text also lacks the state and both ids, but parameters are read first and decide the
  // error.
  expectFailures<WriterProofreadRequest>({
      {R"({"parameters":{"user_prompt":"p"},"feature_action_key":"writer_proofread","widget_state":"writer_result","thread_id":"t","message_id":"m"})",
       Kind::dataCorrupted, "widget_state"},
      {R"({"parameters":null,"feature_action_key":"writer_proofread"})", Kind::valueNotFound, "parameters"},
  });
  expectFailures<WriterRewriteRequest>({
      {R"({"feature_action_key":"writer_rewrite","widget_state":"speech_result","message_id":"m"})", Kind::keyNotFound,
       "parameters"},
  });
  // Errors inside the parameters carry the prefix "parameters." and come before those of later
  // members. In the second row "x" is no valid action key either, yet the player action is the one
  // reported.
  expectFailures<SpeechPlayerUpdateRequest>({
      {R"({"feature_action_key":"speech_player_update","widget_state":"speech_result"})", Kind::keyNotFound,
       "parameters"},
      {R"({"parameters":{"player_action":"seek"},"feature_action_key":"x"})", Kind::dataCorrupted,
       "parameters.player_action"},
      {R"({"parameters":{"player_action":"play","speed":1.2}})", Kind::dataCorrupted, "parameters.speed"},
      {R"({"parameters":"play"})", Kind::typeMismatch, "parameters"},
  });
  // Every voice option may be absent or null, but one that is present must have a known value;
  // "teen" has none.
  expectFailures<SpeechUpdateVoiceRequest>({
      {R"({"parameters":{"age":"teen"},"feature_action_key":"speech_update_voice"})", Kind::dataCorrupted,
       "parameters.age"},
  });
  // Everything before the thread id is valid, including the empty update list, so the reading gets
  // as far as the number 7 where a string is needed.
  expectFailures<WriterUpdateTextRequest>({
      {R"({"parameters":{"doc":{"updates_b64":[]},"since_seq":1},"feature_action_key":"writer_update_text",)"
       R"("widget_state":"speech_result","thread_id":7,"message_id":"m"})",
       Kind::typeMismatch, "thread_id"},
  });
}

}  // namespace
}  // namespace velk
