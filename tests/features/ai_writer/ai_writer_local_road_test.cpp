// The AI writer's local road end to end on a real SQLite database: fixture
// rows → SQL text from the dispatch → result row → mapper → response,
// compared with the response the back end would send.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/local_road.hpp>
#include <velk/features/ai_writer/ai_writer_local_queries.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"
#include "support/text_copies.hpp"

namespace velk {
namespace {

using testing::TestDatabase;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;
using State = AiWriterWidgetState;
using Key = AiWriterActionKey;

// --- the expected responses, assembled from the hand-written pieces --------

const Object& pieces() {
  // The fixture is read and decoded once, on the first call. The static lives until the program
  // ends, so the references handed out by pieces and piece stay valid across tests.
  static const AnyCodableValue all = decode<AnyCodableValue>(testing::readFixture("ai_writer/expected.json"));
  return std::get<Object>(all.value);
}

// Both lookups use at, so a misspelt group or name throws and fails the test instead of quietly
// giving an empty value that might compare equal.
const AnyCodableValue& piece(std::string_view group, std::string_view name) {
  return std::get<Object>(pieces().at(std::string(group)).value).at(std::string(name));
}

AnyCodableValue object(Object members) { return AnyCodableValue::object(std::move(members)); }
AnyCodableValue str(std::string_view s) { return AnyCodableValue::string(std::string(s)); }

// A parameter map with its "@name" pieces filled in.
AnyCodableValue resolved(const AnyCodableValue& parameters) {
  // Only the top level is looked at. A string such as "@tone" is replaced by the piece named tone
  // in the parameters group; other values are copied as they are.
  Object out;
  for (const auto& [key, value] : std::get<Object>(parameters.value)) {
    const auto* text = std::get_if<std::string>(&value.value);
    // get_if gives null for a value that is not a string, so the pointer has to be tested before
    // starts_with is called on it.
    out.emplace(key, text && text->starts_with("@") ? piece("parameters", text->substr(1)) : value);
  }
  return object(std::move(out));
}

AnyCodableValue action(AnyCodableValue parameters) {
  return object({{"feature_key", str("ai_writer")}, {"parameters", std::move(parameters)}});
}

// The core actions come from the fixture group for the state, with each parameter map resolved and
// wrapped. The follow-up set then depends on the state: none for the no-content preview, an empty
// object for the with-content preview, and two actions without parameters for the result.
AnyCodableValue expectedActions(State state) {
  Object core;
  for (const auto& [key, parameters] : std::get<Object>(piece("core", rawValue(state)).value)) {
    core.emplace(key, action(resolved(parameters)));
  }
  Object actions{{"core", object(std::move(core))}};
  // The with-content state also offers another feature's follow-up action,
  // which its EmptyCodable follow-up set reads as {}.
  if (state == State::writerPreviewContent) actions.emplace("follow_up", object({}));
  if (state == State::writerResult) {
    actions.emplace("follow_up",
                    object({{"writer_edit_text", action(object({}))}, {"writer_create_new_text", action(object({}))}}));
  }
  return object(std::move(actions));
}

// The content piece is named separately from the message because it does not always follow from
// it: msg-done gives its stored content for most actions but "export" for an export.
AnyCodableValue expectedResponse(Key key, State state, std::string_view messageId, std::string_view content) {
  // This is a copy, so adding the content below leaves the shared fixture untouched for the next
  // case.
  Object message = std::get<Object>(piece("messages", messageId).value);
  // emplace does nothing when the key is already there, so the message pieces in the fixture must
  // come without a content of their own.
  message.emplace("content", piece("contents", content));
  AnyCodableValue thread = object({{"id", str("thread-aw")},
                                   {"created_at", str("2026-02-03T09:00:00Z")},
                                   {"updated_at", str("2026-02-04T09:00:00Z")},
                                   {"messages", AnyCodableValue::array({object(std::move(message))})}});
  AnyCodableValue project = object({{"id", str("proj-aw")},
                                    {"created_at", str("2026-02-01T08:00:00Z")},
                                    {"updated_at", str("2026-02-02T08:00:00Z")},
                                    {"thread", std::move(thread)}});
  AnyCodableValue widget =
      object({{"state", str(rawValue(state))}, {"message_id", str(messageId)}, {"actions", expectedActions(state)}});
  return object({{"action_performed", object({{"key", str(rawValue(key))}, {"feature_key", str("ai_writer")}})},
                 {"project", std::move(project)},
                 {"widgets", object({{"ai_writer", std::move(widget)}})}});
}

// The suggestions of the one message in a response, ordered by id: the
// query gives them in whatever order the database yields.
AnyCodableValue withSortedSuggestions(AnyCodableValue response) {
  // The response was taken by value, so these references reach into this function's own copy and
  // the sort changes nothing for the caller. A missing step on the way throws from at.
  auto& project = std::get<Object>(std::get<Object>(response.value).at("project").value);
  auto& thread = std::get<Object>(project.at("thread").value);
  auto& message = std::get<Object>(std::get<Array>(thread.at("messages").value).at(0).value);
  auto& content = std::get<Object>(message.at("content").value);
  // Contents without suggestions, such as that of initiate compose, pass through unchanged.
  if (auto found = content.find("suggestions"); found != content.end()) {
    auto& list = std::get<Array>(found->second.value);
    // The ids compare as text, so "s10" would come before "s2". That is enough, because both sides
    // of a comparison are sorted by the same rule.
    std::sort(list.begin(), list.end(), [](const AnyCodableValue& a, const AnyCodableValue& b) {
      return std::get<std::string>(std::get<Object>(a.value).at("id").value) <
             std::get<std::string>(std::get<Object>(b.value).at("id").value);
    });
  }
  return response;
}

// The writer's widget and messages, with a test's own change applied.
void loadWriter(TestDatabase& db, const char* change = "") {
  // The change runs after both fixtures because it edits or deletes rows they insert. An UPDATE
  // run earlier would match nothing, and the test would then check unchanged data.
  db.loadFixture("ai_writer/widget.sql");
  db.loadFixture("ai_writer/messages.sql");
  db.exec(change);
}

// GoogleTest makes a new fixture object for each test, so each one starts from freshly loaded rows
// and may alter the database freely.
class AiWriterLocalRoad : public ::testing::Test {
 protected:
  void SetUp() override { loadWriter(db); }

  // Runs the first half of the road only: the dispatch chooses the text, and the row is returned
  // before any mapper sees it. Tests use it to look at columns, or to call a mapper themselves.
  AiWriterQueryRow row(State state, Key key, std::string_view messageId) {
    return db.queryRow<AiWriterQueryRow>(getAiWriterSQLQueryAndMapper(state, key).query, messageId);
  }

  TestDatabase db;
};

// The content field names the expected content piece, which is the message id except where an
// action answers with a reduced content.
struct RoadCase {
  State state;
  Key key;
  const char* messageId;
  const char* content;
};

TEST_F(AiWriterLocalRoad, EveryBindingAnswersLikeTheBackEnd) {
  // The state in a row is the one the response shows, not the one in which the action is offered.
  // Exit edit mode is offered by the with-content preview yet bound to the result state, and edit
  // text, a follow-up of the result state, is bound to the with-content preview.
  const RoadCase cases[] = {
      {State::writerPreviewNoContent, Key::writerInitiateCompose, "msg-draft", "initiate"},
      {State::writerPreviewNoContent, Key::writerCreateNewText, "msg-draft", "msg-draft"},
      {State::writerResult, Key::writerExitEditMode, "msg-done", "msg-done"},
      {State::writerResult, Key::writerExportText, "msg-done", "export"},
      {State::writerPreviewContent, Key::writerUpdateText, "msg-draft", "msg-draft"},
      {State::writerPreviewContent, Key::writerEditText, "msg-done", "msg-done"},
      {State::writerPreviewContent, Key::writerUploadFile, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerUploadUrl, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerGenerateText, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerGenerateReply, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerProofread, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerRewrite, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerUpdateTone, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerRewriteAll, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerUpdateToneAll, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerUpdateStructure, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerUpdateStructureAll, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerUpdateModel, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerApplySuggestion, "msg-editing", "msg-editing"},
      {State::writerPreviewContent, Key::writerApplyAllSuggestions, "msg-done", "msg-done"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(detail::compositeKey(c.state, c.key) + " on " + c.messageId);
    const auto& binding = getAiWriterSQLQueryAndMapper(c.state, c.key);
    // The mapped response goes through the encoder and is read back as a generic value. The
    // comparison therefore covers the JSON that would be sent, not just the structs.
    const std::string json = encode(binding.mapper(db.queryRow<AiWriterQueryRow>(binding.query, c.messageId)));
    // Both sides are sorted, since neither the query nor the fixture promises the suggestions in
    // id order.
    EXPECT_EQ(withSortedSuggestions(decode<AnyCodableValue>(json)),
              withSortedSuggestions(expectedResponse(c.key, c.state, c.messageId, c.content)))
        << json;
  }
}

TEST_F(AiWriterLocalRoad, RowsCarryWhatTheTablesHold) {
  // No document: the three document columns are null.
  const AiWriterQueryRow done = row(State::writerResult, Key::writerExportText, "msg-done");
  EXPECT_EQ(done.snapshotB64, std::nullopt);
  EXPECT_EQ(done.snapshotSeq, std::nullopt);
  EXPECT_EQ(done.latestSeq, std::nullopt);
  EXPECT_EQ(done.parametersJson, "[]");
  // A snapshot without a latest seq, the stored message parameters, and the
  // filter's state rather than the message's own.
  const AiWriterQueryRow editing = row(State::writerPreviewNoContent, Key::writerInitiateCompose, "msg-editing");
  EXPECT_EQ(editing.snapshotB64, "RURJVA==");
  EXPECT_EQ(editing.latestSeq, std::nullopt);
  EXPECT_EQ(editing.widgetStateKey, State::writerPreviewNoContent);
  EXPECT_EQ(editing.parametersJson, R"([{"key":"tone_key","value":"formal"}])");
  // Initiate compose drops the snapshot and reads seq 0 without a latest seq.
  const std::string initiate = encode(mapToInitiateComposeResponse(editing));
  // The search is for the whole content object, closing brace included, so a snapshot key left in
  // it would fail even though the row above carries a snapshot.
  EXPECT_NE(initiate.find(R"("content":{"seq":0,"selected_model":"mini"})"), std::string::npos) << initiate;
  // Without suggestions the column is "[]", and the content has none.
  db.exec("DELETE FROM ai_writer_suggestions;");
  // The rows read earlier are copies and still hold the suggestions, so the query has to run again
  // after the delete.
  const AiWriterQueryRow bare = row(State::writerPreviewContent, Key::writerProofread, "msg-editing");
  EXPECT_EQ(bare.suggestionsJson, "[]");
  // The mapper turns the empty array into an absent value. That matters because the content's
  // codec keeps the two apart and would write an empty list as "suggestions":[].
  EXPECT_EQ(mapToProofreadResponse(bare).project.thread->messages.at(0).content.suggestions, std::nullopt);
}

TEST_F(AiWriterLocalRoad, InactiveLinksAndInactiveOnlyActionsHaveNoLinks) {
  const AiWriterQueryRow r = row(State::writerPreviewContent, Key::writerRewriteAll, "msg-editing");
  // Decodes the actions column directly, before any mapper, so the links are seen exactly as the
  // SQL gives them.
  const auto actions = decode<std::vector<AiWriterRawWidgetAction>>(*r.widgetActionsJson);
  for (const auto& a : actions) {
    SCOPED_TRACE(a.actionKey);
    if (a.actionKey == "writer_rewrite_all" || a.actionKey == "writer_update_structure_all" ||
        a.actionKey == "writer_exit_edit_mode") {
      // Absent is expected here, not an empty list. For these three actions the query must leave
      // the links out when none is active.
      EXPECT_EQ(a.paramLinks, std::nullopt);
    }
    if (a.actionKey == "writer_update_tone_all") {
      // A stored 0 gives a JSON false.
      EXPECT_EQ(a.paramLinks, (std::vector<AiWriterActionParamLink>{{"p-aw-tone", false}}));
    }
  }
  EXPECT_EQ(actions.size(), 12u);  // eleven core actions and the other feature's follow-up
}

// Each case damages the fixture in one way and expects the complete error text, so a reworded
// message fails here too.
TEST_F(AiWriterLocalRoad, FailingRowsGiveExactTexts) {
  struct Case {
    const char* what;
    const char* change;
    State state;
    Key key;
    const char* messageId;
    AiWriterMapperError::Kind kind;
    std::string description;
  };
  using K = AiWriterMapperError::Kind;
  // Shared by the three cases that lack core actions; the text before it names the action that was
  // asked for.
  const std::string core = " requires core widget actions but none were found";
  // Some rows hold several faults to pin the order of the checks. The row with the empty message
  // id also has an empty model and the widget key 'x', yet the message id is reported. Action
  // types spelt 'Core' count as no core actions at all, and exit edit mode fails for want of
  // follow-ups even though its core action is still there.
  const Case cases[] = {
      {"widget key with a trailing blank", "UPDATE kiv_velk_core_messages SET widget_key = 'ai_writer ';",
       State::writerPreviewContent, Key::writerProofread, "msg-editing", K::invalidFieldType,
       "AiWriterMapperError: invalidFieldType (widget_key: unrecognized value 'ai_writer ')"},
      {"empty model", "UPDATE ai_writer_messages SET selected_model = '';", State::writerPreviewContent,
       Key::writerRewrite, "msg-editing", K::missingRequiredField,
       "AiWriterMapperError: missingRequiredField (selected_model)"},
      {"empty message id before empty model",
       "INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, created_at, updated_at) VALUES "
       "('', 'thread-aw', 'x', 'widget-aw', 'c', 'u'); INSERT INTO ai_writer_messages VALUES ('aw-e', '', '', "
       "NULL, NULL);",
       State::writerPreviewNoContent, Key::writerInitiateCompose, "", K::missingRequiredField,
       "AiWriterMapperError: missingRequiredField (ai_writer_message_id (no ai_writer_messages row found for this "
       "message_id))"},
      {"no widget actions", "UPDATE kiv_velk_core_widget_actions SET widget_id = 'elsewhere';", State::writerResult,
       Key::writerExportText, "msg-done", K::missingRequiredField,
       "AiWriterMapperError: missingRequiredField (writer_export_text" + core + ")"},
      {"only follow-up actions", "DELETE FROM kiv_velk_core_widget_actions WHERE action_type = 'CORE';",
       State::writerPreviewContent, Key::writerGenerateText, "msg-editing", K::missingRequiredField,
       "AiWriterMapperError: missingRequiredField (writer_generate_text" + core + ")"},
      {"unreadable action types", "UPDATE kiv_velk_core_widget_actions SET action_type = 'Core';",
       State::writerPreviewNoContent, Key::writerCreateNewText, "msg-draft", K::missingRequiredField,
       "AiWriterMapperError: missingRequiredField (writer_create_new_text" + core + ")"},
      {"no follow-up actions", "DELETE FROM kiv_velk_core_widget_actions WHERE action_type = 'FOLLOW_UP';",
       State::writerResult, Key::writerExitEditMode, "msg-done", K::missingRequiredField,
       "AiWriterMapperError: missingRequiredField (writer_exit_edit_mode requires follow_up widget actions but none "
       "were found)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new database for each case keeps the changes from adding up; otherwise the first broken
    // widget key would spoil all later cases.
    TestDatabase fresh;
    loadWriter(fresh, c.change);
    const auto& binding = getAiWriterSQLQueryAndMapper(c.state, c.key);
    // The query stays outside the try block: these rows must still come back and decode, and only
    // the mapper may refuse them.
    const auto r = fresh.queryRow<AiWriterQueryRow>(binding.query, c.messageId);
    try {
      binding.mapper(r);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test through GoogleTest.
      ADD_FAILURE() << "mapped without error";
    } catch (const AiWriterMapperError& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_STREQ(e.what(), c.description.c_str());
    }
  }
}

TEST_F(AiWriterLocalRoad, EachMapperChecksItsStateFirst) {
  // Puts two more faults into every row, an empty model and an unknown widget key. The state error
  // can then surface only if the mapper checks the state before either of them.
  db.exec("UPDATE ai_writer_messages SET selected_model = ''; UPDATE kiv_velk_core_messages SET widget_key = 'x';");
  // The lambdas drop the mappers' results, so that all fit one function type. Each is paired with
  // a state it does not accept and the exact detail it must give.
  const std::pair<std::function<void(const AiWriterQueryRow&)>, std::pair<State, const char*>> cases[] = {
      {[](const AiWriterQueryRow& r) { mapToInitiateComposeResponse(r); },
       {State::writerPreviewContent, "Expected writer_preview_no_content, got writer_preview_with_content"}},
      {[](const AiWriterQueryRow& r) { mapToCreateNewTextResponse(r); },
       {State::writerResult, "Expected writer_preview_no_content, got writer_result"}},
      {[](const AiWriterQueryRow& r) { mapToExportTextResponse(r); },
       {State::writerPreviewNoContent, "Expected writer_result, got writer_preview_no_content"}},
      {[](const AiWriterQueryRow& r) { mapToExitEditModeResponse(r); },
       {State::writerPreviewContent, "Expected writer_result, got writer_preview_with_content"}},
      {[](const AiWriterQueryRow& r) { mapToUpdateTextResponse(r); },
       {State::writerResult, "Expected writer_preview_with_content, got writer_result"}},
      {[](const AiWriterQueryRow& r) { mapToApplyAllSuggestionsResponse(r); },
       {State::writerPreviewNoContent, "Expected writer_preview_with_content, got writer_preview_no_content"}},
  };
  for (const auto& [map, expected] : cases) {
    SCOPED_TRACE(expected.second);
    // The SQL is built from the state alone because the dispatch would refuse these mismatched
    // pairs and the mapper would never run.
    const std::string& sql = detail::buildAiWriterQuerySQL(expected.first);
    // One message serves for all states, since widget_state_key comes from the filter in the SQL
    // and not from the message.
    const auto r = db.queryRow<AiWriterQueryRow>(sql, "msg-editing");
    try {
      map(r);
      ADD_FAILURE() << "mapped without error";
    } catch (const AiWriterMapperError& e) {
      EXPECT_EQ(e.kind(), AiWriterMapperError::Kind::unexpectedWidgetState);
      EXPECT_EQ(e.detail(), expected.second);
    }
  }
}

TEST_F(AiWriterLocalRoad, RowsThatDoNotDecodeOrDoNotComeBack) {
  const std::string& sql = ProofreadQuery::sql();
  {
    // A partial core set fails in the typed widget with the reader's error.
    TestDatabase fresh;
    // Two actions are removed but only one is reported. In key order writer_rewrite comes before
    // writer_update_model, so reading stops at writer_rewrite.
    loadWriter(fresh, "DELETE FROM kiv_velk_core_widget_actions WHERE id IN ('wa-w-rewrite', 'wa-w-update-model');");
    const auto r = fresh.queryRow<AiWriterQueryRow>(sql, "msg-editing");
    try {
      mapToProofreadResponse(r);
      ADD_FAILURE() << "mapped without error";
    } catch (const DecodingError& e) {
      // The core set is not empty, so the mapper's own check passes and the failure comes later,
      // as a DecodingError with a path.
      EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
      EXPECT_EQ(e.pathString(), "actions.core.writer_rewrite");
    }
  }
  struct Case {
    const char* what;
    const char* change;
    std::string path;
  };
  // These fail while the row is being decoded, before any mapper. A null model is therefore a
  // valueNotFound here, while an empty one decodes and is refused by the mapper as
  // missingRequiredField. Without the state's record the query still gives a row, with a null
  // widget_state_key.
  const Case nulls[] = {
      {"null model", "UPDATE ai_writer_messages SET selected_model = NULL;", "selected_model"},
      {"no state of the filter's key", "DELETE FROM kiv_velk_core_widget_states WHERE id = 'ws-aw-content';",
       "widget_state_key"},
  };
  for (const auto& c : nulls) {
    SCOPED_TRACE(c.what);
    TestDatabase fresh;
    loadWriter(fresh, c.change);
    // The row is fetched as plain JSON, so that decoding it into the typed row is the step under
    // test.
    testing::expectDecodeError<AiWriterQueryRow>(fresh.queryJsonRow(sql, "msg-editing"),
                                                 DecodingError::Kind::valueNotFound, c.path);
  }
  // A second document for one message doubles the result, so the query relies on each message
  // having at most one document.
  db.exec("INSERT INTO ai_writer_docs (id, message_id, latest_seq) VALUES ('doc-twice', 'msg-draft', 9);");
  EXPECT_EQ(db.queryJsonRows(sql, "msg-draft").size(), 2u);
  db.exec("DELETE FROM ai_writer_messages WHERE message_id = 'msg-done';");
  EXPECT_TRUE(db.queryJsonRows(sql, "msg-done").empty());
  // Asking for a single row when there is none throws, so an absent message cannot pass for an
  // empty one.
  EXPECT_THROW(db.queryJsonRow(sql, "msg-done"), testing::RowCountError);
}

// --- the dispatch table and the texts ---------------------------------------

// Every pair of the table and every other pair through the dispatch:
// LocalRoadTables.EveryPairResolvesAndEveryOtherPairFails.
TEST(AiWriterDispatch, EachTextFixesItsPairsStateAndAnOtherPairIsUnsupported) {
  for (const LocalRoadPair& pair : detail::aiWriterLocalRoad().pairs) {
    SCOPED_TRACE(std::string(pair.textName));
    // The closing quote is part of the search, so a state whose name merely begins with the pair's
    // state would not match.
    EXPECT_NE(pair.text.find("WHERE ws.state_key = '" + std::string(pair.state) + "'"), std::string::npos);
  }
  try {
    // The state and the key each appear in the table, only not together. The detail is the
    // composite key that was looked up, state and action joined by a hyphen.
    getAiWriterSQLQueryAndMapper(State::writerResult, Key::writerInitiateCompose);
    ADD_FAILURE() << "bound";
  } catch (const AiWriterMapperError& e) {
    EXPECT_EQ(e.kind(), AiWriterMapperError::Kind::unsupportedAction);
    EXPECT_EQ(e.detail(), "writer_result-writer_initiate_compose");
  }
}

TEST(AiWriterQueries, OneStatementWithOneParameterDifferingOnlyInTheState) {
  TestDatabase db;
  // Takes one query's text as the yardstick and swaps its state filter for a marker. Each
  // binding's text gets the same swap below, so whatever else differs between them shows up.
  const std::string normalised = [] {
    std::string text = UpdateTextQuery::sql();
    const std::string filter = "WHERE ws.state_key = 'writer_preview_with_content'";
    return text.replace(text.find(filter), filter.size(), "<filter>");
  }();
  // Two calls give the same object, not just equal text, so a reference to it can be kept.
  EXPECT_EQ(&ProofreadQuery::sql(), &ProofreadQuery::sql());
  for (const auto& [key, binding] : aiWriterSQLBindings()) {
    SCOPED_TRACE(key);
    const std::string& text = binding.query;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // Preparing compiles the SQL against the schema without running it, so no fixture rows are
    // needed. This must be an ASSERT, because the statement is null after a failure and the checks
    // below depend on it.
    ASSERT_EQ(sqlite3_prepare_v2(db.handle(), text.c_str(), static_cast<int>(text.size()), &statement, &tail),
              SQLITE_OK)
        << sqlite3_errmsg(db.handle());
    // SQLite leaves the tail just past the first statement, so even a trailing line break would
    // fail this check.
    EXPECT_EQ(std::string_view(tail), "");  // one statement
    // SQLite returns the largest parameter index here, and repeated uses of ?1 share one value.
    // Binding the message id once therefore fills all its places.
    EXPECT_EQ(sqlite3_bind_parameter_count(statement), 1);
    EXPECT_STREQ(sqlite3_bind_parameter_name(statement, 1), "?1");
    sqlite3_finalize(statement);

    // The message id is read in five places and nothing else is bound.
    std::size_t uses = 0;
    // The search would also find the start of a ?10, but the parameter count of 1 above rules that
    // out.
    for (auto at = text.find("?1"); at != std::string::npos; at = text.find("?1", at + 1)) ++uses;
    EXPECT_EQ(uses, 5u);

    // The filter names the state of the binding's key; beyond it all texts
    // are one.
    const std::string filter = "WHERE ws.state_key = '" + key.substr(0, key.find('-')) + "'";
    std::string copy = text;
    // Has to stop the test when the filter is missing, since replace would throw on a position of
    // npos.
    ASSERT_NE(copy.find(filter), std::string::npos);
    EXPECT_EQ(copy.replace(copy.find(filter), filter.size(), "<filter>"), normalised);
  }
}

// The parameter tree of a cyclic hierarchy ends; on a forest the depth
// bound changes nothing.
TEST(AiWriterQueries, ParameterTreeEndsOnCyclesAndKeepsForests) {
  const std::string& sql = UpdateModelQuery::sql();
  std::string forest;
  {
    TestDatabase db;
    loadWriter(db);
    // The text without the depth bound runs only here, on data without loops. Equal rows show that
    // the bound cuts nothing from a hierarchy of ordinary depth.
    EXPECT_EQ(db.queryJsonRow(sql, "msg-editing"), db.queryJsonRow(testing::withoutDepthBound(sql), "msg-editing"));
    // Kept as encoded text because this database goes away with the block, and the cyclic one is
    // compared with it below.
    forest = encode(mapToUpdateModelResponse(db.queryRow<AiWriterQueryRow>(sql, "msg-editing")));
  }
  TestDatabase db;
  // The first update makes p-aw-model its own parent, a loop of one step. The second puts
  // p-aw-tone under p-aw-tone-formal, so a longer loop is covered as well.
  loadWriter(db,
             "UPDATE kiv_velk_core_parameters SET parent_id = 'p-aw-model' WHERE id = 'p-aw-model';"
             "UPDATE kiv_velk_core_parameters SET parent_id = 'p-aw-tone-formal' WHERE id = 'p-aw-tone';");
  const auto r = db.queryRow<AiWriterQueryRow>(sql, "msg-editing");
  // The query ends at its depth bound; the builder takes each repeated row
  // once and cuts each loop where an id would repeat, so the widget is the
  // forest's.
  const auto response = mapToUpdateModelResponse(r);
  // Still two values, although the model parameter is now listed under itself: it must not turn up
  // among its own values, nor may repeated rows add more.
  EXPECT_EQ(response.widgets.at("ai_writer").actions.core->updateModel.parameters.modelKey.values.size(), 2u);
  EXPECT_EQ(encode(response), forest);
}

// The text is byte for byte its copy in tests/fixtures/ (rewritten by
// velk_text_fixtures after a deliberate change).
TEST(ProofreadQuery, TextByteForByte) {
  // The helper returns a description of the difference, so an empty text means equal and a failure
  // prints where the two part.
  EXPECT_EQ(testing::textCopyDifference(ProofreadQuery::sql(), "ai_writer/proofread_query.sql"), "");
}

}  // namespace
}  // namespace velk
