#pragma once

// A2UI surface messages as the interaction line carries them: a loosely
// typed model of its own, apart from the typed A2UI part. A component is an
// id, a free-text component name and a bag of further properties held as
// plain JSON values; nothing is looked up in a catalogue, and versions and
// catalogue ids are carried as text.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value_codec.hpp>

namespace velk {

// One JSON value without an integer case: every number is a double.
struct A2UIJSON {
  using Object = std::map<std::string, A2UIJSON>;
  using Array = std::vector<A2UIJSON>;

  enum class Kind { string, number, bool_, object, array, null };

  // Alternatives in the order of Kind.
  detail::JsonVariant<A2UIJSON, std::string, double, bool, Object, Array, std::nullptr_t> value{nullptr};

  static A2UIJSON string(std::string v) { return A2UIJSON{std::move(v)}; }
  static A2UIJSON number(double v) { return A2UIJSON{v}; }
  static A2UIJSON bool_(bool v) { return A2UIJSON{v}; }
  static A2UIJSON object(Object v) { return A2UIJSON{std::move(v)}; }
  static A2UIJSON array(Array v) { return A2UIJSON{std::move(v)}; }
  static A2UIJSON null() { return A2UIJSON{nullptr}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(A2UIJSON);

// A component: "id" and "component", and every other member of its object
// in `extra`, written back under its own key. `extra` holds neither "id"
// nor "component" when decoded, and such entries are not written.
struct A2UIComponent {
  std::string id;
  std::string component;
  std::map<std::string, A2UIJSON> extra;
};
VELK_CODABLE(A2UIComponent);

struct A2UICreateSurface {
  std::string surfaceId;
  std::string catalogId;
};
VELK_CODABLE(A2UICreateSurface);

struct A2UIUpdateComponents {
  std::string surfaceId;
  std::vector<A2UIComponent> components;
};
VELK_CODABLE(A2UIUpdateComponents);

// A data-model update: "value" must be present; JSON null there is the null
// value and is written back as null.
struct A2UIUpdateDataModel {
  std::string surfaceId;
  std::optional<std::string> path;
  A2UIJSON value;
};
VELK_CODABLE(A2UIUpdateDataModel);

// A message with any combination of the three operations, none included.
struct A2UISurfaceMessage {
  std::string version;
  std::optional<A2UICreateSurface> createSurface;
  std::optional<A2UIUpdateComponents> updateComponents;
  std::optional<A2UIUpdateDataModel> updateDataModel;
};
VELK_CODABLE(A2UISurfaceMessage);

}  // namespace velk
