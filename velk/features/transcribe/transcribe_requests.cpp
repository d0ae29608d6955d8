/*
 * Gives the transcribe requests their JSON form. A request body is decoded through one field
 * tuple, the envelope keys plus "parameters", and the parameters are then decoded by their own
 * record. The export parameters alone have a handwritten codec, because whether their format is
 * needed depends on their target. The templated codecs are defined here and instantiated at the
 * end for the request types in use.
 */
#include <velk/features/transcribe/transcribe_requests.hpp>

namespace velk {

namespace {
// Shared by the decoder, the encoder and the error path, so the key read, the key written and the
// key reported cannot drift apart.
constexpr std::string_view kExportTargetKey = "transcribe_export_target";
constexpr std::string_view kExportFormatKey = "transcribe_export_format";
}  // namespace

VELK_RECORD(TranscribeBookmarkRequestParameters,
            required("timestamp_ms", &TranscribeBookmarkRequestParameters::timestampMs))

VELK_RECORD(TranscribeTakeNoteRequestParameters,
            required("timestamp_ms", &TranscribeTakeNoteRequestParameters::timestampMs),
            required("note_text", &TranscribeTakeNoteRequestParameters::noteText))

VELK_RECORD(TranscribeEditSummaryDoc, required("updates_b64", &TranscribeEditSummaryDoc::updatesB64))

VELK_RECORD(TranscribeEditSummaryRequestParameters, required("doc", &TranscribeEditSummaryRequestParameters::doc),
            required("since_seq", &TranscribeEditSummaryRequestParameters::sinceSeq))

void velkDecode(const Decoder& d, TranscribeExportTextRequestParameters& out) {
  // The target is read first, so a missing target is reported before any
  // question about the format.
  out.transcribeExportTarget = d.decode<TranscribeExportTarget>(kExportTargetKey);
  out.transcribeExportFormat = d.decodeIfPresent<TranscribeExportFormat>(kExportFormatKey);
  // A target of "summary" with no format throws here, while "audio" with no format passes, and so
  // does "summary" with "pdf". The test needs both fields, which a plain list of required and
  // optional keys cannot express.
  if (out.transcribeExportTarget != TranscribeExportTarget::audio && !out.transcribeExportFormat) {
    // The decoder's path ends at the parameters object, so the format key is added to a copy to
    // make the error point at the field itself.
    std::vector<CodingKey> path = d.codingPath();
    path.push_back(CodingKey::key(kExportFormatKey));
    throw DecodingError(DecodingError::Kind::dataCorrupted, std::move(path),
                        "transcribe_export_format is required when transcribe_export_target is not audio");
  }
}

// A summary or transcript target without a format is written without complaint, yet velkDecode
// above refuses the result; a caller that builds such a value must set the format itself.
void velkEncode(Encoder& e, const TranscribeExportTextRequestParameters& value) {
  e.beginObject();
  e.field(kExportTargetKey, value.transcribeExportTarget);
  e.fieldIfPresent(kExportFormatKey, value.transcribeExportFormat);
  e.endObject();
}

VELK_RECORD(TranscribeUploadFileRequestParameters, required("file_id", &TranscribeUploadFileRequestParameters::fileId))

VELK_RECORD(TranscribeUploadUrlRequestParameters,
            required("transcribe_url", &TranscribeUploadUrlRequestParameters::transcribeUrl))

namespace {

// The five envelope keys, in their order, for any record that has them.
template <class R>
auto envelopeFields() {
  using namespace keys;
  // Works on member names alone, so R needs no common base class; a record that lacks one of the
  // five members does not compile.
  return std::make_tuple(required("feature_key", &R::featureKey), required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                         required("message_id", &R::messageId));
}

template <class Tag, class Parameters>
const auto& actionRequestFields() {
  using R = TranscribeActionRequest<Tag, Parameters>;
  // Five envelope fields plus one make a tuple of six. It is built once per request type, on the
  // first call, and being static it outlives the reference returned.
  static const auto fields =
      std::tuple_cat(envelopeFields<R>(), std::make_tuple(keys::required("parameters", &R::parameters)));
  return fields;
}

const auto& baseRequestFields() {
  // Takes the same envelope as the requests with parameters, so a change to envelopeFields reaches
  // both kinds.
  static const auto fields = envelopeFields<TranscribeBaseRequest>();
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(TranscribeBaseRequest, baseRequestFields())

template <class Tag, class Parameters>
void velkDecode(const Decoder& d, TranscribeActionRequest<Tag, Parameters>& out) {
  detail::decodeRecord(d, out, actionRequestFields<Tag, Parameters>());
}
template <class Tag, class Parameters>
void velkEncode(Encoder& e, const TranscribeActionRequest<Tag, Parameters>& value) {
  detail::encodeRecord(e, value, actionRequestFields<Tag, Parameters>());
}

// The header only declares the two templates, so other source files link against the
// instantiations below. A new request alias needs its own line here, or its use elsewhere fails at
// link time.
#define VELK_TRANSCRIBE_INSTANTIATE(Type)                \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

VELK_TRANSCRIBE_INSTANTIATE(TranscribeBookmarkRequest);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeTakeNoteRequest);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeEditSummaryRequest);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeExportTextRequest);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeUploadFileRequest);
VELK_TRANSCRIBE_INSTANTIATE(TranscribeUploadUrlRequest);

#undef VELK_TRANSCRIBE_INSTANTIATE

}  // namespace velk
