// The scan-code records and their JSON form: vocabulary, content,
// parameters, requests and responses.

#include <gtest/gtest.h>

#include <string>

#include <velk/features/scan_code/scan_code_constants.hpp>
#include <velk/features/scan_code/scan_code_content.hpp>
#include <velk/features/scan_code/scan_code_parameters.hpp>
#include <velk/features/scan_code/scan_code_requests.hpp>
#include <velk/features/scan_code/scan_code_responses.hpp>
#include <velk/features/scan_code/scan_code_vocabulary.hpp>

#include "features/scan_code/scan_code_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using testing::runCases;
using K = DecodingError::Kind;

// Each case reads and writes exactly its text; near misses are no value and
// fail decoding with dataCorrupted.
template <class E>
void expectExact(std::initializer_list<std::pair<E, const char*>> cases,
                 std::initializer_list<const char*> nearMisses) {
  // Collects the values in the order the caller lists them, for the comparison with allCases after
  // the loop.
  std::vector<E> order;
  for (auto [value, raw] : cases) {
    // Names the raw text in every failure of this round, since several expectations share one loop
    // body.
    SCOPED_TRACE(raw);
    order.push_back(value);
    // Writing and reading are checked apart, so a text that is right in one direction only still
    // fails.
    EXPECT_EQ(rawValue(value), raw);
    EXPECT_EQ(fromRawValue<E>(raw), value);
    // The quoted text is built by plain concatenation, so a raw text that JSON would have to
    // escape, such as one with a quote or backslash, cannot be used as a case.
    EXPECT_EQ(encode(value), "\"" + std::string(raw) + "\"");
    EXPECT_EQ(decode<E>("\"" + std::string(raw) + "\""), value);
    // The hash must be that of the raw text, not of the enumerator's number: reordering
    // enumerators leaves it alone, while changing a raw text changes it.
    EXPECT_EQ(std::hash<E>{}(value), std::hash<std::string_view>{}(raw));
  }
  // The vectors are compared by length and position, so the caller must list every enumerator in
  // the order allCases gives them. A newly added enumerator fails here until its case is written.
  const auto all = allCases<E>();
  EXPECT_EQ(std::vector<E>(all.begin(), all.end()), order);
  for (const char* wrong : nearMisses) {
    // The two readers refuse differently: fromRawValue returns no value, while decoding reports an
    // error.
    EXPECT_EQ(fromRawValue<E>(wrong), std::nullopt) << wrong;
    // The expected path is empty because the bad string is the whole document, with no key or
    // index leading to it.
    testing::expectDecodeError<E>("\"" + std::string(wrong) + "\"", K::dataCorrupted, "");
  }
}

// The near misses pin down that matching takes the whole text as it stands: no trimming, no case
// folding, and the empty string is no value.
TEST(ScanCodeVocabulary, EnumerationsAreExact) {
  using S = ScanCodeWidgetState;
  using A = ScanCodeActionKey;
  using G = ScanCodeGenerationStatus;
  // "qr_code_result" ends in the valid "code_result", so a reader that matched only the end of the
  // text would fail here.
  expectExact<S>({{S::previewScanner, "preview_scanner"}, {S::codeResult, "code_result"}},
                 {"Preview_scanner", " code_result", "code_result ", "", "qr_code_result"});
  // "exportCode" is the enumerator's C++ name; only the snake case text is accepted in JSON.
  expectExact<A>({{A::initiateScanCode, "initiate_scan_code"},
                  {A::storeScannedCode, "store_scanned_code"},
                  {A::scanNewCode, "scan_new_code"},
                  {A::revealCodeContent, "reveal_code_content"},
                  {A::exportCode, "export_code"}},
                 {"EXPORT_CODE", "exportCode"});
  // With one case, the order check also proves that this enumeration has a single value.
  expectExact<ScanCodeWidgetKey>({{ScanCodeWidgetKey::scanCode, "scan_code"}}, {"scan-code", "Scan_Code"});
  expectExact<ScanCodeType>({{ScanCodeType::qr, "qr"}, {ScanCodeType::barcode, "barcode"}}, {"QR", "Barcode"});
  // "done" alone is lower case.
  expectExact<G>({{G::pending, "PENDING"}, {G::ready, "READY"}, {G::failed, "FAILED"}, {G::done, "done"}},
                 {"DONE", "Done", "ready", "pending", ""});

  // These constants are compared with literals and not with ScanCodeWidgetKey, so the constants
  // and the enumeration cannot drift together unnoticed.
  EXPECT_EQ(ScanCodeConstants::featureKey, "scan_code");
  EXPECT_EQ(ScanCodeConstants::defaultWidgetKey, "scan_code");
}

TEST(ScanCodeVocabulary, MapperErrorsDescribeThemselves) {
  using Kind = ScanCodeMapperError::Kind;
  // The expected text is the bare message handed to the factory; the kind is compared separately.
  testing::expectScanCodeError(
      [] { throw ScanCodeMapperError::unexpectedWidgetState("Expected code_result, got preview_scanner"); },
      Kind::unexpectedWidgetState, "Expected code_result, got preview_scanner");
  // An empty message is kept as it is, with no default text put in its place.
  testing::expectScanCodeError([] { throw ScanCodeMapperError::missingRequiredField(""); }, Kind::missingRequiredField,
                               "");
  // what() wraps the message as type name, kind name, then the message in parentheses. It returns
  // a C string, so EXPECT_STREQ is needed to compare characters and not pointers.
  EXPECT_STREQ(ScanCodeMapperError::invalidFieldType("x").what(), "ScanCodeMapperError: invalidFieldType (x)");
}

// The failure kinds follow one scheme: a required key that is missing gives keyNotFound, one that
// is null valueNotFound, a value of the wrong JSON type typeMismatch, and an unknown enumeration
// text dataCorrupted. For an optional member null counts as absent and is not written back,
// whereas an empty list is kept.
TEST(ScanCodeRecords, ActionSetsContentAndParameters) {
  // This fragment stands in both input and expected output, so its keys must already be in the
  // order the encoder writes, parameters before feature_key. It also serves as the expected reveal
  // action: the input's "parameters":7 is not read and comes out as {}.
  const std::string store = R"({"parameters":{},"feature_key":"scan_code"})";
  // An ok case gives the input and then the text expected after decoding and encoding again, so
  // unknown keys such as "x" vanish and key order becomes the encoder's. A fails case gives the
  // error kind and the path from the record's root, with list positions in brackets, as in
  // scanned_items[0].content.
  runCases({
      // Action sets: every member required, others ignored.
      ok("result core", roundTrip<ScanCodeResultCoreActions>(),
         R"({"scan_new_code":)" + store + R"(,"reveal_code_content":{"feature_key":"scan_code","parameters":7},"x":1})",
         R"({"scan_new_code":)" + store + R"(,"reveal_code_content":)" + store + "}"),
      fails("result core without reveal", roundTrip<ScanCodeResultCoreActions>(), R"({"scan_new_code":)" + store + "}",
            K::keyNotFound, "reveal_code_content"),
      fails("follow-up without export", roundTrip<ScanCodeResultFollowUpActions>(), "{}", K::keyNotFound,
            "export_code"),
      fails("preview core with strings as items", roundTrip<ScanCodePreviewCoreActions>(),
            R"({"store_scanned_code":{"feature_key":"scan_code","parameters":{"scanned_items":["a"]}}})",
            K::typeMismatch, "store_scanned_code.parameters.scanned_items[0]"),

      // Content and payload.
      ok("bare payload", roundTrip<ScanCodePayload>(), R"({"type":"barcode","generation_status":"done","x":1})",
         R"({"type":"barcode","generation_status":"done"})"),
      ok("null ids are absent", roundTrip<ScanCodePayload>(),
         R"({"type":"qr","generation_status":"READY","thumbnail_file_id":null,"filename":"a.png"})",
         R"({"type":"qr","generation_status":"READY","filename":"a.png"})"),
      fails("lower-case status", roundTrip<ScanCodePayload>(), R"({"type":"qr","generation_status":"ready"})",
            K::dataCorrupted, "generation_status"),
      fails("null type", roundTrip<ScanCodePayload>(), R"({"type":null,"generation_status":"READY"})", K::valueNotFound,
            "type"),
      fails("numeric id", roundTrip<ScanCodePayload>(), R"({"type":"qr","generation_status":"READY","file_id":3})",
            K::typeMismatch, "file_id"),
      ok("empty content", roundTrip<ScanCodeContent>(), R"({"other":1})", "{}"),
      ok("null payload", roundTrip<ScanCodeContent>(), R"({"id":"m1","code_payload":null})", R"({"id":"m1"})"),
      fails("payload without status", roundTrip<ScanCodeContent>(), R"({"id":"m1","code_payload":{"type":"qr"}})",
            K::keyNotFound, "code_payload.generation_status"),
      fails("content not an object", roundTrip<ScanCodeContent>(), "[]", K::typeMismatch, ""),

      // Request parameters.
      ok("scanned item", roundTrip<ScannedItem>(), R"({"content":"https://a.example"})",
         R"({"content":"https://a.example"})"),
      ok("no items", roundTrip<StoreScannedCodeParameters>(), R"({"scanned_items":[]})", R"({"scanned_items":[]})"),
      fails("items required", roundTrip<StoreScannedCodeParameters>(), "{}", K::keyNotFound, "scanned_items"),
      fails("item content required", roundTrip<StoreScannedCodeParameters>(),
            R"({"scanned_items":[{"content_type":"url"}]})", K::keyNotFound, "scanned_items[0].content"),
      fails("export size required", roundTrip<ExportCodeParameters>(), R"({"export_format":"png"})", K::keyNotFound,
            "export_size"),

      // Widget parameters and option lists: [] is not absent.
      ok("absent options", roundTrip<ScanCodeExportSizeOptions>(), "{}", "{}"),
      ok("empty options", roundTrip<ScanCodeContentTypeOptions>(), R"({"values":[]})", R"({"values":[]})"),
      fails("options not a list", roundTrip<ScanCodeExportFormatOptions>(), R"({"values":"png"})", K::typeMismatch,
            "values"),
      ok("empty widget parameters", roundTrip<StoreScannedCodeWidgetParameters>(), "{}", "{}"),
      ok("empty items kept", roundTrip<StoreScannedCodeWidgetParameters>(),
         R"({"scanned_items":[],"barcode_encoding_type":{"values":["EAN_13"]}})",
         R"({"scanned_items":[],"barcode_encoding_type":{"values":["EAN_13"]}})"),
      ok("scan new ignores items", roundTrip<ScanNewCodeWidgetParameters>(),
         R"({"scanned_items":[],"code_content_type":{"values":["qr"]}})", R"({"code_content_type":{"values":["qr"]}})"),
      ok("export options", roundTrip<ExportCodeWidgetParameters>(), R"({"export_size":{}})", R"({"export_size":{}})"),
  });
}

// The action key in a request is free text, while the widget state must be a value of the
// enumeration.
TEST(ScanCodeExchange, RequestsCarryWhatTheCallerPassed) {
  // The key names the export action although this is a scan-new request: it is written unchanged
  // and not checked against the request type.
  const ScanNewCodeRequest scan{.featureActionKey = "export_code",
                                .widgetState = ScanCodeWidgetState::codeResult,
                                .threadId = "t",
                                .messageId = "m"};
  // This request type has no parameters member, and none is written.
  EXPECT_EQ(encode(scan), R"({"feature_action_key":"export_code","widget_state":"code_result","thread_id":"t",)"
                          R"("message_id":"m"})");

  // Designated initializers follow declaration order, so parameters is declared last, yet the text
  // below has it first: the JSON order is set apart from the member order. The absent
  // barcodeEncodingType leaves no key at all.
  const StoreScannedCodeRequest store{
      .featureActionKey = "store_scanned_code",
      .widgetState = ScanCodeWidgetState::previewScanner,
      .threadId = "t",
      .messageId = "m",
      .parameters = {.scannedItems = {{.content = "c", .contentType = "url"}}, .barcodeEncodingType = std::nullopt}};
  EXPECT_EQ(encode(store), R"({"parameters":{"scanned_items":[{"content":"c","content_type":"url"}]},)"
                           R"("feature_action_key":"store_scanned_code","widget_state":"preview_scanner",)"
                           R"("thread_id":"t","message_id":"m"})");
  // Reading back must give an equal record, which includes the encoding left out of the text
  // returning as nullopt.
  EXPECT_EQ(decode<StoreScannedCodeRequest>(encode(store)), store);

  // Kept without braces or outer commas so that a case can put parameters before or after it. Its
  // members are in encoder order, which lets the same text serve as expected output.
  const std::string head = R"("feature_action_key":"k","widget_state":"code_result","thread_id":"t","message_id":"m")";
  // Parameters given last come out first, and a scan-new request drops them as an unknown key. The
  // two thread and message failures show null and missing kept apart: a null thread_id is
  // valueNotFound, a missing message_id keyNotFound.
  runCases({
      ok("parameters last", roundTrip<ExportCodeRequest>(),
         "{" + head + R"(,"parameters":{"export_format":"svg","export_size":"l"}})",
         R"({"parameters":{"export_format":"svg","export_size":"l"},)" + head + "}"),
      ok("scan new drops parameters", roundTrip<ScanNewCodeRequest>(), "{" + head + R"(,"parameters":{}})",
         "{" + head + "}"),
      fails("export without parameters", roundTrip<ExportCodeRequest>(), "{" + head + "}", K::keyNotFound,
            "parameters"),
      fails("store without parameters", roundTrip<StoreScannedCodeRequest>(), "{" + head + "}", K::keyNotFound,
            "parameters"),
      fails("another feature's state", roundTrip<ScanNewCodeRequest>(),
            R"({"feature_action_key":"k","widget_state":"qr_code_result","thread_id":"t","message_id":"m"})",
            K::dataCorrupted, "widget_state"),
      fails("null thread", roundTrip<ScanNewCodeRequest>(),
            R"({"feature_action_key":"k","widget_state":"code_result","thread_id":null,"message_id":"m"})",
            K::valueNotFound, "thread_id"),
      fails("no message", roundTrip<ScanNewCodeRequest>(),
            R"({"feature_action_key":"k","widget_state":"code_result","thread_id":"t"})", K::keyNotFound, "message_id"),
  });
}

// Widget names and states are free text in a response, as "a", "b" and "s" show, but the response
// type decides how each widget's actions are read. A preview response reduces any follow_up object
// to {} and drops a null one; a result response needs export_code inside it.
TEST(ScanCodeExchange, ResponsesReadTheirWidgetTypes) {
  // The same action key is used for several response types, so a response does not tie the key to
  // its own type. Inputs put this member first and expected texts put it last, after project and
  // widgets.
  const std::string performed = R"("action_performed":{"key":"initiate_scan_code","feature_key":"scan_code"})";
  const std::string project = R"("project":{"id":"p"})";
  // This is a whole core map, not a single action, so it goes straight after "core":. Its empty
  // scanned_items list must survive the round trip.
  const std::string storeAction =
      R"({"store_scanned_code":{"parameters":{"scanned_items":[]},"feature_key":"scan_code"}})";
  // Failure paths run through map keys as well as members: a bad status deep in a message is
  // reported from project down to generation_status, and a missing export under its widget's name,
  // widgets.scan_code. That widget also lacks core, but the error reported is the one for
  // export_code.
  runCases({
      ok("no widgets, no thread", roundTrip<InitiateScanCodeResponse>(),
         "{" + performed + "," + project + R"(,"widgets":{}})", "{" + project + R"(,"widgets":{},)" + performed + "}"),
      ok("preview follow-up is empty whatever it holds", roundTrip<ScanNewCodeResponse>(),
         "{" + performed + "," + project + R"(,"widgets":{"a":{"state":"s","actions":{"core":)" + storeAction +
             R"(,"follow_up":{"x":1}}},"b":{"state":"s","actions":{"follow_up":null}}}})",
         "{" + project + R"(,"widgets":{"a":{"state":"s","actions":{"core":)" + storeAction +
             R"(,"follow_up":{}}},"b":{"state":"s","actions":{}}},)" + performed + "}"),
      fails(
          "unknown status in the content", roundTrip<StoreScannedCodeResponse>(),
          "{" + performed +
              R"(,"widgets":{},"project":{"id":"p","thread":{"id":"t","messages":[{"id":"m","widget_key":"scan_code",)"
              R"("content":{"code_payload":{"type":"qr","generation_status":"Ready"}}}]}}})",
          K::dataCorrupted, "project.thread.messages[0].content.code_payload.generation_status"),
      fails("result widget without export", roundTrip<ExportCodeResponse>(),
            "{" + performed + "," + project +
                R"(,"widgets":{"scan_code":{"state":"code_result","actions":{"follow_up":{}}}}})",
            K::keyNotFound, "widgets.scan_code.actions.follow_up.export_code"),
      fails("no widgets", roundTrip<ExportCodeResponse>(), "{" + performed + "," + project + "}", K::keyNotFound,
            "widgets"),
  });
}

}  // namespace
}  // namespace velk
