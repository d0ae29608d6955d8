#pragma once

// The result row of the scan-code query texts, and the widget-action record
// that its widget-actions JSON column holds. The three *_json columns stay
// text until the builders read them.

#include <optional>
#include <string>

#include <velk/core/key_list.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/envelope/shared_rows.hpp>
#include <velk/features/scan_code/param_nodes.hpp>
#include <velk/features/scan_code/scan_code_vocabulary.hpp>

namespace velk {

// One result row, keyed by column name. The QR code record's columns (the
// stored scanned code and its short link) are absent when the message has
// no such record. The widget state is the one the query's filter picked; a
// NULL state (no widget state passed the filter) does not decode.
// A NULL "widget_key" reads as the empty key, which the builders take as
// the feature's own; a missing one fails.
struct ScanCodeQueryRow {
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
  std::optional<std::string> qrCodeMessageId;
  std::optional<std::string> generationStatus;
  std::optional<std::string> thumbnailFileId;
  std::optional<std::string> shortUrlId;
  std::optional<std::string> shortUrl;
  std::optional<std::string> fileId;
  std::optional<std::string> parametersJson;
  ScanCodeWidgetState widgetStateKey = ScanCodeWidgetState::previewScanner;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
  bool operator==(const ScanCodeQueryRow&) const = default;
};
VELK_CODABLE(ScanCodeQueryRow);
VELK_DECLARE_KEY_LIST(ScanCodeQueryRow);

// One widget action as the query lists it, over the QR feature's action
// type. An "action_type" that is missing, null, not a string or none of
// "CORE" and "FOLLOW_UP" reads as absent; the builder drops such an action.
using ScanCodeRawWidgetAction = BasicRawWidgetAction<ActionType, ScanCodeActionParamLink>;
VELK_CODABLE(ScanCodeRawWidgetAction);

}  // namespace velk
