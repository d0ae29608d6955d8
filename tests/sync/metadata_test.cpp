/*
 * Checks the JSON form of the metadata records at three levels: single rows, the older mutations
 * that pair upserted with deleted rows, and the records that gather the mutations or the locally
 * held ids of several tables. The tables of cases run through roundTrip and runCases, so an
 * expected failure must match in both kind and coding path, and the path grows with the nesting,
 * as in widgets.deleted[0].updated_at. Other tests compare exact text where key order matters, or
 * look at decoded members directly. The fragments kTimes and kEmpty are shared by the cases.
 */
#include <gtest/gtest.h>

#include <velk/sync/metadata_rows.hpp>
#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/mutations.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// Two key-value pairs without braces or a leading comma. Whoever appends them must put a comma
// before them when other keys precede, and close the object.
const std::string kTimes = R"("created_at":"c","updated_at":"u")";
// A complete mutation with nothing in it, spelled as encode writes it, because one test compares
// it as exact text.
const std::string kEmpty = R"({"upserted":[],"deleted":[]})";

TEST(MetadataRows, DecodingTable) {
  const auto transitions = roundTrip<WidgetStateTransitionsTable>();
  const auto featureActions = roundTrip<FeatureActionsTable>();
  const auto featureActionsV2 = roundTrip<FeatureActionsTableV2>();
  const auto widgetActions = roundTrip<WidgetActionsTable>();
  const auto parameters = roundTrip<ParametersTable>();
  const auto links = roundTrip<ActionParametersTable>();
  const auto linksV2 = roundTrip<ActionParametersTableV2>();
  // Leaves out "required", so each parameter case can append its own value for that key: false, 1,
  // "true" or null.
  const std::string param = R"("id":"@u","key":"k","type":"t","value":"v","display_name":"d",)" + kTimes;
  // As written: "required" before "display_name", the times last.
  const std::string paramOut =
      R"({"id":"@U","key":"k","type":"t","value":"v","required":false,"display_name":"d",)" + kTimes + "}";
  const std::string link = R"("id":"@u","feature_action_id":"@u","parameter_id":"@u",)" + kTimes;
  auto linkOut = [](const std::string& flags) {
    // kTimes follows `flags` directly, so a non-empty `flags` must end with a comma; an empty one
    // needs none, as the comma after parameter_id already separates the keys.
    return R"({"id":"@U","feature_action_id":"@U","parameter_id":"@U",)" + flags + kTimes + "}";
  };
  // Booleans are strict: 1, 0 and "true" are typeMismatch, while null for the mandatory `required`
  // is valueNotFound. For the optional is_required, null is accepted and the key is left out on
  // writing. An empty string is still a value, so "default_value":"" is written back. The id "@u-"
  // expands to a valid UUID plus a dash and must be refused as dataCorrupted.
  runCases({
      ok("transition without a current state", transitions,
         R"({"id":"@u","action_key":"a","next_state_key":"n","current_state_key":null,"action_id":"x",)" + kTimes + "}",
         R"({"id":"@U","action_key":"a","next_state_key":"n",)" + kTimes + "}"),
      fails("transition needs its next state", transitions, R"({"id":"@u","action_key":"a",)" + kTimes + "}",
            Kind::keyNotFound, "next_state_key"),
      ok("older feature action drops feature_id", featureActions,
         R"({"id":"@u","key":"k","feature_id":"f",)" + kTimes + "}", R"({"id":"@U","key":"k",)" + kTimes + "}"),
      fails("newer feature action needs feature_id", featureActionsV2, R"({"id":"@u","key":"k",)" + kTimes + "}",
            Kind::keyNotFound, "feature_id"),
      ok("feature_id is any text", featureActionsV2,
         R"({"id":"@u","key":"k","feature_id":"not-a-uuid",)" + kTimes + "}",
         R"({"id":"@U","key":"k","feature_id":"not-a-uuid",)" + kTimes + "}"),
      ok("action type is kept as text", widgetActions,
         R"({"id":"@u","feature_action_id":"@u","action_type":"SIDEWAYS","widget_id":"w",)" + kTimes + "}",
         R"({"id":"@U","feature_action_id":"@U","action_type":"SIDEWAYS",)" + kTimes + "}"),
      fails("feature action id must be a UUID", widgetActions,
            R"({"id":"@u","feature_action_id":"@u-","action_type":"CORE",)" + kTimes + "}", Kind::dataCorrupted,
            "feature_action_id"),
      ok("parameter with a JSON Boolean, extra columns dropped", parameters,
         "{" + param + R"(,"required":false,"parent_id":"p","field_order":1})", paramOut),
      fails("1 is no Boolean", parameters, "{" + param + R"(,"required":1})", Kind::typeMismatch, "required"),
      fails("\"true\" is no Boolean", parameters, "{" + param + R"(,"required":"true"})", Kind::typeMismatch,
            "required"),
      fails("required may not be null", parameters, "{" + param + R"(,"required":null})", Kind::valueNotFound,
            "required"),
      ok("older link drops the newer columns", links,
         "{" + link + R"(,"default_value":"d","is_default":true,"is_required":true,"is_active":1})", linkOut("")),
      ok("newer link with only the older keys", linksV2, "{" + link + "}", linkOut("")),
      ok("newer link with its flags", linksV2,
         "{" + link + R"(,"default_value":"","is_default":false,"is_required":null})",
         linkOut(R"("default_value":"","is_default":false,)")),
      fails("0 is no Boolean for is_required", linksV2, "{" + link + R"(,"is_required":0})", Kind::typeMismatch,
            "is_required"),
  });
}

// The record takes creation before update but writes update before creation. Both are texts, so
// exchanging them would compile; the different values "created" and "updated" show which is which.
TEST(MetadataRows, WidgetStatesWriteUpdateBeforeCreation) {
  WidgetStatesTable state{*UUID::parse(kUuidLower), "qr_code_result", "created", "updated"};
  EXPECT_EQ(state.createdAt, "created");
  EXPECT_EQ(state.updatedAt, "updated");
  // Compared as exact text, because a structural comparison is not meant to judge the order of
  // keys.
  EXPECT_EQ(encode(state),
            withUuids(R"({"id":"@U","state_key":"qr_code_result","updated_at":"updated","created_at":"created"})"));
  // The keys arrive in a different order from the written one, with an extra widget_id. Decoding
  // must go by name and ignore the extra key.
  auto decoded = decode<WidgetStatesTable>(
      withUuids(R"({"created_at":"created","widget_id":"w","updated_at":"updated","state_key":"s","id":"@u"})"));
  EXPECT_EQ(decoded.createdAt, "created");
  EXPECT_EQ(decoded.updatedAt, "updated");
}

TEST(MetadataRows, TableNamesAndProtocol) {
  EXPECT_EQ(WidgetsTable::tableName, "kiv_velk_core_widgets");
  EXPECT_EQ(WidgetStatesTable::tableName, "kiv_velk_core_widget_states");
  EXPECT_EQ(WidgetStateTransitionsTable::tableName, "kiv_velk_core_widget_state_transitions");
  // The two shapes of a feature action differ in their columns but must name the same table.
  EXPECT_EQ(FeatureActionsTableV2::tableName, FeatureActionsTable::tableName);
  EXPECT_EQ(WidgetActionsTable::tableName, "kiv_velk_core_widget_actions");
  EXPECT_EQ(ParametersTable::tableName, "kiv_velk_core_parameters");
  EXPECT_EQ(ActionParametersTableV2::tableName, "kiv_velk_core_action_parameters");
  // Both shapes of the versioned records are listed, so a change to either that breaks the
  // protocol stops the build.
  static_assert(BaseTableProtocol<WidgetsTable> && BaseTableProtocol<WidgetStatesTable> &&
                BaseTableProtocol<WidgetStateTransitionsTable> && BaseTableProtocol<FeatureActionsTable> &&
                BaseTableProtocol<FeatureActionsTableV2> && BaseTableProtocol<WidgetActionsTable> &&
                BaseTableProtocol<ParametersTable> && BaseTableProtocol<ActionParametersTable> &&
                BaseTableProtocol<ActionParametersTableV2>);
}

TEST(OlderMutations, DecodingTable) {
  const auto widgets = roundTrip<WidgetsTableMutation>();
  const auto engines = roundTrip<FeatureEngineTableMutation>();
  const auto efforts = roundTrip<ThinkingEffortsTableMutation>();
  const std::string widget = R"({"id":"@u","key":"w",)" + kTimes + "}";
  const std::string widgetOut = R"({"id":"@U","key":"w",)" + kTimes + "}";
  // Paths count rows from 0: with a good first row and a bad second one, the error lies at
  // upserted[1].id and the whole mutation fails. The input {"upserted":null} has two errors, and
  // the null is reported before the missing `deleted` because upserted is read first. In a deleted
  // row, updated_at is required, and a deleted_at beside it is dropped on writing.
  runCases({
      ok("two empty lists, extra keys ignored", widgets, R"({"upserted":[],"deleted":[],"has_more":true})", kEmpty),
      fails("deleted is required", widgets, R"({"upserted":[]})", Kind::keyNotFound, "deleted"),
      fails("deleted may not be null", widgets, R"({"upserted":[],"deleted":null})", Kind::valueNotFound, "deleted"),
      fails("upserted must be an array", widgets, R"({"upserted":{},"deleted":[]})", Kind::typeMismatch, "upserted"),
      fails("upserted is read first", widgets, R"({"upserted":null})", Kind::valueNotFound, "upserted"),
      fails("one bad row fails the mutation", widgets,
            R"({"upserted":[)" + widget + R"(,{"id":"abc","key":"w",)" + kTimes + R"(}],"deleted":[]})",
            Kind::dataCorrupted, "upserted[1].id"),
      ok("deleted rows are BaseTable", widgets,
         R"({"upserted":[)" + widget + R"(],"deleted":[{"id":"@u","updated_at":"t","deleted_at":"x"}]})",
         R"({"upserted":[)" + widgetOut + R"(],"deleted":[{"id":"@U","updated_at":"t"}]})"),
      fails("a newer-shape deleted row fails", widgets, R"({"upserted":[],"deleted":[{"id":"@u","deleted_at":"t"}]})",
            Kind::keyNotFound, "deleted[0].updated_at"),
      fails("a deleted row id must be a UUID", engines, R"({"upserted":[],"deleted":[{"id":"x","updated_at":"t"}]})",
            Kind::dataCorrupted, "deleted[0].id"),
      fails("catalogue rows decode by their own rules", efforts,
            R"({"upserted":[{"id":"@u","key":"HIGH","display_name":"d","marketing_label":"m",)" + kTimes +
                R"(}],"deleted":[]})",
            Kind::dataCorrupted, "upserted[0].key"),
  });
}

TEST(OlderMutations, CatalogueMutationsAreBuiltAndChanged) {
  // Starts with two empty lists, which must be written as empty arrays and not left out. The row
  // is then added in place, so this also needs `deleted` to be a list that callers can change.
  UserEnginesTableMutation mutation{{}, {}};
  EXPECT_EQ(encode(mutation), kEmpty);
  mutation.deleted.push_back(BaseTable{*UUID::parse(kUuidLower), "t"});
  expectSameJson(encode(mutation), withUuids(R"({"upserted":[],"deleted":[{"id":"@U","updated_at":"t"}]})"));
}

// Gives all seven tables the same member text, which must be complete JSON. The order of the keys
// matters to the callers below: one edits the first member, widgets, and another cuts off the
// last, action_parameters.
std::string allSeven(const std::string& member) {
  std::string out = "{";
  for (const char* key : {"widgets", "widget_states", "widget_actions", "widget_state_transitions", "parameters",
                          "feature_actions", "action_parameters"}) {
    // Only the opening brace is present before the first key, so the size is 1 and no comma is
    // written; each later key gets one.
    if (out.size() > 1) out += ',';
    out += '"';
    out += key;
    out += "\":" + member;
  }
  return out + "}";
}

TEST(MetadataTables, DecodingTable) {
  const auto tables = roundTrip<MetadataTables>();
  const auto localIds = roundTrip<MetadataLocalIDs>();
  // The line break inside this text does no harm, since runCases decodes both sides before
  // comparing them.
  const std::string sixEmpty =
      R"({"widgets":[],"widget_states":[],"widget_state_transitions":[],"widget_actions":[],"feature_actions":[],
          "parameters":[]})";
  std::string withoutActionParameters = allSeven(kEmpty);
  // Erases from the comma before the key to the end of the text, closing brace included, which is
  // why the next statement adds a brace. This works only while action_parameters is the last key
  // of allSeven; a key after it would be cut off too.
  withoutActionParameters.erase(withoutActionParameters.find(R"(,"action_parameters")"));
  withoutActionParameters += "}";
  std::string missingDeleted = allSeven(kEmpty);
  // Replaces the first empty mutation found, which belongs to widgets because that key comes
  // first. The expected path widgets.deleted depends on this.
  missingDeleted.replace(missingDeleted.find(kEmpty), kEmpty.size(), R"({"upserted":[]})");
  // When every member has the same bad deleted row, the error is reported for widgets, the first
  // one read. The local ids hold plain lists of rows instead of mutations and have six tables: an
  // action_parameters key is ignored even though its row has an invalid id. With only widgets
  // given, the error names widget_states, the next key in the record's order.
  runCases({
      ok("seven empty mutations", tables, allSeven(kEmpty), allSeven(kEmpty)),
      fails("action_parameters is required", tables, withoutActionParameters, Kind::keyNotFound, "action_parameters"),
      fails("a member without deleted fails the whole record", tables, missingDeleted, Kind::keyNotFound,
            "widgets.deleted"),
      fails("the newer deleted element fails here too", tables,
            allSeven(R"({"upserted":[],"deleted":[{"id":"@u","deleted_at":"t"}]})"), Kind::keyNotFound,
            "widgets.deleted[0].updated_at"),
      ok("six empty lists, action_parameters ignored", localIds,
         R"({"widgets":[],"widget_states":[],"widget_state_transitions":[],"widget_actions":[],"feature_actions":[],
             "parameters":[],"action_parameters":[{"id":"bad"}]})",
         sixEmpty),
      fails("parameters is required", localIds,
            R"({"widgets":[],"widget_states":[],"widget_state_transitions":[],"widget_actions":[],
                "feature_actions":[]})",
            Kind::keyNotFound, "parameters"),
      fails("a held row id must be a UUID", localIds,
            R"({"widgets":[{"id":"abc","updated_at":"t"}],"widget_states":[],"widget_state_transitions":[],
                "widget_actions":[],"feature_actions":[],"parameters":[]})",
            Kind::dataCorrupted, "widgets[0].id"),
      fails("a held row with deleted_at instead of updated_at", localIds,
            R"({"widgets":[],"widget_states":[],"widget_state_transitions":[],"widget_actions":[],
                "feature_actions":[{"id":"@u","deleted_at":"t"}],"parameters":[]})",
            Kind::keyNotFound, "feature_actions[0].updated_at"),
      fails("keys are read in the record's order", localIds, R"({"widgets":[]})", Kind::keyNotFound, "widget_states"),
  });
}

TEST(MetadataTables, LocalIdsWriteTheirOwnOrder) {
  // An exact text comparison of a default-built record: each list is written even when empty, and
  // widget_state_transitions comes before widget_actions, the reverse of the order in allSeven.
  EXPECT_EQ(encode(MetadataLocalIDs{}),
            R"({"widgets":[],"widget_states":[],"widget_state_transitions":[],"widget_actions":[],)"
            R"("feature_actions":[],"parameters":[]})");
}

// Puts rows into several tables at once, both upserted and deleted, so that a member decoded into
// the wrong table would show up in the checks below.
TEST(MetadataTables, RowsSurviveARoundTrip) {
  const std::string input = withUuids(
      R"({"widgets":{"upserted":[{"id":"@u","key":"qr","created_at":"c","updated_at":"u"}],"deleted":[]},
          "widget_states":{"upserted":[],"deleted":[{"id":"@u","updated_at":"t"}]},
          "widget_actions":{"upserted":[],"deleted":[]},
          "widget_state_transitions":{"upserted":[{"id":"@u","action_key":"a","next_state_key":"n",
                                                   "created_at":"c","updated_at":"u"}],"deleted":[]},
          "parameters":{"upserted":[{"id":"@u","key":"k","type":"t","value":"v","required":true,
                                     "display_name":"d","created_at":"c","updated_at":"u"}],"deleted":[]},
          "feature_actions":{"upserted":[],"deleted":[]},
          "action_parameters":{"upserted":[],"deleted":[]}})");
  auto tables = decode<MetadataTables>(input);
  // Ends the test when the list is not of size 1, before the next line indexes its first row.
  ASSERT_EQ(tables.widgets.upserted.size(), 1u);
  EXPECT_EQ(tables.widgets.upserted[0].key, "qr");
  EXPECT_TRUE(tables.parameters.upserted[0].required);
  // The input has no current_state_key, so the optional must be empty.
  EXPECT_FALSE(tables.widgetStateTransitions.upserted[0].currentStateKey);
  // Compares decoded records, not texts: the input spells its ids in lower case and encode writes
  // them in upper case, so the two JSON texts would differ although the records are equal.
  EXPECT_EQ(decode<MetadataTables>(encode(tables)), tables);
}

}  // namespace
}  // namespace velk
