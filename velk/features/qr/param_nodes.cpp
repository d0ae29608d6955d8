/*
 * Hands QR parameter rows and action links unchanged to the shared tree builder, adding no rules
 * of its own.
 */
#include <velk/features/qr/param_nodes.hpp>

namespace velk {

std::vector<ParameterNode> buildQrParameterTree(const std::vector<FlatParamNode>& flatNodes,
                                                const std::optional<std::vector<ActionParamLink>>& actionParamLinks) {
  return buildParameterTree(flatNodes, actionParamLinks);
}

}  // namespace velk
