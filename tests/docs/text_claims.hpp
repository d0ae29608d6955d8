#pragma once

// What the road reference claims about a text's conditions, and the check
// of each claim on a database that holds the least rows: every claim is
// shown by changing one piece of the rows and running the text again.
//
// - a join: each joined column, changed alone where it holds the shared
//   value, loses the row or a joined value;
// - a filter (a column against a literal): the column, changed alone where
//   it holds the literal, loses a row;
// - a root (a column IS NULL): the column given a value where it is NULL
//   changes what the text gives;
// - an exclusion (`NOT (...)`): its filters, changed alone, lose no row;
//   some row whose value it tests with NOT IN is dropped when that value
//   changes, and is no longer dropped when the exclusion's filters are
//   changed too;
// - a choice (`ORDER BY ... LIMIT`): a copy of the rows the step reads,
//   ahead of them in the order, is taken instead; behind them, it is not.

#include <sqlite3.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "text_joins.hpp"

namespace textclaims {

using textjoins::Condition;
using textjoins::Term;

// The values bound to ?1 and ?2.
struct Bindings {
  std::string first;
  std::string second;
};

// Runs statements without parameters; throws with SQLite's message.
void exec(sqlite3* db, const std::string& sql);
// The first column of every result row ("NULL" for NULL).
std::vector<std::string> singleColumn(sqlite3* db, const std::string& sql);
// `text` as an SQL literal.
std::string quoted(sqlite3* db, const std::string& text);
std::vector<std::string> tableNames(sqlite3* db);
// The columns of a table, in the schema's order.
std::vector<std::string> columnsOf(sqlite3* db, const std::string& table);
// The statement that adds to `table` a copy of its row `rowid` (an SQL
// expression), with the column `changed`, when given, holding another
// value: its own with "~" appended, or "~" where it is NULL.
std::string rowCopy(sqlite3* db, const std::string& table, const std::string& rowid, const std::string& changed = "");

// What `ask()` gives with `change` made to the rows; the rows are put back
// afterwards.
template <class Ask>
auto underChange(sqlite3* db, const std::string& change, Ask&& ask) {
  exec(db, "SAVEPOINT probe; " + change);
  auto result = ask();
  exec(db, "ROLLBACK TO probe; RELEASE probe");
  return result;
}

// Every result row of `texts`, with the bindings bound where a text has
// the parameter, as one text.
std::string resultsOfTexts(const std::vector<std::string>& texts, const Bindings& bindings, sqlite3* db);

// `text` with every whole occurrence of `value` (and of `value` + "~")
// replaced by one mark: a whole occurrence has no letter, digit, '_' or '-'
// on either side.
std::string withValueMarked(const std::string& text, const std::string& value);

// A text's conditions: columns joined into groups that hold one value,
// the alternatives of an OR, the joins a fallback replaces, the filters
// (a column against a literal), the roots (a column IS NULL), the
// exclusions with the conditions inside each, and the choices of rows.
struct TextConditions {
  struct Excluded {
    textjoins::Exclusion exclusion;
    std::vector<Condition> conditions;
  };
  std::vector<std::vector<Term>> groups;
  std::vector<Condition> alternatives;
  std::vector<Condition> fallbacks;
  std::vector<Condition> filters;
  std::vector<Condition> roots;
  std::vector<Excluded> exclusions;
  std::vector<textjoins::Choice> choices;
  std::vector<std::pair<std::string, std::string>> computed;
  // The steps nothing reads, with the tables they name (see TextJoins).
  std::vector<std::pair<std::string, std::vector<std::string>>> unused;
};

// The conditions of `sql`, whose base tables are the tables of `db`.
TextConditions conditionsOf(const std::string& sql, sqlite3* db);

// The tables a text reads as more than one row in its conditions.
std::set<std::string> tablesOfSeveralRows(const TextConditions& conditions);

// Checks every claim on `db` (see the top of this file); throws
// std::runtime_error naming the text and the claim that does not hold.
// Returns the joined columns that the rows cannot show (no row of theirs
// holds a shared value).
std::vector<std::string> checkConditions(const std::string& name, const std::string& sql,
                                         const TextConditions& conditions, const Bindings& bindings, sqlite3* db);

}  // namespace textclaims
