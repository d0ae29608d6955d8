/*
 * Ties the column names of the query result to the members of ScanCodeQueryRow and gives the row
 * and the raw widget action their codecs. The project, thread and message columns and the widget
 * state are required, while the QR code record and the JSON columns may be absent.
 */
#include <velk/features/scan_code/scan_code_query_row.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

// Each name must match a column name of the SQL texts. A mismatch in a required column fails at
// decoding, but one in an optional column just reads as absent: a misspelt "qr_code_message_id"
// would surface only later, as the missing-record error of the store and export mappers.
VELK_RECORD(ScanCodeQueryRow, required("project_id", &ScanCodeQueryRow::projectId),
            required("project_created_at", &ScanCodeQueryRow::projectCreatedAt),
            required("project_updated_at", &ScanCodeQueryRow::projectUpdatedAt),
            required("thread_id", &ScanCodeQueryRow::threadId),
            required("thread_created_at", &ScanCodeQueryRow::threadCreatedAt),
            required("thread_updated_at", &ScanCodeQueryRow::threadUpdatedAt),
            required("message_id", &ScanCodeQueryRow::messageId),
            required("message_created_at", &ScanCodeQueryRow::messageCreatedAt),
            required("message_updated_at", &ScanCodeQueryRow::messageUpdatedAt),
            nullAsEmpty("widget_key", &ScanCodeQueryRow::widgetKey),
            optional("qr_code_message_id", &ScanCodeQueryRow::qrCodeMessageId),
            optional("generation_status", &ScanCodeQueryRow::generationStatus),
            optional("thumbnail_file_id", &ScanCodeQueryRow::thumbnailFileId),
            optional("short_url_id", &ScanCodeQueryRow::shortUrlId), optional("short_url", &ScanCodeQueryRow::shortUrl),
            optional("file_id", &ScanCodeQueryRow::fileId),
            optional("parameters_json", &ScanCodeQueryRow::parametersJson),
            required("widget_state_key", &ScanCodeQueryRow::widgetStateKey),
            optional("param_tree_json", &ScanCodeQueryRow::paramTreeJson),
            optional("widget_actions_json", &ScanCodeQueryRow::widgetActionsJson))

VELK_RECORD_WITH_FIELDS(ScanCodeRawWidgetAction, detail::rawWidgetActionFields<ScanCodeRawWidgetAction>())

VELK_KEY_LIST(ScanCodeQueryRow)

}  // namespace velk
