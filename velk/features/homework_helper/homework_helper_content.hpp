#pragma once

// The content of the homework helper's one message, per widget state, with
// the solution it shows and the two choices the user can make.
//
//   state                           content
//   "homework_helper_no_content"    HomeworkHelperInitiateContent
//   "homework_helper_with_content"  HomeworkHelperWithContentContent
//   "homework_helper_result"        HomeworkHelperResultContent
//   "homework_helper_result_steps"  HomeworkHelperResultStepsContent
//
// Every later state adds to the fields of the one before. The records have
// no equality.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

// The chosen style, as an education level. JSON reading is strict: any other
// text, or a value that is not a string, is dataCorrupted; nothing falls back
// to `auto_`.
enum class HomeworkHelperSelectedStyle { auto_, elementary, highSchool, university, phd };
constexpr auto velkEnumTable(HomeworkHelperSelectedStyle) {
  using enum HomeworkHelperSelectedStyle;
  return makeEnumTable<HomeworkHelperSelectedStyle>("HomeworkHelperSelectedStyle", {{auto_, "auto"},
                                                                                    {elementary, "elementary"},
                                                                                    {highSchool, "high_school"},
                                                                                    {university, "university"},
                                                                                    {phd, "phd"}})
      .nonStringIsDataCorrupted();
}

// The subject of the problem; read as strictly as the style.
enum class HomeworkHelperSelectedSubject { auto_, math, science, history, english };
constexpr auto velkEnumTable(HomeworkHelperSelectedSubject) {
  using enum HomeworkHelperSelectedSubject;
  return makeEnumTable<HomeworkHelperSelectedSubject>(
             "HomeworkHelperSelectedSubject",
             {{auto_, "auto"}, {math, "math"}, {science, "science"}, {history, "history"}, {english, "english"}})
      .nonStringIsDataCorrupted();
}

namespace detail {
struct HomeworkHelperProblemTag;
struct HomeworkHelperAnswerTag;
}  // namespace detail

// A title with a description: the problem and the answer share this shape
// ("title", "description", both required) and stay types of their own.
template <class Tag>
struct HomeworkHelperTitledText {
  std::string title;
  std::string description;
};

using HomeworkHelperProblem = HomeworkHelperTitledText<detail::HomeworkHelperProblemTag>;
using HomeworkHelperAnswer = HomeworkHelperTitledText<detail::HomeworkHelperAnswerTag>;
VELK_CODABLE(HomeworkHelperProblem);
VELK_CODABLE(HomeworkHelperAnswer);

struct HomeworkHelperStepExplanation {
  std::string title;
  std::string summary;
};
VELK_CODABLE(HomeworkHelperStepExplanation);

// One step of a worked solution.
struct HomeworkHelperStep {
  std::int64_t stepIndex = 0;
  std::string title;
  std::string summary;
  std::optional<HomeworkHelperStepExplanation> explanation;
};
VELK_CODABLE(HomeworkHelperStep);

struct HomeworkHelperSolutionWithoutSteps {
  HomeworkHelperProblem problem;
  HomeworkHelperAnswer answer;
};
VELK_CODABLE(HomeworkHelperSolutionWithoutSteps);

// "steps" is required; an empty list is a valid solution.
struct HomeworkHelperSolutionWithSteps {
  HomeworkHelperProblem problem;
  HomeworkHelperAnswer answer;
  std::vector<HomeworkHelperStep> steps;
};
VELK_CODABLE(HomeworkHelperSolutionWithSteps);

// The method is free text; the subject is optional in every content.
struct HomeworkHelperInitiateContent {
  std::string selectedMethod;
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;
};
VELK_CODABLE(HomeworkHelperInitiateContent);

struct HomeworkHelperWithContentContent {
  std::string imageFileId;
  std::string selectedMethod;
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;
};
VELK_CODABLE(HomeworkHelperWithContentContent);

struct HomeworkHelperResultContent {
  std::string imageFileId;
  std::string selectedMethod;
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;
  HomeworkHelperSolutionWithoutSteps solution;
};
VELK_CODABLE(HomeworkHelperResultContent);

struct HomeworkHelperResultStepsContent {
  std::string imageFileId;
  std::string selectedMethod;
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;
  HomeworkHelperSolutionWithSteps solution;
};
VELK_CODABLE(HomeworkHelperResultStepsContent);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::HomeworkHelperSelectedStyle);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::HomeworkHelperSelectedSubject);
