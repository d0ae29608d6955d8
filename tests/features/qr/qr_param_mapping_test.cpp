/*
 * Checks the step from flat string parameters to typed QR records. parseParametersJson turns a
 * JSON list of key and value pairs into a map; the mapTo functions read that map by key to build
 * the content, the analytics, the style and the payload, which joins content and analytics with
 * columns of a query row. Bad parameter text or an unreadable number degrades to an empty or
 * default result, whereas a short link without its public URL raises a MapperError. Results are
 * mostly compared as encoded JSON.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <velk/features/qr/qr_param_mapping.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectSameJson;

// Parsing reports no error: text it cannot use gives an empty map, the same result as an absent
// text or an empty list.
TEST(ParseParametersJson, ReadsPairsAndDegradesToAnEmptyMap) {
  // Empty texts are kept, both as a value and as a key.
  EXPECT_EQ(parseParametersJson(R"([{"key":"a","value":"1"},{"key":"b","value":""},{"key":"","value":"x"}])"),
            (QRParameterMap{{"a", "1"}, {"b", ""}, {"", "x"}}));
  // A repeated key keeps its last value.
  EXPECT_EQ(parseParametersJson(R"([{"key":"a","value":"1"},{"key":"a","value":"2"}])"), (QRParameterMap{{"a", "2"}}));
  // Other keys of a pair are ignored.
  EXPECT_EQ(parseParametersJson(R"([{"key":"a","value":"1","id":7}])"), (QRParameterMap{{"a", "1"}}));

  // The element type is spelled out because a braced list that mixes std::nullopt with string
  // literals has no single type to deduce.
  for (const std::optional<std::string>& text : std::initializer_list<std::optional<std::string>>{
           std::nullopt, "[]", "not json", "{}", R"({"key":"a","value":"1"})",
           // one bad pair loses every pair
           R"([{"key":"a","value":"1"},{"key":"b","value":2}])", R"([{"key":"a","value":null}])", R"([{"key":"a"}])",
           R"([{"key":"a","value":true}])"}) {
    // An absent text is printed as a marker, so a failure tells it apart from the other inputs.
    EXPECT_TRUE(parseParametersJson(text).empty()) << text.value_or("<absent>");
  }
}

struct ContentCase {
  // Becomes part of the test name, so it has to be unique in the table and made of letters, digits
  // or underscores.
  const char* name;
  QRParameterMap params;
  const char* expected;  // the content's JSON form, or nullptr for no content
};

// GoogleTest finds this overload through the namespace of ContentCase, so the two have to stay
// together. Without it a failing row would be printed as raw bytes.
void PrintTo(const ContentCase& c, std::ostream* os) { *os << c.name; }

// The fixture holds no state; it gives the test access to its row through GetParam.
class MapToQrContentTest : public ::testing::TestWithParam<ContentCase> {};

// Kinds such as social, phone_number and text use qr_content when their own key is missing.
// Presence decides, not content: an empty calendar value is kept although qr_content holds "x". A
// url kind with no source at all still gives content, with an empty text, while a kind that is
// missing, unknown or in upper case gives none.
TEST_P(MapToQrContentTest, MapsTheKindAndItsPayload) {
  // For email and sms one key of their own is enough to leave the fallback link unread: sms_phone
  // "1" beside "sms:2" gives "1", and email_content alone leaves the address unset. A fallback
  // that is no valid link, or that starts with MAILTO: in upper case, gives an empty object
  // instead of no content. A plus sign in an SMS body stays a plus and does not become a space.
  const auto& c = GetParam();
  // Location reads its own keys only when both are there. With latitude 9 and no longitude, the 9
  // is dropped and the first q item of the link, 48.85,2.35, is used. With longitude "east" both
  // keys are present, so the link is ignored and just the longitude becomes 0.
  auto content = mapToQrContent(c.params);
  if (c.expected == nullptr) {
    // The streamed part is evaluated only when the check fails, which means content is present, so
    // an empty optional is not dereferenced.
    EXPECT_FALSE(content) << encode(*content);
  } else {
    // Ends the test when there is no content, because the next line dereferences it.
    ASSERT_TRUE(content);
    // Some expected texts hold line breaks and indentation that encode does not write, so a plain
    // string comparison would not fit.
    expectSameJson(encode(*content), c.expected);
  }
}

// The phone fallback removes "tel:" wherever it occurs, so "tel:+1555tel:0100" becomes
// "+15550100", while a phone key passes unchanged. In "q=1,%202" the second part decodes to a
// space and a 2, which does not read as a number, so longitude is 0. A file size of "+2048" reads
// as 2048, but "12a", an empty text or "12345678901234567890", which exceeds the signed 64-bit
// range, leaves size out. A mailto link is split into address and body with percent escapes
// decoded, and of two body items the first counts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MapToQrContentTest,
    ::testing::Values(
        ContentCase{"NoKind", {{"qr_content", "x"}}, nullptr},
        ContentCase{"UpperCaseKind", {{"code_content_type", "URL"}, {"url", "u"}}, nullptr},
        ContentCase{"UnknownKind", {{"code_content_type", "video"}}, nullptr},
        ContentCase{"UrlWinsOverLink",
                    {{"code_content_type", "url"}, {"url", "https://a.example"}, {"link", "https://b.example"}},
                    R"({"code_content_type":"url","code_content_value":"https://a.example"})"},
        ContentCase{"LinkWhenNoUrl",
                    {{"code_content_type", "url"}, {"link", "https://b.example"}, {"qr_content", "f"}},
                    R"({"code_content_type":"url","code_content_value":"https://b.example"})"},
        ContentCase{"UrlFallsBackToEmptyText",
                    {{"code_content_type", "url"}},
                    R"({"code_content_type":"url","code_content_value":""})"},
        ContentCase{"SocialFallsBackToQrContent",
                    {{"code_content_type", "social"}, {"qr_content", "@me"}},
                    R"({"code_content_type":"social","code_content_value":"@me"})"},
        ContentCase{"PhoneFallbackLosesEveryTelPrefix",
                    {{"code_content_type", "phone_number"}, {"qr_content", "tel:+1555tel:0100"}},
                    R"({"code_content_type":"phone_number","code_content_value":"+15550100"})"},
        ContentCase{"PhoneKeyKeepsItsPrefix",
                    {{"code_content_type", "phone_number"}, {"phone", "tel:+15550100"}, {"qr_content", "x"}},
                    R"({"code_content_type":"phone_number","code_content_value":"tel:+15550100"})"},
        ContentCase{"PhoneNumberBeforePhone",
                    {{"code_content_type", "phone_number"}, {"phone_number", "1"}, {"phone", "2"}},
                    R"({"code_content_type":"phone_number","code_content_value":"1"})"},
        ContentCase{"TelInUpperCaseStays",
                    {{"code_content_type", "phone_number"}, {"qr_content", "TEL:1"}},
                    R"({"code_content_type":"phone_number","code_content_value":"TEL:1"})"},
        ContentCase{"LocationFromKeys",
                    {{"code_content_type", "location"}, {"latitude", "52.5"}, {"longitude", "-13.25"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":52.5,"longitude":-13.25}})"},
        ContentCase{"LocationUnreadableCoordinateIsZero",
                    {{"code_content_type", "location"},
                     {"latitude", "52.5"},
                     {"longitude", "east"},
                     {"qr_content", "geo:?q=1,2"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":52.5,"longitude":0.0}})"},
        // A coordinate that reads as a non-finite number has no JSON form:
        // it reads as 0, as an unreadable one does.
        ContentCase{"LocationNonFiniteCoordinatesAreZero",
                    {{"code_content_type", "location"}, {"latitude", "inf"}, {"longitude", "1e400"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":0.0,"longitude":0.0}})"},
        ContentCase{"LocationNonFiniteCoordinatesOfTheFallbackLinkAreZero",
                    {{"code_content_type", "location"}, {"qr_content", "https://maps.example/?q=nan,-infinity"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":0.0,"longitude":0.0}})"},
        ContentCase{"LocationFromTheQItemOfTheFallbackLink",
                    {{"code_content_type", "location"},
                     {"latitude", "9"},
                     {"qr_content", "https://maps.example/?z=3&q=48.85,2.35&q=1,1"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":48.85,"longitude":2.35}})"},
        ContentCase{"LocationThreeNumbers",
                    {{"code_content_type", "location"}, {"qr_content", "https://maps.example/?q=1,2,3"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":0.0,"longitude":0.0}})"},
        ContentCase{"LocationSpaceAfterComma",
                    {{"code_content_type", "location"}, {"qr_content", "https://maps.example/?q=1,%202"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":1.0,"longitude":0.0}})"},
        ContentCase{"LocationNoQItem",
                    {{"code_content_type", "location"}, {"qr_content", "https://maps.example/"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":0.0,"longitude":0.0}})"},
        ContentCase{"LocationQWithoutValue",
                    {{"code_content_type", "location"}, {"qr_content", "https://maps.example/?q"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":0.0,"longitude":0.0}})"},
        ContentCase{"LocationNoValidLink",
                    {{"code_content_type", "location"}, {"qr_content", "q=1,2 here"}},
                    R"({"code_content_type":"location","code_content_value":{"latitude":0.0,"longitude":0.0}})"},
        ContentCase{"File",
                    {{"code_content_type", "file"},
                     {"id", "f1"},
                     {"name", "menu.pdf"},
                     {"size", "+2048"},
                     {"extension", "pdf"}},
                    R"({"code_content_type":"file","code_content_value":
                        {"id":"f1","name":"menu.pdf","size":2048,"extension":"pdf"}})"},
        ContentCase{"FileUnreadableSizes",
                    {{"code_content_type", "file"}, {"size", "12a"}, {"qr_content", "fallback-id"}},
                    R"({"code_content_type":"file","code_content_value":{"id":"fallback-id"}})"},
        ContentCase{"FileOverlongSize",
                    {{"code_content_type", "file"}, {"id", "f"}, {"size", "12345678901234567890"}},
                    R"({"code_content_type":"file","code_content_value":{"id":"f"}})"},
        ContentCase{"FileEmptySize",
                    {{"code_content_type", "file"}, {"id", "f"}, {"size", ""}},
                    R"({"code_content_type":"file","code_content_value":{"id":"f"}})"},
        ContentCase{
            "EmailKeysIgnoreTheFallback",
            {{"code_content_type", "email"}, {"email_content", "Hello"}, {"qr_content", "mailto:x@example.com"}},
            R"({"code_content_type":"email","code_content_value":{"email_content":"Hello"}})"},
        ContentCase{"EmailFromMailtoLink",
                    {{"code_content_type", "email"},
                     {"qr_content", "mailto:ann%40example.com?subject=Hi&body=See%20you&body=again"}},
                    R"({"code_content_type":"email","code_content_value":
                        {"email_to":"ann@example.com","email_content":"See you"}})"},
        ContentCase{"EmailFromUpperCaseMailto",
                    {{"code_content_type", "email"}, {"qr_content", "MAILTO:ann@example.com?body=x"}},
                    R"({"code_content_type":"email","code_content_value":{}})"},
        ContentCase{"EmailFromBrokenLink",
                    {{"code_content_type", "email"}, {"qr_content", "mailto:ann@example.com?body=two words"}},
                    R"({"code_content_type":"email","code_content_value":{}})"},
        ContentCase{"EmailEmptyAddress",
                    {{"code_content_type", "email"}, {"qr_content", "mailto:"}},
                    R"({"code_content_type":"email","code_content_value":{"email_to":""}})"},
        ContentCase{"SmsLinkWithoutQuery",
                    {{"code_content_type", "sms"}, {"qr_content", "sms:+15550100"}},
                    R"({"code_content_type":"sms","code_content_value":{"sms_phone":"+15550100"}})"},
        ContentCase{
            "SmsBodyKeepsPlus",
            {{"code_content_type", "sms"}, {"qr_content", "sms:+15550100?body=1+1"}},
            R"({"code_content_type":"sms","code_content_value":{"sms_phone":"+15550100","sms_message":"1+1"}})"},
        ContentCase{"SmsKeys",
                    {{"code_content_type", "sms"}, {"sms_phone", "1"}, {"qr_content", "sms:2"}},
                    R"({"code_content_type":"sms","code_content_value":{"sms_phone":"1"}})"},
        ContentCase{"SmsNotALink",
                    {{"code_content_type", "sms"}, {"qr_content", "call me"}},
                    R"({"code_content_type":"sms","code_content_value":{}})"},
        ContentCase{"Wifi",
                    {{"code_content_type", "wifi"}, {"wifi", "WIFI:S:net;;"}},
                    R"({"code_content_type":"wifi","code_content_value":"WIFI:S:net;;"})"},
        ContentCase{"Text",
                    {{"code_content_type", "text"}, {"qr_content", "hello"}},
                    R"({"code_content_type":"text","code_content_value":"hello"})"},
        ContentCase{"Contact",
                    {{"code_content_type", "contact"}, {"contact", "BEGIN:VCARD"}},
                    R"({"code_content_type":"contact","code_content_value":"BEGIN:VCARD"})"},
        ContentCase{"Calendar",
                    {{"code_content_type", "calendar"}, {"calendar", ""}, {"qr_content", "x"}},
                    R"({"code_content_type":"calendar","code_content_value":""})"},
        ContentCase{"Barcode",
                    {{"code_content_type", "barcode"}, {"barcode", "0123"}},
                    R"({"code_content_type":"barcode","code_content_value":"0123"})"}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

// The result holds just the utm keys found in the map; another key such as url is ignored.
TEST(MapToCustomAnalytics, TakesTheUtmKeysThatArePresent) {
  auto term = mapToCustomAnalytics({{"utm_term", "x"}, {"url", "y"}});
  ASSERT_TRUE(term);
  expectSameJson(encode(*term), R"({"utm_term":"x"})");
  // Without a utm key the result is nullopt and not an empty record.
  EXPECT_EQ(mapToCustomAnalytics({{"url", "y"}}), std::nullopt);
  // An empty text still counts as present and is written as such.
  auto source = mapToCustomAnalytics({{"utm_source", ""}});
  ASSERT_TRUE(source);
  expectSameJson(encode(*source), R"({"utm_source":""})");
  auto all = mapToCustomAnalytics(
      {{"utm_campaign", "c"}, {"utm_term", "t"}, {"utm_medium", "m"}, {"utm_content", "o"}, {"utm_source", "s"}});
  ASSERT_TRUE(all);
  expectSameJson(encode(*all),
                 R"({"utm_campaign":"c","utm_term":"t","utm_medium":"m","utm_content":"o","utm_source":"s"})");
}

// The starting point of the payload tests. It sets the status and the thumbnail and leaves the
// file id, the short link id and the public URL unset, so a test adds just what it checks.
QrCodeQueryRow payloadRow() {
  QrCodeQueryRow row;
  row.generationStatus = QRGenerationStatus::ready;
  row.thumbnailFileId = "thumb";
  return row;
}

// The row supplies the status, the ids and the short link, while the map supplies content and
// analytics.
TEST(MapToQrPayload, FillsTheShortLinkAndContentFromTheRow) {
  QrCodeQueryRow row = payloadRow();
  row.fileId = "file";
  row.shortUrlId = "su";
  row.publicUrl = "https://sho.rt/x";
  // One map feeds two parts of the payload: utm_medium goes to custom_analytics, and the kind with
  // its text goes to qr_content.
  expectSameJson(encode(mapToQrPayload(row, {{"code_content_type", "text"}, {"text", "t"}, {"utm_medium", "m"}})),
                 R"({"type":"qr","generation_status":"READY","file_id":"file","thumbnail_file_id":"thumb",
                     "short_url_id":"su","short_url":"https://sho.rt/x","custom_analytics":{"utm_medium":"m"},
                     "qr_content":{"code_content_type":"text","code_content_value":"t"}})");

  // No short link: empty texts, and no failure for an empty id without URL.
  row = payloadRow();
  // An empty map leaves qr_content and custom_analytics out, and the unset file id leaves file_id
  // out. The short link keys differ: they stay in the text.
  expectSameJson(encode(mapToQrPayload(row, {})),
                 R"({"type":"qr","generation_status":"READY","thumbnail_file_id":"thumb",
                     "short_url_id":"","short_url":""})");
  row.shortUrlId = "";
  EXPECT_EQ(mapToQrPayload(row, {}).shortUrlId, "");
}

// A short link id that is not empty makes the public URL required, and an empty URL counts as
// missing.
TEST(MapToQrPayload, AShortLinkNeedsAPublicUrl) {
  for (const std::optional<std::string>& url : {std::optional<std::string>(), std::optional<std::string>("")}) {
    QrCodeQueryRow row = payloadRow();
    row.shortUrlId = "su";
    row.publicUrl = url;
    // EXPECT_THROW would check just the type of the error; catching it here lets the test look at
    // its kind and message too.
    try {
      mapToQrPayload(row, {});
      // Reached only if mapToQrPayload returns; without this line a missing error would let the
      // test pass.
      ADD_FAILURE() << "no error";
    } catch (const MapperError& e) {
      EXPECT_EQ(e.kind(), MapperError::Kind::missingRequiredField);
      // The message names the member publicUrl, not the column public_url.
      EXPECT_STREQ(e.what(), "MapperError: missingRequiredField (publicUrl)");
    }
  }
}

// The style type is matched exactly, so an absent type or "AI" in upper case gives a standard
// style.
TEST(MapToQrStyle, StandardWithDefaultsUnlessExactlyAi) {
  // Both colors and both forms have defaults; the logo has none and is left out.
  expectSameJson(encode(mapToQrStyle({})),
                 R"({"style_type":"standard","code_color":"#000000","background_color":"#FFFFFF",
                     "eye_form":"rounded","shape_form":"rounded"})");
  // The given eye form replaces its default. An empty logo_image is present, so it is written,
  // under the key logo_image_file_id.
  expectSameJson(encode(mapToQrStyle({{"style_type", "AI"}, {"eye_form", "square"}, {"logo_image", ""}})),
                 R"({"style_type":"standard","code_color":"#000000","background_color":"#FFFFFF",
                     "eye_form":"square","shape_form":"rounded","logo_image_file_id":""})");
  // For ai the color and logo parameters are dropped, and no defaults are filled in.
  expectSameJson(encode(mapToQrStyle({{"style_type", "ai"}, {"code_color", "#FF0000"}, {"logo_image", "l"}})),
                 R"({"style_type":"ai"})");
  // Defaults are filled in key by key: with both colors and shape_form given, only eye_form falls
  // back to "rounded".
  expectSameJson(encode(mapToQrStyle({{"style_type", "standard"},
                                      {"code_color", "#111111"},
                                      {"background_color", "#222222"},
                                      {"shape_form", "dots"}})),
                 R"({"style_type":"standard","code_color":"#111111","background_color":"#222222",
                     "eye_form":"rounded","shape_form":"dots"})");
}

}  // namespace
}  // namespace velk
