/*
 * Instantiates the shared parameter-tree record codec and builder for transcribe's own types.
 */
#include <velk/features/transcribe/param_nodes.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

VELK_PARAM_TREE_RECORDS(TranscribeFlatParamNode, TranscribeActionParamLink, buildTranscribeParameterTree)

}  // namespace velk
