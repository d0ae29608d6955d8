/*
 * Checks how the option records behind the QR code settings are read from JSON and written back,
 * from single options through lists to whole parameter trees. Leaf tests pin the written key order
 * and the first failure reported, list tests separate an absent list from an empty one, and tree
 * tests follow error paths through nested groups. The tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include <velk/features/qr/qr_options.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Records of one shape stay types of their own.
static_assert(!std::is_same_v<EyeFormOptions, ShapeFormOptions>);
// std::is_same_v looks through aliases, so turning one of these records into an alias of the other
// stops the build here.
static_assert(!std::is_same_v<ExportFormatOptions, ExportSizeOptions>);
static_assert(!std::is_same_v<AnalyticsOption, AIInstructionOption>);
static_assert(!std::is_same_v<ColorOption, SelectOption>);

// The expected text fixes the key order of a content option: key, icon, type, value, required,
// values and finally display_name.
TEST(QROptionLeaves, WriteTheLabelLast) {
  ContentTypeOption option{
      .key = "url",
      .icon = "link",
      .type = "group",
      .value = std::nullopt,
      .displayName = "Link",
      .required = true,
      .values = std::vector<ContentTypeOption>{{.key = "url_value",
                                                .icon = std::nullopt,
                                                .type = "text",
                                                .value = "https://",
                                                .displayName = "Address",
                                                .required = false,
                                                .values = std::nullopt}},
  };
  const std::string written = encode(option);
  // The comparison is on the raw text, so a changed key order fails even when the JSON means the
  // same. The outer option writes no "value" and the child no "icon" or "values", because those
  // optionals are unset.
  EXPECT_EQ(written,
            R"({"key":"url","icon":"link","type":"group","required":true,"values":[{"key":"url_value","type":"text",)"
            R"("value":"https://","required":false,"display_name":"Address"}],"display_name":"Link"})");
  // Keys left out of the text have to become unset optionals again when it is read back.
  EXPECT_EQ(decode<ContentTypeOption>(written), option);

  // Children nest to any depth and survive a round trip.
  expectRoundTrip<ContentTypeOption>(
      R"({"key":"a","type":"t","required":false,"values":[{"key":"b","type":"t","required":false,"values":[)"
      R"({"key":"c","type":"t","required":true,"values":[],"display_name":"C"}],"display_name":"B"}],)"
      R"("display_name":"A"})");
  // An analytics option may lack both icon and value, unlike the preset leaves in the next test.
  expectRoundTrip<AnalyticsOption>(R"({"key":"utm_source","type":"text","required":false,"display_name":"Source"})");
  expectRoundTrip<AIInstructionOption>(
      R"({"key":"k","icon":"i","type":"t","value":"v","required":true,"display_name":"D"})");
  expectRoundTrip<LogoOption>(R"({"key":"k","icon":"i","type":"t","value":"v","required":true,"display_name":"D"})");

  // A null icon reads as absent and is omitted.
  EXPECT_EQ(
      encode(decode<ContentTypeOption>(R"({"key":"k","icon":null,"type":"t","display_name":"D","required":true})")),
      R"({"key":"k","type":"t","required":true,"display_name":"D"})");

  // Export options have no icon or required flag; both are read past.
  EXPECT_EQ(encode(decode<ExportOption>(
                R"({"display_name":"PNG","icon":"i","required":true,"value":"png","type":"format","key":"png"})")),
            R"({"key":"png","type":"format","value":"png","display_name":"PNG"})");
  // Designated initializers follow declaration order, so displayName comes before type here, while
  // the written text still puts display_name last.
  EXPECT_EQ(encode(ExportOption{.key = "k", .displayName = "D", .type = "t", .value = std::nullopt}),
            R"({"key":"k","type":"t","display_name":"D"})");
}

// Decoding stops at the first key that fails, so an object with two problems shows which key is
// read first. An expected failure gives the input text, the error kind and the path of the failing
// key.
TEST(QROptionLeaves, RequiredKeysInReadingOrder) {
  // The first row has a numeric icon and no type; reporting icon shows that it is read before
  // type. In the last row the child holds only a key, so the path leads into the list as
  // values[0].type.
  expectFailures<ContentTypeOption>({
      {R"({"key":"k","icon":3,"display_name":"D","required":true})", Kind::typeMismatch, "icon"},
      {R"({"key":"k","display_name":"D","required":true})", Kind::keyNotFound, "type"},
      // "required" is read before "display_name".
      {R"({"key":"k","type":"t","required":"true"})", Kind::typeMismatch, "required"},
      {R"({"key":"k","type":"t","required":true})", Kind::keyNotFound, "display_name"},
      {R"({"key":"k","type":"t","required":true,"values":{},"display_name":"D"})", Kind::typeMismatch, "values"},
      {R"({"key":"k","type":"t","required":true,"values":[{"key":"c"}],"display_name":"D"})", Kind::keyNotFound,
       "values[0].type"},
  });
  // Icon and value are required on the preset leaves.
  const testing::Failure presetFailures[] = {
      {R"({"key":"k","type":"t","value":"v","required":true,"display_name":"D"})", Kind::keyNotFound, "icon"},
      {R"({"key":"k","icon":null,"type":"t","value":"v","required":true,"display_name":"D"})", Kind::valueNotFound,
       "icon"},
      {R"({"key":"k","icon":"i","type":"t","value":null,"required":true,"display_name":"D"})", Kind::valueNotFound,
       "value"},
      {R"({"key":"k","icon":"i","type":"t","required":true,"display_name":"D"})", Kind::keyNotFound, "value"},
  };
  // The three types have to agree on each row. A missing key gives keyNotFound, while a key
  // holding null gives valueNotFound.
  for (const auto& f : presetFailures) {
    expectFailures<ColorOption>({f});
    expectFailures<SelectOption>({f});
    expectFailures<LogoOption>({f});
  }
  // The number 1 is not taken as true.
  expectFailures<AnalyticsOption>(
      {{R"({"key":"k","type":"t","required":1,"display_name":"D"})", Kind::typeMismatch, "required"}});
  // The value is missing too, but an export option may lack it, so display_name is the key
  // reported.
  expectFailures<ExportOption>({{R"({"key":"k","type":"t"})", Kind::keyNotFound, "display_name"}});
  expectFailures<TemplateOption>({{R"({"key":"k"})", Kind::keyNotFound, "image_id"}});
}

TEST(QROptionLists, PresenceOfTheirList) {
  // Content kinds and UTM fields need their list.
  expectFailures<QRCodeContentTypeOptions>({{"{}", Kind::keyNotFound, "values"}});
  // Null is reported apart from a missing key, and neither counts as an empty list.
  expectFailures<CustomAnalyticsOptions>({{R"({"values":null})", Kind::valueNotFound, "values"}});
  expectRoundTrip<CustomAnalyticsOptions>(R"({"values":[]})");

  // The other lists may be absent; an empty one stays present.
  for (const char* json : {"{}", R"({"values":[]})"}) {
    // The trace adds the JSON text to a failure message, since the same checks run for both texts.
    SCOPED_TRACE(json);
    expectRoundTrip<ColorOptions>(json);
    expectRoundTrip<EyeFormOptions>(json);
    expectRoundTrip<LogoImageOptions>(json);
    expectRoundTrip<AIStyleOptions>(json);
    expectRoundTrip<ExportFormatOptions>(json);
    expectRoundTrip<TransparentBackgroundOptions>(json);
  }
  EXPECT_TRUE(decode<ColorOptions>(R"({"values":[]})").values.has_value());
  // Null counts as absent for this list, where CustomAnalyticsOptions above fails on it.
  EXPECT_FALSE(decode<ColorOptions>(R"({"values":null})").values.has_value());

  // Templates sit under the singular "value"; a list under "values" is not theirs.
  EXPECT_FALSE(decode<TemplateOptions>(R"({"values":[{"key":"t","image_id":"i"}]})").value);
  // The ignored list is dropped, so writing the options back does not carry it along.
  EXPECT_EQ(encode(decode<TemplateOptions>(R"({"values":[{"key":"t","image_id":"i"}]})")), "{}");
  expectRoundTrip<TemplateOptions>(R"({"value":[{"key":"t","image_id":"i"}]})");
  expectRoundTrip<TemplateOptions>("{}");
}

TEST(QROptionTrees, EmptyGroupsAndWrongShapes) {
  // The second text mixes keys of several groups. Each type reads null as absent for its own keys
  // and skips the others, so both texts lead to "{}".
  for (const char* json : {"{}", R"({"code_content_type":null,"template":null,"export_size":null,"eye_form":null})"}) {
    SCOPED_TRACE(json);
    EXPECT_EQ(encode(decode<ContentParameters>(json)), "{}");
    EXPECT_EQ(encode(decode<StyleParameters>(json)), "{}");
    EXPECT_EQ(encode(decode<ExportParameters>(json)), "{}");
    EXPECT_EQ(encode(decode<StandardStyleValues>(json)), "{}");
    EXPECT_EQ(encode(decode<StyleTypeValues>(json)), "{}");
  }
  // One style branch can be present without the other, and an empty list inside "ai" is enough to
  // make that branch present.
  auto onlyAi = decode<StyleTypeValues>(R"({"ai":{"values":[]}})");
  EXPECT_FALSE(onlyAi.standard);
  ASSERT_TRUE(onlyAi.ai);

  // Under style_type two "values" keys hold objects, not lists: one the standard and ai branches,
  // the other the single style groups. A list in either place fails at that key. The path joins
  // the keys passed on the way and adds the index in brackets for list items.
  expectFailures<StyleParameters>({
      {R"({"style_type":{"values":[]}})", Kind::typeMismatch, "style_type.values"},
      {R"({"style_type":{"values":{"standard":{"values":[]}}}})", Kind::typeMismatch,
       "style_type.values.standard.values"},
      {R"({"template":{"value":[{"key":"t"}]}})", Kind::keyNotFound, "template.value[0].image_id"},
      {R"({"template":[]})", Kind::typeMismatch, "template"},
  });
  // A content group may be left out, but once it is there as {} its list is required.
  expectFailures<ContentParameters>({
      {R"({"code_content_type":{}})", Kind::keyNotFound, "code_content_type.values"},
      {R"({"custom_analytics":{"values":[{"key":"k","type":"t","required":true}]}})", Kind::keyNotFound,
       "custom_analytics.values[0].display_name"},
  });
  // An export value is optional, yet when present it has to be text; false is not converted.
  expectFailures<ExportParameters>({
      {R"({"export_format":{"values":[{"key":"png","type":"t","display_name":"PNG","value":false}]}})",
       Kind::typeMismatch, "export_format.values[0].value"},
  });
}

TEST(QROptionTrees, WholeTreesRoundTrip) {
  // The tree holds filled lists, an empty one in background_color and a group without a list in
  // shape_form; these three states have to stay distinct after writing. Both style branches are
  // present at once, which the type permits.
  expectRoundTrip<StyleParameters>(
      R"({"template":{"value":[{"key":"t1","image_id":"img1"}]},"style_type":{"values":{"standard":{"values":{)"
      R"("code_color":{"values":[{"key":"black","icon":"i","type":"color","value":"#000000","required":false,)"
      R"("display_name":"Black"}]},"background_color":{"values":[]},"eye_form":{"values":[{"key":"round",)"
      R"("icon":"i","type":"select","value":"rounded","required":false,"display_name":"Round"}]},)"
      R"("shape_form":{},"logo_image":{"values":[{"key":"logo","icon":"i","type":"image","value":"f1",)"
      R"("required":false,"display_name":"Logo"}]}}},"ai":{"values":[{"key":"prompt","type":"text",)"
      R"("required":true,"display_name":"Describe"}]}}}})");
  // Parent and child both use the key "url", so a key need not be unique across levels.
  expectRoundTrip<ContentParameters>(
      R"({"code_content_type":{"values":[{"key":"url","icon":"link","type":"url","required":true,"values":[)"
      R"({"key":"url","type":"text","required":true,"display_name":"URL"}],"display_name":"Website"}]},)"
      R"("custom_analytics":{"values":[{"key":"utm_source","type":"text","required":false,)"
      R"("display_name":"Source"}]}})");
  // The size option has no value, and the empty transparent_background list has to remain in the
  // written text.
  expectRoundTrip<ExportParameters>(
      R"({"export_format":{"values":[{"key":"png","type":"format","value":"png","display_name":"PNG"}]},)"
      R"("export_size":{"values":[{"key":"1024","type":"size","display_name":"Large"}]},)"
      R"("transparent_background":{"values":[]}})");
}

}  // namespace
}  // namespace velk
