/*
 * Checks the surface component, a variant over the custom and the native catalogue, and the
 * message part that carries a list of such components. Decoding tries the custom catalogue first
 * and falls back to the native one, so any error that comes out is the native one. The part test
 * then shows the same errors with the component's place in the list put before their path.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include <velk/parts/a2ui_part.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;
using Surface = A2uiSurfaceComponent;

// The variants are nested: the surface holds a native or a custom component, and the custom one
// has a kind of its own.
TEST(A2uiSurfaceComponent, CustomIsTriedFirstAndNativeErrorsAreReported) {
  EXPECT_EQ(decode<Surface>(R"({"id":"t","component":"Text","text":"hi"})").kind(), Surface::Kind::native);
  Surface badge = decode<Surface>(R"({"id":"b","component":"Badge","label":"new"})");
  ASSERT_EQ(badge.kind(), Surface::Kind::custom);
  EXPECT_EQ(std::get<A2uiCustomComponent>(badge.value).kind(), A2uiCustomComponent::Kind::badge);

  // An error of the custom try is never seen. A Badge without its label fails there, goes on to
  // the native catalogue and is reported as an unknown name, although Badge is a known custom
  // name.
  expectFailures<Surface>({
      {R"({"id":"x","component":"Sparkline"})", Kind::dataCorrupted, "", "Unknown A2UI component: Sparkline"},
      // A custom component with a bad field is reported by the native try.
      {R"({"id":"b","component":"Badge"})", Kind::dataCorrupted, "", "Unknown A2UI component: Badge"},
      {R"({"id":"c","component":"Chart","variant":"scatter"})", Kind::dataCorrupted, "",
       "Unknown A2UI component: Chart"},
      {R"({"id":"t","component":"Text"})", Kind::keyNotFound, "text"},
      {R"({"id":"t"})", Kind::keyNotFound, "component"},
      {R"({"id":"t","component":1})", Kind::typeMismatch, "component"},
      {R"("Text")", Kind::typeMismatch, ""},
  });
}

TEST(A2uiPartContent, RoundTripsAndFailures) {
  const auto part = roundTrip<A2uiPartContent>();
  // The fragment ends in a comma, so a components member has to follow it before the closing
  // brace.
  const std::string head = R"("version":"1.0","catalogId":"kivora.a2ui.v1","surfaceId":"s1","rootComponentId":"root",)";
  const std::string components =
      R"("components":[{"id":"root","component":"Column","children":["b","t"]},)"
      R"({"id":"b","component":"Badge","label":{"@path":"/status"}},{"id":"t","component":"Text","text":"Hi"}])";
  // Protocol version, catalogue id and root id are kept as plain texts: 2.0, other and a root that
  // matches no component all decode. A component that fails is not skipped but fails the whole
  // part, even with valid neighbours on both sides, and the path gives its index from zero, here
  // components[1].
  runCases({
      ok("a surface of both catalogues", part, "{" + head + components + "}", "{" + head + components + "}"),
      ok("no components", part, "{" + head + R"("components":[]})", "{" + head + R"("components":[]})"),
      ok("other protocol texts and a root that names nothing", part,
         R"({"version":"2.0","catalogId":"other","surfaceId":"s","rootComponentId":"nowhere","components":[]})",
         R"({"version":"2.0","catalogId":"other","surfaceId":"s","rootComponentId":"nowhere","components":[]})"),
      fails("the version is read first", part, "{}", Kind::keyNotFound, "version"),
      fails("a surface id is required", part,
            R"({"version":"1.0","catalogId":"c","rootComponentId":"r","components":[]})", Kind::keyNotFound,
            "surfaceId"),
      fails("one failing component fails the part", part,
            "{" + head + R"("components":[{"id":"a","component":"Divider"},{"id":"b","component":"Nope"},)" +
                R"({"id":"c","component":"Divider"}]})",
            Kind::dataCorrupted, "components[1]"),
      fails("a component given as a string", part, "{" + head + R"("components":["Text"]})", Kind::typeMismatch,
            "components[0]"),
      fails("a bad native field deep in the list", part,
            "{" + head + R"("components":[{"id":"s","component":"Slider","value":1}]})", Kind::keyNotFound,
            "components[0].max"),
  });

  A2uiPartContent content = decode<A2uiPartContent>("{" + head + components + "}");
  ASSERT_EQ(content.components.size(), 3u);
  EXPECT_EQ(content.components[0].kind(), Surface::Kind::native);
  EXPECT_EQ(content.components[1].kind(), Surface::Kind::custom);
  // Encoding keeps enough to choose the same catalogue again.
  for (const Surface& c : content.components) EXPECT_EQ(decode<Surface>(encode(c)).kind(), c.kind());
  EXPECT_EQ(A2uiProtocol::version, "1.0");
  EXPECT_EQ(A2uiProtocol::catalogId, "kivora.a2ui.v1");
}

}  // namespace
}  // namespace velk
