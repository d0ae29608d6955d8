#pragma once

// The newer rows of the two local tables that describe how widgets move
// between states: the states a widget can be in, and the transitions that an
// action causes from one state to the next.

#include <optional>
#include <string>

#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>

namespace velk {

// One state a widget can be in. The fields are declared in the order the
// memberwise initialiser takes them (creation time before update time); the
// JSON form writes "updated_at" before "created_at".
struct WidgetStatesTableV2 {
  UUID id;
  std::string widgetKey;
  std::string stateKey;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const WidgetStatesTableV2&) const = default;
};
VELK_CODABLE(WidgetStatesTableV2);

// One step between widget states: from `currentStateKey` (absent for a
// transition that has no starting state) through `actionKey` to `nextStateKey`.
struct WidgetStateTransitionsTableV2 {
  UUID id;
  std::optional<std::string> currentStateKey;
  std::string actionKey;
  std::string nextStateKey;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const WidgetStateTransitionsTableV2&) const = default;
};
VELK_CODABLE(WidgetStateTransitionsTableV2);

}  // namespace velk
