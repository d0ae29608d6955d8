/*
 * Checks the records that carry query results of the transcribe feature, and the error type used
 * by its mappers. Rows, parameter nodes, links and actions are decoded from JSON text, and the
 * tests look at the fields, the text encoded again, or the kind and path of the failure. Most
 * members are strict, but an action's type is read leniently and turns into an absent value when
 * it is not recognised. The last test needs no JSON: it builds errors directly and compares their
 * texts.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/transcribe/transcribe_constants.hpp>
#include <velk/features/transcribe/transcribe_query_row.hpp>

#include "features/transcribe/transcribe_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// A row with the twelve required columns, then the given members.
std::string rowJson(const std::string& state, const std::string& tail = "") {
  // The state is inserted as raw JSON text, so callers include the quotes themselves and can also
  // pass null. The tail must begin with a comma, since it follows the last required column
  // directly.
  return R"({"project_id":"p","project_created_at":"1","project_updated_at":"2","thread_id":"t",)"
         R"("thread_created_at":"3","thread_updated_at":"4","message_id":"m","message_created_at":"5",)"
         R"("message_updated_at":"6","widget_key":"transcribe","transcribe_message_id":"tm","widget_state_key":)" +
         state + tail + "}";
}

TEST(TranscribeQueryRow, JsonColumnsMayBeNullAndAreNotWritten) {
  // All three JSON columns are present but null, and the expected output is the same row without a
  // tail, so null columns leave no key behind.
  const auto row = decode<TranscribeQueryRow>(rowJson(
      R"("transcribe_transcribing")", R"(,"content_json":null,"param_tree_json":null,"widget_actions_json":null)"));
  EXPECT_FALSE(row.contentJson);
  EXPECT_FALSE(row.paramTreeJson);
  EXPECT_FALSE(row.widgetActionsJson);
  EXPECT_EQ(row.widgetStateKey, TranscribeWidgetState::transcribing);
  expectSameJson(encode(row), rowJson(R"("transcribe_transcribing")"));

  // These columns hold JSON as text: "{}" stays a two-character string and is not parsed into an
  // object. The unknown extra_column is ignored on reading, which is why the second pass compares
  // decoded rows instead of the original text.
  const auto full = decode<TranscribeQueryRow>(
      rowJson(R"("transcribe_result")", R"(,"content_json":"{}","param_tree_json":"[]","widget_actions_json":"[]",)"
                                        R"("extra_column":5)"));
  EXPECT_EQ(full.contentJson, "{}");
  EXPECT_EQ(decode<TranscribeQueryRow>(encode(full)), full);
}

TEST(TranscribeQueryRow, RequiredColumnsAndTheStateFailTheRow) {
  std::string withoutTranscribeRow = rowJson(R"("transcribe_result")");
  // The count 29 is the exact length of the searched text, its trailing comma included, so the row
  // stays valid JSON. Renaming the column or changing its value means changing the count as well.
  withoutTranscribeRow.replace(withoutTranscribeRow.find(R"("transcribe_message_id":"tm",)"), 29, "");
  std::string numericProject = rowJson(R"("transcribe_result")");
  // The first match for "p" with both quotes is the value of project_id, since the key
  // "project_id" goes on after its p. Replacing those 3 characters with 7 turns the string into a
  // number.
  numericProject.replace(numericProject.find(R"("p")"), 3, "7");
  // An unknown state is dataCorrupted and names its column, and matching is case-sensitive. An
  // input that is not an object fails at the root, which is written as an empty path.
  runCases({
      fails("state in upper case", roundTrip<TranscribeQueryRow>(), rowJson(R"("TRANSCRIBE_RESULT")"),
            Kind::dataCorrupted, "widget_state_key"),
      fails("empty state", roundTrip<TranscribeQueryRow>(), rowJson(R"("")"), Kind::dataCorrupted, "widget_state_key"),
      fails("NULL state", roundTrip<TranscribeQueryRow>(), rowJson("null"), Kind::valueNotFound, "widget_state_key"),
      fails("no transcribe row id", roundTrip<TranscribeQueryRow>(), withoutTranscribeRow, Kind::keyNotFound,
            "transcribe_message_id"),
      fails("numeric project id", roundTrip<TranscribeQueryRow>(), numericProject, Kind::typeMismatch, "project_id"),
      fails("not an object", roundTrip<TranscribeQueryRow>(), "[]", Kind::typeMismatch, ""),
  });
  std::string withoutState = rowJson("null");
  // Here the comma before the key is removed, because widget_state_key is the last member. The
  // text is 24 characters long, and the closing brace then follows transcribe_message_id directly.
  // The outcome differs from the NULL state above: keyNotFound instead of valueNotFound.
  withoutState.replace(withoutState.find(R"(,"widget_state_key":null)"), 24, "");
  expectDecodeError<TranscribeQueryRow>(withoutState, Kind::keyNotFound, "widget_state_key");
}

TEST(TranscribeRowRecords, NodesAndLinks) {
  // An absent display_name and a null field_order both read as no value, and neither is written
  // again. A depth of 0 is a real value and stays in the output.
  const auto node = decode<TranscribeFlatParamNode>(R"({"id":"n","key":"k","type":"t","depth":0,"field_order":null})");
  EXPECT_FALSE(node.displayName);
  EXPECT_FALSE(node.fieldOrder);
  EXPECT_EQ(encode(node), R"({"id":"n","key":"k","type":"t","depth":0})");
  expectRoundTrip<TranscribeFlatParamNode>(
      R"({"id":"n","key":"k","type":"t","value":"v","depth":2,"display_name":"d","parent_id":"p",)"
      R"("field_order":3,"icon_file_id":"i"})");
  // Values and flags are not converted: 5 is not taken as the text "5", and 1 is not taken as
  // true.
  runCases({
      fails("node without depth", roundTrip<TranscribeFlatParamNode>(), R"({"id":"n","key":"k","type":"t"})",
            Kind::keyNotFound, "depth"),
      fails("numeric value", roundTrip<TranscribeFlatParamNode>(),
            R"({"id":"n","key":"k","type":"t","value":5,"depth":0})", Kind::typeMismatch, "value"),
      ok("link", roundTrip<TranscribeActionParamLink>(), R"({"parameter_id":"p","is_required":true})",
         R"({"parameter_id":"p","is_required":true})"),
      fails("numeric flag", roundTrip<TranscribeActionParamLink>(), R"({"parameter_id":"p","is_required":1})",
            Kind::typeMismatch, "is_required"),
  });
}

TEST(TranscribeRowRecords, ActionTypeIsClosedButReadLenientlyInAnAction) {
  expectClosedEnum<TranscribeActionType>({
      {TranscribeActionType::core, "CORE"},
      {TranscribeActionType::followUp, "FOLLOW_UP"},
  });

  // This is the end of the action object without its closing brace, so each case can put other
  // members in front of it.
  const std::string rest = R"("feature_key":"transcribe","feature_action_id":"fa")";
  EXPECT_EQ(
      decode<TranscribeRawWidgetAction>(R"({"action_key":"a","action_type":"FOLLOW_UP",)" + rest + "}").actionType,
      TranscribeActionType::followUp);
  // The entries are JSON text, so the first two are quoted strings while null and 1 are not. Wrong
  // case, wrong spelling, null and a wrong type all give an absent action type instead of an
  // error, and the key is then missing from the encoded action.
  for (const char* type : {R"("follow_up")", R"("FOLLOWUP")", "null", "1"}) {
    SCOPED_TRACE(type);
    const auto action =
        decode<TranscribeRawWidgetAction>(std::string(R"({"action_key":"a","action_type":)") + type + "," + rest + "}");
    EXPECT_FALSE(action.actionType);
    EXPECT_EQ(encode(action), R"({"action_key":"a",)" + rest + "}");
  }
  EXPECT_FALSE(decode<TranscribeRawWidgetAction>(R"({"action_key":"a",)" + rest + "}").actionType);

  // An empty list and null must stay distinguishable: [] gives a present but empty list, while
  // null gives no list at all. The ASSERT stops the test before an absent list would be
  // dereferenced.
  const auto empty = decode<TranscribeRawWidgetAction>(R"({"action_key":"a","param_links":[],)" + rest + "}");
  ASSERT_TRUE(empty.paramLinks);
  EXPECT_TRUE(empty.paramLinks->empty());
  EXPECT_FALSE(decode<TranscribeRawWidgetAction>(R"({"action_key":"a","param_links":null,)" + rest + "}").paramLinks);
  // The leniency of action_type does not extend to the links. One link without parameter_id fails
  // the whole action, and its index appears in the path.
  runCases({
      fails("action without feature action id", roundTrip<TranscribeRawWidgetAction>(),
            R"({"action_key":"a","feature_key":"transcribe"})", Kind::keyNotFound, "feature_action_id"),
      fails("a bad link fails the action", roundTrip<TranscribeRawWidgetAction>(),
            R"({"action_key":"a","param_links":[{"is_required":true}],)" + rest + "}", Kind::keyNotFound,
            "param_links[0].parameter_id"),
      fails("links as JSON text", roundTrip<TranscribeRawWidgetAction>(),
            R"({"action_key":"a","param_links":"[]",)" + rest + "}", Kind::typeMismatch, "param_links"),
  });
}

TEST(TranscribeMapperErrors, DescribeThemselvesWithTheirCase) {
  using K = TranscribeMapperError::Kind;
  // The expected text is the type name, the case name and then the detail in parentheses. An empty
  // detail still gets its "()", and parentheses inside a detail are copied unescaped, so "a (b) c"
  // becomes "(a (b) c)".
  const struct {
    TranscribeMapperError error;
    K kind;
    const char* what;
  } cases[] = {
      {TranscribeMapperError::unexpectedWidgetState("widget_state_key: expected transcribe_result, got "
                                                    "transcribe_recording"),
       K::unexpectedWidgetState,
       "TranscribeMapperError: unexpectedWidgetState (widget_state_key: expected transcribe_result, got "
       "transcribe_recording)"},
      {TranscribeMapperError::missingRequiredField(""), K::missingRequiredField,
       "TranscribeMapperError: missingRequiredField ()"},
      {TranscribeMapperError::invalidFieldType("a (b) c"), K::invalidFieldType,
       "TranscribeMapperError: invalidFieldType (a (b) c)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.error.kind(), c.kind);
    // Wrapping what() in a string makes this compare characters; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(c.error.what()), c.what);
    EXPECT_EQ(c.error.errorDescription(), c.what);
  }
  // detail() returns the bare text that was passed in, without the case name or the outer
  // parentheses.
  EXPECT_EQ(TranscribeMapperError::invalidFieldType("a (b) c").detail(), "a (b) c");
}

}  // namespace
}  // namespace velk
