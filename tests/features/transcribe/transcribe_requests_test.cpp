/*
 * Checks the request records that a client sends for transcribe actions. Small helpers build the
 * JSON: envelope writes the five common keys and leaves the object open, and request adds the
 * parameters and closes it. The tests cover the common part first, then the requests with
 * parameters, and last the rule that an export of anything but audio needs a format. That rule is
 * enforced on decoding and not on encoding, so a record built in code can be written as JSON that
 * cannot be read back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

#include <velk/features/transcribe/transcribe_requests.hpp>

#include "features/transcribe/transcribe_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// Both requests carry a single parameter besides the envelope, yet they must be separate types and
// not two names for one.
static_assert(!std::is_same_v<TranscribeUploadFileRequest, TranscribeUploadUrlRequest>);

// This is compared word for word with the error's description, so changing the message in the
// decoder means changing it here too.
constexpr const char* kExportRuleText =
    "transcribe_export_format is required when transcribe_export_target is not audio";

// The result has no closing brace. Callers append either "}" or further members that start with a
// comma.
std::string envelope(const std::string& actionKey, const std::string& state) {
  return R"({"feature_key":"transcribe","feature_action_key":")" + actionKey + R"(","widget_state":")" + state +
         R"(","thread_id":"t1","message_id":"m1")";
}

// The parameters are inserted as raw JSON text and are not quoted or checked here.
std::string request(const std::string& actionKey, const std::string& state, const std::string& parameters) {
  return envelope(actionKey, state) + R"(,"parameters":)" + parameters + "}";
}

TEST(TranscribeRequests, ExportEnumerationsReadOnlyTheirExactRawValues) {
  expectClosedEnum<TranscribeExportTarget>({
      {TranscribeExportTarget::summary, "summary"},
      {TranscribeExportTarget::transcript, "transcript"},
      {TranscribeExportTarget::audio, "audio"},
  });
  expectClosedEnum<TranscribeExportFormat>({
      {TranscribeExportFormat::txt, "txt"},
      {TranscribeExportFormat::md, "md"},
      {TranscribeExportFormat::pdf, "pdf"},
      {TranscribeExportFormat::docx, "docx"},
  });
}

TEST(TranscribeRequests, BaseRequestWritesTheFiveEnvelopeKeysAndSkipsParameters) {
  // The values stand in field order, which is also the order of the keys in the expected text.
  const TranscribeBaseRequest base{"transcribe", TranscribeActionKey::transcribeStopRecording,
                                   TranscribeWidgetState::recording, "t1", "m1"};
  const std::string json = envelope("transcribe_stop_recording", "transcribe_recording") + "}";
  EXPECT_EQ(encode(base), json);
  EXPECT_EQ(decode<TranscribeBaseRequest>(json), base);
  // The base record ignores "parameters", so a full request can be read as a base request to get
  // at its envelope, and the result equals a base without any parameters.
  EXPECT_EQ(decode<TranscribeBaseRequest>(
                request("transcribe_stop_recording", "transcribe_recording", R"({"timestamp_ms":1})")),
            base);

  // The message_id case holds that key twice, first "m1" from the envelope and then null; the
  // error shows that the later one counts. The strings behind c_str() are temporaries that live
  // until this call ends, so the list has to stay inside the call: a pointer kept in a named table
  // would dangle.
  expectFailures<TranscribeBaseRequest>({
      // Missing keys are reported in field order.
      {R"({"thread_id":"t","feature_action_key":"transcribe_initiate"})", Kind::keyNotFound, "feature_key"},
      {R"({"feature_key":"transcribe","thread_id":"t"})", Kind::keyNotFound, "feature_action_key"},
      {(envelope("transcribe_initiate", "transcribe_result") + R"(,"message_id":null})").c_str(), Kind::valueNotFound,
       "message_id"},
      {R"({"feature_key":"transcribe","feature_action_key":"transcribe_initiate","widget_state":null})",
       Kind::valueNotFound, "widget_state"},
      {R"({"feature_key":"transcribe","feature_action_key":"Transcribe_initiate"})", Kind::dataCorrupted,
       "feature_action_key"},
      {R"({"feature_key":"transcribe","feature_action_key":"transcribe_initiate","widget_state":3})",
       Kind::typeMismatch, "widget_state"},
      {"[]", Kind::typeMismatch, ""},
  });
}

TEST(TranscribeRequests, ParameterisedRequestsRoundTrip) {
  // Parameters are checked for type and not for meaning. A negative time, an empty note, an empty
  // update list and a URL that is no link all pass and come back unchanged.
  expectRoundTrip<TranscribeBookmarkRequest>(
      request("transcribe_bookmark", "transcribe_recording", R"({"timestamp_ms":-40})"));
  expectRoundTrip<TranscribeTakeNoteRequest>(
      request("transcribe_take_note", "transcribe_result", R"({"timestamp_ms":12,"note_text":""})"));
  expectRoundTrip<TranscribeEditSummaryRequest>(request("transcribe_edit_summary", "transcribe_result",
                                                        R"({"doc":{"updates_b64":["AQ==","Ag=="]},"since_seq":3})"));
  expectRoundTrip<TranscribeEditSummaryRequest>(
      request("transcribe_edit_summary", "transcribe_result", R"({"doc":{"updates_b64":[]},"since_seq":0})"));
  expectRoundTrip<TranscribeExportTextRequest>(
      request("transcribe_export_text", "transcribe_result",
              R"({"transcribe_export_target":"summary","transcribe_export_format":"docx"})"));
  expectRoundTrip<TranscribeUploadFileRequest>(
      request("transcribe_upload_file", "transcribe_preview_no_content", R"({"file_id":"f1"})"));
  expectRoundTrip<TranscribeUploadUrlRequest>(
      request("transcribe_upload_url", "transcribe_result", R"({"transcribe_url":"not a link"})"));
  // Nothing ties the action key to the record.
  expectRoundTrip<TranscribeBookmarkRequest>(
      request("transcribe_export_text", "transcribe_transcribing", R"({"timestamp_ms":1})"));

  auto edit = decode<TranscribeEditSummaryRequest>(
      request("transcribe_edit_summary", "transcribe_result", R"({"doc":{"updates_b64":["AQ=="]},"since_seq":3})"));
  EXPECT_EQ(edit.parameters.doc.updatesB64, std::vector<std::string>{"AQ=="});
  EXPECT_EQ(edit.widgetState, TranscribeWidgetState::result);
}

TEST(TranscribeRequests, ParameterisedRequestFailures) {
  // Like the envelope it comes from, this is still open, so each case adds its own parameters and
  // closing braces.
  const std::string head = envelope("transcribe_take_note", "transcribe_recording");
  // An empty parameters object is reported at timestamp_ms, so the time is read before the note
  // text. The path starts with "parameters." because the failure lies inside the nested object.
  expectFailures<TranscribeTakeNoteRequest>({
      {(head + "}").c_str(), Kind::keyNotFound, "parameters"},
      {(head + R"(,"parameters":null})").c_str(), Kind::valueNotFound, "parameters"},
      {(head + R"(,"parameters":{}})").c_str(), Kind::keyNotFound, "parameters.timestamp_ms"},
      {(head + R"(,"parameters":{"timestamp_ms":1.5,"note_text":"n"}})").c_str(), Kind::dataCorrupted,
       "parameters.timestamp_ms"},
      {(head + R"(,"parameters":{"timestamp_ms":1,"text":"n"}})").c_str(), Kind::keyNotFound, "parameters.note_text"},
      // The envelope is read before the parameters.
      {R"({"feature_key":"transcribe","parameters":{}})", Kind::keyNotFound, "feature_action_key"},
  });
  // An array index joins the path without a dot, so a number as first update is reported at
  // updates_b64[0].
  expectFailures<TranscribeEditSummaryRequest>({
      {request("transcribe_edit_summary", "transcribe_result", R"({"doc":{},"since_seq":1})").c_str(),
       Kind::keyNotFound, "parameters.doc.updates_b64"},
      {request("transcribe_edit_summary", "transcribe_result", R"({"doc":{"updates_b64":[1]},"since_seq":1})").c_str(),
       Kind::typeMismatch, "parameters.doc.updates_b64[0]"},
  });
}

TEST(TranscribeRequests, ExportRuleMatrixOnDecoding) {
  struct Case {
    const char* target;
    const char* format;  // the member's JSON text, or nullptr when absent
    std::optional<TranscribeExportFormat> read;
    std::optional<Kind> failure;
  };
  // For audio the format may be absent or null, but one that is given must still be valid, so
  // "rtf" fails there as well. For summary and transcript, absent and null both break the rule. A
  // case without a failure expects the format in "read", which is itself empty where audio has
  // none.
  const Case cases[] = {
      {"\"audio\"", nullptr, std::nullopt, std::nullopt},
      {"\"audio\"", "null", std::nullopt, std::nullopt},
      {"\"audio\"", "\"pdf\"", TranscribeExportFormat::pdf, std::nullopt},
      {"\"audio\"", "\"rtf\"", std::nullopt, Kind::dataCorrupted},
      {"\"audio\"", "\"PDF\"", std::nullopt, Kind::dataCorrupted},
      {"\"summary\"", nullptr, std::nullopt, Kind::dataCorrupted},
      {"\"summary\"", "null", std::nullopt, Kind::dataCorrupted},
      {"\"summary\"", "\"md\"", TranscribeExportFormat::md, std::nullopt},
      {"\"summary\"", "\"rtf\"", std::nullopt, Kind::dataCorrupted},
      {"\"transcript\"", nullptr, std::nullopt, Kind::dataCorrupted},
      {"\"transcript\"", "null", std::nullopt, Kind::dataCorrupted},
      {"\"transcript\"", "\"txt\"", TranscribeExportFormat::txt, std::nullopt},
      {"\"transcript\"", "7", std::nullopt, Kind::typeMismatch},
  };
  for (const Case& c : cases) {
    std::string parameters = std::string(R"({"transcribe_export_target":)") + c.target;
    // A null pointer leaves the member out, while the text "null" writes it with a null value.
    // With "summary" and "md" this gives
    // {"transcribe_export_target":"summary","transcribe_export_format":"md"}.
    if (c.format) parameters += std::string(R"(,"transcribe_export_format":)") + c.format;
    parameters += "}";
    const std::string inRequest = request("transcribe_export_text", "transcribe_result", parameters);
    SCOPED_TRACE(parameters);
    // Each case is read twice, alone and inside a full request, to show that nesting changes
    // nothing but the path.
    if (!c.failure) {
      EXPECT_EQ(decode<TranscribeExportTextRequestParameters>(parameters).transcribeExportFormat, c.read);
      EXPECT_EQ(decode<TranscribeExportTextRequest>(inRequest).parameters.transcribeExportFormat, c.read);
      continue;
    }
    // Whether the format is missing or not one of the four, the failure
    // stands at the format key; only the rule's own failure has a fixed text.
    DecodingError alone = decodeFailure<TranscribeExportTextRequestParameters>(parameters);
    DecodingError nested = decodeFailure<TranscribeExportTextRequest>(inRequest);
    EXPECT_EQ(alone.kind(), *c.failure);
    EXPECT_EQ(nested.kind(), *c.failure);
    EXPECT_EQ(alone.pathString(), "transcribe_export_format");
    EXPECT_EQ(nested.pathString(), "parameters.transcribe_export_format");
    // The kind cannot separate the rule from a bad value, since a missing format and "rtf" are
    // both dataCorrupted for a summary. The fixed text is therefore expected just where the format
    // is absent or null; audio cases of that sort succeed and have left the loop body by now.
    const bool ruleBroken = !c.format || std::string(c.format) == "null";
    if (ruleBroken) {
      EXPECT_EQ(alone.debugDescription(), kExportRuleText);
      EXPECT_EQ(nested.debugDescription(), kExportRuleText);
    }
  }

  // The target is read first.
  expectFailures<TranscribeExportTextRequestParameters>({
      {R"({"transcribe_export_format":"bad"})", Kind::keyNotFound, "transcribe_export_target"},
      {R"({"transcribe_export_target":"Audio"})", Kind::dataCorrupted, "transcribe_export_target"},
  });
}

TEST(TranscribeRequests, EncodingChecksNoExportRule) {
  // Audio is left out because it may lack a format, so its JSON would decode without an error.
  for (auto target : {TranscribeExportTarget::summary, TranscribeExportTarget::transcript}) {
    TranscribeExportTextRequestParameters broken{target, std::nullopt};
    const std::string json = encode(broken);
    // The missing format is left out of the text instead of being written as null.
    EXPECT_EQ(json, R"({"transcribe_export_target":")" + std::string(rawValue(target)) + R"("})");
    DecodingError e = decodeFailure<TranscribeExportTextRequestParameters>(json);
    EXPECT_EQ(e.debugDescription(), kExportRuleText);
  }
  // From here on the name request means this variable and hides the helper function of the same
  // name.
  TranscribeExportTextRequest request{
      "transcribe", TranscribeActionKey::transcribeExportText,      TranscribeWidgetState::result, "t",
      "m",          {TranscribeExportTarget::summary, std::nullopt}};
  EXPECT_NO_THROW(encode(request));
}

}  // namespace
}  // namespace velk
