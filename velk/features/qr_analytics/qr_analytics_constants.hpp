#pragma once

// The fixed texts of the QR analytics feature, its default chart settings,
// its one widget key, and the error of its local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/core/enum.hpp>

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
class AnalyticsMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, invalidFieldType, unexpectedWidgetState };

  static AnalyticsMapperError missingRequiredField(std::string detail) {
    return AnalyticsMapperError(Kind::missingRequiredField, std::move(detail));
  }
  static AnalyticsMapperError invalidFieldType(std::string detail) {
    return AnalyticsMapperError(Kind::invalidFieldType, std::move(detail));
  }
  static AnalyticsMapperError unexpectedWidgetState(std::string detail) {
    return AnalyticsMapperError(Kind::unexpectedWidgetState, std::move(detail));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  AnalyticsMapperError(Kind kind, std::string detail);

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AnalyticsWidgetKey);
