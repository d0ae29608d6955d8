/*
 * Checks the fixed texts of the QR feature and the wording of its mapper errors. The constants are
 * compared with literals written out here, so a changed key or default colour shows up as a
 * failing test. The widget key is taken through raw value lookup, encoding and decoding, and a
 * mapper error through its kind, its detail and the sentence built from the two.
 */
#include <gtest/gtest.h>

#include <velk/features/qr/qr_constants.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

TEST(QRConstants, KeysAndStyleDefaults) {
  EXPECT_EQ(QRCodeConstants::featureKey, "create_qr_code");
  EXPECT_EQ(QRCodeConstants::defaultWidgetKey, "qr_create_code");
  EXPECT_EQ(QRCodeConstants::payloadType, "qr");
  EXPECT_EQ(QRStyleDefaults::codeColor, "#000000");
  EXPECT_EQ(QRStyleDefaults::backgroundColor, "#FFFFFF");
  EXPECT_EQ(QRStyleDefaults::eyeForm, "rounded");
  EXPECT_EQ(QRStyleDefaults::shapeForm, "rounded");
}

// The match is exact and case-sensitive: the upper-case spelling and the empty text both give
// nullopt. Lookup reports a miss as an empty optional, while decoding an unknown text fails with
// dataCorrupted.
TEST(QRConstants, WidgetKeyReadsOnlyItsOneRawValue) {
  EXPECT_EQ(fromRawValue<QRCodeWidgetKey>("qr_create_code"), QRCodeWidgetKey::qrCreateCode);
  EXPECT_EQ(fromRawValue<QRCodeWidgetKey>("QR_CREATE_CODE"), std::nullopt);
  EXPECT_EQ(fromRawValue<QRCodeWidgetKey>(""), std::nullopt);
  EXPECT_EQ(encode(QRCodeWidgetKey::qrCreateCode), R"("qr_create_code")");
  EXPECT_EQ(testing::decodeFailure<QRCodeWidgetKey>(R"("qr_create")").kind(), DecodingError::Kind::dataCorrupted);
}

// The description is the prefix, the case name and the detail in parentheses. An empty detail
// keeps its parentheses, as in "invalidFieldType ()".
TEST(MapperError, DescribesItselfByCaseAndDetail) {
  struct Case {
    MapperError error;
    MapperError::Kind kind;
    const char* detail;
    const char* description;
  };
  const Case cases[] = {
      {MapperError::missingRequiredField("publicUrl"), MapperError::Kind::missingRequiredField, "publicUrl",
       "MapperError: missingRequiredField (publicUrl)"},
      {MapperError::invalidFieldType("widget_key: unrecognized value 'x'"), MapperError::Kind::invalidFieldType,
       "widget_key: unrecognized value 'x'", "MapperError: invalidFieldType (widget_key: unrecognized value 'x')"},
      {MapperError::unexpectedWidgetState("widget_state_key: expected qr_code_result, got qr_code_preview_no_content"),
       MapperError::Kind::unexpectedWidgetState,
       "widget_state_key: expected qr_code_result, got qr_code_preview_no_content",
       "MapperError: unexpectedWidgetState (widget_state_key: expected qr_code_result, got "
       "qr_code_preview_no_content)"},
      // The detail is carried as it is, parentheses and all.
      {MapperError::missingRequiredField("a)"), MapperError::Kind::missingRequiredField, "a)",
       "MapperError: missingRequiredField (a))"},
      {MapperError::invalidFieldType(""), MapperError::Kind::invalidFieldType, "", "MapperError: invalidFieldType ()"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(c.error.kind(), c.kind);
    EXPECT_EQ(c.error.detail(), c.detail);
    // what() gives a C string, so the characters have to be compared; EXPECT_EQ on two pointers
    // would compare addresses.
    EXPECT_STREQ(c.error.what(), c.description);
    EXPECT_EQ(c.error.errorDescription(), c.description);
  }
  // Thrown and caught as a standard exception, the description survives.
  try {
    throw MapperError::missingRequiredField("x");
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "MapperError: missingRequiredField (x)");
  }
}

}  // namespace
}  // namespace velk
