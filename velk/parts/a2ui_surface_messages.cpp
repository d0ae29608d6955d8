#include <string_view>

#include <velk/core/record.hpp>
#include <velk/parts/a2ui_surface_messages.hpp>

namespace velk {

namespace {

constexpr std::string_view kUnsupported = "Unsupported A2UI JSON";

bool isFixedComponentKey(std::string_view key) { return key == "id" || key == "component"; }

}  // namespace

// Every JSON value the reader yields has a case; the nesting is bounded by
// the reader's depth limit.
void velkDecode(const Decoder& d, A2UIJSON& out) {
  switch (d.type()) {
    case JsonType::null: out = A2UIJSON::null(); return;
    case JsonType::boolean: out = A2UIJSON::bool_(d.decodeBool()); return;
    case JsonType::integer:
    case JsonType::number: out = A2UIJSON::number(d.decodeDouble()); return;
    case JsonType::string: out = A2UIJSON::string(d.decodeString()); return;
    case JsonType::object: out = A2UIJSON::object(d.as<A2UIJSON::Object>()); return;
    case JsonType::array: out = A2UIJSON::array(d.as<A2UIJSON::Array>()); return;
  }
  d.fail(DecodingError::Kind::dataCorrupted, std::string(kUnsupported));
}

void velkEncode(Encoder& e, const A2UIJSON& value) {
  std::visit(
      [&](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::nullptr_t>) {
          e.null();
        } else {
          e.value(v);  // objects and arrays encode their members by these same rules
        }
      },
      value.value);
}

void velkDecode(const Decoder& d, A2UIComponent& out) {
  out.id = d.decode<std::string>("id");
  out.component = d.decode<std::string>("component");
  out.extra.clear();
  d.forEachMember([&](std::string_view key, const Decoder& value) {
    if (isFixedComponentKey(key)) return;
    out.extra.insert_or_assign(std::string(key), value.as<A2UIJSON>());
  });
}

void velkEncode(Encoder& e, const A2UIComponent& value) {
  e.beginObject();
  e.field("id", value.id);
  e.field("component", value.component);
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
