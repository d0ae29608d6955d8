/*
 * Reads the joins of an SQL text without a full parser: the text is cut into tokens, the tokens
 * are dealt out to nested SELECT scopes, and the ON, WHERE and HAVING clauses of those scopes are
 * scanned for comparisons. A compared column is followed through steps and subqueries until it
 * reaches a table's row or an expression. Scopes refer to each other by index, and an enclosing
 * scope has a lower index than the scopes inside it. The order matters: sources are read once the
 * scopes and steps are known, and conditions once the sources are.
 */
#include "text_joins.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <tuple>

namespace textjoins {

std::string Term::name() const {
  if (kind == Kind::parameter || kind == Kind::literal) return text;
  return table + "." + column;
}

bool Term::operator<(const Term& other) const {
  // The step takes no part: a column's instance starts with its scope's index, and a scope belongs
  // to one step, so equal instances imply equal steps. operator== must compare the same fields.
  return std::tie(kind, table, column, instance, text) <
         std::tie(other.kind, other.table, other.column, other.instance, other.text);
}

bool Term::operator==(const Term& other) const {
  return std::tie(kind, table, column, instance, text) ==
         std::tie(other.kind, other.table, other.column, other.instance, other.text);
}

namespace {

struct Token {
  enum class Kind { identifier, string, parameter, number, punctuation };
  Kind kind;
  std::string text;
  std::string upper;
  std::size_t begin;
  std::size_t end;
};

std::vector<Token> tokensOf(const std::string& sql) {
  std::vector<Token> out;
  std::size_t i = 0;
  auto add = [&](Token::Kind kind, std::size_t begin) {
    // Each branch moves i past its token before it calls add, which takes the text from begin up
    // to i.
    std::string text = sql.substr(begin, i - begin), upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out.push_back(Token{kind, text, upper, begin, i});
  };
  while (i < sql.size()) {
    const char c = sql[i];
    const std::size_t begin = i;
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      i = sql.find('\n', i);
      if (i == std::string::npos) i = sql.size();
    } else if (c == '\'') {
      for (++i; i < sql.size(); ++i) {
        // A doubled quote is stepped over as a pair. In 'it''s' the quote at offset 3 is followed
        // by another, so the scan goes on at 5 and ends at the quote at 6, giving one token of
        // seven characters.
        if (sql[i] == '\'' && (i + 1 >= sql.size() || sql[i + 1] != '\'')) break;
        if (sql[i] == '\'') ++i;
      }
      ++i;
      add(Token::Kind::string, begin);
    } else if (c == '?') {
      for (++i; i < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i])); ++i) {
      }
      add(Token::Kind::parameter, begin);
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      while (i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '_')) ++i;
      add(Token::Kind::identifier, begin);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      while (i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '.')) ++i;
      add(Token::Kind::number, begin);
    } else {
      const std::string two = sql.substr(i, 2);
      // An operator such as <= must stay whole: split in two, its = would be read as an equality
      // by readConditions.
      i += (two == "<=" || two == ">=" || two == "<>" || two == "!=" || two == "==" || two == "||") ? 2 : 1;
      add(Token::Kind::punctuation, begin);
    }
  }
  return out;
}

bool keyword(const std::string& upper) {
  // Words that are not taken as names: in `FROM msgs WHERE`, WHERE must not become the alias of
  // msgs.
  static const std::set<std::string> words = {
      "SELECT", "FROM",  "JOIN",  "LEFT", "CROSS", "INNER",    "ON",     "WHERE",     "AND",  "OR",    "GROUP",
      "BY",     "ORDER", "UNION", "ALL",  "AS",    "LIMIT",    "HAVING", "NOT",       "NULL", "IS",    "IN",
      "CASE",   "WHEN",  "THEN",  "ELSE", "END",   "DISTINCT", "WITH",   "RECURSIVE", "TRUE", "FALSE", "EXISTS"};
  return words.count(upper) > 0;
}

bool clauseWord(const std::string& upper) {
  // Words that end the clause before them. LEFT, INNER and CROSS are absent, so a clause before
  // them runs on to the JOIN that follows.
  static const std::set<std::string> words = {"SELECT", "FROM",   "JOIN",  "ON",    "WHERE",
                                              "GROUP",  "HAVING", "ORDER", "UNION", "LIMIT"};
  return words.count(upper) > 0;
}

// What an alias stands for. A table ends the search for a column; a step or a derived table sends
// it on into the scope of that index.
struct Source {
  enum class Kind { table, step, derived } kind;
  std::string name;
  int scope = -1;  // step and derived
};

// One SELECT of the text: a common table expression's body, a subquery or
// the final select. Its items are token indices, or -(n + 1) for the
// subquery scope n written at that place.
struct Scope {
  int parent = -1;
  bool correlated = false;  // a subquery, which sees its enclosing scope's aliases
  bool fallback = false;    // an argument of COALESCE or IFNULL, or inside one
  std::string step;
  std::vector<int> items;
  // Set while the enclosing scope's conditions are read.
  int exclusion = -1;                     // inside the exclusion of that index
  // Both parentheses lie inside this range, and so does the range of a nested scope, which
  // stepsRead relies on.
  std::size_t begin = 0, end = 0;         // the text between its parentheses
  std::map<std::string, Source> sources;  // by alias
};

// Keeps references to the SQL and the table names, so both must outlive it.
class Reader {
 public:
  // Deals the tokens out to scopes in one pass. For `SELECT (SELECT 1)` scope 0 gets the items 0
  // and -2, and scope 1 the items 2 and 3: the parentheses around a subquery are in neither list,
  // while plain parentheses stay as items, so that later passes can count depth.
  Reader(const std::string& sql, const std::set<std::string>& tables)
      : sql_(sql), tables_(tables), tokens_(tokensOf(sql)) {
    scopes_.push_back(Scope{});
    scopes_[0].end = sql.size();
    // One entry for each open parenthesis: the scope it opened, or -1 for a plain one.
    std::vector<int> open;
    int current = 0;
    for (int i = 0; i < static_cast<int>(tokens_.size()); ++i) {
      const Token& t = tokens_[i];
      if (t.text == "(" && i + 1 < static_cast<int>(tokens_.size()) &&
          (tokens_[i + 1].upper == "SELECT" || tokens_[i + 1].upper == "WITH")) {
        Scope scope;
        scope.parent = current;
        scope.begin = t.begin;
        // A step's body follows `name AS`, which itself follows WITH, RECURSIVE, a comma or the
        // start of the text. In `WITH md AS (SELECT` the parenthesis is token 3 and WITH is token
        // 0.
        const bool cte = i >= 2 && tokens_[i - 1].upper == "AS" && tokens_[i - 2].kind == Token::Kind::identifier &&
                         (i < 3 || tokens_[i - 3].text == "," || tokens_[i - 3].upper == "RECURSIVE" ||
                          tokens_[i - 3].upper == "WITH");
        scope.correlated = !cte;
        // A subquery counts when it stands directly after the function's opening parenthesis, as
        // its first argument; one behind a comma does not. Subqueries nested in a fallback inherit
        // it, a step's body does not.
        scope.fallback = (!cte && scopes_[current].fallback) ||
                         (i >= 2 && tokens_[i - 1].text == "(" &&
                          (tokens_[i - 2].upper == "COALESCE" || tokens_[i - 2].upper == "IFNULL"));
        // Subqueries carry the name of the step around them, so the scopes of one step can be
        // found by name.
        scope.step = cte ? tokens_[i - 2].text : scopes_[current].step;
        const int index = static_cast<int>(scopes_.size());
        if (cte) steps_[scope.step] = index;
        scopes_[current].items.push_back(-(index + 1));
        scopes_.push_back(scope);
        open.push_back(index);
        current = index;
      } else if (t.text == "(") {
        open.push_back(-1);
        scopes_[current].items.push_back(i);
      } else if (t.text == ")" && !open.empty()) {
        const int closing = open.back();
        open.pop_back();
        if (closing >= 0) {
          scopes_[closing].end = t.end;
          current = scopes_[closing].parent;
        } else {
          scopes_[current].items.push_back(i);
        }
      } else {
        scopes_[current].items.push_back(i);
      }
    }
    // Waits for the whole pass, because telling a step from an unknown name needs the complete
    // steps_.
    for (int s = 0; s < static_cast<int>(scopes_.size()); ++s) readSources(s);
  }

  TextJoins conditions() {
    TextJoins out;
    const std::set<std::string> used = usedSteps();
    // A scope comes after the scope it is written in: an exclusion reaches
    // the subqueries inside it before their conditions are read.
    for (int s = 0; s < static_cast<int>(scopes_.size()); ++s) {
      // Leaves out the conditions, exclusions and choices of a step that nothing used reads. Scope
      // 0 has no step name and passes.
      if (!scopes_[s].step.empty() && !used.count(scopes_[s].step)) continue;
      readConditions(s, out);
      readChoice(s, out);
    }
    // Resolving terms fills computed_ as a side effect, so it is copied after the loop.
    out.computed.assign(computed_.begin(), computed_.end());
    for (const auto& [step, unused] : steps_) {
      if (used.count(step)) continue;
      std::vector<std::string> tables;
      for (const Scope& scope : scopes_) {
        if (scope.step != step) continue;
        for (const auto& [alias, source] : scope.sources) {
          if (source.kind == Source::Kind::table &&
              std::find(tables.begin(), tables.end(), source.name) == tables.end()) {
            tables.push_back(source.name);
          }
        }
      }
      out.unused.emplace_back(step, std::move(tables));
    }
    // In the text's order.
    std::sort(out.unused.begin(), out.unused.end(), [&](const auto& a, const auto& b) {
      return scopes_[steps_.at(a.first)].begin < scopes_[steps_.at(b.first)].begin;
    });
    return out;
  }

 private:
  const Token* token(int item) const { return item >= 0 ? &tokens_[item] : nullptr; }
  // Out of range positions and subquery items give false, so callers may look past the end without
  // a check of their own.
  bool is(const std::vector<int>& items, std::size_t at, const char* upper) const {
    return at < items.size() && items[at] >= 0 && tokens_[items[at]].upper == upper;
  }
  bool name(const std::vector<int>& items, std::size_t at) const {
    return at < items.size() && items[at] >= 0 && tokens_[items[at]].kind == Token::Kind::identifier &&
           !keyword(tokens_[items[at]].upper);
  }

  void readSources(int s) {
    const std::vector<int>& items = scopes_[s].items;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
      if (!is(items, i, "FROM") && !is(items, i, "JOIN")) continue;
      std::size_t at = i + 1;
      Source source{Source::Kind::table, "", -1};
      if (items[at] < 0) {
        // Undoes -(n + 1): item -3 is scope 2.
        source = Source{Source::Kind::derived, "", -items[at] - 1};
      } else if (name(items, at)) {
        source.name = tokens_[items[at]].text;
        // Steps are looked up before tables, so a step that has a table's name hides the table.
        if (const auto step = steps_.find(source.name); step != steps_.end()) {
          source = Source{Source::Kind::step, source.name, step->second};
        } else if (!tables_.count(source.name)) {
          throw std::runtime_error("a text reads " + source.name + ", neither a table nor one of its steps");
        }
      } else {
        continue;
      }
      std::string alias = source.name;
      // After an optional AS the next name is the alias. In `JOIN msgs ON` the next word is a
      // keyword, so the table's own name stays.
      if (is(items, at + 1, "AS")) ++at;
      if (name(items, at + 1)) alias = tokens_[items[at + 1]].text;
      scopes_[s].sources[alias] = source;
    }
  }

  // The select list of a scope: each item's tokens, up to its FROM.
  std::vector<std::vector<int>> selectList(int s) const {
    const std::vector<int>& items = scopes_[s].items;
    // Starts with one empty item, so front() and back() are valid even where no SELECT is found. A
    // step's body is a single item here, so the first SELECT met is the scope's own, even after a
    // WITH.
    std::vector<std::vector<int>> list(1);
    std::size_t i = 0;
    while (i < items.size() && !is(items, i, "SELECT")) ++i;
    if (is(items, ++i, "DISTINCT")) ++i;
    int depth = 0;
    for (; i < items.size(); ++i) {
      const Token* t = token(items[i]);
      // Depth keeps the comma of COALESCE(a, b) from splitting an item. With a UNION, the list is
      // that of its first select.
      if (depth == 0 && t && clauseWord(t->upper)) break;
      if (t && t->text == "(") ++depth;
      if (t && t->text == ")") --depth;
      if (depth == 0 && t && t->text == ",") {
        list.emplace_back();
      } else {
        list.back().push_back(items[i]);
      }
    }
    return list;
  }

  std::string textOf(const std::vector<int>& items) const {
    if (items.empty()) return "";
    auto beginOf = [&](int item) { return item >= 0 ? tokens_[item].begin : scopes_[-item - 1].begin; };
    auto endOf = [&](int item) { return item >= 0 ? tokens_[item].end : scopes_[-item - 1].end; };
    std::string text = sql_.substr(beginOf(items.front()), endOf(items.back()) - beginOf(items.front()));
    std::string out;
    for (char c : text) {
      const bool space = std::isspace(static_cast<unsigned char>(c));
      // Turns `NOT (\n  EXISTS` into `NOT (EXISTS`: a run of white space becomes one space, and
      // none stays after an opening or before a closing parenthesis.
      if (space && (out.empty() || out.back() == ' ' || out.back() == '(')) continue;
      if (c == ')' && !out.empty() && out.back() == ' ') out.pop_back();
      out += space ? ' ' : c;
    }
    return out;
  }

  // A table's row is named by scope and alias: alias m in scope 2 gives "2#m", so the same table
  // read in another scope or under another alias is a different row.
  Term fromSource(int s, const std::string& alias, const Source& source, const std::string& column, int depth) {
    if (source.kind == Source::Kind::table) {
      Term term;
      term.table = source.name;
      term.column = column;
      term.step = scopes_[s].step;
      term.instance = std::to_string(s) + "#" + alias;
      return term;
    }
    return output(source.scope, column, depth + 1);
  }

  Term reference(int s, const std::string& qualifier, const std::string& column, int depth) {
    // Goes outward while the scope may see its parent's aliases; a step's body stops the walk. The
    // scope that declares the alias is passed on, not the one that uses it, so a correlated
    // subquery and its enclosing select name the same row.
    for (int at = s; at >= 0; at = scopes_[at].correlated ? scopes_[at].parent : -1) {
      const auto& sources = scopes_[at].sources;
      if (const auto found = sources.find(qualifier); found != sources.end()) {
        return fromSource(at, qualifier, found->second, column, depth);
      }
    }
    throw std::runtime_error("a text reads " + qualifier + "." + column + " from no table or step");
  }

  Term unqualified(int s, const std::string& column, int depth) {
    const auto& sources = scopes_[s].sources;
    // With one source the column must come from it. With several, or none, its row cannot be told,
    // so the term stands for itself as a computed column.
    if (sources.size() == 1) return fromSource(s, sources.begin()->first, sources.begin()->second, column, depth);
    return computedTerm(s, column, column);
  }

  Term computedTerm(int s, const std::string& column, const std::string& expression) {
    Term term;
    term.kind = Term::Kind::computed;
    term.table = scopes_[s].step.empty() ? "the final select" : scopes_[s].step;
    term.column = column;
    term.instance = "computed:" + term.table + "." + column;
    // The expression's text is kept by name, so a second computed column of the same step and name
    // replaces the first.
    computed_[term.name()] = expression;
    return term;
  }

  // What an expression reads when it is one column: a qualified or plain
  // column, or a subquery's first column.
  Term expression(int s, const std::vector<int>& items, const std::string& column, int depth) {
    // Following a column through a step adds two to the depth, so about thirty steps in a row
    // still pass, while two steps that select each other's column end in this exception.
    if (depth > 64) throw std::runtime_error("a text's steps refer to each other without end");
    if (items.size() == 3 && name(items, 0) && items[1] >= 0 && tokens_[items[1]].text == "." && name(items, 2)) {
      return reference(s, tokens_[items[0]].text, tokens_[items[2]].text, depth);
    }
    if (items.size() == 1 && name(items, 0)) return unqualified(s, tokens_[items[0]].text, depth);
    if (items.size() == 1 && items[0] < 0) return firstOutput(-items[0] - 1, depth);
    return computedTerm(s, column, textOf(items));
  }

  Term firstOutput(int s, int depth) {
    // The name after AS matters here just for a computed term; the value is what stands before it.
    std::vector<int> first = selectList(s).front();
    std::string column;
    if (first.size() >= 2 && is(first, first.size() - 2, "AS")) {
      column = tokens_[first.back()].text;
      first.resize(first.size() - 2);
    }
    return expression(s, first, column, depth + 1);
  }

  // The column `column` of a step or derived table.
  Term output(int s, const std::string& column, int depth) {
    // Finds the item by its output name. For message_id in a step that selects `m.id AS
    // message_id`, the last two items are cut off and `m.id` is resolved in that step's scope;
    // `m.thread_id` without AS is named by its last part. The copy of the item allows the cut.
    for (std::vector<int> item : selectList(s)) {
      std::string itemName;
      if (item.size() >= 2 && is(item, item.size() - 2, "AS")) {
        itemName = tokens_[item.back()].text;
        item.resize(item.size() - 2);
      } else if (!item.empty() && name(item, item.size() - 1)) {
        itemName = tokens_[item.back()].text;
      } else if (item.size() == 1 && item[0] >= 0 && tokens_[item[0]].text == "*") {
        // A star hands the column on to the scope's single source under the same name.
        return unqualified(s, column, depth + 1);
      }
      if (itemName == column) return expression(s, item, column, depth + 1);
    }
    return computedTerm(s, column, column);
  }

  // The term an ON or WHERE clause compares at items[at...], or none.
  bool operand(int s, const std::vector<int>& items, std::size_t at, bool before, Term& term) {
    // With before set, the operand ends just before `at` and must be a column; otherwise it starts
    // at `at` and may also be a subquery, a parameter or a literal.
    auto dot = [&](std::size_t i) { return i < items.size() && items[i] >= 0 && tokens_[items[i]].text == "."; };
    if (before) {
      if (at >= 3 && dot(at - 2) && name(items, at - 3) && name(items, at - 1)) {
        term = reference(s, tokens_[items[at - 3]].text, tokens_[items[at - 1]].text, 0);
        return true;
      }
      // For at = 1 the unsigned at - 2 wraps to a huge value, which dot turns into false by its
      // bounds check.
      if (at >= 1 && name(items, at - 1) && !dot(at - 2)) {
        term = unqualified(s, tokens_[items[at - 1]].text, 0);
        return true;
      }
      return false;
    }
    if (at >= items.size()) return false;
    if (items[at] < 0) {
      term = firstOutput(-items[at] - 1, 0);
      return true;
    }
    const Token& t = tokens_[items[at]];
    if (name(items, at) && dot(at + 1) && name(items, at + 2)) {
      term = reference(s, t.text, tokens_[items[at + 2]].text, 0);
      return true;
    }
    if (name(items, at) && !dot(at + 1)) {
      term = unqualified(s, t.text, 0);
      return true;
    }
    // TRUE and FALSE are identifier tokens but keywords, so the name checks above let them through
    // to here. NULL is no operand.
    if (t.kind == Token::Kind::parameter || t.kind == Token::Kind::string || t.kind == Token::Kind::number ||
        t.upper == "TRUE" || t.upper == "FALSE") {
      term = Term{};
      term.kind = t.kind == Token::Kind::parameter ? Term::Kind::parameter : Term::Kind::literal;
      term.text = t.text;
      return true;
    }
    return false;
  }

  // The steps the final select reads, and the steps those read, each
  // through the scopes written inside them too.
  std::set<std::string> usedSteps() const {
    std::set<std::string> used;
    // Starts from the final select's empty name. A step is queued when it first enters the set, so
    // a recursive step does not loop, and one read by unused steps alone stays unused.
    std::vector<std::string> pending = {""};
    while (!pending.empty()) {
      const std::string step = pending.back();
      pending.pop_back();
      for (const Scope& scope : scopes_) {
        if (scope.step != step) continue;
        for (const auto& [alias, source] : scope.sources) {
          if (source.kind == Source::Kind::step && used.insert(source.name).second) pending.push_back(source.name);
        }
      }
    }
    return used;
  }

  // The steps a scope reads (in the scopes written inside it too), then
  // the steps those read, each once, in order; and the tables all of them
  // read.
  // Steps already in `steps` are not followed.
  void stepsRead(int s, std::vector<std::string>& steps, std::vector<std::string>& tables) const {
    const std::size_t known = steps.size();
    auto add = [](std::vector<std::string>& list, const std::string& name) {
      if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    };
    auto readBy = [&](auto inScope) {
      for (const Scope& scope : scopes_) {
        if (!inScope(scope)) continue;
        for (const auto& [alias, source] : scope.sources) {
          if (source.kind == Source::Kind::step) add(steps, source.name);
          if (source.kind == Source::Kind::table) add(tables, source.name);
        }
      }
    };
    readBy([&](const Scope& scope) { return scope.begin >= scopes_[s].begin && scope.end <= scopes_[s].end; });
    // The list grows while it is walked, which is how steps read indirectly are reached.
    for (std::size_t i = known; i < steps.size(); ++i) {
      // A copy is needed: add may reallocate the vector while the predicate still uses the name.
      const std::string step = steps[i];
      readBy([&](const Scope& scope) { return scope.step == step; });
    }
  }

  // A scope's `ORDER BY ... LIMIT n` at its own level.
  void readChoice(int s, TextJoins& out) {
    const std::vector<int>& items = scopes_[s].items;
    int depth = 0;
    std::size_t order = items.size(), limit = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Token* t = token(items[i]);
      if (!t) continue;
      if (t->text == "(") ++depth;
      if (t->text == ")") --depth;
      // Depth 0 keeps out an ORDER BY inside plain parentheses, such as a window's.
      if (depth == 0 && t->upper == "ORDER" && is(items, i + 1, "BY")) order = i + 2;
      if (depth == 0 && t->upper == "LIMIT") limit = i;
    }
    // The initial size() of either position means that the word was not found; without both, in
    // this order, there is no choice.
    if (order >= items.size() || limit >= items.size() || limit < order || limit + 1 >= items.size()) return;
    std::vector<int> first;
    depth = 0;
    for (std::size_t i = order; i < limit; ++i) {
      const Token* t = token(items[i]);
      if (t && t->text == "(") ++depth;
      if (t && t->text == ")") --depth;
      if (depth == 0 && t && t->text == ",") break;
      first.push_back(items[i]);
    }
    Choice choice;
    choice.step = scopes_[s].step;
    // `m.created_at DESC, m.id` gives the first column m.created_at, descending. Without either
    // word the order is ascending, SQL's default.
    if (!first.empty() && (is(first, first.size() - 1, "DESC") || is(first, first.size() - 1, "ASC"))) {
      choice.descending = is(first, first.size() - 1, "DESC");
      first.pop_back();
    }
    choice.ordered = expression(s, first, "order", 0);
    choice.order = textOf(std::vector<int>(items.begin() + static_cast<std::ptrdiff_t>(order),
                                           items.begin() + static_cast<std::ptrdiff_t>(limit)));
    choice.limit = tokens_[items[limit + 1]].text;
    out.choices.push_back(choice);
  }

  void readConditions(int s, TextJoins& out) {
    const std::vector<int>& items = scopes_[s].items;
    // Whether the group that starts at `from` (or the clause, at its start)
    // holds an OR at its own level.
    auto orAt = [&](std::size_t from) {
      int d = 0;
      for (std::size_t i = from; i < items.size(); ++i) {
        const Token* t = token(items[i]);
        if (!t) continue;
        if (t->text == "(") {
          ++d;
        } else if (t->text == ")") {
          // The closing parenthesis of the group itself ends the search.
          if (--d < 0) return false;
        } else if (d == 0 && (clauseWord(t->upper) || t->text == ";")) {
          return false;
        } else if (d == 0 && t->upper == "OR") {
          return true;
        }
      }
      return false;
    };
    // The groups open at this point of the clause, the clause itself first.
    struct Group {
      bool alternatives = false;
      int exclusion = -1;
    };
    std::vector<Group> groups;
    auto alternative = [&] {
      // An outer OR counts too: in `(a = b AND c = d) OR e = f` the inner group holds no OR, yet a
      // = b is an alternative.
      return std::any_of(groups.begin(), groups.end(), [](const Group& g) { return g.alternatives; });
    };
    auto exclusion = [&] {
      // The innermost open NOT wins; outside them all, the scope's own exclusion applies.
      for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        if (g->exclusion >= 0) return g->exclusion;
      }
      return scopes_[s].exclusion;
    };
    // A new exclusion for the `NOT` at items[at] whose group or subquery
    // ends at items[end].
    auto exclude = [&](std::size_t at, std::size_t end, int subquery) {
      Exclusion e;
      e.step = scopes_[s].step;
      for (const auto& [alias, source] : scopes_[s].sources) e.rows.push_back(source.name);
      e.text = textOf(std::vector<int>(items.begin() + static_cast<std::ptrdiff_t>(at),
                                       items.begin() + static_cast<std::ptrdiff_t>(end) + 1));
      // What it drops depends on the steps it reads besides the rows it
      // filters.
      std::vector<std::string> steps;
      // The filtered select's own steps go in first, so that stepsRead neither follows nor reports
      // them; the entries behind them are what the exclusion reads.
      for (const auto& [alias, source] : scopes_[s].sources) {
        if (source.kind == Source::Kind::step) steps.push_back(source.name);
      }
      const std::size_t own = steps.size();
      for (std::size_t i = at; i <= end; ++i) {
        if (items[i] < 0) stepsRead(-items[i] - 1, steps, e.tables);
      }
      if (subquery >= 0) stepsRead(subquery, steps, e.tables);
      e.reads.assign(steps.begin() + static_cast<std::ptrdiff_t>(own), steps.end());
      out.exclusions.push_back(std::move(e));
      return static_cast<int>(out.exclusions.size()) - 1;
    };
    auto closing = [&](std::size_t open) {
      int d = 0;
      for (std::size_t i = open; i < items.size(); ++i) {
        const Token* t = token(items[i]);
        if (t && t->text == "(") ++d;
        if (t && t->text == ")" && --d == 0) return i;
      }
      return items.size() - 1;
    };
    std::string clause;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const bool negation = i >= 1 && is(items, i - 1, "NOT");
      if (items[i] < 0) {
        // A subquery: its conditions belong to the exclusion it stands in.
        int inside = clause.empty() ? scopes_[s].exclusion : exclusion();
        // NOT EXISTS has no plain group around it, so its exclusion runs from the NOT to the
        // subquery itself.
        if (i >= 2 && is(items, i - 1, "EXISTS") && is(items, i - 2, "NOT") && !clause.empty()) {
          inside = exclude(i - 2, i, -1);
        }
        scopes_[-items[i] - 1].exclusion = inside;
        continue;
      }
      const Token* t = token(items[i]);
      // Parentheses in other clauses and around arguments open groups as well; skipping them would
      // put the pops below out of step.
      if (t->text == "(" && !clause.empty()) {
        Group group;
        group.alternatives = orAt(i + 1);
        if (negation) group.exclusion = exclude(i - 1, closing(i), -1);
        groups.push_back(group);
        continue;
      }
      // The first group is the clause and is not popped.
      if (t->text == ")" && groups.size() > 1) {
        groups.pop_back();
        continue;
      }
      // A clause word inside parentheses does not end the clause around them.
      if (groups.size() <= 1 && clauseWord(t->upper)) {
        clause = t->upper;
        groups.assign(1, Group{orAt(i + 1), -1});
        continue;
      }
      // Comparisons in a select list or an ORDER BY are no conditions.
      if (clause != "ON" && clause != "WHERE" && clause != "HAVING") continue;
      Condition condition;
      std::size_t right = i + 1;
      if (t->upper == "IS" && is(items, i + 1, "NULL")) {
        condition.kind = Condition::Kind::isNull;
        condition.right.kind = Term::Kind::literal;
        condition.right.text = "NULL";
      } else if (t->upper == "IN" && negation && i + 1 < items.size() && items[i + 1] < 0) {
        condition.kind = Condition::Kind::notIn;
      } else if (t->text != "=" && t->text != "==" &&
                 (t->upper != "IN" || i + 1 >= items.size() || items[i + 1] >= 0)) {
        continue;
      }
      // In `c.value NOT IN (SELECT ...)` IN is item 4, so the left operand must end before item 3,
      // the NOT.
      const std::size_t left = condition.kind == Condition::Kind::notIn ? i - 1 : i;
      // A comparison with a side that is no operand is left out whole: in `lower(m.key) = ?1` a
      // parenthesis stands before the sign.
      if (!operand(s, items, left, true, condition.left)) continue;
      if (condition.kind != Condition::Kind::isNull && !operand(s, items, right, false, condition.right)) continue;
      condition.alternative = alternative();
      condition.fallback = scopes_[s].fallback;
      condition.exclusion = exclusion();
      out.conditions.push_back(condition);
    }
  }

  const std::string& sql_;
  const std::set<std::string>& tables_;
  std::vector<Token> tokens_;
  std::vector<Scope> scopes_;
  std::map<std::string, int> steps_;
  std::map<std::string, std::string> computed_;
};

}  // namespace

TextJoins joinsOf(const std::string& sql, const std::set<std::string>& tables) {
  // The Reader lives until the result is returned, so its references to both arguments stay valid.
  return Reader(sql, tables).conditions();
}

}  // namespace textjoins
