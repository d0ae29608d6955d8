/*
 * Follows QR widget actions from a query row to their parameter maps. The row's action column is
 * decoded and filed into core and follow-up maps, and the links of an action pick roots of the
 * row's parameter tree, which are turned into a JSON map for that action's key. One group of tests
 * runs the whole row through buildWidgetActionsFromRow; the other calls the tree steps directly on
 * the same shared tree. The maps of the second group are also decoded into the typed parameter
 * records and written back, so builder and record have to agree on the shape.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <velk/features/qr/param_nodes.hpp>
#include <velk/features/qr/qr_options.hpp>
#include <velk/features/qr/qr_widget_actions.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectSameJson;
using testing::jsonArray;

// A small tree: a content root with nested kinds, a style root with every
// group, an export root, and roots a builder does not read.
constexpr const char* kTree = R"([
  {"id":"cct","key":"code_content_type","type":"select","depth":0,"field_order":1},
  {"id":"k-file","key":"file","type":"option","display_name":"File","parent_id":"cct","field_order":2,"depth":1},
  {"id":"k-url","key":"url","type":"option","parent_id":"cct","field_order":1,"icon_file_id":"i-url","depth":1},
  {"id":"f-url","key":"url","type":"string","display_name":"Link","value":"https://","parent_id":"k-url","depth":2},
  {"id":"f-deep","key":"scheme","type":"select","parent_id":"f-url","depth":3},
  {"id":"f-deeper","key":"https","type":"option","parent_id":"f-deep","depth":4},
  {"id":"utm","key":"custom_analytics","type":"group","depth":0,"field_order":2},
  {"id":"u-src","key":"utm_source","type":"string","parent_id":"utm","icon_file_id":"i-src","depth":1},
  {"id":"u-grand","key":"ignored","type":"string","parent_id":"u-src","depth":2},
  {"id":"tpl","key":"template","type":"group","depth":0},
  {"id":"t-a","key":"a","type":"template","icon_file_id":"img-a","parent_id":"tpl","field_order":1,"depth":1},
  {"id":"t-b","key":"b","type":"template","parent_id":"tpl","field_order":2,"depth":1},
  {"id":"st","key":"style_type","type":"group","depth":0},
  {"id":"std","key":"style_type_standard","type":"group","parent_id":"st","depth":1},
  {"id":"ai","key":"style_type_ai","type":"group","parent_id":"st","depth":1},
  {"id":"ai-empty","key":"style_type_other","type":"group","parent_id":"st","depth":1},
  {"id":"ai-1","key":"mood","type":"text","display_name":"Mood","value":"calm","parent_id":"ai","depth":2},
  {"id":"cc","key":"code_color","type":"group","parent_id":"std","field_order":1,"depth":2},
  {"id":"cc-1","key":"plain","type":"color","parent_id":"cc","depth":3},
  {"id":"cc-2","key":"blue","type":"color","icon_file_id":"#0000FF","parent_id":"cc","depth":3},
  {"id":"bg","key":"background_color","type":"group","parent_id":"std","field_order":2,"depth":2},
  {"id":"bg-1","key":"plain","type":"color","parent_id":"bg","depth":3},
  {"id":"eye","key":"eye_form","type":"group","parent_id":"std","field_order":3,"depth":2},
  {"id":"eye-1","key":"round","type":"form","parent_id":"eye","depth":3},
  {"id":"shape","key":"shape_form","type":"group","parent_id":"std","field_order":4,"depth":2},
  {"id":"shape-1","key":"dots","type":"form","value":"d","icon_file_id":"i-dots","parent_id":"shape","depth":3},
  {"id":"logo","key":"logo_image","type":"group","parent_id":"std","field_order":5,"depth":2},
  {"id":"logo-1","key":"none","type":"image","parent_id":"logo","depth":3},
  {"id":"logo-2","key":"mine","type":"image","icon_file_id":"file-9","parent_id":"logo","depth":3},
  {"id":"other","key":"frame","type":"group","parent_id":"std","field_order":6,"depth":2},
  {"id":"other-1","key":"thin","type":"form","parent_id":"other","depth":3},
  {"id":"fmt","key":"export_format","type":"group","depth":0},
  {"id":"fmt-1","key":"png","type":"format","value":"png","icon_file_id":"i-png","parent_id":"fmt","depth":1},
  {"id":"empty","key":"export_size","type":"group","depth":0},
  {"id":"stray","key":"unknown_root","type":"group","depth":0},
  {"id":"stray-1","key":"x","type":"string","parent_id":"stray","depth":1}
])";

// Marks each link as required, yet the entries expected in the maps below say "required": false:
// the links name root nodes, while the entries come from their children.
std::string links(std::initializer_list<const char*> ids) {
  std::string out = "[";
  for (const char* id : ids) {
    // Length 1 is the bare bracket, so only ids after the first get a comma before them.
    if (out.size() > 1) out += ",";
    out += std::string(R"({"parameter_id":")") + id + R"(","is_required":true})";
  }
  return out + "]";
}

// paramLinks is inserted as raw JSON, so it can be an array from links() or the word null. A null
// type leaves "action_type" out altogether, and featureKey tells apart two actions with the same
// key and type.
std::string actionJson(const char* key, const char* type, const std::string& paramLinks,
                       const char* featureKey = "create_qr_code") {
  // The null check has to come first, since building a std::string from a null pointer is
  // undefined behaviour.
  std::string typeMember = type ? std::string(R"("action_type":")") + type + R"(",)" : std::string();
  return std::string(R"({"action_key":")") + key + R"(",)" + typeMember + R"("feature_key":")" + featureKey +
         R"(","feature_action_id":"fa","param_links":)" + paramLinks + "}";
}

// An absent optional stands for a column without a value. The tree defaults to kTree, so a test
// names it only when the tree itself is the subject.
QrCodeQueryRow rowWith(std::optional<std::string> actions, std::optional<std::string> tree = kTree) {
  QrCodeQueryRow row;
  row.widgetActionsJson = std::move(actions);
  row.paramTreeJson = std::move(tree);
  return row;
}

// at() throws when the action was not filed, so a dropped action fails the test and cannot be
// mistaken for one with empty parameters.
std::string parametersOf(const std::map<std::string, AssembledAction>& actions, const std::string& key) {
  return encode(actions.at(key).parameters);
}

// Seven actions go in and three come out: the two CORE content actions collapse into one,
// export_qr is kept once per type, and the types "core", absent and 7 each cost their action.
TEST(BuildWidgetActions, FilesActionsByTypeAndKey) {
  const auto result = buildWidgetActionsFromRow(rowWith(
      jsonArray({actionJson("update_qr_content", "CORE", "null", "first"),
                 actionJson("update_qr_content", "CORE", "null", "second"), actionJson("export_qr", "CORE", "null"),
                 actionJson("export_qr", "FOLLOW_UP", "null"), actionJson("publish_qr", "core", "null"),
                 actionJson("reveal_qr_content", nullptr, "null"),
                 R"({"action_key":"open_qr_content","action_type":7,"feature_key":"f","feature_action_id":"x"})"})));
  // The result and both of its maps are optional, so each is asserted before it is dereferenced.
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->core);
  ASSERT_TRUE(result->followUp);
  // The later of two actions with one key and type wins; one key may be in
  // both maps; actions without a readable type are dropped.
  EXPECT_EQ(result->core->size(), 2u);
  // The two entries differ only in their feature key, which shows which of them was kept.
  EXPECT_EQ(result->core->at("update_qr_content").featureKey, "second");
  EXPECT_TRUE(result->core->contains("export_qr"));
  EXPECT_EQ(result->followUp->size(), 1u);
  EXPECT_TRUE(result->followUp->contains("export_qr"));
}

// Separates a column that cannot be read, which gives no result at all, from a readable but empty
// one.
TEST(BuildWidgetActions, AbsentOrUnreadableActionsGiveNoResult) {
  EXPECT_FALSE(buildWidgetActionsFromRow(rowWith(std::nullopt)));
  EXPECT_FALSE(buildWidgetActionsFromRow(rowWith("not json")));
  // This action has no "feature_key". One element that does not decode costs the whole column,
  // unlike an unreadable action type, which costs only its own action.
  EXPECT_FALSE(buildWidgetActionsFromRow(rowWith(R"([{"action_key":"a","action_type":"CORE"}])")));
  // The number 1 is not taken as a boolean, and the failure inside a link reaches up to the whole
  // column.
  EXPECT_FALSE(buildWidgetActionsFromRow(
      rowWith(jsonArray({actionJson("update_qr_content", "CORE", R"([{"parameter_id":"cct","is_required":1}])")}))));

  // An empty list is readable, so there is a result, but each map stays absent; an empty map is
  // not put in its place.
  const auto empty = buildWidgetActionsFromRow(rowWith("[]"));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->core);
  EXPECT_FALSE(empty->followUp);
}

// 1e400 and -1e999 are well-formed JSON numbers, but the largest magnitude a double holds is about
// 1.8e308.
TEST(BuildWidgetActions, ANumberNoDoubleHoldsCostsOnlyItsAction) {
  // In the lenient type it drops that one action; under an unknown key it is
  // never read. The rest of the column stands.
  const std::string actions = jsonArray(
      {actionJson("update_qr_content", "CORE", "null"),
       R"({"action_key":"update_qr_style","action_type":1e400,"feature_key":"f","feature_action_id":"x"})",
       R"({"action_key":"publish_qr","action_type":"CORE","feature_key":"f","feature_action_id":"x","rank":-1e999})"});
  const auto result = buildWidgetActionsFromRow(rowWith(actions));
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->core);
  // Three actions go in. Only update_qr_style, whose type is the oversized number, is lost; the
  // oversized "rank" does not cost publish_qr anything.
  EXPECT_EQ(result->core->size(), 2u);
  EXPECT_TRUE(result->core->contains("update_qr_content"));
  EXPECT_TRUE(result->core->contains("publish_qr"));
}

TEST(BuildWidgetActions, LeavesOutTheExcludedKey) {
  const std::string actions =
      jsonArray({actionJson("update_qr_content", "CORE", "null"), actionJson("update_qr_style", "CORE", "null")});
  // Excluding a key that no action has changes nothing, so both actions remain.
  EXPECT_EQ(buildWidgetActionsFromRow(rowWith(actions), "publish_qr")->core->size(), 2u);
  const auto without = buildWidgetActionsFromRow(rowWith(actions), "update_qr_style");
  EXPECT_EQ(without->core->size(), 1u);
  EXPECT_TRUE(without->core->contains("update_qr_content"));
  // When the exclusion removes the last action of a type, that map is absent afterwards, just as
  // if the column had been empty.
  const auto none =
      buildWidgetActionsFromRow(rowWith(jsonArray({actionJson("update_qr_style", "CORE", "null")})), "update_qr_style");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->core);
}

// The links alone do not decide whether an action gets parameters: the same content links fill
// update_qr_content and leave edit_qr_content and reveal_qr_content empty.
TEST(BuildWidgetActions, OnlyContentStyleAndExportActionsGetOptions) {
  const std::string content = links({"cct", "utm"});
  const auto result = buildWidgetActionsFromRow(rowWith(
      jsonArray({actionJson("update_qr_content", "CORE", content), actionJson("edit_qr_content", "FOLLOW_UP", content),
                 actionJson("edit_qr_style", "FOLLOW_UP", links({"tpl", "st"})),
                 actionJson("reveal_qr_content", "CORE", content), actionJson("update_qr_style", "CORE", "null")})));
  ASSERT_TRUE(result);
  EXPECT_NE(parametersOf(*result->core, "update_qr_content"), "{}");
  // The transform itself accepts the edit keys and gives them the same map as the update keys, as
  // the transform tests below show. The empty map therefore comes from the row builder, which
  // leaves out parameters for the two keys in qrActionsWithoutParameters.
  EXPECT_EQ(parametersOf(*result->followUp, "edit_qr_content"), "{}");
  EXPECT_EQ(parametersOf(*result->followUp, "edit_qr_style"), "{}");
  EXPECT_EQ(parametersOf(*result->core, "reveal_qr_content"), "{}");
  // This key can have style parameters, but its links are null, so there are no roots to build
  // from.
  EXPECT_EQ(parametersOf(*result->core, "update_qr_style"), "{}");

  // An unreadable tree gives empty maps, not a failure.
  const auto unreadable = buildWidgetActionsFromRow(
      rowWith(jsonArray({actionJson("update_qr_content", "CORE", content)}), R"([{"id":"cct"}])"));
  // The node in this tree has nothing but an id and does not decode. The action itself is still
  // filed, since at() inside parametersOf finds it.
  EXPECT_EQ(parametersOf(*unreadable->core, "update_qr_content"), "{}");
}

// The parameter map of one action for the links given, written as JSON.
std::string transformed(std::initializer_list<const char*> ids, std::string_view actionKey) {
  // The tree is decoded directly here, without the row builder's fallback, so a typing error in
  // kTree surfaces as a decoding failure instead of empty maps.
  const auto nodes = decode<std::vector<FlatParamNode>>(kTree);
  // The links choose which roots take part. Ids can be named that the action's key has no use for,
  // which is how the tests check that foreign roots are ignored.
  const auto roots = buildQrParameterTree(nodes, decode<std::vector<ActionParamLink>>(links(ids)));
  return encode(transformParameterTree(roots, actionKey));
}

// Content types keep their nesting down to the option at depth 4, while analytics entries are
// flat: the child u-grand of utm_source does not appear. The root "stray" is linked but has a key
// the content map does not know.
TEST(TransformParameterTree, ContentMapDecodesAsContentParameters) {
  // "url" is expected before "file" although the tree lists them the other way round, because
  // their field_order values are 1 and 2. A node without a display name shows its key, and "icon"
  // and "value" appear only where the node has them. An entry without children has no "values"
  // member.
  const std::string map = transformed({"cct", "utm", "stray"}, "update_qr_content");
  // The assembled parameters are free JSON maps: their members have no order.
  expectSameJson(map, R"({
    "code_content_type": {"values": [
      {"key": "url", "icon": "i-url", "type": "option", "display_name": "url", "required": false, "values": [
        {"key": "url", "type": "string", "value": "https://", "display_name": "Link", "required": false, "values": [
          {"key": "scheme", "type": "select", "display_name": "scheme", "required": false, "values": [
            {"key": "https", "type": "option", "display_name": "https", "required": false}]}]}]},
      {"key": "file", "type": "option", "display_name": "File", "required": false}]},
    "custom_analytics": {"values": [
      {"key": "utm_source", "icon": "i-src", "type": "array_item", "display_name": "utm_source", "required": false}]}
  })",
                 testing::JsonOrder::unordered);
  // The map is exactly what the action's parameter record reads.
  const auto parameters = decode<ContentParameters>(map);
  // Both options, url and file, have to arrive in the typed record.
  ASSERT_TRUE(parameters.codeContentType);
  EXPECT_EQ(parameters.codeContentType->values.size(), 2u);
  // Writing the record back shows a loss in either direction: a member the record does not read
  // would be gone, and one it adds would be extra.
  expectSameJson(encode(parameters), map, testing::JsonOrder::unordered);
  // The edit key and the update key must lead to the same content map.
  EXPECT_EQ(transformed({"cct"}, "edit_qr_content"), transformed({"cct"}, "update_qr_content"));
}

// Templates are written under "value" as pairs of key and image id, with an empty id where the
// node has no icon. The groups style_type_standard and style_type_ai appear as "standard" and
// "ai", and style_type_other does not appear. Inside the standard group, "frame" is left out
// although it has a child.
TEST(TransformParameterTree, StyleMapDecodesAsStyleParameters) {
  const std::string map = transformed({"tpl", "st"}, "update_qr_style");
  // The source of "value" depends on the group. Colours use the icon id for both icon and value,
  // so "blue" gives #0000FF twice, and #000000 stands in when there is none. Forms use the node's
  // own value and fall back to the key: "dots" gives "d", "round" gives "round". Logos use the
  // icon id for both and an empty text without one. In the AI group the node type "text" is
  // written as "string".
  expectSameJson(map, R"({
    "template": {"value": [{"key": "a", "image_id": "img-a"}, {"key": "b", "image_id": ""}]},
    "style_type": {"values": {
      "standard": {"values": {
        "code_color": {"values": [
          {"key": "plain", "icon": "#000000", "type": "array_item", "value": "#000000", "display_name": "plain", "required": false},
          {"key": "blue", "icon": "#0000FF", "type": "array_item", "value": "#0000FF", "display_name": "blue", "required": false}]},
        "background_color": {"values": [
          {"key": "plain", "icon": "#000000", "type": "array_item", "value": "#000000", "display_name": "plain", "required": false}]},
        "eye_form": {"values": [
          {"key": "round", "icon": "", "type": "array_item", "value": "round", "display_name": "round", "required": false}]},
        "shape_form": {"values": [
          {"key": "dots", "icon": "i-dots", "type": "array_item", "value": "d", "display_name": "dots", "required": false}]},
        "logo_image": {"values": [
          {"key": "none", "icon": "", "type": "array_item", "value": "", "display_name": "none", "required": false},
          {"key": "mine", "icon": "file-9", "type": "array_item", "value": "file-9", "display_name": "mine", "required": false}]}
      }},
      "ai": {"values": [
        {"key": "mood", "type": "string", "value": "calm", "display_name": "Mood", "required": false}]}
    }}
  })",
                 testing::JsonOrder::unordered);
  expectSameJson(encode(decode<StyleParameters>(map)), map, testing::JsonOrder::unordered);
  // Compared as plain text, so the edit key has to give the same members in the same written order
  // as the update key.
  EXPECT_EQ(transformed({"tpl", "st"}, "edit_qr_style"), map);
}

TEST(TransformParameterTree, ExportMapDecodesAsExportParameters) {
  // The node has no display name, so its key png is used, and its type "format" is written as
  // "array_item". Its icon id i-png is dropped.
  const std::string map = transformed({"fmt", "empty"}, "export_qr");
  // Export entries carry neither "icon" nor "required"; a group without
  // children is left out.
  expectSameJson(map, R"({"export_format": {"values": [
      {"key": "png", "display_name": "png", "type": "array_item", "value": "png"}]}})",
                 testing::JsonOrder::unordered);
  expectSameJson(encode(decode<ExportParameters>(map)), map, testing::JsonOrder::unordered);
}

// A map needs both a key that has parameters and a root that belongs to it; if either does not
// fit, the result is an empty map and not an error.
TEST(TransformParameterTree, OtherKeysAndOtherRootsGiveNothing) {
  EXPECT_EQ(transformed({"cct", "tpl", "fmt"}, "reveal_qr_content"), "{}");
  // Action keys are compared with their letter case.
  EXPECT_EQ(transformed({"cct"}, "UPDATE_QR_CONTENT"), "{}");
  // Style roots under a content key give nothing, and the next line checks the reverse.
  EXPECT_EQ(transformed({"tpl", "st"}, "update_qr_content"), "{}");
  EXPECT_EQ(transformed({"cct"}, "update_qr_style"), "{}");
  EXPECT_EQ(encode(transformParameterTree({}, "update_qr_content")), "{}");
}

TEST(QrActionsWithoutParameters, HoldsTheTwoEditKeys) {
  // The comparator is part of the set's type, so the expected set has to spell out std::less<> as
  // well for the comparison to compile.
  EXPECT_EQ(qrActionsWithoutParameters(), (std::set<std::string, std::less<>>{"edit_qr_content", "edit_qr_style"}));
}

}  // namespace
}  // namespace velk
