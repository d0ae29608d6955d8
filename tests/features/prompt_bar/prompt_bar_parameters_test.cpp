/*
 * Checks the parameter records that prompt bar actions carry, in both directions between JSON and
 * typed values. Records are first read and written back, then read from input with one member
 * missing or of the wrong type, where the kind and the path of the error both matter. The last
 * test skips JSON input and builds the engine list from a parameter tree, a route that fills in
 * display names which the decoder insists on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/features/prompt_bar/prompt_bar_parameters.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Returns a complete string parameter as JSON. The argument becomes its inner "key" value, not the
// name of the member that holds it, and it goes in unescaped.
std::string stringParam(const char* key) {
  return std::string(R"({"key":")") + key + R"(","type":"string","required":false,"display_name":"D"})";
}

TEST(PromptBarParameters, RecordsRoundTrip) {
  // The prompt alone is enough; the next call adds the four attached members, which are optional.
  expectRoundTrip<UserMessageParameters>(R"({"prompt_bar_user_prompt":)" + stringParam("p") + "}");
  expectRoundTrip<UserMessageParameters>(
      R"({"prompt_bar_user_prompt":)" + stringParam("p") + R"(,"prompt_bar_attached_file_ids":)" + stringParam("f") +
      R"(,"prompt_bar_attached_action_key":)" + stringParam("k") + R"(,"prompt_bar_attached_action_text":)" +
      stringParam("t") + R"(,"prompt_bar_attached_action_message_id":)" + stringParam("m") + "}");
  // An empty list is a valid value here, while leaving out "suggestions" is an error, as the
  // failure table below shows.
  expectRoundTrip<FollowUpParameters>(R"({"suggestions":[]})");
  expectRoundTrip<SelectOptionParameters>(R"({"title":"Pick","options":[]})");
  expectRoundTrip<ExportFormatParameters>(
      R"({"ai_chat_export_format":{"required":true,"values":[{"key":"png","type":"option","value":"png",)"
      R"("required":false,"icon":"i","display_name":"PNG"}],"display_name":"Format"}})");
  // The engine list is read and written "values" first.
  expectRoundTrip<UpdateModelParameters>(
      R"({"engine_key":{"values":[{"engine_key":"e1","display_name":"One","file_id":"ic"},)"
      R"({"engine_key":"e2","display_name":"Two"}],"display_name":"Model"}})");
}

TEST(PromptBarParameters, RequiredMembersAndNestedFailures) {
  // Each row wraps its own record type, so one table can cover them all. Paths join members with
  // dots and put list positions in brackets from zero: a first engine lacking its name is reported
  // at engine_key.values[0].display_name.
  expectFailures({
      {"no prompt",
       testing::decoding<UserMessageParameters>(R"({"prompt_bar_attached_file_ids":)" + stringParam("f") + "}"),
       Kind::keyNotFound, "prompt_bar_user_prompt"},
      {"attached file ids as a list",
       testing::decoding<UserMessageParameters>(R"({"prompt_bar_user_prompt":)" + stringParam("p") +
                                                R"(,"prompt_bar_attached_file_ids":["f"]})"),
       Kind::typeMismatch, "prompt_bar_attached_file_ids"},
      {"no suggestions", testing::decoding<FollowUpParameters>("{}"), Kind::keyNotFound, "suggestions"},
      {"a suggestion without a label",
       testing::decoding<FollowUpParameters>(R"({"suggestions":[{"attached_action_key":"k"}]})"), Kind::keyNotFound,
       "suggestions[0].label"},
      {"no title", testing::decoding<SelectOptionParameters>(R"({"options":[]})"), Kind::keyNotFound, "title"},
      {"no options", testing::decoding<SelectOptionParameters>(R"({"title":"t"})"), Kind::keyNotFound, "options"},
      {"an engine list without a display name",
       testing::decoding<UpdateModelParameters>(R"({"engine_key":{"values":[]}})"), Kind::keyNotFound,
       "engine_key.display_name"},
      {"an engine without a display name",
       testing::decoding<UpdateModelParameters>(R"({"engine_key":{"values":[{"engine_key":"e"}],"display_name":"M"}})"),
       Kind::keyNotFound, "engine_key.values[0].display_name"},
      {"an engine without a key",
       testing::decoding<UpdateModelParameters>(
           R"({"engine_key":{"values":[{"display_name":"E"}],"display_name":"M"}})"),
       Kind::keyNotFound, "engine_key.values[0].engine_key"},
      {"an export format list without values",
       testing::decoding<ExportFormatParameters>(R"({"ai_chat_export_format":{"required":true,"display_name":"F"}})"),
       Kind::keyNotFound, "ai_chat_export_format.values"},
  });
}

// Shorthand for a tree node with type "option", value "v" and required set to true. It takes the
// display name before the icon while the constructor wants the icon earlier; both are optional
// strings, so a swap would compile without complaint.
ParameterNode node(std::string key, std::optional<std::string> displayName, std::optional<std::string> icon,
                   std::optional<std::vector<ParameterNode>> children = std::nullopt) {
  return ParameterNode(std::move(key), std::move(icon), "option", "v", std::move(displayName), true,
                       std::move(children));
}

TEST(PromptBarParameters, EngineListFromAParameterTreeNode) {
  // Every child becomes an engine, whatever its type; grandchildren are not
  // looked at; a missing display name becomes "".
  auto withGrandchild = node("e3", "Three", "ic3", std::vector{node("deep", "Deep", std::nullopt)});
  // Changed after construction because node() always sets "option"; a type filter in the builder
  // would lose this third engine.
  withGrandchild.type = "group";
  // The children cover each gap in turn: e1 has no icon, so its file_id is left out; e2 has no
  // display name, so it gets "". The child's icon becomes file_id, while the root's own icon and
  // the value "v" of the nodes do not reach the output.
  const auto tree = node("engine_key", std::nullopt, "root-icon",
                         std::vector{node("e1", "One", std::nullopt), node("e2", std::nullopt, "ic2"), withGrandchild});
  EXPECT_EQ(encode(EngineOptionsParam::make(tree)),
            R"({"values":[{"engine_key":"e1","display_name":"One"},{"engine_key":"e2","display_name":"",)"
            R"("file_id":"ic2"},{"engine_key":"e3","display_name":"Three","file_id":"ic3"}],"display_name":""})");
  // A node without a child list gives an empty "values" array rather than a missing member, which
  // the decoder would refuse.
  EXPECT_EQ(encode(EngineOptionsParam::make(node("engine_key", std::nullopt, std::nullopt))),
            R"({"values":[],"display_name":""})");
  // Key and name are copied exactly, with spaces and letter case kept.
  EXPECT_EQ(EngineOptionValue::make(node(" Mixed Case ", " Name ", std::nullopt)),
            (EngineOptionValue{.engineKey = " Mixed Case ", .displayName = " Name ", .fileId = std::nullopt}));
}

}  // namespace
}  // namespace velk
