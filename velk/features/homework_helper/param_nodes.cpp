/*
 * Applies the shared parameter-tree macro to the homework helper's node record, link record and
 * builder.
 */
#include <velk/features/homework_helper/param_nodes.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

VELK_PARAM_TREE_RECORDS(HomeworkHelperFlatParamNode, HomeworkHelperActionParamLink, buildHomeworkHelperParameterTree)

}  // namespace velk
