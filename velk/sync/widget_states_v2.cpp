/*
 * Ties snake_case JSON keys to the members of the two widget state rows, with current_state_key
 * the sole optional entry, matching its std::optional member.
 */
#include <velk/sync/widget_states_v2.hpp>

namespace velk {

// The two timestamps are both strings, so pairing a key with the wrong one would still compile;
// their order here differs from the transitions record below.
VELK_RECORD(WidgetStatesTableV2, required("id", &WidgetStatesTableV2::id),
            required("widget_key", &WidgetStatesTableV2::widgetKey),
            required("state_key", &WidgetStatesTableV2::stateKey),
            required("updated_at", &WidgetStatesTableV2::updatedAt),
            required("created_at", &WidgetStatesTableV2::createdAt))

VELK_RECORD(WidgetStateTransitionsTableV2, required("id", &WidgetStateTransitionsTableV2::id),
            optional("current_state_key", &WidgetStateTransitionsTableV2::currentStateKey),
            required("action_key", &WidgetStateTransitionsTableV2::actionKey),
            required("next_state_key", &WidgetStateTransitionsTableV2::nextStateKey),
            required("created_at", &WidgetStateTransitionsTableV2::createdAt),
            required("updated_at", &WidgetStateTransitionsTableV2::updatedAt))

}  // namespace velk
