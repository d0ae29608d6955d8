// The README's host loop, compiled from the README's own text (the build
// extracts the snippet into readme_host_loop.inc): the message id reaches ?1
// whole, so an id holding a NUL byte is not read as the id before the NUL;
// a text's own ?2 is bound, and a text whose ?2 is not given is refused;
// runOnLocalDatabase gives the one row, never the first of several; and
// every failure of SQLite, out of memory included, is an error, never a row
// or "no row".

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <velk/features/qr.hpp>
#include <velk/features/speech_compose.hpp>

#include "readme_host_loop.inc"
#include "support/row_helper_cases.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

TEST(ReadmeHostLoop, BindsTheWholeMessageIdEvenWithANulByte) {
  testing::TestDatabase db;
  db.loadFixture("qr/widget.sql");
  db.loadFixture("qr/messages.sql");
  const std::string& sql = UpdateQrContentQuery::sql();

  const std::vector<std::string> rows = resultRows(db.handle(), sql, "msg-content");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(decode<QrCodeQueryRow>(rows[0]).messageId, "msg-content");

  // "msg-content\0b" is another id, held by no message: no row, not the
  // answer of "msg-content".
  const std::string withNul("msg-content\0b", 13);
  EXPECT_TRUE(resultRows(db.handle(), sql, withNul).empty());

  // A message stored under that id is the one found, and its id comes back
  // whole.
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db.handle(),
                               "INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, created_at, updated_at) "
                               "VALUES (?1, 'thread-1', 'nul_twin', 't', 't')",
                               -1, &insert, nullptr),
            SQLITE_OK);
  sqlite3_bind_text(insert, 1, withNul.data(), static_cast<int>(withNul.size()), SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
  sqlite3_finalize(insert);
  const std::vector<std::string> twin =
      resultRows(db.handle(), "SELECT id AS message_id, widget_key FROM kiv_velk_core_messages WHERE id = ?1", withNul);
  ASSERT_EQ(twin.size(), 1u);
  EXPECT_EQ(twin[0], R"({"message_id":"msg-content\u0000b","widget_key":"nul_twin"})");
}

TEST(ReadmeHostLoop, BindsATextsSecondValue) {
  testing::TestDatabase db;
  db.loadFixture("speech_compose/widget.sql");
  db.loadFixture("speech_compose/messages.sql");
  const std::string& sql = SpeechGetVoiceFilterValuesQuery::sql();
  for (const char* dimension : {"language", "age"}) {
    SCOPED_TRACE(dimension);
    const auto row = decode<SpeechComposeQueryRow>(runOnLocalDatabase(db.handle(), sql, "msg-sc-listen", dimension));
    EXPECT_EQ(row.filterKey, fromRawValue<SpeechFilterKey>(dimension));
    EXPECT_EQ(encode(mapToSpeechGetVoiceFilterValuesResponse(row)),
              encode(mapToSpeechGetVoiceFilterValuesResponse(
                  db.queryRow<SpeechComposeQueryRow>(sql, "msg-sc-listen", dimension))));
  }
}

// The table of texts and the values given them: the one row, or an error
// for values that are not the text's parameters and for no row or several.
TEST(ReadmeHostLoop, RunOnLocalDatabaseGivesTheOneRowOrAnError) {
  testing::TestDatabase db;
  db.exec(testing::kRowHelperTable);
  testing::expectRowHelperCases([&](std::string_view sql, std::string_view id, std::optional<std::string_view> second) {
    return runOnLocalDatabase(db.handle(), sql, id, second);
  });
}

// A bind that fails, or values that do not match the text's parameters,
// stop the loop with an error: the text never runs with a parameter left
// NULL, which would read as "no row".
TEST(ReadmeHostLoop, AFailedBindIsAnErrorNotNoRow) {
  testing::TestDatabase db;
  db.loadFixture("qr/widget.sql");
  db.loadFixture("qr/messages.sql");
  const std::string& qr = UpdateQrContentQuery::sql();
  const std::string& voices = SpeechGetVoiceFilterValuesQuery::sql();
  EXPECT_THROW(resultRows(db.handle(), qr, "msg-content", "language"), std::invalid_argument);
  EXPECT_THROW(resultRows(db.handle(), voices, "msg-sc-listen"), std::invalid_argument);

  // An id longer than the database takes: SQLite refuses the bind.
  const int longest = sqlite3_limit(db.handle(), SQLITE_LIMIT_LENGTH, 8);
  EXPECT_THROW(resultRows(db.handle(), qr, "msg-content"), std::runtime_error);
  sqlite3_limit(db.handle(), SQLITE_LIMIT_LENGTH, longest);
  EXPECT_EQ(resultRows(db.handle(), qr, "msg-content").size(), 1u);
}

// SQLite out of memory at any point of the loop (prepare, bind, step, the
// columns) gives std::bad_alloc or SQLite's error, never a row that is not
// the row, nor "no row"; with memory again the loop answers.
TEST(ReadmeHostLoop, SqliteOutOfMemoryIsAnErrorNeverARow) {
  testing::TestDatabase db;
  db.loadFixture("qr/widget.sql");
  db.loadFixture("qr/messages.sql");
  const std::string& sql = UpdateQrContentQuery::sql();
  const std::string expected = runOnLocalDatabase(db.handle(), sql, "msg-content");
  const std::int64_t unlimited = sqlite3_hard_heap_limit64(-1);
  int refused = 0;
  for (std::int64_t extra = 0;; extra += 4096) {
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + extra);
    try {
      const std::string row = runOnLocalDatabase(db.handle(), sql, "msg-content");
      sqlite3_hard_heap_limit64(unlimited);
      EXPECT_EQ(row, expected);
      break;
    } catch (const std::bad_alloc&) {
      ++refused;
    } catch (const std::runtime_error& e) {
      ++refused;
      EXPECT_EQ(std::string(e.what()).find("no single local row"), std::string::npos) << e.what();
    }
    sqlite3_hard_heap_limit64(unlimited);
    ASSERT_EQ(runOnLocalDatabase(db.handle(), sql, "msg-content"), expected);
    ASSERT_LT(extra, std::int64_t(64) << 20) << "never answered";
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace velk
