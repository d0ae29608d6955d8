/*
 * Checks how a query row is decoded and how the JSON texts held in its columns are then parsed.
 * The two stages fail differently: the row reports a DecodingError with a column name, while the
 * column parsers throw WriterKeyboardMapperError with one fixed text per column. The row keeps its
 * JSON columns as plain strings, so a column's content is looked at only when its own parser is
 * called.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/features/writer_keyboard/writer_keyboard_query_row.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using Kind = DecodingError::Kind;
using Map = std::map<std::string, std::string>;

// The members stand without braces so that each test can append columns and close the object
// itself. widget_key has to stay last, because one case cuts the text off at that member.
const std::string kRequired =
    R"("project_id":"p","project_created_at":"pc","project_updated_at":"pu","thread_id":"t","thread_created_at":"tc",)"
    R"("thread_updated_at":"tu","message_id":"m","message_created_at":"mc","message_updated_at":"mu",)"
    R"("widget_key":"writer_keyboard")";

TEST(WriterKeyboardQueryRow, DecodesFromTheColumnsByName) {
  auto row = decode<WriterKeyboardQueryRow>(
      "{" + kRequired +
      R"(,"parameters_json":"[]","widget_state_key":"writer_keyboard_compose","param_tree_json":"[]",)"
      R"("widget_actions_json":"[]","languages_json":null})");
  EXPECT_EQ(row.widgetStateKey, WriterKeyboardWidgetState::writerKeyboardCompose);
  EXPECT_EQ(row.languagesJson, std::nullopt);
  EXPECT_EQ(row.widgetActionsJson, "[]");
  // The other optional columns are left out here, so both a missing column and a null one are
  // accepted.
  EXPECT_EQ(decode<WriterKeyboardQueryRow>("{" + kRequired + R"(,"widget_state_key":null})").widgetStateKey,
            std::nullopt);

  using testing::decoding;
  // Several of these objects also lack later columns. The expected path shows that decoding stops
  // at the first bad column in reading order, as with project_updated_at, which is null while
  // thread_created_at is missing.
  testing::expectFailures({
      {"other state", decoding<WriterKeyboardQueryRow>("{" + kRequired + R"(,"widget_state_key":"qr_code_result"})"),
       Kind::dataCorrupted, "widget_state_key"},
      {"state in capitals",
       decoding<WriterKeyboardQueryRow>("{" + kRequired + R"(,"widget_state_key":"Writer_keyboard_compose"})"),
       Kind::dataCorrupted, "widget_state_key"},
      {"null timestamp",
       decoding<WriterKeyboardQueryRow>(
           R"({"project_id":"p","project_created_at":"pc","project_updated_at":null,"thread_id":"t"})"),
       Kind::valueNotFound, "project_updated_at"},
      {"numeric id", decoding<WriterKeyboardQueryRow>(R"({"project_id":1})"), Kind::typeMismatch, "project_id"},
      {"no widget key",
       decoding<WriterKeyboardQueryRow>(std::string("{") + kRequired.substr(0, kRequired.find(R"(,"widget_key")")) +
                                        "}"),
       Kind::keyNotFound, "widget_key"},
      {"tree as an array", decoding<WriterKeyboardQueryRow>("{" + kRequired + R"(,"param_tree_json":[]})"),
       Kind::typeMismatch, "param_tree_json"},
  });
}

TEST(WriterKeyboardColumns, StoredValuesByKey) {
  struct Case {
    std::optional<std::string> json;
    std::optional<Map> map;  // none: jsonParseError
  };
  // Absent, empty and [] texts give an empty map. For a repeated key the last value wins, so "a"
  // ends as "2". Entries with a null or missing value or an empty key are dropped, but an empty
  // value is kept and blanks are not trimmed. A non-string value or a missing key fails the whole
  // text, even after good entries.
  const Case cases[] = {
      {std::nullopt, Map{}},
      {"", Map{}},
      {"[]", Map{}},
      {R"([{"key":"a","value":"1"},{"key":"a","value":"2"},{"key":"b","value":""}])", Map{{"a", "2"}, {"b", ""}}},
      {R"([{"key":"a","value":null},{"key":"","value":"x"},{"key":"c"},{"key":"d","value":" D "}])", Map{{"d", " D "}}},
      {R"([{"key":"a","value":"1"},{"key":"b","value":2}])", std::nullopt},
      {R"([{"key":"a","value":true}])", std::nullopt},
      {R"([{"value":"1"}])", std::nullopt},
      {R"({"key":"a","value":"1"})", std::nullopt},
      {"[", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json.value_or("<none>"));
    if (c.map) {
      EXPECT_EQ(parseWriterKeyboardSettingsParameters(c.json), *c.map);
    } else {
      try {
        parseWriterKeyboardSettingsParameters(c.json);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test by itself.
        ADD_FAILURE() << "parsed";
      } catch (const WriterKeyboardMapperError& e) {
        EXPECT_EQ(e, WriterKeyboardMapperError::jsonParseError("Failed to parse parameters_json"));
      }
    }
  }
}

// Templated because the parsers passed in return different types; the result is discarded, since
// only the thrown error matters.
template <class F>
void expectParseError(F parse, const std::optional<std::string>& json, const char* text) {
  SCOPED_TRACE(json.value_or("<none>"));
  try {
    parse(json);
    ADD_FAILURE() << "parsed";
  } catch (const WriterKeyboardMapperError& e) {
    EXPECT_EQ(e.kind(), WriterKeyboardMapperError::Kind::jsonParseError);
    EXPECT_EQ(e.detail(), text);
  }
}

TEST(WriterKeyboardColumns, ParameterTreeAndLanguages) {
  EXPECT_TRUE(parseWriterKeyboardFlatParamNodes(std::nullopt).empty());
  EXPECT_TRUE(parseWriterKeyboardFlatParamNodes("[]").empty());
  const auto nodes = parseWriterKeyboardFlatParamNodes(
      R"([{"id":"2","key":"b","type":"t","depth":1,"parent_id":"1","field_order":null},)"
      R"({"id":"1","key":"a","type":"t","depth":0,"value":"v","display_name":"A"}])");
  // Fatal on purpose: the indexing below would run out of bounds on a shorter list.
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].parentId, "1");  // array order, not sorted
  EXPECT_EQ(nodes[1].displayName, "A");
  // Unlike the settings parameters, an empty text is an error here. The last two entries show that
  // depth is required and that a node's value must be a string.
  for (const char* bad : {"", "{}", "[1]", R"([{"id":"1","key":"a","type":"t"}])",
                          R"([{"id":"1","key":"a","type":"t","depth":0,"value":3}])"}) {
    expectParseError(parseWriterKeyboardFlatParamNodes, bad, "Failed to parse param_tree_json");
  }

  EXPECT_TRUE(parseWriterKeyboardLanguages(std::nullopt).empty());
  // The parentheses around the expected vector keep the commas inside its braces from splitting
  // the macro's arguments.
  EXPECT_EQ(parseWriterKeyboardLanguages(R"([{"code":"de","name_us":"German","name_origin":null},)"
                                         R"({"code":"en","bcp_47":"en-US","name_us":"English","name_origin":"E"}])"),
            (std::vector<RawKeyboardSupportedLanguage>{{"de", std::nullopt, "German", std::nullopt},
                                                       {"en", "en-US", "English", "E"}}));
  // The text "null" is an error, although an absent column gives an empty list.
  for (const char* bad : {"", "null", R"([{"code":"de"}])", R"([{"code":"de","name_us":"G","bcp_47":1}])"}) {
    expectParseError(parseWriterKeyboardLanguages, bad, "Failed to parse languages_json");
  }
}

}  // namespace
}  // namespace velk
