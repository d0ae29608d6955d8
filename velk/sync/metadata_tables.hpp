#pragma once

// The widget and feature metadata tables gathered into one object each:
// one older-shape mutation per table, and the held row identities per table.
// Keys are the local table names without the "kiv_velk_core_" prefix.

#include <vector>

#include <velk/core/record.hpp>
#include <velk/sync/mutations.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

struct MetadataTables {
  WidgetsTableMutation widgets;
  WidgetStatesTableMutation widgetStates;
  WidgetActionsTableMutation widgetActions;
  WidgetStateTransitionsTableMutation widgetStateTransitions;
  ParametersTableTableMutation parameters;
  FeatureActionsTableMutation featureActions;
  ActionParametersTableMutation actionParameters;
  bool operator==(const MetadataTables&) const = default;
};
VELK_CODABLE(MetadataTables);

// No list for the action parameters table; the transitions come before the
// widget actions and the parameters last.
struct MetadataLocalIDs {
  std::vector<BaseTable> widgets;
  std::vector<BaseTable> widgetStates;
  std::vector<BaseTable> widgetStateTransitions;
  std::vector<BaseTable> widgetActions;
  std::vector<BaseTable> featureActions;
  std::vector<BaseTable> parameters;
  bool operator==(const MetadataLocalIDs&) const = default;
};
VELK_CODABLE(MetadataLocalIDs);

}  // namespace velk
