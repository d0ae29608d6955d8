#pragma once

// The custom catalogue of A2UI components: twelve kinds of display and input
// components beside the native catalogue, their option enumerations, and
// `A2uiCustomComponent`, which picks the record by the "component" name.
//
// Every component record has `id` first, `component` second (the kind's name
// by default, the text read when decoded, and the one field a holder changes)
// and `weight` last. Option enumerations match their raw texts exactly and
// have no fallback.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/parts/a2ui_bindings.hpp>

namespace velk {

// --- option enumerations ----------------------------------------------------

enum class A2uiBadgeVariant { neutral, info, success, warning, danger };
constexpr auto velkEnumTable(A2uiBadgeVariant) {
  using enum A2uiBadgeVariant;
  return makeEnumTable<A2uiBadgeVariant>(
      "A2uiBadgeVariant",
      {{neutral, "neutral"}, {info, "info"}, {success, "success"}, {warning, "warning"}, {danger, "danger"}});
}

enum class A2uiTrend { up, down, flat };
constexpr auto velkEnumTable(A2uiTrend) {
  using enum A2uiTrend;
  return makeEnumTable<A2uiTrend>("A2uiTrend", {{up, "up"}, {down, "down"}, {flat, "flat"}});
}

enum class A2uiLineNumbers { visible, hidden };
constexpr auto velkEnumTable(A2uiLineNumbers) {
  using enum A2uiLineNumbers;
  return makeEnumTable<A2uiLineNumbers>("A2uiLineNumbers", {{visible, "visible"}, {hidden, "hidden"}});
}

enum class A2uiCodeDiffLineKind { context, added, removed };
constexpr auto velkEnumTable(A2uiCodeDiffLineKind) {
  using enum A2uiCodeDiffLineKind;
  return makeEnumTable<A2uiCodeDiffLineKind>("A2uiCodeDiffLineKind",
                                             {{context, "context"}, {added, "added"}, {removed, "removed"}});
}

enum class A2uiTimelineStatus { completed, inProgress, pending };
constexpr auto velkEnumTable(A2uiTimelineStatus) {
  using enum A2uiTimelineStatus;
  return makeEnumTable<A2uiTimelineStatus>(
      "A2uiTimelineStatus", {{completed, "completed"}, {inProgress, "in_progress"}, {pending, "pending"}});
}

enum class A2uiChartVariant { bar, line, area, pie };
constexpr auto velkEnumTable(A2uiChartVariant) {
  using enum A2uiChartVariant;
  return makeEnumTable<A2uiChartVariant>("A2uiChartVariant",
                                         {{bar, "bar"}, {line, "line"}, {area, "area"}, {pie, "pie"}});
}

enum class A2uiColumnFormatKind { number, currency, percent, date };
constexpr auto velkEnumTable(A2uiColumnFormatKind) {
  using enum A2uiColumnFormatKind;
  return makeEnumTable<A2uiColumnFormatKind>(
      "A2uiColumnFormatKind", {{number, "number"}, {currency, "currency"}, {percent, "percent"}, {date, "date"}});
}

enum class A2uiColumnAlignment { start, end };
constexpr auto velkEnumTable(A2uiColumnAlignment) {
  using enum A2uiColumnAlignment;
  return makeEnumTable<A2uiColumnAlignment>("A2uiColumnAlignment", {{start, "start"}, {end, "end"}});
}

enum class A2uiApprovalVariant { default_, destructive };
constexpr auto velkEnumTable(A2uiApprovalVariant) {
  using enum A2uiApprovalVariant;
  return makeEnumTable<A2uiApprovalVariant>("A2uiApprovalVariant",
                                            {{default_, "default"}, {destructive, "destructive"}});
}

// --- display components -----------------------------------------------------

struct A2uiBadgeComponent {
  std::string id;
  std::string component = "Badge";
  A2uiDynamicValue<std::string> label;
  std::optional<A2uiBadgeVariant> variant;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiBadgeComponent);

struct A2uiProgressComponent {
  std::string id;
  std::string component = "Progress";
  A2uiDynamicValue<double> value;
  std::optional<A2uiDynamicValue<std::string>> label;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiProgressComponent);

// A labelled metric; its value and delta are bound text, not numbers.
struct A2uiMetricCardComponent {
  std::string id;
  std::string component = "MetricCard";
  A2uiDynamicValue<std::string> label;
  A2uiDynamicValue<std::string> value;
  std::optional<A2uiDynamicValue<std::string>> delta;
  std::optional<A2uiDynamicValue<std::string>> caption;
  std::optional<A2uiTrend> trend;
  std::optional<bool> upIsGood;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiMetricCardComponent);

struct A2uiCodeBlockComponent {
  std::string id;
  std::string component = "CodeBlock";
  std::string code;
  std::optional<std::string> language;
  std::optional<std::string> filename;
  std::optional<A2uiLineNumbers> lineNumbers;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiCodeBlockComponent);

struct A2uiCodeDiffLine {
  A2uiCodeDiffLineKind kind = A2uiCodeDiffLineKind::context;
  std::string text;
};
VELK_CODABLE(A2uiCodeDiffLine);

// The changed lines of one file; the counts are not checked against them.
struct A2uiCodeDiffComponent {
  std::string id;
  std::string component = "CodeDiff";
  std::string filename;
  std::int64_t additions = 0;
  std::int64_t deletions = 0;
  std::vector<A2uiCodeDiffLine> lines;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiCodeDiffComponent);

// One entry of a timeline; `time` is free text.
struct A2uiTimelineItem {
  std::string title;
  std::optional<std::string> detail;
  std::optional<std::string> time;
  std::optional<A2uiTimelineStatus> status;
};
VELK_CODABLE(A2uiTimelineItem);

struct A2uiTimelineComponent {
  std::string id;
  std::string component = "Timeline";
  std::vector<A2uiTimelineItem> items;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiTimelineComponent);

// --- files, places, inputs, charts, tables, approvals -----------------------

struct A2uiFilePreviewComponent {
  std::string id;
  std::string component = "FilePreview";
  A2uiDynamicValue<std::string> fileId;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiFilePreviewComponent);

// A place on a map; the coordinates are taken as they come.
struct A2uiMapPlace {
  std::string label;
  double lat = 0;
  double lng = 0;
  std::optional<std::string> detail;
};
VELK_CODABLE(A2uiMapPlace);

struct A2uiMapComponent {
  std::string id;
  std::string component = "Map";
  std::vector<A2uiMapPlace> places;
  std::optional<bool> route;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiMapComponent);

struct A2uiFileUploadComponent {
  std::string id;
  std::string component = "FileUpload";
  A2uiDynamicValue<std::vector<std::string>> value;
  std::optional<A2uiDynamicValue<std::string>> label;
  std::optional<std::vector<std::string>> accept;
  std::optional<bool> multiple;
  std::optional<std::int64_t> maxFileSizeBytes;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiFileUploadComponent);

struct A2uiChartPoint {
  std::optional<std::string> label;
  double value = 0;
};
VELK_CODABLE(A2uiChartPoint);

struct A2uiChartSeries {
  std::optional<std::string> label;
  std::vector<A2uiChartPoint> data;
};
VELK_CODABLE(A2uiChartSeries);

// A chart; `data` and `series` are independent and either, both or neither
// may be present.
struct A2uiChartComponent {
  std::string id;
  std::string component = "Chart";
  A2uiChartVariant variant = A2uiChartVariant::bar;
  std::optional<A2uiDynamicValue<std::string>> title;
  std::optional<std::vector<A2uiChartPoint>> data;
  std::optional<std::vector<A2uiChartSeries>> series;
  std::optional<bool> stacked;
  std::optional<bool> showAxis;
  std::optional<bool> showLegend;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiChartComponent);

struct A2uiDataTableColumnFormat {
  A2uiColumnFormatKind kind = A2uiColumnFormatKind::number;
  std::optional<std::int64_t> decimals;
  std::optional<std::string> currency;
};
VELK_CODABLE(A2uiDataTableColumnFormat);

struct A2uiDataTableColumn {
  std::string key;
  std::string label;
  std::optional<A2uiColumnAlignment> align;
  std::optional<A2uiDataTableColumnFormat> format;
};
VELK_CODABLE(A2uiDataTableColumn);

// One table cell, written as the bare value. Decoding tries a Boolean, then
// a number, then a string (the reverse of the case order), so a string that
// spells a number stays text; when all fail, the string try's error counts.
struct A2uiDataTableCell {
  enum class Kind { text, number, flag };

  // Alternatives in the order of Kind.
  std::variant<std::string, double, bool> value;

  static A2uiDataTableCell text(std::string v) {
    return A2uiDataTableCell{decltype(value)(std::in_place_index<0>, std::move(v))};
  }
  static A2uiDataTableCell number(double v) { return A2uiDataTableCell{decltype(value)(std::in_place_index<1>, v)}; }
  static A2uiDataTableCell flag(bool v) { return A2uiDataTableCell{decltype(value)(std::in_place_index<2>, v)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(A2uiDataTableCell);

// A table; rows map column keys to cells and are not checked against the
// columns.
struct A2uiDataTableComponent {
  std::string id;
  std::string component = "DataTable";
  std::vector<A2uiDataTableColumn> columns;
  std::vector<std::map<std::string, A2uiDataTableCell>> rows;
  std::optional<A2uiDynamicValue<std::string>> title;
  std::optional<bool> sortable;
  std::optional<bool> searchable;
  std::optional<std::int64_t> pageSize;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiDataTableComponent);

// A key-value line of an approval card; items keep their order and keys may
// repeat.
struct A2uiApprovalMetadataItem {
  std::string key;
  std::string value;
};
VELK_CODABLE(A2uiApprovalMetadataItem);

struct A2uiApprovalCardComponent {
  std::string id;
  std::string component = "ApprovalCard";
  A2uiDynamicValue<std::string> title;
  std::vector<std::string> actions;
  std::optional<A2uiDynamicValue<std::string>> description;
  std::optional<A2uiApprovalVariant> variant;
  std::optional<std::vector<A2uiApprovalMetadataItem>> metadata;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiApprovalCardComponent);

// --- the catalogue ----------------------------------------------------------

// One custom component, picked by its "component" name (exact, case-
// sensitive); an unknown name is dataCorrupted at the component object,
// "Unknown A2UI custom component: <name>". Written as the held record's own
// flat object, with the record's stored "component" text.
struct A2uiCustomComponent {
  enum class Kind {
    badge,
    progress,
    metricCard,
    codeBlock,
    codeDiff,
    timeline,
    filePreview,
    map,
    fileUpload,
    chart,
    dataTable,
    approvalCard
  };

  // Alternatives in the order of Kind.
  std::variant<A2uiBadgeComponent, A2uiProgressComponent, A2uiMetricCardComponent, A2uiCodeBlockComponent,
               A2uiCodeDiffComponent, A2uiTimelineComponent, A2uiFilePreviewComponent, A2uiMapComponent,
               A2uiFileUploadComponent, A2uiChartComponent, A2uiDataTableComponent, A2uiApprovalCardComponent>
      value;

  static A2uiCustomComponent badge(A2uiBadgeComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent progress(A2uiProgressComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent metricCard(A2uiMetricCardComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent codeBlock(A2uiCodeBlockComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent codeDiff(A2uiCodeDiffComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent timeline(A2uiTimelineComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent filePreview(A2uiFilePreviewComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent map(A2uiMapComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent fileUpload(A2uiFileUploadComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent chart(A2uiChartComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent dataTable(A2uiDataTableComponent v) { return A2uiCustomComponent{std::move(v)}; }
  static A2uiCustomComponent approvalCard(A2uiApprovalCardComponent v) { return A2uiCustomComponent{std::move(v)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(A2uiCustomComponent);
VELK_JSON_OBJECT_KIND(A2uiCustomComponent);
// False for an object whose "component" text names no custom component: the
// catalogue would refuse it at the name, so a surface component reads it
// from the native catalogue straight away.
bool velkMayDecode(const Decoder& d, std::type_identity<A2uiCustomComponent>);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiBadgeVariant);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiTrend);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiLineNumbers);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiCodeDiffLineKind);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiTimelineStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiChartVariant);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiColumnFormatKind);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiColumnAlignment);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiApprovalVariant);
