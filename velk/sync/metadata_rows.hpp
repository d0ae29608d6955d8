#pragma once

// Rows of the widget and feature metadata tables: widgets, widget states and
// their transitions, feature actions, widget actions, parameters and action
// parameters, with the newer rows of the feature-action and action-parameter
// tables. Each row names its local table in `tableName`.

#include <optional>
#include <string>
#include <string_view>

#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>

namespace velk {

// One widget.
struct WidgetsTable {
  static constexpr std::string_view tableName = "kiv_velk_core_widgets";
  UUID id;
  std::string key;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const WidgetsTable&) const = default;
};
VELK_CODABLE(WidgetsTable);

// One state of a widget's state machine. Declared in the initialiser's order;
// its key list writes "updated_at" before "created_at".
struct WidgetStatesTable {
  static constexpr std::string_view tableName = "kiv_velk_core_widget_states";
  UUID id;
  std::string stateKey;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const WidgetStatesTable&) const = default;
};
VELK_CODABLE(WidgetStatesTable);

// In the state `currentStateKey`, the action `actionKey` leads to `nextStateKey`.
struct WidgetStateTransitionsTable {
  static constexpr std::string_view tableName = "kiv_velk_core_widget_state_transitions";
  UUID id;
  std::optional<std::string> currentStateKey;
  std::string actionKey;
  std::string nextStateKey;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const WidgetStateTransitionsTable&) const = default;
};
VELK_CODABLE(WidgetStateTransitionsTable);

// One action of a feature.
struct FeatureActionsTable {
  static constexpr std::string_view tableName = "kiv_velk_core_feature_actions";
  UUID id;
  std::string key;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const FeatureActionsTable&) const = default;
};
VELK_CODABLE(FeatureActionsTable);

// The newer feature-action row, with the id of its feature as text.
struct FeatureActionsTableV2 {
  static constexpr std::string_view tableName = "kiv_velk_core_feature_actions";
  UUID id;
  std::string key;
  std::string featureId;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const FeatureActionsTableV2&) const = default;
};
VELK_CODABLE(FeatureActionsTableV2);

// A feature action shown on a widget; `actionType` is "CORE" or "FOLLOW_UP",
// kept as the text that arrived.
struct WidgetActionsTable {
  static constexpr std::string_view tableName = "kiv_velk_core_widget_actions";
  UUID id;
  UUID featureActionId;
  std::string actionType;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const WidgetActionsTable&) const = default;
};
VELK_CODABLE(WidgetActionsTable);

// One parameter node.
struct ParametersTable {
  static constexpr std::string_view tableName = "kiv_velk_core_parameters";
  UUID id;
  std::string key;
  std::string type;
  std::string value;
  bool required = false;
  std::string displayName;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ParametersTable&) const = default;
};
VELK_CODABLE(ParametersTable);

// The link from a feature action to one of its root parameters.
struct ActionParametersTable {
  static constexpr std::string_view tableName = "kiv_velk_core_action_parameters";
  UUID id;
  UUID featureActionId;
  UUID parameterId;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ActionParametersTable&) const = default;
};
VELK_CODABLE(ActionParametersTable);

// The newer action-parameter row, with the action's default and required flags.
struct ActionParametersTableV2 {
  static constexpr std::string_view tableName = "kiv_velk_core_action_parameters";
  UUID id;
  UUID featureActionId;
  UUID parameterId;
  std::optional<std::string> defaultValue;
  std::optional<bool> isDefault;
  std::optional<bool> isRequired;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const ActionParametersTableV2&) const = default;
};
VELK_CODABLE(ActionParametersTableV2);

}  // namespace velk
