// The example host's database and its list of roads.

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <velk/core/result_row.hpp>

#include "demo_host.hpp"

namespace demo {

namespace {

std::vector<Road>& registry() {
  static std::vector<Road> roads;
  return roads;
}

}  // namespace

bool registerRoad(Road road) {
  registry().push_back(std::move(road));
  return true;
}

std::vector<Road> roads() {
  std::vector<Road> all = registry();
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.feature < b.feature; });
  return all;
}

Database::Database() {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("cannot open an in-memory database");
}

Database::~Database() { sqlite3_close(db_); }

void Database::execFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  try {
    exec(text.str());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

void Database::exec(const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

namespace {

// SQLite's result as an exception: out of memory as std::bad_alloc (as the
// library reports its own allocations), any other failure with SQLite's
// message.
void checkSqlite(sqlite3* db, int result, const char* doing) {
  if ((result & 0xff) == SQLITE_NOMEM) throw std::bad_alloc();
  if (result != SQLITE_OK) throw std::runtime_error(std::string(doing) + ": " + sqlite3_errmsg(db));
}

}  // namespace

std::string Database::singleRow(std::string_view sql, std::string_view messageId,
                                std::optional<std::string_view> second) {
  sqlite3_stmt* raw = nullptr;
  checkSqlite(db_, sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr),
              "cannot prepare the query");
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  // Only the message id (and a query's own second value) is ever bound, each
  // with its size, and the text must take exactly those. SQLite runs a
  // parameter left unbound (or whose bind failed) as NULL: with ?1 NULL a
  // text finds no message and gives no row, but with ?2 NULL the
  // voice-filter text still gives a row, with no filter key and an empty
  // list. So values that do not match the text are refused, and every bind
  // is checked.
  if (sqlite3_bind_parameter_count(raw) != (second ? 2 : 1)) {
    throw std::invalid_argument("the query takes other parameters than the values given");
  }
  auto bind = [&](int index, std::string_view value) {
    checkSqlite(db_, sqlite3_bind_text(raw, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT),
                "cannot bind the query's parameter");
  };
  bind(1, messageId);
  if (second) bind(2, *second);

  std::vector<std::string> rows;
  int step;
  while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
    velk::ResultRow row;
    for (int i = 0; i < sqlite3_column_count(raw); ++i) {
      // Out of memory, SQLite gives a NULL name or text (a text with its
      // length still non-zero); neither is ever read.
      const char* name = sqlite3_column_name(raw, i);
      if (!name) throw std::bad_alloc();
      switch (sqlite3_column_type(raw, i)) {
        case SQLITE_INTEGER: row.integer(name, sqlite3_column_int64(raw, i)); break;
        case SQLITE_FLOAT: row.real(name, sqlite3_column_double(raw, i)); break;
        case SQLITE_TEXT: {
          const unsigned char* text = sqlite3_column_text(raw, i);
          const int bytes = sqlite3_column_bytes(raw, i);
          if (!text && (bytes > 0 || sqlite3_errcode(db_) == SQLITE_NOMEM)) throw std::bad_alloc();
          row.text(name, text ? std::string_view(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes))
                              : std::string_view());
          break;
        }
        case SQLITE_NULL: row.null(name); break;
        default: row.blob(name);
      }
    }
    rows.push_back(row.json());
  }
  if (step != SQLITE_DONE) checkSqlite(db_, step, "the query failed");
  if (rows.size() != 1) {
    throw std::runtime_error("expected one result row for message " + std::string(messageId) + ", got " +
                             std::to_string(rows.size()));
  }
  return std::move(rows.front());
}

}  // namespace demo
