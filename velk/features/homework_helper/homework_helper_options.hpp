#pragma once

// Descriptors of the inputs that the homework helper's actions offer: what a
// widget needs to show an input (key, type, label, whether it is required,
// the current value and, for a choice, its options). The user's choice
// travels in the request's own parameter record. The records have no
// equality.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>

namespace velk {

// One option of a choice; every key is required, "value" included.
struct HomeworkHelperArrayItem {
  std::string key;
  std::string type;
  std::string value;
  std::string displayName;
  bool required = false;
};
VELK_CODABLE(HomeworkHelperArrayItem);

// A choice among listed options: "values" is required but may be empty;
// "value", the current choice, is optional.
struct HomeworkHelperArrayParam {
  std::string key;
  std::string type;
  std::string displayName;
  bool required = false;
  std::optional<std::string> value;
  std::vector<HomeworkHelperArrayItem> values;
};
VELK_CODABLE(HomeworkHelperArrayParam);

// A text input.
struct HomeworkHelperStringParam {
  std::string key;
  std::string type;
  std::optional<std::string> value;
  std::string displayName;
  bool required = false;
};
VELK_CODABLE(HomeworkHelperStringParam);

// An integer input: "value", when present, is a JSON number with an integral
// value; a number written as a string fails.
struct HomeworkHelperNumberParam {
  std::string key;
  std::string type;
  std::optional<std::int64_t> value;
  std::string displayName;
  bool required = false;
};
VELK_CODABLE(HomeworkHelperNumberParam);

// The parameters of the five actions that take an input, one descriptor
// each under a required key.
struct HomeworkHelperUploadImageParameters {
  HomeworkHelperStringParam imageFileId;
};
VELK_CODABLE(HomeworkHelperUploadImageParameters);

struct HomeworkHelperSelectMethodParameters {
  HomeworkHelperArrayParam selectedMethod;
};
VELK_CODABLE(HomeworkHelperSelectMethodParameters);

struct HomeworkHelperSelectStyleParameters {
  HomeworkHelperArrayParam selectedStyle;
};
VELK_CODABLE(HomeworkHelperSelectStyleParameters);

struct HomeworkHelperSelectSubjectParameters {
  HomeworkHelperArrayParam selectedSubject;
};
VELK_CODABLE(HomeworkHelperSelectSubjectParameters);

struct HomeworkHelperExplainStepParameters {
  HomeworkHelperNumberParam stepIndex;
};
VELK_CODABLE(HomeworkHelperExplainStepParameters);

}  // namespace velk
