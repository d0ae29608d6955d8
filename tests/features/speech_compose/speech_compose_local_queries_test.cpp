/*
 * Checks the SQL texts behind the speech compose actions and the decoding of the row they return,
 * without calling a mapper. The first tests compare the texts as strings, then run them on a
 * SQLite database filled from fixtures and decode the result as SpeechComposeQueryRow. The row
 * tests need no database: they start from one hand-written JSON object, add or cut columns, and
 * look at the error kind and column name the decoder reports. The last test holds the listen text
 * against a stored copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <velk/envelope/json_value.hpp>
#include <velk/features/speech_compose/speech_compose_local_queries.hpp>
#include <velk/features/speech_compose/speech_compose_query_row.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"
#include "support/text_copies.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using Kind = DecodingError::Kind;

// Counts matches that do not overlap, as the search resumes behind each hit: "aa" is found once in
// "aaa". The part must not be empty, or the search would resume at the same position and never
// end.
std::size_t occurrences(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(SpeechComposeQueries, TextsDifferOnlyInStateAndCatalogue) {
  const std::string& initiate = SpeechInitiateComposeQuery::sql();
  const std::string& listen = SpeechComposeListenQuery::sql();
  const std::string& filter = SpeechGetVoiceFilterValuesQuery::sql();
  // Built once: every read gives the same text.
  EXPECT_EQ(&SpeechComposeListenQuery::sql(), &listen);
  EXPECT_EQ(listen, SpeechExitEditModeQuery::sql());
  EXPECT_EQ(listen, SpeechUpdateVoiceQuery::sql());
  EXPECT_EQ(listen, SpeechComposeExportAudioQuery::sql());
  // The builder's plain result text, with the catalogue flag off, is what these four actions
  // share, so a change to it reaches all four.
  EXPECT_EQ(listen, detail::buildSpeechComposeQuerySQL(SpeechComposeWidgetState::result, false));

  EXPECT_NE(initiate.find("WHERE ws.state_key = 'speech_preview_no_content'"), std::string::npos);
  for (const std::string* text : {&listen, &filter}) {
    EXPECT_NE(text->find("WHERE ws.state_key = 'speech_result'"), std::string::npos);
  }
  for (const std::string* text : {&initiate, &listen, &filter}) {
    EXPECT_EQ(occurrences(*text, "?1"), 3u);
    EXPECT_EQ(text->back(), ';');
    // The depth bound is the row count of the parameter table, so it grows with the data instead
    // of being a fixed limit that a deep tree could exceed.
    EXPECT_EQ(occurrences(*text, "    WHERE pt.depth < (SELECT count(*) FROM kiv_velk_core_parameters)\n"), 1u);
  }
  for (const std::string* text : {&initiate, &listen}) {
    EXPECT_EQ(text->find("?2"), std::string::npos);
    EXPECT_EQ(text->find("filter_catalog"), std::string::npos);
    EXPECT_EQ(text->find("filter_values_json"), std::string::npos);
  }
  EXPECT_EQ(occurrences(filter, "?2"), 2u);
  // The left join on true keeps the one result row even if the catalogue step yields nothing; an
  // inner join would lose the whole row.
  EXPECT_NE(filter.find("LEFT JOIN filter_catalog fc ON true;"), std::string::npos);
  // The catalogue text shares the other result text up to its own step.
  EXPECT_EQ(filter.substr(0, filter.find(",\nfilter_catalog AS (")), listen.substr(0, listen.find("\nSELECT\n")));
}

TEST(SpeechComposeQueries, EveryTextRunsOnTheSchemaWithItsColumns) {
  testing::TestDatabase db;
  db.loadFixture("speech_compose/widget.sql");
  db.loadFixture("speech_compose/messages.sql");
  EXPECT_NO_THROW(decode<SpeechComposeQueryRow>(db.queryJsonRow(SpeechInitiateComposeQuery::sql(), "msg-sc-draft")));
  EXPECT_NO_THROW(decode<SpeechComposeQueryRow>(db.queryJsonRow(SpeechComposeListenQuery::sql(), "msg-sc-listen")));
  // The second parameter comes back in the row as filter_key, which is how a mapper learns the
  // requested dimension.
  const std::string filterRow = db.queryJsonRow(SpeechGetVoiceFilterValuesQuery::sql(), "msg-sc-listen", "voice_genre");
  EXPECT_EQ(decode<SpeechComposeQueryRow>(filterRow).filterKey, SpeechFilterKey::voiceGenre);
  // The texts take exactly their parameters.
  EXPECT_THROW(db.queryJsonRows(SpeechGetVoiceFilterValuesQuery::sql(), "msg-sc-listen"), testing::SqliteError);
  EXPECT_THROW(db.queryJsonRows(SpeechComposeListenQuery::sql(), "msg-sc-listen", "voice"), testing::SqliteError);
}

// The closing brace is left out on purpose, so each test can append columns before it closes the
// object. The state must stay the last key, because the failure cases cut the text there.
const char* kRow =
    R"({"project_id":"p","project_created_at":"a","project_updated_at":"b","thread_id":"t",)"
    R"("thread_created_at":"c","thread_updated_at":"d","message_id":"m","message_created_at":"e",)"
    R"("message_updated_at":"f","widget_key":"speech_compose","ai_writer_message_id":"w","selected_model":"",)"
    R"("latest_seq":null,"widget_state_key":"speech_result")";

TEST(SpeechComposeQueryRow, RequiredColumnsEnumerationsAndNoNulls) {
  const auto row = decode<SpeechComposeQueryRow>(std::string(kRow) + "}");
  EXPECT_EQ(row.widgetStateKey, SpeechComposeWidgetState::result);
  EXPECT_EQ(row.latestSeq, std::nullopt);
  // Optional columns are never written as null; the widget key is dropped.
  EXPECT_EQ(encode(row), R"({"project_id":"p","project_created_at":"a","project_updated_at":"b","thread_id":"t",)"
                         R"("thread_created_at":"c","thread_updated_at":"d","message_id":"m","message_created_at":"e",)"
                         R"("message_updated_at":"f","ai_writer_message_id":"w","selected_model":"",)"
                         R"("widget_state_key":"speech_result"})");
  // Here latest_seq appears twice, first null from the shared part and then 3. The "text seq" case
  // below has the same shape and needs the later value to be the one read, since the null alone
  // would decode without error.
  const std::string full = std::string(kRow) +
                           R"(,"latest_seq":3,"ai_writer_thread_id":"wt","snapshot_seq":1,"snapshot_b64":"U0E=",)"
                           R"("suggestions_json":"[]","parameters_json":"[]","audio_file_id":"a1",)"
                           R"("param_tree_json":"[]","widget_actions_json":"[]","filter_key":"voice_platform",)"
                           R"("filter_values_json":"[]"})";
  EXPECT_EQ(decode<SpeechComposeQueryRow>(encode(decode<SpeechComposeQueryRow>(full))),
            decode<SpeechComposeQueryRow>(full));
  EXPECT_EQ(decode<SpeechComposeQueryRow>(full).filterKey, SpeechFilterKey::voicePlatform);

  const std::string base(kRow);
  // Raw values must match exactly: "Voice" with a capital is no dimension, although "voice" is
  // one. When several columns are missing, as in the "first missing" case, the error names
  // project_id.
  expectFailures({
      {"state missing",
       testing::decoding<SpeechComposeQueryRow>(base.substr(0, base.find(R"(,"widget_state_key")")) + "}"),
       Kind::keyNotFound, "widget_state_key"},
      {"unknown state",
       testing::decoding<SpeechComposeQueryRow>(base.substr(0, base.find(R"(,"widget_state_key")")) +
                                                R"(,"widget_state_key":"writer_result"})"),
       Kind::dataCorrupted, "widget_state_key"},
      {"unknown dimension", testing::decoding<SpeechComposeQueryRow>(base + R"(,"filter_key":"Voice"})"),
       Kind::dataCorrupted, "filter_key"},
      // A NULL model reads as the empty text; a missing one fails.
      {"missing model",
       testing::decoding<SpeechComposeQueryRow>(R"({"project_id":"p","project_created_at":"a",)"
                                                R"("project_updated_at":"b","thread_id":"t",)"
                                                R"("thread_created_at":"c","thread_updated_at":"d",)"
                                                R"("message_id":"m","message_created_at":"e",)"
                                                R"("message_updated_at":"f",)"
                                                R"("ai_writer_message_id":"w"})"),
       Kind::keyNotFound, "selected_model"},
      {"first missing", testing::decoding<SpeechComposeQueryRow>(R"({"thread_id":"t"})"), Kind::keyNotFound,
       "project_id"},
      {"text seq", testing::decoding<SpeechComposeQueryRow>(base + R"(,"latest_seq":"3"})"), Kind::typeMismatch,
       "latest_seq"},
  });
}

// The text is byte for byte its copy in tests/fixtures/ (rewritten by
// velk_text_fixtures after a deliberate change).
TEST(SpeechComposeListenQuery, TextByteForByte) {
  // The helper returns a description of the first difference, so an empty text means that both are
  // equal and a failure prints what changed.
  EXPECT_EQ(testing::textCopyDifference(SpeechComposeListenQuery::sql(), "speech_compose/listen_query.sql"), "");
}

}  // namespace
}  // namespace velk
