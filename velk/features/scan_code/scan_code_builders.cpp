/*
 * Maps one query row to scan-code content, then wraps content in a project. The widget key is
 * checked before the record is looked at, so an unknown key throws even for a row without a QR
 * code. The first function's content and key are what the second takes.
 */
#include <velk/features/scan_code/scan_code_builders.hpp>

#include <string>

namespace velk {

ScanCodeMappedData buildScanCodeMappedData(const ScanCodeQueryRow& row) {
  if (!row.widgetKey.empty() && !fromRawValue<ScanCodeWidgetKey>(row.widgetKey)) {
    throw ScanCodeMapperError::invalidFieldType("widget_key: unrecognized value '" + row.widgetKey + "'");
  }
  ScanCodeMappedData mapped{.content = {}, .widgetKey = ScanCodeWidgetKey::scanCode};
  if (!row.qrCodeMessageId) return mapped;
  mapped.content.id = row.qrCodeMessageId;
  // An absent status becomes "", which matches no status text, so it ends as pending just like an
  // unknown one; "DONE" does too, since only "done" matches.
  mapped.content.codePayload = ScanCodePayload{
      .type = ScanCodeType::qr,
      .generationStatus = fromRawValue<ScanCodeGenerationStatus>(row.generationStatus.value_or(""))
                              .value_or(ScanCodeGenerationStatus::pending),
      .thumbnailFileId = row.thumbnailFileId,
      .shortUrlId = row.shortUrlId,
      .shortUrl = row.shortUrl,
      .fileId = row.fileId,
      .contentType = std::nullopt,
      .filename = std::nullopt,
  };
  return mapped;
}

Project<ScanCodeContent> buildScanCodeProject(const ScanCodeQueryRow& row, ScanCodeWidgetKey widgetKey,
                                              ScanCodeContent content) {
  return projectWithOneMessage(row, rawValue(widgetKey), std::move(content));
}

}  // namespace velk
