// The conditions the road reference reads from a text: columns told apart by
// the row they are read from, resolved through steps and subqueries, with
// the alternatives of an OR, the joins a COALESCE falls back from, and the
// filters against literals.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "docs/text_joins.hpp"

namespace {

using textjoins::Term;

const std::set<std::string> kTables = {"msgs", "side", "recs", "states", "params", "links"};

// "table.column@step" for a column, with "#n" telling its row apart from
// the others, numbered as they first appear; the final select's
// conditions come first, then each step's in the text's order.
std::vector<std::string> conditions(const std::string& sql) {
  const textjoins::TextJoins joins = textjoins::joinsOf(sql, kTables);
  std::vector<std::string> instances;
  auto text = [&](const Term& term) {
    if (term.kind != Term::Kind::column) return term.name();
    auto at = std::find(instances.begin(), instances.end(), term.instance);
    if (at == instances.end()) at = instances.insert(instances.end(), term.instance);
    return term.name() + "@" + term.step + "#" + std::to_string(at - instances.begin());
  };
  std::vector<std::string> out;
  for (const auto& c : joins.conditions) {
    std::string line = text(c.left);
    line += " = " + text(c.right);
    if (c.alternative) line += " (or)";
    if (c.fallback) line += " (fallback)";
    out.push_back(line);
  }
  return out;
}

TEST(TextJoins, ReadsEachConditionAsTheRowsItPutsTogether) {
  struct Case {
    const char* what;
    std::string sql;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"one table read in two steps is two rows, joined through a step's column",
       "WITH message_data AS (\n    SELECT m.id AS message_id, m.thread_id FROM msgs m WHERE m.id = ?1\n),\n"
       "side_data AS (SELECT s.thread_id AS other_thread FROM side s WHERE s.message_id = ?1),\n"
       "other AS (\n    SELECT m.id FROM side_data sd\n    JOIN msgs m ON m.thread_id = sd.other_thread\n)\n"
       "SELECT md.message_id FROM message_data md CROSS JOIN other o;",
       {"msgs.id@message_data#0 = ?1", "side.message_id@side_data#1 = ?1",
        "msgs.thread_id@other#2 = side.thread_id@side_data#1"}},
      {"a one-column subquery and IN read the subquery's column",
       "WITH st AS (SELECT s.key AS state_key FROM states s WHERE s.key = 'on'),\n"
       "top AS (SELECT DISTINCT l.param_id FROM links l)\n"
       "SELECT p.id FROM params p WHERE p.id IN (SELECT param_id FROM top) AND p.key = (SELECT state_key FROM st)",
       {"params.id@#0 = links.param_id@top#1", "params.key@#0 = states.key@st#2", "states.key@st#2 = 'on'"}},
      {"a COALESCE falls back from its subquery's join; the computed column joins as itself",
       "WITH md AS (\n    SELECT COALESCE(\n        (SELECT r.message_id FROM recs r WHERE r.id = m.specific_id),\n"
       "        m.id\n    ) AS effective_id\n    FROM msgs m\n    WHERE m.id = ?1\n)\n"
       "SELECT r.id FROM recs r JOIN md ON r.message_id = md.effective_id",
       {"recs.message_id@#0 = md.effective_id", "msgs.id@md#1 = ?1",
        "recs.id@md#2 = msgs.specific_id@md#1 (fallback)"}},
      {"the equalities of an OR are alternatives; comparisons in the select list are no conditions",
       "SELECT CASE WHEN s.flag = 1 THEN 'a' ELSE 'b' END FROM states s JOIN msgs m\n"
       "  ON (m.key IS NOT NULL AND s.key = m.key) OR (m.key IS NULL AND s.widget_id = m.widget_id)\n"
       "WHERE s.active = true",
       {"states.key@#0 = msgs.key@#1 (or)", "states.widget_id@#0 = msgs.widget_id@#1 (or)", "states.active@#0 = true"}},
  };
  for (const Case& c : cases) EXPECT_EQ(conditions(c.sql), c.expected) << c.what;
}

TEST(TextJoins, RefusesATextThatReadsWhatItDoesNotName) {
  EXPECT_THROW(conditions("SELECT x.id FROM unknown_table x"), std::runtime_error);
  EXPECT_THROW(conditions("SELECT m.id FROM msgs m WHERE q.id = m.id"), std::runtime_error);
}

}  // namespace
