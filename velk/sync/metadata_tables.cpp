/*
 * Binds the two containers that gather the metadata tables to JSON. Each member is read and
 * written by its own type's record, so these tables fix only the outer keys.
 */
#include <velk/sync/metadata_tables.hpp>

namespace velk {

// Leaving out a key for a table with no changes makes the whole object fail to decode; in
// MetadataLocalIDs an empty list has to be given instead.
VELK_RECORD(MetadataTables, required("widgets", &MetadataTables::widgets),
            required("widget_states", &MetadataTables::widgetStates),
            required("widget_actions", &MetadataTables::widgetActions),
            required("widget_state_transitions", &MetadataTables::widgetStateTransitions),
            required("parameters", &MetadataTables::parameters),
            required("feature_actions", &MetadataTables::featureActions),
            required("action_parameters", &MetadataTables::actionParameters))

VELK_RECORD(MetadataLocalIDs, required("widgets", &MetadataLocalIDs::widgets),
            required("widget_states", &MetadataLocalIDs::widgetStates),
            required("widget_state_transitions", &MetadataLocalIDs::widgetStateTransitions),
            required("widget_actions", &MetadataLocalIDs::widgetActions),
            required("feature_actions", &MetadataLocalIDs::featureActions),
            required("parameters", &MetadataLocalIDs::parameters))

}  // namespace velk
