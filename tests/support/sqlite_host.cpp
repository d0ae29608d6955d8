/*
 * Drives an in-memory SQLite connection for tests. The constructor opens it and runs the schema
 * through loadFixture, readFixture and exec, so queries find the tables in place. queryJsonRows
 * compiles one statement, checks its parameters, binds them, then steps through the result and
 * turns each row into JSON text; queryJsonRow adds the demand for a single row. SQLite's failures
 * surface as SqliteError, with the connection's message copied into the exception.
 */
#include "support/sqlite_host.hpp"

#include <fstream>
#include <memory>
#include <sstream>

#include <velk/core/result_row.hpp>

#include <sqlite3.h>

namespace velk::testing {

namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// The message belongs to the connection and a later call on it may replace it, so call this
// straight after the failing one. It is copied before unwinding finalizes a Statement.
[[noreturn]] void fail(sqlite3* db, std::string_view what) {
  throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db));
}

}  // namespace

std::string fixturePath(std::string_view name) { return std::string(VELK_FIXTURES_DIR) + "/" + std::string(name); }

std::string readFixture(std::string_view name) {
  const std::string path = fixturePath(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read fixture " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TestDatabase::TestDatabase() {
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // A failed open can still yield a handle, which holds the message and needs closing; the text
    // is copied before the close frees it.
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw SqliteError("cannot open the test database: " + message);
  }
  loadFixture("schema.sql");
}

TestDatabase::~TestDatabase() { sqlite3_close(db_); }

void TestDatabase::exec(std::string_view sql) {
  // sqlite3_exec reads up to a terminating NUL, which a string_view does not promise.
  const std::string text(sql);
  char* error = nullptr;
  if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocated this text, so it is copied and freed before the throw. Statements ahead of
    // the failing one have already run.
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw SqliteError("SQL failed: " + message);
  }
}

std::string withoutDepthBound(std::string sql) {
  const auto at = sql.find(kDepthBoundLine);
  // The second search starts one character past the first hit, so a repeated line is refused
  // instead of being half removed.
  if (at == std::string::npos || sql.find(kDepthBoundLine, at + 1) != std::string::npos) {
    throw std::invalid_argument("the text does not bound its parameter tree's depth exactly once");
  }
  return sql.erase(at, kDepthBoundLine.size());
}

void TestDatabase::loadFixture(std::string_view name) { exec(readFixture(name)); }

std::vector<std::string> TestDatabase::queryJsonRows(std::string_view sql, std::string_view messageId,
                                                     std::optional<std::string_view> secondParameter) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, &tail) != SQLITE_OK) {
    fail(db_, "cannot prepare the query");
  }
  Statement statement(raw);
  // Empty text or a lone comment prepares successfully but yields a null statement.
  if (!statement) throw SqliteError("the query text holds no statement");
  // One statement per query text: anything after it but white space would
  // be silently ignored by SQLite, so refuse it.
  for (const char* p = tail; p < sql.data() + sql.size(); ++p) {
    // The tail starts after the first semicolon: "SELECT 1; " passes, while a second semicolon or
    // a trailing comment is refused.
    if (*p != ' ' && *p != '\n' && *p != '\t' && *p != '\r')
      throw SqliteError("the query text holds more than one statement");
  }
  // The message id is ?1; a query with a second value names it ?2, and the
  // caller must give it. Nothing else is ever bound.
  const int expected = secondParameter ? 2 : 1;
  // SQLite returns the largest parameter index here, not how many appear: ?1 with ?3 gives 3.
  if (sqlite3_bind_parameter_count(raw) != expected) {
    throw SqliteError(secondParameter ? "the query must take exactly two parameters, ?1 and ?2"
                                      : "the query must take exactly one parameter, ?1");
  }
  for (int i = 1; i <= expected; ++i) {
    const char* name = sqlite3_bind_parameter_name(raw, i);
    // A gap has no name: a text using just ?2 passes a count of 2 but fails here at index 1. Named
    // forms such as :id fail too.
    if (name == nullptr || std::string_view(name) != std::string("?").append(std::to_string(i))) {
      throw SqliteError("the query's parameters must be ?1" + std::string(secondParameter ? " and ?2" : ""));
    }
  }
  if (sqlite3_bind_text(raw, 1, messageId.data(), static_cast<int>(messageId.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
    fail(db_, "cannot bind ?1");
  }
  if (secondParameter && sqlite3_bind_text(raw, 2, secondParameter->data(), static_cast<int>(secondParameter->size()),
                                           SQLITE_TRANSIENT) != SQLITE_OK) {
    fail(db_, "cannot bind ?2");
  }

  std::vector<std::string> rows;
  while (true) {
    const int step = sqlite3_step(raw);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) fail(db_, "the query failed");
    // The row goes through the library's own row helper, as a host's would.
    velk::ResultRow row;
    const int columns = sqlite3_column_count(raw);
    for (int i = 0; i < columns; ++i) {
      const char* name = sqlite3_column_name(raw, i);
      // The type is that of this row's value, not the column's declaration, and is read before any
      // accessor can convert it.
      switch (sqlite3_column_type(raw, i)) {
        case SQLITE_INTEGER: row.integer(name, sqlite3_column_int64(raw, i)); break;
        case SQLITE_FLOAT: row.real(name, sqlite3_column_double(raw, i)); break;
        case SQLITE_TEXT: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
          // The byte count is asked for after the text, so it measures that UTF-8 form and keeps
          // embedded NULs.
          row.text(name, std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, i))));
          break;
        }
        case SQLITE_NULL: row.null(name); break;
        default: row.blob(name);
      }
    }
    rows.push_back(row.json());
  }
  return rows;
}

std::string TestDatabase::queryJsonRow(std::string_view sql, std::string_view messageId,
                                       std::optional<std::string_view> secondParameter) {
  auto rows = queryJsonRows(sql, messageId, secondParameter);
  if (rows.size() != 1) {
    throw RowCountError("expected exactly one result row, got " + std::to_string(rows.size()));
  }
  return std::move(rows.front());
}

}  // namespace velk::testing
