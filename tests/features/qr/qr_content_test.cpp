/*
 * Checks how QR content, payloads and whole QR records are read from JSON and written back.
 * Content is a tagged value: code_content_type picks the alternative, and code_content_value is
 * then read in the form that alternative needs, either a plain text or a small record. The payload
 * and the outer record nest that value, so the failure tables also follow the path of an error
 * from the outer key down to the inner one. Accepted input is mostly checked by a round trip,
 * rejected input by the error kind, the path and, in a few rows, the message.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/qr/qr_content.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;
using Content = QRPayload::QRCodeContent;

// The url to barcode rows carry a plain text, and the location, file, email and sms rows carry a
// record. Each record kind appears twice, once filled and once with just its required fields,
// which for email and sms means an empty object. The empty text of the "text" row is a valid
// value.
TEST(QRCodeContentValue, EveryAlternativeRoundTrips) {
  struct Case {
    const char* json;
    Content::Kind kind;
  };
  const Case cases[] = {
      {R"({"code_content_type":"url","code_content_value":"https://example.org/a?b=c"})", Content::Kind::url},
      {R"({"code_content_type":"social","code_content_value":"@someone"})", Content::Kind::social},
      {R"({"code_content_type":"phone_number","code_content_value":"+15550100"})", Content::Kind::phoneNumber},
      {R"({"code_content_type":"wifi","code_content_value":"WIFI:S:net;;"})", Content::Kind::wifi},
      {R"({"code_content_type":"text","code_content_value":""})", Content::Kind::text},
      {R"({"code_content_type":"contact","code_content_value":"BEGIN:VCARD"})", Content::Kind::contact},
      {R"({"code_content_type":"calendar","code_content_value":"BEGIN:VEVENT"})", Content::Kind::calendar},
      {R"({"code_content_type":"barcode","code_content_value":"0123456789"})", Content::Kind::barcode},
      {R"({"code_content_type":"location","code_content_value":{"latitude":52.5,"longitude":-13.0,)"
       R"("display_name":"Gate","formatted_address":"1 Road"}})",
       Content::Kind::location},
      {R"({"code_content_type":"location","code_content_value":{"latitude":0.0,"longitude":0.25}})",
       Content::Kind::location},
      {R"({"code_content_type":"file","code_content_value":{"id":"f1","name":"a.pdf","size":2048,"extension":"pdf"}})",
       Content::Kind::file},
      {R"({"code_content_type":"file","code_content_value":{"id":"f1"}})", Content::Kind::file},
      {R"({"code_content_type":"email","code_content_value":{"email_to":"a@b.c","email_content":"hi"}})",
       Content::Kind::email},
      {R"({"code_content_type":"email","code_content_value":{}})", Content::Kind::email},
      {R"({"code_content_type":"sms","code_content_value":{"sms_phone":"+1","sms_message":"yo"}})", Content::Kind::sms},
      {R"({"code_content_type":"sms","code_content_value":{}})", Content::Kind::sms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // The kind is checked apart from the round trip, because a tag mapped to the wrong alternative
    // in both reading and writing would still give back the same JSON.
    EXPECT_EQ(decode<Content>(c.json).kind(), c.kind);
    expectRoundTrip<Content>(c.json);
  }
}

// Covers the way from a value built in code to JSON, which the round trips, starting from JSON, do
// not reach.
TEST(QRCodeContentValue, FactoriesWriteTheirKind) {
  // Text alternatives share a payload type; the case, not the type, decides
  // the kind written.
  EXPECT_EQ(encode(Content::phoneNumber("+1")), R"({"code_content_type":"phone_number","code_content_value":"+1"})");
  EXPECT_EQ(encode(Content::barcode("+1")), R"({"code_content_type":"barcode","code_content_value":"+1"})");
  // Two alternatives with the same text are still different values, so equality has to take in the
  // kind as well as the payload.
  EXPECT_NE(Content::url("x"), Content::text("x"));
  EXPECT_EQ(Content::wifi("w").get<Content::Kind::wifi>(), "w");
  EXPECT_EQ(Content::wifi("w").contentType(), QRPayload::QRCodeContentType::wifi);
  // Optional fields left at nullopt are omitted rather than written as null, so of the four file
  // fields only id and size appear.
  EXPECT_EQ(encode(Content::file({.id = "f", .name = std::nullopt, .size = 3, .extension = std::nullopt})),
            R"({"code_content_type":"file","code_content_value":{"id":"f","size":3}})");
  // A record with no field set still writes its value key, as an empty object. Leaving the key out
  // would produce JSON that cannot be read back, since a value is required for every kind.
  EXPECT_EQ(encode(Content::sms({})), R"({"code_content_type":"sms","code_content_value":{}})");
  // Keys beside the two are read past and not written back.
  EXPECT_EQ(encode(decode<Content>(R"({"code_content_value":"t","extra":1,"code_content_type":"text"})")),
            R"({"code_content_type":"text","code_content_value":"t"})");
}

// A row holds the JSON, the expected error kind, the dotted path of the failing key and, where the
// wording matters, the message. An error in the outermost value has the empty path. Missing, null
// and wrongly typed input are kept apart as keyNotFound, valueNotFound and typeMismatch. A number
// that does not fit is a fourth case: size 1.5 is dataCorrupted, because it is a number but not a
// whole one. An integer is accepted for a coordinate: with latitude 1 and no longitude, the error
// names the longitude.
TEST(QRCodeContentValue, FailsOnTagAndShape) {
  expectFailures<Content>({
      // The tag is read first and decides the error.
      {R"({"code_content_type":"URL","code_content_value":"x"})", Kind::dataCorrupted, "code_content_type",
       "Cannot initialize QRCodeContentType from invalid String value URL"},
      {R"({"code_content_type":"nope"})", Kind::dataCorrupted, "code_content_type"},
      {R"({"code_content_value":"x"})", Kind::keyNotFound, "code_content_type"},
      {R"({"code_content_type":null,"code_content_value":"x"})", Kind::valueNotFound, "code_content_type"},
      {R"({"code_content_type":3,"code_content_value":"x"})", Kind::typeMismatch, "code_content_type"},
      // A value is required for every kind, also those whose records have no
      // required field.
      {R"({"code_content_type":"url"})", Kind::keyNotFound, "code_content_value"},
      {R"({"code_content_type":"email"})", Kind::keyNotFound, "code_content_value"},
      {R"({"code_content_type":"sms","code_content_value":null})", Kind::valueNotFound, "code_content_value"},
      // The wrong form for the kind.
      {R"({"code_content_type":"text","code_content_value":{}})", Kind::typeMismatch, "code_content_value"},
      {R"({"code_content_type":"url","code_content_value":5})", Kind::typeMismatch, "code_content_value"},
      {R"({"code_content_type":"file","code_content_value":"f1"})", Kind::typeMismatch, "code_content_value"},
      {R"({"code_content_type":"location","code_content_value":[1,2]})", Kind::typeMismatch, "code_content_value"},
      {R"({"code_content_type":"email","code_content_value":"a@b.c"})", Kind::typeMismatch, "code_content_value"},
      // The records' own rules.
      {R"({"code_content_type":"location","code_content_value":{"latitude":1}})", Kind::keyNotFound,
       "code_content_value.longitude"},
      {R"({"code_content_type":"location","code_content_value":{"latitude":"1","longitude":2}})", Kind::typeMismatch,
       "code_content_value.latitude"},
      {R"({"code_content_type":"file","code_content_value":{"id":"f","size":1.5}})", Kind::dataCorrupted,
       "code_content_value.size"},
      {R"({"code_content_type":"sms","code_content_value":{"sms_phone":1}})", Kind::typeMismatch,
       "code_content_value.sms_phone"},
      {R"("url")", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  });
}

// The three required members are thumbnail_file_id, short_url_id and short_url. They may be empty
// but neither missing nor null, whereas an optional member may be either.
TEST(QRPayload, RequiredTextsAndOptionalMembers) {
  expectRoundTrip<QRPayload>(
      R"({"type":"qr","generation_status":"READY","file_id":"f","thumbnail_file_id":"t","short_url_id":"s",)"
      R"("short_url":"https://s.example/x","custom_analytics":{"utm_campaign":"c","utm_term":"t","utm_medium":"m",)"
      R"("utm_content":"n","utm_source":"s"},"qr_content":{"code_content_type":"url","code_content_value":"u"}})");
  // Empty texts are values; null optionals read as absent and are omitted.
  auto bare = decode<QRPayload>(
      R"({"generation_status":null,"thumbnail_file_id":"","short_url_id":"","short_url":"","qr_content":null})");
  // A null generation_status and a null qr_content leave their optionals empty, and encoding then
  // drops both keys. The output is therefore shorter than the input, which is why this case is not
  // a round trip.
  EXPECT_FALSE(bare.generationStatus);
  EXPECT_FALSE(bare.qrContent);
  EXPECT_EQ(encode(bare), R"({"thumbnail_file_id":"","short_url_id":"","short_url":""})");
  // An empty custom_analytics object is present, not absent, so it is written back as {}. Treating
  // it like null would lose that difference.
  EXPECT_EQ(encode(decode<QRPayload>(R"({"thumbnail_file_id":"","short_url_id":"","short_url":"",)"
                                     R"("custom_analytics":{}})")),
            R"({"thumbnail_file_id":"","short_url_id":"","short_url":"","custom_analytics":{}})");

  // Errors inside a nested record carry the outer key in front, as in "custom_analytics.utm_term".
  // The row with a numeric type and the status "done" has further faults, among them the missing
  // thumbnail, yet reports just the type, because reading stops at the first failing key.
  expectFailures<QRPayload>({
      {R"({"short_url_id":"","short_url":""})", Kind::keyNotFound, "thumbnail_file_id"},
      {R"({"thumbnail_file_id":"","short_url":""})", Kind::keyNotFound, "short_url_id"},
      {R"({"thumbnail_file_id":"","short_url_id":""})", Kind::keyNotFound, "short_url"},
      {R"({"thumbnail_file_id":null,"short_url_id":"","short_url":""})", Kind::valueNotFound, "thumbnail_file_id"},
      {R"({"generation_status":"done","thumbnail_file_id":"","short_url_id":"","short_url":""})", Kind::dataCorrupted,
       "generation_status"},
      {R"({"generation_status":"ready","thumbnail_file_id":"","short_url_id":"","short_url":""})", Kind::dataCorrupted,
       "generation_status", "Cannot initialize QRGenerationStatus from invalid String value ready"},
      // The first failing key in reading order decides.
      {R"({"type":1,"generation_status":"done"})", Kind::typeMismatch, "type"},
      {R"({"thumbnail_file_id":"","short_url_id":"","short_url":"","qr_content":{}})", Kind::keyNotFound,
       "qr_content.code_content_type"},
      {R"({"thumbnail_file_id":"","short_url_id":"","short_url":"","custom_analytics":{"utm_term":2}})",
       Kind::typeMismatch, "custom_analytics.utm_term"},
  });
}

// Status texts are upper case on the wire and matched exactly, so "Ready" is as unknown as any
// other word. Content types use snake case instead: "phone_number" is found, and the enumerator's
// own spelling "phoneNumber" is not.
TEST(QRGenerationStatus, ExactUpperCaseRawValues) {
  EXPECT_EQ(fromRawValue<QRGenerationStatus>("PENDING"), QRGenerationStatus::pending);
  EXPECT_EQ(fromRawValue<QRGenerationStatus>("READY"), QRGenerationStatus::ready);
  EXPECT_EQ(fromRawValue<QRGenerationStatus>("FAILED"), QRGenerationStatus::failed);
  EXPECT_EQ(fromRawValue<QRGenerationStatus>("Ready"), std::nullopt);
  EXPECT_EQ(fromRawValue<QRPayload::QRCodeContentType>("phone_number"), QRPayload::QRCodeContentType::phoneNumber);
  EXPECT_EQ(fromRawValue<QRPayload::QRCodeContentType>("phoneNumber"), std::nullopt);
}

// The smallest payload that decodes: the three required texts, two of them empty. It is spliced
// into the records below, so that a failure there comes from the outer record and not from the
// payload.
constexpr const char* kPayload = R"({"thumbnail_file_id":"t","short_url_id":"","short_url":""})";

// The style must be present, but may be an empty object; the analytics may be left out. Once
// analytics are given, their own required fields apply, so an empty analytics object fails at
// "qr_analytics.data".
TEST(QRCodeContent, StyleRequiredAnalyticsOptional) {
  const std::string withAnalytics =
      std::string(R"({"id":"m1","qr_payload":)") + kPayload +
      R"(,"qr_style":{"style_type":"standard"},"qr_analytics":{"data":[{"date":"d1","scans":2}],)"
      R"("date_range":{"start":"a","end":"b"},"granularity":"week","total_scans":2}})";
  expectRoundTrip<QRCodeContent>(withAnalytics);
  expectRoundTrip<QRCodeContent>(std::string(R"({"id":"m1","qr_payload":)") + kPayload + R"(,"qr_style":{}})");

  // The joined strings are temporaries whose c_str() pointers are stored in the table. They live
  // until the end of the full expression, which includes the call, so the pointers are valid while
  // the rows are checked. Moving the table into a variable of its own would leave them dangling.
  expectFailures<QRCodeContent>({
      {(std::string(R"({"id":"m1","qr_payload":)") + kPayload + "}").c_str(), Kind::keyNotFound, "qr_style"},
      {(std::string(R"({"id":"m1","qr_payload":)") + kPayload + R"(,"qr_style":null})").c_str(), Kind::valueNotFound,
       "qr_style"},
      {R"({"id":"m1","qr_payload":{},"qr_style":{}})", Kind::keyNotFound, "qr_payload.thumbnail_file_id"},
      {(std::string(R"({"id":"m1","qr_payload":)") + kPayload + R"(,"qr_style":{},"qr_analytics":{}})").c_str(),
       Kind::keyNotFound, "qr_analytics.data"},
  });
}

}  // namespace
}  // namespace velk
