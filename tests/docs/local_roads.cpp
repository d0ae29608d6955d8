// Writes docs/local-roads.md from the SQL texts themselves: for every
// feature, the pairs of its local road table with their texts, mappers and
// reported action keys and the result columns of the texts, the tables and
// columns its texts read (SQLite's authorizer
// reports every column a prepared statement reads), the SQL functions they
// call, and the least set of rows of the example data with which the
// feature's example road still answers (rows are taken away one at a time
// while the road answers; what is left is needed, row by row).
//
//   velk_local_roads            the document, on standard output
//   velk_local_roads --sqlite   every text prepares and runs on this SQLite,
//                               which must be at least the documented oldest
//
// The test docs.local_roads_current compares the document with the committed
// one; `cmake --build <build> --target velk_docs` rewrites it.

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <velk/velk.hpp>

#include "demo_host.hpp"

namespace {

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

const std::vector<Feature>& features() {
  static const std::vector<Feature> all = {
      {"ai_writer", "AI writer", &velk::detail::aiWriterLocalRoad, ""},
      {"homework_helper", "Homework helper", &velk::detail::homeworkHelperLocalRoad, ""},
      {"link_shortener", "Link shortener", &velk::detail::linkShortenerLocalRoad, ""},
      {"prompt_bar", "Prompt bar and AI chat", &velk::detail::promptBarLocalRoad,
       "A message without an AI message (`agent_ai_messages`) has no local answer."},
      {"qr", "QR codes", &velk::detail::qrLocalRoad,
       "`QrCodeQueryRow` requires `thumbnail_file_id`: a QR code still being generated (its `qr_code_messages` row "
       "without a thumbnail) has no local answer."},
      {"qr_analytics", "QR analytics", &velk::detail::analyticsLocalRoad, ""},
      {"scan_code", "Scan code", &velk::detail::scanCodeLocalRoad,
       "The query gives one row per `qr_code_messages` record of the message."},
      {"speech_compose", "Speech compose", &velk::detail::speechComposeLocalRoad,
       "`SpeechGetVoiceFilterValuesQuery` also binds `?2`, a `SpeechFilterKey` raw value."},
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
};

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
  const std::string messageId = roadArguments.at(2);
  sqlite3_bind_text(statement, 1, messageId.c_str(), -1, SQLITE_TRANSIENT);
  if (sqlite3_bind_parameter_count(statement) > 1) sqlite3_bind_text(statement, 2, "language", -1, SQLITE_STATIC);
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_finalize(statement);
  if (step != SQLITE_DONE) throw std::runtime_error(text.name + " does not run: " + sqlite3_errmsg(db));
}

bool answers(const demo::Road& road, demo::Database& db) {
  try {
    road.answer(db, road.defaultArguments);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<std::string> tableNames(sqlite3* db) {
  std::vector<std::string> names;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &statement, nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  return names;
}

std::vector<std::string> singleColumn(sqlite3* db, const std::string& sql) {
  std::vector<std::string> values;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    values.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
  }
  sqlite3_finalize(statement);
  return values;
}

// The column that names the rows best: a key the rows all have, else the id.
std::string namingColumn(sqlite3* db, const std::string& table) {
  const auto columns = singleColumn(db, "SELECT name FROM pragma_table_info('" + table + "')");
  for (const char* candidate : {"state_key", "action_key", "key", "id"}) {
    if (std::find(columns.begin(), columns.end(), candidate) == columns.end()) continue;
    const std::string nulls = "SELECT count(*) FROM " + table + " WHERE " + candidate + " IS NULL";
    if (singleColumn(db, nulls).at(0) == "0") return candidate;
  }
  return "rowid";
}

struct KeptRows {
  std::string column;  // the column that names them
  std::vector<std::string> names;
};

// Takes rows away one at a time while the road answers, and gives what is
// left, by table.
std::map<std::string, KeptRows> leastRows(const demo::Road& road) {
  demo::Database db;
  loadExample(db, road.feature);
  if (!answers(road, db)) throw std::runtime_error(road.feature + ": the example road does not answer");
  std::map<std::string, KeptRows> kept;
  // Passes over every row until one takes nothing away: then each row left
  // is needed, for without it alone the road does not answer.
  for (bool removed = true; removed;) {
    removed = false;
    for (const std::string& table : tableNames(db.handle())) {
      for (const std::string& rowid : singleColumn(db.handle(), "SELECT rowid FROM " + table + " ORDER BY rowid")) {
        db.exec("SAVEPOINT trim; DELETE FROM " + table + " WHERE rowid = " + rowid);
        const bool still = answers(road, db);
        db.exec(still ? "RELEASE trim" : "ROLLBACK TO trim; RELEASE trim");
        removed = removed || still;
      }
    }
  }
  for (const std::string& table : tableNames(db.handle())) {
    const std::string column = namingColumn(db.handle(), table);
    auto names = singleColumn(db.handle(), "SELECT " + column + " FROM " + table + " ORDER BY rowid");
    if (!names.empty()) kept[table] = {column, std::move(names)};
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

// The feature's local road table: its pairs with text, mapper and reported
// action key, then the result columns of each text's final select, texts
// with the same columns together.
void writeRoadTable(std::ostream& body, const velk::LocalRoadDescription& road) {
  body << "Local road table: " << road.pairs.size() << (road.pairs.size() == 1 ? " pair" : " pairs")
       << (road.hasDispatch ? "; the dispatch answers these and fails for every other pair."
                            : "; the feature has no dispatch, the host picks the text and the mapper by the action.")
       << "\n\n| Widget state | Action | Text | Mapper | Answer reports |\n|---|---|---|---|---|\n";
  for (const velk::LocalRoadPair& pair : road.pairs) {
    body << "| " << code(std::string(pair.state)) << " | " << code(std::string(pair.action)) << " | "
         << code(std::string(pair.textName)) << " | " << code(std::string(pair.mapperName)) << " | "
         << code(std::string(pair.reports)) << " |\n";
  }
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

void writeDocument(const std::vector<demo::Road>& roads) {
  std::ostringstream body;
  Reads all;
  for (const Feature& feature : features()) {
    const demo::Road& road = roadOf(roads, feature.name);
    const Reads reads = readsOf(feature, road);
    all.functions.insert(reads.functions.begin(), reads.functions.end());
    all.recursive = all.recursive || reads.recursive;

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

    std::string shown;
    for (const auto& arg : road.defaultArguments) shown += " " + arg;
    body << "Least rows with which the example road (`scripts/demo " << feature.name << shown
         << "`) answers, from `examples/data/" << feature.name << ".sql`:\n\n";
    body << "| Table | Rows |\n|---|---|\n";
    for (const auto& [table, rows] : leastRows(road)) {
      body << "| " << code(table) << " | " << rows.names.size() << ": " << rows.column << " " << joined(rows.names)
           << " |\n";
    }
    if (!feature.note.empty()) body << "\n" << feature.note << "\n";
  }

  const Needs needs = oldestSqlite(all);
  std::cout << "# What each local road reads\n\n"
               "Generated by `tests/docs/local_roads.cpp` from the library's SQL texts; do not edit. Rewrite it "
               "with\n`cmake --build <build> --target velk_docs`; the test `docs.local_roads_current` checks that "
               "it is current.\n\n"
               "For every feature: the pairs of its local road table (widget state and action key, with the text\n"
               "the host runs, the mapper and the action key the answer reports) and the result columns of each\n"
               "text's final select, which the tests check against the row record's key list; the tables and\n"
               "columns its texts read (as SQLite's authorizer reports them when\n"
               "the texts are prepared on `tests/fixtures/schema.sql`), the SQL functions they call, and the least\n"
               "rows of the feature's example data with which its example road still answers: every row listed is\n"
               "needed, for without any one of them the text gives no row or the mapper refuses it. The rows are\n"
               "named by their key column (or id). Another action needs the rows of its own widget state and\n"
               "actions in the same way.\n\n"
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
    const std::vector<demo::Road> roads = demo::roads();
    if (argc > 1 && std::string_view(argv[1]) == "--sqlite") return checkSqlite(roads);
    writeDocument(roads);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "velk_local_roads: " << e.what() << "\n";
    return 1;
  }
}
