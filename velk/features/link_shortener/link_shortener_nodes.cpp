#include <velk/features/link_shortener/link_shortener_nodes.hpp>

#include <velk/core/record.hpp>

namespace velk {

namespace {

// The keys of the three nodes without children: "key", "type", "value",
// "required", "display_name"; "value" is required where the member is not
// optional.
template <class P>
const auto& valueNodeFields() {
  using namespace keys;
  static const auto fields = [] {
    if constexpr (detail::IsOptional<decltype(P::value)>::value) {
      return std::make_tuple(required("key", &P::key), required("type", &P::type), optional("value", &P::value),
                             required("required", &P::required), required("display_name", &P::displayName));
    } else {
      return std::make_tuple(required("key", &P::key), required("type", &P::type), required("value", &P::value),
                             required("required", &P::required), required("display_name", &P::displayName));
    }
  }();
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(LinkShortenerArrayItem, valueNodeFields<LinkShortenerArrayItem>())
VELK_RECORD_WITH_FIELDS(LinkShortenerStringParam, valueNodeFields<LinkShortenerStringParam>())
VELK_RECORD_WITH_FIELDS(LinkShortenerIntegerParam, valueNodeFields<LinkShortenerIntegerParam>())

VELK_RECORD(LinkShortenerArrayParam, required("key", &LinkShortenerArrayParam::key),
            required("type", &LinkShortenerArrayParam::type), optional("value", &LinkShortenerArrayParam::value),
            optional("values", &LinkShortenerArrayParam::values),
            required("required", &LinkShortenerArrayParam::required),
            required("display_name", &LinkShortenerArrayParam::displayName))

VELK_RECORD(LinkShortenerBooleanParam, required("key", &LinkShortenerBooleanParam::key),
            required("type", &LinkShortenerBooleanParam::type), required("value", &LinkShortenerBooleanParam::value),
            optional("values", &LinkShortenerBooleanParam::values),
            required("required", &LinkShortenerBooleanParam::required),
            required("display_name", &LinkShortenerBooleanParam::displayName))

VELK_RECORD(LinkShortenerObjectParam, required("key", &LinkShortenerObjectParam::key),
            required("type", &LinkShortenerObjectParam::type), optional("values", &LinkShortenerObjectParam::values),
            required("required", &LinkShortenerObjectParam::required),
            required("display_name", &LinkShortenerObjectParam::displayName))

void velkDecode(const Decoder& d, LinkShortenerParamNode& out) {
  std::string type = d.decode<std::string>("type");
  // The first exact match in this order chooses the case.
  if (type == "array_item") {
    out = LinkShortenerParamNode::arrayItem(d.as<LinkShortenerArrayItem>());
  } else if (type == "array") {
    out = LinkShortenerParamNode::array(d.as<LinkShortenerArrayParam>());
  } else if (type == "string") {
    out = LinkShortenerParamNode::string(d.as<LinkShortenerStringParam>());
  } else if (type == "integer") {
    out = LinkShortenerParamNode::integer(d.as<LinkShortenerIntegerParam>());
  } else if (type == "boolean") {
    out = LinkShortenerParamNode::boolean(d.as<LinkShortenerBooleanParam>());
  } else if (type == "object") {
    out = LinkShortenerParamNode::object(d.as<LinkShortenerObjectParam>());
  } else {
    d.member("type")->fail(DecodingError::Kind::dataCorrupted, "Unknown LinkShortenerParamNode type: " + type);
  }
}

void velkEncode(Encoder& e, const LinkShortenerParamNode& value) {
  std::visit([&](const auto& node) { e.value(node); }, value.value);
}

}  // namespace velk
