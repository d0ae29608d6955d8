// The conditions the road reference reads from a text: columns told apart by
// the row they are read from, resolved through steps and subqueries, with
// the alternatives of an OR, the joins a COALESCE or IFNULL falls back from,
// the filters against literals, the tests for NULL, the exclusions of a
// NOT and the choices of an ORDER BY with a LIMIT; and the checks of those
// claims on a small database, which must fail where a claim does not hold.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "docs/text_claims.hpp"
#include "docs/text_joins.hpp"

namespace {

using textjoins::Term;

// Any other name a text selects from must be one of its steps, or reading it throws.
const std::set<std::string> kTables = {"msgs", "side", "recs", "states", "params", "links"};

// "table.column@step" for a column, with "#n" telling its row apart from
// the others, numbered as they first appear; the final select's
// conditions come first, then each step's in the text's order.
std::vector<std::string> conditions(const std::string& sql) {
  const textjoins::TextJoins joins = textjoins::joinsOf(sql, kTables);
  // Rows are numbered in the order in which the lines below first mention them, the left side
  // before the right. Changing the order of these loops, or of the conditions themselves,
  // therefore changes the numbers in the expected lines.
  std::vector<std::string> instances;
  auto text = [&](const Term& term) {
    // A computed column, a parameter or a literal is written by name alone, without step or
    // number, and takes no number from the columns.
    if (term.kind != Term::Kind::column) return term.name();
    auto at = std::find(instances.begin(), instances.end(), term.instance);
    // insert returns an iterator into the vector as it is after growing, so the subtraction below
    // is valid for a new row too.
    if (at == instances.end()) at = instances.insert(instances.end(), term.instance);
    return term.name() + "@" + term.step + "#" + std::to_string(at - instances.begin());
  };
  std::vector<std::string> out;
  for (const auto& c : joins.conditions) {
    std::string line = text(c.left);
    switch (c.kind) {
      case textjoins::Condition::Kind::equal: line += " = " + text(c.right); break;
      case textjoins::Condition::Kind::isNull: line += " IS NULL"; break;
      case textjoins::Condition::Kind::notIn: line += " NOT IN " + text(c.right); break;
    }
    if (c.alternative) line += " (or)";
    if (c.fallback) line += " (fallback)";
    // Index 0 is a real exclusion; -1 means that the condition stands in none.
    if (c.exclusion >= 0) line += " (not " + std::to_string(c.exclusion) + ")";
    out.push_back(line);
  }
  for (std::size_t i = 0; i < joins.exclusions.size(); ++i) {
    const auto& e = joins.exclusions[i];
    std::string line = "exclusion " + std::to_string(i) + " in '" + e.step + "' of";
    for (const auto& rows : e.rows) line += " " + rows;
    // With no steps read the line ends in "reads", as in the NOT EXISTS case.
    line += ": " + e.text + "; reads";
    for (const auto& step : e.reads) line += " " + step;
    out.push_back(line);
  }
  for (const auto& [step, tables] : joins.unused) {
    // Names tables and not steps: link_data reads links and the step md, and its line says
    // "reading links".
    std::string line = "unused " + step + " reading";
    for (const auto& table : tables) line += " " + table;
    out.push_back(line);
  }
  for (const auto& c : joins.choices) {
    // Choices come last and share the row numbers of the conditions, so an order by a column
    // already compared shows the same number as there.
    out.push_back("choice in '" + c.step + "': first " + c.limit + " by " + text(c.ordered) +
                  (c.descending ? " descending" : " ascending") + " (" + c.order + ")");
  }
  return out;
}

// Compares whole lists, so a condition too many fails as much as a missing one, and so does a
// wrong order.
TEST(TextJoins, ReadsEachConditionAsTheRowsItPutsTogether) {
  struct Case {
    const char* what;
    std::string sql;
    std::vector<std::string> expected;
  };
  // In the first case msgs is row 0 in message_data and row 2 in other, since each step reads it
  // anew, while sd.other_thread leads back to row 1, the side row that side_data already compared.
  // In the COALESCE case recs is row 0 in the final select and row 2 in the subquery, but
  // m.specific_id there is row 1, the message of the enclosing step.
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
       {"states.key@#0 = msgs.key@#1 (or)", "msgs.key@#1 IS NULL (or)", "states.widget_id@#0 = msgs.widget_id@#1 (or)",
        "states.active@#0 = true"}},
      // One row per condition shape.
      {"IFNULL falls back from its subquery's join as COALESCE does",
       "SELECT IFNULL((SELECT r.id FROM recs r WHERE r.message_id = m.id), 'none') FROM msgs m WHERE m.id = ?1",
       {"msgs.id@#0 = ?1", "recs.message_id@#1 = msgs.id@#0 (fallback)"}},
      {"an OR inside parentheses makes alternatives of its own equalities only",
       "SELECT s.id FROM states s JOIN msgs m ON s.active = 1 AND (s.key = m.key OR s.widget_id = m.widget_id)",
       {"states.active@#0 = 1", "states.key@#0 = msgs.key@#1 (or)", "states.widget_id@#0 = msgs.widget_id@#1 (or)"}},
      {"a doubled quote stays inside its literal",
       "SELECT s.id FROM states s WHERE s.key = 'it''s' AND s.widget_id = 'w'",
       {"states.key@#0 = 'it''s'", "states.widget_id@#0 = 'w'"}},
      {"a comparison with true or false is a filter",
       "SELECT s.id FROM states s WHERE s.active = false AND s.flag = TRUE",
       {"states.active@#0 = false", "states.flag@#0 = TRUE"}},
      {"IS NULL tests a column; IS NOT NULL and a NULL test in the select list do not",
       "SELECT CASE WHEN p.key IS NULL THEN 1 END FROM params p WHERE p.parent_id IS NULL AND p.key IS NOT NULL",
       {"params.parent_id@#0 IS NULL"}},
      {"the conditions inside NOT (...), its subqueries' too, belong to the exclusion",
       "WITH allowed AS (SELECT 'a' AS v)\nSELECT c.id FROM params c WHERE c.depth > 0 AND NOT (\n"
       "  EXISTS (SELECT 1 FROM params p WHERE p.id = c.parent_id AND p.key = 'fmt')\n"
       "  AND c.value NOT IN (SELECT v FROM allowed)\n) AND c.key = ?1",
       {"params.value@#0 NOT IN allowed.v (not 0)", "params.key@#0 = ?1", "params.id@#1 = params.parent_id@#0 (not 0)",
        "params.key@#1 = 'fmt' (not 0)",
        "exclusion 0 in '' of params: NOT (EXISTS (SELECT 1 FROM params p WHERE p.id = c.parent_id AND p.key = "
        "'fmt') AND c.value NOT IN (SELECT v FROM allowed)); reads allowed"}},
      {"NOT EXISTS is an exclusion of its subquery's conditions",
       "SELECT l.id FROM links l WHERE NOT EXISTS (SELECT 1 FROM params p WHERE p.id = l.param_id)",
       {"params.id@#0 = links.param_id@#1 (not 0)",
        "exclusion 0 in '' of links: NOT EXISTS (SELECT 1 FROM params p WHERE p.id = l.param_id); reads"}},
      {"a step that no later step and not the final select reads adds no condition; the steps it reads stay used",
       "WITH md AS (SELECT m.id AS message_id FROM msgs m WHERE m.id = ?1),\n"
       "link_data AS (SELECT l.param_id FROM links l JOIN md ON l.id = md.message_id WHERE l.param_id = 'x'),\n"
       "also_unused AS (SELECT s.id FROM side s JOIN link_data ld ON s.id = ld.param_id),\n"
       "used_inside AS (SELECT r.id FROM recs r WHERE r.id = ?1)\n"
       "SELECT md.message_id FROM md WHERE EXISTS (SELECT 1 FROM used_inside u WHERE u.id = md.message_id)",
       {"msgs.id@md#0 = ?1", "recs.id@used_inside#1 = ?1", "recs.id@used_inside#1 = msgs.id@md#0",
        "unused link_data reading links", "unused also_unused reading side"}},
      {"ORDER BY with LIMIT is a choice of rows; ORDER BY alone and LIMIT alone are not",
       "WITH newest AS (\n    SELECT m.id FROM msgs m JOIN side s ON s.message_id = m.id\n"
       "    ORDER BY m.created_at DESC, m.id\n    LIMIT 1\n),\n"
       "ordered AS (SELECT r.id FROM recs r ORDER BY r.id),\nany_one AS (SELECT r.id FROM recs r LIMIT 1)\n"
       "SELECT n.id FROM newest n CROSS JOIN ordered o CROSS JOIN any_one a",
       {"side.message_id@newest#0 = msgs.id@newest#1",
        "choice in 'newest': first 1 by msgs.created_at@newest#1 descending (m.created_at DESC, m.id)"}},
  };
  // The description is printed on failure, since the loop gives the cases no names of their own.
  for (const Case& c : cases) EXPECT_EQ(conditions(c.sql), c.expected) << c.what;
}

TEST(TextJoins, RefusesATextThatReadsWhatItDoesNotName) {
  // Fails while the sources are read: the name is neither in kTables nor a step.
  EXPECT_THROW(conditions("SELECT x.id FROM unknown_table x"), std::runtime_error);
  // Here the source is known, but no alias q is in reach when the comparison is resolved.
  EXPECT_THROW(conditions("SELECT m.id FROM msgs m WHERE q.id = m.id"), std::runtime_error);
}

// A small database: two messages in one thread, two states, a parameter
// tree with a root and its two children, both of a value the exclusion
// below allows (as in the least rows, where nothing it drops is left).
std::shared_ptr<sqlite3> smallDatabase() {
  sqlite3* raw = nullptr;
  sqlite3_open(":memory:", &raw);
  // The pointer owns the connection before the tables are made, so it is closed even if making
  // them throws.
  std::shared_ptr<sqlite3> db(raw, sqlite3_close);
  // All the names in kTables exist here, recs and links without rows. The cases lean on a few
  // differences: m2 is newer than m1 in the same thread, one state of the two is on, and p is the
  // one parameter without a parent.
  textclaims::exec(raw,
                   "CREATE TABLE msgs (id TEXT PRIMARY KEY, thread_id TEXT, created_at TEXT, key TEXT);"
                   "CREATE TABLE side (id TEXT PRIMARY KEY, message_id TEXT);"
                   "CREATE TABLE states (id TEXT PRIMARY KEY, key TEXT, active INTEGER);"
                   "CREATE TABLE params (id TEXT PRIMARY KEY, key TEXT, value TEXT, parent_id TEXT);"
                   "CREATE TABLE recs (id TEXT PRIMARY KEY); CREATE TABLE links (id TEXT PRIMARY KEY, param_id TEXT);"
                   "INSERT INTO msgs VALUES ('m1', 't', '2026-01-01', 'k'), ('m2', 't', '2026-01-02', 'k');"
                   "INSERT INTO side VALUES ('s1', 'm1'), ('s2', 'm2');"
                   "INSERT INTO states VALUES ('st1', 'on', 1), ('st2', 'off', 0);"
                   "INSERT INTO params VALUES ('p', 'fmt', NULL, NULL), ('c1', 'x', 'a', 'p'), ('c2', 'y', 'a', 'p');");
  return db;
}

// The check's verdict on a text: "holds", or the failure it names.
std::string verdict(const std::string& sql, const std::function<void(textclaims::TextConditions&)>& misread = {}) {
  // A fresh database for each verdict, so no case depends on rows that another one left behind.
  const auto db = smallDatabase();
  textclaims::TextConditions read = textclaims::conditionsOf(sql, db.get());
  // Changes the claims after they are read and before they are checked, so a case can show that a
  // wrong reading of a correct text is noticed. It runs outside the try, so an exception from it
  // is not taken for a verdict. An empty function is skipped.
  if (misread) misread(read);
  try {
    // The name T comes back at the start of the failure messages expected below. The two values
    // are a message's id and the root parameter's key in the small database, for the texts that
    // use ?1 and ?2.
    textclaims::checkConditions("T", sql, read, {"m1", "fmt"}, db.get());
    return "holds";
  } catch (const std::runtime_error& e) {
    // Other kinds of exception pass through and fail the test instead of becoming a verdict.
    return e.what();
  }
}

TEST(TextClaims, EachClaimHoldsOnTheRowsOrTheCheckFails) {
  // Used by two cases, as read and misread, so that the difference between their verdicts comes
  // from the reading and not from the text.
  const std::string exclusion =
      "WITH allowed AS (SELECT 'a' AS v)\nSELECT c.id, c.value FROM params c WHERE NOT (\n"
      "  EXISTS (SELECT 1 FROM params p WHERE p.id = c.parent_id AND p.key = 'fmt')\n"
      "  AND c.value NOT IN (SELECT v FROM allowed))";
  // An exclusion's filter read as a filter of rows that hold it.
  auto asFilter = [](textclaims::TextConditions& read) {
    for (const auto& c : read.exclusions.at(0).conditions) {
      // Of the three conditions inside the NOT, p.key = 'fmt' alone compares with a literal. The
      // second compares two columns, and the value list is a computed column of allowed, so the
      // failure names params.key.
      if (c.right.kind == textclaims::Term::Kind::literal) read.filters.push_back(c);
    }
    // The exclusion goes, so that the same condition is not claimed in both ways.
    read.exclusions.clear();
  };
  // Two of the failing texts use a LEFT JOIN, which keeps its left row with or without a match:
  // the condition in its ON cannot remove the message the text selects, so a claim that it filters
  // or tests something must fail. The same filter on states.key in a plain JOIN holds. The last
  // two cases share a text as well: m2 is the newest message, and turning the claimed direction
  // round is what makes the second fail.
  const struct {
    const char* what;
    std::string sql;
    // Left empty where the claims are checked as they were read.
    std::function<void(textclaims::TextConditions&)> misread;
    std::string verdict;
  } cases[] = {
      {"a filter that keeps only the rows holding it",
       "SELECT m.id FROM msgs m JOIN states s ON s.key = 'on'",
       {},
       "holds"},
      {"a filter that the rows hold but that filters nothing fails",
       "SELECT m.id FROM msgs m LEFT JOIN states s ON s.key = 'on' WHERE m.id = ?1",
       {},
       "T: the filter on states.key filters nothing"},
      {"a comparison with false filters too", "SELECT s.id FROM states s WHERE s.active = false", {}, "holds"},
      {"a root of the tree, narrowed by the bound key",
       "SELECT c.id FROM params p JOIN params c ON c.parent_id = p.id WHERE p.key = ?2 AND p.parent_id IS NULL",
       {},
       "holds"},
      {"a NULL test that tests nothing fails",
       "SELECT m.id FROM msgs m LEFT JOIN params p ON p.parent_id IS NULL WHERE m.id = ?1",
       {},
       "T: params.parent_id IS NULL, given a value, changes nothing: the text reads no root"},
      {"an exclusion keeps every row but those it drops", exclusion, {}, "holds"},
      {"an exclusion read as a filter of the rows that hold it fails", exclusion, asFilter,
       "T: the filter on params.key filters nothing"},
      {"the newest message of the thread",
       "WITH newest AS (SELECT m.id FROM msgs m JOIN side s ON s.message_id = m.id WHERE m.thread_id = 't'\n"
       "    ORDER BY m.created_at DESC LIMIT 1)\nSELECT id FROM newest",
       {},
       "holds"},
      {"a choice whose order is the other way round fails",
       "WITH newest AS (SELECT m.id FROM msgs m JOIN side s ON s.message_id = m.id WHERE m.thread_id = 't'\n"
       "    ORDER BY m.created_at DESC LIMIT 1)\nSELECT id FROM newest",
       [](textclaims::TextConditions& read) { read.choices.at(0).descending = false; },
       "T: `newest`: a copy of its rows first in the order is not taken: it chooses by nothing"},
  };
  // The full message is compared, so a case that fails for another reason than the one it is about
  // does not pass.
  for (const auto& c : cases) EXPECT_EQ(verdict(c.sql, c.misread), c.verdict) << c.what;
}

}  // namespace
