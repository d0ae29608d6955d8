/*
 * Pins down the JSON forms of the QR request parameters by decoding literal texts, encoding the
 * values again and comparing the output as exact strings, so key order counts. Content parameters
 * sit flat beside an optional analytics object, while style parameters are a union whose form is
 * chosen first by the presence of template_key and then by the style_type text. The failure tables
 * pair each bad input with the error kind, the path to the failing key and, for some rows, the
 * exact message.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <velk/features/qr/qr_request_parameters.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;
using Content = QRPayload::QRCodeContent;

TEST(UpdateContentRequestParameters, ContentKeysStandBesideTheAnalytics) {
  // An absent custom_analytics leaves the optional empty, and an empty optional writes no key, so
  // the text comes back unchanged.
  auto bare = decode<UpdateContentRequestParameters>(R"({"code_content_type":"text","code_content_value":"any"})");
  EXPECT_EQ(bare.codeContent, Content::text("any"));
  EXPECT_FALSE(bare.customAnalytics);
  EXPECT_EQ(encode(bare), R"({"code_content_type":"text","code_content_value":"any"})");

  // An empty object is not the same as an absent one: the optional is set, holds analytics with no
  // fields, and is written as {}. The key comes first in the input but last in the output, because
  // the type and not the input fixes the written order.
  auto empty = decode<UpdateContentRequestParameters>(
      R"({"custom_analytics":{},"code_content_type":"text","code_content_value":"any"})");
  EXPECT_EQ(empty.customAnalytics, CustomAnalytics{});
  EXPECT_EQ(encode(empty), R"({"code_content_type":"text","code_content_value":"any","custom_analytics":{}})");

  // An explicit null reads like a missing key, so the two can no longer be told apart after
  // decoding.
  EXPECT_FALSE(decode<UpdateContentRequestParameters>(
                   R"({"code_content_type":"url","code_content_value":"u","custom_analytics":null})")
                   .customAnalytics);
  // A round-trip text must already be in written order, here latitude before longitude and
  // utm_campaign before utm_source, or the comparison fails.
  expectRoundTrip<UpdateContentRequestParameters>(
      R"({"code_content_type":"location","code_content_value":{"latitude":1.5,"longitude":2.5},)"
      R"("custom_analytics":{"utm_campaign":"spring","utm_source":"flyer"}})");
  // Unset optionals are left out at both levels: sms_message disappears from the content value,
  // and four of the five analytics fields disappear, leaving only utm_term.
  EXPECT_EQ(
      encode(UpdateContentRequestParameters{.codeContent = Content::sms({.smsPhone = "+1", .smsMessage = std::nullopt}),
                                            .customAnalytics = CustomAnalytics{.utmCampaign = std::nullopt,
                                                                               .utmTerm = "t",
                                                                               .utmMedium = std::nullopt,
                                                                               .utmContent = std::nullopt,
                                                                               .utmSource = std::nullopt}}),
      R"({"code_content_type":"sms","code_content_value":{"sms_phone":"+1"},"custom_analytics":{"utm_term":"t"}})");

  // The content type decides which shape the value must have, so "file" with a plain string is a
  // type mismatch at code_content_value, while the same string is fine for "text". Errors inside
  // the analytics extend the path with a dot, and a body that is not an object fails with an empty
  // path.
  expectFailures<UpdateContentRequestParameters>({
      // The content is not nested under a key of its own.
      {R"({"qr_content":{"code_content_type":"text","code_content_value":"x"}})", Kind::keyNotFound,
       "code_content_type"},
      // The content is read before the analytics.
      {R"({"custom_analytics":5})", Kind::keyNotFound, "code_content_type"},
      {R"({"code_content_type":"Text","code_content_value":"x"})", Kind::dataCorrupted, "code_content_type",
       "Cannot initialize QRCodeContentType from invalid String value Text"},
      {R"({"code_content_type":"file","code_content_value":"x"})", Kind::typeMismatch, "code_content_value"},
      {R"({"code_content_type":"text","code_content_value":"x","custom_analytics":5})", Kind::typeMismatch,
       "custom_analytics"},
      {R"({"code_content_type":"text","code_content_value":"x","custom_analytics":{"utm_source":[]}})",
       Kind::typeMismatch, "custom_analytics.utm_source"},
      {"[]", Kind::typeMismatch, ""},
  });
}

// Input and expected output are separate columns because decoding drops every key that the chosen
// form does not use. Where they differ, the written column is the reduced text in fixed order.
TEST(StyleRequestParameters, EveryFormRoundTrips) {
  struct Case {
    const char* json;
    StyleRequestParameters::Kind kind;
    const char* written;
  };
  // In the row with "bogus", the unknown style type raises no error since template_key has already
  // settled the form. In the standard rows, ai_instructions is dropped and a null colour is
  // treated as absent.
  const Case cases[] = {
      {R"({"template_key":"t1"})", StyleRequestParameters::Kind::template_, R"({"template_key":"t1"})"},
      // A template key wins over everything beside it.
      {R"({"style_type":"ai","ai_instructions":"neon","template_key":"t1"})", StyleRequestParameters::Kind::template_,
       R"({"template_key":"t1"})"},
      {R"({"template_key":"t1","style_type":"bogus"})", StyleRequestParameters::Kind::template_,
       R"({"template_key":"t1"})"},
      {R"({"ai_instructions":"neon","style_type":"ai"})", StyleRequestParameters::Kind::ai,
       R"({"style_type":"ai","ai_instructions":"neon"})"},
      {R"({"style_type":"standard"})", StyleRequestParameters::Kind::standard, R"({"style_type":"standard"})"},
      {R"({"logo_image_file_id":"l","shape_form":"dots","eye_form":"square","background_color":"#FFF",)"
       R"("code_color":"#000","style_type":"standard","ai_instructions":"ignored"})",
       StyleRequestParameters::Kind::standard,
       R"({"style_type":"standard","code_color":"#000","background_color":"#FFF","eye_form":"square",)"
       R"("shape_form":"dots","logo_image_file_id":"l"})"},
      {R"({"style_type":"standard","code_color":null,"eye_form":"e"})", StyleRequestParameters::Kind::standard,
       R"({"style_type":"standard","eye_form":"e"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto value = decode<StyleRequestParameters>(c.json);
    EXPECT_EQ(value.kind(), c.kind);
    EXPECT_EQ(encode(value), c.written);
    // Reading the written text again must give an equal value. This shows that the dropped keys
    // left no trace in the decoded value, which the string comparison alone would not reveal.
    EXPECT_EQ(decode<StyleRequestParameters>(c.written), value);
  }
}

TEST(StyleRequestParameters, PresenceBeforeTagAndUnknownTags) {
  // Tags are matched exactly, with no case folding or trimming: the message for " ai" has two
  // spaces, one from the message and one from the value. "template" is not a tag either, although
  // the union has a form of that name, because only the template_key member leads there. A null
  // gives valueNotFound, whereas a missing key gives keyNotFound.
  expectFailures<StyleRequestParameters>({
      // A present template key is read whatever it holds, with no fall-back.
      {R"({"template_key":null,"style_type":"ai","ai_instructions":"x"})", Kind::valueNotFound, "template_key"},
      {R"({"template_key":5})", Kind::typeMismatch, "template_key"},
      // Without a template key, the style type is required before it is judged.
      {"{}", Kind::keyNotFound, "style_type"},
      {R"({"ai_instructions":"x"})", Kind::keyNotFound, "style_type"},
      {R"({"style_type":null})", Kind::valueNotFound, "style_type"},
      {R"({"style_type":3})", Kind::typeMismatch, "style_type"},
      {R"({"style_type":"AI","ai_instructions":"x"})", Kind::dataCorrupted, "style_type", "Unknown style_type: AI"},
      {R"({"style_type":"Standard"})", Kind::dataCorrupted, "style_type", "Unknown style_type: Standard"},
      {R"({"style_type":"template"})", Kind::dataCorrupted, "style_type", "Unknown style_type: template"},
      {R"({"style_type":""})", Kind::dataCorrupted, "style_type", "Unknown style_type: "},
      {R"({"style_type":" ai"})", Kind::dataCorrupted, "style_type", "Unknown style_type:  ai"},
      // The chosen record's own rules.
      {R"({"style_type":"ai"})", Kind::keyNotFound, "ai_instructions"},
      {R"({"style_type":"ai","ai_instructions":null})", Kind::valueNotFound, "ai_instructions"},
      {R"({"style_type":"standard","eye_form":1})", Kind::typeMismatch, "eye_form"},
      {"[]", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  });
  // Nested in a larger body, the path leads to the failing key.
  auto nested =
      testing::decodeFailure<std::map<std::string, StyleRequestParameters>>(R"({"parameters":{"style_type":"neon"}})");
  // Decoding through a map puts the map key at the front of the path, so the same failure that
  // reads style_type on its own reads parameters.style_type here.
  EXPECT_EQ(nested.pathString(), "parameters.style_type");
  EXPECT_EQ(nested.debugDescription(), "Unknown style_type: neon");
}

TEST(StyleRequestParameters, InitialisersFixTheStyleType) {
  // make() takes no style type, yet the output carries one, so the factory supplies the tag that
  // decoding later depends on.
  EXPECT_EQ(encode(StyleRequestParameters::ai(AIStyleRequestParameters::make("neon"))),
            R"({"style_type":"ai","ai_instructions":"neon"})");
  // The arguments are positional and of like kind, so a swap would still compile. The first one
  // lands in code_color and the fourth in shape_form, and the three empty ones write nothing.
  EXPECT_EQ(encode(StyleRequestParameters::standard(
                StandardStyleRequestParameters::make("#000", std::nullopt, std::nullopt, "dots", std::nullopt))),
            R"({"style_type":"standard","code_color":"#000","shape_form":"dots"})");
  // The template form writes no style_type at all, since its key alone identifies it.
  EXPECT_EQ(encode(StyleRequestParameters::template_({.templateKey = "t"})), R"({"template_key":"t"})");

  // On its own, an AI style keeps whatever style type it reads; inside the
  // union that text no longer chooses a form.
  auto odd = decode<AIStyleRequestParameters>(R"({"style_type":"retro","ai_instructions":"x"})");
  // The record accepts "retro" because it stores the tag as plain text and leaves judging it to
  // the union.
  EXPECT_EQ(odd.styleType, "retro");
  EXPECT_EQ(encode(odd), R"({"style_type":"retro","ai_instructions":"x"})");
  // Wrapping the odd record in the union and encoding it succeeds, as the record's own tag is
  // written out unchanged. Only reading it back fails, so a union value can exist that does not
  // survive a round trip.
  EXPECT_EQ(testing::decodeFailure<StyleRequestParameters>(encode(StyleRequestParameters::ai(odd))).debugDescription(),
            "Unknown style_type: retro");
  // The standard record is just as lenient on its own about the tag it reads.
  expectRoundTrip<StandardStyleRequestParameters>(R"({"style_type":"anything"})");
  expectFailures<TemplateStyleRequestParameters>({{"{}", Kind::keyNotFound, "template_key"}});
}

}  // namespace
}  // namespace velk
