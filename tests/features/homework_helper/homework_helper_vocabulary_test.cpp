/*
 * Pins the homework helper's vocabulary: the texts of its states and action keys, and the action
 * sets of its widgets. The enums go through a shared check that reads and writes the listed cases.
 * For the sets, actions() composes JSON from prepared action texts, and the tests decode it,
 * encode it again and compare. Declared actions come back in a fixed order, unknown keys are gone,
 * and a missing required action is a failure at its own path.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include <velk/features/homework_helper/homework_helper_vocabulary.hpp>

#include "features/homework_helper/homework_helper_testing.hpp"

namespace velk {
namespace {

using testing::expectExactRawValues;
using testing::expectFailures;
using Kind = DecodingError::Kind;

// Equal shape but separate types, so the follow-up set of one state cannot be handed over as that
// of the other.
static_assert(!std::is_same_v<HomeworkHelperResultFollowUpActions, HomeworkHelperResultStepsFollowUpActions>);

TEST(HomeworkHelperVocabulary, StatesAndActionKeysReadOnlyTheirExactTexts) {
  using S = HomeworkHelperWidgetState;
  // The last argument is the C++ spelling of a case, which must not read as a value:
  // homeworkHelperResultSteps fails where homework_helper_result_steps is read.
  expectExactRawValues<S>({{S::homeworkHelperNoContent, "homework_helper_no_content"},
                           {S::homeworkHelperWithContent, "homework_helper_with_content"},
                           {S::homeworkHelperResult, "homework_helper_result"},
                           {S::homeworkHelperResultSteps, "homework_helper_result_steps"}},
                          "homeworkHelperResultSteps");
  using A = HomeworkHelperActionKey;
  expectExactRawValues<A>({{A::homeworkHelperInitiate, "homework_helper_initiate"},
                           {A::homeworkHelperUploadImage, "homework_helper_upload_image"},
                           {A::homeworkHelperSelectMethod, "homework_helper_select_method"},
                           {A::homeworkHelperSelectStyle, "homework_helper_select_style"},
                           {A::homeworkHelperSelectSubject, "homework_helper_select_subject"},
                           {A::homeworkHelperSolve, "homework_helper_solve"},
                           {A::homeworkHelperGetSteps, "homework_helper_get_steps"},
                           {A::homeworkHelperExplainStep, "homework_helper_explain_step"},
                           {A::homeworkHelperNewProblem, "homework_helper_new_problem"}},
                          "homeworkHelperGetSteps");
  // The list of cases starts with initiate and ends with new-problem, so a case added at either
  // end has to be entered here.
  EXPECT_EQ(allCases<A>().front(), A::homeworkHelperInitiate);
  EXPECT_EQ(allCases<A>().back(), A::homeworkHelperNewProblem);

  // The kind of failure depends on what came: a text that is no case is corrupt data, with the
  // type and the text in its message, a number is a type mismatch, and null is a missing value.
  expectFailures<S>({
      {R"("homework_helper_steps")", Kind::dataCorrupted, "",
       "Cannot initialize HomeworkHelperWidgetState from invalid String value homework_helper_steps"},
      {"3", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  });
}

// Actions as written: "parameters" first, then "feature_key".
constexpr const char* kEmptyAction = R"({"parameters":{},"feature_key":"homework_helper"})";
// Member order matters in these texts, because encoded sets are compared with them as strings. In
// an array descriptor the optional value stands between required and values; this one has none,
// and the style action below has "auto".
constexpr const char* kMethodAction =
    R"({"parameters":{"selected_method":{"key":"selected_method","type":"array","display_name":"Method",)"
    R"("required":true,"values":[]}},"feature_key":"homework_helper"})";
constexpr const char* kStyleAction =
    R"({"parameters":{"selected_style":{"key":"selected_style","type":"array","display_name":"Style",)"
    R"("required":false,"value":"auto","values":[]}},"feature_key":"homework_helper"})";
constexpr const char* kSubjectAction =
    R"({"parameters":{"selected_subject":{"key":"selected_subject","type":"array","display_name":"Subject",)"
    R"("required":false,"values":[]}},"feature_key":"homework_helper"})";
// A number descriptor has its value right after the type, unlike the array descriptors above.
constexpr const char* kExplainAction =
    R"({"parameters":{"step_index":{"key":"step_index","type":"number","value":2,"display_name":"Step",)"
    R"("required":true}},"feature_key":"homework_helper"})";

// An action set: each key with its action, in the given order.
std::string actions(std::initializer_list<std::pair<const char*, const char*>> entries) {
  std::string out;
  // Empty output marks the first entry, which opens the brace; later entries start with a comma,
  // as in {"a":1,"b":2}. The list must hold at least one entry, since the closing brace is added
  // in either case.
  for (const auto& [key, action] : entries) out += (out.empty() ? "{\"" : ",\"") + std::string(key) + "\":" + action;
  return out + "}";
}

TEST(HomeworkHelperVocabulary, FollowUpSelectMethodIsOptionalAndNeverWrittenAsNull) {
  const std::string onlyNewProblem = actions({{"homework_helper_new_problem", kEmptyAction}});
  const std::string both =
      actions({{"homework_helper_select_method", kMethodAction}, {"homework_helper_new_problem", kEmptyAction}});
  const std::string nullMethod =
      actions({{"homework_helper_select_method", "null"}, {"homework_helper_new_problem", kEmptyAction}});

  // The two follow-up sets are one shape under two names.
  auto check = [&]<class Set>(std::type_identity<Set>) {
    // An absent method and a null one decode alike, and both are written without the key, so a
    // null that came in does not go out again.
    for (const std::string& absent : {onlyNewProblem, nullMethod}) {
      Set set = decode<Set>(absent);
      EXPECT_FALSE(set.homeworkHelperSelectMethod.has_value()) << absent;
      EXPECT_EQ(encode(set), onlyNewProblem);
    }
    Set set = decode<Set>(both);
    ASSERT_TRUE(set.homeworkHelperSelectMethod.has_value());
    EXPECT_EQ(set.homeworkHelperSelectMethod->parameters.selectedMethod.displayName, "Method");
    EXPECT_EQ(encode(set), both);
    // Optional means that the action may be missing, not that it may be incomplete: without its
    // parameters the whole set fails, and the method is not quietly dropped.
    expectFailures<Set>({
        {actions({{"homework_helper_select_method", kMethodAction}}).c_str(), Kind::keyNotFound,
         "homework_helper_new_problem"},
        {actions({{"homework_helper_select_method", R"({"feature_key":"homework_helper"})"},
                  {"homework_helper_new_problem", kEmptyAction}})
             .c_str(),
         Kind::keyNotFound, "homework_helper_select_method.parameters"},
    });
  };
  // type_identity hands the set's type to the generic lambda as an argument, so it can be deduced
  // without building a set.
  check(std::type_identity<HomeworkHelperResultFollowUpActions>{});
  check(std::type_identity<HomeworkHelperResultStepsFollowUpActions>{});
}

TEST(HomeworkHelperVocabulary, CoreSetsRequireTheirActionsAndDropOtherKeys) {
  const std::string withContent = actions({{"homework_helper_select_method", kMethodAction},
                                           {"homework_helper_select_style", kStyleAction},
                                           {"homework_helper_select_subject", kSubjectAction},
                                           {"homework_helper_solve", kEmptyAction}});
  // The upload action belongs to the no-content set. Placed first here, it is skipped and the four
  // actions after it are still read.
  const std::string withExtra = actions({{"homework_helper_upload_image", kEmptyAction},
                                         {"homework_helper_select_method", kMethodAction},
                                         {"homework_helper_select_style", kStyleAction},
                                         {"homework_helper_select_subject", kSubjectAction},
                                         {"homework_helper_solve", kEmptyAction}});
  EXPECT_EQ(encode(decode<HomeworkHelperWithContentCoreActions>(withExtra)), withContent);

  const std::string resultSteps =
      actions({{"homework_helper_get_steps", kEmptyAction}, {"homework_helper_explain_step", kExplainAction}});
  auto steps = decode<HomeworkHelperResultStepsCoreActions>(resultSteps);
  EXPECT_EQ(steps.homeworkHelperExplainStep.parameters.stepIndex.value, 2);
  EXPECT_EQ(encode(steps), resultSteps);

  // Parameters of an action without input are read past and written as {}.
  auto result = decode<HomeworkHelperResultCoreActions>(
      actions({{"homework_helper_get_steps", R"({"parameters":[1,"x"],"feature_key":"f"})"}}));
  // An array goes in where an object is written, so the parameters are not even checked for their
  // type, while the feature key f is kept.
  EXPECT_EQ(encode(result), actions({{"homework_helper_get_steps", R"({"parameters":{},"feature_key":"f"})"}}));

  // A method action under the style key has the right outer form but no selected_style, so the
  // failure lies inside the parameters and not at the action.
  expectFailures<HomeworkHelperWithContentCoreActions>({
      {actions({{"homework_helper_select_method", kMethodAction},
                {"homework_helper_select_style", kStyleAction},
                {"homework_helper_select_subject", kSubjectAction}})
           .c_str(),
       Kind::keyNotFound, "homework_helper_solve"},
      // The style action's parameters must be a style descriptor.
      {actions({{"homework_helper_select_method", kMethodAction},
                {"homework_helper_select_style", kMethodAction},
                {"homework_helper_select_subject", kSubjectAction},
                {"homework_helper_solve", kEmptyAction}})
           .c_str(),
       Kind::keyNotFound, "homework_helper_select_style.parameters.selected_style"},
  });
  // Result-steps needs both actions; either one alone fails at the name of the other.
  expectFailures<HomeworkHelperResultStepsCoreActions>({
      {actions({{"homework_helper_get_steps", kEmptyAction}}).c_str(), Kind::keyNotFound,
       "homework_helper_explain_step"},
      {actions({{"homework_helper_explain_step", kExplainAction}}).c_str(), Kind::keyNotFound,
       "homework_helper_get_steps"},
  });
  // In the last case the parameters are empty and feature_key is a number. The missing
  // image_file_id is what gets reported, which shows that parameters are read before feature_key.
  expectFailures<HomeworkHelperNoContentCoreActions>({
      {"{}", Kind::keyNotFound, "homework_helper_upload_image"},
      {"null", Kind::valueNotFound, ""},
      {actions({{"homework_helper_upload_image", R"({"parameters":{},"feature_key":1})"}}).c_str(), Kind::keyNotFound,
       "homework_helper_upload_image.parameters.image_file_id"},
  });
}

}  // namespace
}  // namespace velk
