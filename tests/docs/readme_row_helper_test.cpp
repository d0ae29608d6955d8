// The row-helper snippet of docs/features.md (QR codes), compiled from the
// document's own text (the build extracts it into readme_result_row.inc):
// its row decodes and the mapper answers it; with the widget key that no
// feature uses, the QR mapper refuses it; and a QR code still being
// generated has no local answer; and a row needs only the columns that
// docs/record-keys.md lists as required or null as empty.

#include <gtest/gtest.h>

#include <string>

#include <velk/core/result_row.hpp>
#include <velk/features/qr.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

struct ReadmeRow {
  ResultRow row;
  QrCodeQueryRow record;
  std::string body;
};

// Runs the document's snippet as written and keeps what it makes.
ReadmeRow readmeRow() {
#include "readme_result_row.inc"
  return ReadmeRow{row, record, body};
}

TEST(ReadmeRowHelper, TheReadmeRowDecodesAndMaps) {
  const ReadmeRow readme = readmeRow();
  EXPECT_EQ(readme.record.thumbnailFileId, "thumb-1");
  EXPECT_EQ(readme.record.widgetStateKey, QRCodeWidgetState::qrCodePreviewNoContent);
  EXPECT_FALSE(readme.record.shortUrlId.has_value());
  const auto response = decode<InitiateQRCodeResponse>(readme.body);
  EXPECT_EQ(response.actionPerformed.key, "initiate_qr_code");
  EXPECT_EQ(response.widgets.count("qr_create_code"), 1u);
}

TEST(ReadmeRowHelper, TheMapperRefusesAKeyOfNoFeature) {
  ResultRow row = readmeRow().row;
  row.text("widget_key", "qr_code");
  try {
    mapToInitiateQRCodeResponse(row.decode<QrCodeQueryRow>());
    FAIL() << "the widget key qr_code was taken";
  } catch (const MapperError& e) {
    EXPECT_EQ(e.kind(), MapperError::Kind::invalidFieldType);
  }
}

TEST(ReadmeRowHelper, ARowNeedsOnlyItsRequiredColumns) {
  // QrCodeQueryRow's required and null-as-empty columns, and no other.
  const char* const needed[] = {"project_id",         "project_created_at", "project_updated_at", "thread_id",
                                "thread_created_at",  "thread_updated_at",  "message_id",         "message_created_at",
                                "message_updated_at", "widget_key",         "qr_code_message_id", "generation_status",
                                "thumbnail_file_id",  "widget_state_key"};
  const auto rowWithout = [&](std::string_view left) {
    ResultRow row;
    for (const char* column : needed) {
      if (column == left) continue;
      row.text(column, std::string_view(column) == "generation_status"  ? "READY"
                       : std::string_view(column) == "widget_state_key" ? "qr_code_preview_no_content"
                                                                        : "x");
    }
    return row;
  };
  const QrCodeQueryRow record = rowWithout("").decode<QrCodeQueryRow>();
  EXPECT_FALSE(record.fileId || record.shortUrlId || record.publicUrl || record.parametersJson ||
               record.paramTreeJson || record.widgetActionsJson || record.analyticsJson);
  for (const char* column : needed) {
    testing::expectDecodeError<QrCodeQueryRow>(rowWithout(column).json(), DecodingError::Kind::keyNotFound, column);
  }
}

TEST(ReadmeRowHelper, AQrCodeWithoutThumbnailHasNoLocalAnswer) {
  ResultRow row = readmeRow().row;
  row.null("thumbnail_file_id");
  testing::expectDecodeError<QrCodeQueryRow>(row.json(), DecodingError::Kind::valueNotFound, "thumbnail_file_id");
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
