// The QR local road end to end on a real SQLite database: fixture rows →
// SQL text from the dispatch → result row → mapper → response, compared with
// the response the back end would send.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <velk/core/clock.hpp>
#include <velk/features/qr/param_nodes.hpp>
#include <velk/features/qr/qr_local_queries.hpp>
#include <velk/features/qr/qr_param_mapping.hpp>
#include <velk/features/qr/qr_widget_actions.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"
#include "support/text_copies.hpp"

namespace velk {
namespace {

using testing::TestDatabase;
using Object = AnyCodableValue::Object;
using State = QRCodeWidgetState;
using Key = QRActionKey;

// The typed year comes first, so the plain numbers after it are read as month and then day.
// sys_days counts from the epoch in UTC, which makes the added twelve hours noon UTC, whatever the
// time zone of the machine.
const Clock::TimePoint kTestTime = std::chrono::sys_days{std::chrono::year{2026} / 5 / 1} + std::chrono::hours{12};

// --- the expected responses, assembled from the hand-written pieces --------

const Object& pieces() {
  // The fixture is read and decoded on the first call and kept for the whole run, so later calls
  // share one tree. The reference returned from it stays valid for the same reason.
  static const AnyCodableValue all = decode<AnyCodableValue>(testing::readFixture("qr/expected.json"));
  return std::get<Object>(all.value);
}

// Without a name the whole group is returned, with a name one member of it. A misspelt group or
// name throws from at() instead of giving an empty value, so a mistake in a test does not turn
// into a weaker expectation. The result is a copy, which callers may move into a larger tree.
AnyCodableValue piece(std::string_view group, std::string_view name = {}) {
  const AnyCodableValue& value = pieces().at(std::string(group));
  return name.empty() ? value : std::get<Object>(value.value).at(std::string(name));
}

AnyCodableValue object(Object members) { return AnyCodableValue::object(std::move(members)); }
AnyCodableValue str(std::string_view s) { return AnyCodableValue::string(std::string(s)); }

// An offered action is its feature key and its parameters. An action without options still carries
// an empty parameters object, which is what noParameters() supplies.
AnyCodableValue action(AnyCodableValue parameters) {
  return object({{"feature_key", str("create_qr_code")}, {"parameters", std::move(parameters)}});
}
AnyCodableValue noParameters() { return action(object({})); }

// Before there is content, just the two editing actions are offered. Once there is content, the
// same two are joined by reveal and publish, which need something to show.
AnyCodableValue previewNoContentActions() {
  return object({{"core", object({{"update_qr_content", action(piece("content_parameters"))},
                                  {"update_qr_style", action(piece("style_parameters"))}})}});
}

AnyCodableValue previewWithContentActions() {
  return object({{"core", object({{"update_qr_content", action(piece("content_parameters"))},
                                  {"update_qr_style", action(piece("style_parameters"))},
                                  {"reveal_qr_content", noParameters()},
                                  {"publish_qr", noParameters()}})}});
}

// The edit actions carry no option trees in the result state.
AnyCodableValue resultActions() {
  // These actions stand under "follow_up", while those of the preview states stand under "core".
  // The mappers require the group that belongs to the state they answer with, so the two must not
  // be mixed.
  return object({{"follow_up", object({{"edit_qr_content", noParameters()},
                                       {"edit_qr_style", noParameters()},
                                       {"export_qr", action(piece("export_parameters"))},
                                       {"open_qr_content", noParameters()}})}});
}

// Assembles the full response from the parts that vary: the action, the message, the state shown
// and the offered actions. The project and thread parts are the same for every case, because the
// messages used belong to one thread. The thread lists only the message asked for, not its
// neighbours.
AnyCodableValue expectedResponse(std::string_view actionKey, std::string_view messageId, std::string_view state,
                                 AnyCodableValue actions) {
  AnyCodableValue thread = object({{"id", str("thread-1")},
                                   {"created_at", str("2026-01-03T09:00:00Z")},
                                   {"updated_at", str("2026-01-04T09:00:00Z")},
                                   {"messages", AnyCodableValue::array({piece("messages", messageId)})}});
  AnyCodableValue project = object({{"id", str("proj-1")},
                                    {"created_at", str("2026-01-01T08:00:00Z")},
                                    {"updated_at", str("2026-01-02T08:00:00Z")},
                                    {"thread", std::move(thread)}});
  AnyCodableValue widget =
      object({{"state", str(state)}, {"message_id", str(messageId)}, {"actions", std::move(actions)}});
  // The action key stands for what was performed, while the actions inside the widget are what may
  // be done next, so the two need not name the same action.
  return object({{"action_performed", object({{"key", str(actionKey)}, {"feature_key", str("create_qr_code")}})},
                 {"project", std::move(project)},
                 {"widgets", object({{"qr_create_code", std::move(widget)}})}});
}

// --- fixture ---------------------------------------------------------------

class QRLocalRoad : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so the rows loaded here are fresh every
  // time. Tests below depend on that: they delete, update and insert rows without putting them
  // back.
  void SetUp() override {
    db.loadFixture("qr/widget.sql");
    db.loadFixture("qr/messages.sql");
  }

  // The SQL text has one parameter, ?1, to which the message id is bound. The result is already
  // decoded into the record that the mappers take.
  QrCodeQueryRow row(const std::string& sql, std::string_view messageId) {
    return db.queryRow<QrCodeQueryRow>(sql, messageId);
  }

  TestDatabase db;
  ScopedFixedClock clock{kTestTime};
};

// The call is wrapped so that it runs inside the try block. If nothing is thrown, the failure is
// recorded and the test goes on; an exception of another type passes through and fails the test by
// itself.
void expectMapperError(const std::function<void()>& call, MapperError::Kind kind, const std::string& detail) {
  try {
    call();
    ADD_FAILURE() << "no MapperError";
  } catch (const MapperError& e) {
    EXPECT_EQ(e.kind(), kind);
    EXPECT_EQ(e.detail(), detail);
    // The case name is written out here rather than taken from the error, so the full text is
    // checked independently. Kind missingRequiredField with detail "publicUrl" has to read
    // "MapperError: missingRequiredField (publicUrl)".
    const char* caseName = kind == MapperError::Kind::missingRequiredField ? "missingRequiredField"
                           : kind == MapperError::Kind::invalidFieldType   ? "invalidFieldType"
                                                                           : "unexpectedWidgetState";
    EXPECT_EQ(std::string(e.what()), "MapperError: " + std::string(caseName) + " (" + detail + ")");
  }
}

// --- every binding, end to end --------------------------------------------

struct RoadCase {
  State state;
  // The state and the action together select the SQL text and the mapper.
  Key action;
  const char* messageId;
  // Spelled out as a literal instead of being derived from the state, so that a wrong raw value in
  // the enum cannot agree with itself.
  const char* shownState;
  // A function instead of a finished value: the expected tree needs the JSON fixture, and this way
  // it is built when the case runs, not when the table is set up.
  AnyCodableValue (*actions)();
  std::size_t alternative;  // index in QRMappedResponse
};

// A failing case names its pair rather than printing its bytes.
void PrintTo(const RoadCase& c, std::ostream* os) {
  *os << rawValue(c.state) << "-" << rawValue(c.action) << " for " << c.messageId;
}

class QRLocalRoadBinding : public QRLocalRoad, public ::testing::WithParamInterface<RoadCase> {};

// Follows one binding the whole way: the pair picks a text and a mapper, the text is run for the
// message, the mapper turns the row into a response, and the encoded response is compared with the
// expected tree.
TEST_P(QRLocalRoadBinding, AnswersLikeTheBackEnd) {
  const RoadCase& c = GetParam();
  const SQLBinding& binding = getSQLQueryAndMapper(c.state, c.action);
  const QrCodeQueryRow queried = row(binding.query, c.messageId);
  // The state in the row is the one the text selects, not necessarily the one stored with the
  // message. For msg-result under edit_qr_content it is qr_code_preview_with_content, even though
  // the message is stored as qr_code_result.
  EXPECT_EQ(queried.widgetStateKey, c.state);

  const QRMappedResponse response = binding.mapper(queried);
  // The index tells apart responses whose JSON has the same shape. The update and edit actions on
  // content differ in type, so comparing the JSON alone would not show that the wrong alternative
  // was filled.
  EXPECT_EQ(response.index(), c.alternative);
  const std::string json = encode(response);
  testing::expectJsonValue(json, expectedResponse(rawValue(c.action), c.messageId, c.shownState, c.actions()));

  // The host can read the answer back as the action's response record.
  std::visit(
      [&](const auto& typed) {
        using Response = std::decay_t<decltype(typed)>;
        // decay_t removes the const reference, which leaves the plain record type to decode into.
        // Equality with the original shows that nothing is lost between the mapper's record and
        // its JSON.
        EXPECT_EQ(decode<Response>(json), typed);
      },
      response);
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, QRLocalRoadBinding,
    ::testing::Values(RoadCase{State::qrCodePreviewNoContent, Key::initiateQrCode, "msg-new",
                               "qr_code_preview_no_content", previewNoContentActions, 0},
                      RoadCase{State::qrCodePreviewWithContent, Key::updateQrContent, "msg-content",
                               "qr_code_preview_with_content", previewWithContentActions, 1},
                      // Update style keeps the message's own state.
                      RoadCase{State::qrCodePreviewNoContent, Key::updateQrStyle, "msg-new",
                               "qr_code_preview_no_content", previewNoContentActions, 2},
                      RoadCase{State::qrCodePreviewWithContent, Key::updateQrStyle, "msg-content",
                               "qr_code_preview_with_content", previewWithContentActions, 2},
                      // Editing a published code shows the preview again: the fixed state
                      // wins over the message's stored "qr_code_result".
                      RoadCase{State::qrCodePreviewWithContent, Key::editQrContent, "msg-result",
                               "qr_code_preview_with_content", previewWithContentActions, 3},
                      RoadCase{State::qrCodePreviewWithContent, Key::editQrStyle, "msg-result",
                               "qr_code_preview_with_content", previewWithContentActions, 4},
                      // Publishing a preview shows the result, which has follow-up actions
                      // only.
                      RoadCase{State::qrCodeResult, Key::publishQr, "msg-content", "qr_code_result", resultActions, 5},
                      RoadCase{State::qrCodeResult, Key::exportQr, "msg-result", "qr_code_result", resultActions, 6}),
    [](const ::testing::TestParamInfo<RoadCase>& info) {
      // Joins the raw values into a name such as "qr_code_result__export_qr". GoogleTest accepts
      // only letters, digits and underscores here and requires unique names; the pair is unique
      // because no state and action are listed together twice.
      return std::string(rawValue(info.param.state)) + "__" + std::string(rawValue(info.param.action));
    });

// --- the failure rows of the mappers ---------------------------------------

TEST_F(QRLocalRoad, MappersReportAWrongStateFirst) {
  db.exec("UPDATE kiv_velk_core_messages SET widget_key = 'QR_CREATE_CODE' WHERE id = 'msg-content'");
  // The update style text is used because it filters on the message's own state. The other texts
  // fix the state, so their rows would arrive with the state the mapper expects.
  const QrCodeQueryRow withContent = row(UpdateQrStyleQuery::sql(), "msg-content");
  const QrCodeQueryRow noContent = row(UpdateQrStyleQuery::sql(), "msg-new");
  using K = MapperError::Kind;
  const std::string got = ", got qr_code_preview_with_content";
  expectMapperError([&] { mapToInitiateQRCodeResponse(withContent); }, K::unexpectedWidgetState,
                    "widget_state_key: expected qr_code_preview_no_content" + got);
  expectMapperError([&] { mapToPublishQRResponse(withContent); }, K::unexpectedWidgetState,
                    "widget_state_key: expected qr_code_result" + got);
  expectMapperError([&] { mapToExportQRResponse(withContent); }, K::unexpectedWidgetState,
                    "widget_state_key: expected qr_code_result" + got);
  // The mappers return different response types. std::function with a void result discards them,
  // which lets the three stand in one array.
  const std::function<void(const QrCodeQueryRow&)> previewMappers[] = {
      mapToUpdateQRContentResponse, mapToEditQRContentResponse, mapToEditQRStyleResponse};
  for (const auto& mapper : previewMappers) {
    expectMapperError([&] { mapper(noContent); }, K::unexpectedWidgetState,
                      "widget_state_key: expected qr_code_preview_with_content, got qr_code_preview_no_content");
  }
  // With the right state, the bad widget key is reported.
  expectMapperError([&] { mapToUpdateQRStyleResponse(withContent); }, K::invalidFieldType,
                    "widget_key: unrecognized value 'QR_CREATE_CODE'");
}

// This mapper serves two states and checks in another order than the rest: first that core actions
// exist, then the state. The result state offers follow-up actions only, so the missing core
// actions are reported although the state is wrong as well.
TEST_F(QRLocalRoad, UpdateStyleChecksTheStateLast) {
  const QrCodeQueryRow result = row(UpdateQrStyleQuery::sql(), "msg-result");
  expectMapperError([&] { mapToUpdateQRStyleResponse(result); }, MapperError::Kind::missingRequiredField,
                    "update_qr_style requires core widget actions but none were found");

  // A core action offered in the result state gets past the action check.
  db.exec(
      "INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, "
      "next_state_key) VALUES ('t-result-reveal', 'qr_code_result', 'fa-reveal', 'reveal_qr_content', "
      "'qr_code_result')");
  // The row has to be queried again, since the one read before the insert still holds the old list
  // of actions. Now the core check passes and the state error comes to light, naming both accepted
  // states.
  const QrCodeQueryRow withCore = row(UpdateQrStyleQuery::sql(), "msg-result");
  expectMapperError(
      [&] { mapToUpdateQRStyleResponse(withCore); }, MapperError::Kind::unexpectedWidgetState,
      "widget_state_key: expected qr_code_preview_no_content or qr_code_preview_with_content, got qr_code_result");
}

// With no transitions left, the texts still return a row, but its list of actions is empty. The
// mappers must refuse such a row rather than answer with a widget that offers nothing.
TEST_F(QRLocalRoad, MappersRequireTheActionSetOfTheirState) {
  db.exec("DELETE FROM kiv_velk_core_widget_state_transitions");
  using K = MapperError::Kind;
  const QrCodeQueryRow noContent = row(InitiateQrCodeQuery::sql(), "msg-new");
  ASSERT_EQ(noContent.widgetActionsJson, "[]");
  expectMapperError([&] { mapToInitiateQRCodeResponse(noContent); }, K::missingRequiredField,
                    "initiate_qr_code requires core widget actions but none were found");

  QrCodeQueryRow withoutColumn = noContent;
  // An absent column is treated like the empty list "[]": both give the same error, so the mapper
  // does not depend on which of the two the query delivers.
  withoutColumn.widgetActionsJson.reset();
  expectMapperError([&] { mapToInitiateQRCodeResponse(withoutColumn); }, K::missingRequiredField,
                    "initiate_qr_code requires core widget actions but none were found");

  // One row serves both mappers below, because the edit style and update content texts are
  // identical. The same holds for publish and export further down. The action named in the message
  // therefore comes from the mapper, not from the row.
  const QrCodeQueryRow withContent = row(EditQrStyleQuery::sql(), "msg-content");
  expectMapperError([&] { mapToEditQRStyleResponse(withContent); }, K::missingRequiredField,
                    "edit_qr_style requires core widget actions but none were found");
  expectMapperError([&] { mapToUpdateQRContentResponse(withContent); }, K::missingRequiredField,
                    "update_qr_content requires core widget actions but none were found");

  const QrCodeQueryRow result = row(PublishQrQuery::sql(), "msg-result");
  const std::string followUps =
      " requires follow_up widget actions (edit_qr_content, edit_qr_style, export_qr, open_qr_content) but none "
      "were found";
  expectMapperError([&] { mapToPublishQRResponse(result); }, K::missingRequiredField, "publish_qr" + followUps);
  expectMapperError([&] { mapToExportQRResponse(result); }, K::missingRequiredField, "export_qr" + followUps);
}

// Removing one of the four follow-up actions leaves the group non-empty, so the check for missing
// actions passes. The gap is found later, when the typed action record is read, and so surfaces as
// a DecodingError with a path instead of a MapperError.
TEST_F(QRLocalRoad, AnIncompleteActionSetFailsAsADecodingError) {
  db.exec("DELETE FROM kiv_velk_core_widget_state_transitions WHERE id = 't-result-open'");
  const QrCodeQueryRow result = row(ExportQrQuery::sql(), "msg-result");
  // A placeholder that allows the checks to stand after the try block. Its kind and empty path
  // differ from the expected ones, so it could not pass for the real error.
  DecodingError error(DecodingError::Kind::dataCorrupted, {}, "");
  try {
    mapToExportQRResponse(result);
    FAIL() << "no error";
  } catch (const DecodingError& e) {
    error = e;
  }
  EXPECT_EQ(error.kind(), DecodingError::Kind::keyNotFound);
  EXPECT_EQ(error.pathString(), "actions.follow_up.open_qr_content");
}

// The first part points the QR record at a short link that has no row: the id is still delivered,
// but publicUrl is absent. The second part gives that id a row with an empty address. Both end in
// the same error, so an empty publicUrl counts as missing.
TEST_F(QRLocalRoad, AShortLinkWithoutPublicUrlFails) {
  db.exec("UPDATE qr_code_messages SET shortened_url_id = 'su-missing' WHERE id = 'qr-result'");
  const QrCodeQueryRow result = row(ExportQrQuery::sql(), "msg-result");
  ASSERT_EQ(result.shortUrlId, "su-missing");
  ASSERT_FALSE(result.publicUrl);
  expectMapperError([&] { mapToExportQRResponse(result); }, MapperError::Kind::missingRequiredField, "publicUrl");

  db.exec("UPDATE shortened_urls SET id = 'su-missing', public_url = '' WHERE id = 'su-1'");
  // The query runs inside the lambda, after the update, so the mapper sees the renamed link row.
  expectMapperError([&] { mapToExportQRResponse(row(ExportQrQuery::sql(), "msg-result")); },
                    MapperError::Kind::missingRequiredField, "publicUrl");
}

// --- the SQL texts on real data --------------------------------------------

TEST_F(QRLocalRoad, TextsReturnNoRowWithoutAQrRecord) {
  db.exec("DELETE FROM qr_code_messages WHERE id = 'qr-new'");
  for (const std::string* sql :
       {&InitiateQrCodeQuery::sql(), &UpdateQrContentQuery::sql(), &UpdateQrStyleQuery::sql(),
        &EditQrContentQuery::sql(), &EditQrStyleQuery::sql(), &PublishQrQuery::sql(), &ExportQrQuery::sql()}) {
    EXPECT_TRUE(db.queryJsonRows(*sql, "msg-new").empty());
  }
  EXPECT_TRUE(db.queryJsonRows(InitiateQrCodeQuery::sql(), "no-such-message").empty());
}

TEST_F(QRLocalRoad, RowCarriesTheJsonColumnsAsText) {
  const std::string json = db.queryJsonRow(UpdateQrContentQuery::sql(), "msg-new");
  // The JSON columns are texts inside the row's own JSON, so they are decoded twice: once with the
  // row, then again to reach their contents.
  const Object columns = std::get<Object>(decode<AnyCodableValue>(json).value);
  // A message without stored parameters gives an empty array.
  EXPECT_EQ(columns.at("parameters_json"), str("[]"));
  // Actions without active parameters are listed with "param_links" null.
  const auto actions = decode<AnyCodableValue>(std::get<std::string>(columns.at("widget_actions_json").value));
  // The flag guards against a loop that finds nothing to check: if the action were missing from
  // the list, the expectation inside the loop would never run and the test would pass.
  bool sawReveal = false;
  for (const auto& entry : std::get<AnyCodableValue::Array>(actions.value)) {
    const Object& a = std::get<Object>(entry.value);
    if (a.at("action_key") == str("reveal_qr_content")) {
      sawReveal = true;
      EXPECT_EQ(a.at("param_links"), AnyCodableValue::null());
    }
  }
  EXPECT_TRUE(sawReveal);
  // The inactive link of the export action is never offered.
  const auto result = decode<std::vector<RawWidgetAction>>(*row(ExportQrQuery::sql(), "msg-result").widgetActionsJson);
  bool sawExport = false;
  for (const auto& a : result) {
    if (a.actionKey != "export_qr") continue;
    sawExport = true;
    // The links are optional, so this must hold before they are dereferenced in the next lines.
    ASSERT_TRUE(a.paramLinks);
    EXPECT_EQ(a.paramLinks->size(), 3u);
    for (const auto& link : *a.paramLinks) EXPECT_NE(link.parameterId, "p-utm");
  }
  EXPECT_TRUE(sawExport);
}

// The new message names the record qr-result through msg_specific_id, though it is a different
// message. The row keeps the identity of the message asked for and takes the QR record, along with
// its stored parameters, from the one referred to.
TEST_F(QRLocalRoad, AMessageMayShowTheQrCodeOfAnother) {
  db.exec(
      "INSERT INTO kiv_velk_core_messages (id, thread_id, widget_key, widget_id, widget_state_key, msg_specific_id, "
      "created_at, updated_at) VALUES ('msg-copy', 'thread-1', 'qr_create_code', 'widget-qr', 'qr_code_result', "
      "'qr-result', '2026-02-01T00:00:00Z', '2026-02-01T00:00:00Z')");
  const QrCodeQueryRow copy = row(ExportQrQuery::sql(), "msg-copy");
  EXPECT_EQ(copy.messageId, "msg-copy");
  EXPECT_EQ(copy.qrCodeMessageId, "qr-result");
  const QRParameterMap params = parseParametersJson(copy.parametersJson);
  EXPECT_EQ(params.at("code_content_type"), "location");
}

TEST_F(QRLocalRoad, UnreadableStatesAndDuplicateRecordsAreTheHostsCase) {
  // A stored state the widget does not have yields a NULL state: no row record.
  db.exec("UPDATE kiv_velk_core_messages SET widget_state_key = 'qr_code_archived' WHERE id = 'msg-new'");
  // The query itself succeeds; the failure comes from decoding its row, where the state is a
  // required value. The error is valueNotFound, not dataCorrupted, because the column arrives as
  // null and not as the unknown text.
  const DecodingError error =
      testing::decodeFailure<QrCodeQueryRow>(db.queryJsonRow(UpdateQrStyleQuery::sql(), "msg-new"));
  EXPECT_EQ(error.kind(), DecodingError::Kind::valueNotFound);
  EXPECT_EQ(error.pathString(), "widget_state_key");

  // Two QR records for one message give two rows.
  db.exec(
      "INSERT INTO qr_code_messages (id, message_id, generation_status, thumbnail_file_id) VALUES "
      "('qr-content-2', 'msg-content', 'READY', 'thumb-2')");
  // The texts do not choose between the two records, so both rows come back. Reading a single row
  // then throws RowCountError instead of silently taking one of them.
  EXPECT_EQ(db.queryJsonRows(UpdateQrContentQuery::sql(), "msg-content").size(), 2u);
  EXPECT_THROW(db.queryJsonRow(UpdateQrContentQuery::sql(), "msg-content"), testing::RowCountError);
}

TEST_F(QRLocalRoad, TheMessageIdIsOnlyEverABoundValue) {
  // A hostile id reaches SQLite as a value, never as SQL.
  EXPECT_TRUE(db.queryJsonRows(InitiateQrCodeQuery::sql(), "msg-new' OR '1'='1").empty());
  EXPECT_EQ(db.queryJsonRows(InitiateQrCodeQuery::sql(), "msg-new").size(), 1u);
}

TEST_F(QRLocalRoad, CyclicParameterRowsEndAndAnswerAsOnTheForest) {
  // The content root made its own parent, then the root and one of its
  // children made each other's parent: the query ends at its depth bound,
  // the builder takes each repeated row once and cuts the loops, and the
  // road answers as it does on the forest.
  const char* cycles[] = {
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-cct' WHERE id = 'p-cct'",
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-cct-url' WHERE id = 'p-cct'",
  };
  const std::string forest = db.queryJsonRow(UpdateQrContentQuery::sql(), "msg-content");
  // On the forest the text gives the same row with and without its depth bound, so the bound cuts
  // off no real parameters. This comparison has to come before the cycles, because on them the
  // bound is what ends the query.
  EXPECT_EQ(forest, db.queryJsonRow(testing::withoutDepthBound(UpdateQrContentQuery::sql()), "msg-content"));
  // A cycle makes the query list the same row at several depths. Collecting the ids in a set
  // removes the repeats, leaving the question of whether any parameter was lost or added.
  const auto idsOf = [](const std::string& tree) {
    std::set<std::string> ids;
    for (const auto& node : decode<std::vector<FlatParamNode>>(tree)) ids.insert(node.id);
    return ids;
  };
  const auto forestIds = idsOf(*row(UpdateQrContentQuery::sql(), "msg-content").paramTreeJson);
  for (const char* cycle : cycles) {
    // Both statements set the parent of the same row, so the second replaces the first cycle and
    // does not add to it.
    SCOPED_TRACE(cycle);
    db.exec(cycle);
    const QrCodeQueryRow queried = row(UpdateQrContentQuery::sql(), "msg-content");
    EXPECT_EQ(idsOf(*queried.paramTreeJson), forestIds);
    // The nodes carry no "path" key, so a path kept by the query to follow the recursion must not
    // leak into its output.
    EXPECT_EQ(queried.paramTreeJson->find("\"path\""), std::string::npos);

    const std::string json = encode(mapToUpdateQRContentResponse(queried));
    testing::expectJsonValue(json, expectedResponse("update_qr_content", "msg-content", "qr_code_preview_with_content",
                                                    previewWithContentActions()));
  }
  // With the root's parent back at NULL, the row must equal the first one character for character,
  // which shows that the loop changed nothing else.
  db.exec("UPDATE kiv_velk_core_parameters SET parent_id = NULL WHERE id = 'p-cct'");
  EXPECT_EQ(db.queryJsonRow(UpdateQrContentQuery::sql(), "msg-content"), forest);
}

TEST_F(QRLocalRoad, EveryTextEndsOnATwoNodeCycleThroughALinkedRoot) {
  // A new row under the linked content root becomes the root's parent.
  db.exec(
      "INSERT INTO kiv_velk_core_parameters (id, key, type, value, display_name, parent_id, field_order, "
      "icon_file_id) VALUES ('p-loop', 'loop', 'option', NULL, NULL, 'p-cct', 9, NULL); "
      "UPDATE kiv_velk_core_parameters SET parent_id = 'p-loop' WHERE id = 'p-cct'");
  for (const std::string* sql :
       {&InitiateQrCodeQuery::sql(), &UpdateQrContentQuery::sql(), &UpdateQrStyleQuery::sql(),
        &EditQrContentQuery::sql(), &EditQrStyleQuery::sql(), &PublishQrQuery::sql(), &ExportQrQuery::sql()}) {
    // Runs every text against every message, seven by three, including pairs the dispatch does not
    // offer. What counts is that the query ends, gives one row and leaves a tree that can be
    // decoded, not which response would follow.
    for (const char* message : {"msg-new", "msg-content", "msg-result"}) {
      const auto rows = db.queryRows<QrCodeQueryRow>(*sql, message);
      // Has to stop the test on failure, since the next lines index the first row.
      ASSERT_EQ(rows.size(), 1u);
      ASSERT_TRUE(rows[0].paramTreeJson);
      EXPECT_NO_THROW(decode<std::vector<FlatParamNode>>(*rows[0].paramTreeJson));
    }
  }
  // The loop row first stands below the root it is the parent of; the
  // builder gives it once there, and cuts the root below it.
  const QrCodeQueryRow content = row(UpdateQrContentQuery::sql(), "msg-content");
  const auto nodes = decode<std::vector<FlatParamNode>>(*content.paramTreeJson);
  // find_if returns the first occurrence, which is the shallowest one looked for here: the root
  // stands at depth 0 and p-loop, as its child, at depth 1. Deeper repeats of the same row may
  // follow in the list.
  const auto loop = std::find_if(nodes.begin(), nodes.end(), [](const FlatParamNode& n) { return n.id == "p-loop"; });
  ASSERT_NE(loop, nodes.end());
  EXPECT_EQ(loop->depth, 1);
  // Only p-cct is linked, so the builder must return one tree, rooted there, although p-cct now
  // has a parent of its own.
  const auto tree = buildQrParameterTree(nodes, std::vector{ActionParamLink{"p-cct", true}});
  ASSERT_EQ(tree.size(), 1u);
  ASSERT_TRUE(tree[0].values);
  const auto loops = std::count_if(tree[0].values->begin(), tree[0].values->end(),
                                   [](const ParameterNode& n) { return n.key == "loop"; });
  EXPECT_EQ(loops, 1);
  for (const ParameterNode& child : *tree[0].values) {
    if (child.key == "loop") {
      // The only child of p-loop is p-cct, which is already its ancestor in this tree. Cutting it
      // leaves no children, and the values are then absent rather than an empty list.
      EXPECT_FALSE(child.values);
    }
  }
}

// --- the texts themselves ----------------------------------------------------

TEST(QRQueryTexts, UpdateStyleTextIsExact) {
  // The helper describes the first difference, and an empty description means the texts agree. The
  // other texts are checked against this same copy in the next test, so it anchors them too.
  EXPECT_EQ(testing::textCopyDifference(UpdateQrStyleQuery::sql(), "qr_update_style_query.sql"), "");
}

// Derives the expected fixed-state texts from the copy by exchanging the filter. For
// "qr_code_result" the line becomes WHERE ws.state_key = 'qr_code_result', and the rest must stay
// the same to the character. An edit to one text alone therefore fails here.
TEST(QRQueryTexts, FixedStateTextsDifferOnlyInTheFilter) {
  const std::string own = testing::readFixture("qr_update_style_query.sql");
  const std::string filter = "WHERE ws.state_key = md.widget_state_key";
  // Equal first and last positions mean that the filter does not occur a second time, so replacing
  // the one found is enough.
  ASSERT_EQ(own.find(filter), own.rfind(filter));
  auto fixed = [&](std::string_view state) {
    std::string text = own;
    text.replace(text.find(filter), filter.size(), "WHERE ws.state_key = '" + std::string(state) + "'");
    return text;
  };
  EXPECT_EQ(InitiateQrCodeQuery::sql(), fixed("qr_code_preview_no_content"));
  EXPECT_EQ(UpdateQrContentQuery::sql(), fixed("qr_code_preview_with_content"));
  EXPECT_EQ(EditQrContentQuery::sql(), UpdateQrContentQuery::sql());
  EXPECT_EQ(EditQrStyleQuery::sql(), UpdateQrContentQuery::sql());
  EXPECT_EQ(PublishQrQuery::sql(), fixed("qr_code_result"));
  EXPECT_EQ(ExportQrQuery::sql(), PublishQrQuery::sql());
}

// The host binds a single value, the message id. A second placeholder or one in a later part would
// change what the host has to bind or where the id narrows the rows.
TEST(QRQueryTexts, EachTextBindsTheMessageIdOnceInItsFirstPart) {
  for (const std::string* sql :
       {&InitiateQrCodeQuery::sql(), &UpdateQrContentQuery::sql(), &UpdateQrStyleQuery::sql(),
        &EditQrContentQuery::sql(), &EditQrStyleQuery::sql(), &PublishQrQuery::sql(), &ExportQrQuery::sql()}) {
    const std::size_t at = sql->find("?1");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(sql->find("?1", at + 1), std::string::npos);
    EXPECT_LT(at, sql->find("qr_data AS ("));
    EXPECT_EQ(sql->find('\t'), std::string::npos);
    EXPECT_EQ(sql->back(), ';');
  }
  // Built once: every read gives the same text object.
  EXPECT_EQ(&PublishQrQuery::sql(), &PublishQrQuery::sql());
  // Compares addresses, not contents: sql() has to return a reference to one lasting string. The
  // lists of pointers in the tests above rely on this, as they keep the address after the call.
  EXPECT_EQ(&UpdateQrStyleQuery::sql(), &UpdateQrStyleQuery::sql());
}

// --- the dispatch ------------------------------------------------------------

// Every pair of the table and every other pair through the dispatch:
// LocalRoadTables.EveryPairResolvesAndEveryOtherPairFails.

TEST(QRDispatch, AnOtherPairIsAMissingRequiredField) {
  // The message joins the raw values of state and action with a hyphen, in that order. Both values
  // exist by themselves; it is the combination that has no binding.
  expectMapperError([] { getSQLQueryAndMapper(State::qrCodeResult, Key::initiateQrCode); },
                    MapperError::Kind::missingRequiredField,
                    "Unsupported composite key: qr_code_result-initiate_qr_code");
}

// The two preview states can share one text because its filter takes the state from the message
// instead of naming it. The comparison with the publish mapper shows that the equality above it is
// not true of just any two bindings.
TEST(QRDispatch, UpdateStyleSharesOneTextAndMapperAcrossPreviewStates) {
  const SQLBinding& noContent = getSQLQueryAndMapper(State::qrCodePreviewNoContent, Key::updateQrStyle);
  const SQLBinding& withContent = getSQLQueryAndMapper(State::qrCodePreviewWithContent, Key::updateQrStyle);
  EXPECT_EQ(noContent.query, withContent.query);
  EXPECT_NE(noContent.query.find("WHERE ws.state_key = md.widget_state_key"), std::string::npos);
  EXPECT_EQ(noContent.mapper, withContent.mapper);
  EXPECT_NE(noContent.mapper, getSQLQueryAndMapper(State::qrCodeResult, Key::publishQr).mapper);
  EXPECT_NE(
      getSQLQueryAndMapper(State::qrCodeResult, Key::publishQr).query.find("WHERE ws.state_key = 'qr_code_result'"),
      std::string::npos);
}

}  // namespace
}  // namespace velk
