#pragma once

// The one-row helpers of a host (the README's runOnLocalDatabase, the
// example host's demo::Database::singleRow) judged on one table of texts:
// the values a host gives each text, and what the helper must make of them.
// A text answers with its one row; values other than the text's parameters
// (a ?2 not given, or given to a text without one) are
// std::invalid_argument, since SQLite would run the text with the missing
// parameter NULL; no row, or several, is a std::runtime_error, never the
// first of them.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/json_testing.hpp"

namespace velk::testing {

// The rows the texts read.
inline constexpr std::string_view kRowHelperTable = R"SQL(
CREATE TABLE helper_rows (id TEXT NOT NULL, grp TEXT NOT NULL, val INTEGER NOT NULL);
INSERT INTO helper_rows VALUES ('a', 'one', 1), ('b', 'two', 2), ('c', 'two', 3);
)SQL";

struct RowHelperCase {
  enum class Outcome { theRow, otherValues, notOneRow };
  const char* name;
  const char* sql;
  std::vector<std::string> values;  // ?1, then ?2 where one is given
  Outcome outcome;
  const char* row = "";  // the row's JSON, for theRow
};

inline const std::vector<RowHelperCase>& rowHelperCases() {
  using Outcome = RowHelperCase::Outcome;
  constexpr const char* byId = "SELECT id, val FROM helper_rows WHERE id = ?1";
  // ?2 only in the result: with ?2 NULL the text still gives its row (as
  // the voice-filter text does).
  constexpr const char* withSecond = "SELECT id, ?2 AS second FROM helper_rows WHERE id = ?1";
  static const std::vector<RowHelperCase> cases{
      {"one row", byId, {"a"}, Outcome::theRow, R"({"id":"a","val":1})"},
      {"no row", byId, {"z"}, Outcome::notOneRow},
      {"two rows", "SELECT id, val FROM helper_rows WHERE grp = ?1 ORDER BY id", {"two"}, Outcome::notOneRow},
      {"two rows by ?2",
       "SELECT id FROM helper_rows WHERE grp = ?2 AND ?1 IS NOT NULL",
       {"a", "two"},
       Outcome::notOneRow},
      {"?2 given", withSecond, {"b", "x"}, Outcome::theRow, R"({"id":"b","second":"x"})"},
      {"?2 not given, which NULL would answer", withSecond, {"b"}, Outcome::otherValues},
      {"?2 not given, in a filter",
       "SELECT id FROM helper_rows WHERE id = ?1 AND grp = ?2",
       {"b"},
       Outcome::otherValues},
      {"?2 given to a text without it", byId, {"a", "x"}, Outcome::otherValues},
      {"no parameter", "SELECT id FROM helper_rows WHERE id = 'a'", {"a"}, Outcome::otherValues},
      {"a third parameter", "SELECT id FROM helper_rows WHERE id = ?1 OR id = ?3", {"a", "b"}, Outcome::otherValues},
  };
  return cases;
}

// A helper as the table calls it: the text, the message id (?1) and the
// second value (?2) where one is given; the one row's JSON.
using RowHelper =
    std::function<std::string(std::string_view sql, std::string_view id, std::optional<std::string_view> second)>;

// Runs every case through `helper`, on a database that holds kRowHelperTable.
inline void expectRowHelperCases(const RowHelper& helper) {
  using Outcome = RowHelperCase::Outcome;
  for (const RowHelperCase& c : rowHelperCases()) {
    SCOPED_TRACE(c.name);
    const std::optional<std::string_view> second =
        c.values.size() > 1 ? std::optional<std::string_view>(c.values[1]) : std::nullopt;
    switch (c.outcome) {
      case Outcome::theRow: expectSameJson(helper(c.sql, c.values[0], second), c.row); break;
      case Outcome::otherValues: EXPECT_THROW(helper(c.sql, c.values[0], second), std::invalid_argument); break;
      case Outcome::notOneRow: EXPECT_THROW(helper(c.sql, c.values[0], second), std::runtime_error); break;
    }
  }
}

}  // namespace velk::testing
