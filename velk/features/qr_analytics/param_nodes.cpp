/*
 * Instantiates the shared parameter-tree codec for this feature's node and link records.
 */
#include <velk/features/qr_analytics/param_nodes.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

VELK_PARAM_TREE_RECORDS(AnalyticsFlatParamNode, AnalyticsActionParamLink, buildAnalyticsParameterTree)

}  // namespace velk
