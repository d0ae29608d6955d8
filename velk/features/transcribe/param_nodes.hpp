#pragma once

// The flat parameter rows and action links of transcribe, as decoded from a
// query row's parameter-tree and widget-actions JSON columns, and the builder
// that turns them into one action's parameter trees.

#include <optional>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace detail {
struct TranscribeParamTreeTag;
}  // namespace detail

using TranscribeFlatParamNode = BasicFlatParamNode<detail::TranscribeParamTreeTag>;
using TranscribeActionParamLink = BasicActionParamLink<detail::TranscribeParamTreeTag>;

VELK_CODABLE(TranscribeFlatParamNode);
VELK_CODABLE(TranscribeActionParamLink);

// buildParameterTree over this feature's records.
std::vector<ParameterNode> buildTranscribeParameterTree(
    const std::vector<TranscribeFlatParamNode>& flatNodes,
    const std::optional<std::vector<TranscribeActionParamLink>>& actionParamLinks);

}  // namespace velk
