/*
 * Checks how the events of a transcription stream are read from and written to flat JSON objects.
 * The type member picks the record that the server event holds, kind() must agree with it, and
 * writing puts the record's members beside type without a wrapper. Tables cover bodies that must
 * survive unchanged, events built through the make functions, and failures with their kind and
 * path.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/transcribe/transcribe_ws_events.hpp>

#include "features/transcribe/transcribe_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;
using EventKind = TranscribeWsServerEvent::Kind;

TEST(TranscribeWsEvents, EventTypeReadsOnlyItsExactRawValues) {
  expectClosedEnum<TranscribeWsEventType>({
      {TranscribeWsEventType::start, "start"},
      {TranscribeWsEventType::partial, "partial"},
      {TranscribeWsEventType::final, "final"},
      {TranscribeWsEventType::end, "end"},
      {TranscribeWsEventType::error, "error"},
      {TranscribeWsEventType::cancelled, "cancelled"},
  });
  // The spelling with one l is a different text and is refused; only cancelled is a raw value.
  EXPECT_EQ(fromRawValue<TranscribeWsEventType>("canceled"), std::nullopt);
}

TEST(TranscribeWsEvents, EveryKindDecodesIntoItsCaseAndWritesBackFlat) {
  struct Case {
    EventKind kind;
    std::string json;
  };
  // Encoding must give back the same bytes, so each body lists its members in the encoder's order.
  // Optional members occur both present and left out. The times -5 and -9 show that reading checks
  // neither the sign nor that the end follows the start.
  const Case cases[] = {
      {EventKind::start, R"({"type":"start","instance_id":"i1"})"},
      {EventKind::partial, R"({"type":"partial","text":"hel","speaker_id":"A","start_ms":0,"end_ms":300})"},
      {EventKind::partial, R"({"type":"partial","text":"hel","start_ms":0,"end_ms":300})"},
      {EventKind::final, R"({"type":"final","text":"hello","segment_id":"s1","start_ms":0,"end_ms":900})"},
      {EventKind::final,
       R"({"type":"final","text":"hello","segment_id":"s1","speaker_id":"B","start_ms":-5,"end_ms":-9})"},
      {EventKind::end, R"({"type":"end","duration_ms":60000})"},
      {EventKind::end, R"({"type":"end","duration_ms":60000,"audio_file_id":"f1"})"},
      {EventKind::error, R"({"type":"error","code":"rate_limited","message":"slow down"})"},
      {EventKind::cancelled, R"({"type":"cancelled","reason":""})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto event = decode<TranscribeWsServerEvent>(c.json);
    EXPECT_EQ(event.kind(), c.kind);
    EXPECT_EQ(encode(event), c.json);
  }

  auto partial = decode<TranscribeWsServerEvent>(R"({"type":"partial","text":"t","speaker_id":null,"start_ms":1,)"
                                                 R"("end_ms":2,"extra":true})");
  // A null speaker equals an absent one and the unknown member is skipped, so neither is written
  // back below. Asking std::get for the record type also checks which record is held, as it throws
  // for another one.
  EXPECT_EQ(std::get<TranscribeWsPartialEvent>(partial.value), TranscribeWsPartialEvent::make("t", std::nullopt, 1, 2));
  EXPECT_EQ(encode(partial), R"({"type":"partial","text":"t","start_ms":1,"end_ms":2})");

  auto error = decode<TranscribeWsServerEvent>(R"({"type":"error","code":"c","message":"m"})");
  EXPECT_EQ(std::get<TranscribeWsErrorEvent>(error.value).message, "m");
}

TEST(TranscribeWsEvents, RecordsBuiltByMakeCarryTheirOwnKind) {
  // No type is passed to make, so each record must set its own. A wrong one would send the decoder
  // below to another record, and the comparison would fail.
  const TranscribeWsServerEvent events[] = {
      TranscribeWsServerEvent::start(TranscribeWsStartEvent::make("i")),
      TranscribeWsServerEvent::partial(TranscribeWsPartialEvent::make("p", "A", 1, 2)),
      TranscribeWsServerEvent::final(TranscribeWsFinalEvent::make("s", std::nullopt, "f", 3, 4)),
      TranscribeWsServerEvent::end(TranscribeWsEndEvent::make(5, "file")),
      TranscribeWsServerEvent::error(TranscribeWsErrorEvent::make("c", "m")),
      TranscribeWsServerEvent::cancelled(TranscribeWsCancelledEvent::make("user")),
  };
  for (const auto& event : events) {
    const std::string json = encode(event);
    SCOPED_TRACE(json);
    auto back = decode<TranscribeWsServerEvent>(json);
    EXPECT_EQ(back, event);
  }
  // The arguments of make do not follow the JSON order: the segment id comes first and the text
  // third, so "s" lands in segment_id and "f" in text.
  EXPECT_EQ(encode(TranscribeWsFinalEvent::make("s", std::nullopt, "f", 3, 4)),
            R"({"type":"final","text":"f","segment_id":"s","start_ms":3,"end_ms":4})");
}

TEST(TranscribeWsEvents, ARecordKeepsTheTypeItRead) {
  // Read on its own, the record does not insist on its own type: end is accepted, kept and written
  // back instead of being replaced by start.
  auto start = decode<TranscribeWsStartEvent>(R"({"type":"end","instance_id":"i"})");
  EXPECT_EQ(start.type, TranscribeWsEventType::end);
  EXPECT_EQ(encode(start), R"({"type":"end","instance_id":"i"})");
  // Through the server event, the type chooses the record.
  auto asServer = decode<TranscribeWsServerEvent>(R"({"type":"end","instance_id":"i","duration_ms":3})");
  // The duration satisfies the end record, and instance_id is then just an unknown key.
  EXPECT_EQ(asServer.kind(), EventKind::end);
}

TEST(TranscribeWsEvents, FailuresOfTheTypeAndOfTheRecord) {
  // The type is read before the record, so an error in it is reported whatever else the body
  // holds. Later errors name the record's member with no prefix, because the object is flat. A
  // duration of 1.5 is dataCorrupted and not typeMismatch: it is a number, but not a whole one.
  expectFailures<TranscribeWsServerEvent>({
      {R"({"type":"Start","instance_id":"i"})", Kind::dataCorrupted, "type"},
      {R"({"type":"canceled","reason":"r"})", Kind::dataCorrupted, "type"},
      {R"({"type":"","instance_id":"i"})", Kind::dataCorrupted, "type"},
      {R"({"type":1,"instance_id":"i"})", Kind::typeMismatch, "type"},
      {R"({"type":null,"instance_id":"i"})", Kind::valueNotFound, "type"},
      // Keys that fit a record exactly do not stand in for the type.
      {R"({"instance_id":"i"})", Kind::keyNotFound, "type"},
      {R"({"type":"final","text":"t","start_ms":0,"end_ms":1})", Kind::keyNotFound, "segment_id"},
      // The text is read before the segment id.
      {R"({"type":"final","start_ms":0})", Kind::keyNotFound, "text"},
      {R"({"type":"end","duration_ms":null})", Kind::valueNotFound, "duration_ms"},
      {R"({"type":"end","duration_ms":1.5})", Kind::dataCorrupted, "duration_ms"},
      {R"({"type":"error","code":"c"})", Kind::keyNotFound, "message"},
      {R"("start")", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  });
}

}  // namespace
}  // namespace velk
