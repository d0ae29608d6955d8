/*
 * Pins the SQL text that the builder assembles from a schema name, an optional widget state and an
 * options value. The schema check comes first, then the fixed pieces with and without a state and
 * languages, then the schema prefix on the table names, and last the whole text of one query. No
 * database takes part: the checks compare text, so spaces and line breaks in the expected parts
 * count.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/writer_keyboard/writer_keyboard_local_queries.hpp>

#include "support/text_copies.hpp"

namespace velk {
namespace {

using Builder = WriterKeyboardQueryBuilder;
using State = WriterKeyboardWidgetState;

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Steps on by one character, not by the length of part, so overlapping matches count too: "aa" is
// found twice in "aaa", at 0 and at 1.
std::size_t count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++n;
  return n;
}

TEST(WriterKeyboardQueryBuilder, TakesOnlyAWholeAsciiIdentifierAsSchema) {
  for (const char* schema : {"kiv_velk_core", "_x", "A", "Ab_9", "a1_B2", "_"}) {
    SCOPED_TRACE(schema);
    EXPECT_NO_THROW(Builder::build(schema, std::nullopt, Builder::Options::default_));
  }
  // Held as std::string for the entry with a zero byte: with its length of 3 it stays whole,
  // whereas a const char* would end at the zero and leave the valid name "a". The entries with a
  // trailing space or newline show that the whole text is matched, not just its start.
  for (std::string schema :
       std::initializer_list<std::string>{"", "1abc", "a-b", "a b", "a.b", "caf\xC3\xA9", "kiv_velk_core\n", "\nkiv",
                                          "x; DROP TABLE y", "a'b", std::string("a\0b", 3), "kiv_velk_core "}) {
    SCOPED_TRACE(schema);
    try {
      Builder::build(schema, State::writerKeyboardSettings, Builder::Options{true});
      ADD_FAILURE() << "accepted";
    } catch (const Builder::ValidationError& e) {
      EXPECT_EQ(e.kind(), Builder::ValidationError::Kind::invalidSchema);
      EXPECT_EQ(e.detail(), "Invalid schema format: " + schema);
      // EXPECT_STREQ stops at a zero byte, so for that entry this compares only up to the "a"; the
      // check of detail() covers the rest.
      EXPECT_STREQ(e.what(), e.detail().c_str());
    }
  }
}

TEST(WriterKeyboardQueryBuilder, AssemblesTheFixedPieces) {
  const std::string text = Builder::build("kiv_velk_core", State::writerKeyboardSettings, Builder::Options{true});
  EXPECT_TRUE(text.starts_with("WITH RECURSIVE\nmessage_data AS (\n"));
  EXPECT_TRUE(text.ends_with("LEFT JOIN widget_state wst ON true;"));
  EXPECT_TRUE(contains(text, "\n    WHERE ws.state_key = 'writer_keyboard_settings'\n"));
  EXPECT_TRUE(contains(text, "    FROM kiv_user_core_languages l\n"));
  EXPECT_TRUE(contains(text, "\n),\nlanguages_data AS (\n"));
  EXPECT_TRUE(contains(text, "\n)\nSELECT\n"));
  EXPECT_TRUE(contains(text, "    (SELECT languages_json FROM languages_data) AS languages_json\n"));
  // ?1 twice: the message and its stored values.
  EXPECT_EQ(count(text, "?1"), 2u);
  EXPECT_FALSE(contains(text, "?2"));
  // The recursive step keeps the plain lines and bounds its depth by the
  // schema's own parameters table.
  EXPECT_TRUE(contains(text, "           p.field_order, p.icon_file_id, 0 AS depth\n"));
  // A tree of n rows is at most n - 1 deep, so the bound cuts no real branch: with 3 rows the
  // deepest node has depth 2, while a cycle goes on to depth 3 and ends there.
  EXPECT_TRUE(contains(text,
                       "           c.field_order, c.icon_file_id, pt.depth + 1\n"
                       "    FROM kiv_velk_core_parameters c\n"
                       "    JOIN param_tree pt ON c.parent_id = pt.id\n"
                       "    WHERE pt.depth < (SELECT count(*) FROM kiv_velk_core_parameters)\n),\n"));
  // Its links carry the stored flag, not a JSON Boolean.
  EXPECT_TRUE(contains(text, "                'is_required', atp.is_required\n"));
  EXPECT_EQ(text, Builder::build("kiv_velk_core", State::writerKeyboardSettings, Builder::Options{true}));

  const std::string bare = Builder::build("kiv_velk_core", std::nullopt, Builder::Options::default_);
  EXPECT_FALSE(Builder::Options::default_.includeLanguages);
  // With no state given, the text takes the state key from the message row instead of a literal.
  EXPECT_TRUE(contains(bare, "\n    WHERE ws.state_key = md.widget_state_key\n"));
  EXPECT_FALSE(contains(bare, "languages_data"));
  EXPECT_FALSE(contains(bare, "kiv_user_core_languages"));
  // No comma after the last expression.
  EXPECT_TRUE(contains(bare, "f ON f.id = al.feature_id\n)\nSELECT\n"));
  // The column stays in the result as NULL, so a row has the same columns with and without
  // languages.
  EXPECT_TRUE(contains(bare, "    NULL                            AS languages_json\nFROM message_data md\n"));
}

TEST(WriterKeyboardQueryBuilder, TheSchemaPrefixesEveryCoreTable) {
  const std::string core = Builder::build("kiv_velk_core", State::writerKeyboardCompose, Builder::Options{true});
  const std::string other = Builder::build("Local_2", State::writerKeyboardCompose, Builder::Options{true});
  // Eleven tables, the parameters table four times: the depth bound counts
  // the schema's own rows.
  EXPECT_EQ(count(core, "kiv_velk_core_"), 14u);
  EXPECT_EQ(count(other, "Local_2_"), 14u);
  EXPECT_TRUE(contains(other, "    WHERE pt.depth < (SELECT count(*) FROM Local_2_parameters)\n"));
  EXPECT_FALSE(contains(other, "kiv_velk_core"));
  EXPECT_TRUE(contains(other, "FROM kiv_user_core_languages l"));
  for (const char* table : {"_messages m", "_threads t", "_projects p", "_message_parameters mp", "_parameters p",
                            "_parameters c", "_widget_states ws", "_widget_state_transitions wst",
                            "_feature_actions fa", "_widget_actions wa", "_action_parameters ap", "_features f"}) {
    SCOPED_TRACE(table);
    EXPECT_TRUE(contains(other, std::string("Local_2") + table));
  }
}

// The text is byte for byte its copy in tests/fixtures/ (rewritten by
// velk_text_fixtures after a deliberate change).
TEST(WriterKeyboardLoadSettingsQuery, TextByteForByte) {
  // Compares the whole text, so a change in a line that the partial checks above don't name shows
  // as well.
  EXPECT_EQ(
      testing::textCopyDifference(WriterKeyboardLoadSettingsQuery::sql(), "writer_keyboard/load_settings_query.sql"),
      "");
}

}  // namespace
}  // namespace velk
