// The scan-code local road end to end on a real SQLite database: fixture
// rows → the binding's SQL text with ?1 bound → result row → mapper →
// response, compared with the response the back end would send.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <velk/features/scan_code/scan_code_local_queries.hpp>

#include "features/scan_code/scan_code_testing.hpp"
#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using testing::expectSameJson;
using testing::expectScanCodeError;
using testing::TestDatabase;
using Kind = ScanCodeMapperError::Kind;
using S = ScanCodeWidgetState;
using A = ScanCodeActionKey;

// --- the back end's answers, by hand ------------------------------------------

const std::string kPreviewActions = R"({"core":{"store_scanned_code":{"feature_key":"scan_code","parameters":{)"
                                    R"("scanned_items":[],"code_content_type":{"values":["qr","barcode"]},)"
                                    R"("barcode_encoding_type":{"values":["EAN_13",""]}}}}})";

const std::string kResultActions =
    R"({"core":{"scan_new_code":{"feature_key":"scan_code","parameters":{)"
    R"("code_content_type":{"values":["qr","barcode"]},"barcode_encoding_type":{"values":["EAN_13",""]}}},)"
    R"("reveal_code_content":{"feature_key":"scan_code","parameters":{}}},)"
    R"("follow_up":{"export_code":{"feature_key":"scan_code","parameters":{)"
    R"("export_format":{"values":["SVG","PNG"]}}}}})";

struct StoredMessage {
  const char* id;
  const char* createdAt;
  const char* updatedAt;
};
const StoredMessage kPreview{"sc-msg-preview", "2026-03-05T10:00:00Z", "2026-03-05T10:01:00Z"};
const StoredMessage kResult{"sc-msg-result", "2026-03-06T10:00:00Z", "2026-03-06T10:01:00Z"};
const StoredMessage kTwo{"sc-msg-two", "2026-03-07T10:00:00Z", "2026-03-07T10:01:00Z"};

std::string expectedResponse(std::string_view actionKey, const StoredMessage& message, std::string_view content,
                             std::string_view state, std::string_view actions) {
  const std::string id(message.id);
  return R"({"project":{"id":"sc-proj","created_at":"2026-03-01T08:00:00Z","updated_at":"2026-03-02T08:00:00Z",)"
         R"("thread":{"id":"sc-thread","created_at":"2026-03-03T09:00:00Z","updated_at":"2026-03-04T09:00:00Z",)"
         R"("messages":[{"id":")" +
         id + R"(","widget_key":"scan_code","created_at":")" + message.createdAt + R"(","updated_at":")" +
         message.updatedAt + R"(","content":)" + std::string(content) + R"(}]}},"widgets":{"scan_code":{"state":")" +
         std::string(state) + R"(","message_id":")" + id + R"(","actions":)" + std::string(actions) +
         R"(}},"action_performed":{"key":")" + std::string(actionKey) + R"(","feature_key":"scan_code"}})";
}

const std::string kStoredCode =
    R"({"id":"qr-1","code_payload":{"type":"qr","generation_status":"READY","thumbnail_file_id":"thumb-1",)"
    R"("short_url_id":"su-1","short_url":"abc123","file_id":"file-1"}})";

class ScanCodeLocalRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    db.loadFixture("scan_code/widget.sql");
    db.loadFixture("scan_code/messages.sql");
  }

  // The binding's text run for the message, its one row through the mapper.
  std::string answer(S state, A action, std::string_view messageId) {
    const ScanCodeSQLBinding& binding = getScanCodeSQLQueryAndMapper(state, action);
    return encode(binding.mapper(db.queryRow<ScanCodeQueryRow>(binding.query, messageId)));
  }

  ScanCodeQueryRow row(const std::string& sql, std::string_view messageId) {
    return db.queryRow<ScanCodeQueryRow>(sql, messageId);
  }

  TestDatabase db;
};

TEST_F(ScanCodeLocalRoad, EveryBindingAnswersAsTheBackEndWould) {
  // A scanner preview without a stored code: the content is empty.
  // The expected answer is assembled as a JSON value, which keeps no member
  // order; the records' key order is checked where they are coded.
  expectSameJson(answer(S::previewScanner, A::initiateScanCode, kPreview.id),
                 expectedResponse("initiate_scan_code", kPreview, "{}", "preview_scanner", kPreviewActions),
                 testing::JsonOrder::unordered);
  expectSameJson(answer(S::previewScanner, A::scanNewCode, kPreview.id),
                 expectedResponse("scan_new_code", kPreview, "{}", "preview_scanner", kPreviewActions),
                 testing::JsonOrder::unordered);
  // A stored code with its status and its own short link.
  expectSameJson(answer(S::codeResult, A::storeScannedCode, kResult.id),
                 expectedResponse("store_scanned_code", kResult, kStoredCode, "code_result", kResultActions),
                 testing::JsonOrder::unordered);
  expectSameJson(answer(S::codeResult, A::exportCode, kResult.id),
                 expectedResponse("export_code", kResult, kStoredCode, "code_result", kResultActions),
                 testing::JsonOrder::unordered);
}

// A road table entry that reuses a mapper family for another action answers
// with that action's key: the family is told the key, it does not name one.
TEST_F(ScanCodeLocalRoad, AMapperFamilyAnswersForTheKeyItIsGiven) {
  expectSameJson(encode(detail::mapToExportCodeResponse(row(ExportCodeQuery::sql(), kResult.id), A::revealCodeContent)),
                 expectedResponse("reveal_code_content", kResult, kStoredCode, "code_result", kResultActions),
                 testing::JsonOrder::unordered);
}

TEST_F(ScanCodeLocalRoad, TwoStoredCodesGiveTwoRowsEachWithItsOwnShortCode) {
  std::vector<ScanCodeQueryRow> rows = db.queryRows<ScanCodeQueryRow>(StoreScannedCodeQuery::sql(), kTwo.id);
  ASSERT_EQ(rows.size(), 2u);
  std::sort(rows.begin(), rows.end(),
            [](const auto& a, const auto& b) { return a.qrCodeMessageId < b.qrCodeMessageId; });

  // The linked record has its link's code; the one without a link has none
  // (not the other record's), and its unknown status reads as PENDING. The
  // message's empty widget key is accepted.
  expectSameJson(encode(mapToStoreScannedCodeResponse(rows.at(0))),
                 expectedResponse("store_scanned_code", kTwo,
                                  R"({"id":"qr-2a","code_payload":{"type":"qr","generation_status":"done",)"
                                  R"("short_url_id":"su-2","short_url":"xyz789","file_id":"file-2a"}})",
                                  "code_result", kResultActions),
                 testing::JsonOrder::unordered);
  expectSameJson(encode(mapToExportCodeResponse(rows.at(1))),
                 expectedResponse("export_code", kTwo,
                                  R"({"id":"qr-2b","code_payload":{"type":"qr","generation_status":"PENDING",)"
                                  R"("thumbnail_file_id":"thumb-2b"}})",
                                  "code_result", kResultActions),
                 testing::JsonOrder::unordered);

  // Two records sharing one link are still two rows, with the same code.
  db.exec("UPDATE qr_code_messages SET shortened_url_id = 'su-2' WHERE id = 'qr-2b'");
  rows = db.queryRows<ScanCodeQueryRow>(StoreScannedCodeQuery::sql(), kTwo.id);
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& r : rows) EXPECT_EQ(r.shortUrl, "xyz789");
}

TEST_F(ScanCodeLocalRoad, ScannedItemsWithChildrenBecomeScannedItemRecords) {
  db.exec(
      "INSERT INTO kiv_velk_core_parameters (id, key, type, value, parent_id, field_order) VALUES "
      "('sc-p-items-2', 'second', 'string', 'https://example.com/b', 'sc-p-items', 2), "
      "('sc-p-items-1', 'first', 'string', NULL, 'sc-p-items', 1)");
  const auto response = mapToInitiateScanCodeResponse(row(InitiateScanCodeQuery::sql(), kPreview.id));
  const auto& parameters = response.widgets.at("scan_code").actions.core->storeScannedCode.parameters;
  EXPECT_EQ(parameters.scannedItems,
            (std::vector<ScannedItem>{{.content = "first", .contentType = std::nullopt},
                                      {.content = "https://example.com/b", .contentType = std::nullopt}}));
  EXPECT_EQ(encode(*parameters.scannedItems), R"([{"content":"first"},{"content":"https://example.com/b"}])");
}

// --- failures on real rows -------------------------------------------------------

TEST_F(ScanCodeLocalRoad, EachMapperChecksItsStateFirst) {
  const ScanCodeQueryRow preview = row(InitiateScanCodeQuery::sql(), kPreview.id);
  const ScanCodeQueryRow result = row(StoreScannedCodeQuery::sql(), kResult.id);
  expectScanCodeError([&] { mapToExportCodeResponse(preview); }, Kind::unexpectedWidgetState,
                      "Expected code_result, got preview_scanner");
  expectScanCodeError([&] { mapToStoreScannedCodeResponse(preview); }, Kind::unexpectedWidgetState,
                      "Expected code_result, got preview_scanner");
  expectScanCodeError([&] { mapToInitiateScanCodeResponse(result); }, Kind::unexpectedWidgetState,
                      "Expected preview_scanner, got code_result");
  expectScanCodeError([&] { mapToScanNewCodeResponse(result); }, Kind::unexpectedWidgetState,
                      "Expected preview_scanner, got code_result");
}

TEST_F(ScanCodeLocalRoad, AMissingStoredCodeComesBeforeMissingActions) {
  // A result without a QR code record and without any widget action: the
  // record is reported, with an em dash.
  db.exec("DELETE FROM qr_code_messages WHERE message_id = 'sc-msg-result'");
  db.exec("DELETE FROM kiv_velk_core_widget_actions");
  const ScanCodeQueryRow bare = row(StoreScannedCodeQuery::sql(), kResult.id);
  expectScanCodeError([&] { mapToStoreScannedCodeResponse(bare); }, Kind::missingRequiredField,
                      "store_scanned_code requires qrCodeMessageId but it was nil \u2014 qr_code_messages record "
                      "missing");
  expectScanCodeError([&] { mapToExportCodeResponse(bare); }, Kind::missingRequiredField,
                      "export_code requires qrCodeMessageId but it was nil \u2014 qr_code_messages record missing");

  // With the record back, the missing actions are reported; so for the
  // preview mappers, which need no record.
  db.exec("INSERT INTO qr_code_messages (id, message_id, generation_status) VALUES ('', 'sc-msg-result', 'READY')");
  const ScanCodeQueryRow noActions = row(ExportCodeQuery::sql(), kResult.id);
  expectScanCodeError([&] { mapToExportCodeResponse(noActions); }, Kind::missingRequiredField,
                      "export_code requires core widget actions but none were found");
  expectScanCodeError([&] { mapToStoreScannedCodeResponse(noActions); }, Kind::missingRequiredField,
                      "store_scanned_code requires core widget actions but none were found");
  const ScanCodeQueryRow preview = row(ScanNewCodeQuery::sql(), kPreview.id);
  expectScanCodeError([&] { mapToScanNewCodeResponse(preview); }, Kind::missingRequiredField,
                      "scan_new_code requires core widget actions but none were found");
  expectScanCodeError([&] { mapToInitiateScanCodeResponse(preview); }, Kind::missingRequiredField,
                      "initiate_scan_code requires core widget actions but none were found");
}

TEST_F(ScanCodeLocalRoad, AForeignWidgetKeyFailsBeforeTheActionsAreRead) {
  db.exec("UPDATE kiv_velk_core_messages SET widget_key = 'Scan_Code'");
  db.exec("DELETE FROM kiv_velk_core_widget_actions");
  expectScanCodeError([&] { mapToExportCodeResponse(row(ExportCodeQuery::sql(), kResult.id)); }, Kind::invalidFieldType,
                      "widget_key: unrecognized value 'Scan_Code'");
  db.exec("UPDATE kiv_velk_core_messages SET widget_key = 'qr_create_code'");
  expectScanCodeError([&] { mapToInitiateScanCodeResponse(row(InitiateScanCodeQuery::sql(), kPreview.id)); },
                      Kind::invalidFieldType, "widget_key: unrecognized value 'qr_create_code'");
}

TEST_F(ScanCodeLocalRoad, AResultCoreSetLackingAnActionFailsInTheWidgetsDecoding) {
  // Reveal no longer offered: the core map is there but the result core set
  // cannot read it; the reader's error comes out unchanged.
  db.exec("DELETE FROM kiv_velk_core_widget_actions WHERE id = 'sc-wa-reveal'");
  const ScanCodeQueryRow r = row(StoreScannedCodeQuery::sql(), kResult.id);
  try {
    mapToStoreScannedCodeResponse(r);
    ADD_FAILURE() << "mapped without the reveal action";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
    EXPECT_EQ(e.pathString(), "actions.core.reveal_code_content");
  }
}

TEST_F(ScanCodeLocalRoad, PairsShareTextsButNotMappers) {
  const std::string preview = InitiateScanCodeQuery::sql();
  EXPECT_EQ(getScanCodeSQLQueryAndMapper(S::previewScanner, A::scanNewCode).query, preview);
  EXPECT_NE(getScanCodeSQLQueryAndMapper(S::previewScanner, A::scanNewCode).mapper,
            getScanCodeSQLQueryAndMapper(S::previewScanner, A::initiateScanCode).mapper);
  EXPECT_EQ(getScanCodeSQLQueryAndMapper(S::codeResult, A::exportCode).query, StoreScannedCodeQuery::sql());
  EXPECT_EQ(getScanCodeSQLQueryAndMapper(S::codeResult, A::storeScannedCode).query, StoreScannedCodeQuery::sql());
  EXPECT_NE(getScanCodeSQLQueryAndMapper(S::codeResult, A::exportCode).mapper,
            getScanCodeSQLQueryAndMapper(S::codeResult, A::storeScannedCode).mapper);

  // Every other pair: LocalRoadTables.EveryPairResolvesAndEveryOtherPairFails.
  expectScanCodeError([&] { getScanCodeSQLQueryAndMapper(S::codeResult, A::initiateScanCode); },
                      Kind::missingRequiredField, "Unsupported composite key: code_result-initiate_scan_code");
}

}  // namespace
}  // namespace velk
