#pragma once

// The builder that turns the flat parameter rows and action links of QR
// codes (the shared records of velk/envelope/shared_rows.hpp, as decoded
// from a query row's parameter-tree and widget-actions JSON columns) into
// one action's parameter trees.

#include <optional>
#include <vector>

#include <velk/envelope/param_tree.hpp>
#include <velk/envelope/shared_rows.hpp>

namespace velk {

// buildParameterTree over this feature's records.
std::vector<ParameterNode> buildQrParameterTree(const std::vector<FlatParamNode>& flatNodes,
                                                const std::optional<std::vector<ActionParamLink>>& actionParamLinks);

}  // namespace velk
