/*
 * Defines the JSON codecs of the shared row, link and action records from the field lists in
 * param_tree_codec.hpp.
 */
#include <velk/envelope/shared_rows.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

VELK_RECORD_WITH_FIELDS(FlatParamNode, detail::flatParamNodeFields<FlatParamNode>())
VELK_RECORD_WITH_FIELDS(ActionParamLink, detail::actionParamLinkFields<ActionParamLink>())
VELK_RECORD_WITH_FIELDS(RawWidgetAction, detail::rawWidgetActionFields<RawWidgetAction>())

}  // namespace velk
