#pragma once

// The join conditions of an SQL text, read from the text itself: every
// equality of an ON or WHERE clause between two columns (directly, or
// through a common table expression's column or a one-column subquery),
// every comparison of a column with a bound parameter or a literal, and a
// column's test for NULL. Conditions inside `NOT (...)` (and in the
// subqueries there) belong to that exclusion: the text drops the rows that
// meet them all, not the rows that miss one. A step's `ORDER BY` with a
// `LIMIT` is its choice of rows. Columns are told apart by the row they are
// read from: one table read under two aliases, or in two steps, is two
// rows, which the text may put together from different values.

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
  enum class Kind {
    equal,   // left = right (or left IN the subquery whose column is right)
    isNull,  // left IS NULL; right is the literal NULL
    notIn,   // left NOT IN the subquery whose column is right
  };
  Term left;
  Term right;
  Kind kind = Kind::equal;
  bool alternative = false;  // one side of an OR: the text needs this one or another
  bool fallback = false;     // in a subquery that COALESCE or IFNULL replaces when it finds no row
  int exclusion = -1;        // inside the exclusion of that index: the text drops the rows that meet it
};

// A `NOT (...)` of a WHERE clause: the rows of the select that meet its
// whole condition are dropped, every other row is kept.
struct Exclusion {
  std::string step;                 // the step whose select it filters; "" for the final select
  std::vector<std::string> rows;    // the tables and steps that select reads
  std::string text;                 // the whole `NOT (...)`, spaces collapsed
  std::vector<std::string> reads;   // the steps it reads, and the steps those read, in order
  std::vector<std::string> tables;  // the tables those steps read
};

// A select that keeps only the first rows in an order: `ORDER BY ... LIMIT n`.
struct Choice {
  std::string step;  // the step it is the body of; "" for the final select
  Term ordered;      // the first column of the order
  bool descending = false;
  std::string order;  // the order as written, spaces collapsed
  std::string limit;  // the LIMIT's count as written
};

struct TextJoins {
  std::vector<Condition> conditions;
  std::vector<Exclusion> exclusions;
  std::vector<Choice> choices;
  // A computed column used in a condition, with the columns its expression
  // reads: "step.column" -> the expression's text.
  std::vector<std::pair<std::string, std::string>> computed;
  // The steps that no later step and not the final select read: SQLite
  // never runs them, so their conditions, which are left out above, hold
  // nothing. Each with the tables it names.
  std::vector<std::pair<std::string, std::vector<std::string>>> unused;
};

// `tables` names the base tables; every other name a text selects from is
// one of its own steps.
TextJoins joinsOf(const std::string& sql, const std::set<std::string>& tables);

}  // namespace textjoins
