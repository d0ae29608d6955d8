/*
 * Converts the model selection and metadata answers between JSON text and records through
 * nlohmann::json. Decoding parses the whole text into a tree, then get starts at the top record
 * and each from_json hands its members to the next one down, as far as strings, Booleans and
 * UUIDs. Encoding runs the other way: the to_json functions build a tree, and dump writes it.
 * Errors leave as exceptions, so a caller never receives a half-filled record. The keys must stay
 * in step with the lists in peer_records.hpp, or the peers no longer do the same work.
 */
#include "peer_codec.hpp"

#include "nlohmann_fields.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

// nlohmann finds these by argument-dependent lookup, so they live in the
// records' namespace (in this benchmark program only).
namespace velk {

using nlohmann::json;

namespace {

// The helper decides whether there is a value to read; the lambda only says how to convert it.
// Conversion goes through get_to, so an optional member uses the same from_json and the same type
// checks as a required one.
template <class T>
void optionalField(const json& j, const char* key, std::optional<T>& out) {
  bench::nlohmann_fields::readOptional(j, key, out, [](const json& value, T& target) { value.get_to(target); });
}

// Counterpart of optionalField: the lambda turns a held value into JSON, and the helper handles
// the key.
template <class T>
void putOptional(json& j, const char* key, const std::optional<T>& value) {
  bench::nlohmann_fields::writeOptional(j, key, value, [](const T& v) { return json(v); });
}

}  // namespace

// Borrows the string from the tree instead of copying it; a value that is not a string throws
// nlohmann's type error here. A string that does not parse throws std::invalid_argument instead,
// so a caller has to expect both kinds. The target is assigned only after a successful parse.
void from_json(const json& j, UUID& out) {
  auto u = UUID::parse(j.get_ref<const std::string&>());
  if (!u) throw std::invalid_argument("invalid UUID string");
  out = *u;
}
void to_json(json& j, const UUID& v) { j = v.uuidString(); }

// Sets the pattern for the readers below: at throws when a key is absent, and get_to throws when
// the type does not fit, with no conversion from numbers to strings. Keys that are not asked for
// are ignored.
void from_json(const json& j, DeletedRow& out) {
  j.at("id").get_to(out.id);
  j.at("deleted_at").get_to(out.deletedAt);
}
// nlohmann reads a braced list as an object when each element is a pair that starts with a string.
// Its default object type sorts by key, so the text has deleted_at before id whatever the order
// here.
void to_json(json& j, const DeletedRow& v) { j = json{{"id", v.id}, {"deleted_at", v.deletedAt}}; }

// Same shape as DeletedRow but with another time key, so the two cannot stand in for each other.
void from_json(const json& j, BaseTable& out) {
  j.at("id").get_to(out.id);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const BaseTable& v) { j = json{{"id", v.id}, {"updated_at", v.updatedAt}}; }

// Both lists are required even when empty: a table without changes is two empty arrays, and a
// missing key or a null throws. The element types choose which row conversion runs for each list.
template <class Row>
void from_json(const json& j, TableSyncOutput<Row>& out) {
  j.at("upserted").get_to(out.upserted);
  j.at("deleted").get_to(out.deleted);
}
template <class Row>
void to_json(json& j, const TableSyncOutput<Row>& v) {
  j = json{{"upserted", v.upserted}, {"deleted", v.deleted}};
}

// Repeats the keys of TableSyncOutput because template deduction matches only the wrapper that is
// named; a change to one pair usually belongs in the other too.
template <class Row>
void from_json(const json& j, OlderTableMutation<Row>& out) {
  j.at("upserted").get_to(out.upserted);
  j.at("deleted").get_to(out.deleted);
}
template <class Row>
void to_json(json& j, const OlderTableMutation<Row>& v) {
  j = json{{"upserted", v.upserted}, {"deleted", v.deleted}};
}

// --- model selection ---------------------------------------------------------

void from_json(const json& j, UserEnginesTableV2& out) {
  j.at("id").get_to(out.id);
  j.at("engine_id").get_to(out.engineId);
  j.at("thinking_effort").get_to(out.thinkingEffort);
  optionalField(j, "web_search", out.webSearch);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
// The tree is built in steps because an optional key cannot be part of the braced list, where each
// pair is always written.
void to_json(json& j, const UserEnginesTableV2& v) {
  j = json{{"id", v.id}, {"engine_id", v.engineId}, {"thinking_effort", v.thinkingEffort}};
  putOptional(j, "web_search", v.webSearch);
  j["created_at"] = v.createdAt;
  j["updated_at"] = v.updatedAt;
}

void from_json(const json& j, ModelProvidersTableV2& out) {
  j.at("id").get_to(out.id);
  j.at("key").get_to(out.key);
  j.at("display_name").get_to(out.displayName);
  // The target is a UUID, so a value that is read here must be a well-formed id, although the key
  // itself is optional.
  optionalField(j, "icon_file_id", out.iconFileId);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const ModelProvidersTableV2& v) {
  j = json{{"id", v.id}, {"key", v.key}, {"display_name", v.displayName}};
  putOptional(j, "icon_file_id", v.iconFileId);
  j["created_at"] = v.createdAt;
  j["updated_at"] = v.updatedAt;
}

void from_json(const json& j, ReasoningOptionV2& out) {
  j.at("type").get_to(out.type);
  j.at("values").get_to(out.values);
}
void to_json(json& j, const ReasoningOptionV2& v) { j = json{{"type", v.type}, {"values", v.values}}; }

// An optional capability list differs from an empty one: no list and a list without entries are
// separate states. The reasoning options are required, but their array may be empty.
void from_json(const json& j, FeatureEngineTableV2& out) {
  j.at("id").get_to(out.id);
  j.at("provider_id").get_to(out.providerId);
  j.at("name").get_to(out.name);
  j.at("display_name").get_to(out.displayName);
  optionalField(j, "description", out.description);
  j.at("is_recommended").get_to(out.isRecommended);
  j.at("marketing_label").get_to(out.marketingLabel);
  optionalField(j, "input_capabilities", out.inputCapabilities);
  optionalField(j, "output_capabilities", out.outputCapabilities);
  j.at("supports_web_search").get_to(out.supportsWebSearch);
  j.at("reasoning_options").get_to(out.reasoningOptions);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const FeatureEngineTableV2& v) {
  j = json{{"id", v.id}, {"provider_id", v.providerId}, {"name", v.name}, {"display_name", v.displayName}};
  putOptional(j, "description", v.description);
  j["is_recommended"] = v.isRecommended;
  j["marketing_label"] = v.marketingLabel;
  putOptional(j, "input_capabilities", v.inputCapabilities);
  putOptional(j, "output_capabilities", v.outputCapabilities);
  j["supports_web_search"] = v.supportsWebSearch;
  j["reasoning_options"] = v.reasoningOptions;
  j["created_at"] = v.createdAt;
  j["updated_at"] = v.updatedAt;
}

// Two of the keys differ from the member names, so they cannot be derived from them. nlohmann
// looks for a type's conversion when the type is first used, so the row functions have to be
// declared above this point.
void from_json(const json& j, ModelSelectionResponseTables& out) {
  j.at("user_engines").get_to(out.userEngines);
  j.at("kiv_velk_core_model_providers").get_to(out.modelProviders);
  j.at("kiv_velk_core_feature_engine").get_to(out.featureEngine);
}
void to_json(json& j, const ModelSelectionResponseTables& v) {
  j = json{{"user_engines", v.userEngines},
           {"kiv_velk_core_model_providers", v.modelProviders},
           {"kiv_velk_core_feature_engine", v.featureEngine}};
}

void from_json(const json& j, ModelSelectionResponse& out) {
  j.at("tables").get_to(out.tables);
  j.at("has_more").get_to(out.hasMore);
}
void to_json(json& j, const ModelSelectionResponse& v) { j = json{{"tables", v.tables}, {"has_more", v.hasMore}}; }

// --- metadata tables ---------------------------------------------------------

void from_json(const json& j, WidgetsTable& out) {
  j.at("id").get_to(out.id);
  j.at("key").get_to(out.key);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const WidgetsTable& v) {
  j = json{{"id", v.id}, {"key", v.key}, {"created_at", v.createdAt}, {"updated_at", v.updatedAt}};
}

void from_json(const json& j, WidgetStatesTable& out) {
  j.at("id").get_to(out.id);
  j.at("state_key").get_to(out.stateKey);
  // Members are looked up by key, so this order does not affect the result; it only settles which
  // missing key is reported first.
  j.at("updated_at").get_to(out.updatedAt);
  j.at("created_at").get_to(out.createdAt);
}
void to_json(json& j, const WidgetStatesTable& v) {
  j = json{{"id", v.id}, {"state_key", v.stateKey}, {"updated_at", v.updatedAt}, {"created_at", v.createdAt}};
}

void from_json(const json& j, WidgetActionsTable& out) {
  j.at("id").get_to(out.id);
  j.at("feature_action_id").get_to(out.featureActionId);
  j.at("action_type").get_to(out.actionType);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const WidgetActionsTable& v) {
  j = json{{"id", v.id},
           {"feature_action_id", v.featureActionId},
           {"action_type", v.actionType},
           {"created_at", v.createdAt},
           {"updated_at", v.updatedAt}};
}

void from_json(const json& j, WidgetStateTransitionsTable& out) {
  j.at("id").get_to(out.id);
  optionalField(j, "current_state_key", out.currentStateKey);
  j.at("action_key").get_to(out.actionKey);
  j.at("next_state_key").get_to(out.nextStateKey);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const WidgetStateTransitionsTable& v) {
  // One pair in double braces still makes an object with one key, to which the later lines can
  // add.
  j = json{{"id", v.id}};
  putOptional(j, "current_state_key", v.currentStateKey);
  j["action_key"] = v.actionKey;
  j["next_state_key"] = v.nextStateKey;
  j["created_at"] = v.createdAt;
  j["updated_at"] = v.updatedAt;
}

void from_json(const json& j, ParametersTable& out) {
  j.at("id").get_to(out.id);
  j.at("key").get_to(out.key);
  j.at("type").get_to(out.type);
  j.at("value").get_to(out.value);
  // Only a JSON true or false is accepted; 1 or "true" throws.
  j.at("required").get_to(out.required);
  j.at("display_name").get_to(out.displayName);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const ParametersTable& v) {
  j = json{{"id", v.id},
           {"key", v.key},
           {"type", v.type},
           {"value", v.value},
           {"required", v.required},
           {"display_name", v.displayName},
           {"created_at", v.createdAt},
           {"updated_at", v.updatedAt}};
}

// Has the same keys as WidgetsTable but needs its own pair of functions, as overloads are chosen
// by type.
void from_json(const json& j, FeatureActionsTable& out) {
  j.at("id").get_to(out.id);
  j.at("key").get_to(out.key);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const FeatureActionsTable& v) {
  j = json{{"id", v.id}, {"key", v.key}, {"created_at", v.createdAt}, {"updated_at", v.updatedAt}};
}

void from_json(const json& j, ActionParametersTable& out) {
  j.at("id").get_to(out.id);
  j.at("feature_action_id").get_to(out.featureActionId);
  j.at("parameter_id").get_to(out.parameterId);
  j.at("created_at").get_to(out.createdAt);
  j.at("updated_at").get_to(out.updatedAt);
}
void to_json(json& j, const ActionParametersTable& v) {
  j = json{{"id", v.id},
           {"feature_action_id", v.featureActionId},
           {"parameter_id", v.parameterId},
           {"created_at", v.createdAt},
           {"updated_at", v.updatedAt}};
}

// All seven tables must be present, even those without rows.
void from_json(const json& j, MetadataTables& out) {
  j.at("widgets").get_to(out.widgets);
  j.at("widget_states").get_to(out.widgetStates);
  j.at("widget_actions").get_to(out.widgetActions);
  j.at("widget_state_transitions").get_to(out.widgetStateTransitions);
  j.at("parameters").get_to(out.parameters);
  j.at("feature_actions").get_to(out.featureActions);
  j.at("action_parameters").get_to(out.actionParameters);
}
void to_json(json& j, const MetadataTables& v) {
  j = json{{"widgets", v.widgets},
           {"widget_states", v.widgetStates},
           {"widget_actions", v.widgetActions},
           {"widget_state_transitions", v.widgetStateTransitions},
           {"parameters", v.parameters},
           {"feature_actions", v.featureActions},
           {"action_parameters", v.actionParameters}};
}

}  // namespace velk

namespace velk::bench::peer {

ModelSelectionResponse decodeModelSelectionResponse(std::string_view text) {
  // The view needs no terminator, as parse works on its range. Malformed text, or anything but
  // white space after the value, throws before a record is built. The tree lives until the end of
  // this statement, and the result is returned by value.
  return nlohmann::json::parse(text).get<ModelSelectionResponse>();
}
// Parentheses matter: braces could wrap the value in a one-element array. dump without arguments
// writes compact text and throws if a string is not valid UTF-8.
std::string encode(const ModelSelectionResponse& value) { return nlohmann::json(value).dump(); }

MetadataTables decodeMetadataTables(std::string_view text) { return nlohmann::json::parse(text).get<MetadataTables>(); }
std::string encode(const MetadataTables& value) { return nlohmann::json(value).dump(); }

}  // namespace velk::bench::peer
