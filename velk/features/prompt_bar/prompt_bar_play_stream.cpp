/*
 * Maps the play stream's events to and from JSON. Decoding picks the record by the "type" text,
 * and encoding writes whichever record the variant holds. Each key is required, so the defaults in
 * the structs serve records built in code and do not fill gaps in received events.
 */
#include <velk/features/prompt_bar/prompt_bar_play_stream.hpp>

namespace velk {

VELK_RECORD(AiChatPlayStartEvent, required("type", &AiChatPlayStartEvent::type),
            required("audioFormat", &AiChatPlayStartEvent::audioFormat),
            required("sampleRate", &AiChatPlayStartEvent::sampleRate),
            required("channels", &AiChatPlayStartEvent::channels),
            required("totalSentences", &AiChatPlayStartEvent::totalSentences))

VELK_RECORD(SentenceRange, required("start", &SentenceRange::start), required("end", &SentenceRange::end))

VELK_RECORD(AiChatPlayAudioEvent, required("type", &AiChatPlayAudioEvent::type),
            required("sequence", &AiChatPlayAudioEvent::sequence),
            required("sentenceRange", &AiChatPlayAudioEvent::sentenceRange),
            required("text", &AiChatPlayAudioEvent::text), required("audio", &AiChatPlayAudioEvent::audio))

VELK_RECORD(AiChatPlayEndEvent, required("type", &AiChatPlayEndEvent::type),
            required("totalChunks", &AiChatPlayEndEvent::totalChunks),
            required("totalDurationMs", &AiChatPlayEndEvent::totalDurationMs))

VELK_RECORD(AiChatPlayResponseEvent, required("type", &AiChatPlayResponseEvent::type),
            required("data", &AiChatPlayResponseEvent::data))

void velkDecode(const Decoder& d, AiChatPlayStreamEvent& out) {
  // The tag is read first (its own errors come before any comparison), then
  // the whole object again as the record it selects.
  const std::string type = d.decode<std::string>("type");
  // The match is exact, so "Start" ends in the error branch. The selected record reads "type"
  // again and keeps it.
  if (type == "start") {
    out = AiChatPlayStreamEvent::start(d.as<AiChatPlayStartEvent>());
  } else if (type == "audio") {
    out = AiChatPlayStreamEvent::audio(d.as<AiChatPlayAudioEvent>());
  } else if (type == "end") {
    out = AiChatPlayStreamEvent::end(d.as<AiChatPlayEndEvent>());
  } else if (type == "response") {
    out = AiChatPlayStreamEvent::response(d.as<AiChatPlayResponseEvent>());
  } else {
    d.member("type")->fail(DecodingError::Kind::dataCorrupted, "Unknown AiChatPlayStreamEvent type: " + type);
  }
}

void velkEncode(Encoder& e, const AiChatPlayStreamEvent& value) {
  // No tag is added from the variant's alternative. A start record whose type was changed to "end"
  // is written with "end", and decoding it would then try the end record and miss "totalChunks".
  std::visit([&](const auto& event) { e.value(event); }, value.value);
}

}  // namespace velk
