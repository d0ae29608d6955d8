#pragma once

// The small value types of the native A2UI components: a container's
// children, a button's action, a tab, a picker option and an icon. The
// library expands no template, raises no event and loads no icon.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/core/union.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/parts/a2ui_bindings.hpp>

namespace velk {

// Children generated from a template component bound to a data-model path
// (plain text under "path", not a data path).
struct A2uiChildTemplate {
  std::string componentId;
  std::string path;
};
VELK_CODABLE(A2uiChildTemplate);
VELK_JSON_OBJECT_KIND(A2uiChildTemplate);

// A container's children: any array of strings is a list of component ids;
// otherwise the value must be a template, whose error is reported.
struct A2uiChildren {
  enum class Kind { componentIds, template_ };

  // Alternatives in the order of Kind.
  std::variant<std::vector<std::string>, A2uiChildTemplate> value;

  static A2uiChildren componentIds(std::vector<std::string> v) {
    return A2uiChildren{decltype(value)(std::in_place_index<0>, std::move(v))};
  }
  static A2uiChildren template_(A2uiChildTemplate v) {
    return A2uiChildren{decltype(value)(std::in_place_index<1>, std::move(v))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(A2uiChildren);

// A named event with an optional user message and named JSON values.
struct A2uiEvent {
  std::string name;
  std::optional<A2uiDynamicValue<std::string>> userMessage;
  std::optional<std::map<std::string, AnyCodableValue>> context;
};
VELK_CODABLE(A2uiEvent);

struct A2uiEventAction {
  A2uiEvent event;
};
VELK_CODABLE(A2uiEventAction);
VELK_JSON_OBJECT_KIND(A2uiEventAction);

struct A2uiFunctionCallAction {
  A2uiFunctionCall functionCall;
};
VELK_CODABLE(A2uiFunctionCallAction);
VELK_JSON_OBJECT_KIND(A2uiFunctionCallAction);

// What a button does. An object is an event action when its "event" decodes,
// else a function-call action, whose error is reported when both fail.
struct A2uiAction {
  enum class Kind { event, functionCall };

  // Alternatives in the order of Kind.
  std::variant<A2uiEventAction, A2uiFunctionCallAction> value;

  static A2uiAction event(A2uiEventAction v) {
    return A2uiAction{decltype(value)(std::in_place_index<0>, std::move(v))};
  }
  static A2uiAction functionCall(A2uiFunctionCallAction v) {
    return A2uiAction{decltype(value)(std::in_place_index<1>, std::move(v))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(A2uiAction);

// One tab: its title and the id of the component shown as its content.
struct A2uiTab {
  A2uiDynamicValue<std::string> title;
  std::string child;
};
VELK_CODABLE(A2uiTab);

// One option of a picker: the label shown and the value (text only).
struct A2uiChoiceOption {
  A2uiDynamicValue<std::string> label;
  std::string value;
};
VELK_CODABLE(A2uiChoiceOption);

struct A2uiIconSvgPath {
  A2uiDynamicValue<std::string> svgPath;
};
VELK_CODABLE(A2uiIconSvgPath);
VELK_JSON_OBJECT_KIND(A2uiIconSvgPath);

// An icon: any string is a name; an object is an SVG-path icon when its
// "svgPath" decodes, else a data path, whose error is reported when all fail.
struct A2uiIconReference {
  enum class Kind { name, svgPath, dataPath };

  // Alternatives in the order of Kind.
  std::variant<std::string, A2uiIconSvgPath, A2uiDataPath> value;

  static A2uiIconReference name(std::string v) {
    return A2uiIconReference{decltype(value)(std::in_place_index<0>, std::move(v))};
  }
  static A2uiIconReference svgPath(A2uiIconSvgPath v) {
    return A2uiIconReference{decltype(value)(std::in_place_index<1>, std::move(v))};
  }
  static A2uiIconReference dataPath(A2uiDataPath v) {
    return A2uiIconReference{decltype(value)(std::in_place_index<2>, std::move(v))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(A2uiIconReference);

}  // namespace velk
