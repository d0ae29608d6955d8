/*
 * Reads and writes the parameter nodes as JSON, with one field table per record type. Decoding
 * enters at velkDecode, and readNode picks the case from the "type" text. Nodes without nested
 * nodes are decoded on the spot, while Boolean and object nodes are opened on the reader, which
 * uses readNode again for their children. Encoding takes the same path through velkEncode and
 * writeNode.
 */
#include <velk/features/link_shortener/link_shortener_nodes.hpp>

#include <type_traits>

#include <velk/core/record.hpp>
#include <velk/envelope/nested_records.hpp>

namespace velk {

namespace {

// The keys of the three nodes without children: "key", "type", "value",
// "required", "display_name"; "value" is required where the member is not
// optional.
template <class P>
const auto& valueNodeFields() {
  using namespace keys;
  // Built on the first call for each P and kept from then on, so the returned reference stays
  // valid.
  static const auto fields = [] {
    // Only the branch chosen for P is instantiated, so the lambda's return type is deduced from
    // one tuple even where the two differ in type. LinkShortenerArrayItem has a plain string value
    // and takes the second branch; the string and integer records take the first.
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

VELK_RECORD_FIELDS(LinkShortenerBooleanParam, required("key", &LinkShortenerBooleanParam::key),
                   required("type", &LinkShortenerBooleanParam::type),
                   required("value", &LinkShortenerBooleanParam::value),
                   optional("values", &LinkShortenerBooleanParam::values),
                   required("required", &LinkShortenerBooleanParam::required),
                   required("display_name", &LinkShortenerBooleanParam::displayName))

VELK_RECORD_FIELDS(LinkShortenerObjectParam, required("key", &LinkShortenerObjectParam::key),
                   required("type", &LinkShortenerObjectParam::type),
                   optional("values", &LinkShortenerObjectParam::values),
                   required("required", &LinkShortenerObjectParam::required),
                   required("display_name", &LinkShortenerObjectParam::displayName))

namespace {

using Node = LinkShortenerParamNode;

// Hands on a reference, so the velkFieldsOf of P must return a table that outlives the call.
template <class P>
const auto& nodeFields() {
  return velkFieldsOf(std::type_identity<P>{});
}

// One node: the records without children are read whole; a Boolean or
// object node opens its children on the reader.
void readNode(detail::NestedReader<Node>& reader, const Decoder& d, Node& out) {
  // A missing or non-text "type" fails here, before out is changed. Reading it does not use it up:
  // the chosen record decodes the same object again and stores "type" as its own member.
  std::string type = d.decode<std::string>("type");
  // The first exact match in this order chooses the case.
  if (type == "array_item") {
    out = Node::arrayItem(d.as<LinkShortenerArrayItem>());
  } else if (type == "array") {
    // An array's entries are plain items that hold no nodes, so its depth is bounded and it needs
    // no help from the reader.
    out = Node::array(d.as<LinkShortenerArrayParam>());
  } else if (type == "string") {
    out = Node::string(d.as<LinkShortenerStringParam>());
  } else if (type == "integer") {
    out = Node::integer(d.as<LinkShortenerIntegerParam>());
  } else if (type == "boolean") {
    // Emplacing first gives the reader a reference to the record inside out, so the members are
    // filled in place and not in a temporary.
    reader.open(d, out.value.emplace<LinkShortenerBooleanParam>(), nodeFields<LinkShortenerBooleanParam>());
  } else if (type == "object") {
    reader.open(d, out.value.emplace<LinkShortenerObjectParam>(), nodeFields<LinkShortenerObjectParam>());
  } else {
    // The comparison is case-sensitive, so "String" ends here just like an unlisted word. The
    // error is raised on the "type" member, not on the node as a whole.
    d.member("type")->fail(DecodingError::Kind::dataCorrupted, "Unknown LinkShortenerParamNode type: " + type);
  }
}

// The case held by the variant decides how a node is written, and its "type" text goes out as
// stored. The two must agree: a LinkShortenerStringParam whose type says "integer" is written that
// way, and decoding it would then try LinkShortenerIntegerParam.
void writeNode(detail::NestedWriter<Node>& writer, Encoder& e, const Node& node) {
  std::visit(
      [&](const auto& value) {
        using P = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<P, LinkShortenerBooleanParam> || std::is_same_v<P, LinkShortenerObjectParam>) {
          writer.open(e, value, nodeFields<P>());
        } else {
          e.value(value);
        }
      },
      node.value);
}

}  // namespace

// These cover the two records when they stand alone, with no node around them, as the advanced
// field of LinkShortenerUpdateParameters does; their children still go through readNode and
// writeNode.
VELK_NESTED_RECORD_WITH_FIELDS(LinkShortenerBooleanParam, Node, nodeFields<LinkShortenerBooleanParam>(), readNode,
                               writeNode)
VELK_NESTED_RECORD_WITH_FIELDS(LinkShortenerObjectParam, Node, nodeFields<LinkShortenerObjectParam>(), readNode,
                               writeNode)

void velkDecode(const Decoder& d, LinkShortenerParamNode& out) {
  detail::readNested<Node>(
      d, [&](auto& reader, const Decoder& at) { readNode(reader, at, out); }, readNode);
}

void velkEncode(Encoder& e, const LinkShortenerParamNode& value) {
  detail::writeNested<Node>(
      e, [&](auto& writer, Encoder& to) { writeNode(writer, to, value); }, writeNode);
}

}  // namespace velk
