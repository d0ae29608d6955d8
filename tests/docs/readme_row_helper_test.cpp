// The README's row-helper snippet, as written there: a QR row made of typed
// columns decodes, and a QR code still being generated has no local answer.

#include <gtest/gtest.h>

#include <velk/core/result_row.hpp>
#include <velk/features/qr.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

// The README's row (its `thumbnail_file_id` column given by the caller).
ResultRow readmeRow(bool withThumbnail) {
  ResultRow row;
  row.text("project_id", "project-1")
      .text("project_created_at", "2026-01-05T09:00:00Z")
      .text("project_updated_at", "2026-01-05T09:00:00Z")
      .text("thread_id", "thread-1")
      .text("thread_created_at", "2026-01-05T09:00:00Z")
      .text("thread_updated_at", "2026-01-05T09:00:00Z")
      .text("message_id", "message-1")
      .text("message_created_at", "2026-01-05T09:00:00Z")
      .text("message_updated_at", "2026-01-05T09:00:00Z")
      .text("widget_key", "qr_code")
      .text("qr_code_message_id", "qr-1")
      .text("generation_status", "READY")
      .text("file_id", "file-1");
  if (withThumbnail) {
    row.text("thumbnail_file_id", "thumb-1");
  } else {
    row.null("thumbnail_file_id");
  }
  row.null("short_url_id")
      .null("public_url")
      .text("parameters_json", "[]")
      .text("widget_state_key", "qr_code_preview_with_content")
      .text("param_tree_json", "[]")
      .text("widget_actions_json", "[]")
      .null("analytics_json");
  return row;
}

TEST(ReadmeRowHelper, TheReadmeRowDecodes) {
  const auto record = readmeRow(true).decode<QrCodeQueryRow>();
  EXPECT_EQ(record.thumbnailFileId, "thumb-1");
  EXPECT_EQ(record.generationStatus, QRGenerationStatus::ready);
  EXPECT_EQ(record.widgetStateKey, QRCodeWidgetState::qrCodePreviewWithContent);
  EXPECT_FALSE(record.shortUrlId.has_value());
}

TEST(ReadmeRowHelper, AQrCodeWithoutThumbnailHasNoLocalAnswer) {
  testing::expectDecodeError<QrCodeQueryRow>(readmeRow(false).json(), DecodingError::Kind::valueNotFound,
                                             "thumbnail_file_id");
  // The same from the local database: a code still being generated.
  testing::TestDatabase db;
  db.loadFixture("qr/widget.sql");
  db.loadFixture("qr/messages.sql");
  db.exec("UPDATE qr_code_messages SET thumbnail_file_id = NULL WHERE id = 'qr-content'");
  const std::string json = db.queryJsonRow(UpdateQrContentQuery::sql(), "msg-content");
  testing::expectDecodeError<QrCodeQueryRow>(json, DecodingError::Kind::valueNotFound, "thumbnail_file_id");
}

}  // namespace
}  // namespace velk
