#pragma once

// The request bodies of the prompt bar's actions (AI agent, user message,
// select option, stop, update model) and of the AI chat's (initiate, play,
// export). None carries a thread id. A request stores the action key and
// widget state it is given, except where its factory fixes or checks one
// (the AI agent request's key, the update-model request's state); decoding
// takes any value of the enumerations.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/features/prompt_bar/prompt_bar_vocabulary.hpp>

namespace velk {

// The widget states from which the AI agent may be asked: two of the prompt
// bar's four states, as an enumeration of its own.
enum class AiAgentWidgetState { promptBarUserMessage, promptBarAiMessage };
constexpr auto velkEnumTable(AiAgentWidgetState) {
  using enum AiAgentWidgetState;
  return makeEnumTable<AiAgentWidgetState>("AiAgentWidgetState", {{promptBarUserMessage, "prompt_bar_user_message"},
                                                                  {promptBarAiMessage, "prompt_bar_ai_message"}});
}

// The kind of answer a user message asks for.
enum class PromptBarResponseType { text, image, video, webSearch };
constexpr auto velkEnumTable(PromptBarResponseType) {
  using enum PromptBarResponseType;
  return makeEnumTable<PromptBarResponseType>(
      "PromptBarResponseType", {{text, "text"}, {image, "image"}, {video, "video"}, {webSearch, "web_search"}});
}

// An action request over an action key, a widget state and a message id,
// with the action's parameters; the requests of one shape share it.
template <class Key, class State, class Parameters>
struct PromptBarActionRequest {
  Key featureActionKey{};
  State widgetState{};
  std::string messageId;
  Parameters parameters;
  bool operator==(const PromptBarActionRequest&) const = default;
};

namespace detail {
// The keys of every request with parameters and a required message id.
template <class R>
auto actionRequestFields() {
  using namespace keys;
  return std::make_tuple(required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("message_id", &R::messageId),
                         required("parameters", &R::parameters));
}
}  // namespace detail

template <class Key, class State, class Parameters>
auto velkFieldsOf(std::type_identity<PromptBarActionRequest<Key, State, Parameters>>) {
  return detail::actionRequestFields<PromptBarActionRequest<Key, State, Parameters>>();
}

// The same without parameters.
template <class Key>
struct PromptBarMessageRequest {
  Key featureActionKey{};
  PromptBarWidgetState widgetState{};
  std::string messageId;
  bool operator==(const PromptBarMessageRequest&) const = default;
};

template <class Key>
auto velkFieldsOf(std::type_identity<PromptBarMessageRequest<Key>>) {
  using R = PromptBarMessageRequest<Key>;
  using namespace keys;
  return std::make_tuple(required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("message_id", &R::messageId));
}

// --- AI agent --------------------------------------------------------------

// The prompt and what the user attached to it; the attached action's
// parameters map each parameter key to its values.
struct AiAgentParameters {
  std::string promptBarUserPrompt;
  std::optional<std::string> promptBarUserMessageId;
  std::optional<std::vector<std::string>> promptBarAttachedFileIds;
  std::optional<std::string> promptBarAttachedActionKey;
  std::optional<std::string> promptBarAttachedActionText;
  std::optional<std::string> promptBarAttachedActionMessageId;
  std::optional<std::map<std::string, std::vector<std::string>>> promptBarAttachedActionParameters;
  bool operator==(const AiAgentParameters&) const = default;
};
VELK_CODABLE(AiAgentParameters);

// A prompt sent to the AI agent. A request the caller builds carries the
// action key "ai_agent" (`make`, or leaving `featureActionKey` as it
// starts); a decoded one keeps the key it carried.
struct AiAgentRequest {
  PromptBarActionKeys featureActionKey = PromptBarActionKeys::aiAgent;
  AiAgentWidgetState widgetState = AiAgentWidgetState::promptBarUserMessage;
  std::string messageId;
  AiAgentParameters parameters;

  static AiAgentRequest make(AiAgentWidgetState widgetState, std::string messageId, AiAgentParameters parameters);

  bool operator==(const AiAgentRequest&) const = default;
};
VELK_CODABLE(AiAgentRequest);

// --- user message ----------------------------------------------------------

// The AI agent's parameters without the user message id, with the kind of
// answer asked for.
struct PromptBarUserMessageParameters {
  std::string promptBarUserPrompt;
  std::optional<std::vector<std::string>> promptBarAttachedFileIds;
  std::optional<std::string> promptBarAttachedActionKey;
  std::optional<std::string> promptBarAttachedActionText;
  std::optional<std::string> promptBarAttachedActionMessageId;
  std::optional<std::map<std::string, std::vector<std::string>>> promptBarAttachedActionParameters;
  PromptBarResponseType type = PromptBarResponseType::text;
  bool operator==(const PromptBarUserMessageParameters&) const = default;
};
VELK_CODABLE(PromptBarUserMessageParameters);

using PromptBarUserMessageRequest =
    PromptBarActionRequest<PromptBarActionKeys, PromptBarWidgetState, PromptBarUserMessageParameters>;

// --- select option ---------------------------------------------------------

struct PromptBarSelectOptionParameters {
  std::string promptBarOption;
  bool operator==(const PromptBarSelectOptionParameters&) const = default;
};
VELK_CODABLE(PromptBarSelectOptionParameters);

using PromptBarSelectOptionRequest =
    PromptBarActionRequest<PromptBarActionKeys, PromptBarWidgetState, PromptBarSelectOptionParameters>;

// --- stop ------------------------------------------------------------------

using PromptBarStopRequest = PromptBarMessageRequest<PromptBarActionKeys>;

// --- update model ----------------------------------------------------------

namespace detail {
struct UpdateModelParametersTag;
struct UpdateModelContentTag;
}  // namespace detail

// A record holding an optional engine key; the update-model request's
// parameters and the update-model answer's message content share it.
template <class Tag>
struct PromptBarEngineKeyRecord {
  std::optional<std::string> engineKey;
  bool operator==(const PromptBarEngineKeyRecord&) const = default;
};

template <class Tag>
auto velkFieldsOf(std::type_identity<PromptBarEngineKeyRecord<Tag>>) {
  using R = PromptBarEngineKeyRecord<Tag>;
  return std::make_tuple(keys::optional("engine_key", &R::engineKey));
}

// The chosen engine; {} when none is chosen.
using PromptBarUpdateModelParameters = PromptBarEngineKeyRecord<detail::UpdateModelParametersTag>;

// A request to change the prompt bar's model. It belongs to the wild-card
// state: `make` refuses any other state with std::invalid_argument, and a
// request built memberwise starts in it. Decoding takes any state.
struct PromptBarUpdateModelRequest {
  PromptBarActionKeys featureActionKey = PromptBarActionKeys::promptBarUpdateModel;
  PromptBarWidgetState widgetState = PromptBarWidgetState::promptBarWildCardFeatureState;
  std::optional<std::string> messageId;
  PromptBarUpdateModelParameters parameters;

  static PromptBarUpdateModelRequest make(PromptBarActionKeys featureActionKey, PromptBarWidgetState widgetState,
                                          std::optional<std::string> messageId,
                                          PromptBarUpdateModelParameters parameters);

  bool operator==(const PromptBarUpdateModelRequest&) const = default;
};
VELK_CODABLE(PromptBarUpdateModelRequest);

// --- AI chat ---------------------------------------------------------------

// Starts a chat in one of its modes; the body names only the mode.
struct AiChatInitiateRequest {
  MarloFeatureKey featureKey = MarloFeatureKey::aiChatStandard;
  bool operator==(const AiChatInitiateRequest&) const = default;
};
VELK_CODABLE(AiChatInitiateRequest);

// Asks for an answer to be read aloud.
using AiChatPlayRequest = PromptBarMessageRequest<MarloActionKeys>;

// The format the user chose.
struct AiChatExportParameters {
  AiChatExportFormat aiChatExportFormat = AiChatExportFormat::text;
  bool operator==(const AiChatExportParameters&) const = default;
};
VELK_CODABLE(AiChatExportParameters);

using AiChatExportRequest = PromptBarActionRequest<MarloActionKeys, PromptBarWidgetState, AiChatExportParameters>;

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiAgentWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::PromptBarResponseType);
