#pragma once

// The flat parameter rows and action links of QR analytics, as decoded from a
// query row's parameter-tree and widget-actions JSON columns, and the builder
// that turns them into one action's parameter trees.

#include <optional>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace detail {
struct AnalyticsParamTreeTag;
}  // namespace detail

using AnalyticsFlatParamNode = BasicFlatParamNode<detail::AnalyticsParamTreeTag>;
using AnalyticsActionParamLink = BasicActionParamLink<detail::AnalyticsParamTreeTag>;

VELK_CODABLE(AnalyticsFlatParamNode);
VELK_CODABLE(AnalyticsActionParamLink);

// buildParameterTree over this feature's records.
std::vector<ParameterNode> buildAnalyticsParameterTree(
    const std::vector<AnalyticsFlatParamNode>& flatNodes,
    const std::optional<std::vector<AnalyticsActionParamLink>>& actionParamLinks);

}  // namespace velk
