/*
 * Binds the scan-code parameter structs to their JSON keys for decoding and encoding. The plain
 * structs list their fields through VELK_RECORD, while the option lists share one template codec
 * that is instantiated here for each tag. The widget structs mark all their own keys optional; the
 * request structs require their main ones.
 */
#include <velk/features/scan_code/scan_code_parameters.hpp>

namespace velk {

VELK_RECORD(ScannedItem, required("content", &ScannedItem::content),
            optional("content_type", &ScannedItem::contentType))

VELK_RECORD(StoreScannedCodeParameters, required("scanned_items", &StoreScannedCodeParameters::scannedItems),
            optional("barcode_encoding_type", &StoreScannedCodeParameters::barcodeEncodingType))

VELK_RECORD(ExportCodeParameters, required("export_format", &ExportCodeParameters::exportFormat),
            required("export_size", &ExportCodeParameters::exportSize))

template <class Tag>
static const auto& optionListFields() {
  using namespace keys;
  // Built on the first call for each Tag and then reused by both directions, so reading and
  // writing share one key list.
  static const auto fields = std::make_tuple(optional("values", &ScanCodeOptionList<Tag>::values));
  return fields;
}

template <class Tag>
void velkDecode(const Decoder& d, ScanCodeOptionList<Tag>& out) {
  detail::decodeRecord(d, out, optionListFields<Tag>());
}
template <class Tag>
void velkEncode(Encoder& e, const ScanCodeOptionList<Tag>& value) {
  detail::encodeRecord(e, value, optionListFields<Tag>());
}

// The header only declares these two templates, so other source files link against the
// instantiations below. A new option list type needs its own line here, or its use fails at link
// time.
#define VELK_SCAN_CODE_OPTIONS(Type)                     \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

VELK_SCAN_CODE_OPTIONS(ScanCodeContentTypeOptions);
VELK_SCAN_CODE_OPTIONS(ScanCodeBarcodeEncodingTypeOptions);
VELK_SCAN_CODE_OPTIONS(ScanCodeExportFormatOptions);
VELK_SCAN_CODE_OPTIONS(ScanCodeExportSizeOptions);

#undef VELK_SCAN_CODE_OPTIONS

// Here "barcode_encoding_type" is a list of choices, whereas the store request has a single text
// under the same key. The scanned items use the ScannedItem record in both.
VELK_RECORD(StoreScannedCodeWidgetParameters,
            optional("scanned_items", &StoreScannedCodeWidgetParameters::scannedItems),
            optional("code_content_type", &StoreScannedCodeWidgetParameters::codeContentType),
            optional("barcode_encoding_type", &StoreScannedCodeWidgetParameters::barcodeEncodingType))

VELK_RECORD(ScanNewCodeWidgetParameters, optional("code_content_type", &ScanNewCodeWidgetParameters::codeContentType),
            optional("barcode_encoding_type", &ScanNewCodeWidgetParameters::barcodeEncodingType))

VELK_RECORD(ExportCodeWidgetParameters, optional("export_format", &ExportCodeWidgetParameters::exportFormat),
            optional("export_size", &ExportCodeWidgetParameters::exportSize))

}  // namespace velk
