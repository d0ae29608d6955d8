#pragma once

// Shared by the prompt bar road tests: a query row built from a complete
// base row with some columns replaced, and the mapper-error assertion.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include <velk/envelope/json_value.hpp>
#include <velk/features/prompt_bar/prompt_bar_constants.hpp>
#include <velk/features/prompt_bar/prompt_bar_query_row.hpp>

namespace velk::testing {

// A column's new value: a JSON text (a string column's text is written as
// a JSON string), or nothing to leave the column out.
struct Column {
  std::string name;
  std::optional<AnyCodableValue> value;
};

inline AnyCodableValue text(std::string s) { return AnyCodableValue::string(std::move(s)); }
inline Column set(std::string name, std::string value) { return Column{std::move(name), text(std::move(value))}; }
inline Column null(std::string name) { return Column{std::move(name), AnyCodableValue::null()}; }
inline Column drop(std::string name) { return Column{std::move(name), std::nullopt}; }

// A row in the AI-message state, with no JSON columns but an empty action
// list.
inline std::string promptBarRowJson(std::initializer_list<Column> changes = {}) {
  AnyCodableValue::Object row;
  for (const char* name : {"project_id", "project_created_at", "project_updated_at", "thread_id", "thread_created_at",
                           "thread_updated_at", "message_id", "message_created_at", "message_updated_at"}) {
    row.emplace(name, text(std::string(name) + "-v"));
  }
  row.emplace("widget_key", text("prompt_bar"));
  row.emplace("agent_ai_message_id", text("ai-1"));
  row.emplace("widget_state_key", text("prompt_bar_ai_message"));
  row.emplace("content_type", text("text"));
  row.emplace("widget_actions_json", text("[]"));
  for (const Column& c : changes) {
    if (c.value) {
      row.insert_or_assign(c.name, *c.value);
    } else {
      row.erase(c.name);
    }
  }
  return encode(AnyCodableValue::object(std::move(row)));
}

inline PromptBarQueryRow promptBarRow(std::initializer_list<Column> changes = {}) {
  return decode<PromptBarQueryRow>(promptBarRowJson(changes));
}

// The call throws PromptBarMapperError with exactly this description.
inline void expectPromptBarError(const std::function<void()>& call, PromptBarMapperError::Kind kind,
                                 const std::string& description) {
  try {
    call();
    ADD_FAILURE() << "no PromptBarMapperError";
  } catch (const PromptBarMapperError& e) {
    EXPECT_EQ(e.kind(), kind);
    EXPECT_EQ(e.what(), description);
  }
}

}  // namespace velk::testing
