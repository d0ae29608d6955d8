/*
 * Covers the stored QR style, in which every field may be missing, and the scan analytics, in
 * which every field is required. Both refuse enum texts outside their set, while colours, forms
 * and dates pass through as plain strings. List order is kept on reading, and failures inside a
 * list carry the position of the element in their path.
 */
#include <gtest/gtest.h>

#include <velk/features/qr/qr_style.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

TEST(QRStyle, EveryFieldOptional) {
  expectRoundTrip<QRStyle>("{}");
  expectRoundTrip<QRStyle>(
      R"({"style_type":"ai","code_color":"#000000","background_color":"#FFFFFF","eye_form":"rounded",)"
      R"("shape_form":"dots","logo_image_file_id":"l","template":"t1"})");
  // A null style type counts as absent, unlike in the request parameters, where the tag is
  // required.
  EXPECT_FALSE(decode<QRStyle>(R"({"style_type":null})").styleType);
  // A template is named by its own key in this record, so "template" is refused as a style type
  // just as "AI" is for its letter case.
  expectFailures<QRStyle>({
      {R"({"style_type":"AI"})", Kind::dataCorrupted, "style_type",
       "Cannot initialize QRStyleType from invalid String value AI"},
      {R"({"style_type":"template"})", Kind::dataCorrupted, "style_type"},
      {R"({"code_color":0})", Kind::typeMismatch, "code_color"},
      {"[]", Kind::typeMismatch, ""},
  });
}

TEST(QRAnalytics, AllFieldsRequiredDatesCarriedAsGiven) {
  // Dates are not parsed: "not a date" and an empty end both come back unchanged, although leaving
  // the end out is an error.
  expectRoundTrip<QRAnalytics>(
      R"({"data":[],"date_range":{"start":"not a date","end":""},"granularity":"hour","total_scans":0})");
  auto analytics = decode<QRAnalytics>(
      R"({"data":[{"date":"b","scans":3},{"date":"a","scans":1}],"date_range":{"start":"s","end":"e"},)"
      R"("granularity":"year","total_scans":4})");
  // ASSERT stops the test if the size is wrong, which keeps the indexing below within bounds. The
  // entries stay in the order b, a and are not sorted by date.
  ASSERT_EQ(analytics.data.size(), 2u);
  EXPECT_EQ(analytics.data[0].date, "b");
  EXPECT_EQ(analytics.data[1].date, "a");
  EXPECT_EQ(analytics.granularity, QRAnalyticsGranularity::year);

  // A fractional 2.5 is a number that does not fit an integer, so it is reported as corrupted
  // data, while the string "2" is a type mismatch. In the row with two entries the first one is
  // valid, so the path names data[1].
  expectFailures<QRAnalytics>({
      {R"({"data":[],"date_range":{"start":"s","end":"e"},"granularity":"day"})", Kind::keyNotFound, "total_scans"},
      {R"({"data":[],"date_range":{"start":"s","end":"e"},"granularity":"Day","total_scans":0})", Kind::dataCorrupted,
       "granularity"},
      {R"({"data":[{"date":"d"}],"date_range":{"start":"s","end":"e"},"granularity":"day","total_scans":0})",
       Kind::keyNotFound, "data[0].scans"},
      {R"({"data":[{"date":"d","scans":1},{"date":"d","scans":"2"}],"date_range":{"start":"s","end":"e"},)"
       R"("granularity":"day","total_scans":0})",
       Kind::typeMismatch, "data[1].scans"},
      {R"({"data":[],"date_range":{"start":"s"},"granularity":"day","total_scans":0})", Kind::keyNotFound,
       "date_range.end"},
      {R"({"data":[],"date_range":{"start":"s","end":"e"},"granularity":"day","total_scans":2.5})", Kind::dataCorrupted,
       "total_scans"},
      {R"({"data":null,"date_range":{"start":"s","end":"e"},"granularity":"day","total_scans":0})", Kind::valueNotFound,
       "data"},
  });
}

}  // namespace
}  // namespace velk
