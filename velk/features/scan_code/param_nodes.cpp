/*
 * Supplies the JSON records and the tree builder declared for scan code.
 */
#include <velk/features/scan_code/param_nodes.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

VELK_PARAM_TREE_RECORDS(ScanCodeFlatParamNode, ScanCodeActionParamLink, buildScanCodeParameterTree)

}  // namespace velk
