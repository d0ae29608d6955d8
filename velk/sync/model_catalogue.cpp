/*
 * Binds the engine, thinking-effort and user-engine rows, and the client's sync request, to their
 * JSON keys. The records nest: a request's "upserted" list holds UserEnginesTableV2 rows, and a
 * newer engine row holds ReasoningOptionV2 entries. The model provider rows take their field list
 * from a function template in the header, because both versions share it, so a change to their
 * keys belongs there.
 */
#include <velk/sync/model_catalogue.hpp>

namespace velk {

// An older row does not decode as its V2 form, since V2 adds required keys. For engines these are
// "supports_web_search" and "reasoning_options"; the options list may be empty but has to be
// there, while the two capability lists may be absent. For user engines, "thinking_effort_id"
// holds the UUID of an effort row, whereas V2 requires "thinking_effort" as free text. Its
// optional "web_search" keeps absent apart from false. The request's "localIDs" is spelled in
// mixed case, unlike the snake_case keys around it.
VELK_RECORD(FeatureEngineTable, required("id", &FeatureEngineTable::id),
            required("provider_id", &FeatureEngineTable::providerId), required("name", &FeatureEngineTable::name),
            required("display_name", &FeatureEngineTable::displayName),
            optional("description", &FeatureEngineTable::description),
            required("is_recommended", &FeatureEngineTable::isRecommended),
            required("marketing_label", &FeatureEngineTable::marketingLabel),
            required("created_at", &FeatureEngineTable::createdAt),
            required("updated_at", &FeatureEngineTable::updatedAt))

VELK_RECORD(ThinkingEffortsTable, required("id", &ThinkingEffortsTable::id),
            required("key", &ThinkingEffortsTable::key), required("display_name", &ThinkingEffortsTable::displayName),
            required("marketing_label", &ThinkingEffortsTable::marketingLabel),
            required("created_at", &ThinkingEffortsTable::createdAt),
            required("updated_at", &ThinkingEffortsTable::updatedAt))

VELK_RECORD(UserEnginesTable, required("id", &UserEnginesTable::id), required("engine_id", &UserEnginesTable::engineId),
            required("thinking_effort_id", &UserEnginesTable::thinkingEffortId),
            required("created_at", &UserEnginesTable::createdAt), required("updated_at", &UserEnginesTable::updatedAt))

VELK_RECORD(ReasoningOptionV2, required("type", &ReasoningOptionV2::type),
            required("values", &ReasoningOptionV2::values))

VELK_RECORD(FeatureEngineTableV2, required("id", &FeatureEngineTableV2::id),
            required("provider_id", &FeatureEngineTableV2::providerId), required("name", &FeatureEngineTableV2::name),
            required("display_name", &FeatureEngineTableV2::displayName),
            optional("description", &FeatureEngineTableV2::description),
            required("is_recommended", &FeatureEngineTableV2::isRecommended),
            required("marketing_label", &FeatureEngineTableV2::marketingLabel),
            optional("input_capabilities", &FeatureEngineTableV2::inputCapabilities),
            optional("output_capabilities", &FeatureEngineTableV2::outputCapabilities),
            required("supports_web_search", &FeatureEngineTableV2::supportsWebSearch),
            required("reasoning_options", &FeatureEngineTableV2::reasoningOptions),
            required("created_at", &FeatureEngineTableV2::createdAt),
            required("updated_at", &FeatureEngineTableV2::updatedAt))

VELK_RECORD(UserEnginesTableV2, required("id", &UserEnginesTableV2::id),
            required("engine_id", &UserEnginesTableV2::engineId),
            required("thinking_effort", &UserEnginesTableV2::thinkingEffort),
            optional("web_search", &UserEnginesTableV2::webSearch),
            required("created_at", &UserEnginesTableV2::createdAt),
            required("updated_at", &UserEnginesTableV2::updatedAt))

VELK_RECORD(UserEnginesSyncRequest, required("localIDs", &UserEnginesSyncRequest::localIDs),
            required("upserted", &UserEnginesSyncRequest::upserted),
            required("deleted", &UserEnginesSyncRequest::deleted))

}  // namespace velk
