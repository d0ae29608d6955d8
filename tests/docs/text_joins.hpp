#pragma once

// The join conditions of an SQL text, read from the text itself: every
// equality of an ON or WHERE clause between two columns (directly, or
// through a common table expression's column or a one-column subquery),
// and every comparison of a column with a bound parameter or a literal.
// Columns are told apart by the row they are read from: one table read
// under two aliases, or in two steps, is two rows, which the text may put
// together from different values.

#include <set>
#include <string>
#include <vector>

namespace textjoins {

// A column of one row the text reads, a bound parameter ("?1") or a
// literal ("'CORE'", "true", "1").
struct Term {
  enum class Kind { column, computed, parameter, literal };
  Kind kind = Kind::column;
  std::string table;     // column: the table; computed: the step that computes it
  std::string column;    // column and computed: the column's name
  std::string step;      // the step (common table expression) that reads the row; "" for the final select
  std::string instance;  // the row: step, scope and alias; equal instances are one row
  std::string text;      // parameter and literal: as written

  std::string name() const;  // "table.column", "?1", "'CORE'"
  bool operator<(const Term& other) const;
  bool operator==(const Term& other) const;
};

struct Condition {
  Term left;
  Term right;
  bool alternative = false;  // one side of an OR: the text needs this one or another
  bool fallback = false;     // in a subquery that COALESCE or IFNULL replaces when it finds no row
};

struct TextJoins {
  std::vector<Condition> conditions;
  // A computed column used in a condition, with the columns its expression
  // reads: "step.column" -> the expression's text.
  std::vector<std::pair<std::string, std::string>> computed;
};

// `tables` names the base tables; every other name a text selects from is
// one of its own steps.
TextJoins joinsOf(const std::string& sql, const std::set<std::string>& tables);

}  // namespace textjoins
