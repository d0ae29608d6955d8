/*
 * Checks the custom A2UI components, where the text under "component" picks one record type and
 * that record alone is then decoded. No other record is tried after a failure, so errors point at
 * the exact key or list index inside the chosen one. A table with a full example of each kind
 * drives the success test, and further tables cover refused names, omitted options and bad fields.
 * The remaining tests cover the stored component text, table cells, which do try several types in
 * turn, and the raw texts of the option enums.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include <velk/parts/a2ui_custom_components.hpp>

#include "parts/catalogue_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;
using Custom = A2uiCustomComponent;

// One component of every kind, with every key the kind has.
const KindCase<Custom> kEveryKind[] = {
    {Custom::Kind::badge, "Badge", R"({"id":"b1","component":"Badge","label":"New","variant":"success","weight":1.5})"},
    {Custom::Kind::progress, "Progress",
     R"({"id":"p1","component":"Progress","value":0.25,"label":{"@path":"/progress/label"},"weight":2.0})"},
    {Custom::Kind::metricCard, "MetricCard",
     R"({"id":"m1","component":"MetricCard","label":"Revenue","value":"$1.2M","delta":"+4%",)"
     R"("caption":{"@call":"formatDate","args":{"d":"2026-01-01"}},"trend":"up","upIsGood":true,"weight":1.0})"},
    {Custom::Kind::codeBlock, "CodeBlock",
     R"({"id":"c1","component":"CodeBlock","code":"x = 1","language":"python","filename":"a.py",)"
     R"("lineNumbers":"hidden","weight":0.0})"},
    {Custom::Kind::codeDiff, "CodeDiff",
     R"({"id":"d1","component":"CodeDiff","filename":"a.cpp","additions":7,"deletions":1,"lines":[)"
     R"({"kind":"context","text":"int a;"},{"kind":"removed","text":"int b;"},{"kind":"added","text":"int c;"}],)"
     R"("weight":-1.0})"},
    {Custom::Kind::timeline, "Timeline",
     R"({"id":"t1","component":"Timeline","items":[{"title":"Plan","detail":"d","time":"yesterday",)"
     R"("status":"in_progress"},{"title":"Ship"}]})"},
    {Custom::Kind::filePreview, "FilePreview", R"({"id":"f1","component":"FilePreview","fileId":{"@path":"/file"}})"},
    {Custom::Kind::map, "Map",
     R"({"id":"map1","component":"Map","places":[{"label":"A","lat":48.85,"lng":2.35,"detail":"start"},)"
     R"({"label":"B","lat":-91.0,"lng":400.0}],"route":true})"},
    {Custom::Kind::fileUpload, "FileUpload",
     R"({"id":"u1","component":"FileUpload","value":["f1","f2"],"label":"Attach","accept":[],"multiple":true,)"
     R"("maxFileSizeBytes":1048576})"},
    {Custom::Kind::chart, "Chart",
     R"({"id":"ch1","component":"Chart","variant":"line","title":"Sales","data":[{"label":"Jan","value":1.0},)"
     R"({"value":2.5}],"series":[{"label":"2025","data":[{"value":3.0}]}],"stacked":false,"showAxis":true,)"
     R"("showLegend":false})"},
    {Custom::Kind::dataTable, "DataTable",
     R"({"id":"dt1","component":"DataTable","columns":[{"key":"name","label":"Name","align":"start"},)"
     R"({"key":"price","label":"Price","align":"end","format":{"kind":"currency","decimals":2,"currency":"EUR"}}],)"
     R"("rows":[{"code":"2","name":"Tea","organic":true,"price":2.5},{}],"title":"Menu","sortable":true,)"
     R"("searchable":false,"pageSize":20})"},
    {Custom::Kind::approvalCard, "ApprovalCard",
     R"({"id":"a1","component":"ApprovalCard","title":"Deploy?","actions":["approve","reject"],)"
     R"("description":"Ships to prod","variant":"destructive","metadata":[{"key":"env","value":"prod"},)"
     R"({"key":"env","value":"eu"}]})"},
};

// Each table entry holds a single JSON text that serves as input and as expected output, which is
// why its doubles are spelt with a fraction, as in 2.0. The entries also show that numbers are not
// range-checked: a latitude of -91.0, a longitude of 400.0 and a weight of -1.0 all decode.
// Metadata is a list of pairs, so its repeated "env" key survives, and a table row may be empty.
TEST(A2uiCustomComponent, EveryKindDecodesToItsCaseAndRoundTrips) { expectEveryKind(kEveryKind); }

// Names are compared as they stand, with no trimming or change of case. " Badge" is therefore
// unknown, and its message has two spaces because the name is quoted with its own leading one.
TEST(A2uiCustomComponent, TheNameDecidesAndUnknownNamesFail) {
  // An unknown name is reported at the component itself, with an empty path, while a name that is
  // missing, null or not a string is reported at "component". A bare "Badge" fails earlier still,
  // since there is no object to look the key up in.
  expectFailures<Custom>({
      {R"({"id":"x","component":"badge","label":"l"})", Kind::dataCorrupted, "",
       "Unknown A2UI custom component: badge"},
      {R"({"id":"x","component":"Text","text":"hi"})", Kind::dataCorrupted, "", "Unknown A2UI custom component: Text"},
      {R"({"id":"x","component":" Badge","label":"l"})", Kind::dataCorrupted, "",
       "Unknown A2UI custom component:  Badge"},
      {R"({"id":"x","label":"l"})", Kind::keyNotFound, "component"},
      {R"({"id":"x","component":null})", Kind::valueNotFound, "component"},
      {R"({"id":"x","component":3})", Kind::typeMismatch, "component"},
      {R"("Badge")", Kind::typeMismatch, ""},
  });
  // One unknown component fails the whole list, even though the element before it is valid; it is
  // neither skipped nor replaced. The path "[1]" is its zero-based index.
  expectFailures<std::vector<Custom>>({
      {R"([{"id":"b","component":"Badge","label":"l"},{"id":"x","component":"Nope"}])", Kind::dataCorrupted, "[1]",
       "Unknown A2UI custom component: Nope"},
  });
}

TEST(A2uiCustomComponent, RoundTripsAndFailuresOfTheRecords) {
  const auto custom = roundTrip<Custom>();
  // A null option reads as absent and is left out of the output, whereas an empty list is written
  // as []. In the failing cases the path is followed through lists: in "series[0].data[1].value"
  // the first point's 1 is accepted as a double and the second point's "x" is not. Where a field
  // is a dynamic value, the error is that of its last try, so a value of ["a",1] fails at "value"
  // and not at "value[1]", and a fileId of {} at "fileId.@call".
  runCases({
      ok("absent options are not written", custom, R"({"id":"b","component":"Badge","label":"l","variant":null})",
         R"({"id":"b","component":"Badge","label":"l"})"),
      ok("unknown keys are dropped", custom, R"({"id":"b","component":"Badge","label":"l","colour":"red"})",
         R"({"id":"b","component":"Badge","label":"l"})"),
      ok("a bound progress value", custom, R"({"id":"p","component":"Progress","value":{"@path":"/p"}})",
         R"({"id":"p","component":"Progress","value":{"@path":"/p"}})"),
      ok("a chart without data or series", custom, R"({"id":"c","component":"Chart","variant":"bar"})",
         R"({"id":"c","component":"Chart","variant":"bar"})"),
      ok("empty lists", custom, R"({"id":"t","component":"Timeline","items":[]})",
         R"({"id":"t","component":"Timeline","items":[]})"),
      ok("a table without rows", custom, R"({"id":"t","component":"DataTable","columns":[],"rows":[]})",
         R"({"id":"t","component":"DataTable","columns":[],"rows":[]})"),
      ok("an approval without actions to offer", custom,
         R"({"id":"a","component":"ApprovalCard","title":"T","actions":[]})",
         R"({"id":"a","component":"ApprovalCard","title":"T","actions":[]})"),
      ok("a weight below zero", custom, R"({"id":"b","component":"Badge","label":"l","weight":-3})",
         R"({"id":"b","component":"Badge","label":"l","weight":-3.0})"),
      fails("a required label", custom, R"({"id":"b","component":"Badge"})", Kind::keyNotFound, "label"),
      fails("a required id", custom, R"({"component":"Badge","label":"l"})", Kind::keyNotFound, "id"),
      fails("options match exactly", custom, R"({"id":"b","component":"Badge","label":"l","variant":"Success"})",
            Kind::dataCorrupted, "variant"),
      fails("a status spelt as its case name", custom,
            R"({"id":"t","component":"Timeline","items":[{"title":"a","status":"inProgress"}]})", Kind::dataCorrupted,
            "items[0].status"),
      fails("an item without its title", custom,
            R"({"id":"t","component":"Timeline","items":[{"title":"a"},{"detail":"b"}]})", Kind::keyNotFound,
            "items[1].title"),
      fails("a metric value is text", custom, R"({"id":"m","component":"MetricCard","label":"l","value":5})",
            Kind::typeMismatch, "value"),
      fails("counts are integers", custom,
            R"({"id":"d","component":"CodeDiff","filename":"f","additions":"2","deletions":0,"lines":[]})",
            Kind::typeMismatch, "additions"),
      fails("line numbers are text", custom, R"({"id":"c","component":"CodeBlock","code":"x","lineNumbers":true})",
            Kind::typeMismatch, "lineNumbers"),
      fails("a weight in a string", custom, R"({"id":"b","component":"Badge","label":"l","weight":"1"})",
            Kind::typeMismatch, "weight"),
      fails("a chart needs its variant", custom, R"({"id":"c","component":"Chart"})", Kind::keyNotFound, "variant"),
      fails("chart variants have no fallback", custom, R"({"id":"c","component":"Chart","variant":"scatter"})",
            Kind::dataCorrupted, "variant"),
      fails("a point deep in a series", custom,
            R"({"id":"c","component":"Chart","variant":"bar","series":[{"data":[{"value":1},{"value":"x"}]}]})",
            Kind::typeMismatch, "series[0].data[1].value"),
      fails("a null cell fails the table", custom,
            R"({"id":"t","component":"DataTable","columns":[],"rows":[{"a":1},{"a":true,"b":null}]})",
            Kind::valueNotFound, "rows[1].b"),
      fails("a page size in a string", custom,
            R"({"id":"t","component":"DataTable","columns":[],"rows":[],"pageSize":"20"})", Kind::typeMismatch,
            "pageSize"),
      fails("a column format needs its kind", custom,
            R"({"id":"t","component":"DataTable","columns":[{"key":"k","label":"l","format":{}}],"rows":[]})",
            Kind::keyNotFound, "columns[0].format.kind"),
      fails("an approval needs its actions", custom, R"({"id":"a","component":"ApprovalCard","title":"T"})",
            Kind::keyNotFound, "actions"),
      fails("a place needs its longitude", custom, R"({"id":"m","component":"Map","places":[{"label":"A","lat":1}]})",
            Kind::keyNotFound, "places[0].lng"),
      fails("a latitude in a string", custom,
            R"({"id":"m","component":"Map","places":[{"label":"A","lat":"1","lng":2}]})", Kind::typeMismatch,
            "places[0].lat"),
      fails("a bound list holding a number", custom, R"({"id":"u","component":"FileUpload","value":["a",1]})",
            Kind::typeMismatch, "value"),
      fails("a bound file id that fits no form", custom, R"({"id":"f","component":"FilePreview","fileId":{}})",
            Kind::keyNotFound, "fileId.@call"),
  });
}

TEST(A2uiCustomComponent, TheComponentTextIsStoredAndWrittenAsHeld) {
  // A record decoded on its own keeps a name that is not its kind's.
  A2uiBadgeComponent chip = decode<A2uiBadgeComponent>(R"({"id":"b","component":"Chip","label":"l"})");
  // The name is checked only when choosing among the components; a record decoded directly takes
  // any text there and writes it back.
  EXPECT_EQ(chip.component, "Chip");
  expectSameJson(encode(chip), R"({"id":"b","component":"Chip","label":"l"})");

  Custom badge = decode<Custom>(R"({"id":"b","component":"Badge","label":"l"})");
  // Changes the text without changing the variant's case, so the two now disagree. Encoding
  // follows the record's text, and the result has the badge's fields under the name "Progress".
  std::get<A2uiBadgeComponent>(badge.value).component = "Progress";
  const std::string written = encode(badge);
  expectSameJson(written, R"({"id":"b","component":"Progress","label":"l"})");
  // Read again, the new name picks the progress record, which needs a value.
  expectDecodeError<Custom>(written, Kind::keyNotFound, "value");

  // A default-made record already carries its kind's name, so one built in code can be written
  // without setting it.
  EXPECT_EQ(A2uiTimelineComponent{}.component, "Timeline");
  // Only the id is set here. The required places list is written even when empty, while the unset
  // options, such as route and weight, leave no key behind.
  A2uiMapComponent map;
  map.id = "m";
  EXPECT_EQ(encode(Custom::map(map)), R"({"id":"m","component":"Map","places":[]})");
}

// The tries go from Boolean to number to text, and none converts between them: the strings "2" and
// "true" stay text although they spell a number and a Boolean.
TEST(A2uiDataTableCell, BooleansThenNumbersThenText) {
  auto row = decode<std::map<std::string, A2uiDataTableCell>>(R"({"f":true,"n":2,"s":"2","t":"true"})");
  EXPECT_EQ(row.at("f").kind(), A2uiDataTableCell::Kind::flag);
  EXPECT_EQ(row.at("n").kind(), A2uiDataTableCell::Kind::number);
  // Numbers are held as double whatever their spelling, so the 2 read here is written back as 2.0.
  EXPECT_EQ(std::get<double>(row.at("n").value), 2.0);
  EXPECT_EQ(row.at("s").kind(), A2uiDataTableCell::Kind::text);
  EXPECT_EQ(row.at("t").kind(), A2uiDataTableCell::Kind::text);
  expectSameJson(encode(row), R"({"f":true,"n":2.0,"s":"2","t":"true"})");
  // When all fail, the text try's error is reported.
  for (const char* json : {"null", "{}", "[]"}) {
    // A cell has no form for null, objects or arrays, so each of these inputs fails every try. The
    // word "string" in the description identifies the text try as the source of the error.
    DecodingError e = decodeFailure<A2uiDataTableCell>(json);
    // Wrapping the pointer in a string_view makes this compare characters; two const char* would
    // compare addresses. Null gives valueNotFound, the other two typeMismatch.
    EXPECT_EQ(e.kind(), std::string_view(json) == "null" ? Kind::valueNotFound : Kind::typeMismatch) << json;
    EXPECT_NE(e.debugDescription().find("string"), std::string::npos) << e.what();
  }
}

// The raw text can differ from the enumerator: inProgress is "in_progress", and default_ has its
// underscore because default is a C++ keyword. Looking up a text that matches no raw value gives
// nullopt and does not throw.
TEST(A2uiCustomOptions, RawTextsMatchExactly) {
  EXPECT_EQ(rawValue(A2uiTimelineStatus::inProgress), "in_progress");
  EXPECT_EQ(fromRawValue<A2uiTimelineStatus>("inProgress"), std::nullopt);
  EXPECT_EQ(rawValue(A2uiApprovalVariant::default_), "default");
  EXPECT_EQ(fromRawValue<A2uiChartVariant>("Bar"), std::nullopt);
  // The hash is taken over the raw text, so an option hashes the same as the string it is written
  // as.
  EXPECT_EQ(std::hash<A2uiColumnAlignment>{}(A2uiColumnAlignment::end), std::hash<std::string_view>{}("end"));
  // An option is encoded as a JSON string, so the expected text includes the quotes.
  EXPECT_EQ(encode(A2uiLineNumbers::hidden), R"("hidden")");
}

}  // namespace
}  // namespace velk
