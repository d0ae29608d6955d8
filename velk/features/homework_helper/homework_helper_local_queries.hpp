#pragma once

// The homework helper's SQL texts. The feature has no dispatch table: the
// host picks the text and the mapper by the action it performs, as the
// feature's local road table pairs them (docs/local-roads.md lists each
// widget state and action key with its text and mapper).
//
// Every text is one query that differs only in its widget-state filter, the
// state the widget shows after the action. It reads the message whose id is
// bound to ?1 (the only value that reaches the SQL) and yields the columns
// of HomeworkHelperQueryRow. Each text is built on its first read and kept.

#include <string>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/homework_helper/homework_helper_vocabulary.hpp>

namespace velk {

struct HomeworkHelperInitiateQuery {
  static const std::string& sql();
};
struct HomeworkHelperUploadImageQuery {
  static const std::string& sql();
};
// Select method taken as a core action of the with-content state, and as a
// follow-up action of a solved problem (whose response shows the result
// state).
struct HomeworkHelperSelectMethodQuery {
  static const std::string& withContentSQL();
  static const std::string& resultSQL();
};
struct HomeworkHelperSelectStyleQuery {
  static const std::string& sql();
};
struct HomeworkHelperSelectSubjectQuery {
  static const std::string& sql();
};
struct HomeworkHelperSolveQuery {
  static const std::string& sql();
};
struct HomeworkHelperGetStepsQuery {
  static const std::string& sql();
};
struct HomeworkHelperExplainStepQuery {
  static const std::string& sql();
};
struct HomeworkHelperNewProblemQuery {
  static const std::string& sql();
};

namespace detail {
// The query text whose filter fixes `state`; only the closed state
// enumeration reaches the text.
std::string buildHomeworkHelperQuerySQL(HomeworkHelperWidgetState state);

// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns. The feature has no dispatch; the table
// is what the host picks from by hand.
LocalRoadDescription homeworkHelperLocalRoad();
}  // namespace detail

}  // namespace velk
