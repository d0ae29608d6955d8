#pragma once

// The requests of the transcribe endpoints. Every request carries the five
// envelope keys "feature_key", "feature_action_key", "widget_state",
// "thread_id" and "message_id"; the six actions with parameters add
// "parameters" and share one class template, told apart by a tag. Nothing
// is checked against the action: the caller supplies every field.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/features/transcribe/transcribe_vocabulary.hpp>

namespace velk {

enum class TranscribeExportTarget { summary, transcript, audio };
constexpr auto velkEnumTable(TranscribeExportTarget) {
  using enum TranscribeExportTarget;
  return makeEnumTable<TranscribeExportTarget>("TranscribeExportTarget",
                                               {{summary, "summary"}, {transcript, "transcript"}, {audio, "audio"}});
}

enum class TranscribeExportFormat { txt, md, pdf, docx };
constexpr auto velkEnumTable(TranscribeExportFormat) {
  using enum TranscribeExportFormat;
  return makeEnumTable<TranscribeExportFormat>("TranscribeExportFormat",
                                               {{txt, "txt"}, {md, "md"}, {pdf, "pdf"}, {docx, "docx"}});
}

struct TranscribeBookmarkRequestParameters {
  std::int64_t timestampMs = 0;
  bool operator==(const TranscribeBookmarkRequestParameters&) const = default;
};
VELK_CODABLE(TranscribeBookmarkRequestParameters);

struct TranscribeTakeNoteRequestParameters {
  std::int64_t timestampMs = 0;
  std::string noteText;
  bool operator==(const TranscribeTakeNoteRequestParameters&) const = default;
};
VELK_CODABLE(TranscribeTakeNoteRequestParameters);

// The client's updates of the summary document, base64 texts carried as
// they are; the list may be empty.
struct TranscribeEditSummaryDoc {
  std::vector<std::string> updatesB64;
  bool operator==(const TranscribeEditSummaryDoc&) const = default;
};
VELK_CODABLE(TranscribeEditSummaryDoc);

struct TranscribeEditSummaryRequestParameters {
  TranscribeEditSummaryDoc doc;
  std::int64_t sinceSeq = 0;
  bool operator==(const TranscribeEditSummaryRequestParameters&) const = default;
};
VELK_CODABLE(TranscribeEditSummaryRequestParameters);

// Decoding requires a format unless the target is audio (a format given
// with audio is kept); a missing format is then dataCorrupted at
// "transcribe_export_format". Encoding checks nothing and leaves an absent
// format out.
struct TranscribeExportTextRequestParameters {
  TranscribeExportTarget transcribeExportTarget = TranscribeExportTarget::summary;
  std::optional<TranscribeExportFormat> transcribeExportFormat;
  bool operator==(const TranscribeExportTextRequestParameters&) const = default;
};
VELK_CODABLE(TranscribeExportTextRequestParameters);

struct TranscribeUploadFileRequestParameters {
  std::string fileId;
  bool operator==(const TranscribeUploadFileRequestParameters&) const = default;
};
VELK_CODABLE(TranscribeUploadFileRequestParameters);

struct TranscribeUploadUrlRequestParameters {
  std::string transcribeUrl;
  bool operator==(const TranscribeUploadUrlRequestParameters&) const = default;
};
VELK_CODABLE(TranscribeUploadUrlRequestParameters);

// The request of an action without parameters; a "parameters" key in its
// body is read past.
struct TranscribeBaseRequest {
  std::string featureKey;
  TranscribeActionKey featureActionKey = TranscribeActionKey::transcribeInitiate;
  TranscribeWidgetState widgetState = TranscribeWidgetState::previewNoContent;
  std::string threadId;
  std::string messageId;
  bool operator==(const TranscribeBaseRequest&) const = default;
};
VELK_CODABLE(TranscribeBaseRequest);

namespace detail {
struct TranscribeBookmarkRequestTag;
struct TranscribeTakeNoteRequestTag;
struct TranscribeEditSummaryRequestTag;
struct TranscribeExportTextRequestTag;
struct TranscribeUploadFileRequestTag;
struct TranscribeUploadUrlRequestTag;
}  // namespace detail

template <class Tag, class Parameters>
struct TranscribeActionRequest {
  std::string featureKey;
  TranscribeActionKey featureActionKey = TranscribeActionKey::transcribeInitiate;
  TranscribeWidgetState widgetState = TranscribeWidgetState::previewNoContent;
  std::string threadId;
  std::string messageId;
  Parameters parameters;
  bool operator==(const TranscribeActionRequest&) const = default;
};
template <class Tag, class Parameters>
void velkDecode(const Decoder& d, TranscribeActionRequest<Tag, Parameters>& out);
template <class Tag, class Parameters>
void velkEncode(Encoder& e, const TranscribeActionRequest<Tag, Parameters>& value);

using TranscribeBookmarkRequest =
    TranscribeActionRequest<detail::TranscribeBookmarkRequestTag, TranscribeBookmarkRequestParameters>;
using TranscribeTakeNoteRequest =
    TranscribeActionRequest<detail::TranscribeTakeNoteRequestTag, TranscribeTakeNoteRequestParameters>;
using TranscribeEditSummaryRequest =
    TranscribeActionRequest<detail::TranscribeEditSummaryRequestTag, TranscribeEditSummaryRequestParameters>;
using TranscribeExportTextRequest =
    TranscribeActionRequest<detail::TranscribeExportTextRequestTag, TranscribeExportTextRequestParameters>;
using TranscribeUploadFileRequest =
    TranscribeActionRequest<detail::TranscribeUploadFileRequestTag, TranscribeUploadFileRequestParameters>;
using TranscribeUploadUrlRequest =
    TranscribeActionRequest<detail::TranscribeUploadUrlRequestTag, TranscribeUploadUrlRequestParameters>;

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::TranscribeExportTarget);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::TranscribeExportFormat);
