#pragma once

// The SQLite test host: an in-memory database with the library's local
// tables, fixture loading, and a runner that executes a query text with ?1
// bound to a message id, turns each result row into a JSON object keyed by
// column name and decodes it into the feature's row record, as the host
// application does.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <velk/core/json.hpp>

struct sqlite3;

namespace velk::testing {

// A failure of SQLite itself (bad SQL, constraint violations), with SQLite's
// message.
class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The query gave no row or more than one where exactly one was expected.
class RowCountError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The full path of a file in tests/fixtures.
std::string fixturePath(std::string_view name);
// The content of a file in tests/fixtures.
std::string readFixture(std::string_view name);

// The line every recursive param_tree step of the library adds after its
// join: the bound that ends a cycle in the parent ids.
inline constexpr std::string_view kDepthBoundLine =
    "\n    WHERE pt.depth < (SELECT count(*) FROM kiv_velk_core_parameters)";

// `sql` without that line: the plain recursion, which gives the same rows
// on a forest and never ends on a cycle. Throws std::invalid_argument when
// the text does not hold the line exactly once.
std::string withoutDepthBound(std::string sql);

class TestDatabase {
 public:
  // Opens a fresh in-memory database and applies tests/fixtures/schema.sql.
  TestDatabase();
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // Runs one or more statements without parameters (schema, fixture rows,
  // a test's own changes).
  void exec(std::string_view sql);
  // Runs the statements of a file in tests/fixtures.
  void loadFixture(std::string_view name);

  // Runs `sql` with ?1 bound to `messageId` (as text), and ?2 to
  // `secondParameter` where the query has one, and returns every result row
  // as a compact JSON object (velk::ResultRow): one member per column, by
  // column name, TEXT as a string, INTEGER as an integer, REAL as a double
  // and NULL as null. The query must take exactly the parameters given.
  std::vector<std::string> queryJsonRows(std::string_view sql, std::string_view messageId,
                                         std::optional<std::string_view> secondParameter = std::nullopt);

  // The result rows decoded into a row record.
  template <class Row>
  std::vector<Row> queryRows(std::string_view sql, std::string_view messageId,
                             std::optional<std::string_view> secondParameter = std::nullopt) {
    std::vector<Row> rows;
    for (const auto& json : queryJsonRows(sql, messageId, secondParameter)) rows.push_back(velk::decode<Row>(json));
    return rows;
  }

  // The single result row as JSON; RowCountError for none or several.
  std::string queryJsonRow(std::string_view sql, std::string_view messageId,
                           std::optional<std::string_view> secondParameter = std::nullopt);

  // The single result row decoded into a row record.
  template <class Row>
  Row queryRow(std::string_view sql, std::string_view messageId,
               std::optional<std::string_view> secondParameter = std::nullopt) {
    return velk::decode<Row>(queryJsonRow(sql, messageId, secondParameter));
  }

  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace velk::testing
