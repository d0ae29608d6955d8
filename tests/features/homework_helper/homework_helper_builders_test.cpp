/*
 * Checks how one homework helper query row becomes response objects, on rows made by hand instead
 * of read from a database. pairs() and actions() write the JSON columns, makeRow() joins them with
 * the fixed tree in kTree, and the builders and mappers under test read the result. Two outcomes
 * are kept apart: damaged stored parameters, choices and solutions fall back to defaults, while an
 * unknown widget key, a wrong state or a missing image id raises a mapper error with an exact
 * message. The tests share constants only, so each can run alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include <velk/features/homework_helper/homework_helper_builders.hpp>
#include <velk/features/homework_helper/homework_helper_mappers.hpp>

#include "features/homework_helper/homework_helper_testing.hpp"

namespace velk {
namespace {

using Map = HomeworkHelperParameterMap;
using State = HomeworkHelperWidgetState;
using Kind = HomeworkHelperMapperError::Kind;
using testing::expectMapperError;

// The parser reports no error to its caller: absent text, text that is not JSON and JSON that is
// not a list all give an empty map. Inside a list, null and a wrong type are treated differently.
// A null value skips just its own pair, while a number in place of a text empties the whole
// result.
TEST(HomeworkHelperBuilders, StoredParametersDropTheWholeListOnOneBadPair) {
  struct Case {
    std::optional<std::string> json;
    Map expected;
  };
  // In the last case the image pair is valid, but the value 3 after it is a number, so the
  // expected map is empty and does not keep "img".
  const Case cases[] = {
      {std::nullopt, {}},
      {"not json", {}},
      {R"({"key":"image_file_id","value":"x"})", {}},
      // A null or missing value is skipped and never removes an earlier one.
      {R"([{"key":"image_file_id","value":"img"},{"key":"image_file_id","value":null},{"key":"image_file_id"}])",
       {{"image_file_id", "img"}}},
      // A later value replaces an earlier one, an empty text included.
      {R"([{"key":"image_file_id","value":"img"},{"key":"image_file_id","value":""}])", {{"image_file_id", ""}}},
      // One pair without a key, or with a value that is no text, loses every pair.
      {R"([{"key":"image_file_id","value":"img"},{"value":"x"}])", {}},
      {R"([{"key":"image_file_id","value":"img"},{"key":"step","value":3}])", {}},
  };
  for (const auto& c : cases) {
    // The label shows which case failed; a case without JSON has no text to print, so it gets a
    // placeholder.
    SCOPED_TRACE(c.json.value_or("<none>"));
    EXPECT_EQ(parseHomeworkHelperParametersJson(c.json), c.expected);
  }
}

// Writes a parameters_json list in the stored shape, so one entry of image_file_id and img gives
// [{"key":"image_file_id","value":"img"}]. An empty list gives "[]". Keys are pasted in unescaped
// and must hold no quotes or backslashes.
std::string pairs(std::initializer_list<std::pair<const char*, std::string>> entries) {
  std::string out = "[";
  for (const auto& [key, value] : entries) {
    // A size above 1 means an entry already follows the opening bracket, so the comma goes between
    // entries and never before the first.
    if (out.size() > 1) out += ",";
    // encode() quotes and escapes the value. This is what lets solution_json carry a whole JSON
    // document as a plain text value, with its inner quotes intact.
    out += std::string(R"({"key":")") + key + R"(","value":)" + encode(value) + "}";
  }
  return out + "]";
}

// The descriptors the image and step inputs are built from.
constexpr const char* kTree = R"([{"id":"img","key":"image_file_id","type":"string","depth":0},)"
                              R"({"id":"step","key":"step_index","type":"number","value":"1","depth":0}])";

// The ids and times are all different short texts, so a builder that mixed up two columns would
// show in the assertions. Passing {} for the parameters or the actions leaves that column without
// a value, which is not the same as the list "[]".
HomeworkHelperQueryRow makeRow(State state, std::optional<std::string> parameters,
                               std::optional<std::string> widgetActions, std::string widgetKey = "homework_helper") {
  HomeworkHelperQueryRow row;
  row.projectId = "p";
  row.threadId = "t";
  row.messageId = "m";
  row.messageCreatedAt = "mc";
  row.messageUpdatedAt = "mu";
  row.widgetKey = std::move(widgetKey);
  row.widgetStateKey = state;
  row.parametersJson = std::move(parameters);
  row.widgetActionsJson = std::move(widgetActions);
  // Each row gets the same tree, whose node ids "img" and "step" are the ones actions() links to.
  row.paramTreeJson = kTree;
  return row;
}

// Raw widget actions; upload image and explain step link their input.
std::string actions(std::initializer_list<std::pair<const char*, const char*>> keysAndTypes) {
  std::string out = "[";
  for (const auto& [key, type] : keysAndTypes) {
    if (out.size() > 1) out += ",";
    // The copy into a std::string makes the comparisons below compare text; == on two char
    // pointers would compare addresses.
    const std::string k = key;
    // Any other key leaves link null, and then param_links is left out of the entry altogether
    // instead of being written as an empty list.
    const char* link = k == "homework_helper_upload_image"   ? "img"
                       : k == "homework_helper_explain_step" ? "step"
                                                             : nullptr;
    out += R"({"action_key":")" + k + R"(","action_type":")" + type +
           R"(","feature_key":"homework_helper","feature_action_id":"fa")" +
           (link ? R"(,"param_links":[{"parameter_id":")" + std::string(link) + R"(","is_required":true}])" : "") + "}";
  }
  return out + "]";
}

// Stored choices never make the row fail. A missing method becomes "auto" but a stored empty one
// stays empty; an unknown style becomes auto, and an unknown subject becomes no subject.
TEST(HomeworkHelperBuilders, ChoicesAreToleratedWhereTheContentRecordsAreStrict) {
  struct Case {
    std::string parameters;
    std::string method;
    HomeworkHelperSelectedStyle style;
    std::optional<HomeworkHelperSelectedSubject> subject;
  };
  using St = HomeworkHelperSelectedStyle;
  using Su = HomeworkHelperSelectedSubject;
  // Matching is exact: "PHD" and "high_school " with its trailing space both miss and end as style
  // auto. The subject tells "auto" from nothing stored: the first gives Su::auto_, the second an
  // empty optional.
  const Case cases[] = {
      {"[]", "auto", St::auto_, std::nullopt},
      {pairs({{"selected_method", ""}, {"selected_style", "PHD"}, {"selected_subject", "art"}}), "", St::auto_,
       std::nullopt},
      {pairs({{"selected_method", "graphs"}, {"selected_style", "university"}, {"selected_subject", "english"}}),
       "graphs", St::university, Su::english},
      {pairs({{"selected_style", "high_school "}, {"selected_subject", "auto"}}), "auto", St::auto_, Su::auto_},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameters);
    // These rows hold no image id and no actions, and the mapped data is still built. The image id
    // is demanded later, by the responses that need it.
    HomeworkHelperMappedData mapped =
        buildHomeworkHelperMappedData(makeRow(State::homeworkHelperResult, c.parameters, {}));
    EXPECT_EQ(mapped.content.selectedMethod, c.method);
    EXPECT_EQ(mapped.content.selectedStyle, c.style);
    EXPECT_EQ(mapped.content.selectedSubject, c.subject);
    EXPECT_EQ(mapped.widgetKey, HomeworkHelperWidgetKey::homeworkHelper);
  }

  // An empty widget key passes; one that differs only in case does not.
  EXPECT_NO_THROW(buildHomeworkHelperMappedData(makeRow(State::homeworkHelperResult, {}, {}, "")));
  expectMapperError(
      [] { buildHomeworkHelperMappedData(makeRow(State::homeworkHelperResult, {}, {}, "HOMEWORK_HELPER")); },
      Kind::invalidFieldType, "widget_key: unrecognized value 'HOMEWORK_HELPER'");
}

// The solution lies in two parameters, solution_json for problem and answer and solution_steps for
// the list. Text that cannot be decoded yields empty titles or no steps, and the response is still
// built.
TEST(HomeworkHelperBuilders, StoredSolutionsFallBackWhole) {
  const std::string solution =
      R"({"problem":{"title":"P","description":"p"},"answer":{"title":"A","description":"a"}})";
  const std::string steps = R"([{"step_index":1,"title":"S","summary":"s"}])";
  // The same core actions serve every case, so only the stored parameters differ between them.
  const std::string core = actions({{"homework_helper_get_steps", "CORE"}, {"homework_helper_explain_step", "CORE"}});
  struct Case {
    std::string extra;
    const char* problemTitle;
    const char* answerTitle;
    std::size_t steps;
  };
  const Case cases[] = {
      {"", "", "", 0},
      {pairs({{"solution_json", solution}, {"solution_steps", steps}}), "P", "A", 1},
      // A solution without its answer is no solution: the problem is empty too.
      {pairs({{"solution_json", R"({"problem":{"title":"P","description":"p"}})"}, {"solution_steps", "{}"}}), "", "",
       0},
      {pairs({{"solution_json", "not json"}, {"solution_steps", R"([{"step_index":"1","title":"S","summary":"s"}])"}}),
       "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra);
    // The image id comes first in every case because the result steps response fails without it.
    std::string parameters = R"([{"key":"image_file_id","value":"img"})";
    // pairs() returns a bracketed list, so its first and last characters are cut to splice the
    // entries in: "[{a}]" has size 5, and substr(1, 3) gives "{a}". An empty extra must skip this,
    // since substr(1) on an empty string throws.
    if (!c.extra.empty()) parameters += "," + c.extra.substr(1, c.extra.size() - 2);
    parameters += "]";
    const auto row = makeRow(State::homeworkHelperResultSteps, parameters, core);
    HomeworkHelperResultStepsResponseComponents parts = buildResultStepsResponse(row, "homework_helper_get_steps");
    const auto& content = parts.project.thread->messages.at(0).content;
    EXPECT_EQ(content.solution.problem.title, c.problemTitle);
    EXPECT_EQ(content.solution.problem.description, std::string(c.problemTitle).empty() ? "" : "p");
    EXPECT_EQ(content.solution.answer.title, c.answerTitle);
    EXPECT_EQ(content.solution.steps.size(), c.steps);
  }

  // The result state's solution, read by the solve mapper, falls back alike.
  auto solved = mapToHomeworkHelperSolveResponse(makeRow(State::homeworkHelperResult, pairs({{"image_file_id", "img"}}),
                                                         actions({{"homework_helper_get_steps", "CORE"}})));
  // The fallback is a solution with four empty texts, not an absent one, and this state's solution
  // has no steps key.
  EXPECT_EQ(encode(solved.project.thread->messages.at(0).content.solution),
            R"({"problem":{"title":"","description":""},"answer":{"title":"","description":""}})");
}

TEST(HomeworkHelperBuilders, ProjectTypedWidgetAndResultStepsResponse) {
  // The widget key is left empty here, so the key found in the message below cannot have come from
  // the row.
  const auto row =
      makeRow(State::homeworkHelperResultSteps, pairs({{"image_file_id", "img"}}),
              actions({{"homework_helper_get_steps", "CORE"}, {"homework_helper_explain_step", "CORE"}}), "");
  // The message always carries the feature's widget key and the row's times.
  auto project =
      buildHomeworkHelperProject(row, HomeworkHelperWidgetKey::homeworkHelper, HomeworkHelperInitiateContent{});
  EXPECT_EQ(project.id, "p");
  const auto& message = project.thread->messages.at(0);
  EXPECT_EQ(message.widgetKey, "homework_helper");
  EXPECT_EQ(message.createdAt, "mc");
  EXPECT_EQ(message.updatedAt, "mu");

  // The typed widget carries the row's state and message id; a core set
  // without follow-up set gives no follow-up set, and no actions at all none.
  using W = Widget<EmptyCodable, EmptyCodable>;
  auto actionsOnly =
      buildHomeworkHelperTypedWidget<EmptyCodable, EmptyCodable>(row, buildHomeworkHelperWidgetActionsFromRow(row));
  EXPECT_EQ(actionsOnly.state, "homework_helper_result_steps");
  EXPECT_EQ(actionsOnly.messageId, "m");
  EXPECT_TRUE(actionsOnly.actions.core.has_value());
  EXPECT_FALSE(actionsOnly.actions.followUp.has_value());
  W none = buildHomeworkHelperTypedWidget<EmptyCodable, EmptyCodable>(row, std::nullopt);
  EXPECT_FALSE(none.actions.core.has_value());
  EXPECT_FALSE(none.actions.followUp.has_value());

  // Explain step differs from get steps only in the performed action.
  auto steps = mapToHomeworkHelperGetStepsResponse(row);
  auto explained = mapToHomeworkHelperExplainStepResponse(row);
  EXPECT_EQ(steps.actionPerformed.key, "homework_helper_get_steps");
  // With the one differing key made equal, comparing the encoded texts covers all the encoded
  // fields at once.
  explained.actionPerformed.key = steps.actionPerformed.key;
  EXPECT_EQ(encode(explained), encode(steps));

  // This row lacks the image id as well, yet the state is what gets reported, so the state check
  // comes first.
  expectMapperError(
      [] { buildResultStepsResponse(makeRow(State::homeworkHelperResult, {}, {}), "homework_helper_get_steps"); },
      Kind::unexpectedWidgetState,
      "widget_state_key: expected homework_helper_result_steps, got homework_helper_result");
  // The second argument goes into the message as it stands, which lets each mapper name its own
  // action in the error.
  expectMapperError([] { buildResultStepsResponse(makeRow(State::homeworkHelperResultSteps, {}, {}), "custom_label"); },
                    Kind::missingRequiredField,
                    "image_file_id is required for custom_label but was not found in parameters_json");
}

TEST(HomeworkHelperMappers, ParametersAndFollowUpActionsOnHandMadeRows) {
  // No stored parameters: the initiate content is method "auto", style auto,
  // no subject; an image state fails on the image id.
  auto initiate = mapToHomeworkHelperInitiateResponse(
      makeRow(State::homeworkHelperNoContent, {}, actions({{"homework_helper_upload_image", "CORE"}})));
  EXPECT_EQ(encode(initiate.project.thread->messages.at(0).content),
            R"({"selected_method":"auto","selected_style":"auto"})");
  // The state, not the action list, brings the need for an image: the initiate row above has no
  // image id either and maps without error.
  expectMapperError([] { mapToHomeworkHelperUploadImageResponse(makeRow(State::homeworkHelperWithContent, {}, {})); },
                    Kind::missingRequiredField,
                    "image_file_id is required for homework_helper_upload_image but was not found in parameters_json");

  // An unknown widget key and no widget actions: the widget key is reported.
  expectMapperError(
      [] { mapToHomeworkHelperNewProblemResponse(makeRow(State::homeworkHelperNoContent, {}, {}, "qr")); },
      Kind::invalidFieldType, "widget_key: unrecognized value 'qr'");

  // Follow-up actions in a state that offers none: the empty set is present.
  const std::string withContent = actions({{"homework_helper_select_method", "CORE"},
                                           {"homework_helper_select_style", "CORE"},
                                           {"homework_helper_select_subject", "CORE"},
                                           {"homework_helper_solve", "CORE"}});
  const std::string parameters = pairs({{"image_file_id", "img"}});
  // Without parameter trees the choice descriptors cannot be read.
  EXPECT_THROW(
      mapToHomeworkHelperSelectStyleResponse(makeRow(State::homeworkHelperWithContent, parameters, withContent)),
      DecodingError);

  // One FOLLOW_UP entry is enough for the follow-up set to exist. Select method is not among the
  // stored actions, so its member stays empty.
  const std::string result =
      actions({{"homework_helper_get_steps", "CORE"}, {"homework_helper_new_problem", "FOLLOW_UP"}});
  auto withFollowUp =
      mapToHomeworkHelperSelectMethodResultResponse(makeRow(State::homeworkHelperResult, parameters, result));
  const auto& followUp = withFollowUp.widgets.at("homework_helper").actions.followUp;
  // Stops the test here if the set is absent, because the next line dereferences it.
  ASSERT_TRUE(followUp.has_value());
  EXPECT_FALSE(followUp->homeworkHelperSelectMethod.has_value());
  EXPECT_EQ(withFollowUp.actionPerformed.key, "homework_helper_select_method");

  // With CORE entries only, the follow-up set is absent, which callers must tell from a set that
  // is present but has empty members.
  auto noFollowUp = mapToHomeworkHelperSolveResponse(
      makeRow(State::homeworkHelperResult, parameters, actions({{"homework_helper_get_steps", "CORE"}})));
  EXPECT_FALSE(noFollowUp.widgets.at("homework_helper").actions.followUp.has_value());
}

}  // namespace
}  // namespace velk
