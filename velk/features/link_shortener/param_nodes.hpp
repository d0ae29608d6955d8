#pragma once

// The flat parameter rows and action links of the link shortener, as decoded
// from a query row's parameter-tree and widget-actions JSON columns, and the
// builder that turns them into one action's parameter trees.

#include <optional>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/param_tree.hpp>

namespace velk {

namespace detail {
struct LinkShortenerParamTreeTag;
}  // namespace detail

using LinkShortenerFlatParamNode = BasicFlatParamNode<detail::LinkShortenerParamTreeTag>;
using LinkShortenerActionParamLink = BasicActionParamLink<detail::LinkShortenerParamTreeTag>;

VELK_CODABLE(LinkShortenerFlatParamNode);
VELK_CODABLE(LinkShortenerActionParamLink);

// buildParameterTree over this feature's records.
std::vector<ParameterNode> buildLinkShortenerParameterTree(
    const std::vector<LinkShortenerFlatParamNode>& flatNodes,
    const std::optional<std::vector<LinkShortenerActionParamLink>>& actionParamLinks);

}  // namespace velk
