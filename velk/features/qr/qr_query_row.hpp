#pragma once

// The result row of the QR query texts. Its widget-actions JSON column holds
// the shared RawWidgetAction records (velk/envelope/shared_rows.hpp).

#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/key_list.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/shared_rows.hpp>
#include <velk/features/qr/qr_content.hpp>
#include <velk/features/qr/qr_vocabulary.hpp>

namespace velk {

// One result row of a QR query, keyed by column name. The timestamps are
// the texts the database holds; the four *_json columns stay text until the
// builders read them.
// A NULL "widget_key" reads as the empty key, which the builders take as
// the feature's own; a missing one fails.
struct QrCodeQueryRow {
  std::string projectId;
  std::string projectCreatedAt;
  std::string projectUpdatedAt;
  std::string threadId;
  std::string threadCreatedAt;
  std::string threadUpdatedAt;
  std::string messageId;
  std::string messageCreatedAt;
  std::string messageUpdatedAt;
  std::string widgetKey;
  std::string qrCodeMessageId;
  QRGenerationStatus generationStatus = QRGenerationStatus::pending;
  std::optional<std::string> fileId;
  std::string thumbnailFileId;
  std::optional<std::string> shortUrlId;
  std::optional<std::string> publicUrl;
  std::optional<std::string> parametersJson;
  QRCodeWidgetState widgetStateKey = QRCodeWidgetState::qrCodePreviewNoContent;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
  std::optional<std::string> analyticsJson;
  bool operator==(const QrCodeQueryRow&) const = default;
};
VELK_CODABLE(QrCodeQueryRow);
VELK_DECLARE_KEY_LIST(QrCodeQueryRow);

}  // namespace velk
