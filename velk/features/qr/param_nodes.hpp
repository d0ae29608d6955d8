#pragma once

// The flat parameter rows and action links of QR codes, as decoded from a query
// row's parameter-tree and widget-actions JSON columns, and the builder that
// turns them into one action's parameter trees. These are the shared,
// unprefixed forms that other features use as well.

#include <optional>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace detail {
struct QrParamTreeTag;
}  // namespace detail

using FlatParamNode = BasicFlatParamNode<detail::QrParamTreeTag>;
using ActionParamLink = BasicActionParamLink<detail::QrParamTreeTag>;

VELK_CODABLE(FlatParamNode);
VELK_CODABLE(ActionParamLink);

// buildParameterTree over this feature's records.
std::vector<ParameterNode> buildQrParameterTree(const std::vector<FlatParamNode>& flatNodes,
                                                const std::optional<std::vector<ActionParamLink>>& actionParamLinks);

}  // namespace velk
