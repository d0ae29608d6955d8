// The example host program: what an application does to answer a QR code
// action on the device.
//
//   qr_local_road [WIDGET_STATE ACTION_KEY MESSAGE_ID]
//
// It builds an in-memory SQLite database from the local schema and a small
// data set, asks the library for the SQL text and mapper of the widget state
// and action key, runs the SQL with ?1 bound to the message id, turns the
// one result row into a JSON object keyed by column name, decodes it into
// the row record, calls the mapper and prints the response JSON: the same
// body the back end would send for the action.

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <velk/velk.hpp>

namespace {

struct Database {
  sqlite3* db = nullptr;
  Database() {
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) throw std::runtime_error("cannot open an in-memory database");
  }
  ~Database() { sqlite3_close(db); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void execFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    std::ostringstream text;
    text << in.rdbuf();
    char* error = nullptr;
    if (sqlite3_exec(db, text.str().c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw std::runtime_error(std::string(path) + ": " + message);
    }
  }

  // Every result row of `sql`, with ?1 bound to `messageId`, as a JSON object
  // keyed by column name.
  std::vector<std::string> rows(const std::string& sql, const std::string& messageId) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("cannot prepare the query: ") + sqlite3_errmsg(db));
    }
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    sqlite3_bind_text(raw, 1, messageId.c_str(), static_cast<int>(messageId.size()), SQLITE_TRANSIENT);

    std::vector<std::string> out;
    int step;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
      std::string json;
      velk::Encoder e(json);
      e.beginObject();
      for (int i = 0; i < sqlite3_column_count(raw); ++i) {
        e.key(sqlite3_column_name(raw, i));
        switch (sqlite3_column_type(raw, i)) {
          case SQLITE_INTEGER: e.integer(sqlite3_column_int64(raw, i)); break;
          case SQLITE_FLOAT: e.number(sqlite3_column_double(raw, i)); break;
          case SQLITE_TEXT:
            e.string(std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(raw, i)),
                                      static_cast<std::size_t>(sqlite3_column_bytes(raw, i))));
            break;
          default: e.null(); break;
        }
      }
      e.endObject();
      out.push_back(std::move(json));
    }
    if (step != SQLITE_DONE) throw std::runtime_error(std::string("the query failed: ") + sqlite3_errmsg(db));
    return out;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string stateText = "qr_code_preview_with_content";
  std::string actionText = "update_qr_content";
  std::string messageId = "message-1";
  if (argc == 4) {
    stateText = argv[1];
    actionText = argv[2];
    messageId = argv[3];
  } else if (argc != 1) {
    std::cerr << "usage: " << argv[0] << " [WIDGET_STATE ACTION_KEY MESSAGE_ID]\n";
    return 2;
  }

  try {
    const auto state = velk::fromRawValue<velk::QRCodeWidgetState>(stateText);
    const auto action = velk::fromRawValue<velk::QRActionKey>(actionText);
    if (!state || !action) {
      std::cerr << "unknown widget state or action key\n";
      return 2;
    }

    Database db;
    db.execFile(VELK_SCHEMA_FILE);
    db.execFile(VELK_DEMO_DATA_FILE);

    // 1. The library names the SQL text and the mapper.
    const velk::SQLBinding& binding = velk::getSQLQueryAndMapper(*state, *action);
    // 2. The host runs the text with ?1 bound to the message id.
    const std::vector<std::string> rows = db.rows(binding.query, messageId);
    if (rows.size() != 1) {
      std::cerr << "expected one result row for message " << messageId << ", got " << rows.size() << "\n";
      return 1;
    }
    // 3. The row becomes the row record, and the mapper builds the response.
    const auto row = velk::decode<velk::QrCodeQueryRow>(rows.front());
    const velk::QRMappedResponse response = binding.mapper(row);
    std::cout << velk::encode(response) << "\n";
    return 0;
  } catch (const velk::MapperError& e) {
    std::cerr << e.what() << "\n";
  } catch (const velk::DecodingError& e) {
    std::cerr << "DecodingError: " << e.what() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
  }
  return 1;
}
