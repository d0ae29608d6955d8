// The example host's row helper, demo::Database::singleRow, on the table of
// texts and values that the README's host loop meets too
// (support/row_helper_cases.hpp), and on the one text of the roads that
// takes a ?2: SQLite runs that text with an unbound ?2 as NULL and still
// gives a row, which the helper must refuse rather than answer.
//
// A program of its own, built with the example host (its helper lives
// there).

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <velk/features/speech_compose.hpp>

#include "demo_host.hpp"
#include "support/row_helper_cases.hpp"

namespace velk {
namespace {

TEST(ExampleHostSingleRow, GivesTheOneRowOrAnError) {
  demo::Database db;
  db.exec(std::string(testing::kRowHelperTable));
  testing::expectRowHelperCases([&](std::string_view sql, std::string_view id, std::optional<std::string_view> second) {
    return db.singleRow(sql, id, second);
  });
}

TEST(ExampleHostSingleRow, TheVoiceFilterTextNeedsItsSecondValue) {
  demo::Database db;
  db.execFile(VELK_SCHEMA_FILE);
  db.execFile(std::string(VELK_DEMO_DATA_DIR) + "/speech_compose.sql");
  const std::string& sql = SpeechGetVoiceFilterValuesQuery::sql();
  const std::string id = "speech-message-1";

  EXPECT_EQ(decode<SpeechComposeQueryRow>(db.singleRow(sql, id, "language")).filterKey, SpeechFilterKey::language);
  EXPECT_THROW(db.singleRow(sql, id), std::invalid_argument);

  // What the refusal prevents: with ?2 left unbound, SQLite reads it as
  // NULL and gives a row, with no filter key.
  sqlite3_stmt* raw = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &raw, nullptr), SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  ASSERT_EQ(sqlite3_bind_text(raw, 1, id.c_str(), -1, SQLITE_TRANSIENT), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
  int filterKey = -1;
  for (int i = 0; i < sqlite3_column_count(raw); ++i) {
    if (std::string_view(sqlite3_column_name(raw, i)) == "filter_key") filterKey = i;
  }
  ASSERT_GE(filterKey, 0);
  EXPECT_EQ(sqlite3_column_type(raw, filterKey), SQLITE_NULL);
}

}  // namespace
}  // namespace velk
