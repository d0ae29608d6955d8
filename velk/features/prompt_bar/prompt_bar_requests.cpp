/*
 * Lists the JSON keys of the request bodies that are not plain template shapes, and builds the two
 * requests that have a factory. The two prompt-carrying parameter records join a shared run of
 * attachment keys with keys of their own, so both read attachments alike. The factories apply
 * their rule only to requests built in code, since decoding works from the key tables alone.
 */
#include <velk/features/prompt_bar/prompt_bar_requests.hpp>

#include <stdexcept>
#include <utility>

namespace velk {

namespace {

// The attachment keys that the AI agent's parameters and the user message's
// parameters share, in their reading order.
template <class R>
auto attachmentFields() {
  using namespace keys;
  // The two records have no common base, so the member pointers are formed anew for each `R`. A
  // key added here needs a member of the same name in both records, or the one lacking it will not
  // compile.
  return std::make_tuple(optional("prompt_bar_attached_file_ids", &R::promptBarAttachedFileIds),
                         optional("prompt_bar_attached_action_key", &R::promptBarAttachedActionKey),
                         optional("prompt_bar_attached_action_text", &R::promptBarAttachedActionText),
                         optional("prompt_bar_attached_action_message_id", &R::promptBarAttachedActionMessageId),
                         optional("prompt_bar_attached_action_parameters", &R::promptBarAttachedActionParameters));
}

const auto& aiAgentParameterFields() {
  using R = AiAgentParameters;
  using namespace keys;
  // Built once, on the first call, and static because the function returns a reference to it. The
  // joined tuple is flat: two own keys and five attachment keys give seven fields.
  static const auto fields =
      std::tuple_cat(std::make_tuple(required("prompt_bar_user_prompt", &R::promptBarUserPrompt),
                                     optional("prompt_bar_user_message_id", &R::promptBarUserMessageId)),
                     attachmentFields<R>());
  return fields;
}

const auto& userMessageParameterFields() {
  using R = PromptBarUserMessageParameters;
  using namespace keys;
  // "type" is required although its member starts as `text`: that default serves requests built in
  // code, and a body without the key fails instead of asking for text.
  static const auto fields =
      std::tuple_cat(std::make_tuple(required("prompt_bar_user_prompt", &R::promptBarUserPrompt)),
                     attachmentFields<R>(), std::make_tuple(required("type", &R::type)));
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(AiAgentParameters, aiAgentParameterFields())

VELK_RECORD_WITH_FIELDS(AiAgentRequest, detail::actionRequestFields<AiAgentRequest>())

AiAgentRequest AiAgentRequest::make(AiAgentWidgetState widgetState, std::string messageId,
                                    AiAgentParameters parameters) {
  // The action key is no argument, so a caller of `make` cannot pair these parameters with another
  // action.
  return AiAgentRequest{.featureActionKey = PromptBarActionKeys::aiAgent,
                        .widgetState = widgetState,
                        .messageId = std::move(messageId),
                        .parameters = std::move(parameters)};
}

VELK_RECORD_WITH_FIELDS(PromptBarUserMessageParameters, userMessageParameterFields())

VELK_RECORD(PromptBarSelectOptionParameters,
            required("prompt_bar_option", &PromptBarSelectOptionParameters::promptBarOption))

VELK_RECORD(PromptBarUpdateModelRequest, required("feature_action_key", &PromptBarUpdateModelRequest::featureActionKey),
            required("widget_state", &PromptBarUpdateModelRequest::widgetState),
            optional("message_id", &PromptBarUpdateModelRequest::messageId),
            required("parameters", &PromptBarUpdateModelRequest::parameters))

PromptBarUpdateModelRequest PromptBarUpdateModelRequest::make(PromptBarActionKeys featureActionKey,
                                                              PromptBarWidgetState widgetState,
                                                              std::optional<std::string> messageId,
                                                              PromptBarUpdateModelParameters parameters) {
  // Checked before anything is moved. With `promptBarUserMessage`, for example, the call throws
  // and the text names the wild-card state first, then the state given.
  if (widgetState != PromptBarWidgetState::promptBarWildCardFeatureState) {
    throw std::invalid_argument("PromptBarUpdateModelRequest belongs to the state " +
                                std::string(rawValue(PromptBarWidgetState::promptBarWildCardFeatureState)) + ", not " +
                                std::string(rawValue(widgetState)));
  }
  // Only the state is checked; the action key is stored as given. The message id may be absent
  // here, whereas the shared action request table requires one.
  return PromptBarUpdateModelRequest{.featureActionKey = featureActionKey,
                                     .widgetState = widgetState,
                                     .messageId = std::move(messageId),
                                     .parameters = std::move(parameters)};
}

// The key must be in the body: an empty object fails and does not fall back to the member's
// standard mode.
VELK_RECORD(AiChatInitiateRequest, required("feature_key", &AiChatInitiateRequest::featureKey))

VELK_RECORD(AiChatExportParameters, required("ai_chat_export_format", &AiChatExportParameters::aiChatExportFormat))

}  // namespace velk
