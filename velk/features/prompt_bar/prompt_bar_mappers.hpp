#pragma once

// The mappers of the prompt bar's and the AI chat's local road: each turns
// the one result row of its action's query text into the response the back
// end would send, or throws PromptBarMapperError (or passes on the
// DecodingError of a widget whose actions do not make its action sets).
//
//   mapper                                query text
//   mapToAiChatExportResponse             AiChatExportQuery
//   mapToAiChatInitiateResponse           AiChatInitiateQuery
//   mapToAiChatPlayResponse               AiChatPlayQuery
//   mapToPromptBarSelectOptionResponse    PromptBarSelectOptionQuery
//   mapToPromptBarStopResponse            PromptBarStopQuery
//   mapToPromptBarUpdateModelResponse     PromptBarUpdateModelQuery
//   mapToPromptBarUserMessageResponse     PromptBarUserMessageQuery
//
// No mapper checks the widget key. The AI chat's answers report the feature
// key "ai_chat_standard", the prompt bar's "prompt_bar".

#include <velk/features/prompt_bar/prompt_bar_constants.hpp>
#include <velk/features/prompt_bar/prompt_bar_query_row.hpp>
#include <velk/features/prompt_bar/prompt_bar_responses.hpp>

namespace velk {

// Export and play: the AI-message widget of all the row's actions; the
// state is checked first, then the core actions.
AiChatExportResponse mapToAiChatExportResponse(const PromptBarQueryRow& row);
AiChatPlayResponse mapToAiChatPlayResponse(const PromptBarQueryRow& row);

// The user-message widget without "ai_chat_initiate"; the state must be the
// user message's before anything else is read.
AiChatInitiateResponse mapToAiChatInitiateResponse(const PromptBarQueryRow& row);

// The widget untyped, under the row's own widget key, without
// "prompt_bar_select_option"; no widget at all when the row's actions do
// not read. No check.
PromptBarSelectOptionResponse mapToPromptBarSelectOptionResponse(const PromptBarQueryRow& row);

// The widget of the row's state as a JSON object: a user-message row's
// without "prompt_bar_stop", an AI-message row's with every action (its
// action set requires stop). Core actions are checked first, then the state.
PromptBarStopResponse mapToPromptBarStopResponse(const PromptBarQueryRow& row);

// The update-model widget in the wild-card state, with the stored engine key
// as the content and the global engines ("engines_json") on offer; the
// message keeps the row's widget key as it is. The core actions must hold
// "prompt_bar_update_model".
PromptBarUpdateModelResponse mapToPromptBarUpdateModelResponse(const PromptBarQueryRow& row);

// The AI-message or AI-options widget, by the row's state, without the
// action "prompt_bar_user_message" (compared after the alias, so the stored
// user-message action stays as "ai_agent"); core actions are checked first,
// then the state.
PromptBarUserMessageResponse mapToPromptBarUserMessageResponse(const PromptBarQueryRow& row);

}  // namespace velk
