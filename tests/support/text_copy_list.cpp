// The list of text copies (tests/support/text_copies.hpp), apart from the
// comparisons: the copies' writer (tests/docs/text_fixtures.cpp) links it
// alone.

#include <string>
#include <vector>

#include <velk/features/ai_writer/ai_writer_local_queries.hpp>
#include <velk/features/homework_helper/homework_helper_local_queries.hpp>
#include <velk/features/link_shortener/link_shortener_local_queries.hpp>
#include <velk/features/prompt_bar/prompt_bar_local_queries.hpp>
#include <velk/features/qr/qr_local_queries.hpp>
#include <velk/features/qr_analytics/qr_analytics_local_queries.hpp>
#include <velk/features/scan_code/scan_code_local_queries.hpp>
#include <velk/features/speech_compose/speech_compose_local_queries.hpp>
#include <velk/features/transcribe/transcribe_local_queries.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_local_queries.hpp>

#include "support/text_copies.hpp"

namespace velk::testing {

namespace {

// The writer keyboard's texts are built on each call: the copy compares the
// one built first.
const std::string& writerKeyboardLoadSettingsText() {
  // Initialised on the first call and kept until the program ends, so the returned reference stays
  // valid. TextCopy::text needs a function that returns a const reference, and a reference to a
  // string built inside the call would dangle.
  static const std::string text = WriterKeyboardLoadSettingsQuery::sql();
  return text;
}

}  // namespace

// Builds the list on the first call and returns the same vector afterwards, so callers may keep
// references to its entries.
const std::vector<TextCopy>& textCopies() {
  // Each entry holds a pointer to the function that gives the text, so no text is built until
  // text() is called. The start of the file name decides which feature owns the copy:
  // qr_update_style_query.sql belongs to `qr` through "qr_", while
  // qr_analytics/message_state_query.sql matches both `qr` and `qr_analytics` and goes to the
  // longer name. A new feature directory needs an entry here, or the feature test fails.
  static const std::vector<TextCopy> copies = {
      {"ai_writer/proofread_query.sql", "ProofreadQuery::sql()", &ProofreadQuery::sql},
      {"homework_helper/no_content_query.sql", "HomeworkHelperInitiateQuery::sql()", &HomeworkHelperInitiateQuery::sql},
      {"link_shortener/initiate_query.sql", "LinkShortenerInitiateQuery::sql()", &LinkShortenerInitiateQuery::sql},
      {"prompt_bar/stop_query.sql", "PromptBarStopQuery::sql()", &PromptBarStopQuery::sql},
      {"qr_analytics/message_state_query.sql", "GetFilterValuesQuery::sql()", &GetFilterValuesQuery::sql},
      {"qr_update_style_query.sql", "UpdateQrStyleQuery::sql()", &UpdateQrStyleQuery::sql},
      {"scan_code/result_query.sql", "StoreScannedCodeQuery::sql()", &StoreScannedCodeQuery::sql},
      {"speech_compose/listen_query.sql", "SpeechComposeListenQuery::sql()", &SpeechComposeListenQuery::sql},
      {"transcribe/message_state_query.sql", "TakeNoteTranscribeQuery::sql()", &TakeNoteTranscribeQuery::sql},
      {"writer_keyboard/load_settings_query.sql", "WriterKeyboardLoadSettingsQuery::sql()",
       &writerKeyboardLoadSettingsText},
  };
  return copies;
}

}  // namespace velk::testing
