/*
 * Round-trips whole homework helper responses and pins how they fail. String constants and small
 * builders are stacked from the inside out: message contents and action sets go into project() and
 * widget(), and response() joins those with the performed action. The tests decode the result as a
 * response type and compare the encoded text, the decoded fields, or the kind and path of the
 * failure. The response type alone decides which content and actions are expected; state, widget
 * key and action key are plain text that selects nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/homework_helper/homework_helper_responses.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using Kind = DecodingError::Kind;

// Types that read the same body still have to stay distinct, so that one action's response cannot
// be taken for another's.
static_assert(!std::is_same_v<HomeworkHelperGetStepsResponse, HomeworkHelperExplainStepResponse>);
static_assert(!std::is_same_v<HomeworkHelperInitiateResponse, HomeworkHelperNewProblemResponse>);

// A bare member list without braces, pasted into the larger objects below. These strings are built
// from one another at run time, in order of definition, so one that uses another must stand after
// it.
const std::string kChoices = R"("selected_method":"auto","selected_style":"auto")";
const std::string kSolution = R"({"problem":{"title":"P","description":"p"},"answer":{"title":"A","description":"a"}})";
const std::string kSolutionWithSteps =
    R"({"problem":{"title":"P","description":"p"},"answer":{"title":"A","description":"a"},)"
    R"("steps":[{"step_index":1,"title":"S","summary":"s"}]})";

// Has no image_file_id, which makes it complete for initiate and new-problem but a failing content
// for the records that need an image.
const std::string kInitiateContent = "{" + kChoices + "}";
const std::string kWithContent = R"({"image_file_id":"img",)" + kChoices + R"(,"selected_subject":"math"})";
const std::string kResultContent = R"({"image_file_id":"img",)" + kChoices + R"(,"solution":)" + kSolution + "}";
const std::string kResultStepsContent =
    R"({"image_file_id":"img",)" + kChoices + R"(,"solution":)" + kSolutionWithSteps + "}";

const std::string kEmpty = R"({"parameters":{},"feature_key":"homework_helper"})";
// `key` is used twice, as the member name under parameters and as the descriptor's own key.
// `options` is a raw JSON array, and the descriptor's optional value is left out.
std::string choiceAction(const std::string& key, const std::string& options = "[]") {
  return R"({"parameters":{")" + key + R"(":{"key":")" + key +
         R"(","type":"array","display_name":"D","required":true,"values":)" + options +
         R"(}},"feature_key":"homework_helper"})";
}
const std::string kUpload =
    R"({"parameters":{"image_file_id":{"key":"image_file_id","type":"string","display_name":"Image",)"
    R"("required":true}},"feature_key":"homework_helper"})";
// In a number descriptor the value stands before display_name and is an unquoted number; the
// failing explain-step case further down quotes it.
const std::string kExplain =
    R"({"parameters":{"step_index":{"key":"step_index","type":"number","value":1,"display_name":"Step",)"
    R"("required":true}},"feature_key":"homework_helper"})";

const std::string kNoContentCore = R"({"homework_helper_upload_image":)" + kUpload + "}";
// The four actions stand in the order they are written back. Only the method's options can be set,
// which is enough to reach an array item in the round trip and in a failure path.
std::string withContentCore(const std::string& methodOptions = "[]") {
  return R"({"homework_helper_select_method":)" + choiceAction("selected_method", methodOptions) +
         R"(,"homework_helper_select_style":)" + choiceAction("selected_style") +
         R"(,"homework_helper_select_subject":)" + choiceAction("selected_subject") + R"(,"homework_helper_solve":)" +
         kEmpty + "}";
}
const std::string kResultCore = R"({"homework_helper_get_steps":)" + kEmpty + "}";
const std::string kResultStepsCore =
    R"({"homework_helper_get_steps":)" + kEmpty + R"(,"homework_helper_explain_step":)" + kExplain + "}";
// Shared by the result and the result-steps widgets. New-problem is the member that may not be
// missing, as the last failure case shows.
const std::string kFollowUp = R"({"homework_helper_select_method":)" + choiceAction("selected_method") +
                              R"(,"homework_helper_new_problem":)" + kEmpty + "}";

std::string project(const std::string& content) {
  return R"({"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":)" + content +
         R"(,"widget_key":"homework_helper","created_at":"c","updated_at":"u"}],"created_at":"c","updated_at":"u"},)"
         R"("created_at":"c","updated_at":"u"})";
}

// `actions` is the whole object with its core and follow_up members, not a single set of actions.
std::string widget(const std::string& state, const std::string& actions) {
  return R"({"state":")" + state + R"(","actions":)" + actions + R"(,"message_id":"m1"})";
}

std::string response(const std::string& actionKey, const std::string& projectJson, const std::string& widgets) {
  return R"({"action_performed":{"key":")" + actionKey + R"(","feature_key":"homework_helper"},"project":)" +
         projectJson + R"(,"widgets":)" + widgets + "}";
}

std::string oneWidget(const std::string& w) { return R"({"homework_helper":)" + w + "}"; }

// Every record of a group decodes the same body and writes it back unchanged.
template <class... Rs>
void expectGroupRoundTrips(const std::string& body) {
  // The fold over the comma runs the check for each type in turn. EXPECT_EQ is a statement and not
  // an expression, so a lambda called on the spot wraps it.
  SCOPED_TRACE(body);
  ([&] { EXPECT_EQ(encode(decode<Rs>(body)), body); }(), ...);
}

TEST(HomeworkHelperResponses, EachGroupReadsAndWritesTheSameBodies) {
  expectGroupRoundTrips<HomeworkHelperInitiateResponse, HomeworkHelperNewProblemResponse>(
      response("homework_helper_initiate", project(kInitiateContent),
               oneWidget(widget("homework_helper_no_content", R"({"core":)" + kNoContentCore + "}"))));
  // The with-content follow-up set has no members, and a present {} must come back as {} and not
  // vanish like an absent one. The single method option shows that array items keep their members
  // too.
  expectGroupRoundTrips<HomeworkHelperUploadImageResponse, HomeworkHelperSelectStyleResponse,
                        HomeworkHelperSelectSubjectResponse, HomeworkHelperSelectMethodWithContentResponse>(
      response("homework_helper_upload_image", project(kWithContent),
               oneWidget(widget("homework_helper_with_content",
                                R"({"core":)" +
                                    withContentCore(R"([{"key":"k","type":"array_item","value":"v",)"
                                                    R"("display_name":"d","required":false}])") +
                                    R"(,"follow_up":{}})"))));
  // Select-method has two response types, this one for a result and the one above for
  // with-content. The caller's choice of type tells them apart, not the body.
  expectGroupRoundTrips<HomeworkHelperSelectMethodResultResponse, HomeworkHelperSolveResponse>(response(
      "homework_helper_solve", project(kResultContent),
      oneWidget(widget("homework_helper_result", R"({"core":)" + kResultCore + R"(,"follow_up":)" + kFollowUp + "}"))));
  expectGroupRoundTrips<HomeworkHelperGetStepsResponse, HomeworkHelperExplainStepResponse>(
      response("homework_helper_get_steps", project(kResultStepsContent),
               oneWidget(widget("homework_helper_result_steps",
                                R"({"core":)" + kResultStepsCore + R"(,"follow_up":)" + kFollowUp + "}"))));

  // With follow_up left out, the set is read as absent and not as an error, though an empty object
  // in its place would fail for this type.
  auto steps = decode<HomeworkHelperExplainStepResponse>(
      response("homework_helper_explain_step", project(kResultStepsContent),
               oneWidget(widget("homework_helper_result_steps", R"({"core":)" + kResultStepsCore + "}"))));
  EXPECT_EQ(steps.actionPerformed.key, "homework_helper_explain_step");
  EXPECT_EQ(steps.project.thread->messages.at(0).content.solution.steps.at(0).stepIndex, 1);
  const auto& actions = steps.widgets.at("homework_helper").actions;
  EXPECT_EQ(actions.core->homeworkHelperExplainStep.parameters.stepIndex.value, 1);
  EXPECT_FALSE(actions.followUp.has_value());
}

TEST(HomeworkHelperResponses, WidgetMapsTakeTheRecordsTypesWhateverTheirKeysAndStates) {
  // Empty, several entries under any key and state, and a project without a
  // thread all decode; the performed action is not compared with anything.
  auto none = decode<HomeworkHelperSolveResponse>(response("anything", R"({"id":"p1"})", "{}"));
  EXPECT_TRUE(none.widgets.empty());
  EXPECT_FALSE(none.project.thread.has_value());
  EXPECT_EQ(none.actionPerformed.key, "anything");

  // Entry a claims the result state but carries a no-content core set, which is what the
  // new-problem type reads. Entry b has an unknown state and no sets at all: core may be missing
  // as well as follow_up.
  auto two = decode<HomeworkHelperNewProblemResponse>(
      response("homework_helper_new_problem", project(kInitiateContent),
               R"({"a":)" + widget("homework_helper_result", R"({"core":)" + kNoContentCore + "}") + R"(,"b":)" +
                   widget("x", "{}") + "}"));
  ASSERT_EQ(two.widgets.size(), 2u);
  EXPECT_EQ(two.widgets.at("a").state, "homework_helper_result");
  EXPECT_TRUE(two.widgets.at("a").actions.core.has_value());
  EXPECT_FALSE(two.widgets.at("b").actions.core.has_value());

  // An empty follow-up set: missing or null is absent; any other value is the
  // empty set, unread, written back as {}.
  for (const char* followUp : {"", R"(,"follow_up":null)"}) {
    // Each fragment brings its own leading comma, so the empty one leaves the object well formed.
    auto r = decode<HomeworkHelperInitiateResponse>(
        response("homework_helper_initiate", project(kInitiateContent),
                 oneWidget(widget("homework_helper_no_content", R"({"core":)" + kNoContentCore + followUp + "}"))));
    EXPECT_FALSE(r.widgets.at("homework_helper").actions.followUp.has_value()) << followUp;
  }
  // The last value would fail as a result follow-up set, because 5 is no action; here it is not
  // looked at.
  for (const char* followUp : {"[1]", "7", R"({"homework_helper_new_problem":5})"}) {
    auto r = decode<HomeworkHelperUploadImageResponse>(
        response("homework_helper_upload_image", project(kWithContent),
                 oneWidget(widget("homework_helper_with_content",
                                  R"({"core":)" + withContentCore() + R"(,"follow_up":)" + followUp + "}"))));
    EXPECT_EQ(encode(r.widgets.at("homework_helper").actions),
              R"({"core":)" + withContentCore() + R"(,"follow_up":{}})");
  }
}

TEST(HomeworkHelperResponses, AFailureAnywhereFailsTheWholeResponseAtItsPath) {
  const std::string withContentProject = project(kWithContent);
  auto withContentWidget = [](const std::string& core) {
    return oneWidget(widget("homework_helper_with_content", R"({"core":)" + core + "}"));
  };
  // Paths combine member names, map keys and array indexes: widgets.homework_helper names the map
  // entry and values[0] the option, whose value is the number 1 where a text is read. An empty
  // list does not pass for an empty map: [] is a type mismatch for widgets, while {} decodes.
  expectFailures<HomeworkHelperSelectMethodWithContentResponse>({
      {response("homework_helper_select_method", withContentProject,
                withContentWidget(withContentCore(R"([{"key":"k","type":"t","value":1,"display_name":"d",)"
                                                  R"("required":false}])")))
           .c_str(),
       Kind::typeMismatch,
       "widgets.homework_helper.actions.core.homework_helper_select_method.parameters.selected_method.values[0]."
       "value"},
      {response("homework_helper_select_method", project(kInitiateContent), withContentWidget(withContentCore()))
           .c_str(),
       Kind::keyNotFound, "project.thread.messages[0].content.image_file_id"},
      // The with-content core set of a result widget lacks the result's actions.
      {response("homework_helper_select_method", withContentProject, withContentWidget(kResultCore)).c_str(),
       Kind::keyNotFound, "widgets.homework_helper.actions.core.homework_helper_select_method"},
      {(R"({"project":)" + withContentProject + R"(,"widgets":{}})").c_str(), Kind::keyNotFound, "action_performed"},
      {R"({"action_performed":{"key":"k","feature_key":"f"},"widgets":{}})", Kind::keyNotFound, "project"},
      {(R"({"action_performed":{"key":"k","feature_key":"f"},"project":)" + withContentProject + "}").c_str(),
       Kind::keyNotFound, "widgets"},
      {response("k", withContentProject, "[]").c_str(), Kind::typeMismatch, "widgets"},
  });
  // The content type follows the record, not the state.
  expectFailures<HomeworkHelperSolveResponse>({
      {response("homework_helper_solve", withContentProject,
                oneWidget(widget("homework_helper_result", R"({"core":)" + kResultCore + "}")))
           .c_str(),
       Kind::keyNotFound, "project.thread.messages[0].content.solution"},
  });
  // The quoted "1" is a text where the descriptor reads a number. In the second case follow_up is
  // present but empty: this set requires new-problem, so {} fails, while the same {} is complete
  // for the with-content set.
  expectFailures<HomeworkHelperExplainStepResponse>({
      {response("homework_helper_explain_step", project(kResultStepsContent),
                oneWidget(widget("homework_helper_result_steps",
                                 R"({"core":{"homework_helper_get_steps":)" + kEmpty +
                                     R"(,"homework_helper_explain_step":{"parameters":{"step_index":{"key":"s",)"
                                     R"("type":"number","value":"1","display_name":"d","required":true}},)"
                                     R"("feature_key":"homework_helper"}}})")))
           .c_str(),
       Kind::typeMismatch,
       "widgets.homework_helper.actions.core.homework_helper_explain_step.parameters.step_index.value"},
      {response(
           "homework_helper_explain_step", project(kResultStepsContent),
           oneWidget(widget("homework_helper_result_steps", R"({"core":)" + kResultStepsCore + R"(,"follow_up":{}})")))
           .c_str(),
       Kind::keyNotFound, "widgets.homework_helper.actions.follow_up.homework_helper_new_problem"},
  });
}

}  // namespace
}  // namespace velk
