/*
 * Checks how the parameter records sent with AI writer requests are read from and written to JSON.
 * One table of cases passes text through a codec for each record type, with inputs often in a
 * different key order from the expected output, and then lists inputs that must fail with a given
 * error kind and path. A second test covers the texts behind the export format and suggestion
 * action enumerations, on which the table's "md", "undo" and "PDF" cases depend.
 */
#include <gtest/gtest.h>

#include <velk/features/ai_writer/ai_writer_request_parameters.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using testing::runCases;
using Kind = DecodingError::Kind;

// The keys already stand in written order, so this text comes back unchanged when it is embedded
// in a larger record.
constexpr const char* kSel = R"({"text":"hi","block_id":"b","range_start":2,"range_length":2})";

// Keys may arrive in a different order, but they are written in a fixed one. An optional prompt
// given as null is dropped, while a null for the required prompt of a reply is valueNotFound.
// Empty strings and empty arrays are real values and are kept, and since_seq may be negative, as
// the -4 case shows.
TEST(AiWriterRequestParameters, KeyOrdersAndPresence) {
  // A std::string is needed because the cases join it to literals with +, which two character
  // pointers do not allow.
  const std::string sel = kSel;
  // Error paths join object keys with dots and give array positions from zero: in ["A",1] the
  // number is reported at doc.updates_b64[1]. A wrong top-level type has an empty path. The action
  // failures leave out since_seq and suggestion_id, yet the error names action, so action must be
  // read before them. In the extra-keys case, "selection":{} would fail if it were read as a
  // selection, which proves that it is skipped.
  runCases({
      ok("doc sync", roundTrip<AiWriterDocSyncParameters>(), R"({"since_seq":-4,"doc":{"updates_b64":["A","B"]}})",
         R"({"doc":{"updates_b64":["A","B"]},"since_seq":-4})"),
      ok("empty update list", roundTrip<AiWriterDocPayload>(), R"({"updates_b64":[]})", R"({"updates_b64":[]})"),
      ok("apply suggestion writes doc, action, since_seq, suggestion_id", roundTrip<ApplySuggestionRequestParameters>(),
         R"({"suggestion_id":"","since_seq":0,"action":"undo","doc":{"updates_b64":[]}})",
         R"({"doc":{"updates_b64":[]},"action":"undo","since_seq":0,"suggestion_id":""})"),
      ok("tone writes selection first", roundTrip<UpdateToneRequestParameters>(),
         R"({"tone_key":"formal","selection":)" + sel + "}", R"({"selection":)" + sel + R"(,"tone_key":"formal"})"),
      ok("structure writes selection first", roundTrip<UpdateStructureRequestParameters>(),
         R"({"structure_key":"list","selection":)" + sel + "}",
         R"({"selection":)" + sel + R"(,"structure_key":"list"})"),
      ok("rewrite with prompt", roundTrip<RewriteRequestParameters>(), R"({"user_prompt":"p","selection":)" + sel + "}",
         R"({"selection":)" + sel + R"(,"user_prompt":"p"})"),
      ok("rewrite without prompt", roundTrip<RewriteRequestParameters>(),
         R"({"user_prompt":null,"selection":)" + sel + "}", R"({"selection":)" + sel + "}"),
      ok("rewrite all with null prompt", roundTrip<RewriteAllRequestParameters>(), R"({"user_prompt":null})", "{}"),
      ok("extra keys ignored", roundTrip<GenerateTextRequestParameters>(), R"({"selection":{},"user_prompt":""})",
         R"({"user_prompt":""})"),
      ok("export format", roundTrip<ExportTextRequestParameters>(), R"({"writer_export_format":"md"})",
         R"({"writer_export_format":"md"})"),
      ok("empty texts", roundTrip<UploadUrlRequestParameters>(), R"({"url":""})", R"({"url":""})"),
      fails("doc read before suggestion id", roundTrip<ApplySuggestionRequestParameters>(), R"({"since_seq":1})",
            Kind::keyNotFound, "doc"),
      fails("empty doc object", roundTrip<AiWriterDocSyncParameters>(), R"({"doc":{},"since_seq":1})",
            Kind::keyNotFound, "doc.updates_b64"),
      fails("non-text update", roundTrip<AiWriterDocSyncParameters>(),
            R"({"doc":{"updates_b64":["A",1]},"since_seq":1})", Kind::typeMismatch, "doc.updates_b64[1]"),
      fails("fractional since_seq", roundTrip<AiWriterDocSyncParameters>(),
            R"({"doc":{"updates_b64":[]},"since_seq":2.5})", Kind::dataCorrupted, "since_seq"),
      fails("text since_seq", roundTrip<AiWriterDocSyncParameters>(), R"({"doc":{"updates_b64":[]},"since_seq":"2"})",
            Kind::typeMismatch, "since_seq"),
      fails("action letter case", roundTrip<ApplySuggestionRequestParameters>(),
            R"({"doc":{"updates_b64":[]},"action":"Apply"})", Kind::dataCorrupted, "action"),
      fails("action is not a status", roundTrip<ApplySuggestionRequestParameters>(),
            R"({"doc":{"updates_b64":[]},"action":"open"})", Kind::dataCorrupted, "action"),
      fails("export format letter case", roundTrip<ExportTextRequestParameters>(), R"({"writer_export_format":"PDF"})",
            Kind::dataCorrupted, "writer_export_format"),
      fails("number prompt", roundTrip<ProofreadRequestParameters>(), R"({"user_prompt":5})", Kind::typeMismatch,
            "user_prompt"),
      fails("required prompt", roundTrip<GenerateReplyRequestParameters>(), R"({"user_prompt":null})",
            Kind::valueNotFound, "user_prompt"),
      fails("selection not an object", roundTrip<UpdateToneRequestParameters>(), R"({"selection":"x","tone_key":"t"})",
            Kind::typeMismatch, "selection"),
      fails("nested selection field", roundTrip<UpdateStructureRequestParameters>(),
            R"({"selection":{"text":"","block_id":"","range_start":0.5},"structure_key":"t"})", Kind::dataCorrupted,
            "selection.range_start"),
      fails("not an object", roundTrip<UpdateModelRequestParameters>(), "[]", Kind::typeMismatch, ""),
  });
}

// The order of allCases is part of the check, so adding or moving an export format means changing
// the raw list too.
TEST(AiWriterRequestParameters, ExportFormatsInOrder) {
  const auto formats = allCases<AiWriterExportFormat>();
  const char* raw[] = {"pdf", "docx", "txt", "md"};
  // This is an assertion that ends the test, because the loop below indexes raw by the size of
  // formats and would run past its four entries if there were more.
  ASSERT_EQ(formats.size(), 4u);
  for (std::size_t i = 0; i < formats.size(); ++i) {
    EXPECT_EQ(rawValue(formats[i]), raw[i]);
    // Sends the value through JSON as well, so the encoded text and the raw text cannot drift
    // apart unnoticed.
    EXPECT_EQ(decode<AiWriterExportFormat>(encode(formats[i])), formats[i]);
  }
  for (const char* raw : {"apply", "ignore", "undo"}) {
    EXPECT_EQ(rawValue(*fromRawValue<AiWriterSuggestionAction>(raw)), raw);
  }
  // An unknown text gives an empty optional here. The same "open" inside a request becomes a
  // dataCorrupted error at action, as the table above expects.
  EXPECT_EQ(fromRawValue<AiWriterSuggestionAction>("open"), std::nullopt);
}

}  // namespace
}  // namespace velk
