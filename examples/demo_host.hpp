#pragma once

// The example host: what an application does to answer a widget action on
// the device. Each feature's road lives in examples/roads/<feature>.cpp and
// registers itself here with its data set (examples/data/<feature>.sql) and
// the arguments it runs with by default.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace demo {

// An in-memory SQLite database built from the local schema and a road's
// data set.
class Database {
 public:
  Database();
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void execFile(const std::string& path);

  // The single result row of `sql`, with ?1 bound to the message id (and
  // ?2 to `second` where the query has it), as the JSON object a row record
  // decodes from; throws when there is no row or more than one.
  std::string singleRow(std::string_view sql, std::string_view messageId,
                        std::optional<std::string_view> second = std::nullopt);

 private:
  sqlite3* db_ = nullptr;
};

struct Road {
  std::string feature;                        // "qr"
  std::string usage;                          // "WIDGET_STATE ACTION_KEY MESSAGE_ID"
  std::vector<std::string> defaultArguments;  // what a run without arguments uses
  // Answers the action the arguments name with the response JSON; throws on
  // any failure (unknown arguments, no row, a mapper error).
  std::function<std::string(Database&, const std::vector<std::string>&)> answer;
};

// Adds a road; returns true so that a road file can register itself with
// `const bool registered = demo::registerRoad(...)`.
bool registerRoad(Road road);

}  // namespace demo
