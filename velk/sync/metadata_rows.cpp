/*
 * Binds the widget and feature metadata rows to their JSON keys. The rows refer to one another by
 * plain values: a transition names its states and action by text key, while widget actions and
 * action parameters point to feature actions and parameters by UUID. These tables only move those
 * values in and out; they do not check that the row referred to exists, so a dangling reference
 * decodes like a good one.
 */
#include <velk/sync/metadata_rows.hpp>

namespace velk {

// The newer rows differ in how they accept older data. FeatureActionsTableV2 adds "feature_id" as
// required, so an older feature-action row fails to decode as V2; ActionParametersTableV2 adds
// only optional keys, so an older row still has all it needs. There, an absent "is_default" or
// "is_required" stays an empty optional, which is distinct from false. A transition may likewise
// lack "current_state_key". In ParametersTable, the quoted "required" is a JSON key for a plain
// bool, while the word before the bracket marks presence.
VELK_RECORD(WidgetsTable, required("id", &WidgetsTable::id), required("key", &WidgetsTable::key),
            required("created_at", &WidgetsTable::createdAt), required("updated_at", &WidgetsTable::updatedAt))

VELK_RECORD(WidgetStatesTable, required("id", &WidgetStatesTable::id),
            required("state_key", &WidgetStatesTable::stateKey), required("updated_at", &WidgetStatesTable::updatedAt),
            required("created_at", &WidgetStatesTable::createdAt))

VELK_RECORD(WidgetStateTransitionsTable, required("id", &WidgetStateTransitionsTable::id),
            optional("current_state_key", &WidgetStateTransitionsTable::currentStateKey),
            required("action_key", &WidgetStateTransitionsTable::actionKey),
            required("next_state_key", &WidgetStateTransitionsTable::nextStateKey),
            required("created_at", &WidgetStateTransitionsTable::createdAt),
            required("updated_at", &WidgetStateTransitionsTable::updatedAt))

VELK_RECORD(FeatureActionsTable, required("id", &FeatureActionsTable::id), required("key", &FeatureActionsTable::key),
            required("created_at", &FeatureActionsTable::createdAt),
            required("updated_at", &FeatureActionsTable::updatedAt))

VELK_RECORD(FeatureActionsTableV2, required("id", &FeatureActionsTableV2::id),
            required("key", &FeatureActionsTableV2::key), required("feature_id", &FeatureActionsTableV2::featureId),
            required("created_at", &FeatureActionsTableV2::createdAt),
            required("updated_at", &FeatureActionsTableV2::updatedAt))

VELK_RECORD(WidgetActionsTable, required("id", &WidgetActionsTable::id),
            required("feature_action_id", &WidgetActionsTable::featureActionId),
            required("action_type", &WidgetActionsTable::actionType),
            required("created_at", &WidgetActionsTable::createdAt),
            required("updated_at", &WidgetActionsTable::updatedAt))

VELK_RECORD(ParametersTable, required("id", &ParametersTable::id), required("key", &ParametersTable::key),
            required("type", &ParametersTable::type), required("value", &ParametersTable::value),
            required("required", &ParametersTable::required), required("display_name", &ParametersTable::displayName),
            required("created_at", &ParametersTable::createdAt), required("updated_at", &ParametersTable::updatedAt))

VELK_RECORD(ActionParametersTable, required("id", &ActionParametersTable::id),
            required("feature_action_id", &ActionParametersTable::featureActionId),
            required("parameter_id", &ActionParametersTable::parameterId),
            required("created_at", &ActionParametersTable::createdAt),
            required("updated_at", &ActionParametersTable::updatedAt))

VELK_RECORD(ActionParametersTableV2, required("id", &ActionParametersTableV2::id),
            required("feature_action_id", &ActionParametersTableV2::featureActionId),
            required("parameter_id", &ActionParametersTableV2::parameterId),
            optional("default_value", &ActionParametersTableV2::defaultValue),
            optional("is_default", &ActionParametersTableV2::isDefault),
            optional("is_required", &ActionParametersTableV2::isRequired),
            required("created_at", &ActionParametersTableV2::createdAt),
            required("updated_at", &ActionParametersTableV2::updatedAt))

}  // namespace velk
