// The prompt bar query row, the content and project built from it, and the
// mapper error's description.

#include <gtest/gtest.h>

#include <velk/features/prompt_bar/prompt_bar_builders.hpp>

#include "features/prompt_bar/prompt_bar_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace testing;
using Kind = DecodingError::Kind;

// A NULL optional column and one the row lacks both read as no value, while state and content type
// turn into enum cases.
TEST(PromptBarQueryRowTest, DecodesByColumn) {
  const PromptBarQueryRow row = promptBarRow({null("content_text"), set("image_file_id", "img")});
  EXPECT_EQ(row.agentAiMessageId, "ai-1");
  EXPECT_EQ(row.contentText, std::nullopt);
  EXPECT_EQ(row.imageFileId, "img");
  EXPECT_EQ(row.enginesJson, std::nullopt);
  EXPECT_EQ(row.widgetStateKey, PromptBarWidgetState::promptBarAiMessage);
  EXPECT_EQ(promptBarRow({set("widget_state_key", "prompt_bar_ai_options")}).widgetStateKey,
            PromptBarWidgetState::promptBarAiOptions);
  EXPECT_EQ(promptBarRow({set("content_type", "video")}).contentType, ExportContentType::video);

  // A NULL widget key is the empty text; a blank one stays.
  EXPECT_EQ(promptBarRow({null("widget_key")}).widgetKey, "");
  // Only NULL is turned into the empty text; a single space is not trimmed, and later code treats
  // it as a real key.
  EXPECT_EQ(promptBarRow({set("widget_key", " ")}).widgetKey, " ");
}

// A column that is NULL and a column that is missing are different errors: valueNotFound against
// keyNotFound. The widget key may be NULL but must be present. Where two columns are missing, the
// one read first is reported, so project_id wins over widget_key and reordering the reads would
// change the result.
TEST(PromptBarQueryRowTest, RefusesRowsItCannotRead) {
  struct Case {
    const char* what;
    std::string json;
    Kind kind;
    const char* path;
  } cases[] = {
      {"no AI message", promptBarRowJson({null("agent_ai_message_id")}), Kind::valueNotFound, "agent_ai_message_id"},
      {"AI message column missing", promptBarRowJson({drop("agent_ai_message_id")}), Kind::keyNotFound,
       "agent_ai_message_id"},
      {"widget key missing", promptBarRowJson({drop("widget_key")}), Kind::keyNotFound, "widget_key"},
      {"columns are read in order", promptBarRowJson({drop("widget_key"), drop("project_id")}), Kind::keyNotFound,
       "project_id"},
      {"widget key not a text", promptBarRowJson({{"widget_key", AnyCodableValue::int_(1)}}), Kind::typeMismatch,
       "widget_key"},
      {"no widget state", promptBarRowJson({null("widget_state_key")}), Kind::valueNotFound, "widget_state_key"},
      {"state one letter short", promptBarRowJson({set("widget_state_key", "prompt_bar_ai_option")}),
       Kind::dataCorrupted, "widget_state_key"},
      {"content type outside its cases", promptBarRowJson({set("content_type", "audio")}), Kind::dataCorrupted,
       "content_type"},
      {"a text column holding a number", promptBarRowJson({{"sources_json", AnyCodableValue::int_(1)}}),
       Kind::typeMismatch, "sources_json"},
      {"not an object", "[]", Kind::typeMismatch, ""},
  };
  // The path is checked along with the kind, since several cases share a kind and differ only in
  // the column at fault.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectDecodeError<PromptBarQueryRow>(c.json, c.kind, c.path);
  }
}

TEST(PromptBarQueryRowTest, WritesPresentColumnsOnly) {
  // The two NULL columns take different ways out: options_json is optional and disappears, while
  // widget_key was read as "" and is written as such.
  const std::string written = encode(promptBarRow({null("widget_key"), null("options_json")}));
  EXPECT_EQ(written.find("null"), std::string::npos) << written;
  EXPECT_EQ(written.find("options_json"), std::string::npos) << written;
  // The column has to be written even when empty, because a row without widget_key cannot be read
  // again.
  EXPECT_NE(written.find(R"("widget_key":"")"), std::string::npos) << written;
  // Reading the text back and writing it once more must change nothing.
  expectSameJson(encode(decode<PromptBarQueryRow>(written)), written);
}

// Null entries are dropped first, and an entry that cannot be read then discards the whole list. A
// source, a null and another source give two sources, but a good source beside one without a title
// gives none. A list with nothing left is reported as no value, not as an empty list.
TEST(PromptBarContentFromRow, SourcesAndOptionsAreAllOrNothing) {
  // The null icon here must read the same as a missing one, as the expected value for "A" shows.
  const std::string source = R"({"title":"A","icon":null})";
  const std::string other = R"({"title":"B","link":"l"})";
  struct Case {
    const char* what;
    std::string column;
    std::optional<std::vector<AiChatSource>> sources;
  } cases[] = {
      {"empty list", "[]", std::nullopt},
      {"only a null", "[null]", std::nullopt},
      {"two and a null", "[" + source + ",null," + other + "]",
       std::vector<AiChatSource>{{"A", std::nullopt, std::nullopt, std::nullopt},
                                 {"B", std::nullopt, std::nullopt, "l"}}},
      {"one without a title", "[" + source + R"(,{"icon":"i"}])", std::nullopt},
      {"not JSON", "[{", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PromptBarContent content = buildPromptBarContentFromRow(promptBarRow({set("sources_json", c.column)}));
    EXPECT_EQ(content.timeline->sources, c.sources);
  }
  // Returns a copy of the options, since the content they come from is gone when the lambda ends.
  auto options = [](std::string column) {
    return buildPromptBarContentFromRow(promptBarRow({set("options_json", std::move(column))})).timeline->options;
  };
  // Members other than label and value are ignored, so the numeric is_selected does no harm, and
  // the leading null is skipped: one option remains.
  EXPECT_EQ(options(R"([null,{"id":"o","label":"L","value":"v","is_selected":1}])"),
            (std::vector<PromptBarOption>{{"L", "v"}}));
  // A null value makes the option unreadable, and the list is lost with it.
  EXPECT_EQ(options(R"([{"label":"L","value":null}])"), std::nullopt);
  EXPECT_EQ(options("[null]"), std::nullopt);
}

// The row also carries follow-ups and a prompt parameter, which must not show up in the content.
TEST(PromptBarContentFromRow, IsATimelineOfTheAnswersMediaOnly) {
  const PromptBarContent content = buildPromptBarContentFromRow(
      promptBarRow({set("content_text", "t"), set("audio_file_id", "a"), set("image_file_id", "i"),
                    set("video_file_id", "v"), set("followups_json", R"([{"attached_action_key":"k","label":"l"}])"),
                    set("parameters_json", R"([{"key":"prompt","value":"p"}])")}));
  EXPECT_FALSE(content.hud.has_value());
  PromptBarContentBody expected;
  expected.contentText = "t";
  expected.audioFileId = "a";
  expected.imageFileId = "i";
  expected.videoFileId = "v";
  // Comparing the whole body, not just the four fields set above, also catches a field that should
  // have stayed empty.
  EXPECT_EQ(content.timeline, expected);
}

TEST(PromptBarProjectFromRow, AnEmptyWidgetKeyIsThePromptBars) {
  // Builds a project from a row that differs in one column and returns the widget key of its first
  // message. The empty second argument is the message content.
  auto widgetKeyOf = [](Column column) {
    return buildPromptBarProjectFromRow(promptBarRow({std::move(column)}), {}).thread->messages.at(0).widgetKey;
  };
  EXPECT_EQ(widgetKeyOf(set("widget_key", "")), "prompt_bar");
  // The row itself holds "" for a NULL key; the replacement by "prompt_bar" happens only when the
  // project is built.
  EXPECT_EQ(widgetKeyOf(null("widget_key")), "prompt_bar");
  // The fallback is for the empty text alone, so a blank key passes through, as does any other
  // stored key.
  EXPECT_EQ(widgetKeyOf(set("widget_key", " ")), " ");
  EXPECT_EQ(widgetKeyOf(set("widget_key", "ai_chat_user_message")), "ai_chat_user_message");

  // The project holds one thread with one message, and each level takes its own pair of timestamps
  // from the row. Empty content is written as {} and not left out.
  const auto project = buildPromptBarProjectFromRow(promptBarRow(), {});
  expectSameJson(
      encode(project),
      R"({"id":"project_id-v","thread":{"id":"thread_id-v","messages":[{"id":"message_id-v","content":{},)"
      R"("widget_key":"prompt_bar","created_at":"message_created_at-v","updated_at":"message_updated_at-v"}],)"
      R"("created_at":"thread_created_at-v","updated_at":"thread_updated_at-v"},)"
      R"("created_at":"project_created_at-v","updated_at":"project_updated_at-v"})");
}

TEST(PromptBarMapperErrorTest, DescribesItsCaseAndDetail) {
  EXPECT_STREQ(PromptBarMapperError::missingRequiredField("x").what(), "PromptBarMapper: missingRequiredField (x)");
  // An empty detail keeps its parentheses, so the shape of the message does not depend on the
  // detail.
  EXPECT_STREQ(PromptBarMapperError::missingRequiredField("").what(), "PromptBarMapper: missingRequiredField ()");
  const auto e = PromptBarMapperError::unexpectedWidgetState("s");
  EXPECT_EQ(e.kind(), PromptBarMapperError::Kind::unexpectedWidgetState);
  EXPECT_EQ(e.detail(), "s");
  // The description is the same text as what(), with the bare detail available separately.
  EXPECT_EQ(e.errorDescription(), "PromptBarMapper: unexpectedWidgetState (s)");
  EXPECT_STREQ(PromptBarMapperError::invalidFieldType("t").what(), "PromptBarMapper: invalidFieldType (t)");
  // This constant is not the fallback key: an empty widget key becomes "prompt_bar", not this
  // text.
  EXPECT_EQ(PromptBarConstants::userMessageWidgetKey, "ai_chat_user_message");
}

}  // namespace
}  // namespace velk
