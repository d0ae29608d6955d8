#pragma once

// The typed parameter nodes of the link shortener's widget actions: six node
// records, one per node type, and LinkShortenerParamNode, which holds any
// one of them and is chosen by the node's "type" text.
//
//   "type"         record                       "value"           "values"
//   "array_item"   LinkShortenerArrayItem       string, required  -
//   "array"        LinkShortenerArrayParam      optional string   optional array items
//   "string"       LinkShortenerStringParam     optional string   -
//   "integer"      LinkShortenerIntegerParam    optional integer  -
//   "boolean"      LinkShortenerBooleanParam    Boolean, required optional nodes
//   "object"       LinkShortenerObjectParam     -                 optional nodes
//
// Every record reads and writes "key", "type", "value", "values",
// "required", "display_name" (those it has, in that order) and keeps its
// "type" as received. Texts never convert: a JSON string is neither a
// Boolean nor an integer. The Boolean and object nodes' children nest to any
// depth; reading, writing, copying and destroying take no stack frame per
// level.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/nested_records.hpp>

namespace velk {

struct LinkShortenerParamNode;
// The children of a Boolean or object node (null for the other cases).
inline std::optional<NestedList<LinkShortenerParamNode>>* velkNestedList(LinkShortenerParamNode& node) noexcept;

struct LinkShortenerArrayItem {
  std::string key;
  std::string type;
  std::string value;
  std::string displayName;
  bool required = false;
  bool operator==(const LinkShortenerArrayItem&) const = default;
};
VELK_CODABLE(LinkShortenerArrayItem);

// The entries of an array node are array items by position, whatever their
// own "type" says.
struct LinkShortenerArrayParam {
  std::string key;
  std::string type;
  std::string displayName;
  bool required = false;
  std::optional<std::string> value;
  std::optional<std::vector<LinkShortenerArrayItem>> values;
  bool operator==(const LinkShortenerArrayParam&) const = default;
};
VELK_CODABLE(LinkShortenerArrayParam);

struct LinkShortenerStringParam {
  std::string key;
  std::string type;
  std::optional<std::string> value;
  std::string displayName;
  bool required = false;
  bool operator==(const LinkShortenerStringParam&) const = default;
};
VELK_CODABLE(LinkShortenerStringParam);

struct LinkShortenerIntegerParam {
  std::string key;
  std::string type;
  std::optional<std::int64_t> value;
  std::string displayName;
  bool required = false;
  bool operator==(const LinkShortenerIntegerParam&) const = default;
};
VELK_CODABLE(LinkShortenerIntegerParam);

struct LinkShortenerBooleanParam {
  std::string key;
  std::string type;
  bool value = false;
  std::string displayName;
  bool required = false;
  std::optional<NestedList<LinkShortenerParamNode>> values;
  bool operator==(const LinkShortenerBooleanParam&) const = default;
};
VELK_CODABLE(LinkShortenerBooleanParam);

struct LinkShortenerObjectParam {
  std::string key;
  std::string type;
  std::string displayName;
  bool required = false;
  std::optional<NestedList<LinkShortenerParamNode>> values;
  bool operator==(const LinkShortenerObjectParam&) const = default;
};
VELK_CODABLE(LinkShortenerObjectParam);

// Any one node. Decoding reads "type" (required text), compares it exactly
// with the six type texts and reads the whole object again as that case's
// record; an unknown text is dataCorrupted at "type" ("Unknown
// LinkShortenerParamNode type: <text>"). Encoding writes the record alone,
// with no key of its own.
struct LinkShortenerParamNode {
  enum class Kind { arrayItem, array, string, integer, boolean, object };

  // Alternatives in the order of Kind.
  std::variant<LinkShortenerArrayItem, LinkShortenerArrayParam, LinkShortenerStringParam, LinkShortenerIntegerParam,
               LinkShortenerBooleanParam, LinkShortenerObjectParam>
      value;

  static LinkShortenerParamNode arrayItem(LinkShortenerArrayItem v) { return make<Kind::arrayItem>(std::move(v)); }
  static LinkShortenerParamNode array(LinkShortenerArrayParam v) { return make<Kind::array>(std::move(v)); }
  static LinkShortenerParamNode string(LinkShortenerStringParam v) { return make<Kind::string>(std::move(v)); }
  static LinkShortenerParamNode integer(LinkShortenerIntegerParam v) { return make<Kind::integer>(std::move(v)); }
  static LinkShortenerParamNode boolean(LinkShortenerBooleanParam v) { return make<Kind::boolean>(std::move(v)); }
  static LinkShortenerParamNode object(LinkShortenerObjectParam v) { return make<Kind::object>(std::move(v)); }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  bool operator==(const LinkShortenerParamNode&) const = default;

 private:
  template <Kind K, class T>
  static LinkShortenerParamNode make(T&& v) {
    return LinkShortenerParamNode{
        decltype(value)(std::in_place_index<static_cast<std::size_t>(K)>, std::forward<T>(v))};
  }
};
VELK_CODABLE(LinkShortenerParamNode);

inline std::optional<NestedList<LinkShortenerParamNode>>* velkNestedList(LinkShortenerParamNode& node) noexcept {
  if (auto* boolean = std::get_if<LinkShortenerBooleanParam>(&node.value)) return &boolean->values;
  if (auto* object = std::get_if<LinkShortenerObjectParam>(&node.value)) return &object->values;
  return nullptr;
}

}  // namespace velk
