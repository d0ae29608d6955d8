// Writes docs/local-roads.md from the SQL texts themselves: for every
// feature, the pairs of its local road table with their texts, mappers and
// reported action keys and the result columns of the texts, the tables and
// columns its texts read (SQLite's authorizer
// reports every column a prepared statement reads), the SQL functions they
// call, and the least set of rows of the example data with which the
// feature's example road still answers (rows are taken away one at a time
// while the road answers; what is left is needed, row by row).
//
// The same rows make each feature's host schema script: the tables and
// columns its texts read, with the types of the test schema, and the least
// rows as INSERTs, which answer on a database of their own.
//
//   velk_local_roads                    the document, on standard output
//   velk_local_roads --sqlite           every text prepares and runs on this
//                                       SQLite, which must be at least the
//                                       documented oldest
//   velk_local_roads --schema FEATURE   the feature's schema script
//   velk_local_roads --run-schemas DIR  runs every script of DIR on an empty
//                                       database: each must give its example
//                                       road's answer
//
// The tests docs.local_roads_current and docs.schema_<feature>_current
// compare the outputs with the committed files; `cmake --build <build>
// --target velk_docs` rewrites them.

#include <sqlite3.h>

#include <cxxabi.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <velk/core/clock.hpp>
#include <velk/features/ai_writer.hpp>
#include <velk/features/homework_helper.hpp>
#include <velk/features/link_shortener.hpp>
#include <velk/features/prompt_bar.hpp>
#include <velk/features/qr.hpp>
#include <velk/features/qr_analytics.hpp>
#include <velk/features/scan_code.hpp>
#include <velk/features/speech_compose.hpp>
#include <velk/features/transcribe.hpp>
#include <velk/features/writer_keyboard.hpp>

#include "demo_host.hpp"
#include "state_script_names.hpp"
#include "text_claims.hpp"
#include "text_joins.hpp"

namespace {

namespace fs = std::filesystem;

using textclaims::columnsOf;
using textclaims::quoted;
using textclaims::singleColumn;
using textclaims::tableNames;
using textclaims::TextConditions;

struct Text {
  std::string name;
  std::string sql;
};

struct Feature {
  std::string name;   // the example road's name
  std::string title;  // for the document
  velk::LocalRoadDescription (*road)();
  std::string note;  // what a host must know about the rows
};

// The raw values of SpeechFilterKey, in backticks.
std::string filterKeys() {
  std::string out;
  for (velk::SpeechFilterKey key : velk::allCases<velk::SpeechFilterKey>()) {
    out += (out.empty() ? "`" : ", `") + std::string(velk::rawValue(key)) + "`";
  }
  return out;
}

const std::vector<Feature>& features() {
  static const std::vector<Feature> all = {
      {"ai_writer", "AI writer", &velk::detail::aiWriterLocalRoad, ""},
      {"homework_helper", "Homework helper", &velk::detail::homeworkHelperLocalRoad, ""},
      {"link_shortener", "Link shortener", &velk::detail::linkShortenerLocalRoad, ""},
      {"prompt_bar", "Prompt bar and AI chat", &velk::detail::promptBarLocalRoad,
       "A message without an AI message (`agent_ai_messages`) has no local answer. Every answer shows its widget in "
       "the state its text reads, but `prompt_bar_update_model` answers with its widget in "
       "`prompt_bar_wild_card_feature_state`, whatever state the message is stored in."},
      {"qr", "QR codes", &velk::detail::qrLocalRoad,
       "`QrCodeQueryRow` requires `thumbnail_file_id`: a QR code still being generated (its `qr_code_messages` row "
       "without a thumbnail) has no local answer."},
      {"qr_analytics", "QR analytics", &velk::detail::analyticsLocalRoad, ""},
      {"scan_code", "Scan code", &velk::detail::scanCodeLocalRoad,
       "The query gives one row per `qr_code_messages` record of the message."},
      {"speech_compose", "Speech compose", &velk::detail::speechComposeLocalRoad,
       "`SpeechGetVoiceFilterValuesQuery` also binds `?2`, the raw value of a `SpeechFilterKey` (" + filterKeys() +
           "); the text echoes it as `filter_key`, and the row of any other text does not decode."},
      {"transcribe", "Transcribe", &velk::detail::transcribeLocalRoad, ""},
      {"writer_keyboard", "Writer keyboard", &velk::detail::writerKeyboardLocalRoad,
       "The onboarding and settings texts also read the supported languages."},
  };
  return all;
}

// The feature's texts, each once, in the order of its local road table.
std::vector<Text> textsOf(const velk::LocalRoadDescription& road) {
  std::vector<Text> texts;
  for (const velk::LocalRoadPair& pair : road.pairs) {
    const std::string name(pair.textName);
    if (std::none_of(texts.begin(), texts.end(), [&](const Text& t) { return t.name == name; })) {
      texts.push_back(Text{name, pair.text});
    }
  }
  return texts;
}

// What the texts read and call, as SQLite's authorizer reports it.
struct Reads {
  std::map<std::string, std::set<std::string>> columns;  // table -> columns
  std::set<std::string> functions;
  bool recursive = false;
  bool booleans = false;  // the literals TRUE or FALSE, which no authorizer call reports
};

// Whether `sql` writes TRUE or FALSE as a literal: a bare word, outside
// string literals, quoted identifiers and comments, in any case.
bool writesBooleanLiteral(std::string_view sql) {
  auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      const char close = c == '[' ? ']' : c;
      const std::size_t end = sql.find(close, i + 1);
      // An escaped quote ('') reads as two literals side by side, with no word between them.
      i = end == std::string_view::npos ? sql.size() : end + 1;
    } else if (sql.substr(i, 2) == "--") {
      const std::size_t end = sql.find('\n', i);
      i = end == std::string_view::npos ? sql.size() : end + 1;
    } else if (sql.substr(i, 2) == "/*") {
      const std::size_t end = sql.find("*/", i + 2);
      i = end == std::string_view::npos ? sql.size() : end + 2;
    } else if (isWord(c)) {
      std::size_t end = i;
      while (end < sql.size() && isWord(sql[end])) ++end;
      std::string word(sql.substr(i, end - i));
      std::transform(word.begin(), word.end(), word.begin(), [](unsigned char ch) { return std::tolower(ch); });
      if ((word == "true" || word == "false") && (i == 0 || sql[i - 1] != '.')) return true;
      i = end;
    } else {
      ++i;
    }
  }
  return false;
}

int collect(void* target, int action, const char* a, const char* b, const char*, const char*) {
  auto& reads = *static_cast<Reads*>(target);
  // A read with no column (count(*)) still reads the table.
  if (action == SQLITE_READ && a && b && std::string_view(a).rfind("sqlite_", 0) != 0) {
    auto& columns = reads.columns[a];
    if (*b != '\0') columns.insert(b);
  }
  if (action == SQLITE_FUNCTION && b) reads.functions.insert(b);
  if (action == SQLITE_RECURSIVE) reads.recursive = true;
  return SQLITE_OK;
}

// The local schema with the feature's example data.
void loadExample(demo::Database& db, const std::string& feature) {
  db.execFile(VELK_SCHEMA_FILE);
  db.execFile(std::string(VELK_DEMO_DATA_DIR) + "/" + feature + ".sql");
}

// Prepares `text` with the authorizer on, then runs it to its end with ?1
// (and ?2 where it has one) bound.
void prepareAndRun(sqlite3* db, const Text& text, Reads& reads, const std::vector<std::string>& roadArguments) {
  sqlite3_set_authorizer(db, collect, &reads);
  sqlite3_stmt* statement = nullptr;
  const int prepared = sqlite3_prepare_v2(db, text.sql.c_str(), static_cast<int>(text.sql.size()), &statement, nullptr);
  sqlite3_set_authorizer(db, nullptr, nullptr);
  if (prepared != SQLITE_OK) throw std::runtime_error(text.name + " does not prepare: " + sqlite3_errmsg(db));
  reads.booleans = reads.booleans || writesBooleanLiteral(text.sql);
  const std::string messageId = roadArguments.at(2);
  sqlite3_bind_text(statement, 1, messageId.data(), static_cast<int>(messageId.size()), SQLITE_TRANSIENT);
  if (sqlite3_bind_parameter_count(statement) > 1) sqlite3_bind_text(statement, 2, "language", -1, SQLITE_STATIC);
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_finalize(statement);
  if (step != SQLITE_DONE) throw std::runtime_error(text.name + " does not run: " + sqlite3_errmsg(db));
}

// The example road's answer on `db`, or "" when it gives none.
std::string answerOf(const demo::Road& road, demo::Database& db) {
  try {
    return road.answer(db, road.defaultArguments);
  } catch (const std::exception&) {
    return "";
  }
}

// The columns that name a table's rows: the first key column the texts read
// and every row holds, else the id and key columns the texts read, together.
std::vector<std::string> namingColumns(sqlite3* db, const std::string& table, const std::set<std::string>& read) {
  for (const char* candidate : {"state_key", "action_key", "key", "id"}) {
    if (!read.count(candidate)) continue;
    const std::string nulls = "SELECT count(*) FROM " + table + " WHERE " + candidate + " IS NULL";
    if (singleColumn(db, nulls).at(0) == "0") return {candidate};
  }
  std::vector<std::string> ids;
  for (const std::string& column : columnsOf(db, table)) {
    const bool idOrKey =
        column.size() > 3 && (column.rfind("_id") == column.size() - 3 || column.rfind("_key") == column.size() - 4);
    if (read.count(column) && idOrKey) ids.push_back(column);
  }
  if (ids.empty()) ids.push_back("rowid");
  return ids;
}

struct KeptRows {
  std::vector<std::string> columns;  // the columns that name them
  std::vector<std::string> names;
};

// Takes rows of the example data away one at a time while the road gives
// the same answer, until each row left is needed: without any one of them
// the text gives no row, the mapper refuses it, or the answer changes.
// Returns the answer.
std::string trimToLeastRows(const demo::Road& road, demo::Database& db) {
  loadExample(db, road.feature);
  const std::string answer = answerOf(road, db);
  if (answer.empty()) throw std::runtime_error(road.feature + ": the example road does not answer");
  for (bool removed = true; removed;) {
    removed = false;
    for (const std::string& table : tableNames(db.handle())) {
      for (const std::string& rowid : singleColumn(db.handle(), "SELECT rowid FROM " + table + " ORDER BY rowid")) {
        db.exec("SAVEPOINT trim; DELETE FROM " + table + " WHERE rowid = " + rowid);
        const bool same = answerOf(road, db) == answer;
        db.exec(same ? "RELEASE trim" : "ROLLBACK TO trim; RELEASE trim");
        removed = removed || same;
      }
    }
  }
  return answer;
}

// The rows left in `db`, by table, named by columns the texts read.
std::map<std::string, KeptRows> keptRows(demo::Database& db, const Reads& reads) {
  std::map<std::string, KeptRows> kept;
  for (const std::string& table : tableNames(db.handle())) {
    const auto read = reads.columns.find(table);
    const auto columns =
        namingColumns(db.handle(), table, read == reads.columns.end() ? std::set<std::string>{} : read->second);
    std::string select;
    for (const auto& column : columns)
      select += (select.empty() ? "" : " || ', ' || ") + ("coalesce(" + column + ", 'NULL')");
    auto names = singleColumn(db.handle(), "SELECT " + select + " FROM " + table + " ORDER BY rowid");
    if (!names.empty()) kept[table] = {columns, std::move(names)};
  }
  return kept;
}

// The oldest SQLite release with each SQL function or construct the texts
// use. A text using anything not listed here fails the tool, so the
// documented oldest version cannot fall behind the texts.
struct Since {
  const char* what;
  int version;  // as sqlite3_libversion_number()
  const char* release;
};

const std::vector<Since>& functionSince() {
  static const std::vector<Since> table = {
      {"coalesce", 3000000, "3.0.0"},
      {"count", 3000000, "3.0.0"},
      {"max", 3000000, "3.0.0"},
      {"min", 3000000, "3.0.0"},
      {"ifnull", 3000000, "3.0.0"},
      {"length", 3000000, "3.0.0"},
      {"lower", 3000000, "3.0.0"},
      {"upper", 3000000, "3.0.0"},
      {"substr", 3000000, "3.0.0"},
      {"trim", 3000000, "3.0.0"},
      {"sum", 3000000, "3.0.0"},
      {"instr", 3007015, "3.7.15"},
      {"printf", 3008003, "3.8.3"},
      {"json", 3009000, "3.9.0"},
      {"json_array", 3009000, "3.9.0"},
      {"json_object", 3009000, "3.9.0"},
      {"json_extract", 3009000, "3.9.0"},
      {"json_type", 3009000, "3.9.0"},
      {"json_valid", 3009000, "3.9.0"},
      {"json_each", 3009000, "3.9.0"},
      {"json_array_length", 3009000, "3.9.0"},
      {"json_group_array", 3009000, "3.9.0"},
      {"json_group_object", 3009000, "3.9.0"},
      {"iif", 3032000, "3.32.0"},
      {"row_number", 3025000, "3.25.0"},
  };
  return table;
}

struct Needs {
  int version = 3000000;
  std::vector<std::string> reasons;
};

Needs oldestSqlite(const Reads& all) {
  Needs needs;
  auto need = [&](int version, std::string reason) {
    needs.version = std::max(needs.version, version);
    needs.reasons.push_back(std::move(reason));
  };
  for (const std::string& function : all.functions) {
    const auto& table = functionSince();
    auto found = std::find_if(table.begin(), table.end(), [&](const Since& s) { return function == s.what; });
    if (found == table.end()) throw std::runtime_error("no release known for the SQL function " + function);
  }
  if (all.recursive) need(3008003, "recursive common table expressions (`WITH RECURSIVE`): 3.8.3");
  if (all.booleans) {
    need(3023000,
         "the literals `TRUE` and `FALSE` (`ON true`, `is_active = true`): 3.23.0; an older release reads "
         "them as column names");
  }
  bool json = false;
  for (const std::string& function : all.functions) json = json || function.rfind("json", 0) == 0;
  if (json) {
    need(3038000,
         "the JSON functions: 3.9.0 with the JSON extension compiled in, built in by default (no compile option) "
         "since 3.38.0");
  }
  for (const Since& s : functionSince()) {
    if (all.functions.count(s.what) && std::string_view(s.what).rfind("json", 0) != 0 && s.version > 3000000) {
      need(s.version, std::string("`") + s.what + "()`: " + s.release);
    }
  }
  return needs;
}

std::string versionText(int number) {
  return std::to_string(number / 1000000) + "." + std::to_string(number / 1000 % 1000) + "." +
         std::to_string(number % 1000);
}

std::string code(const std::string& text) { return "`" + text + "`"; }

template <class Range>
std::string joined(const Range& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ", ") + code(item);
  return out;
}

Reads readsOf(const Feature& feature, const demo::Road& road) {
  Reads reads;
  demo::Database db;
  loadExample(db, feature.name);
  for (const Text& text : textsOf(feature.road())) prepareAndRun(db.handle(), text, reads, road.defaultArguments);
  return reads;
}

// The result columns of a text's final select, as SQLite names them.
std::vector<std::string> resultColumns(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(std::string("a text does not prepare: ") + sqlite3_errmsg(db));
  }
  std::vector<std::string> columns;
  for (int i = 0; i < sqlite3_column_count(statement); ++i) columns.emplace_back(sqlite3_column_name(statement, i));
  sqlite3_finalize(statement);
  return columns;
}

// The record a pair's answer is, as the library's headers declare it: the
// return type of the mapper's one-row overload ("Response mapper(const Row&
// row);"), and where that type is an ActionResponse (or the prompt bar's),
// its content record. A mapper the headers do not declare so fails the
// generator, naming it.
std::string answerRecordOf(const velk::LocalRoadPair& pair) {
  static const std::string headers = [] {
    std::string all;
    const fs::path root = fs::path(VELK_SCHEMA_FILE).parent_path().parent_path().parent_path() / "velk";
    for (const auto& file : fs::recursive_directory_iterator(root)) {
      if (file.path().extension() != ".hpp") continue;
      std::ifstream in(file.path());
      all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      all += '\n';
    }
    // Each run of white space as one blank, none after an opening
    // parenthesis: a declaration wrapped at its parenthesis reads as one line.
    std::string flat;
    for (const char c : all) {
      const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
      if (blank && (flat.empty() || flat.back() == ' ' || flat.back() == '(')) continue;
      flat += blank ? ' ' : c;
    }
    return flat;
  }();
  auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; };
  const std::string declaration =
      " " + std::string(pair.mapperName) + "(const " + std::string(pair.rowName) + "& row);";
  std::set<std::string> types;
  for (std::size_t at = headers.find(declaration); at != std::string::npos; at = headers.find(declaration, at + 1)) {
    std::size_t end = at;
    while (end > 0 && std::isspace(static_cast<unsigned char>(headers[end - 1]))) --end;
    std::size_t begin = end;
    while (begin > 0 && isName(headers[begin - 1])) --begin;
    types.insert(headers.substr(begin, end - begin));
  }
  if (types.size() != 1) {
    throw std::runtime_error(std::string(pair.mapperName) + "(const " + std::string(pair.rowName) +
                             "&): the headers declare " + std::to_string(types.size()) + " return types");
  }
  const std::string type = *types.begin();
  std::string out = code(type);
  // "using Type = ActionResponse<Content, Widget>;" or
  // "using Type = PromptBarActionResponse<detail::Tag, Content, Widgets>;".
  const std::string alias = "using " + type + " = ";
  if (const std::size_t at = headers.find(alias); at != std::string::npos) {
    const std::string definition = headers.substr(at + alias.size(), headers.find(';', at) - at - alias.size());
    std::size_t from = std::string::npos;
    if (definition.rfind("ActionResponse<", 0) == 0) from = definition.find('<') + 1;
    if (definition.rfind("PromptBarActionResponse<", 0) == 0) from = definition.find(',') + 1;
    if (from != std::string::npos) {
      while (std::isspace(static_cast<unsigned char>(definition[from]))) ++from;
      std::size_t end = from;
      while (end < definition.size() && isName(definition[end])) ++end;
      out += " (content " + code(definition.substr(from, end - from)) + ")";
    }
  }
  return out;
}

// The feature's local road table: its pairs with text, mapper, the record
// it answers with and reported action key, then the result columns of each
// text's final select, texts with the same columns together.
void writeRoadTable(std::ostream& body, const velk::LocalRoadDescription& road) {
  body << "Local road table: " << road.pairs.size() << (road.pairs.size() == 1 ? " pair" : " pairs")
       << (road.hasDispatch ? "; the dispatch answers these and fails for every other pair."
                            : "; the feature has no dispatch, the host picks the text and the mapper by the action.")
       << "\n\n| Widget state | Action | Text | Mapper | Answer record | Answer reports |\n|---|---|---|---|---|---|\n";
  for (const velk::LocalRoadPair& pair : road.pairs) {
    body << "| " << code(std::string(pair.state)) << " | " << code(std::string(pair.action)) << " | "
         << code(std::string(pair.textName)) << " | " << code(std::string(pair.mapperName)) << " | "
         << answerRecordOf(pair) << " | " << code(std::string(pair.reports)) << " |\n";
  }
  // Each state's script: the rows its pairs need beyond the schema script.
  std::vector<std::string> scripts;
  for (const velk::LocalRoadPair& pair : road.pairs) {
    const std::string script = code("docs/schema/" + statescripts::scriptName(road.feature, pair.state) + ".sql") +
                               " (" + code(std::string(pair.state)) + ")";
    if (std::find(scripts.begin(), scripts.end(), script) == scripts.end()) scripts.push_back(script);
  }
  body << "\nScripts of the rows each widget state needs beyond `docs/schema/" << road.feature
       << ".sql`, each naming the message the state's pairs answer for: ";
  for (std::size_t i = 0; i < scripts.size(); ++i) body << (i ? ", " : "") << scripts[i];
  body << ".\n";
  demo::Database db;
  db.execFile(VELK_SCHEMA_FILE);
  struct Group {
    std::string row;
    std::vector<std::string> columns;
    std::vector<std::string> texts;
  };
  std::vector<Group> groups;
  for (const velk::LocalRoadPair& pair : road.pairs) {
    const std::string name(pair.textName);
    std::vector<std::string> columns = resultColumns(db.handle(), pair.text);
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& g) { return g.row == pair.rowName && g.columns == columns; });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{std::string(pair.rowName), columns, {}});
    if (std::find(group->texts.begin(), group->texts.end(), name) == group->texts.end()) group->texts.push_back(name);
  }
  body << "\nResult columns of the final selects, checked against each row record's key list:\n\n";
  for (const Group& group : groups) {
    body << "- " << joined(group.texts) << " (" << code(group.row) << "): " << joined(group.columns) << "\n";
  }
}

const demo::Road& roadOf(const std::vector<demo::Road>& roads, const std::string& feature) {
  for (const auto& road : roads) {
    if (road.feature == feature) return road;
  }
  throw std::runtime_error("no example road for " + feature);
}

int checkSqlite(const std::vector<demo::Road>& roads) {
  Reads all;
  std::size_t count = 0;
  for (const Feature& feature : features()) {
    const Reads reads = readsOf(feature, roadOf(roads, feature.name));
    all.functions.insert(reads.functions.begin(), reads.functions.end());
    all.recursive = all.recursive || reads.recursive;
    all.booleans = all.booleans || reads.booleans;
    count += textsOf(feature.road()).size();
  }
  const Needs needs = oldestSqlite(all);
  std::cout << "SQLite " << sqlite3_libversion() << ": " << count << " texts prepare and run (oldest SQLite for them "
            << versionText(needs.version) << ")\n";
  if (sqlite3_libversion_number() < needs.version) {
    std::cerr << "this SQLite is older than the texts need\n";
    return 1;
  }
  return 0;
}

std::string demoCommand(const Feature& feature, const demo::Road& road) {
  std::string command = "scripts/demo " + feature.name;
  for (const auto& arg : road.defaultArguments) command += " " + arg;
  return command;
}

void writeLeastRows(std::ostream& out, const Feature& feature, const demo::Road& road, const Reads& reads,
                    demo::Database& least) {
  out << "Least rows with which the example road (`" << demoCommand(feature, road)
      << "`) gives its answer, from `examples/data/" << feature.name << ".sql`:\n\n";
  out << "| Table | Rows |\n|---|---|\n";
  for (const auto& [table, rows] : keptRows(least, reads)) {
    std::string named;
    for (const auto& column : rows.columns) named += (named.empty() ? "" : ", ") + column;
    out << "| " << code(table) << " | " << rows.names.size() << ": " << named << " " << joined(rows.names) << " |\n";
  }
}

// ---------------------------------------------------------------------------
// The host schema: what a host's tables must hold for the texts to answer.

// What a feature's data holds that the texts and builders read, beyond the
// columns: the JSON texts stored in columns, and the parameter types read.
struct SchemaNotes {
  std::map<std::string, std::string> jsonColumns;  // "table.column" -> what it holds
  std::string parameterTypes;
  // The records that read the JSON texts the queries build, by result
  // column; the usual ones when not given.
  std::map<std::string, std::string> builtJson;
};

// What the JSON texts that the queries build hold, by result column.
std::string builtJsonText(const SchemaNotes& notes, const std::string& column) {
  if (const auto found = notes.builtJson.find(column); found != notes.builtJson.end()) return found->second;
  if (column == "parameters_json") return "the message's parameters, an array of `{\"key\", \"value\"}` objects";
  if (column == "param_tree_json") return "the actions' parameter rows, an array of `FlatParamNode`";
  if (column == "widget_actions_json") return "the widget's actions, an array of `RawWidgetAction`";
  return "read by the feature's mappers";
}

const std::map<std::string, SchemaNotes>& schemaNotes() {
  static const std::map<std::string, SchemaNotes> notes = {
      {"ai_writer",
       {{},
        "",
        {{"suggestions_json", "the document's suggestions, an array of `AiWriterSuggestion`"},
         {"param_tree_json", "the actions' parameter rows, an array of `AiWriterFlatParamNode`"},
         {"widget_actions_json", "the widget's actions, an array of `AiWriterRawWidgetAction`"}}}},
      {"homework_helper",
       {{{"kiv_velk_core_message_parameters.parameter_value",
          "some parameters' values are JSON texts, read by the content builders (the problem and its steps)"}},
        "",
        {{"param_tree_json", "the actions' parameter rows, an array of `HomeworkHelperFlatParamNode`"},
         {"widget_actions_json", "the widget's actions, an array of `HomeworkHelperRawWidgetAction`"}}}},
      {"link_shortener",
       {{},
        "the action's own inputs are read as the records their keys name (`destination` a string node, `domain` "
        "an array node, `advanced` a boolean node), and the children of an array node as array items, whatever "
        "their stored `type`, which the answer echoes (the value is still converted by it, below, so an `advanced` "
        "node of another type keeps its text and fails); only the children of a \"boolean\" or \"object\" node "
        "are read by their `type`: \"array_item\", \"array\", \"string\", \"integer\", \"boolean\" or "
        "\"object\", and any other type there fails the widget's actions, and with them the whole answer. The value of "
        "a \"boolean\" node "
        "becomes a JSON Boolean when it is \"true\" or \"false\", that of an \"integer\" node a JSON integer "
        "when its whole text reads as one; a boolean node's value is required, so any other text there (NULL "
        "included) fails the widget's actions, and with them the whole answer",
        {{"param_tree_json", "the actions' parameter rows, an array of `LinkShortenerFlatParamNode`"},
         {"widget_actions_json", "the widget's actions, an array of `LinkShortenerRawWidgetAction`"}}}},
      {"prompt_bar",
       {{},
        "",
        {{"ai_parts_json", "the AI message's parts, an array read as `AgentAiMessagePart`"},
         {"user_parts_json", "the user message's parts, an array read as `AgentUserMessagePart`"},
         {"attached_file_ids_json", "the user message's file ids, an array of texts"},
         {"engines_json", "the engines on offer, an array of objects read as `PromptBarAnyCodable`"},
         {"followups_json", "the AI message's follow-ups, an array of `FollowUpSuggestion`"},
         {"options_json",
          "the AI message's options, an array of `PromptBarOption` (`MessagePartOption` for the "
          "parts)"},
         {"sources_json", "the AI message's sources, an array of `AiChatSource`"}}}},
      {"qr", {{{"qr_code_messages.analytics_json", "one `QRAnalytics` object, or NULL"}}, "", {}}},
      {"qr_analytics",
       {{{"qr_code_analytics_messages.analytics_json", "one `AnalyticsChartContent` object (the chart data)"},
         {"kiv_velk_core_message_parameters.parameter_value",
          "a filter's saved selection is a JSON array of texts, such as `[\"FR\",\"BE\"]`"}},
        "",
        {{"param_tree_json", "the actions' parameter rows, an array of `AnalyticsFlatParamNode`"},
         {"widget_actions_json", "the widget's actions, an array of `AnalyticsRawWidgetAction`"}}}},
      {"scan_code",
       {{},
        "",
        {{"param_tree_json", "the actions' parameter rows, an array of `ScanCodeFlatParamNode`"},
         {"widget_actions_json", "the widget's actions, an array of `ScanCodeRawWidgetAction`"}}}},
      {"speech_compose",
       {{},
        "",
        {{"suggestions_json", "the document's suggestions, an array of `AiWriterSuggestion`"},
         {"filter_values_json", "the voice filter's values, an array of `SpeechFilterValueOption`"},
         {"param_tree_json", "the actions' parameter rows, an array of `AiWriterFlatParamNode`"},
         {"widget_actions_json", "the widget's actions, an array of `AiWriterRawWidgetAction`"}}}},
      {"transcribe",
       {{{"transcribe_messages.content", "the transcript content of the message's state, as a JSON object"}},
        "",
        {{"content_json", "`transcribe_messages.content`, read as the content record of the widget state"},
         {"param_tree_json", "the actions' parameter rows, an array of `TranscribeFlatParamNode`"},
         {"widget_actions_json", "the widget's actions, an array of `TranscribeRawWidgetAction`"}}}},
      {"writer_keyboard",
       {{{"kiv_velk_core_message_parameters.parameter_value", "the regenerated texts are a JSON array of texts"}},
        "",
        {{"languages_json", "the supported languages, an array of `RawKeyboardSupportedLanguage`"}}}},
  };
  return notes;
}

const SchemaNotes& notesOf(const Feature& feature) {
  static const SchemaNotes none;
  const auto found = schemaNotes().find(feature.name);
  return found == schemaNotes().end() ? none : found->second;
}

// The declared type of a column in the test schema.
std::string typeOf(sqlite3* db, const std::string& table, const std::string& column) {
  return singleColumn(db, "SELECT type FROM pragma_table_info('" + table + "') WHERE name = " + quoted(db, column))
      .at(0);
}

// The columns of `table` that the texts read, in the schema's order.
std::vector<std::string> readColumns(sqlite3* db, const Reads& reads, const std::string& table) {
  std::vector<std::string> out;
  const auto all = columnsOf(db, table);
  for (const std::string& column : all) {
    if (reads.columns.at(table).count(column)) out.push_back(column);
  }
  // A table read only as a whole (count(*)) still needs a column.
  if (out.empty()) out.push_back(all.at(0));
  return out;
}

// The columns a script declares as their table's key: the parameter ids,
// which the texts' recursion needs unique (see the parameters line of the
// road reference).
bool uniqueKey(const std::string& table, const std::string& column) {
  return table == "kiv_velk_core_parameters" && column == "id";
}

// ---------------------------------------------------------------------------
// The data rules: what a repeated row and a NULL give, found on the
// feature's schema script with one piece changed.

// A table whose repeated row multiplies the text's rows: the columns a
// second row must share for that (a copy with any one of them changed gives
// the answer again), and what the copy gives.
struct UniqueKey {
  std::string table;
  std::vector<std::string> columns;
  std::string outcome;
};

// A column set to NULL in one row at a time: in how many of the rows that
// hold a value it changes the outcome, whether it fails the answer in every
// one, and the outcome in the first row it changes.
struct NullOutcome {
  std::string table;
  std::string column;
  std::size_t changed = 0;
  std::size_t rows = 0;
  bool failsInEveryRow = false;
  std::string outcome;
};

struct DataRules {
  std::vector<UniqueKey> keys;
  std::vector<std::pair<std::string, std::string>> repeated;  // table -> what a copy of a row gives
  std::vector<NullOutcome> nulls;
  // A NULL parameter type in a row the actions' trees reach, which every
  // such row gives alike: whether that is what no parameter links give (no
  // action has parameters), and the outcome.
  bool nullTypeEmptiesParameters = false;
  std::string nullTypeOutcome;

  const UniqueKey* keyOf(const std::string& table) const {
    for (const UniqueKey& key : keys) {
      if (key.table == table) return &key;
    }
    return nullptr;
  }
  bool notNull(const std::string& table, const std::string& column) const {
    return std::any_of(nulls.begin(), nulls.end(), [&](const NullOutcome& n) {
      return n.table == table && n.column == column && n.failsInEveryRow;
    });
  }
};

bool answers(const std::string& outcome) {
  return outcome.rfind("the same answer", 0) == 0 || outcome.rfind("an answer", 0) == 0;
}

std::string outcomeOf(const demo::Road& road, demo::Database& db, const std::string& full,
                      const std::vector<std::string>* arguments);

// Runs the probes on `script`, the feature's tables without the rules'
// constraints (the parameters' key, which the script always declares,
// refuses its own probes, which are left out).
DataRules dataRulesOf(const demo::Road& road, const std::string& script) {
  demo::Database whole;
  whole.exec(script);
  sqlite3* db = whole.handle();
  const std::string full = answerOf(road, whole);
  // Each change is made and taken back on the one database.
  auto probe = [&](const std::string& change) -> std::optional<std::string> {
    whole.exec("SAVEPOINT rule");
    std::optional<std::string> outcome;
    try {
      whole.exec(change);
      if (sqlite3_changes(db) > 0) outcome = outcomeOf(road, whole, full, nullptr);
    } catch (const std::runtime_error&) {
    }
    whole.exec("ROLLBACK TO rule; RELEASE rule");
    return outcome;
  };
  DataRules rules;
  const std::vector<std::string> tables = tableNames(db);
  for (const std::string& table : tables) {
    const std::vector<std::string> columns = columnsOf(db, table);
    const std::vector<std::string> rowids = singleColumn(db, "SELECT rowid FROM " + table + " ORDER BY rowid");
    // A copy of each row, with the column `changed` (when given) changed.
    auto copy = [&](const std::string& rowid, const std::string& changed) {
      return probe(textclaims::rowCopy(db, table, rowid, changed));
    };
    for (const std::string& rowid : rowids) {
      const auto outcome = copy(rowid, "");
      if (!outcome || *outcome == "the same answer") continue;
      if (answers(*outcome)) {
        if (std::none_of(rules.repeated.begin(), rules.repeated.end(), [&](const auto& r) { return r.first == table; }))
          rules.repeated.emplace_back(table, *outcome);
        continue;
      }
      if (rules.keyOf(table)) continue;
      UniqueKey key{table, {}, *outcome};
      for (const std::string& column : columns) {
        if (copy(rowid, column) == std::optional<std::string>("the same answer")) key.columns.push_back(column);
      }
      if (key.columns.empty()) throw std::runtime_error(table + ": a copy of a row fails whatever column differs");
      rules.keys.push_back(std::move(key));
    }
    for (const std::string& column : columns) {
      NullOutcome null{table, column, 0, 0, true, ""};
      for (const std::string& rowid : rowids) {
        const auto outcome = probe("UPDATE " + table + " SET " + column + " = NULL WHERE rowid = " + rowid + " AND " +
                                   column + " IS NOT NULL");
        if (!outcome) continue;
        ++null.rows;
        null.failsInEveryRow = null.failsInEveryRow && !answers(*outcome);
        if (*outcome == "the same answer") continue;
        if (null.changed++ == 0) null.outcome = *outcome;
      }
      // A column that already holds NULL in one of the rows cannot be declared NOT NULL.
      null.failsInEveryRow = null.failsInEveryRow && null.rows == rowids.size();
      if (null.changed > 0) rules.nulls.push_back(std::move(null));
    }
  }
  if (std::find(tables.begin(), tables.end(), "kiv_velk_core_parameters") != tables.end()) {
    const auto unlinked = probe("DELETE FROM kiv_velk_core_action_parameters");
    std::set<std::string> outcomes;
    for (const std::string& id : singleColumn(db, "SELECT id FROM kiv_velk_core_parameters ORDER BY rowid")) {
      const auto outcome = probe("UPDATE kiv_velk_core_parameters SET type = NULL WHERE id = " + quoted(db, id) +
                                 " AND type IS NOT NULL");
      if (outcome && *outcome != "the same answer") outcomes.insert(*outcome);
    }
    if (outcomes.size() != 1) throw std::runtime_error("a NULL parameter type gives what its row decides");
    rules.nullTypeOutcome = *outcomes.begin();
    rules.nullTypeEmptiesParameters = unlinked == rules.nullTypeOutcome;
  }
  return rules;
}

// The script: a table for each table the texts read, with the columns they
// read, and the least rows.
// With `rules`, the tables declare them: UNIQUE for the keys whose repeated
// row multiplies the rows, NOT NULL for the columns whose NULL fails the
// answer in every row.
std::string schemaScript(const Feature& feature, const demo::Road& road, const Reads& reads, demo::Database& least,
                         const DataRules* rules = nullptr) {
  sqlite3* db = least.handle();
  std::ostringstream out;
  out << "-- The local tables that the " << feature.title << " texts read, with only the columns they read, and\n"
      << "-- the least rows with which the example road (" << demoCommand(feature, road) << ")\n"
      << "-- gives its answer. Generated by tests/docs/local_roads.cpp; do not edit. The test\n"
      << "-- docs.schema_scripts_answer runs it on an empty database.\n";
  if (rules) {
    out << "-- UNIQUE and NOT NULL are the data rules of docs/local-roads.md: a second row with the\n"
        << "-- same key multiplies the text's rows, and a NULL there fails the answer.\n";
  }
  for (const auto& [table, unused] : reads.columns) {
    const auto columns = readColumns(db, reads, table);
    std::vector<std::string> lines;
    for (const std::string& column : columns) {
      lines.push_back(column + " " + typeOf(db, table, column) +
                      (uniqueKey(table, column)                 ? " PRIMARY KEY NOT NULL"
                       : rules && rules->notNull(table, column) ? " NOT NULL"
                                                                : ""));
    }
    if (const UniqueKey* key = rules ? rules->keyOf(table) : nullptr) {
      std::string names;
      for (const auto& column : key->columns) names += (names.empty() ? "" : ", ") + column;
      lines.push_back("UNIQUE (" + names + ")");
    }
    out << "\nCREATE TABLE " << table << " (\n";
    for (std::size_t i = 0; i < lines.size(); ++i) out << "    " << lines[i] << (i + 1 < lines.size() ? ",\n" : "\n");
    out << ");\n";
    std::string values;
    for (const auto& column : columns) values += (values.empty() ? "" : " || ', ' || ") + ("quote(" + column + ")");
    const auto rows = singleColumn(db, "SELECT " + values + " FROM " + table + " ORDER BY rowid");
    if (rows.empty()) continue;
    std::string names;
    for (const auto& column : columns) names += (names.empty() ? "" : ", ") + column;
    out << "INSERT INTO " << table << " (" << names << ") VALUES\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      out << "    (" << rows[i] << ")" << (i + 1 < rows.size() ? ",\n" : ";\n");
    }
  }
  return out.str();
}

// The values the example road binds to ?1 and ?2.
textclaims::Bindings bindingsOf(const demo::Road& road) {
  return {road.defaultArguments.at(2), road.defaultArguments.size() > 3 ? road.defaultArguments.at(3) : "language"};
}

// The same for every text of the feature.
std::string resultsOf(const Feature& feature, const demo::Road& road, sqlite3* db) {
  std::vector<std::string> sqls;
  for (const Text& text : textsOf(feature.road())) sqls.push_back(text.sql);
  return textclaims::resultsOfTexts(sqls, bindingsOf(road), db);
}

// ---------------------------------------------------------------------------
// Joins and filters, read from the texts' own conditions.

using textjoins::Term;

// The pair of the example road: its widget state and action.
const velk::LocalRoadPair& examplePair(const Feature& feature, const demo::Road& road) {
  static std::map<std::string, velk::LocalRoadDescription> described;
  auto& table = described.emplace(feature.name, feature.road()).first->second;
  for (const velk::LocalRoadPair& pair : table.pairs) {
    if (pair.state == road.defaultArguments.at(0) && pair.action == road.defaultArguments.at(1)) return pair;
  }
  throw std::runtime_error(feature.name + ": the example road is no pair of the road table");
}

// A term as the document names it; a table read as several rows gets the
// step that reads the row.
std::string termText(const Term& term, const std::set<std::string>& several) {
  if (term.kind == Term::Kind::column && several.count(term.table)) {
    return code(term.name()) + " (in " + (term.step.empty() ? std::string("the final select") : code(term.step)) + ")";
  }
  return code(term.name());
}

std::string isWidgetStateFilter(const textjoins::Condition& filter) {
  return filter.left.kind == Term::Kind::column && filter.left.table == "kiv_velk_core_widget_states" &&
                 filter.left.column == "state_key" && filter.right.kind == Term::Kind::literal
             ? filter.right.text
             : "";
}

// The lines that state a text's conditions. A literal widget state is
// written as the pair's state, which it must be for every pair the text
// answers.
std::vector<std::string> conditionLines(const Feature& feature, const Text& text, const TextConditions& conditions) {
  const std::set<std::string> several = textclaims::tablesOfSeveralRows(conditions);
  std::vector<std::string> lines;
  for (const auto& group : conditions.groups) {
    std::vector<std::string> names;
    for (const Term& term : group) {
      const std::string name = termText(term, several);
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    if (names.size() < 2) continue;
    std::string line = "join: ";
    for (std::size_t i = 0; i < names.size(); ++i) line += (i ? " = " : "") + names[i];
    lines.push_back(line);
  }
  if (!conditions.alternatives.empty()) {
    std::string line = "join, one of (the text's `OR` chooses by its other conditions): ";
    for (std::size_t i = 0; i < conditions.alternatives.size(); ++i) {
      const auto& c = conditions.alternatives[i];
      line += (i ? "; or " : "") + termText(c.left, several) + " = " + termText(c.right, several);
    }
    lines.push_back(line);
  }
  for (const auto& c : conditions.fallbacks) {
    lines.push_back("join with a fallback (in a subquery that the text's `COALESCE` replaces when it finds no row): " +
                    termText(c.left, several) + " = " + termText(c.right, several));
  }
  for (const auto& filter : conditions.filters) {
    const std::string state = isWidgetStateFilter(filter);
    if (!state.empty()) {
      for (const velk::LocalRoadPair& pair : feature.road().pairs) {
        if (pair.textName == text.name && "'" + std::string(pair.state) + "'" != state) {
          throw std::runtime_error(text.name + " filters by the state " + state + ", not its pair's state");
        }
      }
      lines.push_back("filter: " + termText(filter.left, several) +
                      " = the pair's widget state, written in the text: the widget needs a state row with it");
      continue;
    }
    lines.push_back("filter: " + termText(filter.left, several) + " = " + code(filter.right.text) +
                    ": only rows that hold it count");
  }
  for (const auto& root : conditions.roots) {
    const std::string& column = root.left.column;
    const bool parentLink = column.size() >= 9 && column.compare(column.size() - 9, 9, "parent_id") == 0;
    // The row it tests, by the text's other conditions on that same row.
    std::vector<std::string> same;
    for (const auto& group : conditions.groups) {
      const auto parameter =
          std::find_if(group.begin(), group.end(), [](const Term& t) { return t.kind == Term::Kind::parameter; });
      for (const Term& member : group) {
        if (parameter != group.end() && member.instance == root.left.instance) {
          same.push_back(code(member.column) + " = " + code(parameter->text));
        }
      }
    }
    for (const auto& filter : conditions.filters) {
      if (filter.left.instance == root.left.instance)
        same.push_back(code(filter.left.column) + " = " + code(filter.right.text));
    }
    std::string row;
    for (std::size_t i = 0; i < same.size(); ++i) row += (i ? " and " : ", on the row whose ") + same[i];
    lines.push_back("filter: " + termText(root.left, several) + " IS NULL" + row +
                    ": only rows where it is NULL count" +
                    (parentLink ? " (the roots of the tree, rows with no parent)" : ""));
  }
  for (const auto& excluded : conditions.exclusions) {
    const textjoins::Exclusion& e = excluded.exclusion;
    std::vector<std::string> parts;
    for (const auto& c : excluded.conditions) {
      switch (c.kind) {
        case textjoins::Condition::Kind::isNull: parts.push_back(termText(c.left, several) + " IS NULL"); break;
        case textjoins::Condition::Kind::notIn:
          parts.push_back(termText(c.left, several) + " is not among " + code(c.right.name()));
          break;
        case textjoins::Condition::Kind::equal:
          parts.push_back(termText(c.left, several) + " = " +
                          (c.right.kind == Term::Kind::literal ? code(c.right.text) : termText(c.right, several)));
          break;
      }
    }
    std::string line = "exclusion, the text's `NOT`: it keeps every row of " + joined(e.rows) + " (in " +
                       (e.step.empty() ? std::string("the final select") : code(e.step)) +
                       ") except those for which the whole condition holds, `" + e.text + "`";
    if (!parts.empty()) {
      line += "; a row is dropped only where ";
      for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? " and " : "") + parts[i];
    }
    if (!e.reads.empty()) {
      line += "; what it drops depends on the steps " + joined(e.reads) + ", which read " + joined(e.tables);
    }
    lines.push_back(line);
  }
  for (const auto& choice : conditions.choices) {
    const std::string rows = choice.limit == "1" ? "only the first row" : "only the first " + choice.limit + " rows";
    lines.push_back("choice: " + (choice.step.empty() ? std::string("the final select") : code(choice.step)) +
                    " keeps " + rows + " in the order `" + choice.order + "` (`LIMIT " + choice.limit +
                    "`): " + (choice.limit == "1" ? "the row" : "the rows") + " with the " +
                    (choice.descending ? "greatest " : "least ") + termText(choice.ordered, several) +
                    " of those its joins give");
  }
  for (const auto& [column, expression] : conditions.computed) {
    lines.push_back("computed: " + code(column) + " = `" + expression + "`");
  }
  for (const auto& [step, tables] : conditions.unused) {
    lines.push_back("unused: the step " + code(step) + " names " + joined(tables) +
                    ", but no later step and not the final select reads it, so SQLite never runs it and its "
                    "conditions are left out above");
  }
  return lines;
}

// What `ask()` gives with `change` made to the rows; the rows are put back
// afterwards.
template <class Ask>
auto underChange(demo::Database& db, const std::string& change, Ask&& ask) {
  return textclaims::underChange(db.handle(), change, std::forward<Ask>(ask));
}

// Every text's conditions, texts with the same lines together, the example
// road's text checked on the least rows.
void writeConditions(std::ostream& out, const Feature& feature, const demo::Road& road, demo::Database& least) {
  const std::string exampleText(examplePair(feature, road).textName);
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> byLines;  // lines -> texts
  std::vector<std::string> unshown;
  for (const Text& text : textsOf(feature.road())) {
    const TextConditions conditions = textclaims::conditionsOf(text.sql, least.handle());
    const auto lines = conditionLines(feature, text, conditions);
    if (text.name == exampleText) {
      unshown = textclaims::checkConditions(text.name, text.sql, conditions, bindingsOf(road), least.handle());
    }
    auto found = std::find_if(byLines.begin(), byLines.end(), [&](const auto& entry) { return entry.first == lines; });
    if (found == byLines.end()) found = byLines.insert(byLines.end(), {lines, {}});
    found->second.push_back(text.name);
  }
  // The shapes the texts have, each defined and its check named.
  bool roots = false, exclusions = false, choices = false;
  bool exampleRoots = false, exampleExclusions = false, exampleChoices = false;
  for (const Text& text : textsOf(feature.road())) {
    const TextConditions conditions = textclaims::conditionsOf(text.sql, least.handle());
    const bool example = text.name == exampleText;
    roots = roots || !conditions.roots.empty();
    exclusions = exclusions || !conditions.exclusions.empty();
    choices = choices || !conditions.choices.empty();
    exampleRoots = exampleRoots || (example && !conditions.roots.empty());
    exampleExclusions = exampleExclusions || (example && !conditions.exclusions.empty());
    exampleChoices = exampleChoices || (example && !conditions.choices.empty());
  }
  out << "- The texts' conditions (their ON and WHERE clauses). A join: columns that hold one value in the rows a "
         "text puts together; a table read as two rows is named with the step that reads each. A filter: a "
         "column the text compares with a literal"
      << (roots ? ", or tests for NULL" : "") << "."
      << (exclusions ? " An exclusion: a `NOT (...)` that drops the rows meeting its whole condition and keeps every "
                       "other row."
                     : "")
      << (choices ? " A choice: a step that keeps the first rows in an order (`ORDER BY ... LIMIT`)." : "")
      << " The example road's text (`" << exampleText
      << "`) is checked on the least rows: each joined column, changed alone, loses "
         "the row or a joined value, and so does each filtered column"
      << (exampleRoots ? "; a column tested for NULL, given a value, changes the rows" : "")
      << (exampleExclusions ? "; an exclusion's filters, changed alone, lose no row, while a row whose value its "
                              "`NOT IN` tests is changed is dropped, unless the exclusion's filters are changed too"
                            : "")
      << (exampleChoices ? "; a copy of a choice's rows first in its order is taken instead of them, a copy last in "
                           "its order is not"
                         : "");
  if (!unshown.empty()) out << " (the least rows hold no shared value for " << joined(unshown) << ")";
  out << ".\n";
  for (const auto& [lines, texts] : byLines) {
    std::string indent = "  ";
    if (byLines.size() > 1) {
      out << "  - " << joined(texts) << ":\n";
      indent = "    ";
    }
    for (const auto& line : lines) out << indent << "- " << line << "\n";
  }
}

// The read INTEGER columns named is_* that the texts compare with 1: those
// that hold 1 in the least rows and change what the texts give when they
// hold the text 'true' instead; and whether NULL gives what 1 gives.
struct Flag {
  std::string column;  // "table.column"
  bool nullCountsAsOne = false;
};

std::vector<Flag> flags(const Feature& feature, const demo::Road& road, const Reads& reads, demo::Database& least) {
  sqlite3* db = least.handle();
  const std::string results = resultsOf(feature, road, db);
  std::vector<Flag> out;
  for (const auto& [table, unused] : reads.columns) {
    for (const std::string& column : readColumns(db, reads, table)) {
      if (column.rfind("is_", 0) != 0 || typeOf(db, table, column) != "INTEGER") continue;
      const std::string ones = "SELECT count(*) FROM " + table + " WHERE " + column + " = 1";
      if (singleColumn(db, ones).at(0) == "0") continue;
      auto changesAs = [&](const std::string& value) {
        return underChange(least, "UPDATE " + table + " SET " + column + " = " + value + " WHERE " + column + " = 1",
                           [&] { return resultsOf(feature, road, db) != results; });
      };
      if (changesAs("'true'")) out.push_back(Flag{table + "." + column, !changesAs("NULL")});
    }
  }
  return out;
}

// The stored JSON texts among the least rows: every such column must be
// described in the feature's notes, and every described column must be one
// that the texts read.
void checkJsonColumns(const Feature& feature, const Reads& reads, demo::Database& least) {
  sqlite3* db = least.handle();
  std::set<std::string> found;
  for (const auto& [table, unused] : reads.columns) {
    for (const std::string& column : readColumns(db, reads, table)) {
      const std::string json = "SELECT count(*) FROM " + table + " WHERE json_valid(" + column + ") AND substr(" +
                               column + ", 1, 1) IN ('{', '[')";
      if (singleColumn(db, json).at(0) != "0") found.insert(table + "." + column);
    }
  }
  std::set<std::string> described;
  for (const auto& [column, unused] : notesOf(feature).jsonColumns) described.insert(column);
  for (const auto& column : found) {
    if (!described.count(column)) throw std::runtime_error(feature.name + ": " + column + " holds JSON; describe it");
  }
  for (const auto& column : described) {
    const auto dot = column.find('.');
    const auto table = reads.columns.find(column.substr(0, dot));
    if (table == reads.columns.end() || !table->second.count(column.substr(dot + 1))) {
      throw std::runtime_error(feature.name + ": the texts do not read " + column);
    }
  }
}

// The result columns of the feature's texts that hold JSON (named *_json)
// and are not stored columns passed through.
std::set<std::string> builtJsonColumns(const Feature& feature, const Reads& reads, sqlite3* db) {
  std::set<std::string> stored;
  for (const auto& [table, columns] : reads.columns) stored.insert(columns.begin(), columns.end());
  std::set<std::string> out;
  for (const Text& text : textsOf(feature.road())) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, text.sql.c_str(), static_cast<int>(text.sql.size()), &statement, nullptr);
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      const std::string name = sqlite3_column_name(statement, i);
      if (name.size() > 5 && name.compare(name.size() - 5, 5, "_json") == 0 && !stored.count(name)) out.insert(name);
    }
    sqlite3_finalize(statement);
  }
  return out;
}

bool readsActionTypes(const Reads& reads) {
  const auto table = reads.columns.find("kiv_velk_core_widget_actions");
  return table != reads.columns.end() && table->second.count("action_type");
}

// Whether the builders file the widget's actions by their type: where the
// least rows hold widget actions, their types in lower case must change the
// answer (the actions are left out). A feature whose builders make the
// actions otherwise answers the same.
bool filesActionsByType(const demo::Road& road, demo::Database& least) {
  if (singleColumn(least.handle(), "SELECT count(*) FROM kiv_velk_core_widget_actions").at(0) == "0") return true;
  const std::string answer = answerOf(road, least);
  return underChange(least, "UPDATE kiv_velk_core_widget_actions SET action_type = lower(action_type)",
                     [&] { return answerOf(road, least) != answer; });
}

// The answer the road gives on `db`, or the failure a host meets, in words.
std::string outcomeOf(const demo::Road& road, demo::Database& db, const std::string& full,
                      const std::vector<std::string>* arguments) {
  try {
    const std::string answer = road.answer(db, arguments ? *arguments : road.defaultArguments);
    if (answer == full) return "the same answer";
    // The member of the answer where it first differs, from its key on,
    // through the first byte that differs: where that byte follows the
    // member's value (the answer goes on where the other closes an object
    // or a list), the quote runs on to the end of the next member.
    std::size_t at = 0;
    while (at < answer.size() && at < full.size() && answer[at] == full[at]) ++at;
    std::size_t from = answer.rfind("\":", at);
    from = from == std::string::npos ? 0 : answer.rfind('"', from - 1);
    if (from == std::string::npos) from = 0;
    std::size_t end = from;
    for (int depth = 0; end < answer.size(); ++end) {
      const char c = answer[end];
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth < 0 && end > at) break;
      if (c == ',' && depth <= 0 && end > at) break;
      if (end - from > 100 && end > at) break;
    }
    const std::string member = answer.substr(from, end - from);
    return "an answer that differs, first at " + (end - from > 100 ? "`" + member + "…`" : "`" + member + "`");
  } catch (const velk::DecodingError& e) {
    return "`DecodingError`, `" + std::string(velk::kindName(e.kind())) + "` at `" + e.pathString() + "`";
  } catch (const std::exception& e) {
    const std::string what = e.what();
    if (what.rfind("expected one result row", 0) == 0) {
      const std::string rows = what.substr(what.rfind(' ') + 1);
      return rows == "0" ? "no row" : rows + " rows";
    }
    int status = 0;
    char* type = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    const std::string typeName = status == 0 && type ? type : typeid(e).name();
    std::free(type);
    return "`" + typeName + "`: `" + what + "`";
  }
}

// The widget keys tried on each road: every key the example data stores,
// the empty text, NULL and a key of no feature.
const std::vector<std::optional<std::string>>& candidateWidgetKeys() {
  static const std::vector<std::optional<std::string>> keys = [] {
    std::set<std::string> stored;
    for (const Feature& feature : features()) {
      demo::Database db;
      loadExample(db, feature.name);
      for (auto& key : singleColumn(db.handle(),
                                    "SELECT DISTINCT widget_key FROM kiv_velk_core_messages WHERE "
                                    "widget_key IS NOT NULL")) {
        stored.insert(key);
      }
    }
    stored.insert("");
    stored.insert("qr_code");
    std::vector<std::optional<std::string>> all(stored.begin(), stored.end());
    all.push_back(std::nullopt);
    return all;
  }();
  return keys;
}

std::string keyText(const std::optional<std::string>& key) {
  return !key ? "NULL" : key->empty() ? "the empty text" : code(*key);
}

// The data rules in words: the keys a repeated row breaks, what a copy of
// a row gives elsewhere, and what a NULL gives, column by column.
void writeDataRules(std::ostream& out, const Feature& feature, const Reads& reads, const DataRules& rules) {
  const std::string script = "`docs/schema/" + feature.name + ".sql`";
  out << "- Rows that must be unique, found by adding to " << script
      << " a copy of each row, and then a copy with one column changed:\n";
  for (const UniqueKey& key : rules.keys) {
    out << "  - " << code(key.table) << ", one row for each " << joined(key.columns) << ": a second row with the same "
        << (key.columns.size() == 1 ? "value" : "values") << " gives " << key.outcome
        << " (which the host loop refuses: no single local row), and a copy with "
        << (key.columns.size() == 1 ? "it" : "any one of them") << " changed gives the answer again; the script "
        << "declares `UNIQUE (";
    for (std::size_t i = 0; i < key.columns.size(); ++i) out << (i ? ", " : "") << key.columns[i];
    out << ")`\n";
  }
  for (const auto& [table, outcome] : rules.repeated) {
    out << "  - a copy of a " << code(table) << " row repeats what it holds in the answer: " << outcome << "\n";
  }
  out << "  - a copy of a row of any other table gives the same answer"
      << (reads.columns.count("kiv_velk_core_parameters") ? " (the parameters' ids are the table's key, above)" : "")
      << "\n";
  out << "- NULL, found by setting one column of one row of " << script
      << " to NULL, each row that holds a value in turn; every column not listed gives the same answer in every row. "
         "Where a NULL fails the answer in every row, the script declares the column NOT NULL";
  if (reads.columns.count("kiv_velk_core_parameters")) {
    out << ". A NULL `type` (or `key`) in any one `kiv_velk_core_parameters` row that an action's tree reaches makes "
           "the texts' `param_tree_json` fail to decode as a whole list: ";
    if (rules.nullTypeEmptiesParameters) {
      out << "the builders read it as no parameter rows, so every action's parameters are empty, as without any "
             "`kiv_velk_core_action_parameters` row, and where the answer then fails, its error names the first "
             "parameter the widget lacks, not the row that holds the NULL (";
    } else {
      out << "the mapper refuses it, whichever row holds the NULL (";
    }
    out << rules.nullTypeOutcome << "); a NULL `key` also loses that row's message parameter";
  }
  out << ":\n";
  for (const NullOutcome& null : rules.nulls) {
    out << "  - " << code(null.table + "." + null.column) << ", ";
    if (null.failsInEveryRow) {
      out << (null.rows == 1 ? "in its one row" : "in every row") << " (NOT NULL): ";
    } else if (null.changed == null.rows) {
      out << (null.rows == 1 ? "in the one row that holds a value: " : "in every row, the first shown: ");
    } else {
      out << "in " << null.changed << " of " << null.rows << " rows, the first shown: ";
    }
    out << null.outcome << "\n";
  }
}

// What a host meets, on the feature's schema script, with one piece of its
// rows changed: the widget keys its message may hold, and the answer or
// failure for each missing piece.
void writeMissingPieces(std::ostream& out, const Feature& feature, const demo::Road& road, const std::string& script,
                        const std::vector<Flag>& flagColumns) {
  demo::Database whole;
  whole.exec(script);
  const std::string full = answerOf(road, whole);
  const std::string& messageId = road.defaultArguments.at(2);
  const std::string state = road.defaultArguments.at(0);
  // The outcome on a fresh copy of the script's rows with `change` made;
  // none where the change finds no row to change.
  auto probe = [&](const std::string& change) -> std::optional<std::string> {
    demo::Database db;
    db.exec(script);
    db.exec(change);
    if (sqlite3_changes(db.handle()) == 0) return std::nullopt;
    return outcomeOf(road, db, full, nullptr);
  };
  std::vector<std::string> accepted;
  std::vector<std::pair<std::string, std::string>> refused;
  for (const auto& key : candidateWidgetKeys()) {
    const std::string value = key ? quoted(whole.handle(), *key) : "NULL";
    const std::optional<std::string> changed = probe("UPDATE kiv_velk_core_messages SET widget_key = " + value +
                                                     " WHERE id = " + quoted(whole.handle(), messageId));
    if (!changed) throw std::runtime_error(feature.name + ": the probe changes no row");
    const std::string& outcome = *changed;
    if (outcome.rfind("the same answer", 0) == 0 || outcome.rfind("an answer", 0) == 0) {
      accepted.push_back(keyText(key));
    } else {
      refused.emplace_back(keyText(key), outcome);
    }
  }
  out << "- What a host meets, each found by running `docs/schema/" << feature.name
      << ".sql` with one piece changed and asking the example road:\n";
  out << "  - the message's `widget_key`, changed alone: ";
  // A key of no feature shows the refusal best, where it is refused.
  const auto noFeature =
      std::find_if(refused.begin(), refused.end(), [](const auto& r) { return r.first == "`qr_code`"; });
  const auto example = refused.empty()              ? std::pair<std::string, std::string>{}
                       : noFeature != refused.end() ? *noFeature
                                                    : refused.front();
  if (refused.empty()) {
    out << "any key answers (tried: every key of the example data, the empty text and NULL)\n";
  } else {
    std::string list;
    for (std::size_t i = 0; i < accepted.size(); ++i) list += (i ? ", " : "") + accepted[i];
    out << (accepted.empty() ? std::string("no key answers") : "answers with " + list) << "; any other fails, such as "
        << example.first << ": " << example.second << "\n";
  }
  const std::string q = quoted(whole.handle(), state);
  std::vector<std::pair<std::string, std::string>> pieces = {
      {"no message `" + messageId + "`",
       "DELETE FROM kiv_velk_core_messages WHERE id = " + quoted(whole.handle(), messageId)},
      {"no `kiv_velk_core_widget_states` row for the pair's state `" + state + "`",
       "DELETE FROM kiv_velk_core_widget_states WHERE state_key = " + q},
      {"no `kiv_velk_core_widget_state_transitions` from that state",
       "DELETE FROM kiv_velk_core_widget_state_transitions WHERE current_state_key = " + q},
      {"`kiv_velk_core_action_parameters.is_active` stored as 'true'",
       "UPDATE kiv_velk_core_action_parameters SET is_active = 'true' WHERE is_active = 1"},
      {"`kiv_velk_core_action_parameters.is_required` stored as 'true'",
       "UPDATE kiv_velk_core_action_parameters SET is_required = 'true' WHERE is_required = 1"},
      {"`kiv_velk_core_parameters.parent_id` in upper case, the ids it names as they are",
       "UPDATE kiv_velk_core_parameters SET parent_id = upper(parent_id) WHERE parent_id <> upper(parent_id)"},
  };
  // Every other flag the texts compare with 1, each stored as 'true' alone,
  // after the action parameters' own.
  auto at = pieces.end() - 1;
  for (const Flag& flag : flagColumns) {
    if (flag.column.rfind("kiv_velk_core_action_parameters.", 0) == 0) continue;
    const std::string table = flag.column.substr(0, flag.column.find('.'));
    const std::string column = flag.column.substr(flag.column.find('.') + 1);
    at = pieces.insert(at, {"`" + flag.column + "` stored as 'true'",
                            "UPDATE " + table + " SET " + column + " = 'true' WHERE " + column + " = 1"}) +
         1;
  }
  for (const auto& [piece, change] : pieces) {
    // The table the change names, after UPDATE or DELETE FROM.
    std::istringstream words(change);
    std::string word, name;
    while (words >> word && word != "UPDATE" && word != "FROM") {
    }
    words >> name;
    if (singleColumn(whole.handle(), "SELECT count(*) FROM sqlite_master WHERE name = " + quoted(whole.handle(), name))
            .at(0) == "0") {
      continue;
    }
    if (const auto outcome = probe(change)) out << "  - " << piece << ": " << *outcome << "\n";
  }
  // The ids are texts: the message id in another case is another id.
  std::vector<std::string> upperArguments = road.defaultArguments;
  std::string& upperId = upperArguments.at(2);
  for (char& c : upperId) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upperId != messageId) {
    out << "  - the message id bound to `?1` in upper case, `" << upperId
        << "`: " << outcomeOf(road, whole, full, &upperArguments) << "\n";
  }
}

// Whether a NULL action type, and a feature action without a widget
// action row, read as CORE: the widget actions of type CORE, set to NULL or
// taken away, give the same answer. Where the least rows hold no such
// action (the answer needs none), every feature action gains one of type
// NULL, which must give the same answer too.
bool nullActionTypeReadsAsCore(const demo::Road& road, demo::Database& least) {
  const std::string answer = answerOf(road, least);
  auto same = [&](const std::string& change) {
    return underChange(least, change, [&] { return answerOf(road, least) == answer; });
  };
  if (answer.empty()) return false;
  const std::string core = "kiv_velk_core_widget_actions WHERE action_type = 'CORE'";
  if (singleColumn(least.handle(), "SELECT count(*) FROM " + core).at(0) == "0") {
    return same(
        "INSERT INTO kiv_velk_core_widget_actions (feature_action_id, action_type) SELECT id, NULL FROM "
        "kiv_velk_core_feature_actions");
  }
  return same("UPDATE kiv_velk_core_widget_actions SET action_type = NULL WHERE action_type = 'CORE'") &&
         same("DELETE FROM " + core);
}

void writeHostSchema(std::ostream& out, const Feature& feature, const demo::Road& road, const Reads& reads,
                     demo::Database& least) {
  checkJsonColumns(feature, reads, least);
  out << "\n### What the host's tables hold\n\n"
      << "`docs/schema/" << feature.name << ".sql` holds the tables above with the columns the texts read and the "
      << "least rows.\n\n";
  writeConditions(out, feature, road, least);
  // The probes below store what the test schema refuses (NULL action
  // types), as a host's tables may: they run on the schema script without
  // the data rules, whose tables declare only the column types (and the
  // parameters' key).
  const std::string script = schemaScript(feature, road, reads, least);
  const DataRules rules = dataRulesOf(road, script);
  demo::Database scripted;
  scripted.exec(script);
  const auto flagColumns = flags(feature, road, reads, scripted);
  if (!flagColumns.empty()) {
    std::vector<std::string> names, nullAsOne;
    for (const auto& flag : flagColumns) {
      names.push_back(flag.column);
      if (flag.nullCountsAsOne) nullAsOne.push_back(flag.column);
    }
    out << "- Flags, INTEGER 1 or 0: " << joined(names)
        << ". The texts compare them with 1, so a text such as 'true' counts as false (what a stored 'true' "
           "gives is listed below)";
    if (!nullAsOne.empty()) out << "; NULL counts as 1 in " << joined(nullAsOne) << " (the text's `COALESCE`)";
    out << ".\n";
  }
  if (readsActionTypes(reads) && filesActionsByType(road, scripted)) {
    std::vector<std::string> actionTypes;
    for (auto type : velk::allCases<velk::ActionType>()) actionTypes.emplace_back(velk::rawValue(type));
    out << "- `kiv_velk_core_widget_actions.action_type`: " << joined(actionTypes) << ", exactly; "
        << (nullActionTypeReadsAsCore(road, scripted)
                ? "NULL, or no widget action row for the feature action, reads as `CORE` (the text's "
                  "`COALESCE`); an action of any other type is left out of the widget.\n"
                : "an action of any other type, NULL included, is left out of the widget.\n");
  }
  out << "- Ids (`id` and the `*_id` columns) are texts to the texts and to the mappers. SQLite compares them "
         "letter for letter (its BINARY collation), so one UUID stored in upper case in one table and in lower case "
         "in another is two ids to the texts' joins, and `?1` finds the message only in the case its id is stored "
         "in. The mappers copy the ids of the row into the answer as they are, and link each parameter row to "
         "its parent by the exact text of `parent_id`; the library's UUID reader, which reads either case, reads "
         "none of them. What a change of case gives is listed below.\n";
  if (reads.columns.count("kiv_velk_core_parameters")) {
    out << "- `kiv_velk_core_parameters.id`: unique and never NULL, the table's key (the script declares it PRIMARY "
           "KEY NOT NULL; SQLite lets a TEXT PRIMARY KEY alone hold NULL). The texts "
           "follow `parent_id` links no deeper than the table has rows, which ends on every input but bounds the "
           "depth, not the rows: on a forest of unique ids (no parameter its own ancestor) each row comes once per "
           "linked row above it; two stored rows with one id on a cycle double the rows each time the recursion "
           "passes them, up to that depth.\n";
  }
  const SchemaNotes& notes = notesOf(feature);
  out << "- Parameter types (`kiv_velk_core_parameters.type`): "
      << (notes.parameterTypes.empty() ? "free text; the feature's builders choose nothing by them"
                                       : notes.parameterTypes)
      << ".\n";
  out << "- JSON texts in the result columns, as the texts make them from the rows:\n";
  for (const std::string& column : builtJsonColumns(feature, reads, least.handle())) {
    out << "  - " << code(column) << ": " << builtJsonText(notes, column) << "\n";
  }
  if (!notes.jsonColumns.empty()) {
    out << "- JSON texts stored in columns:\n";
    for (const auto& [column, what] : notes.jsonColumns) out << "  - " << code(column) << ": " << what << "\n";
  }
  writeDataRules(out, feature, reads, rules);
  writeMissingPieces(out, feature, road, script, flagColumns);
}

// Runs each feature's committed script on an empty database and compares
// the road's answer with the one on the whole example data.
int runSchemas(const std::vector<demo::Road>& roads, const std::string& directory) {
  int failures = 0;
  for (const Feature& feature : features()) {
    const demo::Road& road = roadOf(roads, feature.name);
    demo::Database example;
    loadExample(example, feature.name);
    const std::string expected = answerOf(road, example);
    demo::Database fresh;
    fresh.execFile(directory + "/" + feature.name + ".sql");
    std::string answer;
    try {
      answer = road.answer(fresh, road.defaultArguments);
    } catch (const std::exception& e) {
      answer = std::string("no answer: ") + e.what();
    }
    const bool same = !expected.empty() && answer == expected;
    std::cout << feature.name << ".sql: " << (same ? "the example answer" : "ANOTHER ANSWER: " + answer.substr(0, 200))
              << "\n";
    if (!same) ++failures;
  }
  if (failures > 0) {
    std::cout << "A script that lacks what the texts now read (a column, a table) is rewritten by `cmake --build "
                 "<build> --target velk_docs`.\n";
  }
  return failures == 0 ? 0 : 1;
}

const Feature& featureNamed(const std::string& name) {
  for (const Feature& feature : features()) {
    if (feature.name == name) return feature;
  }
  throw std::runtime_error("no feature " + name);
}

int writeSchema(const std::vector<demo::Road>& roads, const std::string& name) {
  const Feature& feature = featureNamed(name);
  const demo::Road& road = roadOf(roads, name);
  const Reads reads = readsOf(feature, road);
  demo::Database least;
  trimToLeastRows(road, least);
  const DataRules rules = dataRulesOf(road, schemaScript(feature, road, reads, least));
  std::cout << schemaScript(feature, road, reads, least, &rules);
  return 0;
}

void writeDocument(const std::vector<demo::Road>& roads) {
  std::ostringstream body;
  Reads all;
  for (const Feature& feature : features()) {
    const demo::Road& road = roadOf(roads, feature.name);
    const Reads reads = readsOf(feature, road);
    all.functions.insert(reads.functions.begin(), reads.functions.end());
    all.recursive = all.recursive || reads.recursive;
    all.booleans = all.booleans || reads.booleans;

    const velk::LocalRoadDescription table = feature.road();
    const std::vector<Text> texts = textsOf(table);
    body << "\n## " << feature.title << " (`" << feature.name << "`)\n\n";
    body << "Texts: " << texts.size() << " (";
    for (std::size_t i = 0; i < texts.size(); ++i) body << (i ? ", " : "") << code(texts[i].name);
    body << ").\n\n";
    writeRoadTable(body, table);
    body << "\n";
    body << "| Table | Columns the texts read |\n|---|---|\n";
    for (const auto& [table, columns] : reads.columns)
      body << "| " << code(table) << " | " << joined(columns) << " |\n";
    body << "\nSQL functions: " << joined(reads.functions)
         << (reads.recursive ? "; recursive common table expressions." : ".") << "\n\n";

    demo::Database least;
    trimToLeastRows(road, least);
    writeLeastRows(body, feature, road, reads, least);
    if (!feature.note.empty()) body << "\n" << feature.note << "\n";
    writeHostSchema(body, feature, road, reads, least);
  }

  const Needs needs = oldestSqlite(all);
  std::cout << "# What each local road reads\n\n"
               "Generated by `tests/docs/local_roads.cpp` from the library's SQL texts; do not edit. Rewrite it "
               "with\n`cmake --build <build> --target velk_docs`; the test `docs.local_roads_current` checks that "
               "it is current.\n\n"
               "For every feature: the pairs of its local road table (widget state and action key, with the text\n"
               "the host runs, the mapper, the record its answer is, as the mapper's header declares it, with\n"
               "the content record where that is an action response, and the action key the answer reports) and\n"
               "the result columns of each text's final select, which the tests check against the row record's\n"
               "key list; the tables and\n"
               "columns its texts read (as SQLite's authorizer reports them when\n"
               "the texts are prepared on `tests/fixtures/schema.sql`), the SQL functions they call, the least\n"
               "rows of the feature's example data with which its example road still gives its answer (every row\n"
               "listed is needed: without any one of them the text gives no row, the mapper refuses it, or the\n"
               "answer changes), and what a host's tables must hold for the texts to answer. The rows are named by\n"
               "columns the texts read: a key column, else the id and key columns they read. Another action needs\n"
               "the rows of its own widget state and actions in the same way. What the tables must hold comes\n"
               "from the texts' own join and filter conditions, checked on the least rows, and ends with what a\n"
               "host meets when one piece is missing: the widget keys the road takes, and the answer or error\n"
               "without the message, without the widget state or transitions of the pair's state, and with a\n"
               "flag stored as 'true'. Before that come the data rules: the rows that must be unique (a repeated\n"
               "row of the key multiplies the text's rows) and what a NULL gives, column by column. A step of a\n"
               "text that nothing reads is marked unused, and its conditions are left out. \"An answer that\n"
               "differs, first at `X`\" quotes the changed answer at the member where it first departs from the\n"
               "road's answer, from that member's key on through the first byte that differs (where that byte\n"
               "follows the member's value, on through the next member; cut at 100 characters, or at that byte\n"
               "where it lies further, and then ending in …): it shows where the answer changes, not the change\n"
               "itself, and members after it may differ too.\n\n"
               "Each feature's `docs/schema/<feature>.sql` is a runnable script: its tables with only the columns\n"
               "the texts read, typed as the test schema types them (`kiv_velk_core_parameters.id` as the table's\n"
               "PRIMARY KEY, NOT NULL), the feature's data rules as constraints (UNIQUE for the keys whose repeated\n"
               "row multiplies the text's rows, NOT NULL for the columns whose NULL fails the answer in every row),\n"
               "and its least rows. The test `docs.schema_scripts_answer` runs each on an empty database and gets the\n"
               "example road's answer; the data rules are found on the script without its constraints, one piece\n"
               "changed at a time, and `RoadDataRules.*` (`tests/docs/readme_road_claims.cpp`) holds them.\n\n"
               "Each widget state of a road table has a script of the rows its pairs need beyond the schema script,\n"
               "`docs/schema/<feature>.<state>.sql` (named under each road table), which a host runs on the schema\n"
               "script's database; it names the message the state's pairs answer for. `StateScripts.*`\n"
               "(`tests/docs/state_scripts.cpp`) runs every pair of every road table on them.\n\n"
               "## SQLite\n\n"
               "Every text prepares and runs on SQLite "
            << versionText(needs.version) << " or later (the test `docs.sqlite_runs_every_text` runs them\n"
            << "on the test host's SQLite and records its version). What sets the version:\n\n";
  for (const auto& reason : needs.reasons) std::cout << "- " << reason << "\n";
  std::cout << "\nFunctions the texts call: " << joined(all.functions) << ".\n" << body.str();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // The answers are compared with each other: one fixed time keeps any
    // default date in them the same.
    const velk::ScopedFixedClock clock(velk::Clock::TimePoint(std::chrono::hours(24 * 20454)));
    const std::vector<demo::Road> roads = demo::roads();
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "--sqlite") return checkSqlite(roads);
    if (mode == "--schema" && argc > 2) return writeSchema(roads, argv[2]);
    if (mode == "--run-schemas" && argc > 2) return runSchemas(roads, argv[2]);
    writeDocument(roads);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "velk_local_roads: " << e.what() << "\n";
    return 1;
  }
}
