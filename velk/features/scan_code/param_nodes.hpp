#pragma once

// The flat parameter rows and action links of scan code, as decoded from a
// query row's parameter-tree and widget-actions JSON columns, and the builder
// that turns them into one action's parameter trees.

#include <optional>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace detail {
struct ScanCodeParamTreeTag;
}  // namespace detail

using ScanCodeFlatParamNode = BasicFlatParamNode<detail::ScanCodeParamTreeTag>;
using ScanCodeActionParamLink = BasicActionParamLink<detail::ScanCodeParamTreeTag>;

VELK_CODABLE(ScanCodeFlatParamNode);
VELK_CODABLE(ScanCodeActionParamLink);

// buildParameterTree over this feature's records.
std::vector<ParameterNode> buildScanCodeParameterTree(
    const std::vector<ScanCodeFlatParamNode>& flatNodes,
    const std::optional<std::vector<ScanCodeActionParamLink>>& actionParamLinks);

}  // namespace velk
