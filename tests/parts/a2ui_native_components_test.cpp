/*
 * Checks how JSON objects of the native A2UI catalogue decode into the variant
 * A2uiNativeComponent, whose case is chosen by the text under the component key, and how they
 * encode back. A table with an object for each kind feeds the shared expectEveryKind, while
 * further rows go through expectFailures and runCases, which pair an input with its expected
 * output or with an error kind and key path. The last two tests go below that choice: one decodes
 * records directly and renames them, the other looks at the option enumerations alone. The table
 * is constant and the tests share nothing else, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include <velk/parts/a2ui_native_components.hpp>

#include "parts/catalogue_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;
using Native = A2uiNativeComponent;

// One component of every kind, with every key the kind has.
const KindCase<Native> kEveryKind[] = {
    {Native::Kind::text, "Text", R"({"id":"t","component":"Text","text":"Hi","variant":"caption","weight":1.0})"},
    {Native::Kind::image, "Image",
     R"({"id":"i","component":"Image","url":"https://x/a.png","description":{"@path":"/alt"},"fit":"scaleDown",)"
     R"("variant":"mediumFeature","weight":0.5})"},
    {Native::Kind::icon, "Icon", R"({"id":"ic","component":"Icon","name":{"svgPath":"M0 0L1 1"}})"},
    {Native::Kind::video, "Video", R"({"id":"v","component":"Video","url":"u","posterUrl":"p"})"},
    {Native::Kind::audioPlayer, "AudioPlayer", R"({"id":"a","component":"AudioPlayer","url":"u","description":"d"})"},
    {Native::Kind::row, "Row",
     R"({"id":"r","component":"Row","children":["a","b"],"justify":"spaceEvenly","align":"stretch"})"},
    {Native::Kind::column, "Column",
     R"({"id":"c","component":"Column","children":{"componentId":"item","path":"/items"},"justify":"start"})"},
    {Native::Kind::list, "List",
     R"({"id":"l","component":"List","children":[],"direction":"horizontal","align":"center"})"},
    {Native::Kind::card, "Card", R"({"id":"cd","component":"Card","child":"t"})"},
    {Native::Kind::tabs, "Tabs",
     R"({"id":"tb","component":"Tabs","tabs":[{"title":"One","child":"a"},{"title":{"@path":"/t"},"child":"b"}]})"},
    {Native::Kind::modal, "Modal", R"({"id":"m","component":"Modal","trigger":"b","content":"c"})"},
    {Native::Kind::divider, "Divider", R"({"id":"d","component":"Divider","axis":"vertical"})"},
    {Native::Kind::button, "Button",
     R"({"id":"b","component":"Button","child":"t","variant":"primary",)"
     R"("action":{"event":{"name":"submit","context":{"n":1}}}})"},
    {Native::Kind::textField, "TextField",
     R"({"id":"tf","component":"TextField","label":"Name","value":{"@path":"/name"},"placeholder":"Your name",)"
     R"("variant":"shortText"})"},
    {Native::Kind::checkBox, "CheckBox", R"({"id":"cb","component":"CheckBox","label":"Agree","value":false})"},
    {Native::Kind::choicePicker, "ChoicePicker",
     R"({"id":"cp","component":"ChoicePicker","label":"Colour","variant":"mutuallyExclusive",)"
     R"("options":[{"label":"Red","value":"red"}],"value":["red"],"displayStyle":"chips","filterable":true})"},
    {Native::Kind::slider, "Slider",
     R"({"id":"s","component":"Slider","label":"Volume","min":10.0,"max":5.0,"steps":4,"value":{"@path":"/v"}})"},
    {Native::Kind::dateTimeInput, "DateTimeInput",
     R"({"id":"dt","component":"DateTimeInput","label":"When","value":"2026-01-01","enableDate":true,)"
     R"("enableTime":false,"min":"2025-01-01","max":{"@call":"today"}})"},
};

// The table is both input and expected output, so its numbers are spelled the way the encoder
// writes them: weight 1.0 and min 10.0 are doubles, while steps 4 stays whole. Its slider has min
// 10.0 above max 5.0 and must still round-trip, because decoding does not compare the two bounds.
TEST(A2uiNativeComponent, EveryKindDecodesToItsCaseAndRoundTrips) { expectEveryKind(kEveryKind); }

// Names match exactly, so a lower-case text, a trailing space and an empty name are all unknown.
// An unknown name is reported with an empty path, that is at the component object itself, and the
// message repeats the name as it was read.
TEST(A2uiNativeComponent, TheNameDecidesAndUnknownNamesFail) {
  // Each row holds the input, the error kind, the key path and, for the unknown names, the
  // message. When the component key is missing or holds false, the path names that key instead; an
  // array has no keys to look up, so it fails at the root.
  expectFailures<Native>({
      {R"({"id":"x","component":"text","text":"a"})", Kind::dataCorrupted, "", "Unknown A2UI component: text"},
      {R"({"id":"x","component":"Text ","text":"a"})", Kind::dataCorrupted, "", "Unknown A2UI component: Text "},
      {R"({"id":"x","component":""})", Kind::dataCorrupted, "", "Unknown A2UI component: "},
      {R"({"id":"x","component":"Badge","label":"l"})", Kind::dataCorrupted, "", "Unknown A2UI component: Badge"},
      {R"({"id":"x","text":"a"})", Kind::keyNotFound, "component"},
      {R"({"id":"x","component":false})", Kind::typeMismatch, "component"},
      {"[]", Kind::typeMismatch, ""},
  });
}

// This enumeration holds just the key that decides the case; the other keys belong to the records.
TEST(A2uiNativeComponent, ItsKeyEnumerationNamesTheComponentKey) {
  using Key = Native::ComponentKey;
  EXPECT_EQ(rawValue(Key::component), "component");
  EXPECT_EQ(fromRawValue<Key>("component"), Key::component);
  // Lookup by raw text is case-sensitive and answers nullopt instead of throwing.
  EXPECT_EQ(fromRawValue<Key>("Component"), std::nullopt);
  // Every component in the table has an id, yet it is no case here, because the id plays no part
  // in choosing the record.
  EXPECT_EQ(fromRawValue<Key>("id"), std::nullopt);
  EXPECT_EQ(allCases<Key>().size(), 1u);
}

// All rows go through the variant and not through a single record, so they also show that a
// record's own error and key path reach the caller unchanged once the name has chosen it.
TEST(A2uiNativeComponent, RoundTripsAndFailuresOfTheRecords) {
  const auto native = roundTrip<Native>();
  // An optional key holding null counts as absent and is not written back, and a key unknown to
  // the record, such as label on a Divider, is dropped. Doubles gain a fraction on output, so max
  // 1 comes back as 1.0. Where a value may take several forms, the error expected is that of the
  // form tried last: a title of {"@path":1} fails as a path, is then tried as a call and is
  // reported at tabs[1].title.@call. In the same way an empty event ends at action.functionCall.
  runCases({
      ok("a text with its required keys only", native, R"({"id":"t","component":"Text","text":"a","variant":null})",
         R"({"id":"t","component":"Text","text":"a"})"),
      ok("a slider without its optional keys", native, R"({"id":"s","component":"Slider","max":1,"value":0.5})",
         R"({"id":"s","component":"Slider","max":1.0,"value":0.5})"),
      ok("a button without a variant", native,
         R"({"id":"b","component":"Button","child":"t","action":{"functionCall":{"@call":"go"}}})",
         R"({"id":"b","component":"Button","child":"t","action":{"functionCall":{"@call":"go"}}})"),
      ok("a picker without options", native, R"({"id":"p","component":"ChoicePicker","options":[],"value":["a","b"]})",
         R"({"id":"p","component":"ChoicePicker","options":[],"value":["a","b"]})"),
      ok("an empty tab list", native, R"({"id":"t","component":"Tabs","tabs":[]})",
         R"({"id":"t","component":"Tabs","tabs":[]})"),
      ok("a divider with its name only", native, R"({"id":"d","component":"Divider","label":"x"})",
         R"({"id":"d","component":"Divider"})"),
      ok("a negative weight", native, R"({"id":"d","component":"Divider","weight":-2.5})",
         R"({"id":"d","component":"Divider","weight":-2.5})"),
      fails("a slider needs its max", native, R"({"id":"s","component":"Slider","min":0,"value":1})", Kind::keyNotFound,
            "max"),
      fails("steps are whole", native, R"({"id":"s","component":"Slider","max":1,"steps":1.5,"value":1})",
            Kind::dataCorrupted, "steps"),
      fails("a button needs its action", native, R"({"id":"b","component":"Button","child":"t"})", Kind::keyNotFound,
            "action"),
      fails("a picker needs its options", native, R"({"id":"p","component":"ChoicePicker","value":[]})",
            Kind::keyNotFound, "options"),
      fails("a tabs component needs its tabs", native, R"({"id":"t","component":"Tabs"})", Kind::keyNotFound, "tabs"),
      fails("a card needs its child", native, R"({"id":"c","component":"Card"})", Kind::keyNotFound, "child"),
      fails("a modal needs its trigger", native, R"({"id":"m","component":"Modal","content":"c"})", Kind::keyNotFound,
            "trigger"),
      fails("a modal needs its content", native, R"({"id":"m","component":"Modal","trigger":"t"})", Kind::keyNotFound,
            "content"),
      fails("options match by case", native, R"({"id":"t","component":"Text","text":"a","variant":"Caption"})",
            Kind::dataCorrupted, "variant"),
      fails("options have no hyphenated spelling", native,
            R"({"id":"i","component":"Image","url":"u","fit":"scale-down"})", Kind::dataCorrupted, "fit"),
      fails("alignment has no spacing cases", native,
            R"({"id":"r","component":"Row","children":[],"align":"spaceEvenly"})", Kind::dataCorrupted, "align"),
      fails("a list direction outside its table", native,
            R"({"id":"l","component":"List","children":[],"direction":"diagonal"})", Kind::dataCorrupted, "direction"),
      fails("a divider axis in a number", native, R"({"id":"d","component":"Divider","axis":1})", Kind::typeMismatch,
            "axis"),
      fails("children holding a number", native, R"({"id":"r","component":"Column","children":["a",2]})",
            Kind::typeMismatch, "children"),
      fails("a bad bound title deep in the tabs", native,
            R"({"id":"t","component":"Tabs","tabs":[{"title":"a","child":"x"},{"title":{"@path":1},"child":"y"}]})",
            Kind::keyNotFound, "tabs[1].title.@call"),
      fails("a bad bound label deep in the options", native,
            R"({"id":"p","component":"ChoicePicker","options":[{"label":7,"value":"v"}],"value":[]})",
            Kind::typeMismatch, "options[0].label"),
      fails("a check box value is a Boolean", native, R"({"id":"c","component":"CheckBox","label":"l","value":"true"})",
            Kind::typeMismatch, "value"),
      fails("an icon that fits no form", native, R"({"id":"i","component":"Icon","name":3})", Kind::typeMismatch,
            "name"),
      fails("an action that fits no form", native,
            R"({"id":"b","component":"Button","child":"t","action":{"event":{}}})", Kind::keyNotFound,
            "action.functionCall"),
  });
}

// A record decoded directly does not compare the component text with its own name; that text
// matters only when A2uiNativeComponent picks a case.
TEST(A2uiNativeComponent, TheComponentTextIsStoredAndWrittenAsHeld) {
  A2uiTextComponent text = decode<A2uiTextComponent>(R"({"id":"t","component":"Image","text":"a"})");
  EXPECT_EQ(text.component, "Image");
  // The encoder writes the text held in the field, not a constant of the type, so Image survives
  // in a text record.
  expectSameJson(encode(text), R"({"id":"t","component":"Image","text":"a"})");

  // Row and Column share their fields; only the name differs.
  A2uiRowComponent row = decode<A2uiRowComponent>(R"({"id":"x","component":"Row","children":["a"]})");
  A2uiColumnComponent column = decode<A2uiColumnComponent>(R"({"id":"x","component":"Column","children":["a"]})");
  // A default-constructed record already carries its own name, so code that builds one need not
  // set it.
  EXPECT_EQ(A2uiRowComponent{}.component, "Row");
  EXPECT_EQ(A2uiColumnComponent{}.component, "Column");
  // With the name copied over, both encodings must be equal as strings, which covers key order as
  // well as values.
  column.component = row.component;
  EXPECT_EQ(encode(column), encode(row));

  Native divider = decode<Native>(R"({"id":"d","component":"Divider"})");
  // Renaming the held record leaves the variant on its divider case, but the encoded text now says
  // Card. Decoding it therefore picks the card record, which misses its child.
  std::get<A2uiDividerComponent>(divider.value).component = "Card";
  expectDecodeError<Native>(encode(divider), Kind::keyNotFound, "child");
  // The same divider under the name Column is read as a column and fails on children, so the
  // choice follows the text and not the keys present.
  std::get<A2uiDividerComponent>(divider.value).component = "Column";
  expectDecodeError<Native>(encode(divider), Kind::keyNotFound, "children");
}

// These texts are what appears in the JSON, so renaming a case changes the format that is read and
// written.
TEST(A2uiNativeOptions, RawTextsAreTheCaseNames) {
  // The enumerator ends in an underscore because default is a C++ keyword; the raw text has none.
  EXPECT_EQ(rawValue(A2uiButtonVariant::default_), "default");
  EXPECT_EQ(rawValue(A2uiImageFit::scaleDown), "scaleDown");
  // The two tables differ in size because alignment lacks spacing cases: spaceEvenly is valid for
  // justify but is refused for align.
  EXPECT_EQ(allCases<A2uiJustification>().size(), 7u);
  EXPECT_EQ(allCases<A2uiAlignment>().size(), 4u);
  // allCases gives a fixed order, and its first entry is pinned here, so reordering the cases of
  // these two enumerations fails the test.
  EXPECT_EQ(allCases<A2uiListDirection>()[0], A2uiListDirection::vertical);
  EXPECT_EQ(allCases<A2uiDividerAxis>()[0], A2uiDividerAxis::horizontal);
  EXPECT_EQ(fromRawValue<A2uiTextFieldVariant>("LongText"), std::nullopt);
  // The hash of a case equals the hash of its raw text, so it does not depend on the position of
  // the case in its enumeration.
  EXPECT_EQ(std::hash<A2uiChoiceDisplayStyle>{}(A2uiChoiceDisplayStyle::chips), std::hash<std::string_view>{}("chips"));
}

}  // namespace
}  // namespace velk
