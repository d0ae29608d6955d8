/*
 * Pins the JSON text of the prompt bar and AI chat requests, and the error each malformed input
 * gives. Values travel two ways: built in C++ and compared with exact text through encode, or read
 * from literal JSON by decode, expectRoundTrip and expectFailures, where a failure is matched by
 * its kind and by the path of the member at fault. Missing required members and strings outside a
 * closed set fail, but a listed action key or state is kept even when it suits another request.
 * PromptBarUpdateModelRequest::make is stricter than decoding: it throws for states that decode
 * accepts.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

#include <velk/features/prompt_bar/prompt_bar_requests.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Both requests carry just a key, a state and a message id, but they accept different key sets.
// Were one an alias of the other, a play request holding "prompt_bar_stop" would decode, which a
// row further down forbids.
static_assert(!std::is_same_v<PromptBarStopRequest, AiChatPlayRequest>);

// The agent key is a default and not a constant: building fills it in, while decoding replaces it
// with whatever listed prompt bar key the JSON holds.
TEST(AiAgentRequest, BuiltRequestsCarryTheAgentKeyAndDecodedOnesKeepTheirs) {
  AiAgentParameters parameters;
  parameters.promptBarUserPrompt = "Hi";
  // make takes no action key, so the "ai_agent" in the expected text can only come from the
  // request itself.
  const auto request = AiAgentRequest::make(AiAgentWidgetState::promptBarAiMessage, "m1", parameters);
  const char* written = R"({"feature_action_key":"ai_agent","widget_state":"prompt_bar_ai_message","message_id":"m1",)"
                        R"("parameters":{"prompt_bar_user_prompt":"Hi"}})";
  EXPECT_EQ(encode(request), written);
  // Leaving featureActionKey out of the initializer must give the same text as make. If the
  // default member value and the factory drift apart, one of the two comparisons fails.
  EXPECT_EQ(encode(AiAgentRequest{
                .widgetState = AiAgentWidgetState::promptBarAiMessage, .messageId = "m1", .parameters = parameters}),
            written);

  const auto stop = decode<AiAgentRequest>(
      R"({"feature_action_key":"prompt_bar_stop","widget_state":"prompt_bar_user_message","message_id":"m",)"
      R"("parameters":{"prompt_bar_user_prompt":""}})");
  // The key is checked in the decoded value and again in the text written from it, since an
  // encoder that always wrote "ai_agent" would pass the first check alone.
  EXPECT_EQ(stop.featureActionKey, PromptBarActionKeys::promptBarStop);
  EXPECT_NE(encode(stop).find(R"("feature_action_key":"prompt_bar_stop")"), std::string::npos);

  // The agent has its own state enum, narrower than PromptBarWidgetState: "prompt_bar_ai_options"
  // is a valid prompt bar state but gives nullopt here. The same string makes
  // decode<AiAgentRequest> fail with dataCorrupted.
  EXPECT_EQ(fromRawValue<AiAgentWidgetState>("prompt_bar_ai_message"), AiAgentWidgetState::promptBarAiMessage);
  EXPECT_EQ(fromRawValue<AiAgentWidgetState>("prompt_bar_ai_options"), std::nullopt);
}

// The prompt and attachment parameters the AI agent and the user message
// share, with a user message id or an answer kind beside them.
TEST(PromptBarRequests, PromptParametersKeepAbsentApartFromEmpty) {
  // With only the prompt present, the optional members must stay out of the output; writing them
  // as null or [] would change the text.
  expectRoundTrip<AiAgentParameters>(R"({"prompt_bar_user_prompt":"p"})");
  // The counterpart of the case above: an empty list and an empty object are values in their own
  // right and have to come back as [] and {}, not disappear.
  expectRoundTrip<AiAgentParameters>(
      R"({"prompt_bar_user_prompt":"p","prompt_bar_user_message_id":"u","prompt_bar_attached_file_ids":[],)"
      R"("prompt_bar_attached_action_key":"k","prompt_bar_attached_action_text":"t",)"
      R"("prompt_bar_attached_action_message_id":"m","prompt_bar_attached_action_parameters":{}})");
  expectRoundTrip<PromptBarUserMessageParameters>(R"({"prompt_bar_user_prompt":"p","type":"web_search"})");

  const auto listed = decode<PromptBarUserMessageParameters>(
      R"({"prompt_bar_user_prompt":"p","prompt_bar_attached_file_ids":[],)"
      R"("prompt_bar_attached_action_parameters":{"size":["s","m"]},"type":"image"})");
  // ASSERT ends the test here if the list is absent, so the next line never dereferences an empty
  // optional.
  ASSERT_TRUE(listed.promptBarAttachedFileIds);
  EXPECT_TRUE(listed.promptBarAttachedFileIds->empty());
  EXPECT_EQ(listed.promptBarAttachedActionParameters->at("size"), (std::vector<std::string>{"s", "m"}));
  EXPECT_EQ(listed.type, PromptBarResponseType::image);
  // An explicit null reads as absent. It is therefore not preserved: two nulls go in, and only the
  // prompt is written back.
  const auto nulls = decode<AiAgentParameters>(
      R"({"prompt_bar_user_prompt":"p","prompt_bar_attached_file_ids":null,"prompt_bar_user_message_id":null})");
  EXPECT_FALSE(nulls.promptBarAttachedFileIds);
  EXPECT_EQ(encode(nulls), R"({"prompt_bar_user_prompt":"p"})");

  using T = PromptBarResponseType;
  // Only the first entry names std::pair; it fixes the element type, and the braced entries after
  // it convert to that type. Each pair is checked in both directions, so a raw string that is
  // written but not recognised shows up here.
  for (auto [type, raw] :
       {std::pair{T::text, "text"}, {T::image, "image"}, {T::video, "video"}, {T::webSearch, "web_search"}}) {
    EXPECT_EQ(rawValue(type), raw);
    EXPECT_EQ(fromRawValue<T>(raw), type);
  }

  // Each row gives a label, the decoding to run, the expected error kind and the path. Paths join
  // members with dots and put list positions in brackets, so the number in
  // "prompt_bar_attached_file_ids":[1] is reported at index 0. A missing member is reported under
  // its own name, and raw values match by exact spelling: "webSearch" and "WEB_SEARCH" are both
  // dataCorrupted.
  expectFailures({
      {"no prompt", testing::decoding<AiAgentParameters>(R"({"prompt_bar_user_message_id":"u"})"), Kind::keyNotFound,
       "prompt_bar_user_prompt"},
      {"a parameter value that is not a list",
       testing::decoding<AiAgentParameters>(
           R"({"prompt_bar_user_prompt":"p","prompt_bar_attached_action_parameters":{"size":"s"}})"),
       Kind::typeMismatch, "prompt_bar_attached_action_parameters.size"},
      {"file ids that are not strings",
       testing::decoding<AiAgentParameters>(R"({"prompt_bar_user_prompt":"p","prompt_bar_attached_file_ids":[1]})"),
       Kind::typeMismatch, "prompt_bar_attached_file_ids[0]"},
      {"no answer kind",
       testing::decoding<PromptBarUserMessageParameters>(
           R"({"prompt_bar_user_prompt":"p","prompt_bar_attached_file_ids":["f"]})"),
       Kind::keyNotFound, "type"},
      {"the case name as answer kind",
       testing::decoding<PromptBarUserMessageParameters>(R"({"prompt_bar_user_prompt":"p","type":"webSearch"})"),
       Kind::dataCorrupted, "type"},
      {"the answer kind in capitals",
       testing::decoding<PromptBarUserMessageParameters>(R"({"prompt_bar_user_prompt":"p","type":"WEB_SEARCH"})"),
       Kind::dataCorrupted, "type"},
  });
}

// Requests that store their action key and state unchanged.
TEST(PromptBarRequests, KeyAndStateAreTheCallersAndDecodingTakesAnyListedValue) {
  // The answer kind is left unset on purpose of the comparison below, where "type":"text" appears:
  // text is the default and is written out, unlike the absent optional parameters.
  PromptBarUserMessageParameters parameters;
  parameters.promptBarUserPrompt = "p";
  const PromptBarUserMessageRequest userMessage{.featureActionKey = PromptBarActionKeys::promptBarStop,
                                                .widgetState = PromptBarWidgetState::promptBarAiOptions,
                                                .messageId = "m1",
                                                .parameters = parameters};
  EXPECT_EQ(encode(userMessage),
            R"({"feature_action_key":"prompt_bar_stop","widget_state":"prompt_bar_ai_options","message_id":"m1",)"
            R"("parameters":{"prompt_bar_user_prompt":"p","type":"text"}})");

  // As with the user message, the stop key is neither rejected nor replaced by the select-option
  // key. Code that builds these requests has to choose the key itself.
  const PromptBarSelectOptionRequest select{.featureActionKey = PromptBarActionKeys::promptBarStop,
                                            .widgetState = PromptBarWidgetState::promptBarAiOptions,
                                            .messageId = "m1",
                                            .parameters = {.promptBarOption = "a"}};
  EXPECT_EQ(encode(select),
            R"({"feature_action_key":"prompt_bar_stop","widget_state":"prompt_bar_ai_options","message_id":"m1",)"
            R"("parameters":{"prompt_bar_option":"a"}})");

  // Any key of the request's own key set will do: a stop request may carry
  // "prompt_bar_update_model", and a play request "ai_chat_export". The limit is the set, so a
  // play request with "prompt_bar_stop" fails in the next test.
  expectRoundTrip<PromptBarStopRequest>(
      R"({"feature_action_key":"prompt_bar_update_model","widget_state":"prompt_bar_ai_message","message_id":"m"})");
  expectRoundTrip<PromptBarUserMessageRequest>(
      R"({"feature_action_key":"prompt_bar_user_message","widget_state":"prompt_bar_wild_card_feature_state",)"
      R"("message_id":"m","parameters":{"prompt_bar_user_prompt":"p","type":"video"}})");
  expectRoundTrip<AiChatPlayRequest>(
      R"({"feature_action_key":"ai_chat_export","widget_state":"prompt_bar_ai_message","message_id":"m"})");
  // A member the request does not have is read past and lost.
  EXPECT_EQ(encode(decode<AiChatPlayRequest>(R"({"feature_action_key":"ai_chat_play","parameters":{"a":1},)"
                                             R"("widget_state":"prompt_bar_ai_message","message_id":"m"})")),
            R"({"feature_action_key":"ai_chat_play","widget_state":"prompt_bar_ai_message","message_id":"m"})");
}

// Several inputs below are wrong in more than one place, which also fixes the reading order: the
// action key comes first, then the state, then the rest. With "ai_chat_play" and state "x" the key
// is reported, and with state "idle" the missing message id and parameters are not.
TEST(PromptBarRequests, RequiredMembersAndClosedValues) {
  // Holds two members without the surrounding braces, so each row adds the opening brace in front
  // and its own remaining members and closing brace behind.
  const std::string head = R"("feature_action_key":"prompt_bar_select_option","widget_state":"prompt_bar_ai_options")";
  // A nested failure carries the path from the root, so the missing prompt reported as
  // "prompt_bar_user_prompt" for bare parameters becomes "parameters.prompt_bar_user_prompt" here.
  // A null in a required member is valueNotFound, while a member left out is keyNotFound.
  expectFailures({
      {"agent state outside its two",
       testing::decoding<AiAgentRequest>(R"({"feature_action_key":"ai_agent","widget_state":"prompt_bar_ai_options",)"
                                         R"("message_id":"m","parameters":{"prompt_bar_user_prompt":"p"}})"),
       Kind::dataCorrupted, "widget_state"},
      {"agent without a prompt",
       testing::decoding<AiAgentRequest>(R"({"feature_action_key":"ai_agent","widget_state":"prompt_bar_ai_message",)"
                                         R"("message_id":"m","parameters":{"prompt_bar_attached_file_ids":[]}})"),
       Kind::keyNotFound, "parameters.prompt_bar_user_prompt"},
      {"an AI chat key as prompt bar key",
       testing::decoding<AiAgentRequest>(R"({"feature_action_key":"ai_chat_play","widget_state":"x"})"),
       Kind::dataCorrupted, "feature_action_key"},
      {"select option without parameters",
       testing::decoding<PromptBarSelectOptionRequest>("{" + head + R"(,"message_id":"m"})"), Kind::keyNotFound,
       "parameters"},
      {"select option without the option",
       testing::decoding<PromptBarSelectOptionRequest>("{" + head + R"(,"message_id":"m","parameters":{}})"),
       Kind::keyNotFound, "parameters.prompt_bar_option"},
      {"select option with a null message id",
       testing::decoding<PromptBarSelectOptionRequest>("{" + head +
                                                       R"(,"message_id":null,"parameters":{"prompt_bar_option":"a"}})"),
       Kind::valueNotFound, "message_id"},
      {"user message with an unknown state",
       testing::decoding<PromptBarUserMessageRequest>(R"({"feature_action_key":"ai_agent","widget_state":"idle"})"),
       Kind::dataCorrupted, "widget_state"},
      {"stop without a message id",
       testing::decoding<PromptBarStopRequest>(
           R"({"feature_action_key":"prompt_bar_stop","widget_state":"prompt_bar_ai_message"})"),
       Kind::keyNotFound, "message_id"},
      {"play with a prompt bar key",
       testing::decoding<AiChatPlayRequest>(
           R"({"feature_action_key":"prompt_bar_stop","widget_state":"prompt_bar_ai_message","message_id":"m"})"),
       Kind::dataCorrupted, "feature_action_key"},
  });
}

// The tie to the wild card state is enforced by make alone. Code that decodes a request, or sets
// its members directly, cannot rely on the state being that one.
TEST(PromptBarUpdateModelRequest, BelongsToTheWildCardState) {
  // The two empty arguments are written differently: a message id of nullopt is left out, while
  // empty parameters still appear as {}, because decoding requires that member.
  const auto request = PromptBarUpdateModelRequest::make(
      PromptBarActionKeys::promptBarUpdateModel, PromptBarWidgetState::promptBarWildCardFeatureState, std::nullopt, {});
  const char* bare =
      R"({"feature_action_key":"prompt_bar_update_model","widget_state":"prompt_bar_wild_card_feature_state",)"
      R"("parameters":{}})";
  EXPECT_EQ(encode(request), bare);
  // A default-constructed request has to match the factory's result, so the defaults cover the
  // update-model key, the wild card state and no message id.
  EXPECT_EQ(encode(PromptBarUpdateModelRequest{}), bare);
  const auto decoded = decode<PromptBarUpdateModelRequest>(bare);
  EXPECT_FALSE(decoded.messageId);
  EXPECT_FALSE(decoded.parameters.engineKey);
  // The action key is not tied to the type as the state is: the stop key survives a round trip.
  expectRoundTrip<PromptBarUpdateModelRequest>(
      R"({"feature_action_key":"prompt_bar_stop","widget_state":"prompt_bar_wild_card_feature_state",)"
      R"("message_id":"m","parameters":{"engine_key":"gpt"}})");

  // These are the remaining prompt bar states. The exception is std::invalid_argument and not a
  // DecodingError, so a caller that handles only decoding failures does not catch it.
  for (PromptBarWidgetState state :
       {PromptBarWidgetState::promptBarUserMessage, PromptBarWidgetState::promptBarAiMessage,
        PromptBarWidgetState::promptBarAiOptions}) {
    EXPECT_THROW(PromptBarUpdateModelRequest::make(PromptBarActionKeys::promptBarUpdateModel, state, "m", {}),
                 std::invalid_argument);
  }
  // Decoding takes any state.
  EXPECT_EQ(decode<PromptBarUpdateModelRequest>(
                R"({"feature_action_key":"prompt_bar_update_model","widget_state":"prompt_bar_ai_message",)"
                R"("message_id":null,"parameters":{"engine_key":null}})")
                .widgetState,
            PromptBarWidgetState::promptBarAiMessage);
  // This form names the type once, and each row is just the JSON, the kind and the path. The
  // engine key may be absent or null, but a number in its place is still a typeMismatch, and the
  // parameters object itself cannot be left out.
  expectFailures<PromptBarUpdateModelRequest>({
      {R"({"feature_action_key":"prompt_bar_update_model","widget_state":"prompt_bar_wild_card_feature_state",)"
       R"("message_id":"m"})",
       Kind::keyNotFound, "parameters"},
      {R"({"feature_action_key":"prompt_bar_update_model","widget_state":"prompt_bar_wild_card_feature_state",)"
       R"("parameters":{"engine_key":7}})",
       Kind::typeMismatch, "parameters.engine_key"},
  });
}

TEST(AiChatRequests, InitiateNamesOnlyTheModeAndExportItsFormat) {
  // Initiating a chat sends one member: there is no action key, widget state or message id yet,
  // unlike in the export request below.
  EXPECT_EQ(encode(AiChatInitiateRequest{.featureKey = MarloFeatureKey::aiChatLearning}),
            R"({"feature_key":"ai_chat_learning"})");
  EXPECT_EQ(decode<AiChatInitiateRequest>(R"({"feature_key":"ai_chat_learning"})").featureKey,
            MarloFeatureKey::aiChatLearning);

  const AiChatExportRequest exportRequest{.featureActionKey = MarloActionKeys::aiChatExport,
                                          .widgetState = PromptBarWidgetState::promptBarAiMessage,
                                          .messageId = "m1",
                                          .parameters = {.aiChatExportFormat = AiChatExportFormat::pdf}};
  const char* written =
      R"({"feature_action_key":"ai_chat_export","widget_state":"prompt_bar_ai_message","message_id":"m1",)"
      R"("parameters":{"ai_chat_export_format":"pdf"}})";
  EXPECT_EQ(encode(exportRequest), written);
  EXPECT_EQ(decode<AiChatExportRequest>(written), exportRequest);

  // Lacks only the closing brace, so a row adds "}" for a request without parameters, or a
  // parameters member followed by the brace.
  const std::string exportHead =
      R"({"feature_action_key":"ai_chat_export","widget_state":"prompt_bar_ai_message","message_id":"m")";
  // An unknown member is skipped, not reported, which is why "featureKey" ends as keyNotFound for
  // "feature_key". Wrong case and unknown values are not told apart: "PDF" and "gif" both give
  // dataCorrupted.
  expectFailures({
      {"mode in capitals", testing::decoding<AiChatInitiateRequest>(R"({"feature_key":"AI_CHAT_LEARNING"})"),
       Kind::dataCorrupted, "feature_key"},
      {"mode without its prefix", testing::decoding<AiChatInitiateRequest>(R"({"feature_key":"learning"})"),
       Kind::dataCorrupted, "feature_key"},
      {"null mode", testing::decoding<AiChatInitiateRequest>(R"({"feature_key":null})"), Kind::valueNotFound,
       "feature_key"},
      {"no mode", testing::decoding<AiChatInitiateRequest>("{}"), Kind::keyNotFound, "feature_key"},
      {"camel-case key", testing::decoding<AiChatInitiateRequest>(R"({"featureKey":"ai_chat_learning"})"),
       Kind::keyNotFound, "feature_key"},
      {"export without parameters", testing::decoding<AiChatExportRequest>(exportHead + "}"), Kind::keyNotFound,
       "parameters"},
      {"export without a format", testing::decoding<AiChatExportRequest>(exportHead + R"(,"parameters":{}})"),
       Kind::keyNotFound, "parameters.ai_chat_export_format"},
      {"format in capitals",
       testing::decoding<AiChatExportRequest>(exportHead + R"(,"parameters":{"ai_chat_export_format":"PDF"}})"),
       Kind::dataCorrupted, "parameters.ai_chat_export_format"},
      {"a format outside the table",
       testing::decoding<AiChatExportRequest>(exportHead + R"(,"parameters":{"ai_chat_export_format":"gif"}})"),
       Kind::dataCorrupted, "parameters.ai_chat_export_format"},
  });
}

}  // namespace
}  // namespace velk
