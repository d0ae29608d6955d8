/*
 * Defines how the custom catalogue's records are read from and written to JSON. Each component has
 * a key table that includes the keys common to the catalogue, while nested records such as diff
 * lines, chart points and table columns have plain tables. Decoding starts at the union near the
 * end: the "component" name selects an alternative, and that record's table then decodes its
 * members, nested records included. Encoding needs no lookup by name, since the variant already
 * knows which record it holds.
 */
#include <velk/parts/a2ui_catalogue.hpp>
#include <velk/parts/a2ui_custom_components.hpp>

namespace velk {

// The macro puts "id" and "component" before the listed keys and "weight" after them, so a badge's
// table runs id, component, label, variant, weight. Throughout the file a required key goes with a
// plain member and an optional key with a std::optional one; keep that pairing when a field
// changes between the two. A new member in the header also needs an entry here to take part in
// decoding and encoding.
VELK_A2UI_COMPONENT(A2uiBadgeComponent, required("label", &A2uiBadgeComponent::label),
                    optional("variant", &A2uiBadgeComponent::variant))

VELK_A2UI_COMPONENT(A2uiProgressComponent, required("value", &A2uiProgressComponent::value),
                    optional("label", &A2uiProgressComponent::label))

VELK_A2UI_COMPONENT(A2uiMetricCardComponent, required("label", &A2uiMetricCardComponent::label),
                    required("value", &A2uiMetricCardComponent::value),
                    optional("delta", &A2uiMetricCardComponent::delta),
                    optional("caption", &A2uiMetricCardComponent::caption),
                    optional("trend", &A2uiMetricCardComponent::trend),
                    optional("upIsGood", &A2uiMetricCardComponent::upIsGood))

VELK_A2UI_COMPONENT(A2uiCodeBlockComponent, required("code", &A2uiCodeBlockComponent::code),
                    optional("language", &A2uiCodeBlockComponent::language),
                    optional("filename", &A2uiCodeBlockComponent::filename),
                    optional("lineNumbers", &A2uiCodeBlockComponent::lineNumbers))

VELK_RECORD(A2uiCodeDiffLine, required("kind", &A2uiCodeDiffLine::kind), required("text", &A2uiCodeDiffLine::text))

VELK_A2UI_COMPONENT(A2uiCodeDiffComponent, required("filename", &A2uiCodeDiffComponent::filename),
                    required("additions", &A2uiCodeDiffComponent::additions),
                    required("deletions", &A2uiCodeDiffComponent::deletions),
                    required("lines", &A2uiCodeDiffComponent::lines))

VELK_RECORD(A2uiTimelineItem, required("title", &A2uiTimelineItem::title),
            optional("detail", &A2uiTimelineItem::detail), optional("time", &A2uiTimelineItem::time),
            optional("status", &A2uiTimelineItem::status))

VELK_A2UI_COMPONENT(A2uiTimelineComponent, required("items", &A2uiTimelineComponent::items))

VELK_A2UI_COMPONENT(A2uiFilePreviewComponent, required("fileId", &A2uiFilePreviewComponent::fileId))

VELK_RECORD(A2uiMapPlace, required("label", &A2uiMapPlace::label), required("lat", &A2uiMapPlace::lat),
            required("lng", &A2uiMapPlace::lng), optional("detail", &A2uiMapPlace::detail))

VELK_A2UI_COMPONENT(A2uiMapComponent, required("places", &A2uiMapComponent::places),
                    optional("route", &A2uiMapComponent::route))

VELK_A2UI_COMPONENT(A2uiFileUploadComponent, required("value", &A2uiFileUploadComponent::value),
                    optional("label", &A2uiFileUploadComponent::label),
                    optional("accept", &A2uiFileUploadComponent::accept),
                    optional("multiple", &A2uiFileUploadComponent::multiple),
                    optional("maxFileSizeBytes", &A2uiFileUploadComponent::maxFileSizeBytes))

VELK_RECORD(A2uiChartPoint, optional("label", &A2uiChartPoint::label), required("value", &A2uiChartPoint::value))

VELK_RECORD(A2uiChartSeries, optional("label", &A2uiChartSeries::label), required("data", &A2uiChartSeries::data))

VELK_A2UI_COMPONENT(A2uiChartComponent, required("variant", &A2uiChartComponent::variant),
                    optional("title", &A2uiChartComponent::title), optional("data", &A2uiChartComponent::data),
                    optional("series", &A2uiChartComponent::series), optional("stacked", &A2uiChartComponent::stacked),
                    optional("showAxis", &A2uiChartComponent::showAxis),
                    optional("showLegend", &A2uiChartComponent::showLegend))

VELK_RECORD(A2uiDataTableColumnFormat, required("kind", &A2uiDataTableColumnFormat::kind),
            optional("decimals", &A2uiDataTableColumnFormat::decimals),
            optional("currency", &A2uiDataTableColumnFormat::currency))

VELK_RECORD(A2uiDataTableColumn, required("key", &A2uiDataTableColumn::key),
            required("label", &A2uiDataTableColumn::label), optional("align", &A2uiDataTableColumn::align),
            optional("format", &A2uiDataTableColumn::format))

// Cells: a Boolean, then a number, then a string.
VELK_UNTAGGED_UNION(A2uiDataTableCell, 2, 1, 0)

VELK_A2UI_COMPONENT(A2uiDataTableComponent, required("columns", &A2uiDataTableComponent::columns),
                    required("rows", &A2uiDataTableComponent::rows), optional("title", &A2uiDataTableComponent::title),
                    optional("sortable", &A2uiDataTableComponent::sortable),
                    optional("searchable", &A2uiDataTableComponent::searchable),
                    optional("pageSize", &A2uiDataTableComponent::pageSize))

VELK_RECORD(A2uiApprovalMetadataItem, required("key", &A2uiApprovalMetadataItem::key),
            required("value", &A2uiApprovalMetadataItem::value))

VELK_A2UI_COMPONENT(A2uiApprovalCardComponent, required("title", &A2uiApprovalCardComponent::title),
                    required("actions", &A2uiApprovalCardComponent::actions),
                    optional("description", &A2uiApprovalCardComponent::description),
                    optional("variant", &A2uiApprovalCardComponent::variant),
                    optional("metadata", &A2uiApprovalCardComponent::metadata))

void velkDecode(const Decoder& d, A2uiCustomComponent& out) {
  // Names are matched to alternatives by position: componentNames lists the default "component"
  // text of each record in variant order, so "Chart", at index 9, selects A2uiChartComponent. A
  // new kind therefore needs a distinct default name in its record, and its place in the variant
  // must equal its place in Kind, because kind() casts the index.
  detail::decodeComponent(d, out.value, "component", "Unknown A2UI custom component: ");
}

// The name written is the record's own member, not one derived from kind(), so a changed
// "component" text decides which kind the object is read as next time.
void velkEncode(Encoder& e, const A2uiCustomComponent& value) { e.value(value.value); }

bool velkMayDecode(const Decoder& d, std::type_identity<A2uiCustomComponent>) {
  // Uses the same key and name list as the decoder above, so both agree on which names are known.
  // A true result is no promise that decoding succeeds: an object named "Badge" but lacking
  // "label" still fails in its record.
  return mayDecodeByTag(d, "component", detail::componentNames<decltype(A2uiCustomComponent::value)>());
}

}  // namespace velk
