/*
 * Checks how the option descriptors of the transcribe feature are read from JSON and written back.
 * Each table entry pairs literal JSON with a roundTrip callable that decodes and encodes again; ok
 * expects a given output, while fails expects a decoding error of a given kind at a given path.
 * The tests move from single descriptors to the parameter records that hold them, so a change to a
 * descriptor can also show up in the record tests. The sample descriptors come from the shared
 * testing header, and the tests may run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/transcribe/transcribe_options.hpp>

#include "features/transcribe/transcribe_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

TEST(TranscribeDescriptors, RoundTripAndLeaveAnAbsentValueOut) {
  // The expected text differs from the input where reading normalises it. A null "value" leaves no
  // trace in the output, 2e3 comes back as 2000, and the unknown key "extra" is dropped. An empty
  // "values" list is kept as [], because a choice must have that key even when it offers nothing.
  runCases({
      ok("text without value", roundTrip<TranscribeStringParam>(), kStringParam, kStringParam),
      ok("null value reads as absent", roundTrip<TranscribeStringParam>(),
         R"({"key":"k","type":"t","value":null,"required":false,"display_name":"d"})",
         R"({"key":"k","type":"t","required":false,"display_name":"d"})"),
      ok("integer", roundTrip<TranscribeNumberParam>(), kNumberParam, kNumberParam),
      ok("integral double reads as an integer", roundTrip<TranscribeNumberParam>(),
         R"({"key":"k","type":"t","value":2e3,"required":false,"display_name":"d"})",
         R"({"key":"k","type":"t","value":2000,"required":false,"display_name":"d"})"),
      ok("choice keeps its items in order", roundTrip<TranscribeArrayParam>(),
         R"({"key":"format","type":"array","value":"md","values":[)"
         R"({"key":"md","type":"o","value":"md","required":false,"display_name":"Markdown"},)"
         R"({"key":"txt","type":"o","value":"txt","required":false,"display_name":"Text"}],)"
         R"("required":true,"display_name":"Format"})",
         R"({"key":"format","type":"array","value":"md","values":[)"
         R"({"key":"md","type":"o","value":"md","required":false,"display_name":"Markdown"},)"
         R"({"key":"txt","type":"o","value":"txt","required":false,"display_name":"Text"}],)"
         R"("required":true,"display_name":"Format"})"),
      ok("choice with no items", roundTrip<TranscribeArrayParam>(),
         R"({"key":"k","type":"t","values":[],"required":true,"display_name":"d","extra":1})",
         R"({"key":"k","type":"t","values":[],"required":true,"display_name":"d"})"),
  });
  // Exact text: the value stands between "type" and "required".
  expectRoundTrip<TranscribeNumberParam>(kNumberParam);
  // The array descriptor has both a "value" and a "values" member, so this also pins where the
  // list stands in the written text.
  expectRoundTrip<TranscribeArrayParam>(kArrayParam);
}

TEST(TranscribeDescriptors, StrictTypesAndRequiredKeys) {
  // The error kind tells how the input failed: an absent key is keyNotFound, null in a required
  // member is valueNotFound, and another JSON type is typeMismatch. A fraction such as 1.5 is a
  // JSON number but no integer, so it gives dataCorrupted, while "15" in quotes gives
  // typeMismatch. For the item {"key":"a"}, "key" is present and "type" is the next member read,
  // hence the path values[0].type.
  runCases({
      fails("digits in a string are no integer", roundTrip<TranscribeNumberParam>(),
            R"({"key":"k","type":"t","value":"15","required":true,"display_name":"d"})", Kind::typeMismatch, "value"),
      fails("fraction is no integer", roundTrip<TranscribeNumberParam>(),
            R"({"key":"k","type":"t","value":1.5,"required":true,"display_name":"d"})", Kind::dataCorrupted, "value"),
      fails("required as text", roundTrip<TranscribeStringParam>(),
            R"({"key":"k","type":"t","required":"true","display_name":"d"})", Kind::typeMismatch, "required"),
      fails("display name under another key", roundTrip<TranscribeStringParam>(),
            R"({"key":"k","type":"t","required":true,"displayName":"d"})", Kind::keyNotFound, "display_name"),
      fails("null key", roundTrip<TranscribeStringParam>(),
            R"({"key":null,"type":"t","required":true,"display_name":"d"})", Kind::valueNotFound, "key"),
      fails("item without value", roundTrip<TranscribeArrayItem>(),
            R"({"key":"k","type":"t","required":true,"display_name":"d"})", Kind::keyNotFound, "value"),
      fails("choice without items", roundTrip<TranscribeArrayParam>(),
            R"({"key":"k","type":"t","required":true,"display_name":"d"})", Kind::keyNotFound, "values"),
      fails("failing item", roundTrip<TranscribeArrayParam>(),
            R"({"key":"k","type":"t","values":[{"key":"a"}],"required":true,"display_name":"d"})", Kind::keyNotFound,
            "values[0].type"),
  });
}

TEST(TranscribeDescriptors, ActionParameterRecordsUseTheWidgetKeys) {
  // jsonObject takes the member values as ready JSON text and keeps the given order, which the
  // exact comparison below depends on.
  const std::string takeNote = jsonObject({{"text", kStringParam}, {"timestamp_ms", kNumberParam}});
  auto note = decode<TranscribeTakeNoteParameters>(takeNote);
  // The field holds a whole descriptor rather than a bare number, and 1500 is the value inside
  // kNumberParam.
  EXPECT_EQ(note.timestampMs.value, 1500);
  // "text" is written before "timestamp_ms", although the time is the first field.
  EXPECT_EQ(encode(TranscribeTakeNoteParameters{note.timestampMs, note.text}), takeNote);

  // These records are compared as exact text too, so both the key names and the order of their
  // members are fixed here: "doc" before "since_seq", and "target" before "format".
  expectRoundTrip<TranscribeUploadUrlParameters>(jsonObject({{"url", kStringParam}}));
  expectRoundTrip<TranscribeUploadFileParameters>(jsonObject({{"file_id", kStringParam}}));
  expectRoundTrip<TranscribeBookmarkParameters>(jsonObject({{"timestamp_ms", kNumberParam}}));
  expectRoundTrip<TranscribeEditSummaryParameters>(jsonObject({{"doc", kStringParam}, {"since_seq", kNumberParam}}));
  expectRoundTrip<TranscribeExportTextParameters>(jsonObject({{"target", kArrayParam}, {"format", kArrayParam}}));

  // The request records use other names for the same data, such as "note_text" and
  // "transcribe_url". Those names must not be accepted here, so each reads as a missing key. The
  // last case passes the JSON string "3" where a descriptor object belongs; the error stands at
  // "since_seq" itself because no member below it was reached.
  runCases({
      // The text is read first, so a record lacking both names "text".
      fails("take note reads text first", roundTrip<TranscribeTakeNoteParameters>(), "{}", Kind::keyNotFound, "text"),
      fails("the request's note key", roundTrip<TranscribeTakeNoteParameters>(),
            jsonObject({{"note_text", kStringParam}, {"timestamp_ms", kNumberParam}}), Kind::keyNotFound, "text"),
      fails("the request's link key", roundTrip<TranscribeUploadUrlParameters>(),
            jsonObject({{"transcribe_url", kStringParam}}), Kind::keyNotFound, "url"),
      fails("export lacks format", roundTrip<TranscribeExportTextParameters>(), jsonObject({{"target", kArrayParam}}),
            Kind::keyNotFound, "format"),
      fails("since_seq must be a number descriptor", roundTrip<TranscribeEditSummaryParameters>(),
            jsonObject({{"doc", kStringParam}, {"since_seq", R"("3")"}}), Kind::typeMismatch, "since_seq"),
  });
}

}  // namespace
}  // namespace velk
