#pragma once

// One result row of a local query, handed to the library by the host: the
// columns by name with SQLite's value types (TEXT, INTEGER, REAL, NULL),
// turned into the JSON object a feature's row record decodes from. The host
// fills it from whatever database API it uses; the library itself never
// touches a database. The host checks every result of that API before it
// hands a value over: with SQLite, the prepare, each bind and each step, and
// a column name or text that comes back NULL (as it does out of memory, the
// text with its length still non-zero) is std::bad_alloc or the host's own
// error, never read. The README's host loop is the whole of it.
//
//   velk::ResultRow row;
//   for (int i = 0; i < sqlite3_column_count(statement); ++i) {
//     const char* name = sqlite3_column_name(statement, i);
//     if (!name) throw std::bad_alloc();
//     switch (sqlite3_column_type(statement, i)) {
//       case SQLITE_TEXT: {
//         const unsigned char* text = sqlite3_column_text(statement, i);
//         const int bytes = sqlite3_column_bytes(statement, i);
//         if (!text && (bytes > 0 || sqlite3_errcode(db) == SQLITE_NOMEM)) throw std::bad_alloc();
//         row.text(name, text ? std::string_view(reinterpret_cast<const char*>(text), bytes) : std::string_view());
//         break;
//       }
//       case SQLITE_INTEGER: row.integer(name, sqlite3_column_int64(statement, i)); break;
//       case SQLITE_FLOAT: row.real(name, sqlite3_column_double(statement, i)); break;
//       case SQLITE_NULL: row.null(name); break;
//       default: row.blob(name);  // throws ResultRowError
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
// REAL that is not finite. The message names the column. Where the
// processor runs none of simdjson's kernels, which check the UTF-8 of every
// name and text but short plain ASCII (up to 256 bytes, nothing to escape),
// a column with any other is refused with the EncodingError that says so.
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
