// The order in which each feature's mappers check a row, as docs/features.md
// states it: every row here fails two checks at once (a widget key the
// feature does not know, and a wrong state or a content the mapper cannot
// build), and the error is the one of the check the mapper makes first.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <velk/features/ai_writer.hpp>
#include <velk/features/homework_helper.hpp>
#include <velk/features/link_shortener.hpp>
#include <velk/features/qr.hpp>
#include <velk/features/qr_analytics.hpp>
#include <velk/features/scan_code.hpp>
#include <velk/features/transcribe.hpp>
#include <velk/features/writer_keyboard.hpp>

namespace velk {
namespace {

// The same text appears inside the expected errors below, so changing this key means changing
// those strings with it. Seeing it in an error shows that the widget key check was the one that
// failed.
constexpr const char* kUnknownKey = "QR_CREATE_CODE";

// A QR row in the preview without content whose content builds.
QrCodeQueryRow qrRow() {
  // Gives the QR cases a shared start whose one fault is the unknown key. Each case then adds its
  // own second fault, so the message ids and status set here must stay complete, or the content
  // check would fail for a reason the case did not intend.
  QrCodeQueryRow row;
  row.widgetKey = kUnknownKey;
  row.qrCodeMessageId = "q";
  row.generationStatus = QRGenerationStatus::pending;
  row.thumbnailFileId = "th";
  return row;
}

// One row of the table: map builds the faulty row and calls the mapper, but nothing runs until
// failureOf calls it, so the throw happens inside that function's try block.
struct Case {
  const char* name;
  std::function<void()> map;
  // The error's description from its case name on.
  std::string error;
};

// Turns the outcome of a mapper into text that can be compared. A mapper that accepts the row
// yields "no error", which matches none of the expected texts, so an unexpected success fails its
// case like a wrong error does.
std::string failureOf(const std::function<void()>& map) {
  try {
    map();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no error";
}

TEST(MapperCheckOrder, EachFeatureFailsOnItsFirstCheck) {
  // Shared by the cases in which the key check comes first. It is a std::string, so each case that
  // names it keeps its own copy.
  const std::string widgetKeyError = "invalidFieldType (widget_key: unrecognized value 'QR_CREATE_CODE')";
  const Case cases[] = {
      {"QR: the content before the widget key",
       [] {
         QrCodeQueryRow row = qrRow();
         row.shortUrlId = "su";  // a short link without its public URL
         mapToInitiateQRCodeResponse(row);
       },
       "missingRequiredField (publicUrl)"},
      {"QR: the state before the content",
       [] {
         QrCodeQueryRow row = qrRow();
         // This row carries three faults: the unknown key, the short link without its public URL
         // and the wrong state. Together with the case above it fixes the whole order for this
         // mapper: state, then content, then key.
         row.shortUrlId = "su";
         row.widgetStateKey = QRCodeWidgetState::qrCodeResult;
         mapToInitiateQRCodeResponse(row);
       },
       "unexpectedWidgetState (widget_state_key: expected qr_code_preview_no_content, got qr_code_result)"},
      {"QR: update style checks the state last",
       [] {
         // No short link is set, so the content builds and just the key and the state are wrong.
         // The key error wins here, the reverse of the initiate mapper's order.
         QrCodeQueryRow row = qrRow();
         row.widgetStateKey = QRCodeWidgetState::qrCodeResult;
         mapToUpdateQRStyleResponse(row);
       },
       widgetKeyError},
      {"scan code: the state before the widget key",
       [] {
         ScanCodeQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = ScanCodeWidgetState::codeResult;
         mapToInitiateScanCodeResponse(row);
       },
       "unexpectedWidgetState (Expected preview_scanner, got code_result)"},
      {"scan code: the QR record before the widget key",
       [] {
         // The state is the same as in the case above, but this mapper does not object to it. The
         // unset qrCodeMessageId is what it reports, ahead of the key.
         ScanCodeQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = ScanCodeWidgetState::codeResult;
         mapToStoreScannedCodeResponse(row);
       },
       "missingRequiredField (store_scanned_code requires qrCodeMessageId but it was nil \u2014 qr_code_messages "
       "record missing)"},
      {"QR analytics: the state before the widget key",
       [] {
         AnalyticsQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = AnalyticsWidgetState::resultAnalytics;
         mapToCreateQRChartResponse(row);
       },
       "unexpectedWidgetState (create_qr_chart: expected previewNoAnalyticsFilters, got 'result_analytics')"},
      {"QR analytics: get filter values takes every state",
       [] {
         // The row equals the one in the previous case, so the different error comes from the
         // mapper alone: the state that stopped create_qr_chart does not stop this one, and the
         // key is reached.
         AnalyticsQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = AnalyticsWidgetState::resultAnalytics;
         mapToGetFilterValuesResponse(row);
       },
       widgetKeyError},
      {"link shortener: the state before the widget key",
       [] {
         LinkShortenerQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = LinkShortenerWidgetState::linkShortenerResult;
         mapToLinkShortenerInitiateResponse(row);
       },
       "unexpectedWidgetState (widget_state_key: expected link_shortener_no_content, got link_shortener_result)"},
      {"link shortener: the widget key before the actions",
       [] {
         // With the state left at its default, the row gets as far as the key check. No actions
         // are set either, and the key error shows that they are looked at later.
         LinkShortenerQueryRow row;
         row.widgetKey = kUnknownKey;
         mapToLinkShortenerInitiateResponse(row);
       },
       widgetKeyError},
      {"AI writer: the writer row before the widget key",
       [] {
         // aiWriterMessageId stays unset, which stands for a message without its writer row. The
         // model is filled in here and in the next case, so the two rows differ in that id alone.
         AiWriterQueryRow row;
         row.widgetKey = kUnknownKey;
         row.selectedModel = "m";
         mapToCreateNewTextResponse(row);
       },
       "missingRequiredField (ai_writer_message_id (no ai_writer_messages row found for this message_id))"},
      {"AI writer: the widget key before the content and actions",
       [] {
         AiWriterQueryRow row;
         row.widgetKey = kUnknownKey;
         row.aiWriterMessageId = "w";
         row.selectedModel = "m";
         mapToCreateNewTextResponse(row);
       },
       widgetKeyError},
      {"writer keyboard: the widget key before the content",
       [] {
         WriterKeyboardQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = WriterKeyboardWidgetState::writerKeyboardOnboarding;
         mapToWriterKeyboardOnboardingResponse(row);  // without its parameter tree
       },
       // The keyboard's errors are their text alone (unexpectedWidgetKey).
       "Expected writer_keyboard, got QR_CREATE_CODE"},
      {"homework helper: the content before the widget key",
       [] {
         HomeworkHelperQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = HomeworkHelperWidgetState::homeworkHelperWithContent;
         mapToHomeworkHelperSelectStyleResponse(row);  // without its image
       },
       "missingRequiredField (image_file_id is required for homework_helper_select_style but was not found in "
       "parameters_json)"},
      {"homework helper: the widget key before the actions",
       [] {
         // Unlike the select style case above, the initiate mapper reports the key although
         // neither an image nor any actions are set.
         HomeworkHelperQueryRow row;
         row.widgetKey = kUnknownKey;
         mapToHomeworkHelperInitiateResponse(row);
       },
       widgetKeyError},
      {"transcribe: the content's JSON before the widget key",
       [] {
         // A lone brace cannot be parsed, and that is reported before the key. The next case
         // leaves contentJson unset in the same state and gets the key error, so the order is
         // parsing, then key, then the content that the state requires.
         TranscribeQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = TranscribeWidgetState::result;
         row.contentJson = "{";
         mapToStopRecordingResponse(row);
       },
       "invalidFieldType (content_json: malformed JSON)"},
      {"transcribe: the widget key before the state's content",
       [] {
         TranscribeQueryRow row;
         row.widgetKey = kUnknownKey;
         row.widgetStateKey = TranscribeWidgetState::result;
         mapToStopRecordingResponse(row);  // without the content the result state requires
       },
       widgetKeyError},
  };
  for (const Case& c : cases) {
    const std::string what = failureOf(c.map);
    // The first ": " ends the error's case name; later ones belong to the description, as in
    // "(widget_key: unrecognized value ...)", and must stay. Searching from the end would cut into
    // the description.
    const std::size_t colon = what.find(": ");
    // Text without a separator, such as the keyboard's error or "no error", is compared whole.
    // EXPECT_EQ lets the loop go on after a mismatch, and the case name tells which mapper it was.
    EXPECT_EQ(colon == std::string::npos ? what : what.substr(colon + 2), c.error) << c.name;
  }
}

}  // namespace
}  // namespace velk
