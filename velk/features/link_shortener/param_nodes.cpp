/*
 * Generates the link shortener's parameter record codecs and tree builder from shared code.
 */
#include <velk/features/link_shortener/param_nodes.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

VELK_PARAM_TREE_RECORDS(LinkShortenerFlatParamNode, LinkShortenerActionParamLink, buildLinkShortenerParameterTree)

}  // namespace velk
