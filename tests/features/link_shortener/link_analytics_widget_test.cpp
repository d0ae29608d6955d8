/*
 * Fixes how the chart widget, its action sets and the requests and responses around it are read
 * and written as JSON. Short strings are assembled into larger documents: actions form a set,
 * widget wraps the sets, and one and response wrap the widget into a full reply. A widget is read
 * either as LinkAnalyticsWidget, whose state text selects the sets to decode, or as the one widget
 * type that a response declares, whatever the state says. The response test relies on that
 * difference: the same text decodes for one response and fails for another.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/link_shortener/link_analytics_requests.hpp>
#include <velk/features/link_shortener/link_analytics_responses.hpp>
#include <velk/features/link_shortener/link_analytics_vocabulary.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// These pairs must stay types of their own even where their JSON has the same form. Turning one
// into an alias of the other stops the build here.
static_assert(!std::is_same_v<LinkAnalyticsInitiateResponse, LinkAnalyticsCreateChartResponse>);
static_assert(!std::is_same_v<LinkAnalyticsCreateChartRequest, LinkAnalyticsPublishChartRequest>);

TEST(LinkAnalyticsVocabulary, StatesAndActionKeys) {
  EXPECT_EQ(linkAnalyticsWidgetKey, "link_analytics_chart");
  const std::pair<LinkAnalyticsWidgetState, const char*> states[] = {
      {LinkAnalyticsWidgetState::previewNoAnalyticsFilters, "preview_no_analytics_filters"},
      {LinkAnalyticsWidgetState::previewWithAnalyticsFilters, "preview_with_analytics_filters"},
      {LinkAnalyticsWidgetState::resultAnalytics, "result_analytics"},
  };
  // The state goes through encode and decode first, which proves that the two agree with each
  // other; the comparison with the raw text then proves that they agree on the right spelling.
  for (auto [state, raw] : states) {
    EXPECT_EQ(decode<LinkAnalyticsWidgetState>(encode(state)), state);
    EXPECT_EQ(rawValue(state), raw);
  }
  const std::pair<LinkAnalyticsActionKey, const char*> actions[] = {
      {LinkAnalyticsActionKey::linkAnalyticsInitiate, "link_analytics_initiate"},
      {LinkAnalyticsActionKey::linkAnalyticsUpdateChartDateRange, "link_analytics_update_chart_date_range"},
      {LinkAnalyticsActionKey::linkAnalyticsGetFilterValues, "link_analytics_get_filter_values"},
      {LinkAnalyticsActionKey::linkAnalyticsPreviewChartWithFilters, "link_analytics_preview_chart_with_filters"},
      {LinkAnalyticsActionKey::linkAnalyticsPublishChart, "link_analytics_publish_chart"},
      {LinkAnalyticsActionKey::linkAnalyticsRevealFilterValues, "link_analytics_reveal_filter_values"},
      {LinkAnalyticsActionKey::linkAnalyticsCreateChart, "link_analytics_create_chart"},
  };
  // ASSERT rather than EXPECT: the loop below indexes allCases by position in this table, so a
  // shorter list has to end the test before an index runs past its end.
  ASSERT_EQ(allCases<LinkAnalyticsActionKey>().size(), std::size(actions));
  for (std::size_t i = 0; i < std::size(actions); ++i) {
    auto [key, raw] = actions[i];
    // The order of the cases counts as well as their number, so a new action key belongs at the
    // same position in this table as in the enumeration.
    EXPECT_EQ(allCases<LinkAnalyticsActionKey>()[i], key);
    // Encoding an enumeration gives a bare JSON string, hence the quotes around the raw text.
    EXPECT_EQ(encode(key), "\"" + std::string(raw) + "\"");
    EXPECT_EQ(decode<LinkAnalyticsActionKey>(encode(key)), key);
  }
  // Texts are matched exactly: a capital letter or a trailing space is enough to miss, and nothing
  // is trimmed or folded to lower case.
  for (const char* text : {"Result_analytics", "result_analytics ", ""}) {
    EXPECT_EQ(fromRawValue<LinkAnalyticsWidgetState>(text), std::nullopt) << text;
  }
  EXPECT_EQ(fromRawValue<LinkAnalyticsActionKey>("LINK_ANALYTICS_INITIATE"), std::nullopt);
}

// An action without parameters of its own. The larger strings below are joined from this one when
// the program starts, in order of definition, so it must stay above them; otherwise they would be
// built from a string not yet constructed.
const std::string kEmpty = R"({"parameters":{},"feature_key":"link_analytics"})";
// The filter value action needs a filter_key, so kEmpty cannot stand in for it; one of the failure
// cases below does just that.
const std::string kFilterKey = R"({"parameters":{"filter_key":"filter_language"},"feature_key":"link_analytics"})";
const std::string kPreviewNoCore = R"({"link_analytics_update_chart_date_range":)" + kEmpty +
                                   R"(,"link_analytics_get_filter_values":)" + kFilterKey +
                                   R"(,"link_analytics_preview_chart_with_filters":)" + kEmpty + "}";
// The same three actions as the set without filters plus publish, in written order. That makes it
// a valid input for the smaller set too, with one member to drop.
const std::string kPreviewWithCore =
    R"({"link_analytics_update_chart_date_range":)" + kEmpty + R"(,"link_analytics_get_filter_values":)" + kFilterKey +
    R"(,"link_analytics_preview_chart_with_filters":)" + kEmpty + R"(,"link_analytics_publish_chart":)" + kEmpty + "}";
// Shares its first two actions with the preview sets but has reveal where they have preview, so a
// preview set fails here on the reveal key.
const std::string kResultCore = R"({"link_analytics_update_chart_date_range":)" + kEmpty +
                                R"(,"link_analytics_get_filter_values":)" + kFilterKey +
                                R"(,"link_analytics_reveal_filter_values":)" + kEmpty + "}";
const std::string kResultFollowUp = R"({"link_analytics_create_chart":)" + kEmpty + "}";

// The actions text is pasted in as raw JSON and followed by the closing brace of the widget. A
// caller can therefore close the actions object itself and append further widget members after it.
std::string widget(const char* state, const std::string& actions) {
  return R"({"state":")" + std::string(state) + R"(","actions":)" + actions + "}";
}

TEST(LinkAnalyticsActionSets, RequireTheirOwnActionsOnly) {
  expectRoundTrip<PreviewNoLinkAnalyticsFiltersCoreActions>(kPreviewNoCore);
  expectRoundTrip<PreviewWithLinkAnalyticsFiltersCoreActions>(kPreviewWithCore);
  expectRoundTrip<ResultLinkAnalyticsCoreActions>(kResultCore);
  expectRoundTrip<ResultLinkAnalyticsFollowUpActions>(kResultFollowUp);
  // A member of another set is dropped; empty parameters read anything.
  EXPECT_EQ(encode(decode<PreviewNoLinkAnalyticsFiltersCoreActions>(kPreviewWithCore)), kPreviewNoCore);
  // The parameters of this action are an array here, yet decoding succeeds and an empty object is
  // written back. The content is not kept, so this is a one-way conversion and not a round trip.
  EXPECT_EQ(encode(decode<ResultLinkAnalyticsFollowUpActions>(
                R"({"link_analytics_create_chart":{"parameters":[true],"feature_key":"link_analytics"}})")),
            kResultFollowUp);
  expectFailures<ResultLinkAnalyticsCoreActions>({
      {kPreviewNoCore.c_str(), Kind::keyNotFound, "link_analytics_reveal_filter_values"},
  });
  // The c_str() pointers come from temporary strings that live until the full expression ends,
  // which covers the call. In the second case two things are wrong, a missing filter_key and a
  // missing preview action; the filter_key is reported because the filter value action is read
  // before the preview action.
  expectFailures<PreviewNoLinkAnalyticsFiltersCoreActions>({
      {(R"({"link_analytics_update_chart_date_range":)" + kEmpty + R"(,"link_analytics_get_filter_values":)" +
        kFilterKey + "}")
           .c_str(),
       Kind::keyNotFound, "link_analytics_preview_chart_with_filters"},
      {(R"({"link_analytics_update_chart_date_range":)" + kEmpty + R"(,"link_analytics_get_filter_values":)" + kEmpty +
        "}")
           .c_str(),
       Kind::keyNotFound, "link_analytics_get_filter_values.parameters.filter_key"},
  });
}

TEST(LinkAnalyticsWidget, ChosenByItsStateAndWrittenAlone) {
  // The text passed as actions ends with a closing brace and then message_id, which puts
  // message_id beside actions in the widget and not inside it.
  const std::string result = widget("result_analytics", R"({"core":)" + kResultCore + R"(,"follow_up":)" +
                                                            kResultFollowUp + R"(},"message_id":"m1")");
  EXPECT_EQ(decode<LinkAnalyticsWidget>(result).kind(), LinkAnalyticsWidget::Kind::result);
  expectRoundTrip<LinkAnalyticsWidget>(result);
  // Neither core nor follow_up is required, so empty actions decode. The null message_id and the
  // widget_key are both absent from the output.
  auto bare = decode<LinkAnalyticsWidget>(R"({"state":"preview_with_analytics_filters","actions":{},)"
                                          R"("message_id":null,"widget_key":"link_analytics_chart"})");
  EXPECT_EQ(bare.kind(), LinkAnalyticsWidget::Kind::previewWithFilters);
  EXPECT_EQ(encode(bare), R"({"state":"preview_with_analytics_filters","actions":{}})");
  // A preview's follow-up set is empty whatever it holds; null is none.
  EXPECT_EQ(encode(decode<LinkAnalyticsWidget>(widget("preview_no_analytics_filters", R"({"follow_up":[1]})"))),
            widget("preview_no_analytics_filters", R"({"follow_up":{}})"));
  // Compare the case above: an array as follow_up is written as {}, while null leaves the member
  // out altogether.
  EXPECT_EQ(encode(decode<LinkAnalyticsWidget>(widget("preview_no_analytics_filters", R"({"follow_up":null})"))),
            widget("preview_no_analytics_filters", "{}"));

  // The written state, not the case, chooses on the way back.
  auto mislabelled = LinkAnalyticsWidget::previewNoFilters({"result_analytics", std::nullopt, {}});
  // The factory takes the state as plain text and does not compare it with the case it builds.
  // Empty actions fit the result case as well, so the second decoding succeeds and yields another
  // kind than the factory's name suggests.
  EXPECT_EQ(encode(mislabelled), widget("result_analytics", "{}"));
  EXPECT_EQ(decode<LinkAnalyticsWidget>(encode(mislabelled)).kind(), LinkAnalyticsWidget::Kind::result);

  // The state is examined before the sets. An unknown text such as "result" is dataCorrupted
  // rather than a fall-back to some case, and a document that is not an object fails at the root,
  // which is the empty path.
  expectFailures<LinkAnalyticsWidget>({
      // The state's sets only: no other case is tried.
      {widget("result_analytics", R"({"core":)" + kPreviewWithCore + "}").c_str(), Kind::keyNotFound,
       "actions.core.link_analytics_reveal_filter_values"},
      {R"({"actions":{}})", Kind::keyNotFound, "state"},
      {R"({"state":null,"actions":{}})", Kind::valueNotFound, "state"},
      {R"({"state":2,"actions":{}})", Kind::typeMismatch, "state"},
      {widget("result", "{}").c_str(), Kind::dataCorrupted, "state"},
      {R"({"state":"result_analytics"})", Kind::keyNotFound, "actions"},
      {R"(["result_analytics"])", Kind::typeMismatch, ""},
  });
}

TEST(LinkAnalyticsRequests, ParametersOnlyWhereTheRecordHasThem) {
  // The fields are positional: action key, state, thread, message. The action key is text while
  // the state is an enumeration, which is why an unknown action key passes further down and an
  // unknown state does not.
  LinkAnalyticsCreateChartRequest create{"link_analytics_create_chart", LinkAnalyticsWidgetState::resultAnalytics, "t1",
                                         "m1"};
  const std::string bare = R"({"feature_action_key":"link_analytics_create_chart","widget_state":"result_analytics",)"
                           R"("thread_id":"t1","message_id":"m1"})";
  EXPECT_EQ(encode(create), bare);
  // Extra members are dropped; state and action key are not compared.
  EXPECT_EQ(encode(decode<LinkAnalyticsPublishChartRequest>(
                R"({"parameters":{},"feature_key":"f","feature_action_key":"link_analytics_create_chart",)"
                R"("widget_state":"result_analytics","thread_id":"t1","message_id":"m1"})")),
            bare);
  // The action key names another action than the request type does, and the text still
  // round-trips.
  expectRoundTrip<LinkAnalyticsGetFilterValuesRequest>(
      R"({"parameters":{"filter_key":"filter_country_name"},"feature_action_key":"link_analytics_initiate",)"
      R"("widget_state":"preview_no_analytics_filters","thread_id":"t1","message_id":"m1"})");
  expectRoundTrip<LinkAnalyticsUpdateChartDateRangeRequest>(
      R"({"parameters":{"timezone":"UTC"},"feature_action_key":"link_analytics_update_chart_date_range",)"
      R"("widget_state":"result_analytics","thread_id":"t1","message_id":"m1"})");
  // A request type that carries parameters insists on them: missing gives keyNotFound and null
  // gives valueNotFound, while {} is enough. In the last case parameters and the action key "a"
  // are accepted, and the state in capitals is what fails.
  expectFailures<LinkAnalyticsPreviewChartWithFiltersRequest>({
      {bare.c_str(), Kind::keyNotFound, "parameters"},
      {R"({"parameters":null,"feature_action_key":"a","widget_state":"result_analytics","thread_id":"t",)"
       R"("message_id":"m"})",
       Kind::valueNotFound, "parameters"},
      {R"({"parameters":{},"feature_action_key":"a","widget_state":"RESULT_ANALYTICS","thread_id":"t",)"
       R"("message_id":"m"})",
       Kind::dataCorrupted, "widget_state"},
  });
}

// Builds a whole reply with one chart message. The widgets argument must be a complete JSON
// object, while the action is put between quotes here and must come without them. The average is
// written as 0.0 because that is the form a round trip gives back; a plain 0 would not match.
std::string response(const std::string& widgets, const char* action) {
  return R"({"project":{"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":{"analytics":{"data":[],)"
         R"("granularity":"day","date_range":{"start":"s","end":"e"},"total_clicks":0,"average_clicks":0.0,)"
         R"("total_periods":0},"chart_parameters":{}},"widget_key":"link_analytics_chart"}]}},"widgets":)" +
         widgets + R"(,"action_performed":{"key":")" + action + R"(","feature_key":"link_analytics"}})";
}

std::string one(const std::string& w) { return R"({"link_analytics_chart":)" + w + "}"; }

TEST(LinkAnalyticsResponses, FixedOrChosenWidgets) {
  const std::string previewNo = widget("preview_no_analytics_filters", R"({"core":)" + kPreviewNoCore + "}");
  const std::string previewWith = widget("preview_with_analytics_filters", R"({"core":)" + kPreviewWithCore + "}");
  const std::string result =
      widget("result_analytics", R"({"core":)" + kResultCore + R"(,"follow_up":)" + kResultFollowUp + "}");
  // These three responses hold a fixed widget type, so the sample passed in has to carry the sets
  // which that type declares.
  expectRoundTrip<LinkAnalyticsInitiateResponse>(response(one(previewNo), "link_analytics_initiate"));
  expectRoundTrip<LinkAnalyticsPreviewChartWithFiltersResponse>(
      response(one(previewWith), "link_analytics_preview_chart_with_filters"));
  expectRoundTrip<LinkAnalyticsPublishChartResponse>(response(one(result), "link_analytics_publish_chart"));
  // Widgets of three different states share one map, each decoded by its own state. The keys are
  // free, and the action "link_analytics_update" is none of the listed action keys, so it too is
  // carried as plain text.
  expectRoundTrip<LinkAnalyticsUpdateChartDateRangeResponse>(
      response(R"({"a":)" + previewNo + R"(,"b":)" + previewWith + R"(,"c":)" + result + "}", "link_analytics_update"));

  // A fixed widget reads its declared sets whatever its state says; the
  // chosen widget follows the state.
  const std::string resultState = widget("result_analytics", R"({"core":)" + kPreviewNoCore + "}");
  EXPECT_NO_THROW(decode<LinkAnalyticsCreateChartResponse>(response(one(resultState), "link_analytics_create_chart")));
  // The text that the fixed widget accepted just above fails here: its state selects the result
  // sets, and the preview set lacks the reveal action. The error path includes the map key, so in
  // the second case the well-formed widget "a" passes and "b" is named.
  expectFailures<LinkAnalyticsGetFilterValuesResponse>({
      {response(one(resultState), "link_analytics_get_filter_values").c_str(), Kind::keyNotFound,
       "widgets.link_analytics_chart.actions.core.link_analytics_reveal_filter_values"},
      {response(R"({"a":)" + previewNo + R"(,"b":{"state":"result_analytics"}})", "k").c_str(), Kind::keyNotFound,
       "widgets.b.actions"},
  });
  // A project with just an id and an empty widgets map are both accepted, which leaves
  // action_performed as the first thing missing.
  expectFailures<LinkAnalyticsInitiateResponse>({
      {R"({"project":{"id":"p"},"widgets":{}})", Kind::keyNotFound, "action_performed"},
  });
  auto empty = decode<LinkAnalyticsInitiateResponse>(response("{}", "link_analytics_initiate"));
  EXPECT_TRUE(empty.widgets.empty());
  // Dropping the content of a preview's follow-up set also holds for a widget nested in a
  // response: {"x":1} goes in and {} comes out.
  EXPECT_EQ(encode(decode<LinkAnalyticsInitiateResponse>(
                response(one(widget("preview_no_analytics_filters", R"({"follow_up":{"x":1}})")), "k"))),
            response(one(widget("preview_no_analytics_filters", R"({"follow_up":{}})")), "k"));
}

}  // namespace
}  // namespace velk
