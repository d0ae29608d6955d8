// The QR analytics local road end to end on a real SQLite database, with the
// clock fixed: fixture rows → SQL text from the dispatch → result row →
// mapper → response, compared with the response the back end would send.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velk/core/clock.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/features/qr_analytics/qr_analytics_local_queries.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"
#include "support/text_copies.hpp"

namespace velk {
namespace {

using testing::TestDatabase;
using Object = AnyCodableValue::Object;
using State = AnalyticsWidgetState;
using Key = AnalyticsActionKey;
using Error = AnalyticsMapperError;

// 2026-03-01T12:00:00Z, the instant the defaults read.
Clock::TimePoint fixedNow() { return Clock::TimePoint(std::chrono::seconds(1772366400)); }

const Object& pieces() {
  static const AnyCodableValue all = decode<AnyCodableValue>(testing::readFixture("qr_analytics/expected.json"));
  return std::get<Object>(all.value);
}

AnyCodableValue piece(std::string_view group, std::string_view name) {
  return std::get<Object>(pieces().at(std::string(group)).value).at(std::string(name));
}

AnyCodableValue object(Object members) { return AnyCodableValue::object(std::move(members)); }
AnyCodableValue str(std::string_view s) { return AnyCodableValue::string(std::string(s)); }

// The back end's answer to `action` for a message: its project with the one
// message, and its widget; `widget` replaces the message's own widget.
std::string expectedResponse(std::string_view action, std::string_view messageId,
                             std::optional<AnyCodableValue> widget = std::nullopt) {
  AnyCodableValue thread = object({{"id", str("thread-qra")},
                                   {"created_at", str("2026-02-03T09:00:00Z")},
                                   {"updated_at", str("2026-02-04T09:00:00Z")},
                                   {"messages", AnyCodableValue::array({piece("messages", messageId)})}});
  AnyCodableValue project = object({{"id", str("proj-qra")},
                                    {"created_at", str("2026-02-01T08:00:00Z")},
                                    {"updated_at", str("2026-02-02T08:00:00Z")},
                                    {"thread", std::move(thread)}});
  return encode(
      object({{"action_performed", object({{"key", str(action)}, {"feature_key", str("analytics_qr_code")}})},
              {"project", std::move(project)},
              {"widgets", object({{"qr_analytics_chart", widget ? *widget : piece("widgets", messageId)}})}}));
}

void loadRoadData(TestDatabase& db) {
  db.loadFixture("qr_analytics/widget.sql");
  db.loadFixture("qr_analytics/messages.sql");
}

template <class E>
void expectError(const std::function<void()>& call, const std::string& description) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const E& e) {
    EXPECT_EQ(std::string(e.what()), description);
  }
}

void expectReaderError(const std::function<void()>& call, DecodingError::Kind kind, std::string_view path) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), kind) << e.what();
    EXPECT_EQ(e.pathString(), path) << e.what();
  }
}

class QrAnalyticsLocalRoad : public ::testing::Test {
 protected:
  void SetUp() override { loadRoadData(db); }

  AnalyticsQueryRow row(State state, Key key, std::string_view messageId) {
    return db.queryRow<AnalyticsQueryRow>(getAnalyticsSQLQueryAndMapper(state, key).query, messageId);
  }
  std::string answer(State state, Key key, std::string_view messageId) {
    return encode(getAnalyticsSQLQueryAndMapper(state, key).mapper(row(state, key, messageId)));
  }
  // A message's row from the message-state text, on a fresh copy of the
  // data after `change`.
  AnalyticsQueryRow rowAfter(const char* change, std::string_view messageId) {
    TestDatabase fresh;
    loadRoadData(fresh);
    fresh.exec(change);
    return fresh.queryRow<AnalyticsQueryRow>(GetFilterValuesQuery::sql(), messageId);
  }

  ScopedFixedClock clock{fixedNow()};
  TestDatabase db;
};

TEST_F(QrAnalyticsLocalRoad, EveryBindingAnswersAsTheBackEndWould) {
  // The preview lays its stored chart parameters over its saved values; the
  // with-filters message keeps its saved values over the defaults; the
  // result has neither and an empty widget key.
  struct Case {
    State state;
    Key key;
    const char* messageId;
  };
  const Case cases[] = {
      {State::previewNoAnalyticsFilters, Key::initiateQrAnalytics, "msg-preview"},
      {State::previewNoAnalyticsFilters, Key::createQrChart, "msg-preview"},
      {State::previewNoAnalyticsFilters, Key::updateQrChartDateRange, "msg-preview"},
      {State::previewNoAnalyticsFilters, Key::getFilterValues, "msg-preview"},
      {State::previewWithAnalyticsFilters, Key::previewQrChartWithFilters, "msg-with"},
      {State::previewWithAnalyticsFilters, Key::updateQrChartDateRange, "msg-with"},
      {State::previewWithAnalyticsFilters, Key::getFilterValues, "msg-with"},
      {State::resultAnalytics, Key::updateQrChartDateRange, "msg-result"},
      {State::resultAnalytics, Key::getFilterValues, "msg-result"},
      {State::resultAnalytics, Key::publishQrChart, "msg-result"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(detail::compositeKey(c.state, c.key));
    // The expected answer is assembled as a JSON value, which keeps no member
    // order; the records' key order is checked where they are coded.
    testing::expectSameJson(answer(c.state, c.key, c.messageId), expectedResponse(rawValue(c.key), c.messageId),
                            testing::JsonOrder::unordered);
  }
  EXPECT_EQ(analyticsSQLBindings().size(), std::size(cases));

  // The typed answers hold the case of the row's state.
  const auto filters = mapToGetFilterValuesResponse(row(State::resultAnalytics, Key::getFilterValues, "msg-with"));
  EXPECT_EQ(filters.widgets.at("qr_analytics_chart").kind(), GetFilterValuesWidget::Kind::withFilters);
  const auto dates =
      mapToUpdateQRChartDateRangeResponse(row(State::resultAnalytics, Key::updateQrChartDateRange, "msg-result"));
  EXPECT_EQ(dates.widgets.at("qr_analytics_chart").kind(), AnalyticsWidget::Kind::result);
}

TEST_F(QrAnalyticsLocalRoad, AResultWithoutFollowUpsAnswersExceptPublish) {
  const auto r = rowAfter("DELETE FROM kiv_velk_core_widget_actions WHERE id = 'wa-create'", "msg-result");
  AnyCodableValue widget = piece("widgets", "msg-result");
  std::get<Object>(std::get<Object>(widget.value).at("actions").value).erase("follow_up");

  testing::expectSameJson(encode(mapToGetFilterValuesResponse(r)),
                          expectedResponse("get_filter_values", "msg-result", widget), testing::JsonOrder::unordered);
  testing::expectSameJson(encode(mapToUpdateQRChartDateRangeResponse(r)),
                          expectedResponse("update_qr_chart_date_range", "msg-result", widget),
                          testing::JsonOrder::unordered);
  expectError<Error>([&] { (void)mapToPublishQRChartResponse(r); },
                     "AnalyticsMapperError: missingRequiredField (publish_qr_chart requires follow_up widget actions "
                     "(create_qr_chart) but none were found)");
}

TEST_F(QrAnalyticsLocalRoad, RowsOnlyWithTheAnalyticsRecordAndTheState) {
  // No analytics record: no row, whatever else the message has.
  for (const std::string* sql : {&GetFilterValuesQuery::sql(), &InitiateQrAnalyticsQuery::sql()}) {
    EXPECT_TRUE(db.queryJsonRows(*sql, "msg-no-record").empty());
  }
  EXPECT_TRUE(db.queryJsonRows(GetFilterValuesQuery::sql(), "msg-unknown").empty());

  // A fixed state the widget lacks: a row without a state, which does not
  // decode, and without actions.
  const std::string json = db.queryJsonRow(PublishQrChartQuery::sql(), "msg-short");
  const auto stateless = decode<AnyCodableValue>(json);
  EXPECT_EQ(std::get<Object>(stateless.value).at("widget_state_key"), AnyCodableValue::null());
  EXPECT_EQ(std::get<Object>(stateless.value).at("widget_actions_json"), str("[]"));
  testing::expectDecodeError<AnalyticsQueryRow>(json, DecodingError::Kind::valueNotFound, "widget_state_key");

  // No saved parameters still give a list, never null.
  EXPECT_EQ(db.queryRow<AnalyticsQueryRow>(GetFilterValuesQuery::sql(), "msg-result").parametersJson, "[]");
}

TEST_F(QrAnalyticsLocalRoad, EachFailureWithItsExactText) {
  struct Case {
    const char* name;
    std::function<void(const AnalyticsQueryRow&)> mapper;
    const char* messageId;
    const char* change;
    std::string description;
  };
  auto noCore = [](std::string_view action) {
    return "AnalyticsMapperError: missingRequiredField (" + std::string(action) +
           " requires core widget actions but none were found)";
  };
  const char* noActions = "DELETE FROM kiv_velk_core_widget_state_transitions";
  const char* none = "SELECT 1";
  const Case cases[] = {
      {"initiate in another state", mapToInitiateQRAnalyticsResponse, "msg-with", none,
       "AnalyticsMapperError: unexpectedWidgetState (Expected preview_no_analytics_filters, got "
       "preview_with_analytics_filters)"},
      {"create in another state", mapToCreateQRChartResponse, "msg-result", none,
       "AnalyticsMapperError: unexpectedWidgetState (create_qr_chart: expected previewNoAnalyticsFilters, got "
       "'result_analytics')"},
      {"preview in another state", mapToPreviewQRChartWithFiltersResponse, "msg-preview", none,
       "AnalyticsMapperError: unexpectedWidgetState (preview_qr_chart_with_filters: expected "
       "previewWithAnalyticsFilters, got 'preview_no_analytics_filters')"},
      {"publish in another state", mapToPublishQRChartResponse, "msg-with", none,
       "AnalyticsMapperError: unexpectedWidgetState (publish_qr_chart: expected resultAnalytics, got "
       "'preview_with_analytics_filters')"},
      // The state is judged before the widget key, the key before the actions.
      {"wrong state and bad key", mapToCreateQRChartResponse, "msg-with",
       "UPDATE kiv_velk_core_messages SET widget_key = 'qr_create_code'",
       "AnalyticsMapperError: unexpectedWidgetState (create_qr_chart: expected previewNoAnalyticsFilters, got "
       "'preview_with_analytics_filters')"},
      {"bad key without actions", mapToCreateQRChartResponse, "msg-preview",
       "UPDATE kiv_velk_core_messages SET widget_key = 'qr_create_code'; DELETE FROM "
       "kiv_velk_core_widget_state_transitions",
       "AnalyticsMapperError: invalidFieldType (widget_key: unrecognized value 'qr_create_code')"},
      {"key in other letters", mapToGetFilterValuesResponse, "msg-result",
       "UPDATE kiv_velk_core_messages SET widget_key = 'QR_analytics_chart'",
       "AnalyticsMapperError: invalidFieldType (widget_key: unrecognized value 'QR_analytics_chart')"},
      {"initiate without actions", mapToInitiateQRAnalyticsResponse, "msg-preview", noActions,
       noCore("initiate_qr_analytics")},
      {"create without actions", mapToCreateQRChartResponse, "msg-preview", noActions, noCore("create_qr_chart")},
      {"preview without actions", mapToPreviewQRChartWithFiltersResponse, "msg-with", noActions,
       noCore("preview_qr_chart_with_filters")},
      {"filters without actions", mapToGetFilterValuesResponse, "msg-with", noActions, noCore("get_filter_values")},
      {"dates without actions", mapToUpdateQRChartDateRangeResponse, "msg-result", noActions,
       noCore("update_qr_chart_date_range")},
      // Neither part: the core check comes first.
      {"publish without actions", mapToPublishQRChartResponse, "msg-result", noActions, noCore("publish_qr_chart")},
      {"only follow-up actions", mapToPublishQRChartResponse, "msg-result",
       "UPDATE kiv_velk_core_widget_actions SET action_type = 'FOLLOW_UP'", noCore("publish_qr_chart")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = rowAfter(c.change, c.messageId);
    expectError<Error>([&] { c.mapper(r); }, c.description);
  }
}

TEST_F(QrAnalyticsLocalRoad, ReaderErrorsPassThrough) {
  // A saved granularity outside the vocabulary reaches the date-range
  // action, whose record refuses it.
  const auto r = rowAfter(
      "INSERT INTO kiv_velk_core_message_parameters (id, message_id, parameter_id, parameter_value) "
      "VALUES ('mp-r-g', 'msg-result', 'sp-granularity', 'fortnight')",
      "msg-result");
  expectReaderError([&] { (void)mapToUpdateQRChartDateRangeResponse(r); }, DecodingError::Kind::dataCorrupted,
                    "actions.core.update_qr_chart_date_range.parameters.granularity");
  // A core set that lacks an action it requires.
  const auto lacking = rowAfter("DELETE FROM kiv_velk_core_widget_actions WHERE id = 'wa-reveal'", "msg-result");
  expectReaderError([&] { (void)mapToPublishQRChartResponse(lacking); }, DecodingError::Kind::keyNotFound,
                    "actions.core.reveal_filter_values");
}

// Every pair of the table and every other pair through the dispatch:
// LocalRoadTables.EveryPairResolvesAndEveryOtherPairFails.
TEST(QrAnalyticsDispatch, TheActionsThatKeepTheStateAnswerAlikeInEachState) {
  for (State state : allCases<State>()) {
    for (Key key : {Key::updateQrChartDateRange, Key::getFilterValues}) {
      SCOPED_TRACE(std::string(rawValue(state)) + "-" + std::string(rawValue(key)));
      const auto& binding = getAnalyticsSQLQueryAndMapper(state, key);
      EXPECT_EQ(binding.query, GetFilterValuesQuery::sql());
      EXPECT_EQ(binding.mapper, getAnalyticsSQLQueryAndMapper(State::resultAnalytics, key).mapper);
    }
  }
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(QrAnalyticsQueries, TextsByteForByte) {
  const std::string& sql = GetFilterValuesQuery::sql();
  EXPECT_EQ(&sql, &GetFilterValuesQuery::sql());
  EXPECT_EQ(testing::textCopyDifference(sql, "qr_analytics/message_state_query.sql"), "");
  EXPECT_EQ(UpdateQrChartDateRangeQuery::sql(), sql);
  EXPECT_EQ(CreateQrChartQuery::sql(), InitiateQrAnalyticsQuery::sql());
  const auto lines = linesOf(sql);
  const auto ownFilter = std::find(lines.begin(), lines.end(), "    WHERE ws.state_key = md.widget_state_key");
  ASSERT_NE(ownFilter, lines.end());
  const auto filterLine = static_cast<std::size_t>(ownFilter - lines.begin());
  EXPECT_EQ(lines.back(), "LEFT JOIN widget_state wst ON true;");
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("?1") != l.npos; }), 3);

  const std::pair<const std::string*, const char*> fixed[] = {
      {&CreateQrChartQuery::sql(), "    WHERE ws.state_key = 'preview_no_analytics_filters'"},
      {&PreviewQrChartWithFiltersQuery::sql(), "    WHERE ws.state_key = 'preview_with_analytics_filters'"},
      {&PublishQrChartQuery::sql(), "    WHERE ws.state_key = 'result_analytics'"},
  };
  for (const auto& [text, filter] : fixed) {
    SCOPED_TRACE(filter);
    auto other = linesOf(*text);
    ASSERT_EQ(other.size(), lines.size());
    EXPECT_EQ(other[filterLine], filter);
    other[filterLine] = lines[filterLine];
    EXPECT_EQ(other, lines);
  }
}

TEST_F(QrAnalyticsLocalRoad, ParameterCyclesEndAndForestsAreUnchanged) {
  const std::string& sql = GetFilterValuesQuery::sql();
  // On a forest the text gives the rows of the plain recursion.
  for (const char* messageId : {"msg-preview", "msg-with", "msg-result"}) {
    EXPECT_EQ(db.queryJsonRows(sql, messageId), db.queryJsonRows(testing::withoutDepthBound(sql), messageId))
        << messageId;
  }
  const std::string forest = encode(mapToGetFilterValuesResponse(db.queryRow<AnalyticsQueryRow>(sql, "msg-preview")));

  // A self-parented root and a two-node cycle below another root: the query
  // ends at its depth bound, and the builder takes each repeated row once
  // and cuts the loops, so the answer is the forest's.
  db.exec(
      "UPDATE kiv_velk_core_parameters SET parent_id = 'pf-city' WHERE id = 'pf-city';"
      "UPDATE kiv_velk_core_parameters SET parent_id = 'pf-code-sub' WHERE id = 'pf-code';");
  EXPECT_EQ(encode(mapToGetFilterValuesResponse(db.queryRow<AnalyticsQueryRow>(sql, "msg-preview"))), forest);
}

TEST_F(QrAnalyticsLocalRoad, RootsInFieldOrderWithoutOrderLast) {
  const auto r = db.queryRow<AnalyticsQueryRow>(GetFilterValuesQuery::sql(), "msg-preview");
  std::vector<std::string> roots;
  for (const auto& node : decode<std::vector<AnalyticsFlatParamNode>>(*r.paramTreeJson)) {
    if (node.depth == 0 && node.key.starts_with("filter_")) roots.push_back(node.key);
  }
  // The preview action's root shares the first field order and the key of
  // the code filter.
  EXPECT_EQ(roots, (std::vector<std::string>{"filter_code", "filter_code", "filter_country_name", "filter_city_name",
                                             "filter_key", "filter_campaign"}));
}

}  // namespace
}  // namespace velk
