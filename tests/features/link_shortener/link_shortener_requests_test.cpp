/*
 * Checks the JSON forms of the link shortener's requests and answers: what is read, what is
 * written back, and which error kind and path a bad text reports. The builders request(),
 * response() and widget() paste raw JSON fragments into whole messages, so a case spells out
 * little more than what it varies. Several checks compare encoded text character for character, so
 * the key order inside the fragments matters as much as their values.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/link_shortener/link_shortener_requests.hpp>
#include <velk/features/link_shortener/link_shortener_responses.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Both requests are written with the same six keys and empty parameters, so an alias of one for
// the other would pass the text checks below; this keeps them apart as types.
static_assert(!std::is_same_v<LinkShortenerPublishRequest, LinkShortenerEditConfigurationRequest>);

// The parameters go in as raw JSON, while action and state are put between quotes here, so callers
// pass {} for the first and bare names for the others.
std::string request(const std::string& parameters, const char* action, const char* state) {
  return R"({"parameters":)" + parameters + R"(,"feature_key":"link_shortener","feature_action_key":")" + action +
         R"(","widget_state":")" + state + R"(","thread_id":"t1","message_id":"m1"})";
}

TEST(LinkShortenerRequests, SixRequiredKeysParametersFirst) {
  // The initializer gives the parameters last, yet the text must give them first: the written
  // order is not the order of the record's members.
  LinkShortenerPublishRequest publish{
      "link_shortener", "link_shortener_publish", LinkShortenerWidgetState::linkShortenerWithContent, "t1", "m1", {}};
  EXPECT_EQ(encode(publish), request("{}", "link_shortener_publish", "link_shortener_with_content"));

  // Neither the state nor the action key is compared with the record.
  expectRoundTrip<LinkShortenerUpdateRequest>(
      request(R"({"destination":"https://example.org"})", "link_shortener_publish", "link_shortener_result"));
  expectRoundTrip<LinkShortenerGetTargetValuesRequest>(request(
      R"({"target_key":"target_key_language"})", "link_shortener_get_target_values", "link_shortener_with_content"));
  EXPECT_EQ(encode(decode<LinkShortenerEditConfigurationRequest>(
                request(R"({"x":1})", "link_shortener_edit_configuration", "link_shortener_result"))),
            request("{}", "link_shortener_edit_configuration", "link_shortener_result"));

  const std::string noParameters =
      R"({"feature_key":"link_shortener","feature_action_key":"link_shortener_publish",)"
      R"("widget_state":"link_shortener_with_content","thread_id":"t1","message_id":"m1"})";
  // The second text lacks five keys and the error names feature_key, the first of them in written
  // order. The third has all six, so its unknown state counts as corrupted data, not as a missing
  // key. The strings behind c_str() are temporaries that live until this full expression ends, so
  // they must be built inside the call.
  expectFailures<LinkShortenerPublishRequest>({
      {noParameters.c_str(), Kind::keyNotFound, "parameters"},
      {R"({"parameters":{}})", Kind::keyNotFound, "feature_key"},
      {request("{}", "link_shortener_publish", "link_shortener_preview").c_str(), Kind::dataCorrupted, "widget_state"},
  });
  expectFailures<LinkShortenerGetTargetValuesRequest>({
      {request("{}", "link_shortener_get_target_values", "link_shortener_with_content").c_str(), Kind::keyNotFound,
       "parameters.target_key"},
  });
}

// The two halves of one project: the message content goes between them, and the second half closes
// the message, the message list, the thread and the project, in that order.
const std::string kProjectStart = R"({"id":"p1","thread":{"id":"t1","messages":[{"id":"m1","content":)";
const std::string kProjectEnd = R"(,"widget_key":"link_shortener"}]}})";
const std::string kEmptyAction = R"({"parameters":{},"feature_key":"link_shortener"})";
// A definition node without a value member. The strings below are built from it at start-up, and
// initialization within one source file follows the order of definition, so it must stay above
// them.
const std::string kNode = R"({"key":"k","type":"string","required":true,"display_name":"K"})";
const std::string kUpdateAction = R"({"parameters":{"destination":)" + kNode + R"(,"domain":)" + kNode +
                                  R"(,"alias":)" + kNode +
                                  R"(,"advanced":{"key":"a","type":"boolean","value":false,"required":false,)"
                                  R"("display_name":"A"}},"feature_key":"link_shortener"})";
// The actions stand in the order encode() writes them; the edit configuration check compares whole
// texts and would fail if two were swapped.
const std::string kWithContentCore = R"({"link_shortener_update":)" + kUpdateAction + R"(,"link_shortener_publish":)" +
                                     kEmptyAction +
                                     R"(,"link_shortener_get_target_values":{"parameters":{"target_key":)" + kNode +
                                     R"(},"feature_key":"link_shortener"}})";
const std::string kInitiateContent = R"({"domain":"sho.rt","alias":"","advanced":false})";
const std::string kResultContent =
    R"({"advanced":false,"password":false,"target":false,"utm":false,"link_id":"l1","short_url":"sho.rt/x",)"
    R"("is_active":true,"is_expired":false,"is_max_clicks_reached":false,"link_analytics":{"data":[],)"
    R"("granularity":"day","date_range":{"start":"a","end":"b"},"total_clicks":0},"expiry_date":false,)"
    R"("click_limit":false,"target_platform":{},"target_location":{},"target_language":{}})";

std::string response(const std::string& content, const std::string& widgets, const char* action) {
  return R"({"project":)" + kProjectStart + content + kProjectEnd + R"(,"widgets":)" + widgets +
         R"(,"action_performed":{"key":")" + action + R"(","feature_key":"link_shortener"}})";
}

std::string widget(const char* state, const std::string& actions) {
  return R"({"link_shortener":{"state":")" + std::string(state) + R"(","actions":)" + actions + "}}";
}

TEST(LinkShortenerResponses, RoundTripWithTheirContentAndWidgetTypes) {
  expectRoundTrip<LinkShortenerInitiateResponse>(
      response(kInitiateContent,
               widget("link_shortener_no_content", R"({"core":{"link_shortener_update":)" + kUpdateAction + "}}"),
               "link_shortener_initiate"));
  expectRoundTrip<LinkShortenerUpdateResponse>(response(
      R"({"advanced":false,"password":false,"target":false,"utm":false,"expiry_date":false,"click_limit":false,)"
      R"("target_platform":{},"target_location":{},"target_language":{}})",
      widget("link_shortener_with_content", R"({"core":)" + kWithContentCore + "}"), "link_shortener_update"));
  expectRoundTrip<LinkShortenerGetTargetValuesResponse>(
      response(R"({"values":[],"target_key":"target_key_country"})",
               widget("link_shortener_with_content", R"({"core":)" + kWithContentCore + "}"),
               "link_shortener_get_target_values"));
  expectRoundTrip<LinkShortenerPublishResponse>(
      response(kResultContent,
               widget("link_shortener_result", R"({"core":{},"follow_up":{"link_shortener_edit_configuration":)" +
                                                   kEmptyAction + R"(,"link_shortener_share":)" + kEmptyAction + "}}"),
               "link_shortener_publish"));

  // Edit configuration pairs the published content with the with-content
  // sets; its follow-up set is empty, whatever the answer holds there.
  auto edited = decode<LinkShortenerEditConfigurationResponse>(response(
      kResultContent,
      widget("link_shortener_with_content", R"({"core":)" + kWithContentCore + R"(,"follow_up":{"anything":[1]}})"),
      "link_shortener_edit_configuration"));
  // Only the follow-up set differs between the text read and the text expected: {"anything":[1]}
  // goes in and {} comes out, while the content and the core set must match to the letter.
  EXPECT_EQ(encode(edited),
            response(kResultContent,
                     widget("link_shortener_with_content", R"({"core":)" + kWithContentCore + R"(,"follow_up":{}})"),
                     "link_shortener_edit_configuration"));
  EXPECT_EQ(edited.project.thread->messages.at(0).content.linkId, "l1");

  EXPECT_TRUE(
      decode<LinkShortenerPublishResponse>(response(kResultContent, "{}", "link_shortener_publish")).widgets.empty());
}

TEST(LinkShortenerResponses, OneBadWidgetFailsTheWhole) {
  const std::string good = R"("a":{"state":"link_shortener_no_content","actions":{}})";
  // The entry a has an empty actions object and b has none at all, and the expected path names b.
  // The second text is put together by hand because response() cannot leave out widgets. In the
  // third, the position in the message list shows up in the path as messages[0].
  expectFailures<LinkShortenerInitiateResponse>({
      {response(kInitiateContent, "{" + good + R"(,"b":{"state":"link_shortener_no_content"}})",
                "link_shortener_initiate")
           .c_str(),
       Kind::keyNotFound, "widgets.b.actions"},
      {(R"({"project":)" + kProjectStart + kInitiateContent + kProjectEnd +
        R"(,"action_performed":{"key":"k","feature_key":"f"}})")
           .c_str(),
       Kind::keyNotFound, "widgets"},
      {response(R"({"alias":"","advanced":false})", "{}", "link_shortener_initiate").c_str(), Kind::keyNotFound,
       "project.thread.messages[0].content.domain"},
  });
  // Unlike the edit configuration answer, whose follow-up set takes anything, the publish answer
  // needs its own actions there. With {} the error names the first one, and its path runs through
  // the widget's key.
  expectFailures<LinkShortenerPublishResponse>({
      {response(kResultContent, widget("link_shortener_result", R"({"follow_up":{}})"), "link_shortener_publish")
           .c_str(),
       Kind::keyNotFound, "widgets.link_shortener.actions.follow_up.link_shortener_edit_configuration"},
  });
}

}  // namespace
}  // namespace velk
