/*
 * Names the JSON keys of the one-shot speech-to-text request and its answer; only the language may
 * be absent.
 */
#include <velk/features/transcribe/transcribe_speech_to_text.hpp>

namespace velk {

VELK_RECORD(TranscribeRequest, required("audio_data", &TranscribeRequest::audioData),
            required("mime_type", &TranscribeRequest::mimeType), optional("language", &TranscribeRequest::language))

VELK_RECORD(TranscribeResponse, required("text", &TranscribeResponse::text))

}  // namespace velk
