#pragma once

// The vocabulary of the prompt bar widget and the AI chat: their action keys,
// the widget's states, the chat modes, the export formats, the alias of the
// stored user-message action, and the action sets the widget carries in each
// state, keyed by action key.
//
//   state                      core                            follow-up
//   "prompt_bar_user_message"  PromptBarUserMessageCoreActions PromptBarUserMessageFollowUpActions
//   "prompt_bar_ai_message"    PromptBarAiMessageCoreActions   PromptBarAiMessageFollowUpActions
//   "prompt_bar_ai_options"    PromptBarAiOptionsCoreActions   EmptyCodable
//
// The wild-card state "prompt_bar_wild_card_feature_state" has no action sets
// of these kinds; the update-model widget carries its own.

#include <string>
#include <unordered_map>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/prompt_bar/prompt_bar_parameters.hpp>

namespace velk {

// The prompt bar's action keys. The AI chat's keys ("ai_chat_play" and its
// kin) are MarloActionKeys, not cases of this enumeration.
enum class PromptBarActionKeys {
  aiAgent,
  promptBarUserMessage,
  promptBarUpdateModel,
  promptBarStop,
  promptBarSelectOption,
  promptBarFollowup,
};
constexpr auto velkEnumTable(PromptBarActionKeys) {
  using enum PromptBarActionKeys;
  return makeEnumTable<PromptBarActionKeys>("PromptBarActionKeys", {{aiAgent, "ai_agent"},
                                                                    {promptBarUserMessage, "prompt_bar_user_message"},
                                                                    {promptBarUpdateModel, "prompt_bar_update_model"},
                                                                    {promptBarStop, "prompt_bar_stop"},
                                                                    {promptBarSelectOption, "prompt_bar_select_option"},
                                                                    {promptBarFollowup, "prompt_bar_followup"}});
}

enum class PromptBarWidgetState {
  promptBarUserMessage,
  promptBarAiMessage,
  promptBarAiOptions,
  promptBarWildCardFeatureState,
};
constexpr auto velkEnumTable(PromptBarWidgetState) {
  using enum PromptBarWidgetState;
  return makeEnumTable<PromptBarWidgetState>("PromptBarWidgetState",
                                             {{promptBarUserMessage, "prompt_bar_user_message"},
                                              {promptBarAiMessage, "prompt_bar_ai_message"},
                                              {promptBarAiOptions, "prompt_bar_ai_options"},
                                              {promptBarWildCardFeatureState, "prompt_bar_wild_card_feature_state"}});
}

// The six modes of the AI chat; they differ only in their keys.
enum class MarloFeatureKey {
  aiChatStandard,
  aiChatCompanion,
  aiChatProfessional,
  aiChatReference,
  aiChatSupport,
  aiChatLearning,
};
constexpr auto velkEnumTable(MarloFeatureKey) {
  using enum MarloFeatureKey;
  return makeEnumTable<MarloFeatureKey>("MarloFeatureKey", {{aiChatStandard, "ai_chat_standard"},
                                                            {aiChatCompanion, "ai_chat_companion"},
                                                            {aiChatProfessional, "ai_chat_professional"},
                                                            {aiChatReference, "ai_chat_reference"},
                                                            {aiChatSupport, "ai_chat_support"},
                                                            {aiChatLearning, "ai_chat_learning"}});
}

// The AI chat's actions.
enum class MarloActionKeys { aiChatInitiate, aiChatPlay, aiChatExport, aiChatCopy };
constexpr auto velkEnumTable(MarloActionKeys) {
  using enum MarloActionKeys;
  return makeEnumTable<MarloActionKeys>("MarloActionKeys", {{aiChatInitiate, "ai_chat_initiate"},
                                                            {aiChatPlay, "ai_chat_play"},
                                                            {aiChatExport, "ai_chat_export"},
                                                            {aiChatCopy, "ai_chat_copy"}});
}

// The formats an answer exports to. Which are offered follows the answer's
// content type: text as "text" or "pdf", an image as "png" or "jpg", a video
// as "mp4".
enum class AiChatExportFormat { text, pdf, png, jpg, mp4 };
constexpr auto velkEnumTable(AiChatExportFormat) {
  using enum AiChatExportFormat;
  return makeEnumTable<AiChatExportFormat>("AiChatExportFormat",
                                           {{text, "text"}, {pdf, "pdf"}, {png, "png"}, {jpg, "jpg"}, {mp4, "mp4"}});
}

// The kind of content of an answer: "image" when it has an image file, else
// "video" when it has a video file, else "text".
enum class ExportContentType { text, image, video };
constexpr auto velkEnumTable(ExportContentType) {
  using enum ExportContentType;
  return makeEnumTable<ExportContentType>("ExportContentType", {{text, "text"}, {image, "image"}, {video, "video"}});
}

// One entry of the alias table; its JSON keys are camel case.
struct PromptBarActionAlias {
  PromptBarActionKeys actionKey = PromptBarActionKeys::aiAgent;
  std::string featureKey;
  bool operator==(const PromptBarActionAlias&) const = default;
};
VELK_CODABLE(PromptBarActionAlias);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::PromptBarActionKeys);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::PromptBarWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::MarloFeatureKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::MarloActionKeys);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiChatExportFormat);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ExportContentType);

namespace velk {

// The actions the server stores under one key and the client's widget
// exposes under another: a stored action whose key has an entry here is
// filed under the alias's action key with the alias's feature key. The one
// entry maps "prompt_bar_user_message" to "ai_agent" (feature key
// "ai_agent"). Built once, on first use.
const std::unordered_map<PromptBarActionKeys, PromptBarActionAlias>& SERVER_TO_CLIENT_ACTION_ALIASES();

// Every member of an action set is required; keys of other actions are
// ignored and not written back.
struct PromptBarUserMessageCoreActions {
  Action<UserMessageParameters> aiAgent;
  bool operator==(const PromptBarUserMessageCoreActions&) const = default;
};
VELK_CODABLE(PromptBarUserMessageCoreActions);

namespace detail {
struct UserMessageFollowUpTag;
struct AiMessageFollowUpTag;
}  // namespace detail

// The follow-up set of the user-message and the AI-message states: one shape,
// two types.
template <class Tag>
struct PromptBarFollowUpActions {
  Action<FollowUpParameters> promptBarFollowup;
  bool operator==(const PromptBarFollowUpActions&) const = default;
};

template <class Tag>
auto velkFieldsOf(std::type_identity<PromptBarFollowUpActions<Tag>>) {
  using R = PromptBarFollowUpActions<Tag>;
  return std::make_tuple(keys::required("prompt_bar_followup", &R::promptBarFollowup));
}

using PromptBarUserMessageFollowUpActions = PromptBarFollowUpActions<detail::UserMessageFollowUpTag>;
using PromptBarAiMessageFollowUpActions = PromptBarFollowUpActions<detail::AiMessageFollowUpTag>;

struct PromptBarAiMessageCoreActions {
  Action<UserMessageParameters> aiAgent;
  Action<EmptyCodable> aiChatPlay;
  Action<ExportFormatParameters> aiChatExport;
  Action<EmptyCodable> aiChatCopy;
  Action<EmptyCodable> promptBarStop;
  bool operator==(const PromptBarAiMessageCoreActions&) const = default;
};
VELK_CODABLE(PromptBarAiMessageCoreActions);

struct PromptBarAiOptionsCoreActions {
  Action<SelectOptionParameters> promptBarSelectOption;
  Action<EmptyCodable> promptBarStop;
  bool operator==(const PromptBarAiOptionsCoreActions&) const = default;
};
VELK_CODABLE(PromptBarAiOptionsCoreActions);

}  // namespace velk
