/*
 * Checks the link shortener's fixed names, its mapper error and its sets of widget actions. The
 * enumerations are taken through their conversions to and from raw text and JSON, the error is
 * compared by kind, detail and description, and the action sets are read from JSON put together by
 * set() and compared after writing. The sets differ in strictness: some demand their own actions,
 * while the core set of the result state accepts even a bare number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <velk/features/link_shortener/link_shortener_constants.hpp>
#include <velk/features/link_shortener/link_shortener_vocabulary.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using Kind = DecodingError::Kind;

// Every case reads and writes exactly its raw value and hashes as it.
template <class E>
void expectRawValues(std::initializer_list<std::pair<E, const char*>> cases) {
  // The list must be complete and in the order of allCases(), so a case added to an enumeration
  // fails here until it is listed. A mismatch has to leave the helper at once, because the loop
  // below indexes allCases() by position with no check of its own.
  ASSERT_EQ(allCases<E>().size(), cases.size());
  std::size_t i = 0;
  for (auto [value, raw] : cases) {
    SCOPED_TRACE(raw);
    EXPECT_EQ(allCases<E>()[i++], value);
    EXPECT_EQ(rawValue(value), raw);
    EXPECT_EQ(fromRawValue<E>(raw), value);
    EXPECT_EQ(encode(value), std::string("\"").append(raw) + "\"");
    EXPECT_EQ(decode<E>(std::string("\"").append(raw) + "\""), value);
    EXPECT_EQ(std::hash<E>{}(value), std::hash<std::string_view>{}(raw));
  }
}

TEST(LinkShortenerVocabulary, KeysAndStatesReadOnlyTheirExactRawValues) {
  // The feature key, the default widget key and the single widget key case share one text but are
  // separate definitions, so each is checked by itself.
  EXPECT_EQ(LinkShortenerConstants::featureKey, "link_shortener");
  EXPECT_EQ(LinkShortenerConstants::defaultWidgetKey, "link_shortener");
  expectRawValues<LinkShortenerWidgetKey>({{LinkShortenerWidgetKey::linkShortener, "link_shortener"}});
  expectRawValues<LinkShortenerWidgetState>({
      {LinkShortenerWidgetState::linkShortenerNoContent, "link_shortener_no_content"},
      {LinkShortenerWidgetState::linkShortenerWithContent, "link_shortener_with_content"},
      {LinkShortenerWidgetState::linkShortenerResult, "link_shortener_result"},
  });
  expectRawValues<LinkShortenerActionKey>({
      {LinkShortenerActionKey::linkShortenerInitiate, "link_shortener_initiate"},
      {LinkShortenerActionKey::linkShortenerUpdate, "link_shortener_update"},
      {LinkShortenerActionKey::linkShortenerPublish, "link_shortener_publish"},
      {LinkShortenerActionKey::linkShortenerEditConfiguration, "link_shortener_edit_configuration"},
      {LinkShortenerActionKey::linkShortenerGetTargetValues, "link_shortener_get_target_values"},
      {LinkShortenerActionKey::linkShortenerShare, "link_shortener_share"},
  });

  // Reading neither folds case nor trims spaces, and a name from another vocabulary does not help:
  // link_shortener is a valid widget key but no state.
  for (const char* text : {"LINK_SHORTENER_NO_CONTENT", " link_shortener_no_content", "link_shortener_no_content ", "",
                           "link_shortener"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(fromRawValue<LinkShortenerWidgetState>(text), std::nullopt);
  }
  EXPECT_EQ(fromRawValue<LinkShortenerWidgetKey>("link_analytics_chart"), std::nullopt);
  // The three failures are kept apart: a text that matches no case, here by one capital letter, is
  // corrupted data; a number is the wrong type; null is a value that is not there.
  expectFailures<LinkShortenerActionKey>({
      {R"("link_shortener_Share")", Kind::dataCorrupted, ""},
      {"3", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  });
  expectFailures<LinkShortenerWidgetKey>({{R"("link_analytics_chart")", Kind::dataCorrupted, ""}});
}

TEST(LinkShortenerMapperError, DescribesItselfAsAPlainMapperError) {
  using E = LinkShortenerMapperError;
  struct Case {
    E error;
    E::Kind kind;
    const char* detail;
    const char* description;
  };
  // The description is the word MapperError, the kind's name and the detail in parentheses. The
  // prefix is not this type's own name, which is why the dispatch error of this feature reads as a
  // plain MapperError.
  const Case cases[] = {
      {E::missingRequiredField("Unsupported composite key: link_shortener_with_content-link_shortener_update"),
       E::Kind::missingRequiredField, "Unsupported composite key: link_shortener_with_content-link_shortener_update",
       "MapperError: missingRequiredField (Unsupported composite key: "
       "link_shortener_with_content-link_shortener_update)"},
      {E::invalidFieldType("widget_key: unrecognized value 'link_analytics_chart'"), E::Kind::invalidFieldType,
       "widget_key: unrecognized value 'link_analytics_chart'",
       "MapperError: invalidFieldType (widget_key: unrecognized value 'link_analytics_chart')"},
      {E::unexpectedWidgetState(""), E::Kind::unexpectedWidgetState, "", "MapperError: unexpectedWidgetState ()"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(c.error.kind(), c.kind);
    EXPECT_EQ(c.error.detail(), c.detail);
    // what() returns a C string, so its characters are compared rather than its address;
    // errorDescription() must give the same text.
    EXPECT_STREQ(c.error.what(), c.description);
    EXPECT_EQ(c.error.errorDescription(), c.description);
  }
}

const std::string kEmptyAction = R"({"parameters":{},"feature_key":"link_shortener"})";
const std::string kUpdateAction =
    R"({"parameters":{"destination":{"key":"destination","type":"string","required":true,"display_name":"Destination"},)"
    R"("domain":{"key":"domain","type":"array","values":[{"key":"d1","type":"array_item","value":"sho.rt",)"
    R"("required":false,"display_name":"sho.rt"}],"required":true,"display_name":"Domain"},)"
    R"("alias":{"key":"alias","type":"string","value":"","required":false,"display_name":"Alias"},)"
    R"("advanced":{"key":"advanced","type":"boolean","value":false,"required":false,"display_name":"Advanced"}},)"
    R"("feature_key":"link_shortener"})";
const std::string kTargetValuesAction =
    R"({"parameters":{"target_key":{"key":"target_key","type":"array","values":[],"required":true,)"
    R"("display_name":"Target"}},"feature_key":"link_shortener"})";

std::string set(std::initializer_list<std::pair<const char*, std::string>> entries) {
  std::string out = "{";
  for (const auto& [key, action] : entries) {
    // Past the opening brace, a length above 1 means that an entry has already been written and a
    // comma is due. The actions are pasted as raw JSON, in the order given.
    if (out.size() > 1) out += ",";
    out += std::string("\"").append(key) + "\":" + action;
  }
  return out + "}";
}

TEST(LinkShortenerActionSets, RoundTripAndRequireEveryOwnAction) {
  // The entries stand in the order encode() writes them, because noContent and followUp serve
  // again below as the exact texts expected after foreign members or odd parameters have been
  // read.
  const std::string noContent = set({{"link_shortener_update", kUpdateAction}});
  const std::string withContent = set({{"link_shortener_update", kUpdateAction},
                                       {"link_shortener_publish", kEmptyAction},
                                       {"link_shortener_get_target_values", kTargetValuesAction}});
  const std::string followUp =
      set({{"link_shortener_edit_configuration", kEmptyAction}, {"link_shortener_share", kEmptyAction}});
  testing::expectRoundTrip<LinkShortenerNoContentCoreActions>(noContent);
  testing::expectRoundTrip<LinkShortenerWithContentCoreActions>(withContent);
  testing::expectRoundTrip<LinkShortenerResultFollowUpActions>(followUp);

  // A member of another set is read past and not written back; the
  // parameters of an action without input are anything and written as {}.
  EXPECT_EQ(encode(decode<LinkShortenerNoContentCoreActions>(
                set({{"link_shortener_update", kUpdateAction}, {"link_shortener_publish", kEmptyAction}}))),
            noContent);
  // A list and a null both pass as parameters here, and both come out as {}, so the result equals
  // followUp, which was built with empty parameters.
  EXPECT_EQ(encode(decode<LinkShortenerResultFollowUpActions>(
                set({{"link_shortener_edit_configuration", R"({"parameters":[1,"x"],"feature_key":"link_shortener"})"},
                     {"link_shortener_share", R"({"parameters":null,"feature_key":"link_shortener"})"}}))),
            followUp);
  // This set has no actions of its own, so nothing in the input is looked at: a known action with
  // a number for its value, a list, a text and a number all give the empty set.
  for (const char* any : {"{}", R"({"link_shortener_share":1})", "[]", R"("text")", "7"}) {
    SCOPED_TRACE(any);
    EXPECT_EQ(encode(decode<LinkShortenerResultCoreActions>(any)), "{}");
  }

  // The first text leaves out publish, so the error names the action itself. The second has
  // publish without its feature_key, so the path goes one level deeper. A list in place of the
  // object is a wrong type, whereas the result core set above takes one.
  expectFailures<LinkShortenerWithContentCoreActions>({
      {set({{"link_shortener_update", kUpdateAction}, {"link_shortener_get_target_values", kTargetValuesAction}})
           .c_str(),
       Kind::keyNotFound, "link_shortener_publish"},
      {set({{"link_shortener_update", kUpdateAction},
            {"link_shortener_publish", R"({"parameters":{}})"},
            {"link_shortener_get_target_values", kTargetValuesAction}})
           .c_str(),
       Kind::keyNotFound, "link_shortener_publish.feature_key"},
      {"[]", Kind::typeMismatch, ""},
  });
  // Share alone is not enough: the set also needs edit configuration, and the error names the
  // absent action.
  expectFailures<LinkShortenerResultFollowUpActions>({
      {set({{"link_shortener_share", kEmptyAction}}).c_str(), Kind::keyNotFound, "link_shortener_edit_configuration"},
  });
  expectFailures<LinkShortenerNoContentCoreActions>({
      // The definitions are read as their node records: a Boolean switch whose
      // value is a text fails deep inside the action.
      {set({{"link_shortener_update",
             R"({"parameters":{"destination":{"key":"d","type":"string","required":true,"display_name":"D"},)"
             R"("domain":{"key":"d","type":"array","required":true,"display_name":"D"},)"
             R"("alias":{"key":"a","type":"string","required":true,"display_name":"A"},)"
             R"("advanced":{"key":"a","type":"boolean","value":"false","required":true,"display_name":"A"}},)"
             R"("feature_key":"link_shortener"})"}})
           .c_str(),
       Kind::typeMismatch, "link_shortener_update.parameters.advanced.value"},
  });
}

}  // namespace
}  // namespace velk
