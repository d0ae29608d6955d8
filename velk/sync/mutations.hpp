#pragma once

// The older per-table mutations: whole rows upserted, deleted rows as
// `BaseTable` (UUID id and last update time). The seven metadata mutations
// are values that only JSON decoding makes in the definition; here they are
// plain aggregates like every record, so they can also be built directly.

#include <velk/sync/metadata_rows.hpp>
#include <velk/sync/model_catalogue.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

// Widget and feature metadata tables.
using WidgetsTableMutation = OlderTableMutation<WidgetsTable>;
using WidgetStatesTableMutation = OlderTableMutation<WidgetStatesTable>;
using WidgetActionsTableMutation = OlderTableMutation<WidgetActionsTable>;
using WidgetStateTransitionsTableMutation = OlderTableMutation<WidgetStateTransitionsTable>;
using ParametersTableTableMutation = OlderTableMutation<ParametersTable>;
using FeatureActionsTableMutation = OlderTableMutation<FeatureActionsTable>;
using ActionParametersTableMutation = OlderTableMutation<ActionParametersTable>;

// Model catalogue tables.
using FeatureEngineTableMutation = OlderTableMutation<FeatureEngineTable>;
using ModelProvidersTableMutation = OlderTableMutation<ModelProvidersTable>;
using ThinkingEffortsTableMutation = OlderTableMutation<ThinkingEffortsTable>;
using UserEnginesTableMutation = OlderTableMutation<UserEnginesTable>;

}  // namespace velk
