/*
 * Maps the live-transcription messages to and from flat JSON objects, one record declaration per
 * message kind. Decoding a server event takes the kind from the object and passes the same decoder
 * to that kind's record, so the payload needs no wrapper key. Encoding goes the other way by
 * visiting whichever record the variant holds.
 */
#include <velk/features/transcribe/transcribe_ws_events.hpp>

namespace velk {

VELK_RECORD(TranscribeWsStartEvent, required("type", &TranscribeWsStartEvent::type),
            required("instance_id", &TranscribeWsStartEvent::instanceId))

VELK_RECORD(TranscribeWsPartialEvent, required("type", &TranscribeWsPartialEvent::type),
            required("text", &TranscribeWsPartialEvent::text),
            optional("speaker_id", &TranscribeWsPartialEvent::speakerId),
            required("start_ms", &TranscribeWsPartialEvent::startMs),
            required("end_ms", &TranscribeWsPartialEvent::endMs))

VELK_RECORD(TranscribeWsFinalEvent, required("type", &TranscribeWsFinalEvent::type),
            required("text", &TranscribeWsFinalEvent::text), required("segment_id", &TranscribeWsFinalEvent::segmentId),
            optional("speaker_id", &TranscribeWsFinalEvent::speakerId),
            required("start_ms", &TranscribeWsFinalEvent::startMs), required("end_ms", &TranscribeWsFinalEvent::endMs))

VELK_RECORD(TranscribeWsEndEvent, required("type", &TranscribeWsEndEvent::type),
            required("duration_ms", &TranscribeWsEndEvent::durationMs),
            optional("audio_file_id", &TranscribeWsEndEvent::audioFileId))

VELK_RECORD(TranscribeWsErrorEvent, required("type", &TranscribeWsErrorEvent::type),
            required("code", &TranscribeWsErrorEvent::code), required("message", &TranscribeWsErrorEvent::message))

VELK_RECORD(TranscribeWsCancelledEvent, required("type", &TranscribeWsCancelledEvent::type),
            required("reason", &TranscribeWsCancelledEvent::reason))

void velkDecode(const Decoder& d, TranscribeWsServerEvent& out) {
  // Only "type" is read first; the kind's record then reads the whole
  // object, "type" included.
  switch (d.decode<TranscribeWsEventType>("type")) {
    // Factory and record must match the case, because kind() is derived from the variant's index.
    // An object with "type" "end" and "duration_ms" 1200 becomes a TranscribeWsEndEvent at index
    // 3, so kind() gives Kind::end.
    case TranscribeWsEventType::start: out = TranscribeWsServerEvent::start(d.as<TranscribeWsStartEvent>()); return;
    case TranscribeWsEventType::partial:
      out = TranscribeWsServerEvent::partial(d.as<TranscribeWsPartialEvent>());
      return;
    case TranscribeWsEventType::final: out = TranscribeWsServerEvent::final(d.as<TranscribeWsFinalEvent>()); return;
    case TranscribeWsEventType::end: out = TranscribeWsServerEvent::end(d.as<TranscribeWsEndEvent>()); return;
    case TranscribeWsEventType::error: out = TranscribeWsServerEvent::error(d.as<TranscribeWsErrorEvent>()); return;
    case TranscribeWsEventType::cancelled:
      out = TranscribeWsServerEvent::cancelled(d.as<TranscribeWsCancelledEvent>());
      return;
  }
}

// The written "type" comes from the record's own field, not from the alternative held. A start
// record whose type field is `end` goes out as "end" with an "instance_id", and reading it back
// would select the end record.
void velkEncode(Encoder& e, const TranscribeWsServerEvent& value) {
  std::visit([&](const auto& event) { e.value(event); }, value.value);
}

}  // namespace velk
