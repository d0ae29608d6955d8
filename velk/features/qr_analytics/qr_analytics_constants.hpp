#pragma once

// The fixed texts of the QR analytics feature, its default chart settings,
// its one widget key, and the error of its local road.

#include <string_view>

#include <velk/core/enum.hpp>
#include <velk/envelope/mapper_error.hpp>

namespace velk {

struct AnalyticsConstants {
  // The feature key of the action performed in every locally built answer.
  static constexpr std::string_view featureKey = "analytics_qr_code";
  // The key of the one widget of every locally built answer, and of the
  // message it builds.
  static constexpr std::string_view defaultWidgetKey = "qr_analytics_chart";
};

// The chart settings a message starts from before its saved values and its
// stored chart parameters are laid over them. The window value is text.
struct AnalyticsDefaults {
  static constexpr std::string_view granularity = "day";
  static constexpr std::string_view windowValue = "7";
  static constexpr std::string_view windowUnit = "days";
  static constexpr std::string_view aggregationType = "total";
  static constexpr std::string_view timezone = "UTC";
};

enum class AnalyticsWidgetKey { qrAnalyticsChart };
constexpr auto velkEnumTable(AnalyticsWidgetKey) {
  return makeEnumTable<AnalyticsWidgetKey>(
      "AnalyticsWidgetKey", {{AnalyticsWidgetKey::qrAnalyticsChart, AnalyticsConstants::defaultWidgetKey}});
}

// The error of the QR analytics dispatch, mappers and mapped-data builder.
// Its description is "AnalyticsMapperError: <case> (<detail>)", the detail
// carried as it is.
class AnalyticsMapperError : public BasicMapperError<AnalyticsMapperError, detail::CommonMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "AnalyticsMapperError";

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AnalyticsWidgetKey);
