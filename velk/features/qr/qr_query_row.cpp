/*
 * Maps the columns of a QR query result onto QrCodeQueryRow, and so decides which missing columns
 * make a row unreadable.
 */
#include <velk/features/qr/qr_query_row.hpp>

namespace velk {

// Each key must equal the column name the query text returns. The short link and public URL are
// optional separately, so a row with only one of them still decodes, and mapToQrPayload checks the
// pair later. The *_json columns are bound as plain text, so malformed JSON inside one does not
// fail the row here; an absent "parameters_json", for example, becomes an empty map in
// parseParametersJson.
VELK_RECORD(QrCodeQueryRow, required("project_id", &QrCodeQueryRow::projectId),
            required("project_created_at", &QrCodeQueryRow::projectCreatedAt),
            required("project_updated_at", &QrCodeQueryRow::projectUpdatedAt),
            required("thread_id", &QrCodeQueryRow::threadId),
            required("thread_created_at", &QrCodeQueryRow::threadCreatedAt),
            required("thread_updated_at", &QrCodeQueryRow::threadUpdatedAt),
            required("message_id", &QrCodeQueryRow::messageId),
            required("message_created_at", &QrCodeQueryRow::messageCreatedAt),
            required("message_updated_at", &QrCodeQueryRow::messageUpdatedAt),
            nullAsEmpty("widget_key", &QrCodeQueryRow::widgetKey),
            required("qr_code_message_id", &QrCodeQueryRow::qrCodeMessageId),
            required("generation_status", &QrCodeQueryRow::generationStatus),
            optional("file_id", &QrCodeQueryRow::fileId),
            required("thumbnail_file_id", &QrCodeQueryRow::thumbnailFileId),
            optional("short_url_id", &QrCodeQueryRow::shortUrlId), optional("public_url", &QrCodeQueryRow::publicUrl),
            optional("parameters_json", &QrCodeQueryRow::parametersJson),
            required("widget_state_key", &QrCodeQueryRow::widgetStateKey),
            optional("param_tree_json", &QrCodeQueryRow::paramTreeJson),
            optional("widget_actions_json", &QrCodeQueryRow::widgetActionsJson),
            optional("analytics_json", &QrCodeQueryRow::analyticsJson))

VELK_KEY_LIST(QrCodeQueryRow)

}  // namespace velk
