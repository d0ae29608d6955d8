#pragma once

// The flat parameter rows and action links of the homework helper, as decoded
// from a query row's parameter-tree and widget-actions JSON columns, and the
// builder that turns them into one action's parameter trees.

#include <optional>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace detail {
struct HomeworkHelperParamTreeTag;
}  // namespace detail

using HomeworkHelperFlatParamNode = BasicFlatParamNode<detail::HomeworkHelperParamTreeTag>;
using HomeworkHelperActionParamLink = BasicActionParamLink<detail::HomeworkHelperParamTreeTag>;

VELK_CODABLE(HomeworkHelperFlatParamNode);
VELK_CODABLE(HomeworkHelperActionParamLink);

// buildParameterTree over this feature's records.
std::vector<ParameterNode> buildHomeworkHelperParameterTree(
    const std::vector<HomeworkHelperFlatParamNode>& flatNodes,
    const std::optional<std::vector<HomeworkHelperActionParamLink>>& actionParamLinks);

}  // namespace velk
