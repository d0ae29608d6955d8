// The key order of every feature's responses: which of "action_performed",
// "project" and "widgets" a body missing all three reports, one row per
// family of response records (the records of one family share their key
// table).

#include <gtest/gtest.h>

#include <velk/features/ai_writer/ai_writer_responses.hpp>
#include <velk/features/homework_helper/homework_helper_responses.hpp>
#include <velk/features/link_shortener/link_analytics_responses.hpp>
#include <velk/features/link_shortener/link_shortener_responses.hpp>
#include <velk/features/prompt_bar/prompt_bar_play_stream.hpp>
#include <velk/features/prompt_bar/prompt_bar_responses.hpp>
#include <velk/features/prompt_bar/prompt_bar_user_text.hpp>
#include <velk/features/qr/qr_responses.hpp>
#include <velk/features/qr_analytics/qr_analytics_responses.hpp>
#include <velk/features/scan_code/scan_code_responses.hpp>
#include <velk/features/speech_compose/speech_compose_responses.hpp>
#include <velk/features/transcribe/transcribe_responses.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_responses.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::decoding;
using Kind = DecodingError::Kind;

// Pins the order in which response records look for their keys. Each row decodes an empty object,
// so every required key is missing and the error names whichever the record asks for first.
// Reordering a key table, or making its first key optional, changes that name and fails the row
// labelled with the family. Families that report "project" either read it before
// "action_performed" or do not require the latter; this check cannot tell which. No row expects
// "widgets", so a record that began with it would fail too. A new family needs a row of its own
// with its expected first key.
TEST(ResponseKeyOrder, ABodyWithoutTheThreeKeysFailsAtTheFirstInOrder) {
  constexpr const char* kActionPerformed = "action_performed";
  constexpr const char* kProject = "project";
  testing::expectFailures({
      {"AI chat initiate", decoding<AiChatInitiateResponse>("{}"), Kind::keyNotFound, kActionPerformed},
      {"AI chat export", decoding<AiChatExportResponse>("{}"), Kind::keyNotFound, kActionPerformed},
      {"AI chat play", decoding<AiChatPlayResponse>("{}"), Kind::keyNotFound, kProject},
      {"AI chat play stream data", decoding<AiChatPlayResponseData>("{}"), Kind::keyNotFound, kProject},
      {"prompt bar stop", decoding<PromptBarStopResponse>("{}"), Kind::keyNotFound, kActionPerformed},
      {"prompt bar update model", decoding<PromptBarUpdateModelResponse>("{}"), Kind::keyNotFound, kActionPerformed},
      {"prompt bar select option", decoding<PromptBarSelectOptionResponse>("{}"), Kind::keyNotFound, kProject},
      {"prompt bar user message", decoding<PromptBarUserMessageResponse>("{}"), Kind::keyNotFound, kProject},
      {"prompt bar user text", decoding<PromptBarUserTextResponse>("{}"), Kind::keyNotFound, kActionPerformed},
      {"homework helper", decoding<HomeworkHelperInitiateResponse>("{}"), Kind::keyNotFound, kActionPerformed},
      {"QR codes", decoding<InitiateQRCodeResponse>("{}"), Kind::keyNotFound, kProject},
      {"QR style update", decoding<UpdateQRStyleResponse>("{}"), Kind::keyNotFound, kProject},
      {"QR analytics", decoding<InitiateQRAnalyticsResponse>("{}"), Kind::keyNotFound, kProject},
      {"scan code", decoding<InitiateScanCodeResponse>("{}"), Kind::keyNotFound, kProject},
      {"transcribe", decoding<TranscribeInitiateResponse>("{}"), Kind::keyNotFound, kProject},
      {"AI writer", decoding<AiWriterInitiateComposeResponse>("{}"), Kind::keyNotFound, kProject},
      {"writer keyboard", decoding<WriterKeyboardOnboardingResponse>("{}"), Kind::keyNotFound, kProject},
      {"speech compose", decoding<SpeechInitiateComposeResponse>("{}"), Kind::keyNotFound, kProject},
      {"link shortener", decoding<LinkShortenerInitiateResponse>("{}"), Kind::keyNotFound, kProject},
      {"link analytics", decoding<LinkAnalyticsInitiateResponse>("{}"), Kind::keyNotFound, kProject},
  });
}

}  // namespace
}  // namespace velk
