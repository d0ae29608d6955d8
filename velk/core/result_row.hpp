#pragma once

// One result row of a local query, handed to the library by the host: the
// columns by name with SQLite's value types (TEXT, INTEGER, REAL, NULL),
// turned into the JSON object a feature's row record decodes from. The host
// fills it from whatever database API it uses; the library itself never
// touches a database.
//
//   velk::ResultRow row;
//   for (int i = 0; i < columnCount; ++i) {
//     switch (typeOf(i)) {
//       case TEXT: row.text(nameOf(i), textOf(i)); break;
//       case INTEGER: row.integer(nameOf(i), integerOf(i)); break;
//       case REAL: row.real(nameOf(i), realOf(i)); break;
//       case NULL: row.null(nameOf(i)); break;
//       default: row.blob(nameOf(i));  // throws ResultRowError
//     }
//   }
//   auto record = row.decode<velk::QrCodeQueryRow>();

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <velk/core/json.hpp>

namespace velk {

// A column the row cannot carry: a BLOB, a TEXT that is not valid UTF-8, a
// REAL that is not finite. The message names the column.
class ResultRowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ResultRow {
 public:
  ResultRow() { json_.push_back('{'); }

  // A TEXT column; it must be valid UTF-8.
  ResultRow& text(std::string_view column, std::string_view value);
  ResultRow& integer(std::string_view column, std::int64_t value);
  // A REAL column; it must be finite.
  ResultRow& real(std::string_view column, double value);
  ResultRow& null(std::string_view column);
  // A BLOB column has no JSON form: always throws ResultRowError.
  [[noreturn]] void blob(std::string_view column);

  // The row as a JSON object keyed by column name (columns in the order
  // given; a repeated name keeps its last value when decoded).
  std::string json() const { return json_ + "}"; }

  // The row record of any feature, decoded from json().
  template <class Row>
  Row decode() const {
    return velk::decode<Row>(json());
  }

 private:
  std::string json_;
  bool empty_ = true;
};

}  // namespace velk
