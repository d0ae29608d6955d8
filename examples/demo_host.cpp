// The example host's database and its list of roads.

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <memory>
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

std::string Database::singleRow(std::string_view sql, std::string_view messageId,
                                std::optional<std::string_view> second) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("cannot prepare the query: ") + sqlite3_errmsg(db_));
  }
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  // Only the message id (and a query's own second value) is ever bound.
  sqlite3_bind_text(raw, 1, messageId.data(), static_cast<int>(messageId.size()), SQLITE_TRANSIENT);
  if (second) sqlite3_bind_text(raw, 2, second->data(), static_cast<int>(second->size()), SQLITE_TRANSIENT);

  std::vector<std::string> rows;
  int step;
  while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
    velk::ResultRow row;
    for (int i = 0; i < sqlite3_column_count(raw); ++i) {
      const char* name = sqlite3_column_name(raw, i);
      switch (sqlite3_column_type(raw, i)) {
        case SQLITE_INTEGER: row.integer(name, sqlite3_column_int64(raw, i)); break;
        case SQLITE_FLOAT: row.real(name, sqlite3_column_double(raw, i)); break;
        case SQLITE_TEXT:
          row.text(name, std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(raw, i)),
                                          static_cast<std::size_t>(sqlite3_column_bytes(raw, i))));
          break;
        case SQLITE_NULL: row.null(name); break;
        default: row.blob(name);
      }
    }
    rows.push_back(row.json());
  }
  if (step != SQLITE_DONE) throw std::runtime_error(std::string("the query failed: ") + sqlite3_errmsg(db_));
  if (rows.size() != 1) {
    throw std::runtime_error("expected one result row for message " + std::string(messageId) + ", got " +
                             std::to_string(rows.size()));
  }
  return std::move(rows.front());
}

}  // namespace demo
