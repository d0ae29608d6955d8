/*
 * Converts surface messages between JSON and their loosely typed model. The messages are described
 * by field lists, while components and free JSON values have codecs written by hand. A component
 * reads its two fixed members by name and passes the others to the A2UIJSON codec, so unfamiliar
 * properties survive a round trip.
 */
#include <string_view>

#include <velk/core/record.hpp>
#include <velk/parts/a2ui_surface_messages.hpp>

namespace velk {

namespace {

// Used in both directions, so reading and writing agree on which keys stay out of the bag.
bool isFixedComponentKey(std::string_view key) { return key == "id" || key == "component"; }

}  // namespace

// Every JSON value the reader yields has a case but for a number no double
// holds, anywhere inside the value, which fails the value as a whole.
void velkDecode(const Decoder& d, A2UIJSON& out) { out = detail::readJsonValue<A2UIJSON>(d, "Unsupported A2UI JSON"); }

void velkEncode(Encoder& e, const A2UIJSON& value) { detail::writeJsonValue(e, value); }

void velkDecode(const Decoder& d, A2UIComponent& out) {
  out.id = d.decode<std::string>("id");
  out.component = d.decode<std::string>("component");
  // Drops entries left from an earlier decode into the same object.
  out.extra.clear();
  d.forEachMember([&](std::string_view key, const Decoder& value) {
    if (isFixedComponentKey(key)) return;
    // If a key is visited twice, the later value replaces the earlier one.
    out.extra.insert_or_assign(std::string(key), value.as<A2UIJSON>());
  });
}

void velkEncode(Encoder& e, const A2UIComponent& value) {
  e.beginObject();
  e.field("id", value.id);
  e.field("component", value.component);
  // The map is sorted, so extra members come out in key order, not in the order received.
  for (const auto& [key, member] : value.extra) {
    if (isFixedComponentKey(key)) continue;
    e.field(key, member);
  }
  e.endObject();
}

VELK_RECORD(A2UICreateSurface, required("surfaceId", &A2UICreateSurface::surfaceId),
            required("catalogId", &A2UICreateSurface::catalogId))

VELK_RECORD(A2UIUpdateComponents, required("surfaceId", &A2UIUpdateComponents::surfaceId),
            required("components", &A2UIUpdateComponents::components))

VELK_RECORD(A2UIUpdateDataModel, required("surfaceId", &A2UIUpdateDataModel::surfaceId),
            optional("path", &A2UIUpdateDataModel::path), required("value", &A2UIUpdateDataModel::value))

VELK_RECORD(A2UISurfaceMessage, required("version", &A2UISurfaceMessage::version),
            optional("createSurface", &A2UISurfaceMessage::createSurface),
            optional("updateComponents", &A2UISurfaceMessage::updateComponents),
            optional("updateDataModel", &A2UISurfaceMessage::updateDataModel))

}  // namespace velk
