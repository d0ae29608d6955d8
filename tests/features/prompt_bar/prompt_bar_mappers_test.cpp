// The prompt bar and AI chat mappers on small rows: the order of their
// checks, the typed widgets' own failures, and the update-model engines.

#include <gtest/gtest.h>

#include <string>

#include <velk/features/prompt_bar/prompt_bar_mappers.hpp>

#include "features/prompt_bar/prompt_bar_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace testing;
using K = PromptBarMapperError::Kind;

// Builds one CORE widget action as JSON text. The parameters argument is spliced in raw as the
// value of param_links, so it has to be valid JSON itself; left out, it becomes a JSON null. The
// key is not escaped, so it must not hold a quote or a backslash.
std::string core(const std::string& key, const std::string& parameters = "null") {
  return R"({"action_key":")" + key +
         R"(","action_type":"CORE","feature_key":"f","feature_action_id":"fa",)"
         R"("param_links":)" +
         parameters + "}";
}
// Same shape as core() but of type FOLLOW_UP and without param_links. It lets a test offer the
// right key under the wrong action type.
std::string followUp(const std::string& key) {
  return R"({"action_key":")" + key + R"(","action_type":"FOLLOW_UP","feature_key":"f","feature_action_id":"fa"})";
}
// Joins ready-made JSON items into an array. While out holds just the opening bracket its size is
// 1, so the first item gets no comma: "a" and "b" go through "[a" and "[a,b" to "[a,b]". No items
// give "[]".
std::string list(std::initializer_list<std::string> items) {
  std::string out = "[";
  for (const auto& item : items) out += (out.size() > 1 ? "," : "") + item;
  return out + "]";
}

// Tail shared by the expected messages. It starts with a space and ends with the parenthesis that
// each message opens before the mapper's name, so a caller supplies the text up to and including
// that name.
const std::string kMissingCore = " requires core widget actions but none were found)";

// Several rows break two rules at once. The error that comes back then tells which check a mapper
// runs first, so swapping the checks inside a mapper fails here even though the row would still be
// refused.
TEST(PromptBarMapperChecks, StateAndCoreInEachMappersOrder) {
  const auto userNoCore = promptBarRow({set("widget_state_key", "prompt_bar_user_message")});
  // Wrong state for initiate and stop alike, and an action column that is not complete JSON.
  // Initiate reports the state and stop reports the missing core actions, which shows their
  // opposite order.
  const auto wildUnreadable =
      promptBarRow({set("widget_state_key", "prompt_bar_wild_card_feature_state"), set("widget_actions_json", "{")});
  // The default row is in state prompt_bar_ai_message and has no core actions, so it passes an
  // AI-message state check and fails on the actions.
  const auto aiNoCore = promptBarRow();
  const auto userFollowUpOnly = promptBarRow(
      {set("widget_state_key", "prompt_bar_user_message"), set("widget_actions_json", list({followUp("x")}))});
  // Has a core action, so stop gets past its first check and the state is what it refuses. The key
  // "x" belongs to no mapper, so it is not left out as a mapper's own action.
  const auto optionsWithCore =
      promptBarRow({set("widget_state_key", "prompt_bar_ai_options"), set("widget_actions_json", list({core("x")}))});
  const auto userWithCore =
      promptBarRow({set("widget_state_key", "prompt_bar_user_message"), set("widget_actions_json", list({core("x")}))});

  // This row has no core actions either, so the state error shows that export looks at the state
  // first.
  expectPromptBarError([&] { mapToAiChatExportResponse(userNoCore); }, K::unexpectedWidgetState,
                       "PromptBarMapper: unexpectedWidgetState (Expected prompt_bar_ai_message, got "
                       "prompt_bar_user_message)");
  // Play accepts the state here and goes on to the core actions. The detail names the mapper,
  // ai_chat_play, rather than the column that was read.
  expectPromptBarError([&] { mapToAiChatPlayResponse(aiNoCore); }, K::missingRequiredField,
                       "PromptBarMapper: missingRequiredField (ai_chat_play" + kMissingCore);
  expectPromptBarError([&] { mapToAiChatInitiateResponse(wildUnreadable); }, K::unexpectedWidgetState,
                       "PromptBarMapper: unexpectedWidgetState (Expected prompt_bar_user_message, got "
                       "prompt_bar_wild_card_feature_state)");
  // The state is right and the action list is not empty, but its one entry is a follow-up, which
  // does not count as a core action.
  expectPromptBarError([&] { mapToAiChatInitiateResponse(userFollowUpOnly); }, K::missingRequiredField,
                       "PromptBarMapper: missingRequiredField (ai_chat_initiate" + kMissingCore);
  // Stop checks the core actions before the state.
  expectPromptBarError([&] { mapToPromptBarStopResponse(wildUnreadable); }, K::missingRequiredField,
                       "PromptBarMapper: missingRequiredField (prompt_bar_stop" + kMissingCore);
  // Stop takes user_message or ai_message, so ai_options is refused once the core check has
  // passed.
  expectPromptBarError([&] { mapToPromptBarStopResponse(optionsWithCore); }, K::unexpectedWidgetState,
                       "PromptBarMapper: unexpectedWidgetState (prompt_bar_stop expected user_message or ai_message, "
                       "got prompt_bar_ai_options)");
  // So does user message.
  expectPromptBarError([&] { mapToPromptBarUserMessageResponse(userFollowUpOnly); }, K::missingRequiredField,
                       "PromptBarMapper: missingRequiredField (prompt_bar_user_message" + kMissingCore);
  // User message takes ai_message or ai_options, so here the state prompt_bar_user_message is
  // itself the unexpected one.
  expectPromptBarError([&] { mapToPromptBarUserMessageResponse(userWithCore); }, K::unexpectedWidgetState,
                       "PromptBarMapper: unexpectedWidgetState (prompt_bar_user_message expected ai_message or "
                       "ai_options, got prompt_bar_user_message)");
  // Update model wants its own core action; a follow-up one does not count.
  expectPromptBarError(
      [&] {
        // The core action "x" is there so that the widget does have core actions; the failure can
        // then only come from the search for prompt_bar_update_model among them.
        mapToPromptBarUpdateModelResponse(
            promptBarRow({set("widget_actions_json", list({core("x"), followUp("prompt_bar_update_model")}))}));
      },
      K::missingRequiredField,
      "PromptBarMapper: missingRequiredField (prompt_bar_update_model action not found in widget_actions)");
}

// Initiate, stop and select option leave their own action out of the
// widget's actions; when it is the only core action, no core actions are
// left. Export and play leave nothing out, nor does stop on an AI message,
// and user message leaves out its key after aliasing, under which a stored
// "prompt_bar_user_message" is filed as "ai_agent": their action stays, and
// the typed set judges it.
TEST(PromptBarMapperChecks, EachLeavesOutItsOwnAction) {
  // Builds a row whose single core action has the given key. Each call below picks a state its
  // mapper accepts, so the state check cannot hide what happens to the action.
  auto onlyCore = [](const char* state, const char* key) {
    return promptBarRow({set("widget_state_key", state), set("widget_actions_json", list({core(key)}))});
  };
  const char* user = "prompt_bar_user_message";
  const char* ai = "prompt_bar_ai_message";
  expectPromptBarError([&] { mapToAiChatInitiateResponse(onlyCore(user, "ai_chat_initiate")); },
                       K::missingRequiredField,
                       "PromptBarMapper: missingRequiredField (ai_chat_initiate" + kMissingCore);
  // Stop leaves out its own action in the user-message state. The same action on an AI message is
  // kept, as the stop case further down shows, so the state alone decides between the two errors.
  expectPromptBarError([&] { mapToPromptBarStopResponse(onlyCore(user, "prompt_bar_stop")); }, K::missingRequiredField,
                       "PromptBarMapper: missingRequiredField (prompt_bar_stop" + kMissingCore);
  // The select-option widget is a free JSON value: its members have no order.
  const auto selected = mapToPromptBarSelectOptionResponse(onlyCore(ai, "prompt_bar_select_option"));
  expectSameJson(encode(selected.widgets.at("prompt_bar")),
                 R"({"state":"prompt_bar_ai_message","message_id":"message_id-v","actions":{}})", JsonOrder::unordered);
  // Kept: the AI-message set then misses its other required actions.
  EXPECT_THROW(mapToAiChatExportResponse(onlyCore(ai, "ai_chat_export")), DecodingError);
  // A DecodingError, not a PromptBarMapperError, is the point here: the mapper's own checks let
  // the row through, and the failure comes from reading the typed action set.
  EXPECT_THROW(mapToAiChatPlayResponse(onlyCore(ai, "ai_chat_play")), DecodingError);
  EXPECT_THROW(mapToPromptBarStopResponse(onlyCore(ai, "prompt_bar_stop")), DecodingError);
  EXPECT_THROW(mapToPromptBarUserMessageResponse(onlyCore(ai, "prompt_bar_user_message")), DecodingError);
}

TEST(PromptBarMapperChecks, TypedWidgetsFailWithTheReadersError) {
  // The AI-message set requires ai_chat_copy among others.
  const auto noCopy =
      promptBarRow({set("widget_actions_json", list({core("prompt_bar_user_message"), core("ai_chat_play"),
                                                     core("ai_chat_export"), core("prompt_bar_stop")}))});
  // The error is caught by hand because its kind and path are both inspected. ADD_FAILURE covers a
  // mapper that returns normally, and an exception of another type is not caught here, so it fails
  // the test too.
  try {
    mapToAiChatExportResponse(noCopy);
    ADD_FAILURE() << "decoded";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
    // Only part of the path is matched: the missing key must be reported somewhere under the core
    // actions.
    EXPECT_NE(e.pathString().find("core"), std::string::npos) << e.what();
  }
  // Follow-up actions without "prompt_bar_followup" do not make the set.
  const auto userFollowUps = promptBarRow(
      {set("widget_state_key", "prompt_bar_user_message"),
       set("widget_actions_json", list({core("prompt_bar_user_message"), followUp("other")})),
       set("param_tree_json",
           R"([{"id":"p","key":"prompt_bar_user_prompt","type":"string","depth":0,"display_name":"P"}])")});
  // Initiate's own checks pass, since the state is prompt_bar_user_message and a core action other
  // than ai_chat_initiate is present. What is refused is the follow-up "other", which cannot stand
  // in for prompt_bar_followup.
  EXPECT_THROW(mapToAiChatInitiateResponse(userFollowUps), DecodingError);
}

TEST(PromptBarMapperChecks, SelectOptionNeverChecks) {
  // A NULL action column gives no widgets at all, not an error. The default row's empty list, used
  // next, still gives one widget, so NULL and empty are not interchangeable.
  EXPECT_TRUE(mapToPromptBarSelectOptionResponse(promptBarRow({null("widget_actions_json")})).widgets.empty());
  // An empty action list is a widget without actions, under the row's key
  // as stored.
  const auto response = mapToPromptBarSelectOptionResponse(promptBarRow({null("widget_key")}));
  // This has to be an ASSERT: with no widget under the empty key, the at("") below would throw.
  ASSERT_EQ(response.widgets.size(), 1u);
  expectSameJson(encode(response.widgets.at("")),
                 R"({"state":"prompt_bar_ai_message","message_id":"message_id-v","actions":{}})", JsonOrder::unordered);
  // The same NULL widget key ends up in two forms: the widget is filed under "", while the message
  // in the project gets the fallback "prompt_bar".
  EXPECT_EQ(response.project.thread->messages.at(0).widgetKey, "prompt_bar");
}

// Unusable engine text never makes this mapper throw. A value that is missing, unparsable, not a
// list, or a list holding a non-object gives no engines at all, while an object whose engine_key
// is empty, absent or not a text is dropped alone. In the last case five entries leave "b" and
// "a", in that order; the null file_id is left out and the missing display name becomes "".
TEST(PromptBarUpdateModel, EnginesEngineKeyAndWidgetKey) {
  struct Case {
    const char* what;
    std::optional<std::string> engines;
    std::string values;
  } cases[] = {
      {"absent", std::nullopt, "[]"},
      {"not JSON", "x", "[]"},
      {"an object", R"({"engine_key":"a"})", "[]"},
      {"a list holding a number", R"([{"engine_key":"a"},1])", "[]"},
      {"empty keys skipped, order kept",
       R"([{"engine_key":"b","display_name":"B","file_id":"i"},{"engine_key":""},)"
       R"({"engine_key":"a","file_id":null},{"engine_key":1},{"display_name":"no key"}])",
       R"([{"engine_key":"b","display_name":"B","file_id":"i"},{"engine_key":"a","display_name":""}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The row is given a user-message state and an empty widget key on purpose, so that the
    // expected output can be seen not to copy either of them.
    const auto row = promptBarRow({c.engines ? set("engines_json", *c.engines) : null("engines_json"),
                                   set("widget_actions_json", list({core("prompt_bar_update_model")})),
                                   set("widget_state_key", "prompt_bar_user_message"), set("widget_key", "")});
    // The widget appears under "prompt_bar" in the wild-card state whatever the row says. The
    // engines are placed in the action's engine_key parameter although its param_links are null,
    // and the list's own display name is "".
    expectSameJson(encode(mapToPromptBarUpdateModelResponse(row).widgets),
                   R"({"prompt_bar":{"state":"prompt_bar_wild_card_feature_state",)"
                   R"("actions":{"core":{"prompt_bar_update_model":{"parameters":{"engine_key":)"
                   R"({"values":)" +
                       c.values + R"(,"display_name":""}},"feature_key":"f"}}},"message_id":"message_id-v"}})");
  }
  // Maps a row with the given parameters_json and returns the engine key found in the content of
  // its first message.
  auto contentOf = [](std::string parameters) {
    const auto response = mapToPromptBarUpdateModelResponse(
        promptBarRow({set("parameters_json", std::move(parameters)), set("widget_key", ""),
                      set("widget_actions_json", list({core("prompt_bar_update_model")}))}));
    // Unlike select option, update model keeps an empty widget key on the message as it is,
    // without the "prompt_bar" fallback.
    EXPECT_EQ(response.project.thread->messages.at(0).widgetKey, "");
    return response.project.thread->messages.at(0).content.engineKey;
  };
  // Parameters without an engine_key entry leave the content's engine key unset; the "x" of
  // another key is not picked up.
  EXPECT_EQ(contentOf(R"([{"key":"other","value":"x"}])"), std::nullopt);
  // With duplicate entries the first one wins, so "a" is kept and "b" ignored.
  EXPECT_EQ(contentOf(R"([{"key":"engine_key","value":"a"},{"key":"engine_key","value":"b"}])"), "a");
}

}  // namespace
}  // namespace velk
