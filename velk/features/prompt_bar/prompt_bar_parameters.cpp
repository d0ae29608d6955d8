/*
 * Binds the action parameter records to their JSON keys and fills the engine records from two
 * kinds of source. The make functions convert a parameter tree, while the detail functions read
 * stored JSON for the update-model answer. The latter are lenient: data of the wrong shape gives
 * an empty list or name, so one bad column does not cost the whole response.
 */
#include <velk/features/prompt_bar/prompt_bar_parameters.hpp>

#include <velk/envelope/local_road.hpp>
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>

namespace velk {

VELK_RECORD(UserMessageParameters, required("prompt_bar_user_prompt", &UserMessageParameters::promptBarUserPrompt),
            optional("prompt_bar_attached_file_ids", &UserMessageParameters::promptBarAttachedFileIds),
            optional("prompt_bar_attached_action_key", &UserMessageParameters::promptBarAttachedActionKey),
            optional("prompt_bar_attached_action_text", &UserMessageParameters::promptBarAttachedActionText),
            optional("prompt_bar_attached_action_message_id", &UserMessageParameters::promptBarAttachedActionMessageId))

VELK_RECORD(FollowUpParameters, required("suggestions", &FollowUpParameters::suggestions))

VELK_RECORD(ExportFormatParameters, required("ai_chat_export_format", &ExportFormatParameters::aiChatExportFormat))

VELK_RECORD(SelectOptionParameters, required("title", &SelectOptionParameters::title),
            required("options", &SelectOptionParameters::options))

VELK_RECORD(EngineOptionValue, required("engine_key", &EngineOptionValue::engineKey),
            required("display_name", &EngineOptionValue::displayName), optional("file_id", &EngineOptionValue::fileId))

VELK_RECORD(EngineOptionsParam, required("values", &EngineOptionsParam::values),
            required("display_name", &EngineOptionsParam::displayName))

VELK_RECORD(UpdateModelParameters, required("engine_key", &UpdateModelParameters::engineKey))

EngineOptionValue EngineOptionValue::make(const ParameterNode& node) {
  return EngineOptionValue{
      .engineKey = node.key, .displayName = node.displayName.value_or(std::string()), .fileId = node.icon};
}

EngineOptionsParam EngineOptionsParam::make(const ParameterNode& node) {
  // Designators must follow the order of declaration, display name first, although the record
  // above lists "values" first for JSON.
  EngineOptionsParam out{.displayName = node.displayName.value_or(std::string()), .values = {}};
  if (node.values) {
    out.values.reserve(node.values->size());
    // Goes one level deep: a child's own children are not visited.
    for (const ParameterNode& child : *node.values) out.values.push_back(EngineOptionValue::make(child));
  }
  return out;
}

namespace {

// The one engine of an "engines_json" element, when its "engine_key" is a
// non-empty text.
std::optional<EngineOptionValue> parsePromptBarEngineOption(const PromptBarAnyCodable::Map& object) {
  // Gives a pointer into the object, not a copy, and null both for a missing key and for a value
  // that is not a string.
  auto text = [&object](const char* key) -> const std::string* {
    auto it = object.find(key);
    if (it == object.end() || it->second.kind() != PromptBarAnyCodable::Kind::string) return nullptr;
    return &std::get<std::string>(it->second.value);
  };
  const std::string* engineKey = text("engine_key");
  if (engineKey == nullptr || engineKey->empty()) return std::nullopt;
  // Only the engine key is essential. For example, {"engine_key": "a", "display_name": 5} gives
  // key "a", an empty name and no file id.
  const std::string* displayName = text("display_name");
  const std::string* fileId = text("file_id");
  return EngineOptionValue{*engineKey, displayName ? *displayName : std::string(),
                           fileId ? std::optional<std::string>(*fileId) : std::nullopt};
}

}  // namespace

namespace detail {

std::vector<EngineOptionValue> parsePromptBarEngineOptions(const std::optional<std::string>& enginesJson) {
  auto parsed = decodeJsonColumn<PromptBarAnyCodable>(enginesJson);
  if (!parsed || parsed->kind() != PromptBarAnyCodable::Kind::list) return {};
  const auto& list = std::get<PromptBarAnyCodable::List>(parsed->value);
  // A full pass before any engine is built, because one element that is not an object voids the
  // whole list, while an object without a usable key is merely skipped later. So [{"engine_key":
  // "a"}, 3] gives none and [{"engine_key": "a"}, {}] gives one. The std::get in the next loop
  // relies on this check.
  for (const PromptBarAnyCodable& element : list) {
    if (element.kind() != PromptBarAnyCodable::Kind::map) return {};
  }
  std::vector<EngineOptionValue> engines;
  for (const PromptBarAnyCodable& element : list) {
    if (auto engine = parsePromptBarEngineOption(std::get<PromptBarAnyCodable::Map>(element.value))) {
      engines.push_back(std::move(*engine));
    }
  }
  return engines;
}

std::string engineOptionsDisplayName(const std::map<std::string, AnyCodableValue>& parameters) {
  auto it = parameters.find("engine_key");
  if (it == parameters.end() || it->second.kind() != AnyCodableValue::Kind::object) return {};
  try {
    // The round trip through JSON reads the untyped value as the full record, so "values" must
    // read too: an object holding only "display_name" gives "".
    return decode<EngineOptionsParam>(encode(it->second)).displayName;
  } catch (const EncodingError& error) {
    // Failures of the environment, unlike those of the data, are passed on and not turned into an
    // empty name.
    if (detail::isEnvironmentFailure(error)) throw;
  } catch (const DecodingError& error) {
    if (detail::isEnvironmentFailure(error)) throw;
  }
  return {};
}

}  // namespace detail

}  // namespace velk
