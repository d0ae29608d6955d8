#include <velk/features/transcribe/transcribe_options.hpp>

#include <velk/envelope/widget_params.hpp>

namespace velk {

// The text and the integer parameter differ only in the type of "value".
VELK_RECORD_WITH_FIELDS(TranscribeStringParam, detail::valueParamFields<TranscribeStringParam>())
VELK_RECORD_WITH_FIELDS(TranscribeNumberParam, detail::valueParamFields<TranscribeNumberParam>())

VELK_RECORD(TranscribeArrayItem, required("key", &TranscribeArrayItem::key),
            required("type", &TranscribeArrayItem::type), required("value", &TranscribeArrayItem::value),
            required("required", &TranscribeArrayItem::required),
            required("display_name", &TranscribeArrayItem::displayName))

VELK_RECORD(TranscribeArrayParam, required("key", &TranscribeArrayParam::key),
            required("type", &TranscribeArrayParam::type), optional("value", &TranscribeArrayParam::value),
            required("values", &TranscribeArrayParam::values), required("required", &TranscribeArrayParam::required),
            required("display_name", &TranscribeArrayParam::displayName))

VELK_RECORD(TranscribeUploadUrlParameters, required("url", &TranscribeUploadUrlParameters::url))

VELK_RECORD(TranscribeUploadFileParameters, required("file_id", &TranscribeUploadFileParameters::fileId))

VELK_RECORD(TranscribeTakeNoteParameters, required("text", &TranscribeTakeNoteParameters::text),
            required("timestamp_ms", &TranscribeTakeNoteParameters::timestampMs))

VELK_RECORD(TranscribeBookmarkParameters, required("timestamp_ms", &TranscribeBookmarkParameters::timestampMs))

VELK_RECORD(TranscribeEditSummaryParameters, required("doc", &TranscribeEditSummaryParameters::doc),
            required("since_seq", &TranscribeEditSummaryParameters::sinceSeq))

VELK_RECORD(TranscribeExportTextParameters, required("target", &TranscribeExportTextParameters::target),
            required("format", &TranscribeExportTextParameters::format))

}  // namespace velk
