/*
 * Checks the JSON codecs of the speech-to-text request and response. Fixed bodies go through
 * encode, decode and a round trip, and a table of malformed bodies pins the kind and the key path
 * of each decoding error.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/transcribe/transcribe_speech_to_text.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

TEST(SpeechToText, RequestAndResponseCodecs) {
  const TranscribeRequest noLanguage{"UklGRg==", "audio/wav", std::nullopt};
  EXPECT_EQ(encode(noLanguage), R"({"audio_data":"UklGRg==","mime_type":"audio/wav"})");
  // An explicit null reads as the same value as an absent key, and the encoder then leaves the key
  // out instead of writing null.
  EXPECT_EQ(decode<TranscribeRequest>(R"({"audio_data":"UklGRg==","mime_type":"audio/wav","language":null})"),
            noLanguage);
  expectRoundTrip<TranscribeRequest>(R"({"audio_data":"","mime_type":"x","language":"en"})");
  EXPECT_NE(noLanguage, (TranscribeRequest{"UklGRg==", "audio/wav", "en"}));

  // The extra language member is skipped: the result equals a record built from the text alone.
  EXPECT_EQ(decode<TranscribeResponse>(R"({"text":"hi","language":"en"})"), TranscribeResponse{"hi"});
  EXPECT_EQ(encode(TranscribeResponse{"hi"}), R"({"text":"hi"})");

  runCases({
      fails("request without mime type", roundTrip<TranscribeRequest>(), R"({"audio_data":"a"})", Kind::keyNotFound,
            "mime_type"),
      fails("audio as bytes", roundTrip<TranscribeRequest>(), R"({"audio_data":[1],"mime_type":"m"})",
            Kind::typeMismatch, "audio_data"),
      fails("null text", roundTrip<TranscribeResponse>(), R"({"text":null})", Kind::valueNotFound, "text"),
      fails("not an object", roundTrip<TranscribeResponse>(), R"("hi")", Kind::typeMismatch, ""),
  });
}

}  // namespace
}  // namespace velk
