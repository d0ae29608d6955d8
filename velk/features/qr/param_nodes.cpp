#include <velk/features/qr/param_nodes.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

VELK_PARAM_TREE_RECORDS(FlatParamNode, ActionParamLink, buildQrParameterTree)

}  // namespace velk
