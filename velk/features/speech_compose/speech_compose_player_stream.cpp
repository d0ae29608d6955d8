/*
 * Binds each player stream event, and the sentence range inside the audio event, to its JSON keys.
 * The "type" key is bound as an ordinary text, so decoding does not compare it with the record's
 * kind; the caller must choose the record first. Keys are tied to members by pointer, so their
 * order here may differ from the structs', whereas the make functions fill members by position and
 * depend on the declaration order.
 */
#include <velk/features/speech_compose/speech_compose_player_stream.hpp>

namespace velk {

// An audio event whose range lacks either bound fails to decode, but start 5 with end 2 is
// accepted.
VELK_RECORD(SpeechSentenceRange, required("start", &SpeechSentenceRange::start),
            required("end", &SpeechSentenceRange::end))

VELK_RECORD(SpeechPlayerStartEvent, required("type", &SpeechPlayerStartEvent::type),
            required("channels", &SpeechPlayerStartEvent::channels),
            required("audio_format", &SpeechPlayerStartEvent::audioFormat),
            required("sample_rate", &SpeechPlayerStartEvent::sampleRate),
            required("total_sentences", &SpeechPlayerStartEvent::totalSentences))

VELK_RECORD(SpeechPlayerAudioEvent, required("type", &SpeechPlayerAudioEvent::type),
            required("sequence", &SpeechPlayerAudioEvent::sequence), required("text", &SpeechPlayerAudioEvent::text),
            required("audio", &SpeechPlayerAudioEvent::audio),
            required("sentence_range", &SpeechPlayerAudioEvent::sentenceRange))

VELK_RECORD(SpeechPlayerEndEvent, required("type", &SpeechPlayerEndEvent::type),
            required("total_chunks", &SpeechPlayerEndEvent::totalChunks),
            required("total_duration_ms", &SpeechPlayerEndEvent::totalDurationMs))

VELK_RECORD(SpeechPlayerResponseEvent, required("type", &SpeechPlayerResponseEvent::type),
            required("data", &SpeechPlayerResponseEvent::data))

VELK_RECORD(SpeechPlayerErrorEvent, required("type", &SpeechPlayerErrorEvent::type),
            required("code", &SpeechPlayerErrorEvent::code), required("message", &SpeechPlayerErrorEvent::message))

VELK_RECORD(SpeechPlayerCancelledEvent, required("type", &SpeechPlayerCancelledEvent::type),
            required("reason", &SpeechPlayerCancelledEvent::reason))

}  // namespace velk
