// The user-text road's row and mapper, which never fails.

#include <gtest/gtest.h>

#include <string>

#include <velk/features/prompt_bar/prompt_bar_user_text.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectSameJson;

// The extra text is pasted in just before the closing brace, so it must be empty or start with a
// comma. The widget key is present but empty, and state goes in unescaped between its quotes.
std::string rowJson(const std::string& state, const std::string& extra = "") {
  return R"({"project_id":"p","project_created_at":"pc","project_updated_at":"pu","thread_id":"t",)"
         R"("thread_created_at":"tc","thread_updated_at":"tu","message_id":"m","message_created_at":"mc",)"
         R"("message_updated_at":"mu","widget_key":"","widget_state_key":")" +
         state + R"(")" + extra + "}";
}

TEST(PromptBarUserText, AttachedFileIdsWithoutNulls) {
  struct Case {
    const char* what;
    // A piece of row JSON, not a bare value. The id list is itself JSON held in a string column,
    // so its quotes are escaped once more.
    std::string column;
    std::optional<std::vector<std::string>> ids;
  } cases[] = {
      {"absent", "", std::nullopt},
      {"empty", R"(,"attached_file_ids_json":"[]")", std::nullopt},
      {"only nulls", R"(,"attached_file_ids_json":"[null,null]")", std::nullopt},
      {"malformed", R"(,"attached_file_ids_json":"[")", std::nullopt},
      {"a number among them", R"(,"attached_file_ids_json":"[\"a\",1]")", std::nullopt},
      {"two around a null, repeats and empty kept", R"(,"attached_file_ids_json":"[\"b\",null,\"a\",\"b\",\"\"]")",
       std::vector<std::string>{"b", "a", "b", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto row = decode<PromptBarUserTextRow>(rowJson("prompt_bar_user_message", c.column));
    // The row decodes even when the list in the column is broken, because the column is plain text
    // at that point; the parse gives nullopt instead of throwing. One number spoils the whole
    // list, so ["a",1] does not yield "a".
    EXPECT_EQ(parseAttachedFileIds(row), c.ids);
  }
}

TEST(PromptBarUserText, TheStateAndTheAgentMessagePlayNoPart) {
  // The row's empty widget key is written as "", not left out, while the widgets object stays
  // empty.
  const std::string expected =
      R"({"action_performed":{"key":"prompt_bar_user_message","feature_key":"prompt_bar"},)"
      R"("project":{"id":"p","thread":{"id":"t","messages":[{"id":"m","content":{"timeline":{}},"widget_key":"",)"
      R"("created_at":"mc","updated_at":"mu"}],"created_at":"tc","updated_at":"tu"},"created_at":"pc",)"
      R"("updated_at":"pu"},"widgets":{}})";
  for (const char* state : {"prompt_bar_user_message", "prompt_bar_ai_message", "prompt_bar_ai_options",
                            "prompt_bar_wild_card_feature_state"}) {
    SCOPED_TRACE(state);
    // The agent message id and the prompt are both null here, and the mapper still answers with
    // the same response for each state.
    const auto response = mapToPromptBarUserTextResponse(decode<PromptBarUserTextRow>(
        rowJson(state, R"(,"agent_user_message_id":null,"user_prompt":null,"attached_file_ids_json":"[]")")));
    expectSameJson(encode(response), expected);
    EXPECT_FALSE(response.project.thread->messages.at(0).content.hud.has_value());
  }
}

TEST(PromptBarUserText, RowsItCannotRead) {
  // One letter too many makes the state unrecognized, which fails the decoding at that column.
  testing::expectDecodeError<PromptBarUserTextRow>(rowJson("prompt_bar_user_messages"),
                                                   DecodingError::Kind::dataCorrupted, "widget_state_key");
  // Written out in full because rowJson puts the widget key in quotes and so cannot make it null.
  // An empty key is accepted, a null one is not.
  testing::expectDecodeError<PromptBarUserTextRow>(
      R"({"project_id":"p","project_created_at":"pc","project_updated_at":"pu","thread_id":"t",)"
      R"("thread_created_at":"tc","thread_updated_at":"tu","message_id":"m","message_created_at":"mc",)"
      R"("message_updated_at":"mu","widget_key":null,"widget_state_key":"prompt_bar_user_message"})",
      DecodingError::Kind::valueNotFound, "widget_key");
}

}  // namespace
}  // namespace velk
