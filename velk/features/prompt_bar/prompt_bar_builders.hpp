#pragma once

// The pieces of a prompt bar or AI chat answer that the mappers assemble
// from one query row: the message content, the project with its thread and
// one message, and the typed widget made from the assembled actions.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/prompt_bar/prompt_bar_constants.hpp>
#include <velk/features/prompt_bar/prompt_bar_content.hpp>
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>
#include <velk/features/prompt_bar/prompt_bar_query_row.hpp>
#include <velk/features/prompt_bar/prompt_bar_responses.hpp>
#include <velk/features/prompt_bar/prompt_bar_widget_actions.hpp>

namespace velk {

// One action map of the assembled actions.
using PromptBarActionMap = std::map<std::string, AssembledAction>;

// A JSON text column decoded as T; absent when the column is absent or does
// not decode as T. Nothing is reported.
template <class T>
std::optional<T> parsePromptBarJsonColumn(const std::optional<std::string>& text) {
  return decodeJsonColumn<T>(text);
}

// The content of a message: a timeline body with the AI message's text,
// image, video and audio, and its sources and options (null elements
// dropped; an element that does not read, or nothing left, gives none).
// Never a head-up body.
PromptBarContent buildPromptBarContentFromRow(const PromptBarQueryRow& row);

// The project with its thread and one message carrying `content`, every id
// and timestamp copied from the row; an empty widget key gives the message
// the prompt bar's key.
Project<PromptBarContent> buildPromptBarProjectFromRow(const PromptBarQueryRow& row, PromptBarContent content);

// The typed widgets of the row's own state and message, made by writing the
// action maps as widget JSON and decoding that: a set that lacks an action
// it requires, or parameters of another shape, fail with the reader's
// DecodingError, unchanged.
PromptBarAiMessageWidget makePromptBarAiMessageWidget(const PromptBarQueryRow& row,
                                                      const std::optional<PromptBarActionMap>& core,
                                                      const std::optional<PromptBarActionMap>& followUp);
PromptBarUserMessageWidget makePromptBarUserMessageWidget(const PromptBarQueryRow& row,
                                                          const std::optional<PromptBarActionMap>& core,
                                                          const std::optional<PromptBarActionMap>& followUp);
PromptBarAiOptionsWidget makePromptBarAiOptionsWidget(const PromptBarQueryRow& row,
                                                      const std::optional<PromptBarActionMap>& core,
                                                      const std::optional<PromptBarActionMap>& followUp);

// The AI-message widget of the export and play answers: the state must be
// "prompt_bar_ai_message" (else unexpectedWidgetState "Expected
// prompt_bar_ai_message, got <state>"), then core actions must be there
// (else missingRequiredField "<actionKey> requires core widget actions but
// none were found").
PromptBarAiMessageWidget buildPromptBarAiMessageWidgetFromRow(const PromptBarQueryRow& row,
                                                              const std::optional<PromptBarActionMap>& core,
                                                              const std::optional<PromptBarActionMap>& followUp,
                                                              std::string_view actionKey);

// The stop answer's widget as a JSON object: core actions must be there
// first (missingRequiredField as above), then the state must be the user
// message's or the AI message's (else unexpectedWidgetState "<actionKey>
// expected user_message or ai_message, got <state>"); the widget is that
// state's typed widget.
PromptBarAnyCodable::Map buildPromptBarStopWidgetFromRow(const PromptBarQueryRow& row,
                                                         const std::optional<PromptBarActionMap>& core,
                                                         const std::optional<PromptBarActionMap>& followUp,
                                                         std::string_view actionKey);

// A typed widget as a JSON object; invalidFieldType "Widget encoded to
// non-dictionary JSON" when its JSON is not an object.
template <class TypedWidget>
PromptBarAnyCodable::Map encodePromptBarWidgetToObject(const TypedWidget& widget) {
  PromptBarAnyCodable value = decode<PromptBarAnyCodable>(encode(widget));
  if (value.kind() != PromptBarAnyCodable::Kind::map) {
    throw PromptBarMapperError::invalidFieldType("Widget encoded to non-dictionary JSON");
  }
  return std::get<PromptBarAnyCodable::Map>(std::move(value.value));
}

}  // namespace velk
