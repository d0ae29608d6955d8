/*
 * Checks how the homework helper's choices and content records are decoded from JSON and encoded
 * again. Small JSON fragments are joined into whole documents, and a table then gives either the
 * text expected after a round trip or the error kind and the path where decoding must stop.
 * Reading is strict throughout: a missing required key, a wrong type or an unknown choice fails
 * the whole record, and nothing falls back to a default.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/homework_helper/homework_helper_content.hpp>

#include "features/homework_helper/homework_helper_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::fails;
using testing::ok;
using testing::roundTrip;
using Kind = DecodingError::Kind;

// The decoder refuses what the builders forgive in stored parameters: the subject "art" is dropped
// there but is a decoding error here.
TEST(HomeworkHelperContent, ChoicesReadOnlyTheirExactTextsWithoutFallback) {
  using St = HomeworkHelperSelectedStyle;
  using Su = HomeworkHelperSelectedSubject;
  // The last argument is the C++ name of an enumerator, which differs from its JSON text
  // "high_school" and must not be accepted in its place.
  testing::expectExactRawValues<St>({{St::auto_, "auto"},
                                     {St::elementary, "elementary"},
                                     {St::highSchool, "high_school"},
                                     {St::university, "university"},
                                     {St::phd, "phd"}},
                                    "highSchool");
  // The enumerator is auto_ because auto is a C++ keyword; the underscore must not leak into the
  // JSON.
  testing::expectExactRawValues<Su>({{Su::auto_, "auto"},
                                     {Su::math, "math"},
                                     {Su::science, "science"},
                                     {Su::history, "history"},
                                     {Su::english, "english"}},
                                    "auto_");

  // No text falls back to auto, and a non-string is corrupt data too.
  expectFailures<St>({
      {R"("High_School")", Kind::dataCorrupted, ""},
      {R"("highSchool")", Kind::dataCorrupted, ""},
      {R"("")", Kind::dataCorrupted, ""},
      {"2", Kind::dataCorrupted, ""},
      {"null", Kind::dataCorrupted, ""},
  });
  // The paths are empty because the choice is itself the top-level value; inside a record the same
  // error carries the field's key.
  expectFailures<Su>({
      {R"("art")", Kind::dataCorrupted, "",
       "Cannot initialize HomeworkHelperSelectedSubject from invalid String value art"},
      {R"("Math")", Kind::dataCorrupted, ""},
      {"true", Kind::dataCorrupted, ""},
  });
}

// Used both ways: as input that lacks steps, and as the output expected once steps have been
// dropped.
constexpr const char* kSolution =
    R"({"problem":{"title":"P","description":"p"},"answer":{"title":"A","description":"a"}})";
constexpr const char* kStep = R"({"step_index":0,"title":"S","summary":"s"})";
// The negative index shows that decoding sets no lower limit on step_index, so code that uses it
// as a position must check it.
constexpr const char* kExplainedStep =
    R"({"step_index":-4,"title":"S","summary":"s","explanation":{"title":"E","summary":"e"}})";

// The image is required in all contents but the initiate one, the subject is optional everywhere,
// and the solution is required once there is a result. Required means the key is present: empty
// texts and an empty steps list pass.
TEST(HomeworkHelperContent, ContentsByStateWithTheirPresenceRules) {
  // This fragment ends in a comma and the next one does not, so image must always stand before
  // choices and further fields must bring their own leading comma.
  const std::string image = R"("image_file_id":"img",)";
  const std::string choices = R"("selected_method":"","selected_style":"high_school")";
  // The leading std::string is needed because two char pointers cannot be added. One step has an
  // explanation and one has none, so a single round trip covers both forms.
  const std::string steps = std::string(R"({"problem":{"title":"P","description":"p"},)") +
                            R"("answer":{"title":"A","description":"a"},"steps":[)" + kStep + "," + kExplainedStep +
                            "]}";
  // Null depends on the field: a null subject reads as absent and is not written back, while a
  // null style is corrupt data. For a missing key the path ends in that key, and list positions
  // are counted from 0, as in solution.steps[0].step_index.
  testing::runCases({
      // The initiate content has no image; a sent one is read past.
      ok("initiate", roundTrip<HomeworkHelperInitiateContent>(), "{" + image + choices + "}", "{" + choices + "}"),
      ok("null subject", roundTrip<HomeworkHelperInitiateContent>(), "{" + choices + R"(,"selected_subject":null})",
         "{" + choices + "}"),
      ok("with content", roundTrip<HomeworkHelperWithContentContent>(),
         "{" + image + choices + R"(,"selected_subject":"science"})",
         "{" + image + choices + R"(,"selected_subject":"science"})"),
      ok("result", roundTrip<HomeworkHelperResultContent>(),
         "{" + image + choices + R"(,"solution":)" + kSolution + "}",
         "{" + image + choices + R"(,"solution":)" + kSolution + "}"),
      ok("result steps", roundTrip<HomeworkHelperResultStepsContent>(),
         "{" + image + choices + R"(,"solution":)" + steps + "}",
         "{" + image + choices + R"(,"solution":)" + steps + "}"),
      ok("empty steps", roundTrip<HomeworkHelperSolutionWithSteps>(),
         R"({"problem":{"title":"","description":""},"answer":{"title":"","description":""},"steps":[]})",
         R"({"problem":{"title":"","description":""},"answer":{"title":"","description":""},"steps":[]})"),
      // A solution without steps is one only without them.
      ok("without steps", roundTrip<HomeworkHelperSolutionWithoutSteps>(), steps, kSolution),
      fails("steps missing", roundTrip<HomeworkHelperSolutionWithSteps>(), kSolution, Kind::keyNotFound, "steps"),
      fails("no image", roundTrip<HomeworkHelperWithContentContent>(), "{" + choices + "}", Kind::keyNotFound,
            "image_file_id"),
      fails("no image, result steps", roundTrip<HomeworkHelperResultStepsContent>(),
            "{" + choices + R"(,"solution":)" + steps + "}", Kind::keyNotFound, "image_file_id"),
      fails("no solution", roundTrip<HomeworkHelperResultContent>(), "{" + image + choices + "}", Kind::keyNotFound,
            "solution"),
      fails("no method", roundTrip<HomeworkHelperInitiateContent>(), R"({"selected_style":"auto"})", Kind::keyNotFound,
            "selected_method"),
      // The choices take nothing but their texts: null is corrupt data too.
      fails("null style", roundTrip<HomeworkHelperInitiateContent>(),
            R"({"selected_method":"m","selected_style":null})", Kind::dataCorrupted, "selected_style"),
      fails("unknown subject", roundTrip<HomeworkHelperWithContentContent>(),
            "{" + image + choices + R"(,"selected_subject":"art"})", Kind::dataCorrupted, "selected_subject"),
      fails("string step index", roundTrip<HomeworkHelperResultStepsContent>(),
            "{" + image + choices +
                R"(,"solution":{"problem":{"title":"P","description":"p"},"answer":{"title":"A","description":"a"},)"
                R"("steps":[{"step_index":"1","title":"S","summary":"s"}]}})",
            Kind::typeMismatch, "solution.steps[0].step_index"),
      fails(
          "answer without description", roundTrip<HomeworkHelperResultContent>(),
          "{" + image + choices + R"(,"solution":{"problem":{"title":"P","description":"p"},"answer":{"title":"A"}}})",
          Kind::keyNotFound, "solution.answer.description"),
      fails("explanation without summary", roundTrip<HomeworkHelperStep>(),
            R"({"step_index":1,"title":"S","summary":"s","explanation":{"title":"E"}})", Kind::keyNotFound,
            "explanation.summary"),
  });

  // Round trips compare only JSON, so these checks read the decoded members directly.
  auto step = decode<HomeworkHelperStep>(kExplainedStep);
  EXPECT_EQ(step.stepIndex, -4);
  // Guards the dereference on the next line, which needs a value to be present.
  ASSERT_TRUE(step.explanation.has_value());
  EXPECT_EQ(step.explanation->summary, "e");
  EXPECT_FALSE(decode<HomeworkHelperStep>(kStep).explanation.has_value());
  // An empty method stays empty instead of turning into "auto", and an omitted subject gives an
  // empty optional.
  auto content = decode<HomeworkHelperWithContentContent>("{" + image + choices + "}");
  EXPECT_EQ(content.selectedMethod, "");
  EXPECT_EQ(content.selectedStyle, HomeworkHelperSelectedStyle::highSchool);
  EXPECT_FALSE(content.selectedSubject.has_value());
}

}  // namespace
}  // namespace velk
