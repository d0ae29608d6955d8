// The homework helper's SQL texts: their exact form, and what they yield on
// real data in the SQLite test host.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <velk/core/key_list.hpp>
#include <velk/features/homework_helper/homework_helper_local_queries.hpp>
#include <velk/features/homework_helper/homework_helper_query_row.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"
#include "support/text_copies.hpp"

namespace velk {
namespace {

using testing::TestDatabase;
using Value = AnyCodableValue;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;

const std::vector<const std::string*>& allTexts() {
  static const std::vector<const std::string*> texts{&HomeworkHelperInitiateQuery::sql(),
                                                     &HomeworkHelperUploadImageQuery::sql(),
                                                     &HomeworkHelperSelectMethodQuery::withContentSQL(),
                                                     &HomeworkHelperSelectMethodQuery::resultSQL(),
                                                     &HomeworkHelperSelectStyleQuery::sql(),
                                                     &HomeworkHelperSelectSubjectQuery::sql(),
                                                     &HomeworkHelperSolveQuery::sql(),
                                                     &HomeworkHelperGetStepsQuery::sql(),
                                                     &HomeworkHelperExplainStepQuery::sql(),
                                                     &HomeworkHelperNewProblemQuery::sql()};
  return texts;
}

const std::string& noContentText() {
  static const std::string text = testing::readFixture("homework_helper/no_content_query.sql");
  return text;
}

std::string withFilter(std::string_view state) {
  const std::string filter = "WHERE ws.state_key = 'homework_helper_no_content'";
  std::string text = noContentText();
  text.replace(text.find(filter), filter.size(), "WHERE ws.state_key = '" + std::string(state) + "'");
  return text;
}

TEST(HomeworkHelperQueryTexts, EveryTextIsTheOneQueryWithItsStateFilter) {
  for (const std::string* text : {&HomeworkHelperInitiateQuery::sql(), &HomeworkHelperNewProblemQuery::sql()}) {
    EXPECT_EQ(testing::textCopyDifference(*text, "homework_helper/no_content_query.sql"), "");
  }
  for (const std::string* text :
       {&HomeworkHelperUploadImageQuery::sql(), &HomeworkHelperSelectMethodQuery::withContentSQL(),
        &HomeworkHelperSelectStyleQuery::sql(), &HomeworkHelperSelectSubjectQuery::sql()}) {
    EXPECT_EQ(*text, withFilter("homework_helper_with_content"));
  }
  EXPECT_EQ(HomeworkHelperSolveQuery::sql(), withFilter("homework_helper_result"));
  EXPECT_EQ(HomeworkHelperSelectMethodQuery::resultSQL(), withFilter("homework_helper_result"));
  EXPECT_EQ(HomeworkHelperGetStepsQuery::sql(), withFilter("homework_helper_result_steps"));
  EXPECT_EQ(HomeworkHelperExplainStepQuery::sql(), withFilter("homework_helper_result_steps"));
  EXPECT_EQ(detail::buildHomeworkHelperQuerySQL(HomeworkHelperWidgetState::homeworkHelperResultSteps),
            withFilter("homework_helper_result_steps"));

  for (const std::string* text : allTexts()) {
    // One filter line; single line feeds, spaces only, no final line feed.
    std::vector<std::string_view> lines;
    std::string_view rest = *text;
    for (auto at = rest.find('\n'); at != std::string_view::npos; at = rest.find('\n')) {
      lines.push_back(rest.substr(0, at));
      rest.remove_prefix(at + 1);
    }
    lines.push_back(rest);
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](std::string_view l) { return l.starts_with("    WHERE ws.state_key = 'homework_helper_"); }),
        1);
    EXPECT_EQ(lines.back(), "LEFT JOIN widget_state wst ON true;");
    EXPECT_EQ(text->find('\t'), std::string::npos);
    EXPECT_EQ(text->find('\r'), std::string::npos);
    // The message id is the one value that reaches the text, once.
    const auto at = text->find("?1");
    EXPECT_EQ(text->find("?1", at + 1), std::string::npos);
    EXPECT_EQ(text->find("?2"), std::string::npos);
  }
  // Built once: every read gives the same text object.
  EXPECT_EQ(&HomeworkHelperSolveQuery::sql(), &HomeworkHelperSolveQuery::sql());
}

// --- on data -------------------------------------------------------------------

class HomeworkHelperQueryData : public ::testing::Test {
 protected:
  void SetUp() override {
    db.loadFixture("homework_helper/widget.sql");
    db.loadFixture("homework_helper/messages.sql");
  }

  Object columns(const std::string& sql, std::string_view messageId) {
    return std::get<Object>(decode<Value>(db.queryJsonRow(sql, messageId)).value);
  }
  static Array jsonColumn(const Object& row, const char* name) {
    return std::get<Array>(decode<Value>(std::get<std::string>(row.at(name).value)).value);
  }
  static const Object& asObject(const Value& v) { return std::get<Object>(v.value); }

  TestDatabase db;
};

TEST_F(HomeworkHelperQueryData, TheRowCarriesItsColumnsWithTheJsonOnesAsText) {
  // Only a stored 1 is required.
  db.exec("UPDATE kiv_velk_core_action_parameters SET is_required = 2 WHERE id = 'hh-ap-subject'");
  const Object row = columns(HomeworkHelperSelectStyleQuery::sql(), "hh-msg-content");
  // One column per key of the row record (the object lists them by name).
  std::set<std::string_view> names, keys;
  for (const auto& [name, value] : row) names.insert(name);
  for (std::string_view key : keyListOf<HomeworkHelperQueryRow>()) keys.insert(key);
  EXPECT_EQ(names, keys);
  EXPECT_EQ(row.at("widget_state_key"), Value::string("homework_helper_with_content"));

  // Parameters in the stored order, each with its key.
  Array parameters = jsonColumn(row, "parameters_json");
  ASSERT_EQ(parameters.size(), 4u);
  EXPECT_EQ(asObject(parameters.at(0)).at("key"), Value::string("image_file_id"));

  // Actions of the state; solve has only an inactive link, so no links.
  for (const Value& entry : jsonColumn(row, "widget_actions_json")) {
    const Object& action = asObject(entry);
    SCOPED_TRACE(std::get<std::string>(action.at("action_key").value));
    EXPECT_EQ(action.at("action_type"), Value::string("CORE"));
    EXPECT_EQ(action.at("feature_key"), Value::string("homework_helper"));
    if (action.at("action_key") == Value::string("homework_helper_solve")) {
      EXPECT_EQ(action.at("param_links"), Value::null());
    } else {
      const Array links = std::get<Array>(action.at("param_links").value);
      ASSERT_EQ(links.size(), 1u);
      // A stored flag of 1 is true, anything else false.
      const bool styleLink = action.at("action_key") == Value::string("homework_helper_select_style");
      EXPECT_EQ(asObject(links.at(0)).at("is_required"), Value::bool_(styleLink));
    }
  }

  // Nodes by depth, then field order, those without one last.
  std::vector<std::string> order;
  for (const Value& node : jsonColumn(row, "param_tree_json")) {
    order.push_back(std::get<std::string>(asObject(node).at("id").value));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"hh-p-method", "hh-p-style", "hh-p-subject", "hh-p-method-auto",
                                             "hh-p-style-auto", "hh-p-subject-math", "hh-p-method-alg",
                                             "hh-p-style-high", "hh-p-subject-history", "hh-p-method-graph",
                                             "hh-p-style-phd", "hh-p-subject-algebra"}));
}

TEST_F(HomeworkHelperQueryData, EmptyListsAndSharedParameters) {
  // No stored parameters: "[]", not null.
  const Object fresh = columns(HomeworkHelperInitiateQuery::sql(), "hh-msg-new");
  EXPECT_EQ(fresh.at("parameters_json"), Value::string("[]"));

  // Both result states link the method once: it is listed once at depth 0.
  const Object result = columns(HomeworkHelperSolveQuery::sql(), "hh-msg-result");
  int methods = 0;
  for (const Value& node : jsonColumn(result, "param_tree_json")) {
    if (asObject(node).at("id") == Value::string("hh-p-method")) {
      ++methods;
      EXPECT_EQ(asObject(node).at("depth"), Value::int_(0));
    }
  }
  EXPECT_EQ(methods, 1);

  // A widget offering nothing in the state: both JSON lists are "[]".
  db.exec("DELETE FROM kiv_velk_core_widget_state_transitions WHERE current_state_key = 'homework_helper_result'");
  const Object bare = columns(HomeworkHelperSolveQuery::sql(), "hh-msg-result");
  EXPECT_EQ(bare.at("widget_actions_json"), Value::string("[]"));
  EXPECT_EQ(bare.at("param_tree_json"), Value::string("[]"));
}

std::vector<std::string> treeIds(const Array& nodes) {
  std::vector<std::string> ids;
  for (const Value& node : nodes) ids.push_back(std::get<std::string>(std::get<Object>(node.value).at("id").value));
  return ids;
}

TEST_F(HomeworkHelperQueryData, ACycleInTheParentIdsEndsAndAForestIsUnchanged) {
  // On a forest the text yields exactly the plain recursion's rows.
  EXPECT_EQ(db.queryJsonRow(HomeworkHelperSelectStyleQuery::sql(), "hh-msg-content"),
            db.queryJsonRow(testing::withoutDepthBound(HomeworkHelperSelectStyleQuery::sql()), "hh-msg-content"));
  EXPECT_EQ(db.queryJsonRow(HomeworkHelperGetStepsQuery::sql(), "hh-msg-steps"),
            db.queryJsonRow(testing::withoutDepthBound(HomeworkHelperGetStepsQuery::sql()), "hh-msg-steps"));
  const std::vector<std::string> forest =
      treeIds(jsonColumn(columns(HomeworkHelperSelectStyleQuery::sql(), "hh-msg-content"), "param_tree_json"));

  // A self-parented top-level node, and a two-node cycle through another
  // (the subject's first option is also its parent). Without the bound the
  // recursion would never end; with it the cycles' rows repeat, one depth
  // deeper each round, up to the bound, and no other row joins.
  db.exec("UPDATE kiv_velk_core_parameters SET parent_id = 'hh-p-style' WHERE id = 'hh-p-style'");
  db.exec("UPDATE kiv_velk_core_parameters SET parent_id = 'hh-p-subject-math' WHERE id = 'hh-p-subject'");
  const std::vector<std::string> cyclic =
      treeIds(jsonColumn(columns(HomeworkHelperSelectStyleQuery::sql(), "hh-msg-content"), "param_tree_json"));
  ASSERT_GT(cyclic.size(), forest.size());
  EXPECT_EQ(std::set<std::string>(cyclic.begin(), cyclic.end()), std::set<std::string>(forest.begin(), forest.end()));
}

}  // namespace
}  // namespace velk
