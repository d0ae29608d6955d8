#pragma once

// The fixed keys of the prompt bar and the AI chat, and the error of their
// local road.

#include <exception>
#include <string>
#include <string_view>

namespace velk {

// The widget key of the prompt bar widget, for the host.
inline constexpr std::string_view PROMPT_BAR_WIDGET_KEY = "prompt_bar";

struct PromptBarConstants {
  // The feature key of the prompt bar's actions.
  static constexpr std::string_view promptBarFeatureKey = "prompt_bar";
  // The widget key of an AI chat user message.
  static constexpr std::string_view userMessageWidgetKey = "ai_chat_user_message";
  // The feature key the AI chat's actions report, whatever the chat's mode.
  static constexpr std::string_view aiChatFeatureKey = "ai_chat_standard";
};

// The error the prompt bar mappers and widget builders raise themselves. Its
// description is "PromptBarMapper: <case> (<detail>)", the detail carried as
// it is.
class PromptBarMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, invalidFieldType, unexpectedWidgetState };

  static PromptBarMapperError missingRequiredField(std::string detail) {
    return PromptBarMapperError(Kind::missingRequiredField, std::move(detail));
  }
  static PromptBarMapperError invalidFieldType(std::string detail) {
    return PromptBarMapperError(Kind::invalidFieldType, std::move(detail));
  }
  static PromptBarMapperError unexpectedWidgetState(std::string detail) {
    return PromptBarMapperError(Kind::unexpectedWidgetState, std::move(detail));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  PromptBarMapperError(Kind kind, std::string detail);

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk
