/*
 * Follows a query row through the writer's mapping layer. The row's JSON columns become a core and
 * a follow-up map of actions, each action gets parameters from the parameter tree or from
 * fallbacks, and the typed sets then judge whether the maps are complete. Unreadable column text
 * gives no value, while an unknown widget key or a lack of needed core actions throws
 * AiWriterMapperError, and an incomplete typed set throws DecodingError. Results with free-form
 * parameter maps are compared without regard to member order, the others as exact text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include <velk/features/ai_writer/ai_writer_builders.hpp>
#include <velk/features/ai_writer/ai_writer_mappers.hpp>
#include <velk/features/ai_writer/ai_writer_responses.hpp>
#include <velk/features/ai_writer/ai_writer_widget_actions.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using Kind = DecodingError::Kind;

// A row whose other columns are fixed, with the given JSON columns (null when
// absent).
AiWriterQueryRow rowWith(std::optional<std::string> actions, std::optional<std::string> tree = std::nullopt,
                         std::string extra = {}) {
  // The columns hold JSON as text inside a JSON row, so their content is encoded once more as a
  // string, which escapes its quotes. The word null is written bare for an absent column.
  auto quoted = [](const std::optional<std::string>& text) { return text ? encode(*text) : std::string("null"); };
  // extra is placed just before the closing brace, so it has to start with a comma when it is
  // given.
  return decode<AiWriterQueryRow>(
      R"({"project_id":"p","project_created_at":"pc","project_updated_at":"pu","thread_id":"t",)"
      R"("thread_created_at":"tc","thread_updated_at":"tu","message_id":"m","message_created_at":"mc",)"
      R"("message_updated_at":"mu","widget_key":"","ai_writer_message_id":"m","selected_model":"gpt",)"
      R"("widget_state_key":"writer_preview_with_content","widget_actions_json":)" +
      quoted(actions) + R"(,"param_tree_json":)" + quoted(tree) + extra + "}");
}

// type and links are pasted in as raw JSON, so a text needs its own quotes and null or a number
// can be passed as well. A null pointer for type leaves the member out altogether, which is a case
// of its own.
std::string rawAction(const char* key, const char* type, const char* links = "null",
                      const char* feature = "ai_writer") {
  std::string out = std::string(R"({"action_key":")") + key + R"(","feature_key":")" + feature +
                    R"(","feature_action_id":"fa","param_links":)" + links;
  if (type) out += std::string(R"(,"action_type":)") + type;
  return out + "}";
}

// Nothing is checked here: the caller must first have asserted that the result and its core map
// exist. A key that is not in the map makes at() throw.
std::string encodedParameters(const std::optional<AiWriterWidgetActionsResult>& result, const char* key) {
  return encode(result->core->at(key).parameters);
}

// An action type that cannot be read costs the action its type and nothing more, whether it is
// unknown text, null, a number or absent. The comparison is case-sensitive, so "core" is unknown.
// Links and the feature key get no such leniency.
TEST(AiWriterRawWidgetAction, LenientTypeStrictLinks) {
  for (const char* type : {R"("core")", "null", "1", R"("")"}) {
    SCOPED_TRACE(type);
    const auto action = decode<AiWriterRawWidgetAction>(rawAction("k", type));
    EXPECT_EQ(action.actionType, std::nullopt);
    EXPECT_EQ(action.featureKey, "ai_writer");
  }
  EXPECT_EQ(decode<AiWriterRawWidgetAction>(rawAction("k", nullptr)).actionType, std::nullopt);
  EXPECT_EQ(decode<AiWriterRawWidgetAction>(rawAction("k", R"("FOLLOW_UP")", "[]")).paramLinks,
            std::vector<AiWriterActionParamLink>{});
  // The number 1 is not taken for true, and the path counts links from 0. The action's own type is
  // valid in both cases, so it cannot be the cause.
  testing::expectFailures<AiWriterRawWidgetAction>({
      {R"({"action_key":"k","action_type":"CORE","feature_key":"f","feature_action_id":"a",)"
       R"("param_links":[{"parameter_id":"p","is_required":1}]})",
       Kind::typeMismatch, "param_links[0].is_required"},
      {R"({"action_key":"k","action_type":"CORE","feature_action_id":"a"})", Kind::keyNotFound, "feature_key"},
  });
  testing::expectFailures<AiWriterFlatParamNode>({{R"({"id":"a","key":"k","type":"t"})", Kind::keyNotFound, "depth"}});
  // The members arrive in another order and leave in the declared one, and a null value is dropped
  // instead of being written back.
  EXPECT_EQ(encode(decode<AiWriterFlatParamNode>(R"({"depth":0,"type":"t","key":"k","id":"a","value":null})")),
            R"({"id":"a","key":"k","type":"t","depth":0})");
}

TEST(AiWriterWidgetActionsFromRow, FilingAndFallbacks) {
  // A NULL column and text that is not JSON both give no result at all.
  EXPECT_EQ(buildAiWriterWidgetActionsFromRow(rowWith(std::nullopt)), std::nullopt);
  EXPECT_EQ(buildAiWriterWidgetActionsFromRow(rowWith("not json")), std::nullopt);
  // One undecodable action spoils the list.
  EXPECT_EQ(buildAiWriterWidgetActionsFromRow(
                rowWith("[" + rawAction("writer_rewrite", R"("CORE")") + R"(,{"action_key":"x"}])")),
            std::nullopt);
  // An empty list is readable, so there is a result, but neither of its sets exists.
  const auto empty = buildAiWriterWidgetActionsFromRow(rowWith("[]"));
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->core, std::nullopt);
  EXPECT_EQ(empty->followUp, std::nullopt);

  // Seven actions go in. Four are CORE, but two of them share the key writer_rewrite, which leaves
  // 3 entries. The FOLLOW_UP writer_rewrite is filed in the other map, so it does not replace the
  // core one, and with some_other_action it makes 2.
  const std::string actions =
      "[" + rawAction("writer_update_text", R"("CORE")") + "," + rawAction("writer_rewrite", R"("CORE")", "[]", "old") +
      "," + rawAction("writer_rewrite", R"("CORE")") + "," + rawAction("writer_rewrite", R"("FOLLOW_UP")") + "," +
      rawAction("writer_rewrite_all", R"("CORE")") + "," + rawAction("some_other_action", R"("FOLLOW_UP")") + "," +
      rawAction("writer_proofread", R"("core")") + "]";
  // A broken parameter tree gives every action its fallbacks.
  const auto result = buildAiWriterWidgetActionsFromRow(rowWith(actions, R"([{"id":"x"}])"));
  ASSERT_TRUE(result && result->core && result->followUp);
  EXPECT_EQ(result->core->size(), 3u);                                    // proofread has no readable type
  EXPECT_EQ(result->core->at("writer_rewrite").featureKey, "ai_writer");  // the later one
  EXPECT_EQ(result->followUp->size(), 2u);
  // An action key outside the writer's vocabulary is kept, but there are no parameters to assemble
  // for it.
  EXPECT_TRUE(result->followUp->at("some_other_action").parameters.empty());
  // The assembled parameters are free JSON maps: their members have no order.
  testing::expectSameJson(
      encodedParameters(result, "writer_update_text"),
      R"({"doc":{"type":"object","display_name":"CRDT payload","required":true,)"
      R"("properties":{"updates_b64":{"type":"array","required":true}}},)"
      R"("since_seq":{"key":"since_seq","type":"number","value":null,"display_name":"Client last seq","required":true}})",
      testing::JsonOrder::unordered);
  testing::expectSameJson(encodedParameters(result, "writer_rewrite"),
                          R"({"selection":{"block_id":"","range_start":0,"range_length":0,"text":""}})",
                          testing::JsonOrder::unordered);
  // This action has no fallback prompt: without a node in the tree the parameter is left out,
  // whereas the reply and proofread actions below get a default one.
  EXPECT_EQ(encodedParameters(result, "writer_rewrite_all"), "{}");

  // Excluding the only core action leaves the follow-ups.
  const auto excluded =
      buildAiWriterWidgetActionsFromRow(rowWith("[" + rawAction("writer_edit_text", R"("FOLLOW_UP")") + "," +
                                                rawAction("writer_export_text", R"("CORE")") + "]"),
                                        "writer_export_text");
  // A core map that loses its last action becomes absent, not empty, which matters to callers that
  // test whether it exists.
  ASSERT_TRUE(excluded.has_value());
  EXPECT_EQ(excluded->core, std::nullopt);
  EXPECT_EQ(excluded->followUp->size(), 1u);
}

// The argument order differs from ParameterNode's constructor: value, name and required come first
// because the tests set them most, while icon and type come last.
ParameterNode node(std::string key, std::optional<std::string> value = std::nullopt,
                   std::optional<std::string> displayName = std::nullopt, bool required = false,
                   std::optional<std::vector<ParameterNode>> children = std::nullopt,
                   std::optional<std::string> icon = std::nullopt, std::string type = "text") {
  return ParameterNode(std::move(key), std::move(icon), std::move(type), std::move(value), std::move(displayName),
                       required, std::move(children));
}

TEST(AiWriterParameterBuilders, DescriptorsFromNodes) {
  // Only roots are searched: a "user_prompt" below another root is not found.
  const std::vector<ParameterNode> roots{node("group", std::nullopt, "G", true, std::vector{node("user_prompt", "x")})};
  // Were nested nodes searched, the value "x" would turn up in the parameters below; instead the
  // reply gets its default prompt, with a null value.
  EXPECT_EQ(findAiWriterParameterNode(roots, "user_prompt"), std::nullopt);
  testing::expectSameJson(encode(transformAiWriterParameterTree(roots, "writer_generate_reply")),
                          R"({"user_prompt":{"key":"user_prompt","type":"text","display_name":"User prompt",)"
                          R"("required":false,"value":null}})",
                          testing::JsonOrder::unordered);
  // Proofread's default prompt is required, while the one for the reply above is not.
  testing::expectSameJson(encode(transformAiWriterParameterTree({}, "writer_proofread")),
                          R"({"user_prompt":{"key":"user_prompt","type":"text","display_name":"User prompt",)"
                          R"("required":true,"value":null}})",
                          testing::JsonOrder::unordered);
  // A node that exists but has no display name is labelled with its key, "user_prompt". The label
  // "User prompt" belongs to the default used when the node is missing.
  testing::expectSameJson(encode(buildAiWriterFieldParameter(node("user_prompt"))),
                          R"({"key":"user_prompt","type":"text","display_name":"user_prompt","required":false,)"
                          R"("value":null})",
                          testing::JsonOrder::unordered);
  // The document keeps its children as properties but "updates_b64" is
  // always the required array.
  testing::expectSameJson(
      encode(buildAiWriterDocParameter(
          node("doc", std::nullopt, std::nullopt, true,
               std::vector{node("updates_b64", std::nullopt, std::nullopt, false, std::nullopt, std::nullopt, "string"),
                           node("lang")}))),
      R"({"type":"object","display_name":"doc","required":true,"properties":{)"
      R"("updates_b64":{"type":"array","required":true},"lang":{"type":"text","required":false}}})",
      testing::JsonOrder::unordered);
  // Each child becomes an option whatever its own type is, here "select" and "text". A child
  // without a display name is labelled with its key and still writes a value member, while the
  // icon is written just where the node has one.
  testing::expectSameJson(
      encode(buildAiWriterSelectOptions(
          node("tone_key", std::nullopt, "Tone", true,
               std::vector{node("a", std::nullopt, std::nullopt, true, std::nullopt, "ic", "select"),
                           node("b", "bee", "Bee")}))),
      R"({"values":[{"key":"a","type":"option","value":"","display_name":"a","required":true,"icon":"ic"},)"
      R"({"key":"b","type":"option","value":"bee","display_name":"Bee","required":false}]})",
      testing::JsonOrder::unordered);
  // A node without children still gives a list, so a reader that requires the values member
  // accepts it.
  EXPECT_EQ(encode(buildAiWriterSelectOptions(node("tone_key"))), R"({"values":[]})");
  // The action key decides which parameters are assembled, not the tree: the prompt node offered
  // here is ignored for actions without input, for a key in the wrong case and for an unknown key.
  for (const char* key :
       {"writer_initiate_compose", "writer_exit_edit_mode", "writer_create_new_text", "Writer_rewrite", "anything"}) {
    EXPECT_TRUE(transformAiWriterParameterTree({node("user_prompt")}, key).empty()) << key;
  }
}

TEST(AiWriterBuilders, ContentsProjectAndWidgetKey) {
  const AiWriterQueryRow row = rowWith("[]");
  EXPECT_EQ(resolveAiWriterWidgetKey(row), "ai_writer");
  // The key must match exactly, case and spaces included. The error quotes the refused text
  // unchanged, so the trailing space stays visible.
  for (const char* key : {"AI_WRITER", "ai_writer ", "qr_create_code"}) {
    AiWriterQueryRow other = row;
    other.widgetKey = key;
    try {
      resolveAiWriterWidgetKey(other);
      // Reached only when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << key;
    } catch (const AiWriterMapperError& e) {
      EXPECT_EQ(e.kind(), AiWriterMapperError::Kind::invalidFieldType);
      EXPECT_EQ(e.detail(), std::string("widget_key: unrecognized value '") + key + "'");
    }
  }

  AiWriterQueryRow noModel =
      rowWith("[]", std::nullopt, R"(,"suggestions_json":"[]","snapshot_seq":4,"snapshot_b64":"ROW")");
  noModel.selectedModel = "";
  // The snapshot passed as an argument wins over the row's, so "ARG" is written and not "ROW",
  // while snapshot_seq still comes from the row's 4.
  const AiWriterContent content = buildAiWriterContent(noModel, "ARG", {RemoteUpdate{1, "U"}});
  EXPECT_EQ(
      encode(content),
      R"({"id":"m","seq":0,"snapshot_b64":"ARG","snapshot_seq":4,"remote_updates":[{"seq":1,"update_b64":"U"}]})");
  // Without an argument the row's snapshot is used.
  EXPECT_EQ(buildAiWriterContent(noModel, std::nullopt, {}).snapshotB64, "ROW");
  noModel.suggestionsJson = R"([{"id":"s"}])";
  // A suggestion that has just an id cannot be read. That leaves the suggestions absent and does
  // not fail the content.
  EXPECT_EQ(buildAiWriterContent(noModel, std::nullopt, {}).suggestions, std::nullopt);
  EXPECT_EQ(encode(buildInitiateComposeContent(noModel)), R"({"seq":0,"selected_model":""})");
  EXPECT_EQ(encode(buildExportContent(noModel, "f")), R"({"id":"m","file_id":"f"})");

  // The short column values show where each one lands: pc and pu on the project, tc and tu on the
  // thread, mc and mu on the message. The absent file id is left out, not written as null.
  EXPECT_EQ(encode(buildAiWriterProject(row, "ai_writer", AiWriterExportContent{"m", std::nullopt})),
            R"({"id":"p","thread":{"id":"t","messages":[{"id":"m","content":{"id":"m"},"widget_key":"ai_writer",)"
            R"("created_at":"mc","updated_at":"mu"}],"created_at":"tc","updated_at":"tu"},"created_at":"pc",)"
            R"("updated_at":"pu"})");

  // Without widget actions the widget has neither set.
  const auto widget = buildAiWriterTypedWidget<AiWriterPreviewContentCoreActions, EmptyCodable>(row, std::nullopt);
  // The builder accepts the lack of both sets here; the demand for core actions shows in the
  // mapper test below.
  EXPECT_EQ(encode(widget), R"({"state":"writer_preview_with_content","actions":{},"message_id":"m"})");
  // A set lacking an action fails with the reader's error, unchanged.
  try {
    // Actions are filed by their action type, so writer_edit_text lands in core although the typed
    // follow-up set is where it is declared. The core set then lacks writer_export_text, and the
    // path names that.
    buildAiWriterTypedWidget<AiWriterResultCoreActions, AiWriterResultFollowUpActions>(
        row, buildAiWriterWidgetActionsFromRow(rowWith("[" + rawAction("writer_edit_text", R"("CORE")") + "]")));
    ADD_FAILURE() << "built";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), Kind::keyNotFound);
    EXPECT_EQ(e.pathString(), "actions.core.writer_export_text");
  }
}

// Initiate compose and create new text leave their own action out of the
// widget's actions, so as the only core action it leaves none; proofread
// leaves nothing out, and its own action stays for the typed set to judge.
TEST(AiWriterMappers, InitiateAndCreateNewTextLeaveTheirOwnActionOut) {
  const std::string noContent = R"(,"widget_state_key":"writer_preview_no_content")";
  auto onlyCore = [](const char* key, const std::string& state) {
    return rowWith("[" + rawAction(key, R"("CORE")") + "]", "[]", state);
  };
  // The closing bracket ends the error's text, which puts its detail in brackets after the kind.
  // For the first case the whole reads "AiWriterMapperError: missingRequiredField
  // (writer_initiate_compose requires core widget actions but none were found)".
  const std::string missing = " requires core widget actions but none were found)";
  // The lambdas drop the mappers' answers so that both fit one function type; the test looks at
  // the error alone.
  const struct {
    const char* key;
    std::function<void(const AiWriterQueryRow&)> map;
  } leaving[] = {
      {"writer_initiate_compose", [](const AiWriterQueryRow& r) { mapToInitiateComposeResponse(r); }},
      {"writer_create_new_text", [](const AiWriterQueryRow& r) { mapToCreateNewTextResponse(r); }},
  };
  for (const auto& c : leaving) {
    SCOPED_TRACE(c.key);
    try {
      c.map(onlyCore(c.key, noContent));
      ADD_FAILURE() << "mapped";
    } catch (const AiWriterMapperError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("AiWriterMapperError: missingRequiredField (") + c.key + missing);
    }
  }
  // No failure is recorded after the call, since both an answer and a DecodingError are
  // acceptable. A mapper error is not: it would mean that the action had been taken out before the
  // typed set saw it.
  try {
    mapToProofreadResponse(onlyCore("writer_proofread", ""));
  } catch (const AiWriterMapperError& e) {
    ADD_FAILURE() << e.what();
  } catch (const DecodingError&) {
    // The typed set wants more actions than this one.
  }
}

// what() and errorDescription() share one form, the type, the kind and then the detail in
// brackets. The brackets stay even when there is no detail.
TEST(AiWriterMapperError, Descriptions) {
  EXPECT_STREQ(AiWriterMapperError::unsupportedAction("writer_result-writer_edit_text").what(),
               "AiWriterMapperError: unsupportedAction (writer_result-writer_edit_text)");
  EXPECT_EQ(AiWriterMapperError::missingRequiredField("").errorDescription(),
            "AiWriterMapperError: missingRequiredField ()");
  EXPECT_EQ(AiWriterMapperError::unexpectedWidgetState("x").errorDescription(),
            "AiWriterMapperError: unexpectedWidgetState (x)");
  EXPECT_EQ(AiWriterMapperError::invalidFieldType("y").kind(), AiWriterMapperError::Kind::invalidFieldType);
}

}  // namespace
}  // namespace velk
