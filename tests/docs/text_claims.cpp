/*
 * Turns the conditions of an SQL text into testable claims and probes joins, filters, roots,
 * exclusions and choices against a live SQLite database. conditionsOf classifies what the join
 * parser found, and checkConditions hands the result to a Checker. The Checker builds small SQL
 * changes, applies them through underChange and compares the text's output before and after. Since
 * underChange rolls back, successive probes start from the same rows. Comparison rests on
 * resultsOfTexts, which flattens the rows to one string, and withValueMarked, which hides a mere
 * rename so that a lost row stands out.
 */
#include "text_claims.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>

namespace textclaims {

// sqlite3_exec runs a whole list separated by semicolons and stops at the first error. underChange
// relies on this when it puts a SAVEPOINT in front of a change that may itself hold several
// statements.
void exec(sqlite3* db, const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    // The message belongs to SQLite's allocator, so it is copied into a string before being freed
    // and before the throw leaves this scope.
    const std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error(text + " in: " + sql);
  }
}

std::vector<std::string> singleColumn(sqlite3* db, const std::string& sql) {
  std::vector<std::string> values;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    // The pointer from sqlite3_column_text dies at the next step or finalize, so the value is
    // copied at once. A NULL and a stored string 'NULL' come out alike; callers that must tell
    // them apart filter with IS NOT NULL in the SQL.
    values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
  }
  sqlite3_finalize(statement);
  return values;
}

// Lets SQLite's own quote() do the escaping: it's becomes 'it''s', with the outer quotes included.
// The result can be pasted straight into a statement, as renamed and narrowed need.
std::string quoted(sqlite3* db, const std::string& text) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT quote(?1)", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  sqlite3_step(statement);
  std::string out(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  return out;
}

std::vector<std::string> tableNames(sqlite3* db) {
  return singleColumn(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
}

// Ordering by cid matters to rowCopy, whose INSERT names no columns and so matches values by
// position. An unknown table gives an empty list.
std::vector<std::string> columnsOf(sqlite3* db, const std::string& table) {
  return singleColumn(db, "SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid");
}

// Only builds the statement; the caller runs it. For a table t(id, name), rowid 3 and changed
// "name" it gives: INSERT INTO t SELECT id, coalesce(name || '~', '~') FROM t WHERE rowid = 3. The
// coalesce is needed because NULL || '~' is NULL, which would leave the copy unchanged.
std::string rowCopy(sqlite3* db, const std::string& table, const std::string& rowid, const std::string& changed) {
  std::string values;
  for (const std::string& column : columnsOf(db, table)) {
    values += (values.empty() ? "" : ", ") + (column == changed ? "coalesce(" + column + " || '~', '~')" : column);
  }
  return "INSERT INTO " + table + " SELECT " + values + " FROM " + table + " WHERE rowid = " + rowid;
}

// Flattens rows so that two runs can be compared as strings: a row holding a and NULL becomes a,
// \x1f, NULL, \x1f, newline. Row order is part of the string. The separators are not word
// characters, which lets withValueMarked recognise a cell's value as a whole occurrence.
std::string resultsOfTexts(const std::vector<std::string>& texts, const Bindings& bindings, sqlite3* db) {
  std::string out;
  for (const std::string& text : texts) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("a text does not prepare: ") + sqlite3_errmsg(db));
    }
    // For a text without parameters this bind returns a range error, which is not read, and the
    // text still runs. The second bind is guarded by the parameter count instead.
    sqlite3_bind_text(statement, 1, bindings.first.data(), static_cast<int>(bindings.first.size()), SQLITE_TRANSIENT);
    if (sqlite3_bind_parameter_count(statement) > 1) {
      sqlite3_bind_text(statement, 2, bindings.second.data(), static_cast<int>(bindings.second.size()),
                        SQLITE_TRANSIENT);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const unsigned char* value = sqlite3_column_text(statement, i);
        out += value ? reinterpret_cast<const char*>(value) : "NULL";
        out += '\x1f';
      }
      out += '\n';
    }
    sqlite3_finalize(statement);
  }
  return out;
}

// Makes a renamed value look the same as the original. With value a, both "a" and "a~" become
// \x01, while "a-1" and "ba" stay as they are. A result that differs after marking therefore
// differs by more than the rename.
std::string withValueMarked(const std::string& text, const std::string& value) {
  auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; };
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + 1)) {
    std::size_t end = at + value.size();
    // The "~" is taken in before the boundary test, so the character checked on the right is the
    // one after the suffix.
    if (end < text.size() && text[end] == '~') ++end;
    // The first test skips a match that overlaps one already replaced: for value x.x in x.x.x, the
    // match at 2 lies before from, which is 3. The search still advances by one, so a rejected
    // match does not hide a later one.
    if (at < from || (at > 0 && word(text[at - 1])) || (end < text.size() && word(text[end]))) continue;
    out.append(text, from, at - from).append("\x01");
    from = end;
  }
  return out.append(text, from, std::string::npos);
}

TextConditions conditionsOf(const std::string& sql, sqlite3* db) {
  const std::vector<std::string> names = tableNames(db);
  const textjoins::TextJoins joins = textjoins::joinsOf(sql, std::set<std::string>(names.begin(), names.end()));
  TextConditions out;
  for (const auto& exclusion : joins.exclusions) out.exclusions.push_back({exclusion, {}});
  out.choices = joins.choices;
  out.unused = joins.unused;
  std::map<Term, Term> parent;
  // Looking up an unseen term registers it as its own root, which is how terms enter the map.
  // Later lookups shorten the path by pointing a term directly at its root.
  std::function<Term(const Term&)> root = [&](const Term& term) -> Term {
    auto found = parent.find(term);
    if (found == parent.end()) return parent[term] = term;
    if (found->second == term) return term;
    return found->second = root(found->second);
  };
  for (const auto& condition : joins.conditions) {
    const bool literal = condition.left.kind == Term::Kind::literal || condition.right.kind == Term::Kind::literal;
    // The order of these branches decides where a condition with several traits lands. One inside
    // an exclusion stays there whatever its kind, a fallback against a literal is a fallback, and
    // an alternative against a literal is a filter. What reaches the last branch is a plain join.
    if (condition.exclusion >= 0) {
      out.exclusions.at(static_cast<std::size_t>(condition.exclusion)).conditions.push_back(condition);
    } else if (condition.kind == Condition::Kind::isNull) {
      // A NULL test beside an OR only chooses between its alternatives.
      if (!condition.alternative) out.roots.push_back(condition);
    } else if (condition.fallback) {
      out.fallbacks.push_back(condition);
    } else if (literal) {
      out.filters.push_back(condition);
    } else if (condition.alternative) {
      out.alternatives.push_back(condition);
    } else {
      parent[root(condition.left)] = root(condition.right);
    }
  }
  std::map<Term, std::vector<Term>> byRoot;
  // The terms are already keys here, so root() rewrites values but inserts nothing while the map
  // is being walked.
  for (const auto& [term, unused] : parent) byRoot[root(term)].push_back(term);
  for (auto& [unused, members] : byRoot) {
    // Which term ends up as root depends on the order of the conditions. Sorting the members, then
    // the groups by first member, makes the output depend on names instead. Groups have at least
    // one member, so front() is valid.
    std::sort(members.begin(), members.end(), [](const Term& a, const Term& b) { return a.name() < b.name(); });
    out.groups.push_back(std::move(members));
  }
  std::sort(out.groups.begin(), out.groups.end(),
            [](const auto& a, const auto& b) { return a.front().name() < b.front().name(); });
  for (const auto& [column, expression] : joins.computed) {
    // The column a NOT IN tests against is named by its subquery, not computed here.
    const bool used = std::any_of(joins.conditions.begin(), joins.conditions.end(), [&](const auto& c) {
      return c.kind != Condition::Kind::notIn && (c.left.name() == column || c.right.name() == column);
    });
    if (used) out.computed.emplace_back(column, expression);
  }
  return out;
}

// Counts distinct instances per table over the collected conditions, those inside exclusions
// included. A table read as instances x and y has two entries and is returned; one named many
// times under a single instance is not.
std::set<std::string> tablesOfSeveralRows(const TextConditions& conditions) {
  std::map<std::string, std::set<std::string>> instances;
  auto add = [&](const Term& term) {
    if (term.kind == Term::Kind::column) instances[term.table].insert(term.instance);
  };
  for (const auto& group : conditions.groups) std::for_each(group.begin(), group.end(), add);
  for (const auto& list : {conditions.alternatives, conditions.fallbacks, conditions.filters, conditions.roots}) {
    for (const auto& condition : list) add(condition.left), add(condition.right);
  }
  for (const auto& excluded : conditions.exclusions) {
    for (const auto& condition : excluded.conditions) add(condition.left), add(condition.right);
  }
  std::set<std::string> out;
  for (const auto& [table, rows] : instances) {
    if (rows.size() > 1) out.insert(table);
  }
  return out;
}

namespace {

// Holds references to the caller's name, conditions and bindings, so it must not outlive them;
// checkConditions uses it as a temporary within one call. Alternatives, fallbacks and computed
// columns get no probe here.
class Checker {
 public:
  Checker(const std::string& name, const std::string& sql, const TextConditions& conditions, const Bindings& bindings,
          sqlite3* db)
      : name_(name), texts_{sql}, conditions_(conditions), bindings_(bindings), db_(db) {}

  // The first claim that fails throws and ends the run. Only joined columns without a shared value
  // are collected rather than thrown, and the list is sorted first because std::unique drops only
  // adjacent duplicates.
  std::vector<std::string> run() {
    checkJoins();
    for (const auto& filter : conditions_.filters) checkFilter(filter);
    for (const auto& root : conditions_.roots) checkRoot(root);
    for (const auto& excluded : conditions_.exclusions) checkExclusion(excluded);
    for (const auto& choice : conditions_.choices) checkChoice(choice);
    std::sort(unshown_.begin(), unshown_.end());
    unshown_.erase(std::unique(unshown_.begin(), unshown_.end()), unshown_.end());
    return unshown_;
  }

 private:
  std::string results() const { return resultsOfTexts(texts_, bindings_, db_); }
  [[noreturn]] void fail(const std::string& what) const { throw std::runtime_error(name_ + ": " + what); }

  // `table.column` renamed where it holds `value`.
  std::string renamed(const std::string& table, const std::string& column, const std::string& value) const {
    return "UPDATE " + table + " SET " + column + " = " + column + " || '~' WHERE " + column + " = " + value;
  }
  std::string renamed(const Condition& filter) const {
    return renamed(filter.left.table, filter.left.column, filter.right.text);
  }
  bool holds(const Condition& filter) const {
    const std::string count =
        "SELECT count(*) FROM " + filter.left.table + " WHERE " + filter.left.column + " = " + filter.right.text;
    return singleColumn(db_, count).at(0) != "0";
  }
  // The text of a literal as it stands in the results: a string without
  // its quotes.
  static std::string valueOf(const Term& literal) {
    const std::string& text = literal.text;
    if (text.size() >= 2 && text.front() == '\'') {
      std::string out;
      for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        out += text[i];
        if (text[i] == '\'') ++i;
      }
      return out;
    }
    if (text == "true" || text == "TRUE") return "1";
    if (text == "false" || text == "FALSE") return "0";
    return text;
  }

  // A parameter ?1 or ?2 gives its bound value, a column its distinct stored values, and a literal
  // nothing. NULLs are left out since they equal nothing in a join and would otherwise read as the
  // string "NULL".
  std::set<std::string> valuesOf(const Term& term) const {
    std::set<std::string> values;
    if (term.kind == Term::Kind::parameter) {
      const std::size_t index = std::stoul(term.text.substr(1));
      if (index == 1) values.insert(bindings_.first);
      if (index == 2) values.insert(bindings_.second);
    }
    if (term.kind == Term::Kind::column) {
      for (auto& value : singleColumn(db_, "SELECT DISTINCT " + term.column + " FROM " + term.table + " WHERE " +
                                               term.column + " IS NOT NULL")) {
        values.insert(value);
      }
    }
    return values;
  }

  // Whether `change` makes the text give other results than with `value`
  // merely renamed: a row or a joined value went missing.
  bool loses(const std::string& change, const std::string& value) const {
    const std::string before = withValueMarked(results(), value);
    return underChange(db_, change, [&] { return withValueMarked(results(), value) != before; });
  }

  void checkJoins() {
    for (const auto& group : conditions_.groups) {
      for (const Term& member : group) {
        if (member.kind != Term::Kind::column) continue;
        std::set<std::string> shared;
        for (const Term& other : group) {
          // The same column under another instance would share all its own values and prove
          // nothing, so it is not compared.
          if (other.name() == member.name()) continue;
          for (const auto& value : valuesOf(other)) shared.insert(value);
        }
        bool shown = false, lost = false;
        for (const auto& value : valuesOf(member)) {
          // Only a value some other member also holds can take part in the join. If a.id holds 1
          // and 2 and b.a_id holds 2 and 3, just 2 is tried.
          if (!shared.count(value)) continue;
          shown = true;
          // One shared value that loses something is enough, as other shared values may belong to
          // rows the text does not read. The short circuit avoids further reruns.
          lost = lost || loses(renamed(member.table, member.column, quoted(db_, value)), value);
        }
        if (!shown) {
          unshown_.push_back(member.name());
        } else if (!lost) {
          fail(member.name() + ", changed alone, loses no row: it joins nothing");
        }
      }
    }
  }

  // A filter the rows hold must lose a row when its column, changed alone,
  // no longer holds the literal (a filter no row holds cannot be shown on
  // them).
  void checkFilter(const Condition& filter) {
    if (filter.left.kind != Term::Kind::column || !holds(filter)) return;
    if (!loses(renamed(filter), valueOf(filter.right))) {
      fail("the filter on " + filter.left.name() + " filters nothing");
    }
  }

  // The rows a root condition reads, narrowed by the other conditions on
  // the same row: its filters, and the bound values it is joined with.
  std::string narrowed(const Condition& root) const {
    std::string where = root.left.column + " IS NULL";
    for (const auto& filter : conditions_.filters) {
      if (filter.left.instance == root.left.instance) where += " AND " + filter.left.column + " = " + filter.right.text;
    }
    for (const auto& group : conditions_.groups) {
      const auto parameter =
          std::find_if(group.begin(), group.end(), [](const Term& t) { return t.kind == Term::Kind::parameter; });
      if (parameter == group.end()) continue;
      for (const Term& member : group) {
        if (member.instance != root.left.instance) continue;
        for (const auto& value : valuesOf(*parameter)) where += " AND " + member.column + " = " + quoted(db_, value);
      }
    }
    return where;
  }

  void checkRoot(const Condition& root) {
    const std::string where = narrowed(root);
    if (singleColumn(db_, "SELECT count(*) FROM " + root.left.table + " WHERE " + where).at(0) == "0") {
      fail("no row is a root for " + root.left.name() + " IS NULL: it cannot be shown");
    }
    // The outputs are compared unmarked: the column goes from NULL to '~', so there is no old
    // value to hide, and any difference counts.
    const std::string before = results();
    const bool changes =
        underChange(db_, "UPDATE " + root.left.table + " SET " + root.left.column + " = '~' WHERE " + where,
                    [&] { return results() != before; });
    if (!changes) fail(root.left.name() + " IS NULL, given a value, changes nothing: the text reads no root");
  }

  void checkExclusion(const TextConditions::Excluded& excluded) {
    std::vector<Condition> filters;
    const Condition* tested = nullptr;
    for (const auto& condition : excluded.conditions) {
      // If several conditions are NOT IN tests on a column, the last one is the one probed.
      if (condition.kind == Condition::Kind::notIn && condition.left.kind == Term::Kind::column) tested = &condition;
      const bool literal = condition.right.kind == Term::Kind::literal && condition.kind == Condition::Kind::equal;
      if (literal && condition.left.kind == Term::Kind::column) filters.push_back(condition);
    }
    // Its filters keep every row: changed alone, they lose none.
    std::string allRenamed;
    for (const auto& filter : filters) {
      if (!holds(filter)) fail("no row holds the exclusion's filter on " + filter.left.name());
      const std::string value = valueOf(filter.right);
      const std::string before = withValueMarked(results(), value);
      const std::string after = underChange(db_, renamed(filter), [&] { return withValueMarked(results(), value); });
      // Breaking an exclusion's filter makes it exclude less, so new rows may appear. A longer
      // output is accepted; a different one that is no longer than before means something was
      // lost.
      if (after != before && after.size() <= before.size()) {
        fail("the exclusion's filter on " + filter.left.name() + ", changed alone, loses a row: it keeps rows");
      }
      allRenamed += renamed(filter) + "; ";
    }
    // An exclusion without a NOT IN on a column is settled by the filter checks above.
    if (!tested) return;
    // A row whose tested value changes is dropped, but not with the
    // exclusion's filters changed too.
    const Term& column = tested->left;
    bool dropped = false;
    // Rows are changed one at a time by rowid, so a drop can be traced to a single row. Not every
    // row has to be dropped, but at least one must be.
    for (const std::string& rowid : singleColumn(
             db_, "SELECT rowid FROM " + column.table + " WHERE " + column.column + " IS NOT NULL ORDER BY rowid")) {
      const std::string value =
          singleColumn(db_, "SELECT " + column.column + " FROM " + column.table + " WHERE rowid = " + rowid).at(0);
      const std::string change =
          "UPDATE " + column.table + " SET " + column.column + " = " + column.column + " || '~' WHERE rowid = " + rowid;
      if (!loses(change, value)) continue;
      dropped = true;
      // This nests two savepoints with the same name. SQLite resolves a name to the most recent
      // one, so the inner rollback undoes only the row's change and leaves the filters renamed.
      // loses takes a new baseline inside, so the two runs differ only by that row.
      if (!filters.empty() && underChange(db_, allRenamed, [&] { return loses(change, value); })) {
        fail("a row whose " + column.name() + " changes is dropped even without the exclusion's filters");
      }
    }
    if (!dropped) fail("no row whose " + column.name() + " changes is dropped: the exclusion drops nothing");
  }

  // A copy of every row of the tables the choice's step reads, with the
  // keys and the columns joined inside the step renamed (so that the copies
  // join each other) and the ordered column moved by `move`.
  std::string copies(const textjoins::Choice& choice, const std::string& move) const {
    std::map<std::string, std::set<std::string>> renamedColumns;  // table -> columns
    for (const auto& group : conditions_.groups) {
      std::vector<const Term*> inStep;
      for (const Term& member : group) {
        if (member.kind == Term::Kind::column && member.step == choice.step) inStep.push_back(&member);
      }
      for (const Term* member : inStep) {
        const bool joined = std::any_of(inStep.begin(), inStep.end(),
                                        [&](const Term* other) { return other->instance != member->instance; });
        // Renaming is needed only where two instances within the step meet. Otherwise the bare
        // lookup adds the table with no columns, so that its rows are copied all the same.
        if (joined)
          renamedColumns[member->table].insert(member->column);
        else
          renamedColumns[member->table];
      }
    }
    renamedColumns[choice.ordered.table];
    std::string sql;
    for (auto& [table, columns] : renamedColumns) {
      for (const std::string& key :
           singleColumn(db_, "SELECT name FROM pragma_table_info('" + table + "') WHERE pk > 0")) {
        // Keys are renamed so that the copies do not collide with the rows they come from.
        columns.insert(key);
      }
      std::string names, values;
      for (const std::string& column : columnsOf(db_, table)) {
        names += (names.empty() ? "" : ", ") + column;
        std::string value = column;
        if (columns.count(column)) value = column + " || '~'";
        // Comes after the rename so that the move wins when the ordered column is also a key or a
        // joined column.
        if (table == choice.ordered.table && column == choice.ordered.column) value = move;
        values += (values.empty() ? "" : ", ") + value;
      }
      sql += "INSERT INTO " + table + " (" + names + ") SELECT " + values + " FROM " + table + "; ";
    }
    return sql;
  }

  // Two probes are needed: a copy placed first must change the output, which shows that the step
  // picks by rank, and a copy placed last must not, which shows that the direction is right.
  void checkChoice(const textjoins::Choice& choice) {
    const std::string where = choice.step.empty() ? std::string("the final select") : "`" + choice.step + "`";
    if (choice.ordered.kind != Term::Kind::column) fail(where + " orders by no column");
    const std::string& column = choice.ordered.column;
    // As text, " b" sorts before "b", and "b" before "b~". In a descending order the "~" copy
    // therefore comes first and the space copy last; in an ascending order it is the other way
    // round.
    const std::string later = column + " || '~'", earlier = "' ' || " + column;
    const std::string before = results();
    const bool aheadTaken =
        underChange(db_, copies(choice, choice.descending ? later : earlier), [&] { return results() != before; });
    if (!aheadTaken) fail(where + ": a copy of its rows first in the order is not taken: it chooses by nothing");
    const bool behindTaken =
        underChange(db_, copies(choice, choice.descending ? earlier : later), [&] { return results() != before; });
    if (behindTaken) fail(where + ": a copy of its rows last in the order is taken: it does not choose by the order");
  }

  const std::string& name_;
  // A list of one text, because resultsOfTexts takes several.
  std::vector<std::string> texts_;
  const TextConditions& conditions_;
  const Bindings& bindings_;
  sqlite3* db_;
  // Filled by checkJoins and returned by run.
  std::vector<std::string> unshown_;
};

}  // namespace

std::vector<std::string> checkConditions(const std::string& name, const std::string& sql,
                                         const TextConditions& conditions, const Bindings& bindings, sqlite3* db) {
  return Checker(name, sql, conditions, bindings, db).run();
}

}  // namespace textclaims
