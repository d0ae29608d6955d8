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
      i += (two == "<=" || two == ">=" || two == "<>" || two == "!=" || two == "==" || two == "||") ? 2 : 1;
      add(Token::Kind::punctuation, begin);
    }
  }
  return out;
}

bool keyword(const std::string& upper) {
  static const std::set<std::string> words = {
      "SELECT", "FROM",  "JOIN",  "LEFT", "CROSS", "INNER",    "ON",     "WHERE",     "AND",  "OR",    "GROUP",
      "BY",     "ORDER", "UNION", "ALL",  "AS",    "LIMIT",    "HAVING", "NOT",       "NULL", "IS",    "IN",
      "CASE",   "WHEN",  "THEN",  "ELSE", "END",   "DISTINCT", "WITH",   "RECURSIVE", "TRUE", "FALSE", "EXISTS"};
  return words.count(upper) > 0;
}

bool clauseWord(const std::string& upper) {
  static const std::set<std::string> words = {"SELECT", "FROM",   "JOIN",  "ON",    "WHERE",
                                              "GROUP",  "HAVING", "ORDER", "UNION", "LIMIT"};
  return words.count(upper) > 0;
}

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
  std::size_t begin = 0, end = 0;         // the text between its parentheses
  std::map<std::string, Source> sources;  // by alias
};

class Reader {
 public:
  Reader(const std::string& sql, const std::set<std::string>& tables)
      : sql_(sql), tables_(tables), tokens_(tokensOf(sql)) {
    scopes_.push_back(Scope{});
    scopes_[0].end = sql.size();
    std::vector<int> open;
    int current = 0;
    for (int i = 0; i < static_cast<int>(tokens_.size()); ++i) {
      const Token& t = tokens_[i];
      if (t.text == "(" && i + 1 < static_cast<int>(tokens_.size()) &&
          (tokens_[i + 1].upper == "SELECT" || tokens_[i + 1].upper == "WITH")) {
        Scope scope;
        scope.parent = current;
        scope.begin = t.begin;
        const bool cte = i >= 2 && tokens_[i - 1].upper == "AS" && tokens_[i - 2].kind == Token::Kind::identifier &&
                         (i < 3 || tokens_[i - 3].text == "," || tokens_[i - 3].upper == "RECURSIVE" ||
                          tokens_[i - 3].upper == "WITH");
        scope.correlated = !cte;
        scope.fallback = (!cte && scopes_[current].fallback) ||
                         (i >= 2 && tokens_[i - 1].text == "(" &&
                          (tokens_[i - 2].upper == "COALESCE" || tokens_[i - 2].upper == "IFNULL"));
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
    for (int s = 0; s < static_cast<int>(scopes_.size()); ++s) readSources(s);
  }

  TextJoins conditions() {
    TextJoins out;
    for (int s = 0; s < static_cast<int>(scopes_.size()); ++s) readConditions(s, out);
    out.computed.assign(computed_.begin(), computed_.end());
    return out;
  }

 private:
  const Token* token(int item) const { return item >= 0 ? &tokens_[item] : nullptr; }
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
        source = Source{Source::Kind::derived, "", -items[at] - 1};
      } else if (name(items, at)) {
        source.name = tokens_[items[at]].text;
        if (const auto step = steps_.find(source.name); step != steps_.end()) {
          source = Source{Source::Kind::step, source.name, step->second};
        } else if (!tables_.count(source.name)) {
          throw std::runtime_error("a text reads " + source.name + ", neither a table nor one of its steps");
        }
      } else {
        continue;
      }
      std::string alias = source.name;
      if (is(items, at + 1, "AS")) ++at;
      if (name(items, at + 1)) alias = tokens_[items[at + 1]].text;
      scopes_[s].sources[alias] = source;
    }
  }

  // The select list of a scope: each item's tokens, up to its FROM.
  std::vector<std::vector<int>> selectList(int s) const {
    const std::vector<int>& items = scopes_[s].items;
    std::vector<std::vector<int>> list(1);
    std::size_t i = 0;
    while (i < items.size() && !is(items, i, "SELECT")) ++i;
    if (is(items, ++i, "DISTINCT")) ++i;
    int depth = 0;
    for (; i < items.size(); ++i) {
      const Token* t = token(items[i]);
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
      if (space && (out.empty() || out.back() == ' ' || out.back() == '(')) continue;
      if (c == ')' && !out.empty() && out.back() == ' ') out.pop_back();
      out += space ? ' ' : c;
    }
    return out;
  }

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
    if (sources.size() == 1) return fromSource(s, sources.begin()->first, sources.begin()->second, column, depth);
    return computedTerm(s, column, column);
  }

  Term computedTerm(int s, const std::string& column, const std::string& expression) {
    Term term;
    term.kind = Term::Kind::computed;
    term.table = scopes_[s].step.empty() ? "the final select" : scopes_[s].step;
    term.column = column;
    term.instance = "computed:" + term.table + "." + column;
    computed_[term.name()] = expression;
    return term;
  }

  // What an expression reads when it is one column: a qualified or plain
  // column, or a subquery's first column.
  Term expression(int s, const std::vector<int>& items, const std::string& column, int depth) {
    if (depth > 64) throw std::runtime_error("a text's steps refer to each other without end");
    if (items.size() == 3 && name(items, 0) && items[1] >= 0 && tokens_[items[1]].text == "." && name(items, 2)) {
      return reference(s, tokens_[items[0]].text, tokens_[items[2]].text, depth);
    }
    if (items.size() == 1 && name(items, 0)) return unqualified(s, tokens_[items[0]].text, depth);
    if (items.size() == 1 && items[0] < 0) return firstOutput(-items[0] - 1, depth);
    return computedTerm(s, column, textOf(items));
  }

  Term firstOutput(int s, int depth) {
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
    for (std::vector<int> item : selectList(s)) {
      std::string itemName;
      if (item.size() >= 2 && is(item, item.size() - 2, "AS")) {
        itemName = tokens_[item.back()].text;
        item.resize(item.size() - 2);
      } else if (!item.empty() && name(item, item.size() - 1)) {
        itemName = tokens_[item.back()].text;
      } else if (item.size() == 1 && item[0] >= 0 && tokens_[item[0]].text == "*") {
        return unqualified(s, column, depth + 1);
      }
      if (itemName == column) return expression(s, item, column, depth + 1);
    }
    return computedTerm(s, column, column);
  }

  // The term an ON or WHERE clause compares at items[at...], or none.
  bool operand(int s, const std::vector<int>& items, std::size_t at, bool before, Term& term) {
    auto dot = [&](std::size_t i) { return i < items.size() && items[i] >= 0 && tokens_[items[i]].text == "."; };
    if (before) {
      if (at >= 3 && dot(at - 2) && name(items, at - 3) && name(items, at - 1)) {
        term = reference(s, tokens_[items[at - 3]].text, tokens_[items[at - 1]].text, 0);
        return true;
      }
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
    if (t.kind == Token::Kind::parameter || t.kind == Token::Kind::string || t.kind == Token::Kind::number ||
        t.upper == "TRUE" || t.upper == "FALSE") {
      term = Term{};
      term.kind = t.kind == Token::Kind::parameter ? Term::Kind::parameter : Term::Kind::literal;
      term.text = t.text;
      return true;
    }
    return false;
  }

  void readConditions(int s, TextJoins& out) {
    const std::vector<int>& items = scopes_[s].items;
    std::string clause;
    std::size_t clauseStart = 0;
    int depth = 0;
    auto clauseHasOr = [&](std::size_t from) {
      int d = depth;
      for (std::size_t i = from; i < items.size(); ++i) {
        const Token* t = token(items[i]);
        if (!t) continue;
        if (t->text == "(") ++d;
        if (t->text == ")") --d;
        if (d == 0 && clauseWord(t->upper)) return false;
        if (t->upper == "OR") return true;
      }
      return false;
    };
    bool alternative = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Token* t = token(items[i]);
      if (!t) continue;
      if (t->text == "(") ++depth;
      if (t->text == ")") --depth;
      if (depth == 0 && clauseWord(t->upper)) {
        clause = t->upper;
        clauseStart = i + 1;
        alternative = clauseHasOr(clauseStart);
      }
      if (clause != "ON" && clause != "WHERE" && clause != "HAVING") continue;
      if (t->text != "=" && t->text != "==" && t->upper != "IN") continue;
      if (t->upper == "IN" && (i + 1 >= items.size() || items[i + 1] >= 0)) continue;
      Condition condition;
      if (!operand(s, items, i, true, condition.left) || !operand(s, items, i + 1, false, condition.right)) continue;
      condition.alternative = alternative;
      condition.fallback = scopes_[s].fallback;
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
  return Reader(sql, tables).conditions();
}

}  // namespace textjoins
