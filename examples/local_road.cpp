// The example host program.
//
//   local_road                      every feature's road with its defaults
//   local_road FEATURE [ARGS...]    one feature's road (its defaults when no
//                                   ARGS are given)
//
// For each road it builds an in-memory SQLite database from the local schema
// and the feature's small data set, asks the library for the SQL text and
// mapper of the action, runs the SQL with ?1 bound to the message id, hands
// the one result row to the library as a velk::ResultRow, decodes the row
// record, calls the mapper and prints the response JSON: the same body the
// back end would send for the action.

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <velk/velk.hpp>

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

Database::Database() {
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK) throw std::runtime_error("cannot open an in-memory database");
}

Database::~Database() { sqlite3_close(db_); }

void Database::execFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  char* error = nullptr;
  if (sqlite3_exec(db_, text.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(path + ": " + message);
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

namespace {

std::string answer(const demo::Road& road, const std::vector<std::string>& arguments) {
  demo::Database db;
  db.execFile(VELK_SCHEMA_FILE);
  db.execFile(std::string(VELK_DEMO_DATA_DIR) + "/" + road.feature + ".sql");
  return road.answer(db, arguments);
}

int usage(const char* program, const std::vector<demo::Road>& roads) {
  std::cerr << "usage: " << program << " [FEATURE [ARGS...]]\n";
  for (const auto& road : roads) std::cerr << "  " << program << " " << road.feature << " " << road.usage << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<demo::Road> roads = demo::registry();
  std::sort(roads.begin(), roads.end(), [](const auto& a, const auto& b) { return a.feature < b.feature; });

  std::vector<const demo::Road*> chosen;
  std::vector<std::string> arguments;
  if (argc == 1) {
    for (const auto& road : roads) chosen.push_back(&road);
  } else {
    auto found = std::find_if(roads.begin(), roads.end(), [&](const auto& road) { return road.feature == argv[1]; });
    if (found == roads.end()) return usage(argv[0], roads);
    chosen.push_back(&*found);
    arguments.assign(argv + 2, argv + argc);
  }

  int status = 0;
  for (const demo::Road* road : chosen) {
    const std::vector<std::string>& args = arguments.empty() ? road->defaultArguments : arguments;
    std::string shown = road->feature;
    for (const auto& arg : args) shown += " " + arg;
    try {
      const std::string response = answer(*road, args);
      if (argc == 1) std::cout << "# " << shown << "\n";
      std::cout << response << "\n";
    } catch (const velk::DecodingError& e) {
      std::cerr << shown << ": DecodingError: " << e.what() << "\n";
      status = 1;
    } catch (const std::exception& e) {
      std::cerr << shown << ": " << e.what() << "\n";
      status = 1;
    }
  }
  return status;
}
