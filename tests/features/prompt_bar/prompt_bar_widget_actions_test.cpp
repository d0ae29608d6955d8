// The prompt bar widget actions builder: aliasing, exclusion, the parameters
// chosen by the stored key, filing by type, and the follow-up suggestions.

#include <gtest/gtest.h>

#include <string>

#include <velk/features/prompt_bar/prompt_bar_widget_actions.hpp>

#include "features/prompt_bar/prompt_bar_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace testing;

// The type and the links are raw JSON, so a caller passes "CORE" with its quotes or a bare null;
// the key and the feature key get their quotes here. The feature action id is made from the key,
// since an action without one makes the whole list unreadable.
std::string action(const std::string& key, const std::string& type, const std::string& featureKey = "prompt_bar",
                   const std::string& links = "null") {
  return R"({"action_key":")" + key + R"(","action_type":)" + type + R"(,"feature_key":")" + featureKey +
         R"(","feature_action_id":"fa-)" + key + R"(","param_links":)" + links + "}";
}
// The id must match a node's id, not its key, for the link to reach that node.
std::string link(const std::string& id, bool required = true) {
  return R"({"parameter_id":")" + id + R"(","is_required":)" + (required ? "true" : "false") + "}";
}
// Extra fields must start with a comma. The depth is 0 for children as well, so nesting in these
// tests rests on parent_id alone.
std::string node(const std::string& id, const std::string& key, const std::string& extra = "") {
  return R"({"id":")" + id + R"(","key":")" + key + R"(","type":"string","depth":0)" + extra + "}";
}

// The maps as JSON, for comparison: {"core": {...}, "follow_up": {...}}.
std::string mapsJson(const std::optional<PromptBarWidgetActionsResult>& result) {
  // The maps come wrapped, as the actions member beside the fixed state "s". A map that is not set
  // leaves its key out, while one that is set shows up even when the test cares only about the
  // other.
  return encodeWidgetPayload("s", std::nullopt, result);
}

// Starts from the base row, whose action list is "[]" and which has no parameter nodes or stored
// follow-ups, so a test names just the columns it is about. The exclusion is handed on unchanged.
std::optional<PromptBarWidgetActionsResult> build(std::initializer_list<Column> columns,
                                                  std::optional<std::string> exclude = std::nullopt) {
  return buildPromptBarWidgetActionsFromRow(promptBarRow(columns), exclude);
}

TEST(PromptBarWidgetActions, AbsentUnreadableOrEmpty) {
  // A null column gives no result at all, and so does one that is not JSON.
  EXPECT_EQ(build({null("widget_actions_json")}), std::nullopt);
  EXPECT_EQ(build({set("widget_actions_json", "{")}), std::nullopt);
  // One stored action without its feature action id spoils the list.
  EXPECT_EQ(
      build({set("widget_actions_json", jsonArray({action("ai_chat_play", R"("CORE")"),
                                                   R"({"action_key":"x","action_type":"CORE","feature_key":"f"})"}))}),
      std::nullopt);
  // The base row's empty list is readable, so there is a result, with neither map set. This
  // differs from the nullopt above.
  const auto empty = build({});
  ASSERT_TRUE(empty.has_value());
  EXPECT_FALSE(empty->core.has_value());
  EXPECT_FALSE(empty->followUp.has_value());
}

TEST(PromptBarWidgetActions, AliasExclusionTypesAndLaterWins) {
  // Seven stored actions become four. The user message moves to ai_agent and takes that feature
  // key too; the second ai_chat_play replaces the first; no_type and odd_type are filed nowhere,
  // since null and lower-case "core" are not known types. The key in capitals matches no alias and
  // is kept as it is.
  const std::string actions = jsonArray(
      {action("prompt_bar_user_message", R"("CORE")"), action("ai_chat_play", R"("CORE")", "first"),
       action("ai_chat_play", R"("CORE")", "second"), action("no_type", "null"), action("odd_type", R"("core")"),
       action("prompt_bar_stop", R"("FOLLOW_UP")"), action("PROMPT_BAR_USER_MESSAGE", R"("CORE")")});
  const std::string aliased = R"("ai_agent":{"feature_key":"ai_agent","parameters":{}})";
  const std::string rest = R"("ai_chat_play":{"feature_key":"second","parameters":{}},)"
                           R"("PROMPT_BAR_USER_MESSAGE":{"feature_key":"prompt_bar","parameters":{}})";
  // Stop lands here purely by its stored type, FOLLOW_UP; the key has no say in which map an
  // action joins.
  const std::string followUp = R"("follow_up":{"prompt_bar_stop":{"feature_key":"prompt_bar","parameters":{}}})";

  // The assembled parameters are free JSON maps: their members have no order.
  expectSameJson(mapsJson(build({set("widget_actions_json", actions)})),
                 R"({"state":"s","actions":{"core":{)" + aliased + "," + rest + "}," + followUp + "}}",
                 JsonOrder::unordered);
  // The exclusion compares the client's key.
  expectSameJson(mapsJson(build({set("widget_actions_json", actions)}, "prompt_bar_user_message")),
                 R"({"state":"s","actions":{"core":{)" + aliased + "," + rest + "}," + followUp + "}}",
                 JsonOrder::unordered);
  // Aliasing comes before the exclusion, so ai_agent removes the stored user message, while its
  // stored key, tried just above, removes nothing.
  expectSameJson(mapsJson(build({set("widget_actions_json", actions)}, "ai_agent")),
                 R"({"state":"s","actions":{"core":{)" + rest + "}," + followUp + "}}", JsonOrder::unordered);
}

TEST(PromptBarWidgetActions, ParametersFollowTheStoredKey) {
  // The nodes form a flat list: o1 and o2 belong to o through parent_id, and the others are roots.
  // Several lack a name or a value, to bring out what is written in their place.
  const std::string nodes =
      jsonArray({node("p1", "prompt_bar_user_prompt", R"(,"field_order":2)"),
                 node("p2", "prompt_bar_attached_action_key", R"(,"value":"v","display_name":"Key","field_order":1)"),
                 node("p3", "unrelated"), node("t", "title"), node("o", "options"),
                 node("o1", "first", R"(,"parent_id":"o","display_name":"First","value":"1")"),
                 node("o2", "second", R"(,"parent_id":"o")")});
  // p1 is linked twice, first as optional and then as required. p3 is linked as well, but its key
  // is not one the agent action takes, so it appears nowhere in the result.
  const std::string userLinks = jsonArray({link("p1", false), link("p2"), link("p3"), link("p1")});
  // Only the two roots are linked. The options themselves are reached as children of o and need no
  // links.
  const std::string selectLinks = jsonArray({link("t"), link("o")});
  // The same links are given to three actions, yet only the user message gets parameters from
  // them: the key picks which parameters are built, and copy and play have none. The feature key
  // "x" gives way to the alias's ai_agent.
  const std::string actions = jsonArray({action("prompt_bar_user_message", R"("CORE")", "x", userLinks),
                                         action("ai_chat_copy", R"("CORE")", "ai_chat_standard", userLinks),
                                         action("ai_chat_play", R"("CORE")", "ai_chat_standard", userLinks),
                                         action("prompt_bar_select_option", R"("CORE")", "prompt_bar", selectLinks)});
  // Missing pieces are filled differently by place: a prompt parameter without a name shows "" and
  // without a value null, whereas an option falls back to its key for both, so o2 becomes "second"
  // twice.
  expectSameJson(mapsJson(build({set("widget_actions_json", actions), set("param_tree_json", nodes)})),
                 R"({"state":"s","actions":{"core":{)"
                 // The later link for p1 makes it required; roots by field order.
                 R"("ai_agent":{"feature_key":"ai_agent","parameters":{)"
                 R"("prompt_bar_user_prompt":{"key":"prompt_bar_user_prompt","type":"string","display_name":"",)"
                 R"("required":true,"value":null},)"
                 R"("prompt_bar_attached_action_key":{"key":"prompt_bar_attached_action_key","type":"string",)"
                 R"("display_name":"Key","required":true,"value":"v"}}},)"
                 R"("ai_chat_copy":{"feature_key":"ai_chat_standard","parameters":{}},)"
                 R"("ai_chat_play":{"feature_key":"ai_chat_standard","parameters":{}},)"
                 // A title without a value is ""; an option without a name or value
                 // shows its key.
                 R"("prompt_bar_select_option":{"feature_key":"prompt_bar","parameters":{"title":"",)"
                 R"("options":[{"label":"First","value":"1"},{"label":"second","value":"second"}]}}}}})",
                 JsonOrder::unordered);

  // Unreadable nodes: the parameters of an empty tree.
  expectSameJson(mapsJson(build({set("widget_actions_json", actions), set("param_tree_json", "x")})),
                 R"({"state":"s","actions":{"core":{"ai_agent":{"feature_key":"ai_agent","parameters":{}},)"
                 R"("ai_chat_copy":{"feature_key":"ai_chat_standard","parameters":{}},)"
                 R"("ai_chat_play":{"feature_key":"ai_chat_standard","parameters":{}},)"
                 R"("prompt_bar_select_option":{"feature_key":"prompt_bar","parameters":{"title":"","options":[]}}}}})",
                 JsonOrder::unordered);
}

TEST(PromptBarWidgetActions, ExportFormatsFollowTheContentType) {
  // One format parameter with five children. f5 has no value, so it matches no content type and
  // turns up in none of the three results.
  const std::string nodes =
      jsonArray({node("f", "ai_chat_export_format", R"(,"display_name":"Format")"),
                 node("f1", "t", R"(,"parent_id":"f","value":"text")"),
                 node("f2", "p", R"(,"parent_id":"f","value":"png","icon_file_id":"i")"),
                 node("f3", "j", R"(,"parent_id":"f","value":"jpg","display_name":"JPG")"),
                 node("f4", "m", R"(,"parent_id":"f","value":"mp4")"), node("f5", "none", R"(,"parent_id":"f")")});
  // Only f is linked. That makes the parameter itself required, while its values are still written
  // as not required.
  const std::string actions =
      jsonArray({action("ai_chat_export", R"("CORE")", "ai_chat_standard", jsonArray({link("f")}))});
  // Runs the same action and nodes again with another content type, so a difference between the
  // results can come only from that column.
  auto formats = [&](const char* contentType) {
    return mapsJson(
        build({set("widget_actions_json", actions), set("param_tree_json", nodes), set("content_type", contentType)}));
  };
  // The frame around the values is the same for each content type; the caller supplies the list's
  // members, joined by commas.
  auto expected = [](const std::string& values) {
    return R"({"state":"s","actions":{"core":{"ai_chat_export":{"feature_key":"ai_chat_standard","parameters":)"
           R"({"ai_chat_export_format":{"display_name":"Format","required":true,"values":[)" +
           values + "]}}}}}}";
  };
  // An image keeps png and jpg, in the order of the nodes. The icon is written only for f2, which
  // has an icon file id, and a missing display name is "", not the key as it is for a select
  // option.
  expectSameJson(formats("image"),
                 expected(R"({"key":"p","type":"option","value":"png","display_name":"","required":false,"icon":"i"},)"
                          R"({"key":"j","type":"option","value":"jpg","display_name":"JPG","required":false})"),
                 JsonOrder::unordered);
  expectSameJson(formats("video"),
                 expected(R"({"key":"m","type":"option","value":"mp4","display_name":"","required":false})"),
                 JsonOrder::unordered);
  expectSameJson(formats("text"),
                 expected(R"({"key":"t","type":"option","value":"text","display_name":"","required":false})"),
                 JsonOrder::unordered);
}

TEST(PromptBarWidgetActions, StoredFollowUpsBecomeTheFollowUpAction) {
  // The second suggestion has no icon and is expected back with an empty one.
  const std::string followups =
      R"([{"attached_action_key":"a","label":"A","icon":"i"},{"attached_action_key":"b","label":"B"}])";
  const std::string suggestions = R"({"suggestions":[{"attached_action_key":"a","label":"A","icon":"i"},)"
                                  R"({"attached_action_key":"b","label":"B","icon":""}]})";
  // No action is stored here, since the base row's list is empty. The suggestions alone are enough
  // to create the follow-up action, under the feature key prompt_bar.
  expectSameJson(mapsJson(build({set("followups_json", followups)})),
                 R"({"state":"s","actions":{"follow_up":{"prompt_bar_followup":{"feature_key":"prompt_bar",)"
                 R"("parameters":)" +
                     suggestions + "}}}}",
                 JsonOrder::unordered);
  // The exclusion also covers the action made from stored suggestions, not just those in the
  // action list. The arrow needs a result to be there, which the readable empty list provides.
  EXPECT_FALSE(build({set("followups_json", followups)}, "prompt_bar_followup")->followUp.has_value());
  // A suggestion with neither key nor label is unreadable. That costs the follow-up action but not
  // the result as a whole.
  EXPECT_FALSE(build({set("followups_json", "[{}]")})->followUp.has_value());
  // A stored follow-up action of that key keeps its own feature key and
  // gets the suggestions.
  expectSameJson(mapsJson(build({set("followups_json", followups),
                                 set("widget_actions_json",
                                     jsonArray({action("prompt_bar_followup", R"("FOLLOW_UP")", "own")}))})),
                 R"({"state":"s","actions":{"follow_up":{"prompt_bar_followup":{"feature_key":"own","parameters":)" +
                     suggestions + "}}}}",
                 JsonOrder::unordered);
}

TEST(PromptBarWidgetActions, UpdateModelEnginesComeFromTheNodesChildren) {
  // The child's key becomes the engine key and its icon file id the file_id, so "fast" and "icon"
  // change names on the way. The child has no display name and gets ""; "Model" belongs to the
  // parent.
  const std::string nodes = jsonArray({node("e", "engine_key", R"(,"display_name":"Model")"),
                                       node("e1", "fast", R"(,"parent_id":"e","icon_file_id":"icon")")});
  expectSameJson(
      mapsJson(build({set("param_tree_json", nodes),
                      set("widget_actions_json", jsonArray({action("prompt_bar_update_model", R"("CORE")", "prompt_bar",
                                                                   jsonArray({link("e")}))}))})),
      R"({"state":"s","actions":{"core":{"prompt_bar_update_model":{"feature_key":"prompt_bar","parameters":)"
      R"({"engine_key":{"values":[{"engine_key":"fast","display_name":"","file_id":"icon"}],)"
      R"("display_name":"Model"}}}}}})",
      JsonOrder::unordered);
}

TEST(PromptBarMessageParameter, TheFirstEntryOfTheKeyDecides) {
  // Without stored parameters, or with text that is not JSON, there is no value and no error.
  EXPECT_EQ(findPromptBarMessageParameter(std::nullopt, "engine_key"), std::nullopt);
  EXPECT_EQ(findPromptBarMessageParameter("{", "engine_key"), std::nullopt);
  // A value that is not a string counts as none; the number 1 is not turned into "1".
  EXPECT_EQ(findPromptBarMessageParameter(R"([{"key":"engine_key","value":1}])", "engine_key"), std::nullopt);
  // The null entry and the one without a key are passed over, and the search ends at the first
  // match, so "b" is not looked at.
  EXPECT_EQ(findPromptBarMessageParameter(R"([null,{"value":"x"},{"key":"engine_key","value":"a"},)"
                                          R"({"key":"engine_key","value":"b"}])",
                                          "engine_key"),
            "a");
  // The first entry with the key settles the answer even though it has no value. The search does
  // not go on to "b".
  EXPECT_EQ(
      findPromptBarMessageParameter(R"([null,{"key":"engine_key"},{"key":"engine_key","value":"b"}])", "engine_key"),
      std::nullopt);
}

}  // namespace
}  // namespace velk
