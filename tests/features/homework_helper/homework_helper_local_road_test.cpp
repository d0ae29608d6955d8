// The homework helper's local road end to end on a real SQLite database:
// fixture rows → the action's SQL text with ?1 bound → result row → mapper →
// response, compared with the response the back end would send.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include <velk/features/homework_helper/homework_helper_local_queries.hpp>
#include <velk/features/homework_helper/homework_helper_mappers.hpp>

#include "features/homework_helper/homework_helper_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using testing::TestDatabase;
using Value = AnyCodableValue;
using Object = AnyCodableValue::Object;
using Kind = HomeworkHelperMapperError::Kind;
using testing::expectMapperError;

// --- the expected responses, assembled from the hand-written pieces --------

const Object& pieces() {
  // The fixture file is parsed once, on the first call, and the parsed value lives until the
  // program ends. The reference returned here, and the ones piece() hands out, therefore stay
  // valid for all tests. std::get throws if the file's top level is not an object.
  static const Value all = decode<Value>(testing::readFixture("homework_helper/expected.json"));
  return std::get<Object>(all.value);
}

// Both lookups use at(), so a misspelled group or name throws instead of yielding a null that
// might be compared by mistake. piece("times", "hh-msg-new"), for example, is the member
// "hh-msg-new" of the top-level member "times".
const Value& piece(std::string_view group, std::string_view name) {
  return std::get<Object>(pieces().at(std::string(group)).value).at(std::string(name));
}

Value object(Object members) { return Value::object(std::move(members)); }
Value str(std::string_view s) { return Value::string(std::string(s)); }

// Wraps a parameters object in the shape that each offered action has in the response. The result
// for an action without input is {"feature_key":"homework_helper","parameters":{}}.
Value action(Value parameters) {
  return object({{"feature_key", str("homework_helper")}, {"parameters", std::move(parameters)}});
}
// An action that takes no input still has the "parameters" key with an empty object; leaving the
// key out would be a different response.
Value noInput() { return action(object({})); }
Value input(std::string_view name) { return action(piece("parameters", name)); }

// Both result states offer this same pair, so it is built once. It is a namespace-scope constant
// whose initializer reads the fixture through pieces(). That is sound because pieces() builds its
// own static on first use, whatever the order of initialization.
const Value kFollowUp =
    object({{"homework_helper_select_method", input("select_method")}, {"homework_helper_new_problem", noInput()}});

// Picks the action sets by widget state. A "follow_up" key exists for the two result states only;
// for the other two it is absent, not empty, and the comparison depends on that difference.
Value stateActions(std::string_view state) {
  if (state == "homework_helper_no_content") {
    return object({{"core", object({{"homework_helper_upload_image", input("upload_image")}})}});
  }
  if (state == "homework_helper_with_content") {
    return object({{"core", object({{"homework_helper_select_method", input("select_method")},
                                    {"homework_helper_select_style", input("select_style")},
                                    {"homework_helper_select_subject", input("select_subject")},
                                    {"homework_helper_solve", noInput()}})}});
  }
  if (state == "homework_helper_result") {
    return object({{"core", object({{"homework_helper_get_steps", noInput()}})}, {"follow_up", kFollowUp}});
  }
  // Reached for homework_helper_result_steps, but also for any state that has no branch above. A
  // new state needs its own branch, or it is silently given the result-steps actions.
  return object({{"core", object({{"homework_helper_get_steps", noInput()},
                                  {"homework_helper_explain_step", input("explain_step")}})},
                 {"follow_up", kFollowUp}});
}

// Builds the complete response from the inside out: message, thread, project, then the widget
// beside them. Each part is moved into the next one and must not be used afterwards. The thread
// and project values are constants, so each message used with this function has to belong to
// hh-thread in hh-proj.
Value expectedResponse(std::string_view actionKey, std::string_view messageId, std::string_view state) {
  // A pair of texts: index 0 is the creation time and index 1 the update time of the message.
  const auto& times = std::get<Value::Array>(piece("times", messageId).value);
  Value message = object({{"id", str(messageId)},
                          {"widget_key", str("homework_helper")},
                          {"created_at", times.at(0)},
                          {"updated_at", times.at(1)},
                          {"content", piece("contents", messageId)}});
  // The thread is expected to hold just the message that was asked for, although the database
  // holds several messages of this widget.
  Value thread = object({{"id", str("hh-thread")},
                         {"created_at", str("2026-02-03T09:00:00Z")},
                         {"updated_at", str("2026-02-04T09:00:00Z")},
                         {"messages", Value::array({std::move(message)})}});
  Value project = object({{"id", str("hh-proj")},
                          {"created_at", str("2026-02-01T08:00:00Z")},
                          {"updated_at", str("2026-02-02T08:00:00Z")},
                          {"thread", std::move(thread)}});
  // The widget repeats the id of the message in the thread, and its actions follow from the state
  // alone, not from the action that was performed.
  Value widget = object({{"state", str(state)}, {"message_id", str(messageId)}, {"actions", stateActions(state)}});
  return object({{"action_performed", object({{"key", str(actionKey)}, {"feature_key", str("homework_helper")}})},
                 {"project", std::move(project)},
                 {"widgets", object({{"homework_helper", std::move(widget)}})}});
}

// --- fixture ---------------------------------------------------------------

class HomeworkHelperLocalRoad : public ::testing::Test {
 protected:
  // GoogleTest creates a new fixture object for each test, so db is constructed and filled again
  // before each body runs. The tests below rely on this, since they change and delete rows without
  // restoring them.
  void SetUp() override {
    db.loadFixture("homework_helper/widget.sql");
    db.loadFixture("homework_helper/messages.sql");
  }

  // Runs the text with messageId as its bound value and decodes the answer into the typed row the
  // mappers take. It suits tests that expect a decodable row; those about missing or undecodable
  // rows call queryJsonRow or queryJsonRows instead.
  HomeworkHelperQueryRow row(const std::string& sql, std::string_view messageId) {
    return db.queryRow<HomeworkHelperQueryRow>(sql, messageId);
  }

  TestDatabase db;
};

// --- every text with its mapper, end to end ---------------------------------

struct RoadCase {
  // Points to the static function that returns the text, not to the text itself, so the table
  // below copies no SQL and the function is called only when its case runs.
  const std::string& (*sql)();
  std::function<std::string(const HomeworkHelperQueryRow&)> map;
  const char* messageId;
  const char* actionKey;
  const char* state;
};

// Gives the mappers one common signature, row in and JSON text out, whatever response type each
// returns, so that they fit in one table. The mapper is a template argument, which is why the
// lambda needs no capture.
template <auto Mapper>
std::function<std::string(const HomeworkHelperQueryRow&)> encoded() {
  return [](const HomeworkHelperQueryRow& row) { return encode(Mapper(row)); };
}

TEST_F(HomeworkHelperLocalRoad, EveryTextAndMapperAnswersAsTheBackEndWould) {
  // Each line ties a text and its mapper to a message in the state they serve: hh-msg-new has no
  // content, hh-msg-content has content, hh-msg-result has a result and hh-msg-steps has its
  // steps. Select method appears twice because it has a separate text and mapper for the
  // with-content and the result state.
  const RoadCase cases[] = {
      {&HomeworkHelperInitiateQuery::sql, encoded<mapToHomeworkHelperInitiateResponse>(), "hh-msg-new",
       "homework_helper_initiate", "homework_helper_no_content"},
      {&HomeworkHelperNewProblemQuery::sql, encoded<mapToHomeworkHelperNewProblemResponse>(), "hh-msg-new",
       "homework_helper_new_problem", "homework_helper_no_content"},
      {&HomeworkHelperUploadImageQuery::sql, encoded<mapToHomeworkHelperUploadImageResponse>(), "hh-msg-content",
       "homework_helper_upload_image", "homework_helper_with_content"},
      {&HomeworkHelperSelectMethodQuery::withContentSQL, encoded<mapToHomeworkHelperSelectMethodWithContentResponse>(),
       "hh-msg-content", "homework_helper_select_method", "homework_helper_with_content"},
      {&HomeworkHelperSelectStyleQuery::sql, encoded<mapToHomeworkHelperSelectStyleResponse>(), "hh-msg-content",
       "homework_helper_select_style", "homework_helper_with_content"},
      {&HomeworkHelperSelectSubjectQuery::sql, encoded<mapToHomeworkHelperSelectSubjectResponse>(), "hh-msg-content",
       "homework_helper_select_subject", "homework_helper_with_content"},
      {&HomeworkHelperSelectMethodQuery::resultSQL, encoded<mapToHomeworkHelperSelectMethodResultResponse>(),
       "hh-msg-result", "homework_helper_select_method", "homework_helper_result"},
      {&HomeworkHelperSolveQuery::sql, encoded<mapToHomeworkHelperSolveResponse>(), "hh-msg-result",
       "homework_helper_solve", "homework_helper_result"},
      {&HomeworkHelperGetStepsQuery::sql, encoded<mapToHomeworkHelperGetStepsResponse>(), "hh-msg-steps",
       "homework_helper_get_steps", "homework_helper_result_steps"},
      {&HomeworkHelperExplainStepQuery::sql, encoded<mapToHomeworkHelperExplainStepResponse>(), "hh-msg-steps",
       "homework_helper_explain_step", "homework_helper_result_steps"},
  };
  for (const auto& c : cases) {
    // The message id is part of the trace because the action key alone does not tell the two
    // select-method cases apart.
    SCOPED_TRACE(c.actionKey + std::string(" on ") + c.messageId);
    const std::string written = c.map(row(c.sql(), c.messageId));
    // The written JSON is parsed again and compared as a value, so formatting plays no part, while
    // a missing, extra or changed member fails. The raw text is printed on failure.
    EXPECT_EQ(decode<Value>(written), expectedResponse(c.actionKey, c.messageId, c.state)) << written;
  }
}

TEST_F(HomeworkHelperLocalRoad, AValueStaysTextWhereItsRecordReadsText) {
  // The image id's record reads a text: a node typed "integer" keeps "42"
  // as text and the answer stands; the step index's record reads a number.
  db.exec("UPDATE kiv_velk_core_parameters SET type = 'integer', value = '42' WHERE id = 'hh-p-image'");
  const auto initiate = mapToHomeworkHelperInitiateResponse(row(HomeworkHelperInitiateQuery::sql(), "hh-msg-new"));
  const std::string json = encode(initiate);
  // The quotes around 42 are the point: a converted value would be written as "value":42. The
  // search also depends on the encoder writing key, type and value next to each other in this
  // order.
  EXPECT_NE(json.find(R"("image_file_id":{"key":"image_file_id","type":"integer","value":"42")"), std::string::npos)
      << json;
  const std::string steps =
      encode(mapToHomeworkHelperExplainStepResponse(row(HomeworkHelperExplainStepQuery::sql(), "hh-msg-steps")));
  // The counterpart: the step index's record holds a number, so 2 is written without quotes.
  EXPECT_NE(steps.find(R"("step_index":{"key":"step_index","type":"number","value":2)"), std::string::npos) << steps;
}

// --- failures on real rows -----------------------------------------------------

TEST_F(HomeworkHelperLocalRoad, EachFamilyChecksItsStateFirst) {
  // Both rows are complete and valid for their own actions. The errors below come only from
  // handing them to mappers of another state, and each message names the expected state and the
  // one found.
  const HomeworkHelperQueryRow withContent = row(HomeworkHelperUploadImageQuery::sql(), "hh-msg-content");
  const HomeworkHelperQueryRow result = row(HomeworkHelperSolveQuery::sql(), "hh-msg-result");
  const std::string got = ", got homework_helper_with_content";
  expectMapperError([&] { mapToHomeworkHelperInitiateResponse(withContent); }, Kind::unexpectedWidgetState,
                    "widget_state_key: expected homework_helper_no_content" + got);
  expectMapperError([&] { mapToHomeworkHelperSolveResponse(withContent); }, Kind::unexpectedWidgetState,
                    "widget_state_key: expected homework_helper_result" + got);
  expectMapperError([&] { mapToHomeworkHelperGetStepsResponse(result); }, Kind::unexpectedWidgetState,
                    "widget_state_key: expected homework_helper_result_steps, got homework_helper_result");
  // The two select-method mappers are not interchangeable: the with-content one refuses a result
  // row even though the action is the same.
  expectMapperError([&] { mapToHomeworkHelperSelectMethodWithContentResponse(result); }, Kind::unexpectedWidgetState,
                    "widget_state_key: expected homework_helper_with_content, got homework_helper_result");
}

TEST_F(HomeworkHelperLocalRoad, ImageIdComesBeforeTheWidgetKeyAndTheWidgetKeyBeforeCoreActions) {
  // An empty image id and a foreign widget key: the image id is reported,
  // under each action's own label.
  db.exec(
      "UPDATE kiv_velk_core_message_parameters SET parameter_value = '' WHERE id IN ('hh-mp-c-image', "
      "'hh-mp-r-image', 'hh-mp-s-image')");
  // Only the capitals differ from the valid key, so this also shows that the key is matched
  // exactly. Now two faults are present at once, and the one reported reveals which check runs
  // first.
  db.exec("UPDATE kiv_velk_core_messages SET widget_key = 'Homework_Helper'");
  // The std::function returns void, which discards the mapper's result and lets mappers with any
  // response type share the table. The label is the name the mapper uses in its own messages; for
  // select method it is not the action key but "select_method" with the mode in parentheses.
  struct ImageCase {
    std::function<void(const HomeworkHelperQueryRow&)> map;
    const std::string& (*sql)();
    const char* messageId;
    const char* label;
  };
  const ImageCase imageCases[] = {
      {mapToHomeworkHelperUploadImageResponse, &HomeworkHelperUploadImageQuery::sql, "hh-msg-content",
       "homework_helper_upload_image"},
      {mapToHomeworkHelperSelectMethodWithContentResponse, &HomeworkHelperSelectMethodQuery::withContentSQL,
       "hh-msg-content", "select_method (core mode)"},
      {mapToHomeworkHelperSelectStyleResponse, &HomeworkHelperSelectStyleQuery::sql, "hh-msg-content",
       "homework_helper_select_style"},
      {mapToHomeworkHelperSelectSubjectResponse, &HomeworkHelperSelectSubjectQuery::sql, "hh-msg-content",
       "homework_helper_select_subject"},
      {mapToHomeworkHelperSelectMethodResultResponse, &HomeworkHelperSelectMethodQuery::resultSQL, "hh-msg-result",
       "select_method (follow-up mode)"},
      {mapToHomeworkHelperSolveResponse, &HomeworkHelperSolveQuery::sql, "hh-msg-result", "homework_helper_solve"},
      {mapToHomeworkHelperGetStepsResponse, &HomeworkHelperGetStepsQuery::sql, "hh-msg-steps",
       "homework_helper_get_steps"},
      {mapToHomeworkHelperExplainStepResponse, &HomeworkHelperExplainStepQuery::sql, "hh-msg-steps",
       "homework_helper_explain_step"},
  };
  for (const auto& c : imageCases) {
    SCOPED_TRACE(c.label);
    // The row is read outside the checked lambda, so a failing query or row decode cannot be
    // mistaken for the mapper's error.
    const HomeworkHelperQueryRow r = row(c.sql(), c.messageId);
    expectMapperError(
        [&] { c.map(r); }, Kind::missingRequiredField,
        "image_file_id is required for " + std::string(c.label) + " but was not found in parameters_json");
  }

  // With the image id back, the widget key is next; it fails before a missing
  // widget-actions list is looked at.
  db.exec("UPDATE kiv_velk_core_message_parameters SET parameter_value = 'img' WHERE id = 'hh-mp-c-image'");
  // Emptying the table adds a later fault on purpose: if the order of checks were reversed, the
  // missing core actions would be reported here instead of the widget key.
  db.exec("DELETE FROM kiv_velk_core_widget_actions");
  const HomeworkHelperQueryRow noActions = row(HomeworkHelperSelectStyleQuery::sql(), "hh-msg-content");
  expectMapperError([&] { mapToHomeworkHelperSelectStyleResponse(noActions); }, Kind::invalidFieldType,
                    "widget_key: unrecognized value 'Homework_Helper'");
  // New problem is not among the image cases above; for its message, too, the widget key is
  // reported ahead of the missing actions.
  expectMapperError(
      [&] { mapToHomeworkHelperNewProblemResponse(row(HomeworkHelperNewProblemQuery::sql(), "hh-msg-new")); },
      Kind::invalidFieldType, "widget_key: unrecognized value 'Homework_Helper'");
}

// Only the CORE rows are deleted. The FOLLOW_UP rows stay, so the result-state cases show that
// remaining follow-up actions do not make up for missing core ones.
TEST_F(HomeworkHelperLocalRoad, CoreActionsAreRequiredAndFollowUpOnesAreNot) {
  // Without any widget action for the state, every mapper reports the core
  // actions under its label.
  db.exec("DELETE FROM kiv_velk_core_widget_actions WHERE action_type = 'CORE'");
  expectMapperError([&] { mapToHomeworkHelperInitiateResponse(row(HomeworkHelperInitiateQuery::sql(), "hh-msg-new")); },
                    Kind::missingRequiredField,
                    "homework_helper_initiate requires core widget actions but none were found");
  expectMapperError(
      [&] {
        mapToHomeworkHelperSelectMethodWithContentResponse(
            row(HomeworkHelperSelectMethodQuery::withContentSQL(), "hh-msg-content"));
      },
      Kind::missingRequiredField, "select_method (core mode) requires core widget actions but none were found");
  // This row still offers its follow-up actions, and the mapper refuses it all the same.
  expectMapperError(
      [&] {
        mapToHomeworkHelperSelectMethodResultResponse(
            row(HomeworkHelperSelectMethodQuery::resultSQL(), "hh-msg-result"));
      },
      Kind::missingRequiredField, "select_method (follow-up mode) requires core widget actions but none were found");
  expectMapperError(
      [&] { mapToHomeworkHelperExplainStepResponse(row(HomeworkHelperExplainStepQuery::sql(), "hh-msg-steps")); },
      Kind::missingRequiredField, "homework_helper_explain_step requires core widget actions but none were found");
}

// Tells apart two results that are easily confused: a follow-up set that is present but empty, and
// no set at all. The presence follows from the rows found for the state, not from the mapper
// chosen.
TEST_F(HomeworkHelperLocalRoad, FollowUpActionsAreWhateverTheStateOffers) {
  // A with-content widget that also offers a follow-up action: its empty
  // follow-up set is present and written as {}.
  db.exec(
      "INSERT INTO kiv_velk_core_widget_state_transitions (id, current_state_key, action_id, action_key, "
      "next_state_key) VALUES ('hh-t-extra', 'homework_helper_with_content', 'hh-fa-new', "
      "'homework_helper_new_problem', 'homework_helper_no_content')");
  const auto withFollowUp =
      mapToHomeworkHelperSelectSubjectResponse(row(HomeworkHelperSelectSubjectQuery::sql(), "hh-msg-content"));
  // The inserted transition offers homework_helper_new_problem, which makes the set present, but
  // the typed set for this state has no member for it, so the action's key does not appear in the
  // output.
  EXPECT_EQ(encode(*withFollowUp.widgets.at("homework_helper").actions.followUp), "{}");

  // A result widget without follow-up actions has no follow-up set.
  db.exec("DELETE FROM kiv_velk_core_widget_actions WHERE action_type = 'FOLLOW_UP'");
  // Solving still succeeds because the core rows are untouched; the optional is left without a
  // value instead of holding an empty set.
  const auto solved = mapToHomeworkHelperSolveResponse(row(HomeworkHelperSolveQuery::sql(), "hh-msg-result"));
  EXPECT_FALSE(solved.widgets.at("homework_helper").actions.followUp.has_value());
}

// These failures are DecodingErrors from reading the typed widget, not mapper errors, so they are
// caught by hand instead of through expectMapperError. Get steps is still offered, so the core
// list is not empty and the check for core actions passes; only the typed read notices the missing
// member.
TEST_F(HomeworkHelperLocalRoad, TheTypedWidgetFailsWithTheReadersErrorOnIncompleteActionSets) {
  // A result-steps widget that no longer offers explain step.
  db.exec("DELETE FROM kiv_velk_core_widget_actions WHERE id = 'hh-wa-explain'");
  const HomeworkHelperQueryRow steps = row(HomeworkHelperGetStepsQuery::sql(), "hh-msg-steps");
  try {
    mapToHomeworkHelperGetStepsResponse(steps);
    ADD_FAILURE() << "decoded";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
    // The path starts inside the widget, at "actions", and does not name the "widgets" map or the
    // widget's key.
    EXPECT_EQ(e.pathString(), "actions.core.homework_helper_explain_step");
  }
  // A choice whose options are gone is incomplete data: no invented list.
  db.exec("DELETE FROM kiv_velk_core_parameters WHERE parent_id = 'hh-p-style'");
  // The explain-step row deleted above does not matter here, because the with-content state does
  // not offer that action. Without child rows the style parameter has no "values" key at all, so
  // the error is keyNotFound and not an empty list.
  const HomeworkHelperQueryRow content = row(HomeworkHelperSelectStyleQuery::sql(), "hh-msg-content");
  try {
    mapToHomeworkHelperSelectStyleResponse(content);
    ADD_FAILURE() << "decoded";
  } catch (const DecodingError& e) {
    EXPECT_EQ(e.kind(), DecodingError::Kind::keyNotFound);
    EXPECT_EQ(e.pathString(), "actions.core.homework_helper_select_style.parameters.selected_style.values");
  }
}

TEST_F(HomeworkHelperLocalRoad, RowsThatDoNotDecodeAndMissingRowsAreTheHostsCase) {
  // The widget has no state record of the filtered state: a NULL state, no
  // row record.
  db.exec("DELETE FROM kiv_velk_core_widget_states WHERE state_key = 'homework_helper_result'");
  // The query still returns a row, with NULL as its state, and decoding refuses it before a mapper
  // could run. queryJsonRow hands over the undecoded row so that the decoding error itself can be
  // examined.
  const DecodingError error =
      testing::decodeFailure<HomeworkHelperQueryRow>(db.queryJsonRow(HomeworkHelperSolveQuery::sql(), "hh-msg-result"));
  EXPECT_EQ(error.kind(), DecodingError::Kind::valueNotFound);
  EXPECT_EQ(error.pathString(), "widget_state_key");

  // An unknown message gives zero rows, not a row of NULLs or an error, so a caller has to handle
  // the empty result before decoding.
  EXPECT_TRUE(db.queryJsonRows(HomeworkHelperInitiateQuery::sql(), "no-such-message").empty());
  db.exec("DELETE FROM kiv_velk_core_projects");
  // The id is one that maps well in other tests; without its project the query returns nothing
  // instead of a partial row.
  EXPECT_TRUE(db.queryJsonRows(HomeworkHelperInitiateQuery::sql(), "hh-msg-new").empty());
}

TEST_F(HomeworkHelperLocalRoad, TheMessageIdIsOnlyEverABoundValue) {
  // As a bound value the whole string is compared with the ids as one text and matches none. Were
  // it pasted into the SQL, the quote would end the literal and the OR would become part of the
  // condition.
  EXPECT_TRUE(db.queryJsonRows(HomeworkHelperInitiateQuery::sql(), "hh-msg-new' OR '1'='1").empty());
  // The control for the line above: the plain id finds exactly one row, so the empty result is due
  // to the added text and not to missing data.
  EXPECT_EQ(db.queryJsonRows(HomeworkHelperInitiateQuery::sql(), "hh-msg-new").size(), 1u);
}

}  // namespace
}  // namespace velk
