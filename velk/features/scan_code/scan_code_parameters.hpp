#pragma once

// The parameters of the scan-code actions: what a request sends (the scanned
// codes to store, the export's format and size) and what a widget offers
// for each action (option lists of free texts). Every text is free: the
// library fixes no set of choices.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>

namespace velk {

// One scanned code; "content" is required.
struct ScannedItem {
  std::string content;
  std::optional<std::string> contentType;
  bool operator==(const ScannedItem&) const = default;
};
VELK_CODABLE(ScannedItem);

// "scanned_items" is required (an empty list is written as []).
struct StoreScannedCodeParameters {
  std::vector<ScannedItem> scannedItems;
  std::optional<std::string> barcodeEncodingType;
  bool operator==(const StoreScannedCodeParameters&) const = default;
};
VELK_CODABLE(StoreScannedCodeParameters);

// Both members are required.
struct ExportCodeParameters {
  std::string exportFormat;
  std::string exportSize;
  bool operator==(const ExportCodeParameters&) const = default;
};
VELK_CODABLE(ExportCodeParameters);

// The choices a widget offers for one parameter, in order, under "values";
// an absent list is written as {}, an empty one as {"values": []}. The four
// option lists share this shape, each as a type of its own.
template <class Tag>
struct ScanCodeOptionList {
  std::optional<std::vector<std::string>> values;
  bool operator==(const ScanCodeOptionList&) const = default;
};
template <class Tag>
void velkDecode(const Decoder& d, ScanCodeOptionList<Tag>& out);
template <class Tag>
void velkEncode(Encoder& e, const ScanCodeOptionList<Tag>& value);

namespace detail {
struct ScanCodeContentTypeOptionsTag;
struct ScanCodeBarcodeEncodingTypeOptionsTag;
struct ScanCodeExportFormatOptionsTag;
struct ScanCodeExportSizeOptionsTag;
}  // namespace detail

using ScanCodeContentTypeOptions = ScanCodeOptionList<detail::ScanCodeContentTypeOptionsTag>;
using ScanCodeBarcodeEncodingTypeOptions = ScanCodeOptionList<detail::ScanCodeBarcodeEncodingTypeOptionsTag>;
using ScanCodeExportFormatOptions = ScanCodeOptionList<detail::ScanCodeExportFormatOptionsTag>;
using ScanCodeExportSizeOptions = ScanCodeOptionList<detail::ScanCodeExportSizeOptionsTag>;

// What the widget offers for each action; every member is optional.
struct StoreScannedCodeWidgetParameters {
  std::optional<std::vector<ScannedItem>> scannedItems;
  std::optional<ScanCodeContentTypeOptions> codeContentType;
  std::optional<ScanCodeBarcodeEncodingTypeOptions> barcodeEncodingType;
  bool operator==(const StoreScannedCodeWidgetParameters&) const = default;
};
VELK_CODABLE(StoreScannedCodeWidgetParameters);

struct ScanNewCodeWidgetParameters {
  std::optional<ScanCodeContentTypeOptions> codeContentType;
  std::optional<ScanCodeBarcodeEncodingTypeOptions> barcodeEncodingType;
  bool operator==(const ScanNewCodeWidgetParameters&) const = default;
};
VELK_CODABLE(ScanNewCodeWidgetParameters);

struct ExportCodeWidgetParameters {
  std::optional<ScanCodeExportFormatOptions> exportFormat;
  std::optional<ScanCodeExportSizeOptions> exportSize;
  bool operator==(const ExportCodeWidgetParameters&) const = default;
};
VELK_CODABLE(ExportCodeWidgetParameters);

}  // namespace velk
