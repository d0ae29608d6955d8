#pragma once

// How a QR code is drawn (QRStyle) and how often it was scanned over a date
// range (QRAnalytics). Colours, form keys, template keys and dates are texts
// carried as given.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

enum class QRStyleType { standard, ai };
constexpr auto velkEnumTable(QRStyleType) {
  using enum QRStyleType;
  return makeEnumTable<QRStyleType>("QRStyleType", {{standard, "standard"}, {ai, "ai"}});
}

// Every field is optional: {} is a valid style.
struct QRStyle {
  std::optional<QRStyleType> styleType;
  std::optional<std::string> codeColor;
  std::optional<std::string> backgroundColor;
  std::optional<std::string> eyeForm;
  std::optional<std::string> shapeForm;
  std::optional<std::string> logoImageFileId;
  std::optional<std::string> template_;
  bool operator==(const QRStyle&) const = default;
};
VELK_CODABLE(QRStyle);

enum class QRAnalyticsGranularity { hour, day, week, month, year };
constexpr auto velkEnumTable(QRAnalyticsGranularity) {
  using enum QRAnalyticsGranularity;
  return makeEnumTable<QRAnalyticsGranularity>(
      "QRAnalyticsGranularity", {{hour, "hour"}, {day, "day"}, {week, "week"}, {month, "month"}, {year, "year"}});
}

struct QRAnalyticsDataPoint {
  std::string date;
  std::int64_t scans = 0;
  bool operator==(const QRAnalyticsDataPoint&) const = default;
};
VELK_CODABLE(QRAnalyticsDataPoint);

struct QRAnalyticsDateRange {
  std::string start;
  std::string end;
  bool operator==(const QRAnalyticsDateRange&) const = default;
};
VELK_CODABLE(QRAnalyticsDateRange);

// Scan counts per period, in the order received; every field is required.
struct QRAnalytics {
  std::vector<QRAnalyticsDataPoint> data;
  QRAnalyticsDateRange dateRange;
  QRAnalyticsGranularity granularity = QRAnalyticsGranularity::hour;
  std::int64_t totalScans = 0;
  bool operator==(const QRAnalytics&) const = default;
};
VELK_CODABLE(QRAnalytics);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::QRStyleType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::QRAnalyticsGranularity);
