/*
 * Checks three layers of interaction messages: A2UIJSON, which holds any JSON value, the A2UI
 * surface messages whose components keep unknown members as such values, and the interaction line
 * that can carry a list of these messages. The layers nest, so an error deep in a component must
 * come out with the full path from the line down to it. Most checks decode a text, encode the
 * result and compare it with the expected text, and some compare it character by character to fix
 * the key order.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <velk/parts/a2ui_surface_messages.hpp>
#include <velk/parts/interaction_line.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// The table has an input for each JSON type. Both 1 and 1.5 must land in the number case, as there
// is no separate case for whole numbers, while the quoted "1" stays a string.
TEST(A2UIJSON, EveryJsonValueHasACaseAndNumbersAreDoubles) {
  using K = A2UIJSON::Kind;
  const struct {
    const char* json;
    K kind;
  } cases[] = {
      {"null", K::null},     {"true", K::bool_}, {"1", K::number},     {"1.5", K::number},
      {R"("1")", K::string}, {"{}", K::object},  {"[1,[]]", K::array},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(decode<A2UIJSON>(c.json).kind(), c.kind);
  }
  // std::get throws if the variant holds another type, so this also proves that a whole number is
  // stored as a double.
  EXPECT_EQ(std::get<double>(decode<A2UIJSON>("1").value), 1.0);
  // Object keys come out sorted and not in input order: b before a is read, a before b is written.
  // The whole number 1 becomes 1.0.
  EXPECT_EQ(encode(decode<A2UIJSON>(R"({"b":[1,null,{"c":false}],"a":"x"})")),
            R"({"a":"x","b":[1.0,null,{"c":false}]})");
}

// Members other than id and component are collected in extra, wherever they stand in the object.
TEST(A2UIComponent, DynamicMembersStandBesideTheFixedOnes) {
  A2UIComponent c = decode<A2UIComponent>(
      R"({"id":"t1","text":"Hi","component":"Text","weight":2,"style":{"bold":true,"sizes":[1,2.5]},"text":"Bye"})");
  EXPECT_EQ(c.id, "t1");
  EXPECT_EQ(c.component, "Text");
  // The three entries are text, weight and style; id and component are not repeated in the map,
  // and the doubled text counts once.
  ASSERT_EQ(c.extra.size(), 3u);
  // A repeated key keeps its last value.
  EXPECT_EQ(std::get<std::string>(c.extra.at("text").value), "Bye");
  EXPECT_EQ(c.extra.at("weight").kind(), A2UIJSON::Kind::number);
  EXPECT_EQ(std::get<double>(c.extra.at("weight").value), 2.0);
  // The fixed keys are written first, then the entries of extra in sorted order: style, text,
  // weight. Numbers nested in an array are doubles too, so 1 becomes 1.0.
  expectSameJson(encode(c),
                 R"({"id":"t1","component":"Text","style":{"bold":true,"sizes":[1.0,2.5]},"text":"Bye","weight":2.0})");

  // Entries named like the fixed keys are not written a second time.
  A2UIComponent built{.id = "a", .component = "Row", .extra = {}};
  // Code can put any key into the map, including the two fixed ones. The encoder has to leave
  // those out, or the object would hold id twice with different values.
  built.extra["id"] = A2UIJSON::string("b");
  built.extra["component"] = A2UIJSON::null();
  built.extra["gap"] = A2UIJSON::number(4);
  // The fields win over the map: id stays a and component stays Row, and only gap is taken from
  // extra.
  EXPECT_EQ(encode(built), R"({"id":"a","component":"Row","gap":4.0})");
}

// The operations are optional members beside the required version, so a message may hold none of
// them or several at once.
TEST(A2UISurfaceMessage, RoundTripsAndFailures) {
  const auto message = roundTrip<A2UISurfaceMessage>();
  // Null means two things here. An operation that is null counts as absent and is not written, but
  // the value of a data model update may itself be null, so it is written as null and only a
  // missing key is an error. A path in an error starts at the operation, as in
  // updateComponents.components[0].id.
  runCases({
      ok("a version only", message, R"({"version":"0.9","createSurface":null})", R"({"version":"0.9"})"),
      ok("two operations at once", message,
         R"({"version":"v","createSurface":{"surfaceId":"s","catalogId":"c"},)"
         R"("updateComponents":{"surfaceId":"s","components":[{"id":"a","component":"Anything","n":[{}]}]}})",
         R"({"version":"v","createSurface":{"surfaceId":"s","catalogId":"c"},)"
         R"("updateComponents":{"surfaceId":"s","components":[{"id":"a","component":"Anything","n":[{}]}]}})"),
      ok("a null data model value is written as null", message,
         R"({"version":"v","updateDataModel":{"surfaceId":"s","value":null}})",
         R"({"version":"v","updateDataModel":{"surfaceId":"s","value":null}})"),
      ok("a data model update at a path", message,
         R"({"version":"v","updateDataModel":{"surfaceId":"s","path":"/a","value":{"b":1}}})",
         R"({"version":"v","updateDataModel":{"surfaceId":"s","path":"/a","value":{"b":1.0}}})"),
      ok("an empty component list", message, R"({"version":"v","updateComponents":{"surfaceId":"s","components":[]}})",
         R"({"version":"v","updateComponents":{"surfaceId":"s","components":[]}})"),
      fails("a version is required", message, "{}", Kind::keyNotFound, "version"),
      fails("a data model update needs its value", message, R"({"version":"v","updateDataModel":{"surfaceId":"s"}})",
            Kind::keyNotFound, "updateDataModel.value"),
      fails("an update needs its components", message, R"({"version":"v","updateComponents":{"surfaceId":"s"}})",
            Kind::keyNotFound, "updateComponents.components"),
      fails("a component needs its name", message,
            R"({"version":"v","updateComponents":{"surfaceId":"s","components":[{"id":"a"}]}})", Kind::keyNotFound,
            "updateComponents.components[0].component"),
      fails("a component id in a number", message,
            R"({"version":"v","updateComponents":{"surfaceId":"s","components":[{"id":1,"component":"X"}]}})",
            Kind::typeMismatch, "updateComponents.components[0].id"),
      fails("a catalogue id is required", message, R"({"version":"v","createSurface":{"surfaceId":"s"}})",
            Kind::keyNotFound, "createSurface.catalogId"),
  });
}

// Kept as a std::string so that it can be joined with raw literals by +; it is a complete object
// and goes in right after the data key.
const std::string kData =
    R"({"kind":"approval","title":"Deploy","summary":"Ship it?","actions":[{"name":"ok","label":"OK"}]})";

// Texts such as type and render_target are not limited to known values: other and sidebar
// round-trip unchanged.
TEST(InteractionLine, RoundTripsAndFailures) {
  const auto line = roundTrip<InteractionLine>();
  const auto data = roundTrip<InteractionData>();
  // Some inputs have several faults, which fixes the order of reading. With type missing and data
  // empty, the type is reported; with data empty and both message_id and render_target missing,
  // the error is data.kind. For the optional surface list, null and empty differ: null is left out
  // on output, while an empty list is written as [].
  runCases({
      ok("any type and render target are kept", line,
         R"({"type":"other","data":)" + kData + R"(,"message_id":"m","render_target":"sidebar"})",
         R"({"type":"other","data":)" + kData + R"(,"message_id":"m","render_target":"sidebar"})"),
      ok("null optional keys are left out", data,
         R"({"kind":"k","title":"t","summary":"s","actions":[],"url":null,"surface":null,"file_id":null})",
         R"({"kind":"k","title":"t","summary":"s","actions":[]})"),
      ok("every key", data,
         R"({"kind":"k","title":"t","summary":"s","actions":[],"url":"u","surface":[{"version":"v"}],"file_id":"f"})",
         R"({"kind":"k","title":"t","summary":"s","actions":[],"url":"u","surface":[{"version":"v"}],"file_id":"f"})"),
      ok("an empty surface list stays", data, R"({"kind":"k","title":"t","summary":"s","actions":[],"surface":[]})",
         R"({"kind":"k","title":"t","summary":"s","actions":[],"surface":[]})"),
      fails("the type is read first", line, R"({"data":{},"message_id":"m"})", Kind::keyNotFound, "type"),
      fails("the data before the message id", line, R"({"type":"interaction","data":{}})", Kind::keyNotFound,
            "data.kind"),
      fails("a render target is required", line, R"({"type":"interaction","data":)" + kData + R"(,"message_id":"m"})",
            Kind::keyNotFound, "render_target"),
      fails("actions are required", data, R"({"kind":"k","title":"t","summary":"s"})", Kind::keyNotFound, "actions"),
      fails("an action without its label", line,
            R"({"type":"interaction","data":{"kind":"k","title":"t","summary":"s","actions":[{"name":"n"}]},)"
            R"("message_id":"m","render_target":"hud"})",
            Kind::keyNotFound, "data.actions[0].label"),
      fails("a surface component without its name", line,
            R"({"type":"interaction","data":{"kind":"k","title":"t","summary":"s","actions":[],"surface":[)"
            R"({"version":"v","updateComponents":{"surfaceId":"s","components":[{"id":"a"}]}}]},)"
            R"("message_id":"m","render_target":"hud"})",
            Kind::keyNotFound, "data.surface[0].updateComponents.components[0].component"),
  });
}

// Both comparisons are on the exact text, so the order of the keys is part of what is checked.
TEST(InteractionLine, KeysAreWrittenInTheLinesOwnOrder) {
  // The factory takes the message id, the render target and the data, and sets the type itself.
  InteractionLine made = InteractionLine::make("m1", "timeline", decode<InteractionData>(kData));
  EXPECT_EQ(made.type, "interaction");
  EXPECT_EQ(encode(made),
            R"({"type":"interaction","data":)" + kData + R"(,"message_id":"m1","render_target":"timeline"})");
  // The keys are given in the reverse of the written order, so an encoder that kept the input
  // order would fail.
  InteractionData data = decode<InteractionData>(
      R"({"file_id":"f","surface":[],"url":"u","actions":[],"summary":"s","title":"t","kind":"k"})");
  EXPECT_EQ(encode(data),
            R"({"kind":"k","title":"t","summary":"s","actions":[],"url":"u","surface":[],"file_id":"f"})");
}

}  // namespace
}  // namespace velk
