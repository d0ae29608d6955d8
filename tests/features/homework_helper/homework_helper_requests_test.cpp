/*
 * Checks the homework helper's request bodies in both directions: what the factories encode, and
 * what decoding keeps or refuses. Compile-time assertions first pin which factories take a state.
 * The two tests then share body(), which supplies the expected text for encoding and much of the
 * input for decoding. Encoded text is mostly compared as a plain string, so body() must list its
 * members in the order the encoder writes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/homework_helper/homework_helper_requests.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectSameJson;
using Kind = DecodingError::Kind;
using State = HomeworkHelperWidgetState;

// Without parameters both actions have the same members, so a distinct type is what keeps one from
// being passed for the other.
static_assert(!std::is_same_v<HomeworkHelperSolveRequest, HomeworkHelperGetStepsRequest>);

// The factory of a request whose state is fixed takes no state, and the
// factory of one whose state the caller passes requires it.
template <class R>
concept TakesState = requires {
  R::make(State::homeworkHelperResult, std::string(), std::string());
};
static_assert(TakesState<HomeworkHelperGetStepsRequest> && TakesState<HomeworkHelperNewProblemRequest>);
template <class R>
concept TakesIdsOnly = requires {
  R::make(std::string(), std::string());
};
// The negative half counts too: a further overload taking a state would let a caller send a solve
// from a state other than with-content.
static_assert(TakesIdsOnly<HomeworkHelperSolveRequest> && !TakesState<HomeworkHelperSolveRequest>);
// Leaving out the state of a get-steps request has to be a compile error, as the request is sent
// from two states below.
static_assert(!TakesIdsOnly<HomeworkHelperGetStepsRequest>);

// Builds a request text with the fixed ids t1 and m1. `parameters` is raw JSON pasted in as it
// stands, and an empty string leaves the whole key out. That differs from passing "{}", which
// writes an empty object, and the failure cases below rely on the difference.
std::string body(const char* action, const char* state, const std::string& parameters = "") {
  return std::string(R"({"feature_key":"homework_helper","feature_action_key":")") + action + R"(","widget_state":")" +
         state + R"(","thread_id":"t1","message_id":"m1")" +
         (parameters.empty() ? "" : R"(,"parameters":)" + parameters) + "}";
}

TEST(HomeworkHelperRequests, FactoriesFixTheFeatureTheActionAndTheOneStateOfAnAction) {
  struct Case {
    std::string written;
    std::string expected;
  };
  // An empty selected_method is still written and not treated as absent. Select-method and
  // get-steps appear twice to show that the state passed in is the one written. INT64_MIN goes out
  // as plain digits, so the factory puts no lower bound on the step index.
  const Case cases[] = {
      {encode(HomeworkHelperUploadImageRequest::make("t1", "m1", {.imageFileId = "img"})),
       body("homework_helper_upload_image", "homework_helper_no_content", R"({"image_file_id":"img"})")},
      {encode(HomeworkHelperSelectMethodRequest::make(State::homeworkHelperWithContent, "t1", "m1",
                                                      {.selectedMethod = ""})),
       body("homework_helper_select_method", "homework_helper_with_content", R"({"selected_method":""})")},
      {encode(HomeworkHelperSelectMethodRequest::make(State::homeworkHelperResultSteps, "t1", "m1",
                                                      {.selectedMethod = "graph"})),
       body("homework_helper_select_method", "homework_helper_result_steps", R"({"selected_method":"graph"})")},
      {encode(HomeworkHelperSelectStyleRequest::make("t1", "m1", {HomeworkHelperSelectedStyle::highSchool})),
       body("homework_helper_select_style", "homework_helper_with_content", R"({"selected_style":"high_school"})")},
      {encode(HomeworkHelperSelectSubjectRequest::make("t1", "m1", {HomeworkHelperSelectedSubject::auto_})),
       body("homework_helper_select_subject", "homework_helper_with_content", R"({"selected_subject":"auto"})")},
      {encode(HomeworkHelperSolveRequest::make("t1", "m1")),
       body("homework_helper_solve", "homework_helper_with_content")},
      {encode(HomeworkHelperGetStepsRequest::make(State::homeworkHelperResult, "t1", "m1")),
       body("homework_helper_get_steps", "homework_helper_result")},
      {encode(HomeworkHelperGetStepsRequest::make(State::homeworkHelperResultSteps, "t1", "m1")),
       body("homework_helper_get_steps", "homework_helper_result_steps")},
      {encode(HomeworkHelperExplainStepRequest::make("t1", "m1", {.stepIndex = INT64_MIN})),
       body("homework_helper_explain_step", "homework_helper_result_steps", R"({"step_index":-9223372036854775808})")},
      {encode(HomeworkHelperNewProblemRequest::make(State::homeworkHelperResult, "t1", "m1")),
       body("homework_helper_new_problem", "homework_helper_result")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.written, c.expected);

  // An initiate request has no action key, state or ids, and a missing subject leaves its key out
  // instead of writing null.
  EXPECT_EQ(encode(HomeworkHelperInitiateRequest::make(std::nullopt)), R"({"feature_key":"homework_helper"})");
  EXPECT_EQ(encode(HomeworkHelperInitiateRequest::make(HomeworkHelperSelectedSubject::history)),
            R"({"feature_key":"homework_helper","selected_subject":"history"})");
}

// Decoding checks that keys are present and values readable, not that they suit the request type:
// the first text names a solve action and still decodes as a select-style request.
TEST(HomeworkHelperRequests, DecodingKeepsTheTextsThatCameAndRequiresEveryKey) {
  // Another action's key and another feature are kept as they came.
  auto style = decode<HomeworkHelperSelectStyleRequest>(
      R"({"feature_key":"other","feature_action_key":"homework_helper_solve","widget_state":"homework_helper_result",)"
      R"("thread_id":"t","message_id":"m","parameters":{"selected_style":"phd"}})");
  EXPECT_EQ(style.featureKey, "other");
  EXPECT_EQ(style.featureActionKey, "homework_helper_solve");
  EXPECT_EQ(style.widgetState, State::homeworkHelperResult);
  EXPECT_EQ(style.parameters.selectedStyle, HomeworkHelperSelectedStyle::phd);

  // A request without parameters reads past a "parameters" key and drops it.
  const std::string solve = body("homework_helper_solve", "homework_helper_with_content");
  EXPECT_EQ(encode(decode<HomeworkHelperSolveRequest>(
                body("homework_helper_solve", "homework_helper_with_content", R"({"x":1})"))),
            solve);
  expectSameJson(encode(decode<HomeworkHelperExplainStepRequest>(
                     body("homework_helper_explain_step", "homework_helper_result_steps", R"({"step_index":0})"))),
                 body("homework_helper_explain_step", "homework_helper_result_steps", R"({"step_index":0})"));

  auto initiate = decode<HomeworkHelperInitiateRequest>(R"({"feature_key":"f","selected_subject":null})");
  EXPECT_EQ(initiate.featureKey, "f");
  EXPECT_FALSE(initiate.selectedSubject.has_value());

  // The pointers from c_str() belong to temporaries that live until the end of this full
  // expression, so the list must be used within the call and not stored. The paths tell two
  // absences apart: "{}" fails at parameters.selected_style, a body without the key at parameters.
  // Texts match exactly, so PhD is refused where phd is read.
  expectFailures<HomeworkHelperSelectStyleRequest>({
      {body("homework_helper_select_style", "homework_helper_with_content", "{}").c_str(), Kind::keyNotFound,
       "parameters.selected_style"},
      {body("homework_helper_select_style", "homework_helper_with_content").c_str(), Kind::keyNotFound, "parameters"},
      {body("homework_helper_select_style", "with_content", R"({"selected_style":"phd"})").c_str(), Kind::dataCorrupted,
       "widget_state"},
      {body("homework_helper_select_style", "homework_helper_with_content", R"({"selected_style":"PhD"})").c_str(),
       Kind::dataCorrupted, "parameters.selected_style"},
      {R"({"feature_key":"homework_helper","feature_action_key":"a","widget_state":"homework_helper_result",)"
       R"("message_id":"m","parameters":{"selected_style":"phd"}})",
       Kind::keyNotFound, "thread_id"},
  });
  // A quoted "2" is the wrong JSON type. 1e19 is a number but lies above the largest signed 64-bit
  // value, 9223372036854775807, so it is reported as corrupt data instead of being clamped or
  // wrapped.
  expectFailures<HomeworkHelperExplainStepRequest>({
      {body("homework_helper_explain_step", "homework_helper_result_steps", R"({"step_index":"2"})").c_str(),
       Kind::typeMismatch, "parameters.step_index"},
      {body("homework_helper_explain_step", "homework_helper_result_steps", R"({"step_index":1e19})").c_str(),
       Kind::dataCorrupted, "parameters.step_index"},
  });
  expectFailures<HomeworkHelperGetStepsRequest>({
      {R"({"feature_key":"homework_helper","feature_action_key":"homework_helper_get_steps","thread_id":"t",)"
       R"("message_id":"m"})",
       Kind::keyNotFound, "widget_state"},
  });
  // A null subject is accepted, but a subject that is present must be a known text: "maths" fails
  // and does not fall back to no subject.
  expectFailures<HomeworkHelperInitiateRequest>({
      {R"({"selected_subject":"math"})", Kind::keyNotFound, "feature_key"},
      {R"({"feature_key":"homework_helper","selected_subject":"maths"})", Kind::dataCorrupted, "selected_subject"},
  });
}

}  // namespace
}  // namespace velk
