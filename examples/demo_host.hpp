#pragma once

// The example host: what an application does to answer a widget action on
// the device. Each feature's road lives in examples/roads/<feature>.cpp and
// registers itself here with its data set (examples/data/<feature>.sql) and
// the arguments it runs with by default.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>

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
  // Runs statements without parameters; throws with SQLite's message.
  void exec(const std::string& sql);
  sqlite3* handle() const { return db_; }

  // The single result row of `sql`, with ?1 bound to the message id (and
  // ?2 to `second` where the query has it), as the JSON object a row record
  // decodes from. Every SQLite result is checked: SQLite out of memory is
  // std::bad_alloc, values that do not match the query's parameters are
  // std::invalid_argument, any other failure, and no row or more than one,
  // std::runtime_error.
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

// The response JSON of a mapper's result, checked to read back as the
// response record it was written from (for a variant, the alternative it
// holds): what the host prints is what the back end's answer would decode
// to.
template <class Response>
std::string respond(const Response& response);

// Adds a road; returns true so that a road file can register itself with
// `const bool registered = demo::registerRoad(...)`.
bool registerRoad(Road road);
// Every registered road, by feature name.
std::vector<Road> roads();

namespace detail {
template <class T>
struct IsVariant : std::false_type {};
template <class... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <class Record>
void readsBackAs(const std::string& json) {
  if (velk::encode(velk::decode<Record>(json)) != json) {
    throw std::runtime_error("the response does not read back as its record");
  }
}
}  // namespace detail

template <class Response>
std::string respond(const Response& response) {
  std::string json = velk::encode(response);
  if constexpr (detail::IsVariant<Response>::value) {
    std::visit([&](const auto& held) { detail::readsBackAs<std::decay_t<decltype(held)>>(json); }, response);
  } else {
    detail::readsBackAs<Response>(json);
  }
  return json;
}

}  // namespace demo
