#pragma once

// The flat parameter rows and action links of the AI writer (also used by
// speech compose), as decoded from a query row's parameter-tree and
// widget-actions JSON columns, and the builder that turns them into one
// action's parameter trees.

#include <optional>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace detail {
struct AiWriterParamTreeTag;
}  // namespace detail

using AiWriterFlatParamNode = BasicFlatParamNode<detail::AiWriterParamTreeTag>;
using AiWriterActionParamLink = BasicActionParamLink<detail::AiWriterParamTreeTag>;

VELK_CODABLE(AiWriterFlatParamNode);
VELK_CODABLE(AiWriterActionParamLink);

// buildParameterTree over this feature's records.
std::vector<ParameterNode> buildAiWriterParameterTree(
    const std::vector<AiWriterFlatParamNode>& flatNodes,
    const std::optional<std::vector<AiWriterActionParamLink>>& actionParamLinks);

}  // namespace velk
