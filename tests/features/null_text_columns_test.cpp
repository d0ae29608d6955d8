// NULL in the text columns that a feature reads as empty: a row whose
// "widget_key" (or speech compose's "selected_model") is NULL in the
// database is answered exactly like its twin holding the empty text, in
// every feature whose builders take the empty key as their own; a row
// without the column still fails.

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include <velk/core/clock.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/features/ai_writer/ai_writer_local_queries.hpp>
#include <velk/features/ai_writer/ai_writer_mappers.hpp>
#include <velk/features/homework_helper/homework_helper_local_queries.hpp>
#include <velk/features/homework_helper/homework_helper_mappers.hpp>
#include <velk/features/link_shortener/link_shortener_local_queries.hpp>
#include <velk/features/link_shortener/link_shortener_mappers.hpp>
#include <velk/features/prompt_bar/prompt_bar_local_queries.hpp>
#include <velk/features/prompt_bar/prompt_bar_mappers.hpp>
#include <velk/features/qr/qr_local_queries.hpp>
#include <velk/features/qr/qr_mappers.hpp>
#include <velk/features/qr_analytics/qr_analytics_local_queries.hpp>
#include <velk/features/qr_analytics/qr_analytics_mappers.hpp>
#include <velk/features/scan_code/scan_code_local_queries.hpp>
#include <velk/features/scan_code/scan_code_mappers.hpp>
#include <velk/features/speech_compose/speech_compose_local_queries.hpp>
#include <velk/features/speech_compose/speech_compose_mappers.hpp>
#include <velk/features/transcribe/transcribe_local_queries.hpp>
#include <velk/features/transcribe/transcribe_mappers.hpp>

#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using Object = AnyCodableValue::Object;

// The answer to one JSON row: the encoded response, or the mapper's
// error text.
using Answer = std::function<std::string(const std::string& rowJson)>;

// The mapper is a template argument, so the lambda captures nothing and mappers with different row
// and response types all fit the one Answer type. Failures leave in two ways: a mapper's refusal
// becomes "error: ..." text, while a DecodingError stays an exception.
template <class Row, auto mapper>
Answer answer() {
  return [](const std::string& rowJson) -> std::string {
    // Decoding stands outside the try block, so a row that lacks a required column throws straight
    // to the caller.
    const Row row = decode<Row>(rowJson);
    try {
      return encode(mapper(row));
    } catch (const DecodingError&) {
      // Placed ahead of the general handler so that a decoding error raised while mapping or
      // encoding also gets out as an exception, not as text.
      throw;
    } catch (const std::exception& e) {
      return std::string("error: ") + e.what();
    }
  };
}

// What one feature needs to run the check: its fixtures, the statement that makes the NULL, the
// query with its message id, the column concerned and the function that answers a row.
struct NullColumnCase {
  const char* feature;
  const char* fixtures;  // the directory of widget.sql and messages.sql
  const char* makeNull;  // the statement that stores the NULL
  std::function<const std::string&()> sql;
  const char* messageId;
  const char* column;
  Answer answer;
  // When left null, the row has to be answered without a mapper error; when set, both the NULL and
  // the empty text must be refused with exactly this text.
  const char* error = nullptr;  // the mapper's error, where the empty text is refused
};

// Edits one top-level member of a row and encodes it again. A value replaces or adds the member,
// and nullopt removes it: from {"widget_key":null} an empty string gives {"widget_key":""}, and
// nullopt gives {}. The row must be a JSON object.
std::string withMember(const std::string& rowJson, const std::string& column, std::optional<AnyCodableValue> value) {
  AnyCodableValue row = decode<AnyCodableValue>(rowJson);
  auto& members = std::get<Object>(row.value);
  if (value) {
    members.insert_or_assign(column, *value);
  } else {
    members.erase(column);
  }
  return encode(row);
}

// The writer's text is looked up by state and action; wrapping the lookup gives it the same
// signature as the static sql functions used in the table.
const std::string& aiWriterInitiateSQL() {
  return getAiWriterSQLQueryAndMapper(AiWriterWidgetState::writerPreviewNoContent,
                                      AiWriterActionKey::writerInitiateCompose)
      .query;
}

TEST(NullTextColumns, ReadLikeTheEmptyTextAndMissingColumnsStillFail) {
  // The QR answers carry the current time; the twins are answered a moment
  // apart, so the clock stands still.
  ScopedFixedClock clock(Clock::TimePoint(std::chrono::seconds(1772366400)));
  const NullColumnCase cases[] = {
      {"QR codes", "qr", "UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = 'msg-new'",
       InitiateQrCodeQuery::sql, "msg-new", "widget_key", answer<QrCodeQueryRow, mapToInitiateQRCodeResponse>()},
      {"transcribe", "transcribe", "UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = 'msg-new'",
       InitiateTranscribeQuery::sql, "msg-new", "widget_key",
       answer<TranscribeQueryRow, mapToTranscribeInitiateResponse>()},
      {"scan code", "scan_code", "UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = 'sc-msg-preview'",
       InitiateScanCodeQuery::sql, "sc-msg-preview", "widget_key",
       answer<ScanCodeQueryRow, mapToInitiateScanCodeResponse>()},
      {"QR analytics", "qr_analytics", "UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = 'msg-preview'",
       InitiateQrAnalyticsQuery::sql, "msg-preview", "widget_key",
       answer<AnalyticsQueryRow, mapToInitiateQRAnalyticsResponse>()},
      {"AI writer", "ai_writer", "UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = 'msg-draft'",
       aiWriterInitiateSQL, "msg-draft", "widget_key", answer<AiWriterQueryRow, mapToInitiateComposeResponse>()},
      {"homework helper", "homework_helper",
       "UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = 'hh-msg-new'", HomeworkHelperInitiateQuery::sql,
       "hh-msg-new", "widget_key", answer<HomeworkHelperQueryRow, mapToHomeworkHelperInitiateResponse>()},
      {"link shortener", "link_shortener", "UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = 'msg-new'",
       LinkShortenerInitiateQuery::sql, "msg-new", "widget_key",
       answer<LinkShortenerQueryRow, mapToLinkShortenerInitiateResponse>()},
      {"prompt bar", "prompt_bar", "UPDATE kiv_velk_core_messages SET widget_key = NULL WHERE id = 'msg-ai'",
       AiChatPlayQuery::sql, "msg-ai", "widget_key", answer<PromptBarQueryRow, mapToAiChatPlayResponse>()},
      {"speech compose results", "speech_compose", "UPDATE ai_writer_messages SET selected_model = NULL",
       SpeechComposeListenQuery::sql, "msg-sc-listen", "selected_model",
       answer<SpeechComposeQueryRow, mapToSpeechComposeListenResponse>()},
      {"speech compose initiate", "speech_compose", "UPDATE ai_writer_messages SET selected_model = NULL",
       SpeechInitiateComposeQuery::sql, "msg-sc-draft", "selected_model",
       answer<SpeechComposeQueryRow, mapToSpeechInitiateComposeResponse>(),
       "SpeechComposeMapperError: missingRequiredField (selected_model)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.feature);
    // A new database for each case keeps one NULL from reaching the next, which matters for the
    // two speech compose cases that share their fixtures.
    testing::TestDatabase db;
    db.loadFixture(std::string(c.fixtures) + "/widget.sql");
    db.loadFixture(std::string(c.fixtures) + "/messages.sql");
    // Has to follow the fixtures, since an UPDATE on rows not yet loaded would change nothing and
    // still succeed.
    db.exec(c.makeNull);

    // The stored NULL reaches the row as null, and the row is found.
    const std::string nullRow = db.queryJsonRow(c.sql(), c.messageId);
    // Guards the comparison below: had the UPDATE missed its row, or had the query replaced the
    // NULL with a text, the twins could agree without testing anything. As an ASSERT it ends the
    // whole test, so later cases do not run.
    ASSERT_EQ(std::get<Object>(decode<AnyCodableValue>(nullRow).value).at(c.column).kind(),
              AnyCodableValue::Kind::null);
    // Made from the NULL row itself, not from a second query, so the twins differ in this one
    // column.
    const std::string emptyTwin = withMember(nullRow, c.column, AnyCodableValue::string(""));

    std::string answered;
    std::string twinAnswered;
    // Mapper refusals come back as text, so what this catches is mainly a DecodingError, the sign
    // that null was not accepted for the column.
    EXPECT_NO_THROW({
      answered = c.answer(nullRow);
      twinAnswered = c.answer(emptyTwin);
    });
    // Holds for refusals too: in the speech compose initiate case both sides carry the same error
    // text.
    EXPECT_EQ(answered, twinAnswered);
    if (c.error) {
      EXPECT_EQ(answered, std::string("error: ") + c.error);
    } else {
      // Searching backwards from position 0 can match only at the start, so "error: " inside an
      // encoded response is not taken for a refusal.
      EXPECT_EQ(answered.rfind("error: ", 0), std::string::npos) << answered;
    }

    // The third variant drops the column altogether. Accepting null must not make the column
    // optional, so a normal return, even one with error text, counts as a failure.
    try {
      c.answer(withMember(nullRow, c.column, std::nullopt));
      ADD_FAILURE() << "a row without " << c.column << " was answered";
    } catch (const DecodingError& e) {
      // The kind tells a missing key from a value of the wrong type, and the path shows that this
      // column, at the top level of the row, is the one missed.
      EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
      EXPECT_EQ(e.pathString(), c.column);
    }
  }
}

}  // namespace
}  // namespace velk
