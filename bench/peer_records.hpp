/*
 * Describes the JSON shape of each record once, as overloads of one function template that are
 * told apart by constraints on the record type. A list neither reads nor writes by itself: it
 * passes keys and member references to the visitor, which does the work and can call fields again
 * for a nested record. The record may be const, so one list serves encoders that read members and
 * decoders that fill them. The keys and their required or optional kind must match the functions
 * in peer_codec.cpp.
 */
#pragma once

// The key lists of the benchmark records, written out once for the
// hand-written peers: fields(visitor, record) calls visitor.required(key,
// member) or visitor.optional(key, member) for each key, in key-list order.
// Each peer (the On-Demand decoder, the Boost.JSON codec, the appender)
// gives its own visitor.

#include <type_traits>

#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_selection.hpp>

namespace velk::bench::records {

// True when a key list exists for the record, so code can tell records from plain values at
// compile time. The overloads are declared only below, so this call finds them by
// argument-dependent lookup alone: this namespace must be associated with V or R.
template <class V, class R>
concept Visits = requires(V& v, R& r) {
  fields(v, r);
};

// Stripping const lets the overload take both DeletedRow and const DeletedRow. The match is exact,
// so a type derived from a listed record does not pick up its parent's list.
template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, DeletedRow> {
  v.required("id", r.id);
  v.required("deleted_at", r.deletedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, BaseTable> {
  v.required("id", r.id);
  v.required("updated_at", r.updatedAt);
}

// Matches by shape, not by name: any type with both members qualifies, which covers
// TableSyncOutput and OlderTableMutation with any row type. A record with these two members must
// not get an overload of its own, since neither constraint is stricter and the call would be
// ambiguous.
template <class V, class R>
void fields(V& v, R& r) requires requires {
  r.upserted;
  r.deleted;
}
{
  v.required("upserted", r.upserted);
  v.required("deleted", r.deleted);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, UserEnginesTableV2> {
  v.required("id", r.id);
  v.required("engine_id", r.engineId);
  v.required("thinking_effort", r.thinkingEffort);
  // Optional keys keep their place in the list, so a visitor that writes as it is called puts this
  // one between thinking_effort and created_at.
  v.optional("web_search", r.webSearch);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, ModelProvidersTableV2> {
  v.required("id", r.id);
  v.required("key", r.key);
  v.required("display_name", r.displayName);
  v.optional("icon_file_id", r.iconFileId);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

// Reached through the reasoning_options array of the engine rows, once for each element if the
// visitor descends into it.
template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, ReasoningOptionV2> {
  v.required("type", r.type);
  v.required("values", r.values);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, FeatureEngineTableV2> {
  v.required("id", r.id);
  v.required("provider_id", r.providerId);
  v.required("name", r.name);
  v.required("display_name", r.displayName);
  v.optional("description", r.description);
  v.required("is_recommended", r.isRecommended);
  v.required("marketing_label", r.marketingLabel);
  v.optional("input_capabilities", r.inputCapabilities);
  v.optional("output_capabilities", r.outputCapabilities);
  v.required("supports_web_search", r.supportsWebSearch);
  v.required("reasoning_options", r.reasoningOptions);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

// The long keys are the wire names and differ from the members, so renaming a member must leave
// them alone.
template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, ModelSelectionResponseTables> {
  v.required("user_engines", r.userEngines);
  v.required("kiv_velk_core_model_providers", r.modelProviders);
  v.required("kiv_velk_core_feature_engine", r.featureEngine);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, ModelSelectionResponse> {
  v.required("tables", r.tables);
  v.required("has_more", r.hasMore);
}

// One list for two types with equal keys. A key added to just one of them means splitting this
// overload, because the body must compile for both.
template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, WidgetsTable> ||
    std::is_same_v<std::remove_const_t<R>, FeatureActionsTable> {
  v.required("id", r.id);
  v.required("key", r.key);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, WidgetStatesTable> {
  v.required("id", r.id);
  v.required("state_key", r.stateKey);
  // The update time comes before the creation time here, unlike in the other rows; a visitor that
  // writes in call order shows this in its text.
  v.required("updated_at", r.updatedAt);
  v.required("created_at", r.createdAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, WidgetActionsTable> {
  v.required("id", r.id);
  v.required("feature_action_id", r.featureActionId);
  v.required("action_type", r.actionType);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, WidgetStateTransitionsTable> {
  v.required("id", r.id);
  // Like every optional key in these lists, this one follows a required key, so it is never the
  // first in its object and a writer can put a comma before it.
  v.optional("current_state_key", r.currentStateKey);
  v.required("action_key", r.actionKey);
  v.required("next_state_key", r.nextStateKey);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, ParametersTable> {
  v.required("id", r.id);
  v.required("key", r.key);
  v.required("type", r.type);
  v.required("value", r.value);
  // Here the key is itself called required; the visitor method of that name is unrelated and only
  // says that the key must be present.
  v.required("required", r.required);
  v.required("display_name", r.displayName);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, ActionParametersTable> {
  v.required("id", r.id);
  v.required("feature_action_id", r.featureActionId);
  v.required("parameter_id", r.parameterId);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

// Top of the metadata answer: each member is a table wrapper, so a visitor that descends goes from
// here to the upserted and deleted list, then to the rows.
template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, MetadataTables> {
  v.required("widgets", r.widgets);
  v.required("widget_states", r.widgetStates);
  v.required("widget_actions", r.widgetActions);
  v.required("widget_state_transitions", r.widgetStateTransitions);
  v.required("parameters", r.parameters);
  v.required("feature_actions", r.featureActions);
  v.required("action_parameters", r.actionParameters);
}

}  // namespace velk::bench::records
