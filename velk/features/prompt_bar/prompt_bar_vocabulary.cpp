/*
 * Holds the table that maps a stored action key to the client's key, and the JSON field lists of
 * the alias and the three core action sets. The alias uses camel case names, while the action sets
 * use the action keys themselves as names.
 */
#include <velk/features/prompt_bar/prompt_bar_vocabulary.hpp>

#include <velk/core/never_destroyed.hpp>

namespace velk {

VELK_RECORD(PromptBarActionAlias, required("actionKey", &PromptBarActionAlias::actionKey),
            required("featureKey", &PromptBarActionAlias::featureKey))

const std::unordered_map<PromptBarActionKeys, PromptBarActionAlias>& SERVER_TO_CLIENT_ACTION_ALIASES() {
  using Aliases = std::unordered_map<PromptBarActionKeys, PromptBarActionAlias>;
  // C++ initialises a local static once even when first calls race, so callers on different
  // threads get a reference to the same map.
  static const detail::NeverDestroyed<Aliases> aliases(Aliases{
      {PromptBarActionKeys::promptBarUserMessage,
       PromptBarActionAlias{.actionKey = PromptBarActionKeys::aiAgent, .featureKey = "ai_agent"}},
  });
  return *aliases;
}

// The field name is the client's key, which is why a stored "prompt_bar_user_message" has to be
// renamed before it fits this set.
VELK_RECORD(PromptBarUserMessageCoreActions, required("ai_agent", &PromptBarUserMessageCoreActions::aiAgent))

VELK_RECORD(PromptBarAiMessageCoreActions, required("ai_agent", &PromptBarAiMessageCoreActions::aiAgent),
            required("ai_chat_play", &PromptBarAiMessageCoreActions::aiChatPlay),
            required("ai_chat_export", &PromptBarAiMessageCoreActions::aiChatExport),
            required("ai_chat_copy", &PromptBarAiMessageCoreActions::aiChatCopy),
            required("prompt_bar_stop", &PromptBarAiMessageCoreActions::promptBarStop))

VELK_RECORD(PromptBarAiOptionsCoreActions,
            required("prompt_bar_select_option", &PromptBarAiOptionsCoreActions::promptBarSelectOption),
            required("prompt_bar_stop", &PromptBarAiOptionsCoreActions::promptBarStop))

}  // namespace velk
