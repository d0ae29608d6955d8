// The README's host loop, compiled from the README's own text (the build
// extracts the snippet into readme_host_loop.inc), run on the QR road: the
// message id reaches ?1 whole, so an id holding a NUL byte is not read as
// the id before the NUL.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/features/qr.hpp>

#include "readme_host_loop.inc"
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

}  // namespace
}  // namespace velk
