#pragma once

// The fixed keys of the prompt bar and the AI chat, and the error of their
// local road.

#include <string_view>

#include <velk/envelope/mapper_error.hpp>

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
class PromptBarMapperError : public BasicMapperError<PromptBarMapperError, detail::CommonMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "PromptBarMapper";

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk
