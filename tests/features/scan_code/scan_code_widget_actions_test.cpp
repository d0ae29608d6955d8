// The scan-code builders: the widget actions from a row's JSON columns, the
// parameters of each action, the mapped content and the typed widget.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <velk/features/scan_code/scan_code_builders.hpp>
#include <velk/features/scan_code/scan_code_mappers.hpp>
#include <velk/features/scan_code/scan_code_widget_actions.hpp>

#include "features/scan_code/scan_code_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectSameJson;
using testing::scanCodeRow;

// Builds one parameter tree node. The type is "array" on leaves as well as roots, so the results
// below come from keys, values and children alone. `children` left out means no list at all, which
// differs from passing an empty vector; the export tree uses both forms.
ParameterNode node(std::string key, std::optional<std::string> value = std::nullopt,
                   std::optional<std::vector<ParameterNode>> children = std::nullopt) {
  return ParameterNode(std::move(key), std::nullopt, "array", std::move(value), std::nullopt, false,
                       std::move(children));
}

// Compares the tree as JSON text, since the assembled parameters hold a list for "scanned_items"
// and an object with "values" for option lists.
std::string parametersJson(const std::vector<ParameterNode>& nodes, std::string_view actionKey) {
  return encode(transformScanCodeParameterTree(nodes, actionKey));
}

// Runs one transform over three trees under different action keys. The key decides the shape: two
// store-like keys share one form, export has its own, and the remaining keys give an empty object
// whatever the tree holds. "Store_Scanned_Code" is among those, so the key is matched with its
// case.
TEST(ScanCodeParameters, EachActionShapesItsTree) {
  // "scanned_items" without children still comes out as an empty list, while
  // "barcode_encoding_type" without children is left out. The option nodes have no value, so their
  // keys "qr" and "barcode" become the texts.
  const std::vector<ParameterNode> storeTree{
      node("scanned_items"),
      node("code_content_type", std::nullopt, std::vector{node("qr"), node("barcode")}),
      node("barcode_encoding_type"),
  };
  // A value that is present wins over the key even when empty: "png" gives "PNG" and "svg" gives
  // "", not "svg". "export_size" has a child list with nothing in it and is dropped just like a
  // root without one.
  const std::vector<ParameterNode> exportTree{
      node("export_format", std::nullopt, std::vector{node("png", "PNG"), node("svg", "")}),
      node("export_size", std::nullopt, std::vector<ParameterNode>{}),
      node("scanned_items", std::nullopt, std::vector{node("a")}),
  };
  // An item's content follows the same choice: "first" has no value and gives its key, "k" gives
  // its URL. The two "code_content_type" roots are not merged, so "barcode" remains and "qr" is
  // lost.
  const std::vector<ParameterNode> withItems{
      node("scanned_items", std::nullopt, std::vector{node("first"), node("k", "https://b.example")}),
      node("code_content_type", std::nullopt, std::vector{node("qr")}),
      node("code_content_type", std::nullopt, std::vector{node("barcode")}),
  };
  // `tree` points at the vectors above, which have to stay declared ahead of the table and live
  // through the loop.
  struct Case {
    const char* actionKey;
    const std::vector<ParameterNode>* tree;
    const char* expected;
  };
  const Case cases[] = {
      {"store_scanned_code", &storeTree, R"({"scanned_items":[],"code_content_type":{"values":["qr","barcode"]}})"},
      {"scan_new_code", &storeTree, R"({"scanned_items":[],"code_content_type":{"values":["qr","barcode"]}})"},
      // Children of "scanned_items" are scanned items; a later root of one
      // key replaces the earlier.
      {"store_scanned_code", &withItems,
       R"({"scanned_items":[{"content":"first"},{"content":"https://b.example"}],)"
       R"("code_content_type":{"values":["barcode"]}})"},
      // Export: only roots with children, "scanned_items" an option list
      // like any other; an empty value is the child's text.
      {"export_code", &exportTree, R"({"export_format":{"values":["PNG",""]},"scanned_items":{"values":["a"]}})"},
      {"reveal_code_content", &storeTree, "{}"},
      {"initiate_scan_code", &storeTree, "{}"},
      {"Store_Scanned_Code", &storeTree, "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actionKey);
    // The assembled parameters are free JSON maps: their members have no order.
    expectSameJson(parametersJson(*c.tree, c.actionKey), c.expected, testing::JsonOrder::unordered);
  }
}

// Flat form of a tree: p2 hangs under p1 through its parent_id. A link to p1 therefore yields
// {"export_format":{"values":["PNG"]}}, the text the tests below expect.
const char* kParamTree = R"([{"id":"p1","key":"export_format","type":"array","depth":0},)"
                         R"({"id":"p2","key":"png","type":"option","value":"PNG","parent_id":"p1","depth":1}])";

// Writes one entry of the actions column. A null `type` or `links` leaves the member out instead
// of writing a JSON null, and `links` is pasted in as it stands, so it has to be a complete JSON
// array.
std::string action(const char* key, const char* type, const char* links = nullptr) {
  std::string out = R"({"action_key":")" + std::string(key) + R"(","feature_key":"scan_code","feature_action_id":"f")";
  if (type) out += R"(,"action_type":")" + std::string(type) + "\"";
  if (links) out += R"(,"param_links":)" + std::string(links);
  return out + "}";
}

// Runs the builder on a row with the given columns; std::nullopt stands for a column without a
// value. The default tree is readable, so a test that passes only actions exercises the actions
// column.
std::optional<ScanCodeWidgetActionsResult> actionsOf(const std::optional<std::string>& actionsJson,
                                                     const std::optional<std::string>& treeJson = kParamTree,
                                                     const std::optional<std::string>& exclude = std::nullopt) {
  ScanCodeQueryRow row = scanCodeRow("code_result");
  // The columns are set on the decoded row, not written into its JSON, so even text that is not
  // valid UTF-8 reaches the builder unchanged.
  row.widgetActionsJson = actionsJson;
  row.paramTreeJson = treeJson;
  return buildScanCodeWidgetActionsFromRow(row, exclude);
}

// Six entries go in and two core actions plus one follow-up action come out. Entries are keyed by
// action_key within their type, so the same key can stand once in each map, but a repeated key
// within one type keeps the last entry.
TEST(ScanCodeWidgetActions, ActionsAreFiledByType) {
  // Parameters follow the links: an action linked to p1 gets the export_format options, and one
  // without links gets empty parameters. That difference shows which of the two scan_new_code
  // entries was kept.
  const std::string link = R"([{"parameter_id":"p1","is_required":true}])";
  const std::string list = "[" + action("export_code", "FOLLOW_UP", link.c_str()) + "," +
                           action("scan_new_code", "CORE") + "," + action("scan_new_code", "CORE", link.c_str()) + "," +
                           action("export_code", "CORE") + "," + action("reveal_code_content", "core") + "," +
                           action("store_scanned_code", nullptr) + "]";
  const auto result = actionsOf(list);
  // Stops the test here if a map is absent, because the lines below dereference both.
  ASSERT_TRUE(result && result->core && result->followUp);
  // The later scan_new_code wins (the earlier has no links); export stands
  // in both maps; lower-case and missing types are dropped.
  EXPECT_EQ(result->core->size(), 2u);
  EXPECT_EQ(encode(result->core->at("scan_new_code").parameters), R"({"export_format":{"values":["PNG"]}})");
  EXPECT_EQ(encode(result->core->at("export_code").parameters), "{}");
  EXPECT_EQ(encode(result->followUp->at("export_code").parameters), R"({"export_format":{"values":["PNG"]}})");
  EXPECT_EQ(result->followUp->at("export_code").featureKey, "scan_code");

  // Excluded key: left out of both maps.
  const auto excluded = actionsOf(list, kParamTree, "export_code");
  ASSERT_TRUE(excluded);
  // export_code was the only follow-up action, so excluding it leaves that map absent, not present
  // and empty. The core map still exists because scan_new_code remains in it.
  EXPECT_FALSE(excluded->followUp);
  EXPECT_EQ(excluded->core->count("export_code"), 0u);

  // An unreadable tree gives empty parameters, not a failure.
  const auto noTree = actionsOf("[" + action("export_code", "FOLLOW_UP", link.c_str()) + "]", std::string("{"));
  // The action is still filed under its key; only its link to p1 finds no node to take options
  // from.
  EXPECT_EQ(encode(noTree->followUp->at("export_code").parameters), "{}");
}

// Separates a column that cannot be read, which gives std::nullopt, from a readable list without
// actions, which gives a result whose maps are both absent.
TEST(ScanCodeWidgetActions, AnUnreadableActionsColumnGivesNoResult) {
  EXPECT_EQ(actionsOf(std::nullopt), std::nullopt);
  EXPECT_EQ(actionsOf(std::string("not json")), std::nullopt);
  // The byte 0xFF cannot occur in UTF-8, so this text is refused although its brackets and quotes
  // match.
  EXPECT_EQ(actionsOf(std::string("[\"\xff\"]")), std::nullopt);
  // One bad link drops the list.
  EXPECT_EQ(actionsOf("[" + action("export_code", "CORE", R"([{"parameter_id":"p1"}])") + "]"), std::nullopt);
  // An empty list is a result with neither map.
  EXPECT_EQ(actionsOf(std::string("[]")), ScanCodeWidgetActionsResult{});
  // Shows that the tree shared by the calls above is readable and has both nodes.
  EXPECT_EQ(parseScanCodeJsonColumn<std::vector<ScanCodeFlatParamNode>>(std::string(kParamTree))->size(), 2u);
}

// The mapper reports the same missing-field error whether the column is absent, null, undecodable
// or an empty list. The last one does parse, but it has no core map, and scan_new_code needs one.
TEST(ScanCodeWidgetActions, AnUnreadableActionsColumnIsReportedAsMissingCoreActions) {
  // The column is a JSON string that itself holds JSON, hence the escaped inner quotes. In the
  // third entry a number stands where action_key needs text.
  for (const char* column : {"", R"(,"widget_actions_json":null)", R"(,"widget_actions_json":"[{\"action_key\":1}]")",
                             R"(,"widget_actions_json":"[]")"}) {
    SCOPED_TRACE(column);
    // The row is decoded outside the checked call, so the expected error has to come from the
    // mapper.
    const ScanCodeQueryRow row = scanCodeRow("preview_scanner", column);
    testing::expectScanCodeError([&] { mapToScanNewCodeResponse(row); },
                                 ScanCodeMapperError::Kind::missingRequiredField,
                                 "scan_new_code requires core widget actions but none were found");
  }
}

// qr_code_message_id alone decides whether there is a record: an empty id counts as one, while a
// status and a file id without it give empty content.
TEST(ScanCodeMappedData, TheStoredRecordBecomesTheContent) {
  struct Case {
    const char* columns;
    const char* content;
  };
  // The status is matched with its case: "done", "READY" and "FAILED" are kept, whereas "ready",
  // "DONE" and a missing status become "PENDING".
  const Case cases[] = {
      // No record: its columns are not read.
      {R"(,"generation_status":"READY","file_id":"f")", "{}"},
      {R"(,"qr_code_message_id":"q")", R"({"id":"q","code_payload":{"type":"qr","generation_status":"PENDING"}})"},
      {R"(,"qr_code_message_id":"q","generation_status":"done")",
       R"({"id":"q","code_payload":{"type":"qr","generation_status":"done"}})"},
      {R"(,"qr_code_message_id":"q","generation_status":"READY")",
       R"({"id":"q","code_payload":{"type":"qr","generation_status":"READY"}})"},
      {R"(,"qr_code_message_id":"q","generation_status":"ready")",
       R"({"id":"q","code_payload":{"type":"qr","generation_status":"PENDING"}})"},
      {R"(,"qr_code_message_id":"q","generation_status":"DONE")",
       R"({"id":"q","code_payload":{"type":"qr","generation_status":"PENDING"}})"},
      // Empty texts are copied; the kind is always qr.
      {R"(,"qr_code_message_id":"","generation_status":"FAILED","thumbnail_file_id":"","short_url_id":"s",)"
       R"("short_url":"abc","file_id":"")",
       R"({"id":"","code_payload":{"type":"qr","generation_status":"FAILED","thumbnail_file_id":"",)"
       R"("short_url_id":"s","short_url":"abc","file_id":""}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    const ScanCodeMappedData mapped = buildScanCodeMappedData(scanCodeRow("code_result", c.columns));
    expectSameJson(encode(mapped.content), c.content);
    EXPECT_EQ(mapped.widgetKey, ScanCodeWidgetKey::scanCode);
  }

  ScanCodeQueryRow row = scanCodeRow("code_result");
  // With a blank key on the row, the mapped key is still scanCode, and the message built below
  // carries "scan_code" from the key passed as an argument.
  row.widgetKey = "";
  EXPECT_EQ(buildScanCodeMappedData(row).widgetKey, ScanCodeWidgetKey::scanCode);
  const auto project = buildScanCodeProject(row, ScanCodeWidgetKey::scanCode, ScanCodeContent{});
  ASSERT_TRUE(project.thread);
  // The size is asserted first because at(0) would throw on an empty list.
  ASSERT_EQ(project.thread->messages.size(), 1u);
  EXPECT_EQ(project.thread->messages.at(0).widgetKey, "scan_code");
}

// The two template arguments name the action sets that the untyped maps are turned into; state and
// message_id come from the row.
TEST(ScanCodeTypedWidget, WrittenAndReadBackAsTheWidgetType) {
  const ScanCodeQueryRow row = scanCodeRow("code_result");
  // No actions: an empty "actions", both sets absent.
  const auto bare = buildScanCodeTypedWidget<ScanCodeResultCoreActions, ScanCodeResultFollowUpActions>(row, {});
  expectSameJson(encode(bare), R"({"state":"code_result","actions":{},"message_id":"m"})");

  // Follow-up actions only.
  ScanCodeWidgetActionsResult followUpOnly;
  // `core` is left unset, and the expected JSON has no "core" member at all, not a null one. Empty
  // parameters, by contrast, are written as {}.
  followUpOnly.followUp =
      std::map<std::string, ScanCodeAssembledAction>{{"export_code", ScanCodeAssembledAction{"scan_code", {}}}};
  const auto widget =
      buildScanCodeTypedWidget<ScanCodeResultCoreActions, ScanCodeResultFollowUpActions>(row, followUpOnly);
  expectSameJson(encode(widget), R"({"state":"code_result","actions":{"follow_up":{"export_code":)"
                                 R"({"parameters":{},"feature_key":"scan_code"}}},"message_id":"m"})");
}

}  // namespace
}  // namespace velk
