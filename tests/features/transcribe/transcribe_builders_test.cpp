/*
 * Checks how a transcribe query row becomes mapped data, a project, widget action maps and a typed
 * widget, and which error a malformed column raises. Tests that need a row start from one base row
 * and change the columns they are about. Parameter rules are exercised both through the JSON tree
 * in a row and directly on ParameterNode roots. Results are mostly compared as encoded JSON, and
 * some are decoded again into typed records to show that the loose maps fit them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <velk/features/transcribe/transcribe_builders.hpp>
#include <velk/features/transcribe/transcribe_content.hpp>

#include "features/transcribe/transcribe_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Object = AnyCodableValue::Object;
using K = TranscribeMapperError::Kind;

// The content, actions and tree columns stay unset, so a test opts in to the ones it needs. Ids
// and times are all different short texts, so a value copied to the wrong field shows up in the
// encoded project.
TranscribeQueryRow baseRow() {
  TranscribeQueryRow row;
  row.projectId = "p";
  row.projectCreatedAt = "p1";
  row.projectUpdatedAt = "p2";
  row.threadId = "t";
  row.threadCreatedAt = "t1";
  row.threadUpdatedAt = "t2";
  row.messageId = "m";
  row.messageCreatedAt = "m1";
  row.messageUpdatedAt = "m2";
  row.widgetKey = "transcribe";
  row.transcribeMessageId = "tm";
  row.widgetStateKey = TranscribeWidgetState::recording;
  return row;
}

// Leaving children unset means the node has no children list, which the export rule treats
// differently from an empty list. The type is fixed at "t", so a "t" in the output was copied from
// the node, while "array_item" was written by the rule.
ParameterNode node(std::string key, std::optional<std::string> value, std::optional<std::string> displayName = {},
                   bool required = false, std::optional<std::vector<ParameterNode>> children = std::nullopt) {
  return ParameterNode(std::move(key), std::nullopt, "t", std::move(value), std::move(displayName), required,
                       std::move(children));
}

// The expected texts compared with this list their members alphabetically and must match character
// for character, so keep that order when adding a member.
std::string mapJson(const std::map<std::string, AnyCodableValue>& map) { return encode(map); }

// Content may be absent or any complete JSON value, even an array or a number, since its shape is
// not checked at this stage. Only its syntax can fail here.
TEST(TranscribeMappedData, ChecksTheContentIsJsonThenTheWidgetKey) {
  for (std::optional<std::string> content : {std::optional<std::string>{}, std::optional<std::string>{"{}"},
                                             std::optional<std::string>{"[]"}, std::optional<std::string>{"3"}}) {
    TranscribeQueryRow row = baseRow();
    row.contentJson = content;
    EXPECT_EQ(buildTranscribeMappedData(row).widgetKey, "transcribe");
  }
  TranscribeQueryRow noKey = baseRow();
  // An empty widget key is accepted and comes out as "transcribe"; other unknown keys are rejected
  // below.
  noKey.widgetKey = "";
  EXPECT_EQ(buildTranscribeMappedData(noKey).widgetKey, "transcribe");

  // Empty text counts as malformed, unlike an absent column, and so does a second value after the
  // first one.
  for (const char* content : {"", "{", "{} {}"}) {
    TranscribeQueryRow row = baseRow();
    row.contentJson = content;
    row.widgetKey = "other";  // the content is checked first
    expectMapperError([&] { buildTranscribeMappedData(row); }, K::invalidFieldType, "content_json: malformed JSON");
  }
  // The key is matched exactly, with no trimming or case folding, and the message quotes it as
  // stored, leading space included.
  for (const char* key : {"Transcribe", " transcribe", "qr_create_code"}) {
    TranscribeQueryRow row = baseRow();
    row.widgetKey = key;
    expectMapperError([&] { buildTranscribeMappedData(row); }, K::invalidFieldType,
                      "widget_key: unrecognized value '" + std::string(key) + "'");
  }
}

// The widget key and content are passed in beside the row, which supplies the ids and times. The
// row's transcribe message id "tm" and its widget state do not appear in the project.
TEST(TranscribeProject, CopiesTheRowsIdsAndTimes) {
  const auto project = buildTranscribeProject(baseRow(), "transcribe", TranscribeRecordingContent{});
  expectSameJson(encode(project),
                 R"({"id":"p","thread":{"id":"t","messages":[{"id":"m","content":{},"widget_key":"transcribe",)"
                 R"("created_at":"m1","updated_at":"m2"}],"created_at":"t1","updated_at":"t2"},"created_at":"p1",)"
                 R"("updated_at":"p2"})");
}

TEST(TranscribeWidgetActions, ColumnsAreReadOnlyAsFarAsNeeded) {
  TranscribeQueryRow row = baseRow();
  row.paramTreeJson = "{";
  EXPECT_FALSE(buildTranscribeWidgetActionsFromRow(row));  // no actions column: the tree is not read

  row.widgetActionsJson = "[]";
  // Once the actions column is present the tree is parsed, even for an empty list that needs
  // nothing from it, so the broken tree now raises an error.
  expectMapperError([&] { buildTranscribeWidgetActionsFromRow(row); }, K::invalidFieldType,
                    "param_tree_json: malformed JSON");
  row.paramTreeJson = "[]";
  const auto none = buildTranscribeWidgetActionsFromRow(row);
  // An empty list still gives a result, just one with neither map set.
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->core);
  EXPECT_FALSE(none->followUp);

  // Valid JSON of the wrong shape gets the same message as broken syntax: an object instead of a
  // list, or an action lacking its other required members. The tree is valid by now, so the error
  // can come only from the actions column.
  for (const char* bad : {"{", "{}", R"([{"action_key":"a"}])", ""}) {
    row.widgetActionsJson = bad;
    expectMapperError([&] { buildTranscribeWidgetActionsFromRow(row); }, K::invalidFieldType,
                      "widget_actions_json: malformed JSON");
  }
}

TEST(TranscribeWidgetActions, FilesActionsByTypeWithTheirOwnRoots) {
  TranscribeQueryRow row = baseRow();
  // Of these five actions, the second replaces the first because key and type are equal. The third
  // has the same key but another type, so it is kept separately. The fourth is dropped because
  // "core" is not "CORE". That leaves one core and two follow-up actions.
  row.widgetActionsJson = R"([
    {"action_key":"transcribe_upload_url","action_type":"CORE","feature_key":"f1","feature_action_id":"a",
     "param_links":[{"parameter_id":"p-url","is_required":true}]},
    {"action_key":"transcribe_upload_url","action_type":"CORE","feature_key":"f2","feature_action_id":"b",
     "param_links":[{"parameter_id":"p-url","is_required":false}]},
    {"action_key":"transcribe_upload_url","action_type":"FOLLOW_UP","feature_key":"f3","feature_action_id":"c"},
    {"action_key":"transcribe_upload_file","action_type":"core","feature_key":"f4","feature_action_id":"d"},
    {"action_key":"transcribe_upload_file","action_type":"FOLLOW_UP","feature_key":"f5","feature_action_id":"e",
     "param_links":[{"parameter_id":"nowhere","is_required":true}]}
  ])";
  const auto result = buildTranscribeWidgetActionsFromRow(row);  // no tree: empty parameter maps
  ASSERT_TRUE(result && result->core && result->followUp);
  EXPECT_EQ(result->core->size(), 1u);
  EXPECT_EQ(result->core->at("transcribe_upload_url").featureKey, "f2");  // the later one counts
  EXPECT_TRUE(result->core->at("transcribe_upload_url").parameters.empty());
  EXPECT_EQ(result->followUp->size(), 2u);
  EXPECT_EQ(result->followUp->at("transcribe_upload_url").featureKey, "f3");

  // The node gives just id, key, type and depth, which is enough: the display name falls back to
  // the key, and the missing value is left out of the descriptor.
  row.paramTreeJson = R"([{"id":"p-url","key":"url","type":"string","depth":0}])";
  const auto withTree = buildTranscribeWidgetActionsFromRow(row);
  // The required flag is false because the second action's link says so. The replaced action's
  // link said true, so its links are discarded along with its feature key.
  EXPECT_EQ(mapJson(withTree->core->at("transcribe_upload_url").parameters),
            R"({"url":{"display_name":"url","key":"url","required":false,"type":"string"}})");
  // No link names the node, or a link names no node: no parameters.
  EXPECT_TRUE(withTree->followUp->at("transcribe_upload_url").parameters.empty());
  EXPECT_TRUE(withTree->followUp->at("transcribe_upload_file").parameters.empty());
}

// Parent ids come from stored data and can form loops. The walk has to cut them, or building the
// children would not end.
TEST(TranscribeWidgetActions, ACyclicTreeInTheRowStillEnds) {
  TranscribeQueryRow row = baseRow();
  row.widgetActionsJson = R"([
    {"action_key":"transcribe_export_text","action_type":"CORE","feature_key":"transcribe","feature_action_id":"x",
     "param_links":[{"parameter_id":"a","is_required":true},{"parameter_id":"s","is_required":false}]}])";
  // "a" and "b" are each other's parent, and "s" is its own. The links still reach "a" and "s" as
  // roots by id, although both have a parent.
  row.paramTreeJson = R"([
    {"id":"a","key":"target","type":"array","parent_id":"b","depth":0},
    {"id":"b","key":"summary","type":"option","parent_id":"a","depth":1},
    {"id":"s","key":"format","type":"array","parent_id":"s","depth":0}])";
  const auto result = buildTranscribeWidgetActionsFromRow(row);
  ASSERT_TRUE(result && result->core);
  // Each root keeps the part of its cycle below it once: "a" has "b", whose
  // child "a" is cut; "s" is cut below itself and so has no children list.
  EXPECT_EQ(mapJson(result->core->at("transcribe_export_text").parameters),
            R"({"target":{"display_name":"target","key":"target","required":true,"type":"array","values":[)"
            R"({"display_name":"summary","key":"summary","required":false,"type":"array_item","value":"summary"}]}})");
}

TEST(TranscribeParameterMaps, FieldRulesByActionKey) {
  // All roots are offered to every action key, so a rule that picks up a parameter belonging to
  // another action shows as an extra member.
  const std::vector<ParameterNode> roots = {
      node("url", "https://a.example/x.mp3", "Link", true),
      node("file_id", std::nullopt),
      node("timestamp_ms", "1500", "Time"),
      node("text", "first"),
      node("note_text", "second", "Note", true),
      node("doc", "AAE="),
      node("since_seq", "12"),
      node("target", std::nullopt, std::nullopt, false, std::vector<ParameterNode>{node("summary", std::nullopt)}),
  };
  // A root without a value, such as file_id, gets a descriptor without the "value" member, not a
  // null. timestamp_ms and since_seq turn from text into numbers, while doc stays text. In the
  // note case the entry is filed under "text", but the descriptor keeps the key of the node that
  // filled it, "note_text". Action keys are case-sensitive, so the upper-case one gives an empty
  // map.
  const struct {
    const char* actionKey;
    const char* parameters;
  } cases[] = {
      {"transcribe_upload_url",
       R"({"url":{"display_name":"Link","key":"url","required":true,"type":"t","value":"https://a.example/x.mp3"}})"},
      {"transcribe_upload_file",
       R"({"file_id":{"display_name":"file_id","key":"file_id","required":false,"type":"t"}})"},
      // "note_text" comes later than "text", so it fills "text".
      {"transcribe_take_note",
       R"({"text":{"display_name":"Note","key":"note_text","required":true,"type":"t","value":"second"},)"
       R"("timestamp_ms":{"display_name":"Time","key":"timestamp_ms","required":false,"type":"t","value":1500}})"},
      {"transcribe_bookmark",
       R"({"timestamp_ms":{"display_name":"Time","key":"timestamp_ms","required":false,"type":"t","value":1500}})"},
      {"transcribe_edit_summary",
       R"({"doc":{"display_name":"doc","key":"doc","required":false,"type":"t","value":"AAE="},)"
       R"("since_seq":{"display_name":"since_seq","key":"since_seq","required":false,"type":"t","value":12}})"},
      {"transcribe_start_recording", "{}"},
      {"transcribe_initiate", "{}"},
      {"transcribe_stop_recording", "{}"},
      {"TRANSCRIBE_UPLOAD_URL", "{}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.actionKey);
    EXPECT_EQ(mapJson(transformTranscribeParameterTree(roots, c.actionKey)), c.parameters);
  }
  // Children are never roots of a field rule.
  const std::vector<ParameterNode> nested = {
      node("group", std::nullopt, std::nullopt, false, std::vector<ParameterNode>{node("url", "x")})};
  // The url node would be accepted as a root for this action. One level down, inside "group", it
  // is not found.
  EXPECT_EQ(mapJson(transformTranscribeParameterTree(nested, "transcribe_upload_url")), "{}");
}

TEST(TranscribeParameterMaps, IntegerParametersTakeOnlyWholeIntegers) {
  // The whole text must be a decimal integer, with an optional sign, that fits 64 bits.
  // 9223372036854775807 is the largest accepted; one more is left out, neither clamped nor
  // wrapped. "+4" is written as 4, while spaces, fractions, exponents and empty text give no
  // value.
  const struct {
    const char* stored;
    const char* value;  // the "value" member written, or nullptr when left out
  } cases[] = {
      {"2500", "2500"},
      {"-3", "-3"},
      {"+4", "4"},
      {"0", "0"},
      {"9223372036854775807", "9223372036854775807"},
      {"9223372036854775808", nullptr},
      {"1.5", nullptr},
      {"1e3", nullptr},
      {" 7", nullptr},
      {"7 ", nullptr},
      {"", nullptr},
      {"abc", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    for (const char* key : {"timestamp_ms", "since_seq"}) {
      // Each parameter is read by a different action's rule, so the key decides which action to
      // ask for. With the wrong one the map would be empty and the at() below would throw.
      const std::string actionKey =
          std::string(key) == "timestamp_ms" ? "transcribe_bookmark" : "transcribe_edit_summary";
      const auto params = transformTranscribeParameterTree({node(key, c.stored)}, actionKey);
      // The descriptor must exist even when its text is rejected, since at() throws on a missing
      // key. Bad input costs the value, not the parameter.
      const Object& descriptor = std::get<Object>(params.at(key).value);
      if (c.value) {
        EXPECT_EQ(encode(descriptor.at("value")), c.value);
      } else {
        EXPECT_FALSE(descriptor.contains("value"));
      }
    }
    // Text descriptors keep the text as it is.
    const auto doc = transformTranscribeParameterTree({node("doc", c.stored)}, "transcribe_edit_summary");
    // The same texts that fail as integers pass through here unchanged, and even the empty one is
    // kept as an empty string value.
    EXPECT_EQ(std::get<Object>(doc.at("doc").value).at("value"), AnyCodableValue::string(c.stored));
  }
  // What a number descriptor reads back, through the typed widget's record.
  const auto bookmark = transformTranscribeParameterTree({node("timestamp_ms", "42")}, "transcribe_bookmark");
  // Encoding and decoding again shows that the value was written as a JSON number the record can
  // read, not as the text "42".
  EXPECT_EQ(decode<TranscribeBookmarkParameters>(encode(bookmark)).timestampMs.value, 42);
}

TEST(TranscribeParameterMaps, ExportEntriesCarryTheRootsDescriptorAndItsOptions) {
  using Children = std::vector<ParameterNode>;
  // Options take their value from the node or, failing that, from its key: "transcript" has none
  // and is written with "transcript" as value. The root keeps its own type and value beside the
  // options. No children list means no entry, while an empty one gives an entry with empty values.
  // When two roots share a key, the later replaces the earlier entirely, so "md" is gone and just
  // "txt" remains.
  const struct {
    const char* what;
    std::vector<ParameterNode> roots;
    const char* parameters;
  } cases[] = {
      {"options with and without a value",
       {node("target", "summary", "Export", true,
             Children{node("summary", "summary", "Summary"), node("transcript", std::nullopt)})},
       R"({"target":{"display_name":"Export","key":"target","required":true,"type":"t","value":"summary","values":[)"
       R"({"display_name":"Summary","key":"summary","required":false,"type":"array_item","value":"summary"},)"
       R"({"display_name":"transcript","key":"transcript","required":false,"type":"array_item",)"
       R"("value":"transcript"}]}})"},
      {"a root without children list gives no entry", {node("format", std::nullopt)}, "{}"},
      {"an empty children list gives no options",
       {node("format", std::nullopt, std::nullopt, false, Children{})},
       R"({"format":{"display_name":"format","key":"format","required":false,"type":"t","values":[]}})"},
      {"other roots are ignored",
       {node("watermark", std::nullopt, std::nullopt, false, Children{node("x", "x")})},
       "{}"},
      {"a later root replaces an earlier one",
       {node("format", std::nullopt, "First", false, Children{node("md", "md")}),
        node("format", std::nullopt, "Second", false, Children{node("txt", "txt")})},
       R"({"format":{"display_name":"Second","key":"format","required":false,"type":"t","values":[)"
       R"({"display_name":"txt","key":"txt","required":false,"type":"array_item","value":"txt"}]}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(mapJson(transformTranscribeParameterTree(c.roots, "transcribe_export_text")), c.parameters);
  }
  // Both entries read as the export descriptor record.
  const auto params = transformTranscribeParameterTree(
      {node("target", std::nullopt, std::nullopt, true, Children{node("audio", std::nullopt)}),
       node("format", std::nullopt, std::nullopt, false, Children{node("pdf", "pdf")})},
      "transcribe_export_text");
  const auto record = decode<TranscribeExportTextParameters>(encode(params));
  // The audio node has no value, so the record reads the fallback taken from its key.
  EXPECT_EQ(record.target.values.at(0).value, "audio");
  EXPECT_EQ(record.format.values.at(0).type, "array_item");
}

TEST(TranscribeTypedWidget, WritesTheRowsStateAndReadsTheSetTypes) {
  TranscribeQueryRow row = baseRow();
  // The row's state deliberately differs from the recording action set named in the template
  // argument: the written state must follow the row.
  row.widgetStateKey = TranscribeWidgetState::transcribing;
  const auto bare = buildTranscribeTypedWidget<TranscribeRecordingCoreActions, EmptyCodable>(row, std::nullopt);
  // Without actions the "actions" member is still written, as an empty object.
  EXPECT_EQ(encode(bare), R"({"state":"transcribe_transcribing","actions":{},"message_id":"m"})");

  TranscribeWidgetActionsResult actions;
  // The optional map has to be created first, because using -> on an unset optional is undefined
  // behaviour.
  actions.core.emplace();
  actions.core->emplace("transcribe_stop_recording", TranscribeAssembledAction{"transcribe", {}});
  try {
    (void)buildTranscribeTypedWidget<TranscribeRecordingCoreActions, EmptyCodable>(row, actions);
    // Reached only when nothing was thrown; without it, a set that wrongly decodes would pass
    // unnoticed.
    ADD_FAILURE() << "an incomplete set decoded";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
    // The stop action was supplied, so the path names the pause action, a required one that the
    // set lacks.
    EXPECT_EQ(e.pathString(), "actions.core.transcribe_pause_recording");
  }
}

}  // namespace
}  // namespace velk
