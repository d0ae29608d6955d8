#pragma once

// The JSON form shared by every feature's flat parameter node and link
// records, for the features' .cpp files: each defines the codecs of its own
// records and its named tree builder with VELK_PARAM_TREE_RECORDS.
//
// A flat node reads and writes its keys in the order "id", "key", "type",
// "value", "depth", "display_name", "parent_id", "field_order",
// "icon_file_id" (not its field order); a link in "parameter_id",
// "is_required".

#include <velk/core/record.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk::detail {

template <class N>
const auto& flatParamNodeFields() {
  using namespace keys;
  static const auto fields = std::make_tuple(
      required("id", &N::id), required("key", &N::key), required("type", &N::type), optional("value", &N::value),
      required("depth", &N::depth), optional("display_name", &N::displayName), optional("parent_id", &N::parentId),
      optional("field_order", &N::fieldOrder), optional("icon_file_id", &N::iconFileId));
  return fields;
}

template <class L>
const auto& actionParamLinkFields() {
  using namespace keys;
  static const auto fields =
      std::make_tuple(required("parameter_id", &L::parameterId), required("is_required", &L::isRequired));
  return fields;
}

// Keys "action_key", "action_type" (lenient), "feature_key",
// "feature_action_id", "param_links".
template <class A>
const auto& rawWidgetActionFields() {
  using namespace keys;
  static const auto fields =
      std::make_tuple(required("action_key", &A::actionKey), lenient("action_type", &A::actionType),
                      required("feature_key", &A::featureKey), required("feature_action_id", &A::featureActionId),
                      optional("param_links", &A::paramLinks));
  return fields;
}

}  // namespace velk::detail

// Defines, in namespace velk, the codecs of a feature's flat node and link
// records and its named builder, which is buildParameterTree over them.
#define VELK_PARAM_TREE_RECORDS(Node, Link, builder)                                                     \
  VELK_RECORD_WITH_FIELDS(Node, ::velk::detail::flatParamNodeFields<Node>())                             \
  VELK_RECORD_WITH_FIELDS(Link, ::velk::detail::actionParamLinkFields<Link>())                           \
  std::vector<::velk::ParameterNode> builder(const std::vector<Node>& flatNodes,                         \
                                             const std::optional<std::vector<Link>>& actionParamLinks) { \
    return ::velk::buildParameterTree(flatNodes, actionParamLinks);                                      \
  }
