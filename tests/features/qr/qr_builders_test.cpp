/*
 * Checks how a stored QR code row becomes the content, project and typed widget of a response. The
 * tests start from one complete row and change only the columns they are about. Content is built
 * first, and the mapped data, the project and the widget are checked on top of it, down to which
 * error comes out when two things are wrong. The widget goes through JSON: the assembled actions
 * are encoded, and the typed action sets then decide whether that JSON will do.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <velk/core/clock.hpp>
#include <velk/features/qr/qr_builders.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectSameJson;

// Each id and timestamp has its own value, so a builder that mixes two columns up produces a
// visible difference. The short URL and the analytics are not filled in here; tests that need them
// set them.
QrCodeQueryRow baseRow() {
  QrCodeQueryRow row;
  row.projectId = "p";
  row.projectCreatedAt = "p1";
  row.projectUpdatedAt = "p2";
  row.threadId = "t";
  row.threadCreatedAt = "t1";
  row.threadUpdatedAt = "t2";
  row.messageId = "m";
  row.messageCreatedAt = "m1";
  row.messageUpdatedAt = "m2";
  row.widgetKey = "qr_create_code";
  row.qrCodeMessageId = "q";
  row.generationStatus = QRGenerationStatus::pending;
  row.thumbnailFileId = "th";
  row.widgetStateKey = QRCodeWidgetState::qrCodePreviewNoContent;
  return row;
}

// Runs the call and returns a copy of its error for the caller to inspect. ADD_FAILURE is used
// because the fatal macros cannot appear in a function that returns a value; the placeholder error
// after it lets the caller's checks go on.
template <class F>
MapperError mapperError(F&& f) {
  try {
    f();
  } catch (const MapperError& e) {
    return e;
  }
  ADD_FAILURE() << "no MapperError";
  return MapperError::missingRequiredField("<none>");
}

TEST(BuildQRCodeMappedData, AcceptsOnlyTheQrWidgetKeyOrNone) {
  QrCodeQueryRow row = baseRow();
  row.widgetKey = "";
  const QRCodeMappedData mapped = buildQRCodeMappedData(row);
  EXPECT_EQ(mapped.widgetKey, QRCodeWidgetKey::qrCreateCode);
  // The row still holds the empty key, so the name in the message comes from the mapped key passed
  // in.
  EXPECT_EQ(buildProject(row, mapped.widgetKey, mapped.content).thread->messages.at(0).widgetKey, "qr_create_code");

  // The match is exact: neither capitals nor a leading space is forgiven, and the rejected text is
  // quoted unchanged in the error.
  for (const char* key : {"QR_CREATE_CODE", " qr_create_code", "scan_code"}) {
    row.widgetKey = key;
    const MapperError e = mapperError([&] { buildQRCodeMappedData(row); });
    EXPECT_EQ(e.kind(), MapperError::Kind::invalidFieldType);
    EXPECT_EQ(std::string(e.what()),
              "MapperError: invalidFieldType (widget_key: unrecognized value '" + std::string(key) + "')");
  }
  // The content is built first, so its error wins.
  row.shortUrlId = "su";
  // The row still has "scan_code" from the loop's last pass, so both errors are possible. A short
  // URL id without a public URL is the one reported.
  EXPECT_EQ(mapperError([&] { buildQRCodeMappedData(row); }).detail(), "publicUrl");
}

TEST(BuildQRCodeContent, UsesStoredAnalyticsOrTheDefaultAtTheCurrentTime) {
  using namespace std::chrono;
  // Fixes the time for the rest of the test. The 700 milliseconds are there to be cut off: the
  // fallback shows 04:05:06Z, not rounded up to 07.
  ScopedFixedClock clock(sys_days{year{2026} / 2 / 3} + hours{4} + minutes{5} + seconds{6} + milliseconds{700});
  QrCodeQueryRow row = baseRow();
  const std::string stored =
      R"({"data":[{"date":"d","scans":2}],"date_range":{"start":"a","end":"b"},"granularity":"week","total_scans":2})";
  row.analyticsJson = stored;
  expectSameJson(encode(*buildQRCodeContent(row, {}).qrAnalytics), stored);

  const std::string fallback =
      R"({"data":[],"date_range":{"start":"2026-02-03T04:05:06Z","end":"2026-02-03T04:05:06Z"},
          "granularity":"hour","total_scans":0})";
  // Four ways to have no usable analytics: no text, text that is not JSON, an object without
  // total_scans, and a granularity whose capital letter makes it unknown. Parts that could be
  // read, such as the dates a and b, are not kept.
  for (const std::optional<std::string>& text : std::initializer_list<std::optional<std::string>>{
           std::nullopt, "not json", R"({"data":[],"date_range":{"start":"a","end":"b"},"granularity":"hour"})",
           R"({"data":[],"date_range":{"start":"a","end":"b"},"granularity":"Day","total_scans":0})"}) {
    row.analyticsJson = text;
    expectSameJson(encode(*buildQRCodeContent(row, {}).qrAnalytics), fallback);
  }
}

TEST(BuildProject, SetsEveryTimestampFromTheRow) {
  const QrCodeQueryRow row = baseRow();
  const QRCodeContent content = buildQRCodeContent(row, {});
  const auto project = buildProject(row, QRCodeWidgetKey::qrCreateCode, content);
  // Project, thread and message each carry their own pair of timestamps, so a pair used at the
  // wrong level would show.
  expectSameJson(encode(project), R"({"id":"p","thread":{"id":"t","messages":[{"id":"m","content":)" + encode(content) +
                                      R"(,"widget_key":"qr_create_code","created_at":"m1","updated_at":"m2"}],
      "created_at":"t1","updated_at":"t2"},"created_at":"p1","updated_at":"p2"})");
}

TEST(BuildTypedWidget, WritesTheAssembledActionsAsWidgetJson) {
  QrCodeQueryRow row = baseRow();
  // No actions: an empty actions object, and a widget with neither set.
  EXPECT_EQ(detail::encodeQRWidgetPayload(row, std::nullopt),
            R"({"state":"qr_code_preview_no_content","message_id":"m","actions":{}})");
  const auto bare = buildTypedWidget<QRCodePreviewNoContentCoreActions, EmptyCodable>(row, std::nullopt);
  EXPECT_FALSE(bare.actions.core);
  EXPECT_FALSE(bare.actions.followUp);
  EXPECT_EQ(bare.messageId, "m");

  // Values keep their JSON kind: a Boolean stays a Boolean, nested lists of
  // maps become arrays of objects, a null stays null.
  AssembledAction action{
      "create_qr_code",
      {{"flag", AnyCodableValue::bool_(true)},
       {"list", AnyCodableValue::array({AnyCodableValue::object({{"k", AnyCodableValue::string("v")}})})},
       {"none", AnyCodableValue::null()}}};
  WidgetActionsResult actions;
  actions.followUp = std::map<std::string, AssembledAction>{{"open_qr_content", action}};
  // Set but empty, which is not the same as unset: it is written as "core":{} instead of being
  // left out.
  actions.core = std::map<std::string, AssembledAction>{};
  row.widgetStateKey = QRCodeWidgetState::qrCodeResult;
  expectSameJson(detail::encodeQRWidgetPayload(row, actions), R"({"state":"qr_code_result","message_id":"m",
      "actions":{"core":{},"follow_up":{"open_qr_content":{"feature_key":"create_qr_code",
      "parameters":{"flag":true,"list":[{"k":"v"}],"none":null}}}}})");

  // The action sets decide what must be there: an empty core map fails a set
  // that has actions, with the JSON reader's own error.
  const DecodingError missing = [&] {
    try {
      // The widget type asks for core actions that the empty map does not have, so decoding the
      // encoded payload throws.
      buildTypedWidget<QRCodePreviewNoContentCoreActions, EmptyCodable>(row, actions);
    } catch (const DecodingError& e) {
      return e;
    }
    // Reached only if nothing was thrown. Its kind differs from the expected one, so the checks
    // below then fail.
    return DecodingError(DecodingError::Kind::dataCorrupted, {}, "no error");
  }();
  EXPECT_EQ(missing.kind(), DecodingError::Kind::keyNotFound);
  // The path begins at the widget's root, which shows that the error passes through the builder
  // unchanged.
  EXPECT_EQ(missing.pathString(), "actions.core.update_qr_content");
}

}  // namespace
}  // namespace velk
