/*
 * Defines the coding of both record types and the tree builder.
 */
#include <velk/features/ai_writer/param_nodes.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

VELK_PARAM_TREE_RECORDS(AiWriterFlatParamNode, AiWriterActionParamLink, buildAiWriterParameterTree)

}  // namespace velk
