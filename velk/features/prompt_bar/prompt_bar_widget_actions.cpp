/*
 * Assembles the prompt bar widget's actions from the JSON columns of a query row. Each stored
 * action takes its client key and feature key from the alias table but keeps its stored key beside
 * them, because that key picks the builder of its parameters. The nodes an action links become a
 * tree, export formats are narrowed to the row's content type, and the root nodes are turned into
 * a parameter map. Follow-up suggestions have their own column and are filed last, if no stored
 * follow-up action supplied them. A separate lookup reads single values from a message's
 * parameters column.
 */
#include <velk/features/prompt_bar/prompt_bar_widget_actions.hpp>

#include <algorithm>
#include <utility>

#include <velk/core/never_destroyed.hpp>
#include <velk/core/record.hpp>
#include <velk/features/prompt_bar/prompt_bar_constants.hpp>
#include <velk/features/prompt_bar/prompt_bar_parameters.hpp>

namespace velk {

// Both fields are optional, so an entry lacking its key still decodes; the lookup then passes over
// it instead of losing the whole column.
VELK_DECODABLE_RECORD(MessageParameterEntry, optional("key", &MessageParameterEntry::key),
                      optional("value", &MessageParameterEntry::value))

namespace {

using Value = AnyCodableValue;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;
using ParameterMap = std::map<std::string, AnyCodableValue>;

constexpr std::string_view kExportFormatKey = "ai_chat_export_format";
// Has to stay the same text as the raw value of PromptBarActionKeys::promptBarFollowup: the choice
// of builder and the final follow-up step both compare against this constant.
constexpr std::string_view kFollowupKey = "prompt_bar_followup";

// A string parameter of a node: its type is always written "string", a
// missing value as null.
Object stringParamObject(const ParameterNode& node) {
  return {{"key", Value::string(node.key)},
          {"type", Value::string("string")},
          {"display_name", Value::string(node.displayName.value_or(""))},
          {"required", Value::bool_(node.required)},
          {"value", node.value ? Value::string(*node.value) : Value::null()}};
}

// One option of an option-list parameter, typed "option"; the icon only
// when the child has one.
Object optionValueObject(const ParameterNode& child) {
  // A missing value becomes an empty text here, unlike in stringParamObject, which writes null.
  Object entry{{"key", Value::string(child.key)},
               {"type", Value::string("option")},
               {"value", Value::string(child.value.value_or(""))},
               {"display_name", Value::string(child.displayName.value_or(""))},
               {"required", Value::bool_(child.required)}};
  if (child.icon) entry.emplace("icon", Value::string(*child.icon));
  return entry;
}

// The node's key is not part of the object, since the caller files the object under it. A node
// without children still gets "values", as an empty list.
Object optionsParamObject(const ParameterNode& node) {
  Array values;
  if (node.values) {
    for (const ParameterNode& child : *node.values) values.push_back(Value::object(optionValueObject(child)));
  }
  return {{"display_name", Value::string(node.displayName.value_or(""))},
          {"required", Value::bool_(node.required)},
          {"values", Value::array(std::move(values))}};
}

ParameterMap buildUserMessageActionParameters(const std::vector<ParameterNode>& roots) {
  ParameterMap out;
  for (const ParameterNode& root : roots) {
    // Roots outside the offered keys are dropped even when the stored action links them.
    if (std::find(USER_MESSAGE_PARAMETER_KEYS.begin(), USER_MESSAGE_PARAMETER_KEYS.end(), root.key) ==
        USER_MESSAGE_PARAMETER_KEYS.end()) {
      continue;
    }
    out.insert_or_assign(root.key, Value::object(stringParamObject(root)));
  }
  return out;
}

// The engines of an "engine_key" root come from its children, in the JSON
// form of EngineOptionsParam; a form that does not read back as an object
// leaves the entry out.
ParameterMap buildUpdateModelActionParameters(const std::vector<ParameterNode>& roots) {
  ParameterMap out;
  for (const ParameterNode& root : roots) {
    if (root.key != "engine_key") continue;
    // Encoding the typed record and decoding it as a generic value gives the map the exact JSON
    // shape of EngineOptionsParam. The try block sits inside the loop, so a root that fails is
    // skipped, later roots are still read, and an entry from an earlier root stays.
    try {
      Value engines = decode<Value>(encode(EngineOptionsParam::make(root)));
      if (engines.kind() == Value::Kind::object) out.insert_or_assign("engine_key", std::move(engines));
    } catch (const EncodingError& error) {
      // Only failures classed as environmental are passed on to the caller; any other encoding
      // error just drops this root.
      if (detail::isEnvironmentFailure(error)) throw;
    } catch (const DecodingError& error) {
      if (detail::isEnvironmentFailure(error)) throw;
    }
  }
  return out;
}

ParameterMap buildExportActionParameters(const std::vector<ParameterNode>& roots) {
  ParameterMap out;
  for (const ParameterNode& root : roots) {
    if (root.key == kExportFormatKey)
      out.insert_or_assign(std::string(kExportFormatKey), Value::object(optionsParamObject(root)));
  }
  return out;
}

// Both entries are written whatever the roots hold, with an empty title and an empty list as
// defaults. Repeated roots differ: a later "title" without a value blanks the title, but a later
// "options" without children leaves the earlier list in place.
ParameterMap buildSelectOptionActionParameters(const std::vector<ParameterNode>& roots) {
  std::string title;
  Array options;
  for (const ParameterNode& root : roots) {
    if (root.key == "title") {
      title = root.value.value_or("");
    } else if (root.key == "options" && root.values) {
      // Without this, a second "options" root would extend the first one's list instead of
      // replacing it.
      options.clear();
      for (const ParameterNode& child : *root.values) {
        // The child's key stands in for whatever is missing: a child with key "a", no display name
        // and value "1" becomes label "a", value "1".
        options.push_back(Value::object({{"label", Value::string(child.displayName.value_or(child.key))},
                                         {"value", Value::string(child.value.value_or(child.key))}}));
      }
    }
  }
  return {{"title", Value::string(std::move(title))}, {"options", Value::array(std::move(options))}};
}

// Works from the decoded suggestions, not from parameter nodes; an empty input still gives a
// "suggestions" entry with an empty list.
ParameterMap buildFollowUpActionParameters(const std::vector<FollowUpSuggestion>& suggestions) {
  Array list;
  for (const FollowUpSuggestion& s : suggestions) {
    list.push_back(Value::object({{"attached_action_key", Value::string(s.attachedActionKey)},
                                  {"label", Value::string(s.label)},
                                  {"icon", Value::string(s.icon)}}));
  }
  return {{"suggestions", Value::array(std::move(list))}};
}

// A stored action filed under the client's key, with the key it was stored
// under, which chooses its parameters.
struct ClientKeyedAction : RawWidgetAction {
  std::string storedKey;
};

// The client's key and feature key of a stored action, by the alias table.
std::pair<std::string, std::string> clientKeys(const RawWidgetAction& action) {
  // A key outside PromptBarActionKeys, such as "ai_chat_copy", can have no alias and passes
  // through unchanged, as does a known key without an entry. A stored "prompt_bar_user_message"
  // gives "ai_agent" for both parts.
  if (auto key = fromRawValue<PromptBarActionKeys>(action.actionKey)) {
    const auto& aliases = SERVER_TO_CLIENT_ACTION_ALIASES();
    if (auto alias = aliases.find(*key); alias != aliases.end()) {
      return {std::string(rawValue(alias->second.actionKey)), alias->second.featureKey};
    }
  }
  return {action.actionKey, action.featureKey};
}

}  // namespace

const std::set<std::string, std::less<>>& PROMPT_BAR_PARAMETERLESS_ACTION_KEYS() {
  using Keys = std::set<std::string, std::less<>>;
  static const detail::NeverDestroyed<Keys> keys(Keys{std::string(rawValue(MarloActionKeys::aiChatCopy))});
  return *keys;
}

// The returned views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> EXPORT_FORMATS_BY_CONTENT_TYPE(ExportContentType contentType) {
  switch (contentType) {
    case ExportContentType::text: return {"text", "pdf"};
    case ExportContentType::image: return {"png", "jpg"};
    case ExportContentType::video: return {"mp4"};
  }
  // Reached only with a value outside the enumeration's cases; the empty list then makes the
  // filter drop every export option.
  return {};
}

std::vector<ParameterNode> buildPromptBarParameterTree(const std::vector<FlatParamNode>& flatNodes,
                                                       const std::optional<std::vector<ActionParamLink>>& links) {
  return buildParameterTree(flatNodes, links);
}

// Callers must pass the stored key, not the client's: "ai_agent" matches no branch and would give
// an empty map, while "prompt_bar_user_message" selects the user-message builder.
std::map<std::string, AnyCodableValue> transformPromptBarParameterTree(
    const std::vector<ParameterNode>& nodes, std::string_view storedActionKey,
    const std::vector<FollowUpSuggestion>& suggestions) {
  if (storedActionKey == rawValue(PromptBarActionKeys::promptBarUserMessage)) {
    return buildUserMessageActionParameters(nodes);
  }
  if (storedActionKey == rawValue(PromptBarActionKeys::promptBarUpdateModel)) {
    return buildUpdateModelActionParameters(nodes);
  }
  if (storedActionKey == rawValue(MarloActionKeys::aiChatExport)) return buildExportActionParameters(nodes);
  if (storedActionKey == rawValue(PromptBarActionKeys::promptBarSelectOption)) {
    return buildSelectOptionActionParameters(nodes);
  }
  if (storedActionKey == kFollowupKey) return buildFollowUpActionParameters(suggestions);
  return {};
}

std::vector<ParameterNode> filterExportFormatOptions(std::vector<ParameterNode> nodes, ExportContentType contentType) {
  const std::vector<std::string_view> allowed = EXPORT_FORMATS_BY_CONTENT_TYPE(contentType);
  for (ParameterNode& root : nodes) {
    if (root.key != kExportFormatKey || !root.values) continue;
    std::vector<ParameterNode> kept;
    for (ParameterNode& child : *root.values) {
      // For text content, children valued "pdf", "png" and none leave just "pdf". Kept children
      // are moved out of the old list, which is replaced right after the loop and not read again.
      if (child.value && std::find(allowed.begin(), allowed.end(), *child.value) != allowed.end()) {
        kept.push_back(std::move(child));
      }
    }
    // When nothing matches, the root keeps an empty list rather than no list.
    root.values = std::move(kept);
  }
  return nodes;
}

std::optional<PromptBarWidgetActionsResult> buildPromptBarWidgetActionsFromRow(
    const PromptBarQueryRow& row, const std::optional<std::string>& excludeActionKey) {
  // This column alone decides whether there is a result. The other two fall back to empty lists,
  // so actions are still assembled without nodes or suggestions.
  auto actions = decodeJsonColumn<std::vector<RawWidgetAction>>(row.widgetActionsJson);
  if (!actions) return std::nullopt;
  const std::vector<FlatParamNode> flatNodes =
      decodeJsonColumn<std::vector<FlatParamNode>>(row.paramTreeJson).value_or(std::vector<FlatParamNode>{});
  // Set up once per row and shared by all of its actions, each of which builds its own tree from
  // its links.
  detail::ParameterTrees trees(flatNodes);
  const std::vector<FollowUpSuggestion> suggestions =
      decodeJsonColumn<std::vector<FollowUpSuggestion>>(row.followupsJson).value_or(std::vector<FollowUpSuggestion>{});

  // Filed under the client's key; the parameters follow the stored key,
  // which each action carries beside it.
  std::vector<ClientKeyedAction> filed;
  filed.reserve(actions->size());
  for (RawWidgetAction& action : *actions) {
    auto [key, featureKey] = clientKeys(action);
    // The comparison uses the client's key: excluding "ai_agent" removes a stored
    // "prompt_bar_user_message", whereas excluding "prompt_bar_user_message" does not.
    if (excludeActionKey && key == *excludeActionKey) continue;
    ClientKeyedAction entry{std::move(action), {}};
    // Swaps the client's key in and keeps the old one as storedKey in one step. clientKeys
    // returned its own strings, so moving the action above left them intact.
    entry.storedKey = std::exchange(entry.actionKey, std::move(key));
    entry.featureKey = std::move(featureKey);
    filed.push_back(std::move(entry));
  }
  PromptBarWidgetActionsResult result = fileWidgetActions<PromptBarWidgetActionsResult>(
      filed, [](const ClientKeyedAction&) { return false; },
      [&](const ClientKeyedAction& action) {
        const std::string& storedKey = action.storedKey;
        // Tested before the tree is built, so the links of these actions are not followed at all.
        if (PROMPT_BAR_PARAMETERLESS_ACTION_KEYS().contains(storedKey)) {
          return AssembledAction{action.featureKey, {}};
        }
        std::vector<ParameterNode> tree = trees.build(action.paramLinks);
        // Narrowing has to come before the transform, which writes out every child it is given.
        if (storedKey == rawValue(MarloActionKeys::aiChatExport)) {
          tree = filterExportFormatOptions(std::move(tree), row.contentType);
        }
        return AssembledAction{action.featureKey, transformPromptBarParameterTree(tree, storedKey, suggestions)};
      });

  // Only the follow-up map is checked for an existing entry, which takes precedence over this one.
  // The map may be absent, so it is created before the insertion.
  if (!suggestions.empty() && !(excludeActionKey && *excludeActionKey == kFollowupKey) &&
      !(result.followUp && result.followUp->contains(std::string(kFollowupKey)))) {
    if (!result.followUp) result.followUp.emplace();
    result.followUp->insert_or_assign(std::string(kFollowupKey),
                                      AssembledAction{std::string(PromptBarConstants::promptBarFeatureKey),
                                                      buildFollowUpActionParameters(suggestions)});
  }
  return result;
}

std::optional<std::string> findPromptBarMessageParameter(const std::optional<std::string>& parametersJson,
                                                         std::string_view key) {
  auto entries = decodeJsonColumn<std::vector<std::optional<MessageParameterEntry>>>(parametersJson);
  if (!entries) return std::nullopt;
  for (const auto& entry : *entries) {
    // The search ends at the first matching key even if that entry has no value: for
    // [{"key":"a"},{"key":"a","value":"x"}], looking up "a" gives nothing.
    if (entry && entry->key && *entry->key == key) return entry->value;
  }
  return std::nullopt;
}

}  // namespace velk
