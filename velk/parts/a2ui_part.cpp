#include <algorithm>

#include <velk/core/record.hpp>
#include <velk/core/union.hpp>
#include <velk/parts/a2ui_catalogue.hpp>
#include <velk/parts/a2ui_part.hpp>

namespace velk {

// Surface components: the custom catalogue, then the native one. An object
// whose "component" text names no custom component would fail the custom
// try at its name and nothing else, so it goes to the native catalogue
// straight away: the same result, without raising and dropping an error for
// every native component of a surface.
void velkDecode(const Decoder& d, A2uiSurfaceComponent& out) {
  if (d.type() == JsonType::object) {
    const auto name = d.member("component");
    if (name && name->type() == JsonType::string) {
      const auto& custom = detail::componentNames<decltype(A2uiCustomComponent::value)>();
      if (std::find(custom.begin(), custom.end(), name->decodeStringView()) == custom.end()) {
        out.value = d.as<A2uiNativeComponent>();
        return;
      }
    }
  }
  decodeAlternatives<1, 0>(d, out.value);
}
void velkEncode(Encoder& e, const A2uiSurfaceComponent& value) { e.value(value.value); }

VELK_RECORD(A2uiPartContent, required("version", &A2uiPartContent::version),
            required("catalogId", &A2uiPartContent::catalogId), required("surfaceId", &A2uiPartContent::surfaceId),
            required("rootComponentId", &A2uiPartContent::rootComponentId),
            required("components", &A2uiPartContent::components))

}  // namespace velk
