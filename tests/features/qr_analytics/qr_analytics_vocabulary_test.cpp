// The QR analytics vocabulary: its enumerations, the action sets of each
// state, and the mapper error's description.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include <velk/features/qr_analytics/qr_analytics_constants.hpp>
#include <velk/features/qr_analytics/qr_analytics_vocabulary.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

// Checks the analytics vocabulary: raw texts of the enumerations, the action sets of the widget
// states, and the text of mapper errors. The helper sends every listed value through lookup,
// decoding, encoding and hashing, then tries texts that must be refused. The action set tests
// assemble small JSON objects from shared member texts and look at which missing key is reported
// and in what order the actions are written back.
template <class E>
void expectExactRawValues(std::initializer_list<std::string_view> refused) {
  for (E value : allCases<E>()) {
    const std::string raw(rawValue(value));
    EXPECT_EQ(fromRawValue<E>(raw), value);
    EXPECT_EQ(decode<E>("\"" + raw + "\""), value);
    EXPECT_EQ(encode(value), "\"" + raw + "\"");
    // A value hashes like its raw text, so changing the raw text changes the hash too.
    EXPECT_EQ(std::hash<E>{}(value), std::hash<std::string_view>{}(raw));
  }
  // Lookup answers an unknown text with no value, while decoding the same text throws
  // dataCorrupted. The path is empty because the value is the whole document.
  for (std::string_view text : refused) {
    SCOPED_TRACE(std::string(text));
    EXPECT_EQ(fromRawValue<E>(text), std::nullopt);
    testing::expectDecodeError<E>(std::string("\"").append(text) + "\"", DecodingError::Kind::dataCorrupted, "");
  }
  // A number fails on its JSON type before any text is compared, hence the different error kind.
  testing::expectDecodeError<E>("1", DecodingError::Kind::typeMismatch, "");
}

TEST(QrAnalyticsVocabulary, RawValuesMatchExactly) {
  // Near misses: a capital first letter, a leading space, and the enumerator's own name in place
  // of its raw text.
  expectExactRawValues<AnalyticsWidgetState>({"Preview_no_analytics_filters", " result_analytics", "resultAnalytics"});
  expectExactRawValues<AnalyticsActionKey>({"create_chart", "", "Create_qr_chart"});
  expectExactRawValues<AnalyticsWidgetKey>({"", "qr_analytics_chart "});
  // The helper walks allCases, so it would not notice a value missing from that list; the size and
  // the last entry are pinned here for that reason.
  EXPECT_EQ(allCases<AnalyticsActionKey>().size(), 8u);
  EXPECT_EQ(allCases<AnalyticsActionKey>().back(), AnalyticsActionKey::createQrChart);
  EXPECT_EQ(rawValue(AnalyticsWidgetKey::qrAnalyticsChart), AnalyticsConstants::defaultWidgetKey);
}

// These are single members without outer braces, to be joined by objectOf in whatever order a test
// needs.
constexpr std::string_view kDateRange =
    R"("update_qr_chart_date_range":{"parameters":{"start_date":"a","end_date":"b"},"feature_key":"f"})";
constexpr std::string_view kRefresh = R"("refresh_chart_data":{"parameters":{},"feature_key":"f"})";
constexpr std::string_view kReveal = R"("reveal_filter_values":{"parameters":{},"feature_key":"f"})";

std::string objectOf(std::initializer_list<std::string_view> members) {
  std::string out = "{";
  for (std::string_view m : members) {
    // The opening brace already counts as one character, so a comma is added from the second
    // member on.
    if (out.size() > 1) out += ",";
    out += m;
  }
  return out + "}";
}

TEST(QrAnalyticsVocabulary, ActionSetsRequireEveryActionAndIgnoreOthers) {
  testing::expectDecodeError<ResultAnalyticsCoreActions>(objectOf({kDateRange, kRefresh}),
                                                         DecodingError::Kind::keyNotFound, "reveal_filter_values");
  // With the missing action, and an action of another set beside it.
  const auto core = decode<ResultAnalyticsCoreActions>(
      objectOf({kDateRange, kRefresh, kReveal, R"("publish_qr_chart":{"parameters":{},"feature_key":"f"})"}));
  // The input had refresh before reveal, but the output follows the record's own order: date
  // range, reveal, refresh. The publish action is dropped without an error.
  EXPECT_EQ(encode(core), objectOf({kDateRange, kReveal, kRefresh}));

  // Empty parameters are still written as {}, and they come before the feature key although the
  // initializer names the feature key first.
  const ResultAnalyticsFollowUpActions followUp{.createQrChart = {"analytics_qr_code", {}}};
  EXPECT_EQ(encode(followUp), R"({"create_qr_chart":{"parameters":{},"feature_key":"analytics_qr_code"}})");

  testing::expectDecodeError<PreviewWithAnalyticsFiltersCoreActions>(
      objectOf({kDateRange, kRefresh}), DecodingError::Kind::keyNotFound, "get_filter_values");
}

TEST(QrAnalyticsVocabulary, MapperErrorDescriptions) {
  using Error = AnalyticsMapperError;
  // The detail is put between the parentheses as it is: an empty one leaves "()", and one with
  // parentheses of its own is not escaped.
  const std::pair<Error, const char*> cases[] = {
      {Error::missingRequiredField("abc"), "AnalyticsMapperError: missingRequiredField (abc)"},
      {Error::invalidFieldType(""), "AnalyticsMapperError: invalidFieldType ()"},
      {Error::unexpectedWidgetState("x (y)"), "AnalyticsMapperError: unexpectedWidgetState (x (y))"},
  };
  for (const auto& [error, description] : cases) {
    EXPECT_EQ(std::string(error.what()), description);
    EXPECT_EQ(error.errorDescription(), description);
  }
  EXPECT_EQ(cases[0].first.kind(), Error::Kind::missingRequiredField);
  EXPECT_EQ(cases[2].first.detail(), "x (y)");
}

}  // namespace
}  // namespace velk
