/*
 * Checks how the answers to prompt bar and AI chat requests are decoded, written back and refused.
 * JSON fragments are assembled bottom up: actions form a core set, widget wraps the sets with a
 * state, and response or actionFirstResponse puts the widgets into the envelope with a project and
 * the action performed. How strictly widgets are read depends on the answer: initiate, export,
 * play and update-model expect a typed prompt bar widget, select-option and stop keep untyped
 * values, and the user message picks a typed form by the widget's state. Since many comparisons
 * are on exact text, the member order inside the fragments matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

#include <velk/features/prompt_bar/prompt_bar_responses.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using testing::expectSameJson;
using Kind = DecodingError::Kind;

// The export and play answers are both read from the same AI-message widget below, yet their types
// must stay distinct so that overloads and template specialisations can tell them apart.
static_assert(!std::is_same_v<AiChatExportWidgets, AiChatPlayWidgets>);
static_assert(!std::is_same_v<AiChatExportResponse, AiChatPlayResponse>);
static_assert(!std::is_same_v<PromptBarUpdateModelContent, PromptBarUpdateModelParameters>);

// The default project of the envelope builders. Its single message has the text "Hi", which a
// later check reads back through thread, messages and timeline.
const std::string kProject =
    R"({"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":{"timeline":{"content_text":"Hi"}},)"
    R"("widget_key":"prompt_bar","created_at":"c","updated_at":"u"}],"created_at":"c","updated_at":"u"},)"
    R"("created_at":"c","updated_at":"u"})";
const std::string kPrompt =
    R"({"prompt_bar_user_prompt":{"key":"prompt_bar_user_prompt","type":"string","required":true,)"
    R"("display_name":"Prompt"}})";
// The strings from here on are joined from earlier ones at start-up. Within one source file such
// initialisation runs in order of definition, so a fragment must stay below those it uses; moved
// above them, it would read strings not yet constructed.
const std::string kEmpty = R"({"parameters":{},"feature_key":"ai_chat_standard"})";
const std::string kAgent = R"({"parameters":)" + kPrompt + R"(,"feature_key":"ai_agent"})";
// A complete object with its own braces, which lets callers splice it: substr(1) drops the opening
// brace, and the closing one then ends the object it is appended to. {"core":X followed by a comma
// and the rest gives {"core":X,"follow_up":{...}}.
const std::string kFollowUp =
    R"({"follow_up":{"prompt_bar_followup":{"parameters":{"suggestions":[]},"feature_key":"prompt_bar"}}})";
const std::string kExportAction =
    R"({"parameters":{"ai_chat_export_format":{"required":true,"values":[],"display_name":"F"}},)"
    R"("feature_key":"ai_chat_standard"})";
// The actions stand in the order the encoder writes them, because encode's output is compared with
// this text character by character. A new core action has to be inserted at its encoded position.
const std::string kAiMessageCore = R"({"ai_agent":)" + kAgent + R"(,"ai_chat_play":)" + kEmpty +
                                   R"(,"ai_chat_export":)" + kExportAction + R"(,"ai_chat_copy":)" + kEmpty +
                                   R"(,"prompt_bar_stop":)" + kEmpty + "}";
// The same set minus ai_chat_copy, used to show that this action is required. Changes to the full
// set above need repeating here.
const std::string kAiMessageCoreWithoutCopy = R"({"ai_agent":)" + kAgent + R"(,"ai_chat_play":)" + kEmpty +
                                              R"(,"ai_chat_export":)" + kExportAction + R"(,"prompt_bar_stop":)" +
                                              kEmpty + "}";
// Shares only prompt_bar_stop with the AI-message set. Having no ai_agent is what makes it fail,
// with a predictable path, when read as an AI message.
const std::string kAiOptionsCore =
    R"({"prompt_bar_select_option":{"parameters":{"title":"Pick","options":[{"label":"A","value":"a"}]},)"
    R"("feature_key":"prompt_bar"},"prompt_bar_stop":)" +
    kEmpty + "}";

// Pastes its arguments in without escaping: state goes between quotes, so it must not contain
// quotes or backslashes, while actions must already be a JSON object.
std::string widget(const std::string& state, const std::string& actions) {
  return R"({"state":")" + state + R"(","actions":)" + actions + R"(,"message_id":"m1"})";
}
// The AI-message widget: its core set, with the follow-up set after it.
std::string aiMessageWidget(const std::string& state = "prompt_bar_ai_message") {
  return widget(state, R"({"core":)" + kAiMessageCore + "," + kFollowUp.substr(1));
}
// Passing another state leaves the actions as they are, which yields a widget whose label and
// content disagree.
std::string aiOptionsWidget(const std::string& state = "prompt_bar_ai_options") {
  return widget(state, R"({"core":)" + kAiOptionsCore + "}");
}
// An answer written in the envelope's key order ("project", "widgets",
// "action_performed"), and one written in declaration order.
std::string response(const std::string& widgets, const char* key = "k", const std::string& project = kProject) {
  return R"({"project":)" + project + R"(,"widgets":)" + widgets + R"(,"action_performed":{"key":")" + key +
         R"(","feature_key":"ai_chat_standard"}})";
}
std::string actionFirstResponse(const std::string& widgets, const char* key = "k",
                                const std::string& project = kProject) {
  // The key is turned into a std::string first because a literal plus a const char* would add two
  // pointers and not compile. This order, action_performed first, is what initiate and stop
  // answers are written in, whatever order they were read in.
  return R"({"action_performed":{"key":")" + std::string(key) + R"(","feature_key":"ai_chat_standard"},"project":)" +
         project + R"(,"widgets":)" + widgets + "}";
}
// The argument is pasted as raw JSON, so null, an object or a quoted string all work as the
// widget.
std::string promptBarOnly(const std::string& w) { return R"({"prompt_bar":)" + w + "}"; }

TEST(AiChatResponses, TypedPromptBarWidgetAlone) {
  // The brace before the comma closes the core set, and the last brace of the follow-up fragment
  // closes the actions. This core set holds the agent action alone.
  const std::string userMessage =
      widget("prompt_bar_user_message", R"({"core":{"ai_agent":)" + kAgent + "}," + kFollowUp.substr(1));
  expectRoundTrip<AiChatInitiateResponse>(actionFirstResponse(promptBarOnly(userMessage), "ai_chat_initiate"));
  expectRoundTrip<AiChatExportResponse>(actionFirstResponse(promptBarOnly(aiMessageWidget()), "ai_chat_export"));
  expectRoundTrip<AiChatPlayResponse>(response(promptBarOnly(aiMessageWidget()), "ai_chat_play"));

  // Other widgets are read past and not written back.
  const auto initiate = decode<AiChatInitiateResponse>(
      response(R"({"other":{"x":1},"prompt_bar":)" + userMessage + "}", "ai_chat_initiate"));
  // Two things change on the way through: the "other" widget is gone, and action_performed has
  // moved from the end to the front.
  EXPECT_EQ(encode(initiate), actionFirstResponse(promptBarOnly(userMessage), "ai_chat_initiate"));
  EXPECT_EQ(initiate.project.thread->messages.at(0).content.timeline->contentText, "Hi");
  EXPECT_EQ(initiate.widgets.promptBar.actions.core->aiAgent.featureKey, "ai_agent");

  // Bare members without braces, so that each row can leave one out and close the object itself.
  const std::string project = R"("project":)" + kProject;
  const std::string performed = R"("action_performed":{"key":"k","feature_key":"f"})";
  // The path stops at the first member that is missing: "widgets" when there are none,
  // "widgets.prompt_bar" when only other widgets are there. Export has a fixed widget type, so an
  // options widget is not refused for its state but for the missing ai_agent action. The last row
  // shows that a failure deep in the project fails the whole answer.
  expectFailures({
      {"initiate without widgets", testing::decoding<AiChatInitiateResponse>("{" + project + "," + performed + "}"),
       Kind::keyNotFound, "widgets"},
      {"initiate without a prompt bar widget",
       testing::decoding<AiChatInitiateResponse>("{" + project + R"(,"widgets":{"x":{}},)" + performed + "}"),
       Kind::keyNotFound, "widgets.prompt_bar"},
      {"export without an action performed",
       testing::decoding<AiChatExportResponse>("{" + project + R"(,"widgets":)" + promptBarOnly(aiMessageWidget()) +
                                               "}"),
       Kind::keyNotFound, "action_performed"},
      {"play without a project",
       testing::decoding<AiChatPlayResponse>(R"({"widgets":)" + promptBarOnly(aiMessageWidget()) + "," + performed +
                                             "}"),
       Kind::keyNotFound, "project"},
      {"play without a prompt bar widget",
       testing::decoding<AiChatPlayResponse>("{" + project + R"(,"widgets":{},)" + performed + "}"), Kind::keyNotFound,
       "widgets.prompt_bar"},
      {"export with the AI-options sets",
       testing::decoding<AiChatExportResponse>(response(promptBarOnly(aiOptionsWidget()))), Kind::keyNotFound,
       "widgets.prompt_bar.actions.core.ai_agent"},
      {"a message with no content",
       testing::decoding<AiChatPlayResponse>(
           response(promptBarOnly(aiMessageWidget()), "k",
                    R"({"id":"p","thread":{"id":"t","messages":[{"id":"m","widget_key":"prompt_bar"}]}})")),
       Kind::keyNotFound, "project.thread.messages[0].content"},
  });
}

// Select-option keeps every widget in a map of untyped values, whereas stop keeps the prompt bar
// entry alone, also untyped. Neither looks at the content of a widget.
TEST(PromptBarSelectOptionAndStop, UntypedWidgets) {
  const auto select =
      decode<PromptBarSelectOptionResponse>(response(R"({"a":{"state":"s"},"b":[1,2],"c":3})", "k", R"({"id":"p1"})"));
  EXPECT_FALSE(select.project.thread);
  // A wrong count ends the test before the lookups below, whose at would throw for a missing
  // entry.
  ASSERT_EQ(select.widgets.size(), 3u);
  EXPECT_EQ(select.widgets.at("a").kind(), PromptBarAnyCodable::Kind::map);
  EXPECT_EQ(select.widgets.at("b").kind(), PromptBarAnyCodable::Kind::list);
  EXPECT_EQ(select.widgets.at("c"), PromptBarAnyCodable::int_(3));
  expectRoundTrip<PromptBarSelectOptionResponse>(response("{}"));

  // A null widget still counts as present and is written back as null. Only leaving the member out
  // is an error, as the row for stop with {} shows.
  expectRoundTrip<PromptBarStopResponse>(actionFirstResponse(R"({"prompt_bar":null})"));
  expectRoundTrip<PromptBarStopResponse>(actionFirstResponse(promptBarOnly(R"({"anything":[true]})")));
  expectRoundTrip<PromptBarStopResponse>(actionFirstResponse(promptBarOnly(R"("text")")));
  EXPECT_EQ(encode(decode<PromptBarStopResponse>(response(R"({"prompt_bar":1,"other":2})"))),
            actionFirstResponse(R"({"prompt_bar":1})"));

  // Untyped contents do not loosen the envelope: widgets must be there and be an object, and the
  // project must be an object too.
  expectFailures({
      {"select option without widgets",
       testing::decoding<PromptBarSelectOptionResponse>(
           R"({"project":{"id":"p"},"action_performed":{"key":"k","feature_key":"f"}})"),
       Kind::keyNotFound, "widgets"},
      {"select option with widgets that are a list", testing::decoding<PromptBarSelectOptionResponse>(response("[]")),
       Kind::typeMismatch, "widgets"},
      {"stop with no prompt bar member", testing::decoding<PromptBarStopResponse>(response("{}")), Kind::keyNotFound,
       "widgets.prompt_bar"},
      {"stop with a project that is not an object",
       testing::decoding<PromptBarStopResponse>(response(R"({"prompt_bar":null})", "k", "[]")), Kind::typeMismatch,
       "project"},
  });
}

// A name and value without outer braces, so it can stand alone in a core set or follow another
// action, as it does in the noisy widget below.
const std::string kUpdateAction =
    R"("prompt_bar_update_model":{"parameters":{"engine_key":{"values":[{"engine_key":"e1","display_name":"One"}],)"
    R"("display_name":"Model"}},"feature_key":"prompt_bar"})";
// Despite its name this is the complete actions object, with the core set as its one member.
const std::string kUpdateCore = R"({"core":{)" + kUpdateAction + "}}";

// The widget goes in as raw JSON. The message content here has an engine key in place of a
// timeline, and the message carries no timestamps.
std::string updateModelResponse(const std::string& widget) {
  return actionFirstResponse(promptBarOnly(widget), "prompt_bar_update_model",
                             R"({"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":{"engine_key":"e1"},)"
                             R"("widget_key":"prompt_bar"}]}})");
}

TEST(PromptBarUpdateModel, WidgetWithOnlyTheUpdateAction) {
  const std::string wildCard = R"({"state":"prompt_bar_wild_card_feature_state","actions":)" + kUpdateCore + "}";
  expectRoundTrip<PromptBarUpdateModelResponse>(updateModelResponse(wildCard));
  const auto decoded = decode<PromptBarUpdateModelResponse>(updateModelResponse(wildCard));
  // The message id is optional for this widget; the JSON above has none, and the round trip must
  // not add one.
  EXPECT_FALSE(decoded.widgets.promptBar.messageId);
  EXPECT_EQ(decoded.project.thread->messages.at(0).content.engineKey, "e1");
  // The core set and the update action are plain members here, not optionals, so no check is
  // needed before reaching into them; a widget lacking either has already failed to decode.
  EXPECT_EQ(decoded.widgets.promptBar.actions.core.promptBarUpdateModel.parameters.engineKey.values.at(0).engineKey,
            "e1");

  // A follow-up set, other core actions and other widgets are dropped.
  const std::string noisy = R"({"state":"prompt_bar_wild_card_feature_state","actions":{"core":{"x":{},)" +
                            kUpdateAction + R"(},"follow_up":{"y":1}}})";
  EXPECT_EQ(encode(decode<PromptBarUpdateModelResponse>(updateModelResponse(noisy))), updateModelResponse(wildCard));
  // Decoding takes any state; an empty content names no engine.
  expectRoundTrip<PromptBarUpdateModelResponse>(
      updateModelResponse(R"({"state":"prompt_bar_ai_message","actions":)" + kUpdateCore + R"(,"message_id":"m1"})"));
  // An absent engine key is left out, not written as null.
  EXPECT_EQ(encode(decode<PromptBarUpdateModelContent>("{}")), "{}");

  // As with the update-model request, only the factory insists on the wild card state. The same
  // widget type accepts "prompt_bar_ai_message" when decoded.
  EXPECT_THROW(PromptBarUpdateModelOnlyWidget::make(PromptBarWidgetState::promptBarAiOptions, "m1", {}),
               std::invalid_argument);
  const auto made = PromptBarUpdateModelOnlyWidget::make(PromptBarWidgetState::promptBarWildCardFeatureState, "m1", {});
  EXPECT_EQ(made.messageId, "m1");
  // The default state is the one make accepts, so a default-constructed widget already satisfies
  // the factory's rule.
  EXPECT_EQ(PromptBarUpdateModelOnlyWidget{}.state, PromptBarWidgetState::promptBarWildCardFeatureState);

  // The first three rows go one level deeper each time, and the path follows: actions, then core,
  // then the update action. A follow-up set does not make up for a missing core set.
  expectFailures({
      {"no actions",
       testing::decoding<PromptBarUpdateModelResponse>(
           updateModelResponse(R"({"state":"prompt_bar_wild_card_feature_state"})")),
       Kind::keyNotFound, "widgets.prompt_bar.actions"},
      {"no core set",
       testing::decoding<PromptBarUpdateModelResponse>(
           updateModelResponse(R"({"state":"prompt_bar_wild_card_feature_state","actions":{"follow_up":{}}})")),
       Kind::keyNotFound, "widgets.prompt_bar.actions.core"},
      {"no update action",
       testing::decoding<PromptBarUpdateModelResponse>(
           updateModelResponse(R"({"state":"prompt_bar_wild_card_feature_state","actions":{"core":{}}})")),
       Kind::keyNotFound, "widgets.prompt_bar.actions.core.prompt_bar_update_model"},
      {"a state that is none of the four",
       testing::decoding<PromptBarUpdateModelResponse>(
           updateModelResponse(R"({"state":"wild_card","actions":)" + kUpdateCore + "}")),
       Kind::dataCorrupted, "widgets.prompt_bar.state"},
  });
}

// The code is a closed enum, while status is free text: both "error" and "s" decode. A server code
// outside the enum therefore makes the error answer itself fail to decode, and its message is lost
// with it.
TEST(PromptBarUpdateModel, ErrorAnswerWithAClosedCode) {
  expectRoundTrip<PromptBarUpdateModelErrorResponse>(
      R"({"status":"error","code":"VALIDATION_ERROR","message":"Unknown engine"})");
  EXPECT_EQ(decode<PromptBarUpdateModelErrorResponse>(R"({"status":"s","code":"INTERNAL_ERROR","message":"m"})").code,
            PromptBarUpdateModelErrorCode::internalError);
  EXPECT_EQ(fromRawValue<PromptBarUpdateModelErrorCode>("INTERNAL_ERROR"),
            PromptBarUpdateModelErrorCode::internalError);
  EXPECT_EQ(rawValue(PromptBarUpdateModelErrorCode::internalError), "INTERNAL_ERROR");
  EXPECT_EQ(fromRawValue<PromptBarUpdateModelErrorCode>(""), std::nullopt);
  // Matching is case-sensitive, so "internal_error" fails just like the unlisted "NOT_FOUND", both
  // as dataCorrupted at "code".
  expectFailures<PromptBarUpdateModelErrorResponse>({
      {R"({"status":"s","code":"internal_error","message":"m"})", Kind::dataCorrupted, "code"},
      {R"({"status":"s","code":"NOT_FOUND","message":"m"})", Kind::dataCorrupted, "code"},
      {R"({"status":"s","code":"VALIDATION_ERROR"})", Kind::keyNotFound, "message"},
      {R"({"status":1,"code":"VALIDATION_ERROR","message":"m"})", Kind::typeMismatch, "status"},
  });
}

// --- user message ------------------------------------------------------------

constexpr const char* kUnsupported =
    "Unsupported prompt_bar widget state '%' on prompt_bar_user_message response \u2014 expected "
    "'prompt_bar_ai_message' or 'prompt_bar_ai_options'.";

// Puts the state where the template has its percent sign; for "idle" the text reads "state 'idle'
// on". The template must keep that sign: without it find returns npos, and replace throws
// std::out_of_range.
std::string unsupported(const std::string& state) {
  std::string text = kUnsupported;
  return text.replace(text.find('%'), 1, state);
}

// The widget is a variant whose alternative is picked by the state string before the actions are
// read. Each alternative then has its own required core set.
TEST(PromptBarMessageWidget, StateChoosesTheForm) {
  const auto message = decode<PromptBarMessageWidget>(aiMessageWidget());
  EXPECT_EQ(message.kind(), PromptBarMessageWidget::Kind::aiMessage);
  EXPECT_EQ(encode(message), aiMessageWidget());
  const auto options = decode<PromptBarMessageWidget>(aiOptionsWidget());
  EXPECT_EQ(options.kind(), PromptBarMessageWidget::Kind::aiOptions);
  EXPECT_EQ(encode(options), aiOptionsWidget());
  EXPECT_EQ(rawValue(PromptBarMessageWidget::StateKey::state), "state");

  // The state is written as stored, whatever the case; read again, it
  // chooses by itself.
  auto mislabelled = decode<PromptBarMessageWidget>(aiOptionsWidget());
  // std::get throws std::bad_variant_access if the variant holds the other form, so this line also
  // relies on the options form having been chosen.
  std::get<PromptBarAiOptionsWidget>(mislabelled.value).state = "prompt_bar_ai_message";
  EXPECT_EQ(encode(mislabelled), aiOptionsWidget("prompt_bar_ai_message"));
  // The relabelled widget now reads as an AI message and fails at ai_agent, the first action its
  // options set lacks. The temporary string behind c_str() lives until the end of this full
  // expression, so the pointer is good for the duration of the call.
  expectFailures<PromptBarMessageWidget>({{encode(mislabelled).c_str(), Kind::keyNotFound, "actions.core.ai_agent"}});
}

TEST(PromptBarMessageWidget, OtherStatesFailAtStateWithTheirText) {
  // The list mixes valid prompt bar states that this answer does not support with near misses in
  // case and spacing. Matching is exact: nothing is trimmed or lowercased.
  for (const char* state : {"prompt_bar_user_message", "prompt_bar_wild_card_feature_state", "PROMPT_BAR_AI_MESSAGE",
                            " prompt_bar_ai_options", ""}) {
    // The actions are a complete AI-message set, so the state is the only possible cause, and the
    // error text must quote it exactly as received.
    const std::string message = unsupported(state);
    expectFailures<PromptBarMessageWidget>(
        {{aiMessageWidget(state).c_str(), Kind::dataCorrupted, "state", message.c_str()}});
  }
  // The state is read first: with "actions":{} also incomplete, the error is still reported at
  // "state". When the widget itself is null or a list, the path is empty because the failure is at
  // the root.
  expectFailures<PromptBarMessageWidget>({
      {R"({"actions":{}})", Kind::keyNotFound, "state"},
      {R"({"state":null,"actions":{}})", Kind::valueNotFound, "state"},
      {R"({"state":1,"actions":{}})", Kind::typeMismatch, "state"},
      {"null", Kind::valueNotFound, ""},
      {"[]", Kind::typeMismatch, ""},
      // The AI-message form lacking copy is not tried as the options form.
      {widget("prompt_bar_ai_message", R"({"core":)" + kAiMessageCoreWithoutCopy + "}").c_str(), Kind::keyNotFound,
       "actions.core.ai_chat_copy"},
  });
}

// One JSON object is split in two: the prompt_bar member becomes a typed widget, and the remaining
// members go into the map named other. Encoding merges them again.
TEST(PromptBarUserMessageResponse, TypedPromptBarBesideUntypedWidgets) {
  const auto empty = decode<PromptBarUserMessageResponseWidgets>("{}");
  // Unlike in the initiate, export and play answers, the prompt bar widget may be missing here;
  // that leaves an empty optional and is no error.
  EXPECT_FALSE(empty.promptBar);
  EXPECT_TRUE(empty.other.empty());
  EXPECT_EQ(encode(empty), "{}");

  const auto twoOthers = decode<PromptBarUserMessageResponseWidgets>(R"({"qr":{"state":"x"},"writer":null})");
  EXPECT_FALSE(twoOthers.promptBar);
  ASSERT_EQ(twoOthers.other.size(), 2u);
  // A null under another name is kept as an entry of kind null, so it counts towards the size and
  // is written back.
  EXPECT_EQ(twoOthers.other.at("writer").kind(), PromptBarAnyCodable::Kind::null);
  expectSameJson(encode(twoOthers), R"({"qr":{"state":"x"},"writer":null})");

  const auto mixed =
      decode<PromptBarUserMessageResponseWidgets>(R"({"prompt_bar":)" + aiOptionsWidget() + R"(,"count":7})");
  ASSERT_TRUE(mixed.promptBar);
  EXPECT_EQ(mixed.promptBar->kind(), PromptBarMessageWidget::Kind::aiOptions);
  EXPECT_EQ(mixed.other, (std::map<std::string, PromptBarAnyCodable>{{"count", PromptBarAnyCodable::int_(7)}}));
  // The typed widget must not be stored a second time among the untyped ones, or the same data
  // would exist in two places that could drift apart.
  EXPECT_FALSE(mixed.other.contains("prompt_bar"));
  expectSameJson(encode(mixed), R"({"prompt_bar":)" + aiOptionsWidget() + R"(,"count":7})");

  const std::string full = response(R"({"prompt_bar":)" + aiMessageWidget() + R"(,"qr":[1]})", "ai_agent");
  expectSameJson(encode(decode<PromptBarUserMessageResponse>(full)), full);
}

// The name prompt_bar is reserved for the typed member. Code that fills other by hand cannot use
// it to send a prompt bar widget.
TEST(PromptBarUserMessageResponse, AnUntypedPromptBarEntryIsNeverWritten) {
  const auto typed = decode<PromptBarMessageWidget>(aiOptionsWidget());
  // The entry for x is a default-constructed value, which is null. Of the two entries only that
  // one is written; prompt_bar is skipped even though no typed widget takes its place.
  const PromptBarUserMessageResponseWidgets withoutTyped{
      .promptBar = std::nullopt, .other = {{"prompt_bar", PromptBarAnyCodable::int_(1)}, {"x", {}}}};
  EXPECT_EQ(encode(withoutTyped), R"({"x":null})");
  // With both set, the typed widget is written once and the 1 is dropped; writing both would put
  // the same key into the object twice.
  const PromptBarUserMessageResponseWidgets both{.promptBar = typed,
                                                 .other = {{"prompt_bar", PromptBarAnyCodable::int_(1)}}};
  EXPECT_EQ(encode(both), R"({"prompt_bar":)" + aiOptionsWidget() + "}");
}

// A prompt_bar member that is present but unreadable is neither moved to the untyped widgets nor
// treated as absent. Null is refused as well, although null is fine for other widgets and a
// missing member is fine for this one.
TEST(PromptBarUserMessageResponse, APromptBarWidgetThatFailsFailsTheAnswer) {
  const std::string performed = R"("action_performed":{"key":"k","feature_key":"f"})";
  const std::string userMessage = unsupported("prompt_bar_user_message");
  // The unsupported-state text is the same as for a bare widget; only the path grows, from "state"
  // to "widgets.prompt_bar.state". The last three rows build the envelope by hand, because
  // response always writes a project and an action performed.
  expectFailures<PromptBarUserMessageResponse>({
      {response(R"({"prompt_bar":null})").c_str(), Kind::valueNotFound, "widgets.prompt_bar"},
      {response(R"({"prompt_bar":"x"})").c_str(), Kind::typeMismatch, "widgets.prompt_bar"},
      {response(R"({"other":1,"prompt_bar":)" + aiMessageWidget("prompt_bar_user_message") + "}").c_str(),
       Kind::dataCorrupted, "widgets.prompt_bar.state", userMessage.c_str()},
      {response("[]").c_str(), Kind::typeMismatch, "widgets"},
      {("{" + performed + R"(,"widgets":{}})").c_str(), Kind::keyNotFound, "project"},
      {(R"({"project":)" + kProject + R"(,"widgets":null,)" + performed + "}").c_str(), Kind::valueNotFound, "widgets"},
      {(R"({"project":)" + kProject + R"(,"widgets":{}})").c_str(), Kind::keyNotFound, "action_performed"},
  });
}

}  // namespace
}  // namespace velk
