/*
 * Fixes the JSON form of a link's configuration, its click analytics, its target values and the
 * parameters of an update request. Tables of cases compare decoded and re-encoded text with the
 * expected text, or expect an error kind at a path. The configuration of existing content has
 * required switches and maps, which the shared strings and withContent supply, whereas in an
 * update those same members may be absent. Key order matters throughout, both in the text written
 * and in which of several missing members is reported first.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/link_shortener/link_shortener_content.hpp>
#include <velk/features/link_shortener/link_shortener_request_parameters.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using Kind = DecodingError::Kind;

// The required switches and maps of a configuration, in key order.
const std::string kSwitches = R"("advanced":false,"password":false,"target":false,"utm":false)";
// The maps are required but may be empty. Leaving one out is an error, even when the target switch
// is false.
const std::string kMaps = R"("target_platform":{},"target_location":{},"target_language":{})";
// This analytics form has four members and no average or period count, and it is complete as it
// stands.
const std::string kAnalytics = R"({"data":[{"date":"2026-12-01","clicks":3}],"granularity":"day",)"
                               R"("date_range":{"start":"2026-12-01","end":"2026-12-07"},"total_clicks":3})";

// Gives the smallest valid configuration and pastes the extra text before the closing brace, so it
// must begin with a comma. A key that is already present can be repeated there: the later one
// takes effect, which is how a case replaces a good map with a bad one.
std::string withContent(const std::string& extra = "") {
  return "{" + kSwitches + R"(,"expiry_date":false,"click_limit":false,)" + kMaps + extra + "}";
}

TEST(LinkShortenerContent, ConfigurationKeysAndPresence) {
  // Every field present, written in key order: single-word keys first.
  testing::expectRoundTrip<LinkShortenerWithContent>(
      R"({"destination":"https://example.org/a?b=c","domain":"sho.rt","alias":"x","advanced":true,"password":true,)"
      R"("target":true,"utm":true,"password_value":"p","expiry_date":true,"expiry_date_value":"2027-01-01",)"
      R"("click_limit":true,"click_limit_value":10,"target_platform":{"ios":"https://a"},)"
      R"("target_location":{"DE":"https://b"},"target_language":{"de":"https://c"},)"
      R"("target_ab_test":{"destinations":[{"url":"https://d","percentage":40},{"url":"not a link"}],)"
      R"("default_percentage":60},"utm_source":"s","utm_medium":"m","utm_campaign":"c","utm_term":"t",)"
      R"("utm_content":"u"})");
  // A published link writes its own members between the switches and the expiry members, not at
  // the end. The round trip fails if that position changes.
  testing::expectRoundTrip<LinkShortenerResultContent>(
      R"({"advanced":false,"password":false,"target":false,"utm":false,"link_id":"l1","short_url":"sho.rt/x",)"
      R"("is_active":true,"is_expired":false,"is_max_clicks_reached":false,"link_analytics":)" +
      kAnalytics + R"(,"expiry_date":false,"click_limit":false,)" + kMaps + "}");

  // The cases for a null map and for a map with a number repeat a key. For example, withContent
  // first writes "target_platform":{} and then the appended "target_platform":null, and the
  // expected valueNotFound comes from the second. An error inside a map has the entry's key in its
  // path, as in target_language.de. A link_id is unknown to this type and is dropped, though the
  // published form requires it.
  testing::runCases({
      ok("null optional dropped", roundTrip<LinkShortenerWithContent>(),
         withContent(R"(,"destination":null,"password_value":null,"link_id":"extra")"), withContent()),
      ok("empty A/B list kept", roundTrip<ABTest>(), R"({"destinations":[]})", R"({"destinations":[]})"),
      fails("switch missing", roundTrip<LinkShortenerWithContent>(),
            R"({"advanced":false,"target":false,"utm":false,"expiry_date":false,"click_limit":false,)" + kMaps + "}",
            Kind::keyNotFound, "password"),
      fails("map missing", roundTrip<LinkShortenerWithContent>(),
            "{" + kSwitches + R"(,"expiry_date":false,"click_limit":false,"target_location":{},"target_language":{}})",
            Kind::keyNotFound, "target_platform"),
      fails("map null", roundTrip<LinkShortenerWithContent>(), withContent(R"(,"target_platform":null)"),
            Kind::valueNotFound, "target_platform"),
      fails("map holds a number", roundTrip<LinkShortenerWithContent>(), withContent(R"(,"target_language":{"de":1})"),
            Kind::typeMismatch, "target_language.de"),
      fails("click limit as text", roundTrip<LinkShortenerWithContent>(), withContent(R"(,"click_limit_value":"5")"),
            Kind::typeMismatch, "click_limit_value"),
      fails("A/B without destinations", roundTrip<LinkShortenerWithContent>(),
            withContent(R"(,"target_ab_test":{"default_percentage":1})"), Kind::keyNotFound,
            "target_ab_test.destinations"),
      // The switches come before the own keys of a published link.
      fails("result own key after switches", roundTrip<LinkShortenerResultContent>(), R"({"advanced":false})",
            Kind::keyNotFound, "password"),
      fails("result without analytics", roundTrip<LinkShortenerResultContent>(),
            "{" + kSwitches +
                R"(,"link_id":"l","short_url":"s","is_active":true,"is_expired":false,)"
                R"("is_max_clicks_reached":false})",
            Kind::keyNotFound, "link_analytics"),
  });
}

TEST(LinkShortenerContent, InitiateAnalyticsAndTargetValues) {
  // The initiate form requires fewer members than the configuration: here domain, alias and
  // advanced are enough, and a null destination is dropped. An empty alias is a value and is kept.
  // In the target values the input has target_key first and the output has it last, since the
  // order of writing does not depend on the input. A label spelled displayName does not count as
  // display_name, so the option fails as incomplete.
  testing::runCases({
      ok("initiate", roundTrip<LinkShortenerInitiateContent>(),
         R"({"destination":null,"domain":"sho.rt","alias":"","advanced":false})",
         R"({"domain":"sho.rt","alias":"","advanced":false})"),
      fails("initiate needs a domain", roundTrip<LinkShortenerInitiateContent>(), R"({"alias":"","advanced":false})",
            Kind::keyNotFound, "domain"),
      ok("series by destination", roundTrip<LinkAnalytics>(),
         R"({"data":[],"granularity":"week","date_range":{"start":"a","end":"b"},"total_clicks":0,)"
         R"("series_by_destination":{"https://a":[{"date":"d","clicks":1}],"https://b":[]}})",
         R"({"data":[],"granularity":"week","date_range":{"start":"a","end":"b"},"total_clicks":0,)"
         R"("series_by_destination":{"https://a":[{"date":"d","clicks":1}],"https://b":[]}})"),
      // Granularity is read before the date range.
      fails("granularity first", roundTrip<LinkAnalytics>(), R"({"data":[]})", Kind::keyNotFound, "granularity"),
      fails("granularity hour", roundTrip<LinkAnalytics>(), R"({"data":[],"granularity":"hour"})", Kind::dataCorrupted,
            "granularity"),
      fails("date range end", roundTrip<LinkAnalytics>(),
            R"({"data":[],"granularity":"day","date_range":{"start":"a"},"total_clicks":0})", Kind::keyNotFound,
            "date_range.end"),
      ok("target values", roundTrip<LinkShortenerTargetValuesContent>(),
         R"({"target_key":"target_key_language","values":[{"key":"de","value":"de","display_name":"German"}],)"
         R"("selected":{"de":"https://c"}})",
         R"({"values":[{"key":"de","value":"de","display_name":"German"}],"selected":{"de":"https://c"},)"
         R"("target_key":"target_key_language"})"),
      // "values" is read first, then "selected", then the key.
      fails("target values order", roundTrip<LinkShortenerTargetValuesContent>(), R"({"selected":5})",
            Kind::keyNotFound, "values"),
      fails("target key in capitals", roundTrip<LinkShortenerTargetValuesContent>(),
            R"({"values":[],"target_key":"TARGET_KEY_LANGUAGE"})", Kind::dataCorrupted, "target_key"),
      fails("catalogue option label", roundTrip<LinkShortenerTargetValuesContent>(),
            R"({"values":[{"key":"de","value":"de","displayName":"German"}],"target_key":"target_key_country"})",
            Kind::keyNotFound, "values[0].display_name"),
  });

  // The configuration's platform keys are lower case, and the capitalised form is not found. The
  // match is exact, so the text must not be normalised on either side.
  EXPECT_EQ(fromRawValue<LinkShortenerPlatformKey>("android"), LinkShortenerPlatformKey::android);
  EXPECT_EQ(fromRawValue<LinkShortenerPlatformKey>("Android"), std::nullopt);
  EXPECT_EQ(rawValue(LinkShortenerPlatformKey::ios), "ios");
  EXPECT_EQ(rawValue(LinkShortenerUtmKey::utmCampaign), "utm_campaign");
  // One case for each of the five utm_ texts of the configuration; a sixth changes this count and
  // needs a matching member there.
  EXPECT_EQ(allCases<LinkShortenerUtmKey>().size(), 5u);
  EXPECT_EQ(fromRawValue<LinkShortenerTargetKey>("target_key_country"), LinkShortenerTargetKey::targetKeyCountry);

  // The link's own date range is a type of its own with the same form.
  static_assert(!std::is_same_v<LinkAnalyticsDateRange, AnalyticsDateRange>);
  // Two types, one JSON form: a field renamed or reordered in just one of them makes these texts
  // differ.
  EXPECT_EQ(encode(LinkAnalyticsDateRange{"a", "b"}), encode(AnalyticsDateRange{"a", "b"}));
}

TEST(LinkShortenerUpdateRequestParameters, AllOptionalAndUnchecked) {
  // An update carries what it is given: a broken URL is kept, and no value is checked against its
  // switch. Absent and empty differ, so {} as target_platform is written back while a null member
  // is dropped. Types are still enforced, so "true" is not accepted for a switch nor "5" for a
  // number. Inside the A/B test the url of a destination is required even though the whole test is
  // optional.
  testing::runCases({
      ok("empty", roundTrip<LinkShortenerUpdateRequestParameters>(), "{}", "{}"),
      ok("destination only", roundTrip<LinkShortenerUpdateRequestParameters>(),
         R"({"destination":"http://[broken","click_limit_value":null})", R"({"destination":"http://[broken"})"),
      // A value without its switch, or with the switch off, is kept.
      ok("values without switches", roundTrip<LinkShortenerUpdateRequestParameters>(),
         R"({"click_limit":false,"click_limit_value":5,"password_value":"p","target_platform":{},)"
         R"("target_ab_test":{"destinations":[]}})",
         R"({"password_value":"p","click_limit":false,"click_limit_value":5,"target_platform":{},)"
         R"("target_ab_test":{"destinations":[]}})"),
      fails("click limit as text", roundTrip<LinkShortenerUpdateRequestParameters>(), R"({"click_limit_value":"5"})",
            Kind::typeMismatch, "click_limit_value"),
      fails("switch as text", roundTrip<LinkShortenerUpdateRequestParameters>(), R"({"utm":"true"})",
            Kind::typeMismatch, "utm"),
      fails("platform map with a number", roundTrip<LinkShortenerUpdateRequestParameters>(),
            R"({"target_platform":{"ios":"a","android":2}})", Kind::typeMismatch, "target_platform.android"),
      fails("A/B destination without url", roundTrip<LinkShortenerUpdateRequestParameters>(),
            R"({"target_ab_test":{"destinations":[{"percentage":1}]}})", Kind::keyNotFound,
            "target_ab_test.destinations[0].url"),
      ok("target key", roundTrip<LinkShortenerGetTargetValuesRequestParameters>(),
         R"({"target_key":"target_key_country"})", R"({"target_key":"target_key_country"})"),
      fails("unknown target key", roundTrip<LinkShortenerGetTargetValuesRequestParameters>(),
            R"({"target_key":"target_key_city"})", Kind::dataCorrupted, "target_key"),
  });

  // The fields are filled by position, in declaration order, which is not the order of the JSON:
  // "p" stands sixth here, but password_value is the eighth member written, after target and utm.
  // A field inserted in the middle shifts the values behind it. The {{}} entries are maps that are
  // present and empty, so they appear as {} in the text instead of being left out.
  LinkShortenerUpdateRequestParameters all{"https://d", "sho.rt", "x",
                                           true,        true,     "p",
                                           true,        "2027",   true,
                                           3,           true,     {{{"ios", "a"}}},
                                           {{}},        {{}},     ABTestRequest{{{"https://e"}}},
                                           true,        "s",      "m",
                                           "c",         "t",      "u"};
  // With every member set, this text fixes the complete written order. The A/B destination has no
  // percentage, and none is written for it.
  EXPECT_EQ(encode(all),
            R"({"destination":"https://d","domain":"sho.rt","alias":"x","advanced":true,"password":true,)"
            R"("target":true,"utm":true,"password_value":"p","expiry_date":true,"expiry_date_value":"2027",)"
            R"("click_limit":true,"click_limit_value":3,"target_platform":{"ios":"a"},"target_location":{},)"
            R"("target_language":{},"target_ab_test":{"destinations":[{"url":"https://e"}]},"utm_source":"s",)"
            R"("utm_medium":"m","utm_campaign":"c","utm_term":"t","utm_content":"u"})");
  // Compares the values and not the text, which also shows that the present but empty maps come
  // back as present.
  EXPECT_EQ(decode<LinkShortenerUpdateRequestParameters>(encode(all)), all);
}

}  // namespace
}  // namespace velk
