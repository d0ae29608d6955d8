/*
 * Holds the key tables of the two object forms of a bindable value, and the one compiled copy of
 * the A2uiDynamicValue codecs for text, number, Boolean and string list.
 */
#include <velk/core/record.hpp>
#include <velk/parts/a2ui_bindings.hpp>

namespace velk {

// The required key steers the decoding order: without "@path" this alternative fails and the
// function call is tried.
VELK_RECORD(A2uiDataPath, required("@path", &A2uiDataPath::path))

VELK_RECORD(A2uiFunctionCall, required("@call", &A2uiFunctionCall::call), optional("args", &A2uiFunctionCall::args),
            optional("catalogId", &A2uiFunctionCall::catalogId))

template void velkDecode(const Decoder&, A2uiDynamicValue<std::string>&);
template void velkDecode(const Decoder&, A2uiDynamicValue<double>&);
template void velkDecode(const Decoder&, A2uiDynamicValue<bool>&);
template void velkDecode(const Decoder&, A2uiDynamicValue<std::vector<std::string>>&);
template void velkEncode(Encoder&, const A2uiDynamicValue<std::string>&);
template void velkEncode(Encoder&, const A2uiDynamicValue<double>&);
template void velkEncode(Encoder&, const A2uiDynamicValue<bool>&);
template void velkEncode(Encoder&, const A2uiDynamicValue<std::vector<std::string>>&);

}  // namespace velk
