/*
 * Checks how A2UI values that may take several JSON forms settle on one of them, what is written
 * back, and which error comes out when no form fits. The forms are tried in a fixed order and the
 * first that decodes wins, so the telling inputs are those that fit two forms at once or nearly
 * fit one. The form tests decode a text and look at its kind and held value; the round-trip tests
 * hand tables of named cases to runCases, each pairing an input with its expected output or with
 * an error's kind and coding path.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <velk/parts/a2ui_bindings.hpp>
#include <velk/parts/a2ui_values.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;
using Text = A2uiDynamicValue<std::string>;
using Number = A2uiDynamicValue<double>;
using Flag = A2uiDynamicValue<bool>;
using Texts = A2uiDynamicValue<std::vector<std::string>>;

// Returns the case by value, so nothing refers to the decoded temporary afterwards. A text that
// fits no form makes decode throw, which fails the calling test rather than yielding a default
// kind.
template <class V>
typename V::Kind kindOf(std::string_view json) {
  return decode<V>(json).kind();
}

TEST(A2uiDynamicValue, ALiteralWinsThenADataPathThenAFunctionCall) {
  using K = Text::Kind;
  // Strings stay literals even when they look like a path, because a binding has to be an object.
  // With both keys present "@path" wins, but {"@path":5,"@call":"f"} is a function call: 5 is no
  // string, so the path try fails and the next one succeeds. An empty path still counts as a path.
  const struct {
    const char* json;
    K kind;
  } cases[] = {
      {R"("hello")", K::literal},
      {R"("/user/name")", K::literal},
      {R"("@path")", K::literal},
      {R"({"@path":"/user/name"})", K::dataPath},
      {R"({"@path":"","extra":1})", K::dataPath},
      {R"({"@path":"/a","@call":"f"})", K::dataPath},
      {R"({"@call":"f"})", K::functionCall},
      {R"({"@path":5,"@call":"f"})", K::functionCall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(kindOf<Text>(c.json), c.kind);
  }
  // The variant's indices follow the order of the tries: 0 literal, 1 data path, 2 function call.
  // std::get throws on any other alternative, so these lines check the case as well as the
  // content.
  EXPECT_EQ(std::get<0>(decode<Text>(R"("/a/b")").value), "/a/b");
  EXPECT_EQ(std::get<1>(decode<Text>(R"({"@path":"/a/b"})").value).path, "/a/b");

  // The literal try reads whatever type the template names, so an integer such as 3 is accepted as
  // the double 3.0.
  EXPECT_EQ(kindOf<Number>("3"), Number::Kind::literal);
  EXPECT_EQ(std::get<0>(decode<Number>("3").value), 3.0);
  EXPECT_EQ(kindOf<Flag>("false"), Flag::Kind::literal);
  // An empty array is a complete list literal and does not fall through to the binding forms.
  EXPECT_EQ(kindOf<Texts>("[]"), Texts::Kind::literal);
  EXPECT_EQ(std::get<0>(decode<Texts>(R"(["b","a"])").value), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(kindOf<Texts>(R"({"@path":"/picked"})"), Texts::Kind::dataPath);
}

// Arguments are not interpreted while decoding: {"@path":"/name"} inside args stays an ordinary
// JSON object with an "@path" member, and does not become a data path.
TEST(A2uiDynamicValue, AFunctionCallKeepsItsArgumentsAsPlainJson) {
  Text v = decode<Text>(R"({"@call":"greet","args":{"who":{"@path":"/name"},"n":2},"catalogId":""})");
  // Stops here on a wrong case, since std::get<2> below would throw and hide which kind was
  // picked.
  ASSERT_EQ(v.kind(), Text::Kind::functionCall);
  const A2uiFunctionCall& call = std::get<2>(v.value);
  EXPECT_EQ(call.call, "greet");
  ASSERT_TRUE(call.args.has_value());
  const AnyCodableValue& who = call.args->at("who");
  ASSERT_EQ(who.kind(), AnyCodableValue::Kind::object);
  EXPECT_EQ(std::get<AnyCodableValue::Object>(who.value).at("@path"), AnyCodableValue::string("/name"));
  // An empty catalogId is a value and is kept; only null or a missing key leaves it out, as the
  // round-trip cases show.
  EXPECT_EQ(call.catalogId, "");
}

TEST(A2uiDynamicValue, RoundTripsAndFailures) {
  // Each of these is the read-then-write step for one type, which the cases below name as their
  // second argument.
  const auto text = roundTrip<Text>();
  const auto number = roundTrip<Number>();
  const auto flag = roundTrip<Flag>();
  const auto texts = roundTrip<Texts>();
  // An ok case gives input, then expected output; a fails case gives input, error kind and path,
  // where an empty path means the value itself. For {"@path":5} the path try's type mismatch is
  // discarded and the call try then misses its own key, hence keyNotFound at "@call" and not an
  // error at "@path".
  runCases({
      ok("a literal text is written bare", text, R"("@path")", R"("@path")"),
      ok("a data path drops a call beside it", text, R"({"@path":"/a","@call":"f","args":{}})", R"({"@path":"/a"})"),
      ok("null arguments are absent", text, R"({"@call":"f","args":null,"catalogId":null})", R"({"@call":"f"})"),
      ok("empty arguments stay", text, R"({"@call":"f","args":{},"catalogId":"c"})",
         R"({"@call":"f","args":{},"catalogId":"c"})"),
      ok("an integer literal number", number, "3", "3.0"),
      ok("a number bound to a path", number, R"({"@path":"/n"})", R"({"@path":"/n"})"),
      ok("a Boolean literal", flag, "true", "true"),
      ok("a list literal", texts, R"(["a","b"])", R"(["a","b"])"),
      ok("an empty list literal", texts, "[]", "[]"),
      // Whatever fails is reported as the function call's error.
      fails("a path that is no string", text, R"({"@path":5})", Kind::keyNotFound, "@call"),
      fails("an empty object", text, "{}", Kind::keyNotFound, "@call"),
      fails("a number for text", text, "5", Kind::typeMismatch, ""),
      fails("null", text, "null", Kind::valueNotFound, ""),
      fails("arguments that are no object", text, R"({"@call":"f","args":[1]})", Kind::typeMismatch, "args"),
      fails("a catalogue id that is no string", text, R"({"@call":"f","catalogId":3})", Kind::typeMismatch,
            "catalogId"),
      fails("a string of digits for a number", number, R"("3")", Kind::typeMismatch, ""),
      fails("1 for a Boolean", flag, "1", Kind::typeMismatch, ""),
      fails("a single string for a list", texts, R"("a")", Kind::typeMismatch, ""),
      fails("a number inside a list", texts, R"(["a",1])", Kind::typeMismatch, ""),
  });
}

TEST(A2uiChildrenActionsIcons, EachFormPicksItsCase) {
  // The JSON shape alone separates these two: an array is a list of ids, an object is a template.
  // The ids keep the order they were read in.
  EXPECT_EQ(kindOf<A2uiChildren>(R"(["a","b"])"), A2uiChildren::Kind::componentIds);
  EXPECT_EQ(std::get<0>(decode<A2uiChildren>(R"(["b","a"])").value), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(kindOf<A2uiChildren>("[]"), A2uiChildren::Kind::componentIds);
  EXPECT_EQ(kindOf<A2uiChildren>(R"({"componentId":"row","path":"/items"})"), A2uiChildren::Kind::template_);

  // The event is tried before the call, so an action that carries both is an event.
  EXPECT_EQ(kindOf<A2uiAction>(R"({"event":{"name":"go"}})"), A2uiAction::Kind::event);
  EXPECT_EQ(kindOf<A2uiAction>(R"({"event":{"name":"go"},"functionCall":{"@call":"f"}})"), A2uiAction::Kind::event);
  EXPECT_EQ(kindOf<A2uiAction>(R"({"functionCall":{"@call":"f"}})"), A2uiAction::Kind::functionCall);

  using I = A2uiIconReference::Kind;
  EXPECT_EQ(kindOf<A2uiIconReference>(R"("star")"), I::name);
  EXPECT_EQ(kindOf<A2uiIconReference>(R"({"svgPath":"M0 0"})"), I::svgPath);
  EXPECT_EQ(kindOf<A2uiIconReference>(R"({"svgPath":"M0 0","@path":"/icon"})"), I::svgPath);
  // The SVG path is itself a dynamic text. Binding it to data changes the kind of the inner value
  // only; the icon still counts as an svgPath, unlike an object whose own key is "@path".
  EXPECT_EQ(decode<A2uiIconReference>(R"({"svgPath":{"@path":"/svg"}})").kind(), I::svgPath);
  EXPECT_EQ(std::get<1>(decode<A2uiIconReference>(R"({"svgPath":{"@path":"/svg"}})").value).svgPath.kind(),
            Text::Kind::dataPath);
  EXPECT_EQ(kindOf<A2uiIconReference>(R"({"@path":"/icon"})"), I::dataPath);

  // Context values keep their JSON types, and a null entry stays in the map as a null value. That
  // differs from a null userMessage, which is treated as absent.
  A2uiEvent event = decode<A2uiEvent>(R"({"name":"n","context":{"i":1,"b":true,"z":null}})");
  ASSERT_TRUE(event.context.has_value());
  EXPECT_EQ(event.context->at("i"), AnyCodableValue::int_(1));
  EXPECT_EQ(event.context->at("b"), AnyCodableValue::bool_(true));
  EXPECT_EQ(event.context->at("z"), AnyCodableValue::null());
  EXPECT_EQ(decode<A2uiEvent>(R"({"name":"n","userMessage":{"@path":"/m"}})").userMessage->kind(),
            Text::Kind::dataPath);
}

TEST(A2uiChildrenActionsIcons, RoundTripsAndFailures) {
  // The event is also read on its own here, because inside an action its errors are replaced by
  // those of the later call try.
  const auto children = roundTrip<A2uiChildren>();
  const auto action = roundTrip<A2uiAction>();
  const auto event = roundTrip<A2uiEvent>();
  const auto icon = roundTrip<A2uiIconReference>();
  const auto tab = roundTrip<A2uiTab>();
  const auto option = roundTrip<A2uiChoiceOption>();
  // Paths show which try spoke last. {"event":{}} lacks the event's name, yet the action reports a
  // missing "functionCall"; the same fault in an event read directly is reported at "name". Nested
  // values prefix their own path, so a title of {"@path":1} fails at "title.@call".
  runCases({
      ok("ids", children, R"(["a","b"])", R"(["a","b"])"),
      // Records write their keys in key-list order, whatever the order read,
      // and report the first missing key in that order.
      ok("a template", children, R"({"path":"/items","x":1,"componentId":"t"})",
         R"({"componentId":"t","path":"/items"})"),
      fails("a template without its path", children, R"({"componentId":"t"})", Kind::keyNotFound, "path"),
      fails("a template without either key", children, "{}", Kind::keyNotFound, "componentId"),
      fails("ids holding a number report the template try", children, R"(["a",1])", Kind::typeMismatch, ""),
      ok("an event with its name only", action, R"({"event":{"name":"go","userMessage":null}})",
         R"({"event":{"name":"go"}})"),
      ok("an event beside a call drops the call", action, R"({"event":{"name":"go"},"functionCall":{"@call":"f"}})",
         R"({"event":{"name":"go"}})"),
      ok("a function call", action, R"({"functionCall":{"@call":"f","args":{"a":[1]}}})",
         R"({"functionCall":{"@call":"f","args":{"a":[1]}}})"),
      fails("a bad event reports the call try", action, R"({"event":{}})", Kind::keyNotFound, "functionCall"),
      fails("a call spelt without @", action, R"({"functionCall":{"call":"f"}})", Kind::keyNotFound,
            "functionCall.@call"),
      ok("an event with everything", event, R"({"context":{},"userMessage":"hi","name":"n"})",
         R"({"name":"n","userMessage":"hi","context":{}})"),
      fails("a user message that is a number", event, R"({"name":"n","userMessage":5})", Kind::typeMismatch,
            "userMessage"),
      fails("an event without a name", event, R"({"userMessage":"hi"})", Kind::keyNotFound, "name"),
      ok("an icon name", icon, R"("star")", R"("star")"),
      ok("an SVG path beside a data path", icon, R"({"svgPath":"M0","@path":"/i"})", R"({"svgPath":"M0"})"),
      ok("a data path icon", icon, R"({"@path":"/i"})", R"({"@path":"/i"})"),
      fails("a bad SVG path reports the data path try", icon, R"({"svgPath":5})", Kind::keyNotFound, "@path"),
      fails("a number icon", icon, "5", Kind::typeMismatch, ""),
      ok("a tab with a bound title", tab, R"({"child":"c","title":{"@path":"/t"}})",
         R"({"title":{"@path":"/t"},"child":"c"})"),
      fails("a tab without its child", tab, R"({"title":"T"})", Kind::keyNotFound, "child"),
      fails("a tab without either key", tab, "{}", Kind::keyNotFound, "title"),
      fails("a tab title that fits no form", tab, R"({"title":{"@path":1},"child":"c"})", Kind::keyNotFound,
            "title.@call"),
      ok("an option", option, R"({"value":"red","label":"Red"})", R"({"label":"Red","value":"red"})"),
      fails("an option without its value", option, R"({"label":"Red"})", Kind::keyNotFound, "value"),
      fails("an option without either key", option, "{}", Kind::keyNotFound, "label"),
      fails("an option value is text only", option, R"({"label":"One","value":1})", Kind::typeMismatch, "value"),
  });
}

}  // namespace
}  // namespace velk
