#pragma once

// The content of an "a2ui" message part: one whole surface, as a flat list
// of components of either catalogue with the id of its root component.

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/parts/a2ui_custom_components.hpp>
#include <velk/parts/a2ui_native_components.hpp>

namespace velk {

// The protocol version and catalogue id of the A2UI model this library
// knows. Nothing compares a part's texts with them.
struct A2uiProtocol {
  static constexpr std::string_view version = "1.0";
  static constexpr std::string_view catalogId = "kivora.a2ui.v1";
};

// One component of a surface. Decoding tries the custom catalogue first and
// the native one second; when both fail, the native catalogue's error is
// reported (so an unknown name reads "Unknown A2UI component: <name>", also
// for a custom component whose own fields are wrong). Written as the held
// component's own object.
struct A2uiSurfaceComponent {
  enum class Kind { native, custom };

  // Alternatives in the order of Kind.
  std::variant<A2uiNativeComponent, A2uiCustomComponent> value;

  static A2uiSurfaceComponent native(A2uiNativeComponent v) { return A2uiSurfaceComponent{std::move(v)}; }
  static A2uiSurfaceComponent custom(A2uiCustomComponent v) { return A2uiSurfaceComponent{std::move(v)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(A2uiSurfaceComponent);

// One surface. No rule ties the fields together: the root id is not looked
// up, ids may repeat, and the version and catalogue id are kept as sent.
struct A2uiPartContent {
  std::string version;
  std::string catalogId;
  std::string surfaceId;
  std::string rootComponentId;
  std::vector<A2uiSurfaceComponent> components;
};
VELK_CODABLE(A2uiPartContent);

}  // namespace velk
